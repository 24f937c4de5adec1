#pragma once
// The command line's batch modes, run at start-up before any window, the
// single-copy guard or the database: they need no display and end the
// program with an exit status.
//
//   printresult <list>   every return file named in the list (one path a
//                        line, LF or CRLF; an empty line ends the list) is
//                        read and recalculated; "taxresult.txt" gets each
//                        path and its result lines
//   gencomp [folder]     "<code>10200.r19" for every supported province
//                        in the folder (default "compatible"), made when
//                        missing; files are replaced atomically
//
// Both write under the program folder; where that cannot be written they
// write under the current folder and say so on stderr.

#include <cstdio>
#include <string>

#include "document/CommandLineInfo.h"

class CTabWndApp;

// The result file's markers.
constexpr const char* kNoInputFileLine = "====> no input file\n";
constexpr const char* kCannotOpenInputLine = "====> cannot open input file\n";
constexpr const char* kTaxResultFileName = "taxresult.txt";
constexpr const char* kDefaultGenCompFolder = "compatible";
// A list line longer than this is not a path; a list larger than the cap
// is read only that far.
constexpr size_t kMaxListLine = 4096;
constexpr size_t kMaxListBytes = 16u * 1024 * 1024;

// One line of the print list: its text without the line end ("\n", or
// "\r\n"), each byte read taken from budget. False at the end of the list
// (or of the budget). A line longer than kMaxListLine comes back cut to
// that length and marked too long.
bool ReadListLine(FILE* f, size_t& budget, std::string& line, bool& tooLong);

// What start-up calls right after parsing the command line, before any
// QApplication exists: -1 when the command line names no batch mode (go
// on starting), else the program's exit status (0 or 1).
int RunBatchMode(CTabWndApp& app, const CTabWndCmdLineInfo& info);

// The sample file name of a province: its code, the file version as five
// hexadecimal digits, ".r19" (ON -> "ON10200.r19").
CString SampleReturnFileName(int province);
