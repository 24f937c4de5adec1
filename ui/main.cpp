#include <QApplication>
#include <QMainWindow>

#include <cstdio>

#include "autofill/NOATaxDataOnePerson.h"
#include "autofill/TDDTaxDataOnePerson.h"
#include "autofill/TddDataIntake.h"
#include "document/CommandLineInfo.h"
#include "document/TabWndApp.h"
#include "platform/control/Prompt.h"
#include "ui/AppWindowsQt.h"
#include "ui/MainFrame.h"
#include "ui/ManageFormsDlg.h"
#include "ui/NetfileDlgs.h"
#include "ui/SendTaxReturnDlg.h"
#include "ui/TddWindows.h"
#include "ui/OptimiserDlgs.h"
#include "ui/TaxPlanDlg.h"
#include "ui/ZedevResultDlg.h"

namespace {
// The main window, with the start page as its client view.
QMainWindow* CreateFrame(CTabWndApp& app) { return CreateMainFrame(app); }
}  // namespace

int main(int argc, char** argv) {
    CTabWndApp app;
    // A batch mode needs no display: no widget is made and every message
    // goes to the standard error.
    CTabWndCmdLineInfo cmdInfo;
    ParseCommandLine(argc, argv, cmdInfo);
    if (cmdInfo.IsBatchMode()) {
        HeadlessPromptHandler headless(stderr);
        ScopedPromptHandler scope(headless);
        app.InitInstance(argc, argv);
        return app.ExitInstance();
    }

    QApplication qapp(argc, argv);
    InstallSendTaxReturnDialog();
    InstallManageFormsDialog();
    InstallZedevResultDialogs();
    InstallNetfileDialogs();
    InstallOptimiserDialogs();
    InstallTaxPlanDialog();
    int status = 0;
    {
        QtAppWindows windows(app, CreateFrame);
        app.SetAppWindows(&windows);
        if (app.InitInstance(argc, argv)) {
            // Downloaded notices go under the user root; the refund set-off
            // codes lie beside the program.
            NOATaxDataOnePerson::SetUserDataFolder(app.GetUserRoot());
            refundSetOffCodesPath = app.GetProgramFolder() + "/cde-elements-19b.csv";
            // Delivered tax data is stored by the intake; the Auto-Fill
            // dialogs open their windows over the main window.
            TddDeliveredDataIntake intake(app.m_config.EFILEXML_TEMPLATE_PATH, app.m_settings.ReturnDir);
            InstallTddDataIntake(&intake);
            TddDialogsQt tddDialogs(windows.MainWindow());
            ITddDialogs* previousTdd = SetTddDialogs(&tddDialogs);
            status = qapp.exec();
            SetTddDialogs(previousTdd);
            InstallTddDataIntake(nullptr);
        }
        // Shut-down runs however start-up or the event loop ended.
        const int exitStatus = app.ExitInstance();
        if (status == 0) status = exitStatus;
        app.SetAppWindows(nullptr);
    }
    return status;
}
