#pragma once
// The XML libraries' process-wide state (libxml2 parser, libxslt globals)
// is set up once at start-up and released once at exit: checks and
// transforms in between only free what they made themselves.

// Sets up the parser; a second call does nothing.
void InitXmlLibraries();
// Releases what InitXmlLibraries set up; call once, at exit, after every
// check and transform has finished.
void CleanupXmlLibraries();
bool AreXmlLibrariesInitialised();
