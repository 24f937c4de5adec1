#include "document/CommandLineInfo.h"

void CCommandLineInfo::ParseParam(const char* param, BOOL flag, BOOL /*last*/) {
    // Switches of other programs' frameworks mean nothing here.
    if (flag) return;
    if (m_strFileName.IsEmpty()) {
        m_strFileName = CString::FromUtf8(param);
        m_nShellCommand = FileOpen;
    }
}

void ParseCommandLine(int argc, const char* const* argv, CCommandLineInfo& info) {
    for (int i = 1; i < argc; ++i) {
        const char* token = argv[i];
        const bool flag = token[0] == '-';
        info.ParseParam(flag ? token + 1 : token, flag, i + 1 == argc);
    }
}

void CTabWndCmdLineInfo::ParseParam(const char* param, BOOL flag, BOOL last) {
    if (m_expectArgument) {
        m_argument = CString::FromUtf8(param);
        m_expectArgument = false;
        return;
    }
    const CString token(param);
    if (token.CompareNoCase("printresult") == 0) {
        m_mode = PrintResult;
        m_expectArgument = true;
    } else if (token.CompareNoCase("gencomp") == 0) {
        m_mode = GenComp;
        m_expectArgument = true;
    } else {
        CCommandLineInfo::ParseParam(param, flag, last);
    }
}
