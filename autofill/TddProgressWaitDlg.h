#pragma once
// The progress of one download of Auto-Fill Return data or Express
// notices, without its window: the worker threads report each step (the
// window's WM_USER+200 with the step and a value); the dialog answers what
// its window does with it (bar, status text, a pause, a closing message,
// the end). Its SIN list is what the download requests and matches.

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "autofill/TddWebService.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CppSQLite3DB;

constexpr UINT IDD_TDD_PROGRESS = 1472;
// The message the worker threads post to the dialog's window.
constexpr UINT WM_TDD_PROGRESS = 0x0400 + 200;

// What the window does with one step, in this order: move the bar, show
// the text, wait, show the closing message, end the dialog.
struct TddProgressAction {
    bool moveBar = false;
    int position = 0;
    bool setText = false;
    CString text;
    int waitMs = 0;
    CString message;   // shown with an OK button when not empty
    bool end = false;  // ends with IDOK
};

class TDDProgressWaitDlg : public TddProgressSink {
public:
    static constexpr const char* kCaption = "Auto Fill My Return Progress";
    static constexpr const char* kLinkText = "If web browser is NOT launched in 30 seconds, click here.";
    static const std::vector<const char*>& StaticTexts();
    static constexpr const char* kFailedText = "Fetching tax data failed...";
    static constexpr const char* kNoDataText = "No tax data received for the specified tax payer(s).";
    // The worker threads' failure step.
    static constexpr int kFailureStep = 1000;

    // sins: the SINs to request, in entry order; owned by the caller.
    TDDProgressWaitDlg(short mode, std::vector<CString>* sins) : m_sins(sins), m_mode(mode) {}
    ~TDDProgressWaitDlg() override;
    short GetMode() const { return m_mode; }

    // The application's database and the configuration's local data file
    // (TDDDataFile; empty: a download).
    void SetSource(CppSQLite3DB* db, const CString& dataFile) {
        m_pDB = db;
        m_dataFile = dataFile;
    }
    // Where worker threads' steps go: the window queues them for its own
    // thread. Set before OnInitDialog; called on any thread.
    void SetPoster(std::function<void(int step, int value)> poster);

    // Attaches to the local server's web service and starts the stage
    // thread; with a local data file, stores its data at once instead.
    BOOL OnInitDialog();
    // Detaches; the worker threads' later steps are no longer delivered.
    void OnCancel();
    // One step (compared as an unsigned number) and its value, on the
    // window's thread.
    TddProgressAction OnProgress(std::uintptr_t step, std::intptr_t value);
    // The closing message of step 100 for the Get rounds' code ("" none).
    static CString ClosingMessage(long code);

    // TddProgressSink, on the worker threads.
    void PostProgress(int step, int value) override;
    bool IsProgressEnabled() const override { return m_enabled; }
    const std::vector<CString>* GetSinList() const override { return m_sins; }

    CString m_status;    // the status text shown
    int m_position = 0;  // the bar, 0 to 100
    // The local data file was read instead of a download, with this result.
    bool m_localMode = false;
    int m_localResult = 0;

private:
    void Detach();
    std::vector<CString>* m_sins;
    short m_mode;
    CppSQLite3DB* m_pDB = nullptr;
    CString m_dataFile;
    std::atomic<bool> m_enabled{false};
    std::mutex m_posterLock;
    std::function<void(int, int)> m_poster;
};
