#include "ui/Composition.h"

#include <QApplication>

#include <cstdio>

#include "autofill/NOATaxDataOnePerson.h"
#include "autofill/TDDTaxDataOnePerson.h"
#include "autofill/TddDataDialogs.h"
#include "autofill/TddDataIntake.h"
#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"
#include "calc/ReturnChecksInstall.h"
#include "document/CommandLineInfo.h"
#include "document/TabWndApp.h"
#include "model/PreparerSettings.h"
#include "model/RequestDocuments.h"
#include "model/TaxDataYear2004.h"
#include "ui/MainFrame.h"
#include "ui/ManageFormsDlg.h"
#include "ui/MessageDialogsQt.h"
#include "ui/NetfileDlgs.h"
#include "ui/OptimiserDlgs.h"
#include "ui/SendTaxReturnDlg.h"
#include "ui/TaxPlanDlg.h"
#include "ui/TddWindows.h"
#include "ui/ZedevResultDlg.h"
#include "zedev/BarcodeData.h"
#include "zedev/WebServiceClient.h"

// ---- the return, its files and its filing

ReturnServices::ReturnServices(CTabWndApp& app) {
    // Every command that changes the return recalculates it; the checks
    // read the EFILER number and password as the preferences hold them.
    InstallRecalculation();
    InstallReturnChecks([&app] { return app.CurrentValidationSettings(); });
    // What new forms and the calculation take from the preferences.
    SetPreparerSettings(&app.PreparerSettings());
    SetCalcEnvironment(&app.CalcEnvironment());
    // The request documents, the filing clients and the barcode section of
    // the return file read the configuration, which start-up reads later.
    SetRequestDocumentSettings([&app] { return app.CurrentRequestDocumentSettings(); });
    InstallWebServiceHost(app.FilingServiceHost());
    InstallBarcodeSectionWriter([&app] { return app.m_config.ZedevSoftwareCode; });
}

ReturnServices::~ReturnServices() {
    SetBarcodeSectionWriter({});
    InstallWebServiceHost({});
    SetRequestDocumentSettings({});
    SetCalcEnvironment(nullptr);
    SetPreparerSettings(nullptr);
    SetReturnChecks({});
    SetReturnRecalculator({});
}

// ---- the windows

ProgramWindows::ProgramWindows(CTabWndApp& app) : m_app(app) {
    // Start-up's own messages need the prompt handler before any window.
    m_previousPrompts = SetPromptHandler(&m_prompts);
    m_prompts.SetMessageWindows(&RunMessageWindow);
    // The windows of the commands, each drawn over the main window.
    InstallSendTaxReturnDialog();
    InstallManageFormsDialog();
    InstallZedevResultDialogs();
    InstallNetfileDialogs();
    InstallOptimiserDialogs();
    InstallTaxPlanDialog();
    // The main window is made when start-up asks for it.
    m_windows = std::make_unique<QtAppWindows>(app, [this](CTabWndApp& a) { return MakeMainWindow(a); });
    m_app.SetAppWindows(m_windows.get());
}

QMainWindow* ProgramWindows::MakeMainWindow(CTabWndApp& app) {
    QMainWindow* frame = CreateMainFrame(app);
    // Prompts and the document's dialogs open over the main window; pages
    // post their requests to it.
    m_prompts.SetParent(frame);
    m_dialogs = std::make_unique<QtDocumentDialogs>(frame);
    m_columnStates = std::make_unique<CAppProfileBinaryStore>(app);
    m_dialogs->SetColumnStateStore(m_columnStates.get());
    m_previousDialogs = SetDocumentDialogs(m_dialogs.get());
    m_returnFileDialogs = std::make_unique<QtReturnFileDialogs>(frame);
    m_previousReturnFileDialogs = SetReturnFileDialogs(m_returnFileDialogs.get());
    m_printDialogs = std::make_unique<QtPrintDialogs>(frame);
    m_previousPrintDialogs = SetPrintDialogs(m_printDialogs.get());
    m_frameDialogsInstalled = true;
    return frame;
}

ProgramWindows::~ProgramWindows() {
    if (m_app.GetAppWindows() == m_windows.get()) m_app.SetAppWindows(nullptr);
    if (m_frameDialogsInstalled) {
        SetPrintDialogs(m_previousPrintDialogs);
        SetReturnFileDialogs(m_previousReturnFileDialogs);
        SetDocumentDialogs(m_previousDialogs);
    }
    m_windows.reset();
    SetPromptHandler(m_previousPrompts);
}

// ---- the download

DownloadServices::DownloadServices(CTabWndApp& app, QMainWindow* mainWindow) {
    // Downloaded notices go under the user root; the refund set-off codes
    // lie beside the program.
    NOATaxDataOnePerson::SetUserDataFolder(app.GetUserRoot());
    refundSetOffCodesPath = app.GetProgramFolder() + "/cde-elements-19b.csv";
    // Delivered tax data is stored by the intake; the Auto-Fill dialogs
    // open their windows over the main window.
    m_intake = std::make_unique<TddDeliveredDataIntake>(app.m_config.EFILEXML_TEMPLATE_PATH, app.m_settings.ReturnDir);
    InstallTddDataIntake(m_intake.get());
    m_dialogs = std::make_unique<TddDialogsQt>(mainWindow);
    m_previousDialogs = SetTddDialogs(m_dialogs.get());
}

DownloadServices::~DownloadServices() {
    SetTddDialogs(m_previousDialogs);
    InstallTddDataIntake(nullptr);
}

// ---- the whole program

ProgramComposition::ProgramComposition(CTabWndApp& app) : m_app(app), m_services(app), m_windows(app) {}

ProgramComposition::~ProgramComposition() { m_download.reset(); }

void ProgramComposition::Started() {
    if (!m_download) m_download = std::make_unique<DownloadServices>(m_app, m_windows.MainWindow());
}

int RunProgram(int argc, char** argv) {
    CTabWndApp app;
    CTabWndCmdLineInfo cmdInfo;
    ParseCommandLine(argc, argv, cmdInfo);
    if (cmdInfo.IsBatchMode()) {
        // No display: no widget is made and every message goes to the
        // standard error.
        HeadlessPromptHandler headless(stderr);
        ScopedPromptHandler scope(headless);
        ReturnServices services(app);
        app.InitInstance(argc, argv);
        return app.ExitInstance();
    }

    QApplication qapp(argc, argv);
    int status = 0;
    {
        ProgramComposition program(app);
        if (app.InitInstance(argc, argv)) {
            program.Started();
            status = qapp.exec();
        }
        // Shut-down runs however start-up or the event loop ended.
        const int exitStatus = app.ExitInstance();
        if (status == 0) status = exitStatus;
    }
    return status;
}
