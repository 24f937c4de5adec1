// A whole Auto-Fill download as the preparer meets it, without windows:
// the list of downloads starts the local sign-in server, "More Tax Data"
// runs the terms, the SIN entry and the progress dialog, whose stage thread
// asks a scripted CRA server on 127.0.0.1; a stand-in browser follows the
// sign-in redirect to the local server with its ticket, the Get reply is
// stored by the intake, the list shows it, and View with the option
// dialog puts its slips on the open return's lines.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "autofill/TddDataDialogs.h"
#include "autofill/TddDataIntake.h"
#include "autofill/TddHttpServer.h"
#include "autofill/TddProgressWaitDlg.h"
#include "autofill/tests/TddTestData.h"
#include "autofill/tests/TddTestSupport.h"
#include "calc/Recalculate.h"
#include "document/TabWndApp.h"
#include "model/MultiProvsTaxMgr.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/Prompt.h"
#include "platform/control/Socket.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"

namespace {

using nettest::Reply;
using nettest::TestTlsServer;
using namespace tddtest;

// Runs a progress dialog as its window does: steps posted by the worker
// threads are queued and handled one by one on this thread until one ends
// the dialog (bounded wait).
struct ProgressRun {
    std::vector<int> steps;
    CString lastText;
    std::vector<CString> messages;
    bool ended = false;
};

ProgressRun RunProgressHeadless(TDDProgressWaitDlg& dlg, int timeoutMs = 20000) {
    std::mutex lock;
    std::condition_variable arrived;
    std::deque<std::pair<int, int>> queue;
    dlg.SetPoster([&](int step, int value) {
        std::lock_guard<std::mutex> g(lock);
        queue.emplace_back(step, value);
        arrived.notify_all();
    });
    dlg.OnInitDialog();
    ProgressRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!run.ended) {
        std::pair<int, int> next;
        {
            std::unique_lock<std::mutex> g(lock);
            if (!arrived.wait_until(g, deadline, [&] { return !queue.empty(); })) break;
            next = queue.front();
            queue.pop_front();
        }
        const TddProgressAction a = dlg.OnProgress(static_cast<std::uintptr_t>(static_cast<std::intptr_t>(next.first)),
                                                   next.second);
        run.steps.push_back(next.first);
        if (!a.message.IsEmpty()) run.messages.push_back(a.message);
        run.ended = a.end;
    }
    if (!run.ended) dlg.OnCancel();
    run.lastText = dlg.m_status;
    dlg.SetPoster({});
    return run;
}

// The preparer: agrees, types the SINs, waits for the download, applies all.
class PreparerDialogs : public ITddDialogs {
public:
    std::vector<CString> sins;
    ProgressRun progress;
    std::vector<bool> applyEnabled;
    CString report;

    bool RunTerms(MyTermDlg& dlg) override {
        dlg.OnInitDialog();
        return !dlg.m_text.IsEmpty();
    }
    bool RunEnterSin(TDDEnterSinDlg& dlg) override {
        for (size_t i = 0; i < sins.size(); ++i) dlg.m_sin[i] = sins[i];
        return dlg.OnOK();
    }
    void RunProgress(TDDProgressWaitDlg& dlg) override { progress = RunProgressHeadless(dlg); }
    int RunDataView(TDDDataView& dlg) override {
        applyEnabled.push_back(dlg.IsApplyEnabled());
        report = dlg.ReportText();
        return dlg.IsApplyEnabled() ? IDOK : IDCANCEL;
    }
    bool RunOptions(TDDAutoFillReturnOptionDlg&) override { return true; }
    void OpenDocument(const CString&) override {}
};

// The local sign-in server listens (bounded wait; the preparer reads the
// terms meanwhile).
bool LocalServerListens() {
    TddHttpServer* server = TddHttpServer::GetInstance();
    for (int i = 0; i < 500 && server->GetListeningPort() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return server->GetListeningPort() != 0;
}

// A browser that opens the sign-in page and is sent on to the local server.
void FollowRedirect(const std::string& request) {
    TddHttpServer* server = TddHttpServer::GetInstance();
    LocalServerListens();
    try {
        SocketClient client("127.0.0.1", server->GetListeningPort(), 10000);
        client.SendLine(request);
        client.SendLine("");
        std::string line;
        while (client.ReceiveLine(line) > 0) {
        }
    } catch (const SocketException&) {
    }
}

class TddDownloadRoadTest : public TddClientTest {
protected:
    void SetUp() override {
        TddClientTest::SetUp();
        CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
        InstallRecalculation();
        m_environment.serverPort = 0;
        InstallTddEnvironment(m_environment);
        SetAutoFillServerEnabled(true);
        m_previous = SetTddDialogs(&m_preparer);
        InstallTddDataIntake(&m_intake);
    }
    void TearDown() override {
        SetTddDialogs(m_previous);
        if (m_browser.joinable()) m_browser.join();
        TddClientTest::TearDown();
    }

    Database m_data;
    PreparerDialogs m_preparer;
    ITddDialogs* m_previous = nullptr;
    TddDeliveredDataIntake m_intake{PW_TEMPLATE_SOURCE_DIR, ""};
    // The CRA's two replies (the stage token, then the delivery of these
    // taxpayers' items), and a browser that follows the sign-in redirect.
    void ServeDownload(TestTlsServer& cra, std::initializer_list<const char*> deliveredSins) {
        cra.Script(Reply::WithLength(200, TddResponse("StageTDDEFileResponse", "0", "stage-token-1")));
        std::string delivered = "<ns:ZEdevTaxDataDelivery><ns:ZEdevTaxData>";
        for (const char* sin : deliveredSins) delivered += AutoFillItem(TaxpayerIdOfSin(sin));
        delivered += "</ns:ZEdevTaxData></ns:ZEdevTaxDataDelivery>";
        cra.Script(Reply::WithLength(200, TddResponse("GetTDDEFileResponse", "20", "", delivered)));
        ASSERT_TRUE(cra.Start());
        UseServer(cra);
        m_environment.openBrowser = [this](const CString&) {
            m_browser = std::thread([] { FollowRedirect("GET /taxdata?t=ticket%2B01 HTTP/1.1"); });
            return 42;
        };
        InstallTddEnvironment(m_environment);
    }
    std::thread m_browser;
    ScriptedPromptHandler m_prompt;
    ScopedPromptHandler m_scope{m_prompt};
};

}  // namespace

TEST_F(TddDownloadRoadTest, ADownloadIsStoredListedViewedAndPutOnTheReturnsLines) {
    TestTlsServer cra;
    ServeDownload(cra, {kSinA, kSinC});

    CTaxDataYear2004 ret;
    NewReturn(ret);
    TddProgramContext context;
    context.templateFolder = PW_TEMPLATE_SOURCE_DIR;
    context.programFolder = m_folder.Path();
    context.openReturn = &ret;
    int refreshed = 0;
    context.refreshViews = [&] { ++refreshed; };

    TDDTaxDataMainDlg list(kTddModeAutoFill, m_data.db(), context);
    list.OnInitDialog();
    EXPECT_TRUE(list.m_records.empty());
    ASSERT_TRUE(LocalServerListens());
    m_preparer.sins = {kSinA, kSinB};
    list.OnMoreTaxData();

    const ProgressRun& run = m_preparer.progress;
    ASSERT_TRUE(run.ended) << "steps: " << run.steps.size();
    EXPECT_EQ(run.steps, (std::vector<int>{1, 4, 5, 10, 20, 30, 40, 50, 55, 80, 81, 85, 90, 85, 99, 100}));
    EXPECT_EQ(run.lastText, CString("End of fetching tax data..."));
    EXPECT_TRUE(run.messages.empty());
    const auto requests = cra.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].body.find(std::string("<Sin>") + kSinB + "</Sin>"), std::string::npos);
    EXPECT_NE(requests[1].body.find("ticket+01"), std::string::npos);

    // Only the requested taxpayer's item was kept, and the list shows it.
    ASSERT_EQ(list.m_records.size(), 1u);
    EXPECT_EQ(list.m_records[0].sin, CString(kSinA));
    EXPECT_EQ(list.m_records[0].taxyear, 2019);

    list.OnItemChanged(0);
    list.OnViewTaxData();
    EXPECT_EQ(m_preparer.applyEnabled, std::vector<bool>{true});
    EXPECT_NE(m_preparer.report.Find("Acme Tools Ltd"), -1);
    EXPECT_TRUE(list.IsEnded());
    EXPECT_EQ(refreshed, 1);
    list.OnDestroy();

    auto* t1 = dynamic_cast<CFieldForm*>(ret.Current().GetForm(1));
    ASSERT_NE(t1, nullptr);
    EXPECT_DOUBLE_EQ(t1->GetAmount(10100), 52000.0);  // T4 box 14
    EXPECT_DOUBLE_EQ(t1->GetAmount(12100), 420.50);   // T5 box 13
    EXPECT_DOUBLE_EQ(t1->GetAmount(43700), 9100.0);   // T4 box 22
    EXPECT_DOUBLE_EQ(t1->GetAmount(47600), 300.0);    // instalments of the summary
}

// A delivery whose store fails half-way: the preparer is told that the
// data could not be stored (not that there was none), and nothing of the
// delivery is kept, not even the taxpayer stored before the failure.
TEST_F(TddDownloadRoadTest, AStoreThatFailsIsReportedAndKeepsNothing) {
    TestTlsServer cra;
    ServeDownload(cra, {kSinA, kSinB});
    // The disk fills up after the first taxpayer's download went in.
    m_data.db()->execDML(
        "create trigger disk_full before insert on tb_taxdata when (select count(*) from tb_taxdata) >= 1 "
        "begin select raise(abort, 'database or disk is full'); end");
    const int taxpayersBefore = m_data.Count("tb_taxpayers");

    TddProgramContext context;
    context.templateFolder = PW_TEMPLATE_SOURCE_DIR;
    context.programFolder = m_folder.Path();
    TDDTaxDataMainDlg list(kTddModeAutoFill, m_data.db(), context);
    list.OnInitDialog();
    ASSERT_TRUE(LocalServerListens());
    m_preparer.sins = {kSinA, kSinB};
    list.OnMoreTaxData();

    const ProgressRun& run = m_preparer.progress;
    ASSERT_TRUE(run.ended) << "steps: " << run.steps.size();
    EXPECT_EQ(run.steps, (std::vector<int>{1, 4, 5, 10, 20, 30, 40, 50, 55, 80, 81, 85, 90, 85, 90, 100}))
        << "no \"received\" step: the count of a failed store is never shown";
    ASSERT_EQ(run.messages.size(), 1u);
    EXPECT_EQ(run.messages[0], TDDProgressWaitDlg::ClosingMessage(kTddStoreFailed));
    EXPECT_NE(run.messages[0].Find("could not be stored"), -1);
    EXPECT_EQ(m_data.Count("tb_taxdata"), 0);
    EXPECT_EQ(m_data.Count("tb_taxpayers"), taxpayersBefore);
    EXPECT_TRUE(list.m_records.empty());
    list.OnDestroy();
}

TEST_F(TddDownloadRoadTest, ALocalDataFileThatCannotBeStoredSaysSo) {
    const CString file = m_folder.WriteFile("reply.xml", AutoFillReply({AutoFillItem(TaxpayerIdOfSin(kSinB))}));
    m_data.db()->execDML("drop table tb_taxdata");
    std::vector<CString> sins{kSinB};
    TDDProgressWaitDlg dlg(kTddModeAutoFill, &sins);
    dlg.SetSource(m_data.db(), file);
    dlg.SetPoster([](int, int) {});
    dlg.OnInitDialog();
    EXPECT_EQ(dlg.m_localResult, kTddStoreFailed);
    EXPECT_EQ(dlg.m_status, TDDProgressWaitDlg::ClosingMessage(kTddStoreFailed));
    EXPECT_EQ(m_data.Count("tb_taxpayers"), 0);
    dlg.OnCancel();
}

TEST_F(TddDownloadRoadTest, ALocalDataFileIsStoredWhileTheProgressDialogOpens) {
    const CString file = m_folder.WriteFile("reply.xml", AutoFillReply({AutoFillItem(TaxpayerIdOfSin(kSinB))}));
    std::vector<CString> sins{kSinB};
    TDDProgressWaitDlg dlg(kTddModeAutoFill, &sins);
    dlg.SetSource(m_data.db(), file);
    std::vector<int> steps;
    dlg.SetPoster([&](int step, int) { steps.push_back(step); });
    dlg.OnInitDialog();
    EXPECT_TRUE(dlg.m_localMode);
    EXPECT_EQ(dlg.m_localResult, 1);
    EXPECT_EQ(m_data.Count("tb_taxdata"), 1);
    // No stage thread: the intake's own steps only, and no closing step.
    EXPECT_EQ(steps, (std::vector<int>{80, 81, 85, 90}));
    EXPECT_TRUE(Opened().empty());
    dlg.OnCancel();
    EXPECT_EQ(TddHttpServer::GetInstance()->GetProgressWindow(), nullptr);
}
