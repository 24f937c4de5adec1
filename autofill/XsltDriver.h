#pragma once
// Turns an XML text into an HTML file with one stylesheet at a time (the
// Express NOA page). One stylesheet slot per process, without locks: one
// thread at a time loads, uses and frees it. Failures are told by the
// result and by lines in the caller's log (null: no log).
//
// Documents are read with entity substitution and DTD defaults but never
// from outside: external entities and external DTDs are refused and the
// parser never touches the network; the stylesheet may not read or write
// files other than the output, nor reach the network.

#include <cstdio>

typedef struct _xmlDoc* xmlDocPtr;
typedef struct _xsltStylesheet* xsltStylesheetPtr;

// Paths are file-system names (UTF-8), as libxml2 takes them: pass
// NativePath of the program's own paths.

// Result codes.
enum XsltResult {
    XSLT_OK = 0,
    XSLT_NO_STYLESHEET = 1,         // transform without a loaded stylesheet
    XSLT_STYLESHEET_UNREADABLE = 4, // stylesheet file not parsed
    XSLT_INPUT_UNREADABLE = 6,      // input text or file not parsed
    XSLT_STYLESHEET_BY_PI = 9,      // the file names its stylesheet in a processing instruction
    XSLT_STYLESHEET_INVALID = 14,   // not a usable stylesheet
    XSLT_RUN_BASE = 100,            // XsltRun: 100 on success, more on failure
};

// Sets the parser defaults the transforms rely on; the first call also
// sets up libxslt.
void XsltInit();
// Fills the slot from the stylesheet file; answers 0 when a usable
// stylesheet is in the slot afterwards (also when one was there already:
// it stays), else 4, 9 or 14.
int XsltLoadStylesheet(const char* path, FILE* log);
// Frees the slot's stylesheet; answers 0.
int XsltFreeStylesheet();
// Parses xmlText and writes the slot's transform of it to outputPath.
// 0 on success, 6 when the text does not parse, 1 without a stylesheet,
// else the run's status (above 100).
int XsltTransformMemory(const char* outputPath, const char** params, const char* xmlText, FILE* log);
// The same for a file read as UTF-8.
int XsltTransformFile(const char* outputPath, const char** params, const char* inputPath, FILE* log);
// One transformation into outputPath: 100 on success, 100 plus the system
// error number (or 100 + EIO when none was set) on failure.
int XsltRun(const char* outputPath, const char** params, xmlDocPtr doc, xsltStylesheetPtr stylesheet, FILE* log);
// Prints the command-line usage to the standard output.
void XsltPrintUsage(const char* programName);
