#include "document/PrintDialogs.h"
#include "document/InstallPoint.h"

#include "app/SupportUpload.h"
#include "document/CommandTexts.h"
#include "document/SubmissionCommands.h"
#include "platform/control/Prompt.h"

CString CPrintResultDlg::ViewerLine(const CString& viewerName) {
    if (viewerName.IsEmpty())
        return "The print file is a .pdf file. This desktop has no PDF viewer set up to open it: install one from "
               "your system's software, then open the file from its folder.";
    return "The print file is a .pdf file. It opens with this desktop's PDF viewer, " + viewerName + ".";
}

const char* const CPrintOnlineInfoDlg::kLines[2] = {
    "Print function doesn't work for this return, please try install software again and",
    "see if it solves the problem.",
};

CString CPrintResultDlg::GetMessageText() const { return CString(kGeneratedAt) + "\n" + m_pdfPath; }

CString CPrintOnlineInfoDlg::GetSupportLine() const {
    return CString("If it does not, please send your return to ") + kSupportEmailAddress +
           " (menu \"" + MenuPathOf(ID_SEND_RETURN_FOR_HELP) + "\").";
}

CString CPrintOnlineInfoDlg::GetMessageText() const {
    return CString(kLines[0]) + " " + kLines[1] + "\n\n" + GetSupportLine() + "\n\n" + GetOnlinePrintUrl();
}

namespace {
// Without windows: the options count as cancelled, the notices are message boxes.
class PromptPrintDialogs : public IPrintDialogs {
public:
    bool RunPrintOption(CPrintOptionDlg&) override { return false; }
    void ShowPrintResult(CPrintResultDlg& dlg) override {
        GetPromptHandler().MessageBox(0, dlg.GetMessageText(), MB_OK | MB_ICONINFORMATION, CPrintResultDlg::kTitle);
    }
    void ShowPrintOnlineInfo(CPrintOnlineInfoDlg& dlg) override {
        GetPromptHandler().MessageBox(0, dlg.GetMessageText(), MB_OK | MB_ICONWARNING, CPrintOnlineInfoDlg::kTitle);
    }
    void ShowPrintEnvInfo(CPrintEnvInfo& dlg) override {
        GetPromptHandler().MessageBox(0, dlg.GetStatusText(), MB_OK | MB_ICONINFORMATION, CPrintEnvInfo::kTitle);
    }
};

constinit InstallPoint<IPrintDialogs> g_printDialogs;
}  // namespace

IPrintDialogs* SetPrintDialogs(IPrintDialogs* dialogs) { return g_printDialogs.Set(dialogs); }

IPrintDialogs& GetPrintDialogs() {
    static PromptPrintDialogs none;
    return g_printDialogs.GetOr(none);
}
