#pragma once
// The XML libraries' process-wide state (libxml2 parser, libxslt globals)
// is set up once at start-up and released once at exit: schema checks and
// transforms in between only free what they made themselves.

// Sets up the libxml2 parser and the libxslt globals; a second call does nothing.
void XsltInitParser();
// Releases what XsltInitParser set up; call once, at exit, after every
// check and transform has finished. Nothing when it was not set up.
void XsltCleanup();
bool AreXmlLibrariesInitialised();
