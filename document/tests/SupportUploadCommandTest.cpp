// The help menu's uploads reached through the command registry on a real
// return file: a modified return (a dependant's income only) is saved
// first, and support receives exactly the bytes on disk.

#include "app/SupportUpload.h"
#include "document/tests/DocumentTestSupport.h"
#include "platform/control/tests/support/TestTlsServer.h"

namespace {

using nettest::Reply;
using nettest::ScopedTestTrust;
using nettest::TestTlsServer;

class SendDialog : public ISendTaxReturnDialog {
public:
    bool Show(UINT, CString& email, CString& message) override {
        email = "preparer@example.ca";
        message = "Please look at line 42000";
        return true;
    }
};

class SupportUploadCommandTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        SetSendTaxReturnDialog(&dialog);
    }
    void TearDown() override {
        SetSendTaxReturnDialog(nullptr);
        DocumentTest::TearDown();
    }
    void PointAt(const TestTlsServer& server) {
        app.m_config.PennywhistleWebServer = CString(server.HostPort());
        app.m_config.URL_SEND_RETURN_FILE = "/fileupload.php";
    }
    SendDialog dialog;
    ScopedTestTrust trust;
};

TEST_F(SupportUploadCommandTest, TheMenuEnablesTheReturnUploadOnlyWithAReturn) {
    EXPECT_FALSE(app.Commands().Update(ID_SEND_RETURN_FOR_HELP).enabled);
    EXPECT_TRUE(app.Commands().Update(ID_SEND_FILING_LOG).enabled);
    NewReturn();
    const CommandState s = app.Commands().Update(ID_SEND_RETURN_FOR_HELP);
    EXPECT_TRUE(s.enabled);
    EXPECT_EQ(s.text, CString("&Send Return to Pennywhistle for Help"));
}

TEST_F(SupportUploadCommandTest, AModifiedReturnIsSavedFirstAndTheFileOnDiskIsSent) {
    NewReturn();
    const CString path = SaveNew();
    Ret().Dependants().GetAt(0)->netIncome = 777.0;  // the dependants alone: still a change to save
    ASSERT_TRUE(doc.IsModified());

    TestTlsServer server;
    server.Script(Reply::WithLength(200, "Upload succeeded"));
    ASSERT_TRUE(server.Start());
    PointAt(server);
    prompt.AnswerButton(IDOK);  // 60036: save first and proceed
    ASSERT_TRUE(app.Commands().Dispatch(ID_SEND_RETURN_FOR_HELP));

    EXPECT_EQ(prompt.GetShownIds(), (std::vector<UINT>{60036, 61530}));
    EXPECT_FALSE(doc.IsModified()) << "the return was saved before it was sent";
    ASSERT_EQ(server.Requests().size(), 1u);
    const std::string onDisk = ReadWhole(path);
    EXPECT_NE(server.Requests()[0].body.find(onDisk), std::string::npos) << "the saved file is what support gets";
}

TEST_F(SupportUploadCommandTest, CancelAtTheSaveQuestionSendsNothingAndKeepsTheChange) {
    NewReturn();
    SaveNew();
    Ret().Dependants().GetAt(0)->netIncome = 777.0;
    TestTlsServer server;
    server.Script(Reply::WithLength(200, "Upload succeeded"));
    ASSERT_TRUE(server.Start());
    PointAt(server);
    prompt.AnswerButton(IDCANCEL);
    app.Commands().Dispatch(ID_SEND_RETURN_FOR_HELP);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
