// "Import from Netfile/Zedev": a transmitted return chosen in the file
// chooser becomes a new, modified return; a file that cannot be read, or a
// cancelled chooser, leaves the open return as it was.

#include "document/ImportNetfileFile.h"
#include "document/tests/DocumentTestSupport.h"
#include "platform/forms/FormTypes.h"
#include "zedev/tests/TaxFileFixtures.h"

namespace {

using namespace taxfile;

// The scripted prompt that also keeps the file chooser's request.
class ChooserRecorder : public ScriptedPromptHandler {
public:
    std::vector<FileDialogRequest> requests;
    bool ChooseFile(const FileDialogRequest& r, CString& path) override {
        requests.push_back(r);
        return ScriptedPromptHandler::ChooseFile(r, path);
    }
};

class ImportNetfileFileTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        m_previous = SetPromptHandler(&chooser);
    }
    void TearDown() override {
        SetPromptHandler(m_previous);
        DocumentTest::TearDown();
    }
    bool Import(const CString& path) {
        chooser.AnswerText(path);
        return app.Commands().Dispatch(ID_IMPORT_NETFILE_FILE);
    }
    int CountForms(int type) { return Ret().Taxpayer().GetFormCount(type); }

    ChooserRecorder chooser;

private:
    PromptHandler* m_previous = nullptr;
};

TEST_F(ImportNetfileFileTest, ATransmissionFileBecomesANewModifiedReturnThatSavesAndOpensAgain) {
    EXPECT_TRUE(app.Commands().Update(ID_IMPORT_NETFILE_FILE).enabled) << "enabled without a return";
    EXPECT_EQ(app.Commands().Update(ID_IMPORT_NETFILE_FILE).text, CString(kImportNetfileFileText));
    struct Case {
        const char* name;
        std::string bytes;
        int t776, t2125, t2121, t1163;
    };
    const Case cases[] = {
        {"anne.ws", ZedevFile(), 1, 1, 0, 0},
        {"anne.xml", T1Xml(), 0, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An open return, saved: the import closes it without a question.
        NewReturn();
        SaveNew();
        ASSERT_FALSE(doc.IsModified());
        frame.calls.clear();
        const size_t shownBefore = chooser.GetShown().size();

        ASSERT_TRUE(Import(root.WriteFile(c.name, c.bytes)));
        ASSERT_TRUE(app.IsReturnOpen());
        const FileDialogRequest& request = chooser.requests.back();
        EXPECT_EQ(request.kind, FileDialogKind::Open);
        EXPECT_EQ(request.filter,
                  CString("Netfile or Zedev (.tax, .ws or .xml file)|*.tax;*.ws;*.xml|All Files (*.*)|*.*||"));
        EXPECT_EQ(chooser.GetShown().size(), shownBefore + 1) << "only the chooser: no message, no question";

        EXPECT_EQ(T1().GetText(T1F::FirstName), CString("Anne"));
        EXPECT_EQ(T1().GetText(T1F::LastName), CString("Lavoie"));
        EXPECT_EQ(T1().GetText(T1F::SIN), CString("046454286"));
        EXPECT_EQ(T1().GetText(T1F::City), CString("Ottawa"));
        EXPECT_EQ(T1().GetText(T1F::PostalCode), CString("K1A 0B1"));
        EXPECT_EQ(T1().GetText(T1F::Phone), CString("(613)-5550123"));
        EXPECT_EQ(T1().GetText(T1F::SpouseFirstName), CString("Marc"));
        EXPECT_EQ(Ret().GetProvince(), PROV_ON);
        EXPECT_EQ(CountForms(kFormT776), c.t776);
        EXPECT_EQ(CountForms(kFormT2125), c.t2125);
        EXPECT_EQ(CountForms(kFormT2121), c.t2121);
        // Ontario's AgriStability record: a T1163, which ZEDEV files.
        EXPECT_EQ(CountForms(kFormT1163), c.t1163);
        EXPECT_EQ(CountForms(kFormT1273), 0);
        EXPECT_NE(Ret().CheckNetfileEligibility(1), 62787);
        EXPECT_EQ(CountForms(kFormSummary), 1) << "the return was recalculated";
        EXPECT_NE(std::find(frame.calls.begin(), frame.calls.end(), "CreateLayout(single)"), frame.calls.end());

        // A new return with its default path, never saved: closing asks.
        EXPECT_EQ(doc.GetPathName(), root.Path("data/Anne_Lavoie.r19"));
        EXPECT_FALSE(doc.HasBeenStored());
        EXPECT_TRUE(doc.IsModified()) << "the imported return has no file yet";

        const CString path = SaveNew();
        EXPECT_TRUE(Exists(path));
        EXPECT_FALSE(doc.IsModified());
        ASSERT_TRUE(app.CloseReturn());
        ASSERT_TRUE(app.OpenDocumentFile(path));
        EXPECT_EQ(T1().GetText(T1F::LastName), CString("Lavoie"));
        EXPECT_EQ(CountForms(kFormT2125), c.t2125);
        ASSERT_TRUE(app.CloseReturn());
        std::filesystem::remove(path.ToUtf8());
    }
}

TEST_F(ImportNetfileFileTest, ClosingAnImportedReturnAsksToSaveIt) {
    ASSERT_TRUE(Import(root.WriteFile("anne.ws", ZedevFile())));
    chooser.AnswerButton(IDCANCEL);
    EXPECT_FALSE(app.CloseReturn()) << "Cancel keeps it open";
    EXPECT_EQ(chooser.GetShownIds().back(), IDS_SAVE_CHANGES);
    EXPECT_TRUE(app.IsReturnOpen());
}

TEST_F(ImportNetfileFileTest, AFileThatCannotBeReadOrACancelLeavesTheOpenReturnAlone) {
    const std::string full = ZedevFile();
    std::vector<std::string> noProvince = Join(Opening(), {"TIA*INR**1", "IN2*02*Anne"});
    struct Case {
        const char* what;
        std::string bytes;  // empty name: the chooser is cancelled
        const char* name;
    };
    const Case cases[] = {
        {"cancelled chooser", "", nullptr},
        {"missing file", "", "missing.tax"},
        {"short header", "ISA*03*095B~TIA*INR**1~", "short.ws"},
        {"record count above six", SegmentFile(Join(Opening(), Identity("9"))), "count.ws"},
        {"record number out of range", SegmentFile(Join(Join(Opening(), Identity("1")), {"TFS*1Z*SFD*55*4"})),
         "index.ws"},
        {"file cut inside a segment", full.substr(0, full.size() - 3), "cut.tax"},
        {"not XML and no header", "garbage text", "garbage.xml"},
        {"XML without a return", "<?xml version=\"1.0\"?><other/>", "other.xml"},
        {"no province of residence", SegmentFile(noProvince), "noprovince.ws"},
    };
    NewReturn();  // modified and never saved
    const CString path = doc.GetPathName();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t shownBefore = chooser.GetShown().size();
        if (!c.name) {
            chooser.AnswerCancel();
            EXPECT_TRUE(app.Commands().Dispatch(ID_IMPORT_NETFILE_FILE));
        } else {
            const CString file = c.bytes.empty() ? root.Path(c.name) : root.WriteFile(c.name, c.bytes);
            EXPECT_TRUE(Import(file));
        }
        const auto shown = chooser.GetShown();
        const std::vector<UINT> expected = c.name ? std::vector<UINT>{IDS_TAX_FILE_NOT_PARSED} : std::vector<UINT>{};
        std::vector<UINT> ids;
        for (size_t i = shownBefore; i < shown.size(); ++i)
            if (shown[i].kind == ScriptedPromptHandler::Kind::Message) ids.push_back(shown[i].id);
        EXPECT_EQ(ids, expected) << "61528, and no save question";
        if (c.name) {
            EXPECT_EQ(shown.back().text, CString("The .tax file cannot be parsed."));
        }
        EXPECT_TRUE(app.IsReturnOpen());
        EXPECT_EQ(T1().GetText(T1F::FirstName), CString("Pat"));
        EXPECT_EQ(doc.GetPathName(), path);
        EXPECT_TRUE(doc.IsModified());
    }
}

TEST_F(ImportNetfileFileTest, CancelAtTheSaveQuestionKeepsTheOpenReturn) {
    NewReturn();
    chooser.AnswerText(root.WriteFile("anne.ws", ZedevFile()));
    chooser.AnswerButton(IDCANCEL);
    EXPECT_TRUE(app.Commands().Dispatch(ID_IMPORT_NETFILE_FILE));
    EXPECT_EQ(chooser.GetShownIds(), std::vector<UINT>{IDS_SAVE_CHANGES});
    EXPECT_EQ(T1().GetText(T1F::FirstName), CString("Pat"));
    EXPECT_EQ(CountForms(kFormT2125), 0);
}

}  // namespace
