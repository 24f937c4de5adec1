/*
 * Tracks the progress state of one download. OnInitDialog registers the dialog as the server's
 * progress window and either starts the detached stage thread or, when a local data file is set,
 * stores that file synchronously. Worker threads call PostProgress, which forwards each step
 * through the poster while holding a lock. The window's thread then passes each step to
 * OnProgress, which turns it into a TddProgressAction and updates m_position and m_status. Detach,
 * called from OnCancel and the destructor, disables the sink and unregisters it so later steps
 * stop arriving.
 */
#include "autofill/TddProgressWaitDlg.h"

#include <thread>

#include "autofill/TddHttpServer.h"
#include "platform/control/MemoryBlock.h"
#include "platform/control/TextUtil.h"

// Detach runs first so the server stops handing out this sink. Clearing the poster under the lock
// then waits for any PostProgress still in flight before the function object is destroyed.
TDDProgressWaitDlg::~TDDProgressWaitDlg() {
    Detach();
    std::lock_guard<std::mutex> lock(m_posterLock);
    m_poster = nullptr;
}

void TDDProgressWaitDlg::SetPoster(std::function<void(int, int)> poster) {
    std::lock_guard<std::mutex> lock(m_posterLock);
    m_poster = std::move(poster);
}

// Runs on worker threads. Holding the lock through the call makes SetPoster and the destructor
// wait until it returns; a step posted before any poster is set is dropped.
void TDDProgressWaitDlg::PostProgress(int step, int value) {
    std::lock_guard<std::mutex> lock(m_posterLock);
    if (m_poster) m_poster(step, value);
}

// Unregisters only while the server still points at this dialog, so a later dialog's registration
// is left in place.
void TDDProgressWaitDlg::Detach() {
    m_enabled = false;
    TddHttpServer* server = TddHttpServer::GetInstance();
    if (server->GetProgressWindow() == this) server->SetProgressWindow(nullptr);
}

BOOL TDDProgressWaitDlg::OnInitDialog() {
    TddHttpServer* server = TddHttpServer::GetInstance();
    TddWebService& service = server->GetWebService();
    // Enabled before registering, so steps sent as soon as the server sees this dialog pass
    // IsProgressEnabled.
    m_enabled = true;
    server->SetProgressWindow(this);
    service.SetTaxYearAndKind(2019, m_mode);
    if (m_dataFile.IsEmpty()) {
        // The stage thread runs on by itself; it reaches the dialog only
        // through the web service's sink, which the dialog detaches.
        BeginTddThread(TddStageThreadProc, server).detach();
        return TRUE;
    }
    // Local reply data in place of a download: stored at once, on this
    // thread; the dialog then waits for Cancel.
    m_localMode = true;
    CString text;
    CMemoryBlock reply;
    // An unreadable file leaves the reply empty, and the intake decides what an empty reply
    // yields.
    if (loadFileToString(m_dataFile, text)) reply.Append(text);
    service.SetDatabase(m_pDB);
    // SaveTaxData and SaveNOAData throw when no intake is installed; that failure, like any other
    // exception, becomes kTddStoreFailed.
    try {
        m_localResult =
            m_mode == kTddKindAutoFill ? service.SaveTaxData(nullptr, reply) : service.SaveNOAData(nullptr, reply);
    } catch (...) {
        m_localResult = kTddStoreFailed;
    }
    // A file that could not be stored says so where the progress shows.
    if (m_localResult < 0) m_status = ClosingMessage(m_localResult);
    return TRUE;
}

void TDDProgressWaitDlg::OnCancel() { Detach(); }

const std::vector<const char*>& TDDProgressWaitDlg::StaticTexts() {
    static const std::vector<const char*> texts{
        "In the middle of the process, you will be redirected to web browser to log into CRA website. It's part of "
        "the authentication process to get tax data.",
        "Make sure Pennywhistle is allowed by firewall to use Internet.  This process may take a few minutes.",
        "Press the \"Cancel\" button to cancel the process.",
    };
    return texts;
}

// The code is the Get rounds' result. Code 20 means the data was delivered, so it gets no message.
// For example, a step-100 value of 1502 arrives here as 502.
CString TDDProgressWaitDlg::ClosingMessage(long code) {
    switch (code) {
        case 20: return CString();
        case 10: return "The tax data is not ready, please wait and make another call!";
        case 501: return "The system is currently available, Please refer to times of operation!";
        case 502: return "The system is too busy. Please retry later!";
        case 503: return "A system error occurred. This could be a temporary condition. A retry may be successful!";
        case kTddStoreFailed:
            return "The tax data was received but could not be stored in the database; nothing of it was kept. "
                   "Please download it again.";
        // Uses the transport's text only while the web service still records a failure; otherwise
        // these codes fall through to the generic text with the number.
        case kTddNoConnection:
        case kTddCallFailed:
        case kTddException:
            // The transport's own text names what failed.
            if (const SoapError failure = TddHttpServer::GetInstance()->GetWebService().GetLastFailure();
                failure.Failed())
                return failure.Message();
            [[fallthrough]];
        default: {
            CString text;
            text.Format("AFR data failed, code=%ld!", code);
            return text;
        }
    }
}

TddProgressAction TDDProgressWaitDlg::OnProgress(std::uintptr_t step, std::intptr_t value) {
    TddProgressAction a;
    // The step is unsigned, so a step of -1 arrives as the largest uintptr_t and takes this branch
    // just as 1000 does.
    if (step > 100) {
        // A failure step (the threads post 1000; a negative step lands here too).
        TddHttpServer::GetInstance()->GetWebService().Reset();
        a.setText = true;
        a.text = kFailedText;
        a.waitMs = 1000;
        a.end = true;
    } else {
        a.moveBar = true;
        a.position = static_cast<int>(step);
        a.setText = true;
        // A step in 0 to 100 without a case, such as the 4 that Stage posts, moves the bar but
        // keeps the current text.
        switch (step) {
            case 1: a.text = "Start querying CRA system..."; break;
            case 5: a.text = "step 1 finished..."; break;
            case 10: a.text = "Please log into CRA in the web browser..."; break;
            case 20: a.text = "Web authorization received..."; break;
            case 30: a.text = "Security token retrieved..."; break;
            case 40: a.text = "Begin to fetch tax data..."; break;
            case 50: a.text = "start data 1 ..."; break;
            case 60: a.text = "start data 2 ..."; break;
            case 70: a.text = "start data 3 ..."; break;
            case 55: a.text = "end data 1 ..."; break;
            case 65: a.text = "end data 2 ..."; break;
            case 75: a.text = "end data 3 ..."; break;
            case 80: a.text = "parse data 1 ..."; break;
            case 81: a.text = "parse data 2..."; break;
            case 85: a.text = "parse data 3..."; break;
            case 90: a.text = "save data ..."; break;
            case 99:
                // The value is the stored taxpayer count that FetchData posts with step 99; a
                // count of 0 shows kNoDataText.
                if (value >= 1)
                    a.text.Format("Successfully received tax data for %d tax payer(s)!", static_cast<int>(value));
                else
                    a.text = kNoDataText;
                a.waitMs = 2000;
                break;
            case 100:
                a.text = "End of fetching tax data...";
                a.waitMs = 1000;
                // The value carries the code plus 1000. For example, 1020 gives 20 and an empty
                // message, so the dialog ends without an OK box.
                a.message = ClosingMessage(static_cast<long>(value - 1000));
                a.end = true;
                break;
            default: a.setText = false; break;
        }
    }
    // Only the parts this action sets are copied into the dialog's shown state.
    if (a.moveBar) m_position = a.position;
    if (a.setText) m_status = a.text;
    return a;
}
