#pragma once
// Where the program is put together. The layers below the window call up
// only through objects installed from above: the return's recalculation
// and checks, the settings new forms and the calculation read, the filing
// clients' configuration and logs, the barcode writer, the prompt handler,
// the windows of the document's and the filing's commands, the main
// window, and the download's intake and windows. Every one of them is
// installed in this file (Composition.cpp) and nowhere else in the
// program, in the order start-up needs them, and removed in the reverse
// order when its part of the composition ends.
//
// main runs RunProgram. A test that needs the program's own wiring makes
// the part it needs: ReturnServices alone (no windows), or a
// ProgramComposition around the application it starts.

#include <QMainWindow>

#include <memory>

#include "controls/core/ProfileBinaryStore.h"
#include "platform/control/Prompt.h"
#include "platform/qtwin/QtPromptHandler.h"
#include "ui/AppWindowsQt.h"
#include "ui/DocumentDialogsQt.h"
#include "ui/PrintDialogsQt.h"
#include "ui/ReturnFileDialogsQt.h"

class CTabWndApp;
class TddDeliveredDataIntake;
class TddDialogsQt;
class ITddDialogs;

// The services of the return, its files and its filing: what a batch run
// needs as much as the windows. Each reads the application's settings and
// configuration at every use, so they may be installed before start-up
// reads them.
class ReturnServices {
public:
    explicit ReturnServices(CTabWndApp& app);
    ~ReturnServices();
    ReturnServices(const ReturnServices&) = delete;
    ReturnServices& operator=(const ReturnServices&) = delete;
};

// The window layer: the prompt handler, the windows of the commands, and
// the main window (made when start-up asks for it) with the document's,
// the return files' and the printout's dialogs over it. Sets itself as the
// application's windows.
class ProgramWindows {
public:
    explicit ProgramWindows(CTabWndApp& app);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    QtAppWindows& AppWindows() { return *m_windows; }
    QMainWindow* MainWindow() const { return m_windows->MainWindow(); }

private:
    QMainWindow* MakeMainWindow(CTabWndApp& app);

    CTabWndApp& m_app;
    QtPromptHandler m_prompts;
    PromptHandler* m_previousPrompts = nullptr;
    std::unique_ptr<QtDocumentDialogs> m_dialogs;
    std::unique_ptr<CAppProfileBinaryStore> m_columnStates;
    std::unique_ptr<QtReturnFileDialogs> m_returnFileDialogs;
    std::unique_ptr<QtPrintDialogs> m_printDialogs;
    IDocumentDialogs* m_previousDialogs = nullptr;
    IReturnFileDialogs* m_previousReturnFileDialogs = nullptr;
    IPrintDialogs* m_previousPrintDialogs = nullptr;
    bool m_frameDialogsInstalled = false;
    std::unique_ptr<QtAppWindows> m_windows;  // last: the main window goes first
};

// The download of CRA tax data, once the program has started: where
// downloaded notices and the refund set-off codes lie, the intake that
// stores delivered data, and the download's windows over the main window.
class DownloadServices {
public:
    DownloadServices(CTabWndApp& app, QMainWindow* mainWindow);
    ~DownloadServices();
    DownloadServices(const DownloadServices&) = delete;
    DownloadServices& operator=(const DownloadServices&) = delete;

private:
    std::unique_ptr<TddDeliveredDataIntake> m_intake;
    std::unique_ptr<TddDialogsQt> m_dialogs;
    ITddDialogs* m_previousDialogs = nullptr;
};

// The whole program around one application: its services and windows at
// once, the download once start-up has passed (Started).
class ProgramComposition {
public:
    explicit ProgramComposition(CTabWndApp& app);
    ~ProgramComposition();
    ProgramComposition(const ProgramComposition&) = delete;
    ProgramComposition& operator=(const ProgramComposition&) = delete;

    // Start-up succeeded: the download's part joins.
    void Started();
    QtAppWindows& AppWindows() { return m_windows.AppWindows(); }
    QMainWindow* MainWindow() const { return m_windows.MainWindow(); }

private:
    CTabWndApp& m_app;
    ReturnServices m_services;
    ProgramWindows m_windows;
    std::unique_ptr<DownloadServices> m_download;  // first to go
};

// The program: a batch mode of the command line runs without a display
// (every message to the standard error); otherwise the composed program
// starts, runs its event loop and shuts down. The process's exit status.
int RunProgram(int argc, char** argv);
