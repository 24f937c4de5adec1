#pragma once
// What the filing commands' tests stand on: a return made through the
// document and saved, the schema beside the program, the template parts,
// the event store, the filing questions real and the validation report
// scripted, and trust in the test authority of the local HTTPS server.

#include <filesystem>
#include <vector>

#include "document/tests/DocumentTestSupport.h"
#include "platform/control/CBasicEvent.h"
#include "platform/control/tests/support/TestTlsServer.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"

class FilingCommandTest : public DocumentTest {
public:
    void SetUp() override {
        DocumentTest::SetUp();
        // The schema beside the program, the template parts in their folder.
        std::filesystem::create_directories(root.Path("program").ToUtf8());
        for (const auto& entry : std::filesystem::directory_iterator(PW_TEMPLATE_DIR))
            if (entry.path().extension() == ".xsd")
                std::filesystem::copy_file(entry.path(), std::filesystem::path(root.Path("program").ToUtf8()) / entry.path().filename());
        app.m_config.EFILEXML_TEMPLATE_PATH = PW_TEMPLATE_DIR;
        app.m_config.EOLSERVER = "localhost:1";      // nothing listens there
        app.m_config.NETFILESERVER = "localhost:1";  // nor there
        app.m_settings.BusinessZEdevID = "X1234";
        app.m_settings.BusinessZEdevPswd = "pw";
        std::filesystem::create_directories(root.Path("db").ToUtf8());
        std::filesystem::create_directories(root.Path("run").ToUtf8());  // made at start-up
        ASSERT_EQ(app.OpenDatabase(root.Path("db/mydata2019pw.db")), 0);
        // The real questions; the report is the stand-in's (a return the
        // test makes passes or fails as each case needs).
        ReturnChecks checks = SetReturnChecks({});
        m_realChecks = checks;
        checks.report = [this](CTaxDataYear2004&, BYTE mode, CString& report, bool, CheckMessagePlaces*) {
            reportModes.push_back(mode);
            report = "<body><h1>errors</h1></body>";
            return reportErrors;
        };
        SetReturnChecks(checks);
    }
    void TearDown() override {
        SetReturnChecks(m_realChecks);
        DocumentTest::TearDown();
    }

    // A single return ready to be filed, saved to its file.
    void FileableReturn() {
        UseWizard("Mary Ann", "Lee", MARITAL_SINGLE, false);
        NewReturn();
        CFieldForm& t1 = T1();
        t1.SetText(T1F::SIN, "130692544");
        t1.SetText(T1F::Address, "12 Main St");
        t1.SetText(T1F::City, "Ottawa");
        t1.SetText(T1F::MailProvince, "ON");
        t1.SetText(T1F::PostalCode, "K1A0B1");
        t1.SetInt(T1F::CitizenAnswer, 1);
        t1.SetInt(T1F::ElectionsConsent, 1);
        auto* t183 = dynamic_cast<CFieldForm*>(Ret().Current().GetForm(kFormT183, true));
        ASSERT_NE(t183, nullptr);
        t183->SetText(T183F::DCN, "A1B2C");
        Ret().Recalculate(0, nullptr);
        m_path = SaveNew();
        m_saved = ReadWhole(m_path);
    }
    // The program's own checks in place of the scripted report, with the
    // preparer's EFILER settings as filing accepts them.
    void UseRealChecks() {
        SetReturnChecks(m_realChecks);
        app.m_settings.BusinessZEdevPswd = "Pw12345";
    }
    // What "Filing Status" shows for a SIN, through the command.
    FilingStatusView FilingStatusOf(const char* sin) {
        dialogs.lookup = nullptr;
        EXPECT_TRUE(app.Commands().Dispatch(ID_FILING_STATUS));
        FilingStatusView view;
        view.sin = sin;
        if (dialogs.lookup) dialogs.lookup(view);
        return view;
    }
    CString XmlPath() const { return root.Path("run/Mary_Ann_Lee_2019.xml"); }
    int Events(int id) { return static_cast<int>(CBasicEvent::findByEventID(*app.m_db.getDB(), id).size()); }
    LONG Status() { return T1().GetInt(T1F::FilingStatus); }
    CString Confirmation() { return T1().GetText(T1F::FilingText); }
    bool SavedFileUnchanged() { return ReadWhole(m_path) == m_saved; }

    int reportErrors = 0;
    std::vector<BYTE> reportModes;  // the validation's mode, call by call
    nettest::ScopedTestTrust trust;
    CString m_path;
    std::string m_saved;

private:
    ReturnChecks m_realChecks;
};
