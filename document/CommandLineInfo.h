#pragma once
// The program's command line. Tokens are taken one by one; a token that
// starts with "-" is a switch (the "-" removed), anything else is an
// argument. A "/" does not mark a switch: it starts a path.
//
//   pennywhistle [file.r19]              open that return
//   pennywhistle printresult <list>      write the results of the listed returns
//   pennywhistle gencomp [folder]        write one sample return per province

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CCommandLineInfo {
public:
    enum ShellCommand { FileNew = 0, FileOpen = 1, FileNothing = -1 };

    virtual ~CCommandLineInfo() = default;
    // One token: flag true when it was a switch (its "-" already removed);
    // last true for the final token.
    virtual void ParseParam(const char* param, BOOL flag, BOOL last);

    // The first argument that is not a switch: the return to open.
    CString m_strFileName;
    ShellCommand m_nShellCommand = FileNew;
};

// Feeds argv[1..argc-1] to info.ParseParam.
void ParseCommandLine(int argc, const char* const* argv, CCommandLineInfo& info);

class CTabWndCmdLineInfo : public CCommandLineInfo {
public:
    enum Mode { None = 0, PrintResult = 1, GenComp = 2 };

    // "printresult" and "gencomp" (any case, as a switch or not) select a
    // batch mode and take the next token as their argument; everything
    // else is the framework's.
    void ParseParam(const char* param, BOOL flag, BOOL last) override;

    bool IsBatchMode() const { return m_mode != None; }

    int m_mode = None;
    CString m_argument;
    bool m_expectArgument = false;
};
