// "Generate Printable Tax Return (.pdf file)" on saved returns with
// scripted answers: where the PDF goes, what it holds, the save question,
// the options, and each way the engine can fail.

#include "document/PdfJavaBridge.h"
#include "document/PrintDialogs.h"
#include "document/ReturnFileCommands.h"
#include "document/tests/DocumentTestSupport.h"
#include "platform/control/AtomicFile.h"
#include "platform/control/Folders.h"
#include "platform/control/StringTable.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/SummaryFields.h"
#include "platform/pdf/tests/PdfTestReader.h"

namespace {

// The heading of the T4 slip in the listing.
const char* const kT4Heading = "\nT4 Statement of Remuneration Paid\n";

class ScriptedPrintDialogs : public IPrintDialogs {
public:
    bool optionOk = true;
    int choice = 0, currentFormOnly = 0, invoice = 0;
    std::vector<bool> craOffered;
    std::vector<CString> results;
    int onlineInfoShown = 0;

    bool RunPrintOption(CPrintOptionDlg& dlg) override {
        craOffered.push_back(dlg.m_craChoiceEnabled);
        if (!optionOk) return false;
        dlg.SetChoice(choice);
        dlg.m_currentFormOnly = currentFormOnly;
        dlg.m_invoice = invoice;
        return true;
    }
    void ShowPrintResult(CPrintResultDlg& dlg) override { results.push_back(dlg.GetPdfPath()); }
    void ShowPrintOnlineInfo(CPrintOnlineInfoDlg&) override { ++onlineInfoShown; }
    void ShowPrintEnvInfo(CPrintEnvInfo&) override {}
};

class GeneratePdfCommandTest : public DocumentTest {
protected:
    void SetUp() override {
        DocumentTest::SetUp();
        m_previous = SetPrintDialogs(&print);
        app.m_settings.PDFOutDir = root.Path("pdf");
        app.m_settings.PdfSameFolder = false;
    }
    void TearDown() override {
        CPdfJavaBridge::SetLocator({});
        SetPrintDialogs(m_previous);
        DocumentTest::TearDown();
    }
    // A saved return whose T4 employment income is 52,345.67 (T1 10100 and 15000).
    CString SavedReturnWithIncome() {
        NewReturn();
        auto* t4 = dynamic_cast<CFieldForm*>(Ret().InsertSlip(1, Ret().NewId())->slip);
        EXPECT_NE(t4, nullptr);
        t4->SetLineAmount(14, 52345.67);
        return SaveNew();
    }
    bool HasErrors() {
        CString first, second;
        return doc.ValidateReturn(first, second) >= 1;
    }
    // Answers 61474 (the return has errors: look at them first?) with No.
    void AnswerValidationQuestion() {
        if (HasErrors()) prompt.AnswerButton(IDNO);
    }
    void Print() {
        AnswerValidationQuestion();
        doc.OnGeneratePdf();
    }
    static PdfReadBack ReadPdf(const CString& path) { return ReadBackPdf(ReadWhole(path)); }
    bool Asked(UINT id) const {
        const auto ids = prompt.GetShownIds();
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }

    ScriptedPrintDialogs print;

private:
    IPrintDialogs* m_previous = nullptr;
};

TEST_F(GeneratePdfCommandTest, TheTotalIncomeTypedOnASlipIsInThePdfOfTheSavedReturn) {
    SavedReturnWithIncome();
    ASSERT_DOUBLE_EQ(T1().GetAmount(15000), 52345.67);
    print.invoice = 1;
    app.m_settings.PrintClientLetter = true;
    Print();
    ASSERT_EQ(print.results.size(), 1u) << "the result window shows the file";
    const CString pdf = print.results[0];
    EXPECT_EQ(pdf, root.Path("pdf") + "/" + doc.GetTitle().Left(doc.GetTitle().GetLength() - 4) + ".pdf");
    const PdfReadBack r = ReadPdf(pdf);
    ASSERT_TRUE(r.valid) << r.error;
    const std::string text = r.AllText();
    // Line 15000 with its amount on one row, and the slip's box 14.
    const size_t row = text.find("15000 ");
    ASSERT_NE(row, std::string::npos);
    EXPECT_NE(text.substr(row, text.find('\n', row) - row).find("52,345.67"), std::string::npos);
    EXPECT_NE(text.find(kT4Heading), std::string::npos);
    EXPECT_NE(text.find("Pat Payer"), std::string::npos);
    EXPECT_NE(text.find("not the CRA form images"), std::string::npos);
    EXPECT_NE(text.find("Client letter"), std::string::npos) << "PrintClientLetter";
    EXPECT_NE(text.find("Invoice"), std::string::npos) << "the invoice box";
    EXPECT_FALSE(Asked(60036)) << "a saved, unchanged return is not saved again";
    EXPECT_EQ(app.GetPdfEngineStatus(), 0);
    EXPECT_EQ(app.GetPdfEngineStatusText(), LoadString(61469));
}

// The listing speaks the CRA forms' words: a long name and a long line
// wording come whole, a jurisdiction's row is named by its province, and
// no working row of the program's own (numbered "#n") shows.
TEST_F(GeneratePdfCommandTest, TheListingPrintsWholeWordingAndNoWorkingRows) {
    NewReturn();
    T1().SetText(T1F::FirstName, "Marie-Christine-Alexandra");
    T1().SetText(T1F::LastName, "Tremblay-Bouchard");
    auto* t4 = dynamic_cast<CFieldForm*>(Ret().InsertSlip(1, Ret().NewId())->slip);
    ASSERT_NE(t4, nullptr);
    t4->SetLineAmount(14, 52345.67);
    SaveNew();
    Print();
    ASSERT_EQ(print.results.size(), 1u);
    const PdfReadBack r = ReadPdf(print.results[0]);
    ASSERT_TRUE(r.valid) << r.error;
    const std::string text = r.AllText();
    EXPECT_NE(text.find("Marie-Christine-Alexandra Tremblay-Bouchard"), std::string::npos);
    EXPECT_EQ(text.find("Provincial amount"), std::string::npos);
    EXPECT_EQ(text.find(" #1"), std::string::npos);
    EXPECT_EQ(text.find("jurisdiction #"), std::string::npos);
    if (text.find("in the jurisdiction") != std::string::npos) {
        EXPECT_NE(text.find("jurisdiction: Ontario"), std::string::npos);
    }
}

// The fee typed on the result page's invoice outlives the recalculation
// that refills the summary, is saved with the return, and the printed
// invoice shows it in place of the blank to fill in by hand.
TEST_F(GeneratePdfCommandTest, TheInvoicePrintsTheFeeTypedOnTheResultPage) {
    NewReturn();
    auto* t4 = dynamic_cast<CFieldForm*>(Ret().InsertSlip(1, Ret().NewId())->slip);
    ASSERT_NE(t4, nullptr);
    t4->SetLineAmount(14, 52345.67);
    auto* summary = dynamic_cast<CFieldForm*>(Ret().Current().GetForm(kFormSummary));
    ASSERT_NE(summary, nullptr);
    summary->SetAmount(T1KSF::InvoiceFee, 85.5);
    Ret().Recalculate(-1, nullptr);
    ASSERT_DOUBLE_EQ(summary->GetAmount(T1KSF::InvoiceFee), 85.5);
    SaveNew();
    print.invoice = 1;
    Print();
    ASSERT_EQ(print.results.size(), 1u);
    const PdfReadBack r = ReadPdf(print.results[0]);
    ASSERT_TRUE(r.valid) << r.error;
    const std::string text = r.AllText();
    const size_t row = text.find("Fee");
    ASSERT_NE(row, std::string::npos);
    const std::string feeRow = text.substr(row, text.find('\n', row) - row);
    EXPECT_NE(feeRow.find("85.50"), std::string::npos) << feeRow;
    EXPECT_EQ(feeRow.find("____"), std::string::npos) << feeRow;
}

TEST_F(GeneratePdfCommandTest, AChangedReturnIsSavedFirstOnlyWhenTheUserAgrees) {
    const CString path = SavedReturnWithIncome();
    const std::string saved = ReadWhole(path);
    T1().SetText(T1F::FirstName, "Changed");

    AnswerValidationQuestion();
    prompt.AnswerButton(IDCANCEL);  // 60036
    doc.OnGeneratePdf();
    EXPECT_TRUE(Asked(60036));
    EXPECT_EQ(ReadWhole(path), saved) << "Cancel leaves the file";
    EXPECT_TRUE(print.results.empty());
    EXPECT_TRUE(doc.IsModified());

    AnswerValidationQuestion();
    prompt.AnswerButton(IDOK);
    doc.OnGeneratePdf();
    ASSERT_EQ(print.results.size(), 1u);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_NE(ReadPdf(print.results[0]).AllText().find("Changed Payer"), std::string::npos)
        << "the PDF is of the saved change";
}

TEST_F(GeneratePdfCommandTest, AnImportedReturnWithoutItsFileIsSavedBeforeItIsPrinted) {
    // Last year's import leaves a return equal to its copy but never written.
    NewReturn();
    const CString lastYear = WriteLastYearFile("ly.r18");
    ASSERT_TRUE(doc.DoFileSave());
    struct Options : NoReturnFileDialogs {
        bool RunImportLastYearOptions(ImportLastYearOptionAnswer&) override { return true; }
    } options;
    IReturnFileDialogs* before = SetReturnFileDialogs(&options);
    prompt.AnswerText(lastYear);
    doc.OnImportLastYearReturn();
    SetReturnFileDialogs(before);
    ASSERT_FALSE(doc.HasBeenStored());
    AnswerValidationQuestion();
    prompt.AnswerButton(IDOK);
    doc.OnGeneratePdf();
    EXPECT_TRUE(Asked(60036));
    EXPECT_TRUE(Exists(doc.GetPathName()));
    ASSERT_EQ(print.results.size(), 1u);
    EXPECT_FALSE(Asked(61458)) << "the engine found the file";
}

TEST_F(GeneratePdfCommandTest, WhereThePdfGoes) {
    const CString path = SavedReturnWithIncome();
    const CString folder = path.Left(path.ReverseFind('/'));
    app.m_settings.PdfSameFolder = true;
    Print();
    ASSERT_EQ(print.results.size(), 1u);
    EXPECT_EQ(print.results[0].Left(folder.GetLength() + 1), folder + "/") << "beside the return file";

    // A PDF folder that cannot be made: 60034 and no PDF.
    app.m_settings.PdfSameFolder = false;
    WriteWhole(root.Path("blocked"), "a file");
    app.m_settings.PDFOutDir = root.Path("blocked/pdf");
    Print();
    EXPECT_EQ(prompt.GetShownIds().back(), 60034u);
    EXPECT_EQ(print.results.size(), 1u);
}

TEST_F(GeneratePdfCommandTest, CurrentFormOnlyPrintsTheFormPageShownAndAnyOtherPageTheWholeReturn) {
    SavedReturnWithIncome();
    const int t1Id = Ret().GetFormItem(1, false)->id;
    ASSERT_GT(Ret().Current().Forms().size(), 1u);
    print.currentFormOnly = 1;
    struct Case {
        int kind, id;
        bool whole;
    } cases[] = {{CPersonalSettings::kFormPage, t1Id, false}, {3, t1Id, true}};
    for (const Case& c : cases) {
        frame.stateToStore.SetValues(0, c.kind, 1, c.id, 0);
        Print();
        const std::string text = ReadPdf(print.results.back()).AllText();
        EXPECT_NE(text.find("15000 "), std::string::npos);
        EXPECT_EQ(text.find(kT4Heading) != std::string::npos, c.whole) << c.kind;
    }
}

TEST_F(GeneratePdfCommandTest, TheCraFilingFormatIsOfferedOnlyToResidentsAndListsOnlyLines) {
    SavedReturnWithIncome();
    print.choice = 1;
    Print();
    ASSERT_EQ(print.craOffered.back(), true);
    const std::string text = ReadPdf(print.results.back()).AllText();
    EXPECT_NE(text.find("T1 condensed format"), std::string::npos);
    EXPECT_NE(text.find("15000 "), std::string::npos);
    EXPECT_EQ(text.find(kT4Heading), std::string::npos);

    // The options cancelled: nothing.
    print.optionOk = false;
    const size_t before = print.results.size();
    Print();
    EXPECT_EQ(print.results.size(), before);
}

TEST_F(GeneratePdfCommandTest, NonResidentsGetThePersonalCopyWhateverIsAsked) {
    SavedReturnWithIncome();
    Ret().ChangeProvince(PROV_ON, 14, false);
    Ret().Recalculate(0, nullptr);
    ASSERT_TRUE(doc.DoFileSave());
    print.choice = 1;
    Print();
    ASSERT_EQ(print.craOffered.back(), false);
    ASSERT_FALSE(print.results.empty());
    EXPECT_EQ(ReadPdf(print.results.back()).AllText().find("T1 condensed format"), std::string::npos);
}

TEST_F(GeneratePdfCommandTest, TheConfigurationLeavesOutLogoHeaderAndPageNumbers) {
    SavedReturnWithIncome();
    struct Case {
        bool on;
    } cases[] = {{true}, {false}};
    for (const Case& c : cases) {
        app.m_config.PrintLogo = app.m_config.PrintHeader = app.m_config.PrintTailer = c.on;
        Print();
        const std::string text = ReadPdf(print.results.back()).AllText();
        EXPECT_EQ(text.find("Pennywhistle 2019 - Canadian") != std::string::npos, c.on);
        EXPECT_EQ(text.find("(line listing)") != std::string::npos, c.on);
        EXPECT_EQ(text.find("Page 1 of") != std::string::npos, c.on);
        EXPECT_NE(text.find("15000 "), std::string::npos);
    }
}

TEST_F(GeneratePdfCommandTest, AnEngineThatCannotStartShowsThePrintInformationAndIsTriedAgain) {
    SavedReturnWithIncome();
    for (int status : {-1, -2}) {
        CPdfJavaBridge::SetLocator([status](CString&) { return status; });
        Print();
        EXPECT_EQ(app.GetPdfEngineStatus(), status);
        EXPECT_EQ(app.GetPdfEngineStatusText(), FormatMessageId(61470, status));
        EXPECT_FALSE(app.PdfBridge().IsReady());
    }
    EXPECT_EQ(print.onlineInfoShown, 2);
    EXPECT_TRUE(print.results.empty());
    CPdfJavaBridge::SetLocator({});
    Print();
    EXPECT_EQ(print.results.size(), 1u) << "the next command starts the engine from the beginning";
}

TEST_F(GeneratePdfCommandTest, AReturnFileTheEngineCannotReadIsTold) {
    const CString path = SavedReturnWithIncome();
    WriteWhole(path, "not a return any more");
    Print();
    EXPECT_EQ(prompt.GetShownIds().back(), 61458u);
    EXPECT_TRUE(print.results.empty());
}

TEST_F(GeneratePdfCommandTest, AProtectedReturnPrintsOnlyAsTheFileTheUserUnlocked) {
    NewReturn();
    ReadPasswordAnswer set;
    set.password = "Tiger42";
    dialogs.passwords.push_back({true, set});
    const CString path = root.Path("data/locked.r19");
    prompt.AnswerText(path);
    doc.OnSaveByPassword();
    ASSERT_TRUE(Exists(path));
    Print();
    ASSERT_EQ(print.results.size(), 1u);

    // The engine reads the file by its path: another protected file there is refused.
    CPdfJavaBridge other;
    ASSERT_EQ(other.Start(), 0);
    CString result;
    EXPECT_EQ(other.Run(path, 0, 0, 0, 0, root.Path("pdf"), result), PDF_RETURN_REFUSED);
}

TEST(PdfEngineStatusTextTest, EachStatusHasItsText) {
    struct Case {
        int status;
        CString text;
    } cases[] = {
        {0, LoadString(61469)},
        {-1, FormatMessageId(61470, -1)},
        {-2, FormatMessageId(61470, -2)},
        {-3, FormatMessageId(61471, -3)},
        {-99, FormatMessageId(61471, -99)},
        {-100, FormatMessageId(61472, -100)},
        {-117, FormatMessageId(61472, -117)},
    };
    for (const Case& c : cases) EXPECT_EQ(PdfEngineStatusText(c.status), c.text) << c.status;
    EXPECT_NE(PdfEngineStatusText(-1).Find("(error=-1)"), -1);
}

}  // namespace

TEST_F(GeneratePdfCommandTest, APdfThatCannotBeWrittenIsNamedWithTheReasonAndTheOldOneStays) {
    SavedReturnWithIncome();
    Print();
    ASSERT_EQ(print.results.size(), 1u);
    const CString pdf = print.results[0];
    const std::string before = ReadWhole(pdf);
    ASSERT_FALSE(before.empty());
    struct Case {
        const char* name;
        AtomicFileStep step;
    };
    const Case cases[] = {
        {"open", AtomicFileStep::Open},
        {"write", AtomicFileStep::Write},
        {"sync", AtomicFileStep::Sync},
        {"rename", AtomicFileStep::Rename},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearAtomicFileFaults();
        InjectAtomicFileFault(c.step, 1);
        Print();
        ClearAtomicFileFaults();
        EXPECT_EQ(print.results.size(), 1u) << "no result window for a file not written";
        ASSERT_FALSE(prompt.GetShown().empty());
        EXPECT_EQ(prompt.GetShown().back().id, IDS_FILE_NOT_WRITTEN);
        EXPECT_NE(prompt.GetShown().back().text.Find(pdf.c_str()), -1) << "the message names the file";
        EXPECT_EQ(ReadWhole(pdf), before) << "the earlier PDF is byte for byte as it was";
    }
    // Not injected: a folder where the PDF goes.
    ASSERT_EQ(std::remove(NativePath(pdf.c_str()).c_str()), 0);
    ASSERT_TRUE(MakeDirectoryPath(pdf.c_str()));
    Print();
    EXPECT_EQ(prompt.GetShown().back().id, IDS_FILE_NOT_WRITTEN);
    EXPECT_NE(prompt.GetShown().back().text.Find(pdf.c_str()), -1);
    EXPECT_NE(prompt.GetShown().back().text.Find("directory"), -1) << "the system's reason";
}
