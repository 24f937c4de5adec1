// The online submissions' clients take the application's configuration
// and write their logs into the application's run folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "document/tests/DocumentTestSupport.h"
#include "platform/control/tests/support/TestTlsServer.h"
#include "zedev/WebServiceClient.h"

namespace {

class SubmissionClientsTest : public DocumentTest {};

TEST_F(SubmissionClientsTest, TheApplicationsConfigurationAndRunFolderServeTheClients) {
    std::filesystem::create_directories(root.path() / "run");
    root.WriteFile("templates/t1013ws_begin.xmt", "<e><id>{{efilerid}}</id>\n");
    root.WriteFile("templates/t1013ws_end.xmt", "</e>\n");
    const CString request = root.WriteFile("request.xml", "<doc/>");
    nettest::TestTlsServer server;
    server.Script(nettest::Reply::WithLength(
        200, "<soapenv:Envelope xmlns:soapenv=\"urn:s\" xmlns:trisr=\"urn:t\"><soapenv:Body><trisr:Response>"
             "<trisr:BatchResponse><trisr:BatchResponseDetail><trisr:ReceivedFormsCount>1</trisr:ReceivedFormsCount>"
             "<trisr:ConfirmationNumber>RA5</trisr:ConfirmationNumber></trisr:BatchResponseDetail>"
             "</trisr:BatchResponse></trisr:Response></soapenv:Body></soapenv:Envelope>"));
    ASSERT_TRUE(server.Start());
    nettest::ScopedTestTrust trust;
    app.m_config.EFILEXML_TEMPLATE_PATH = root.Path("templates");
    app.m_config.T1013SERVER = CString(server.LocalhostPort());

    WebServiceResultInfo result;
    EXPECT_EQ(SendWebServiceDocument(true, {{"efilerid", "X<1"}}, request.c_str(), result), 0);
    EXPECT_EQ(result.receivedFormsCount, 1);
    EXPECT_EQ(result.confirmationNumber, CString("RA5"));
    EXPECT_EQ(server.Requests().at(0).body, "<e><id>X&lt;1</id>\n<doc/></e>\n");
    CString log;
    app.GetZedev2LogPath(log, true);
    EXPECT_TRUE(std::filesystem::exists(log.ToUtf8()));
}

}  // namespace
