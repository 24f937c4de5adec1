// The windows of the return-file commands and of the small message
// dialogs, offscreen: what they show and answer, a PNG of each under
// build/snapshots, and the commands run on saved return files with the
// windows answering through the modal hook.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "document/ReturnFileCommands.h"
#include "document/tests/DocumentTestSupport.h"
#include "platform/control/MessageDialogs.h"
#include "platform/control/StringTable.h"
#include "platform/qtwin/Edits.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "ui/MessageDialogsQt.h"
#include "ui/ReCoupleTaxReturnDlg.h"
#include "ui/ReturnFileDialogsQt.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/tests/WidgetTestSupport.h"

namespace {

bool Snapshot(CDialog& dlg, const char* name) {
    dlg.adjustSize();
    dlg.show();
    QApplication::processEvents();
    const bool ok = GrabPng(&dlg, QString::fromLatin1(name));
    dlg.hide();
    return ok;
}

// A button pressed as the user presses it: its click is delivered later.
void Press(QAbstractButton* button) {
    button->click();
    QApplication::processEvents();
}

class MessageWindowsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureQApplication(); }
};

TEST_F(MessageWindowsTest, CommonMessageShowsItsTitleAndThreeLines) {
    struct Case {
        int caption;
        QString title;
    } cases[] = {{0, "Pennywhistle Message"}, {54127, "Pennywhistle Warning Message"}};
    for (const Case& c : cases) {
        CCommonMsgDlg logic(c.caption, 54129, 54130);
        logic.OnInitDialog();
        CCommonMsgWnd wnd(logic.Request());
        EXPECT_EQ(wnd.windowTitle(), c.title);
        EXPECT_EQ(LabelText(&wnd, 1916), ToQString(LoadString(54129)));
        EXPECT_EQ(LabelText(&wnd, 1917), ToQString(LoadString(54130)));
        EXPECT_EQ(LabelText(&wnd, 1918), "Press OK button to continue; or Cancel button to abort operation");
        if (c.caption) EXPECT_TRUE(Snapshot(wnd, "common_message"));
    }
}

TEST_F(MessageWindowsTest, TheWindowsAnswerTheButtonPressed) {
    CCommonMsgDlg common(54127, 54129, 54130);
    common.OnInitDialog();
    CT1YesNoContinueDlg question(60051);
    for (const MessageDialogRequest& request : {common.Request(), question.Request()}) {
        for (int button : {IDOK, IDCANCEL}) {
            ScopedModalHook hook([button](QDialog& d) {
                auto& dlg = dynamic_cast<CDialog&>(d);
                Press(Item<QAbstractButton>(&dlg, button));
                return dlg.IsEnded() ? dlg.GetModalResult() : -1;
            });
            EXPECT_EQ(RunMessageWindow(request, nullptr), button);
        }
    }
    CT1YesNoContinueWnd wnd(question.Request());
    EXPECT_EQ(wnd.Message()->text(), ToQString(LoadString(60051)));
    EXPECT_TRUE(Snapshot(wnd, "yes_no_continue"));
}

TEST_F(MessageWindowsTest, ALinkWithoutAnAddressIsNotUnderlined) {
    CGeneralMsgWithURLDlg logic;
    logic.SetTexts("Print Information", "Print function doesn't work for this return.", "", "");
    CGeneralMsgWithURLWnd plain(logic.Request());
    EXPECT_FALSE(plain.Link()->IsUnderlined());
    EXPECT_FALSE(plain.Link()->Open()) << "nothing to open";

    logic.SetTexts("Print Information", "See the online page:", "", "https://example.org/print");
    CGeneralMsgWithURLWnd linked(logic.Request());
    EXPECT_TRUE(linked.Link()->IsUnderlined());
    EXPECT_EQ(linked.Link()->GetURL(), "https://example.org/print");
    EXPECT_EQ(LabelText(&linked, 1982), "Print Information");
    ScopedModalHook hook([](QDialog& d) {
        auto& dlg = dynamic_cast<CDialog&>(d);
        Press(Item<QAbstractButton>(&dlg, IDOK));
        return dlg.GetModalResult();
    });
    EXPECT_EQ(RunMessageWindow(logic.Request(), nullptr), IDOK);
    EXPECT_TRUE(Snapshot(linked, "message_with_link"));
}

TEST_F(MessageWindowsTest, ImportOptionPairsChangeOnlyWhileTheirBoxIsTicked) {
    CImportLastYearReturnOptionDlg dlg;
    dlg.WireControls();
    dlg.OnInitDialog();
    using D = CImportLastYearReturnOptionDlg;
    QRadioButton* radios[] = {dlg.m_withoutValues, dlg.m_withValues, dlg.m_married, dlg.m_commonLaw};
    for (QRadioButton* r : radios) EXPECT_FALSE(r->isEnabled()) << r->text().toStdString();
    EXPECT_TRUE(dlg.m_withoutValues->isChecked());
    EXPECT_TRUE(dlg.m_married->isChecked());
    EXPECT_TRUE(Item<QPushButton>(&dlg, IDCANCEL)->isDefault());

    Press(Item<QCheckBox>(&dlg, D::IDC_MAKE_COUPLED));
    EXPECT_TRUE(dlg.m_commonLaw->isEnabled());
    EXPECT_FALSE(dlg.m_withValues->isEnabled()) << "each box enables its own pair";
    Press(dlg.m_commonLaw);
    Press(Item<QCheckBox>(&dlg, D::IDC_MAKE_COUPLED));  // cleared again
    EXPECT_FALSE(dlg.m_commonLaw->isEnabled());
    Press(Item<QCheckBox>(&dlg, D::IDC_KEEP_NOTES));
    EXPECT_TRUE(Snapshot(dlg, "import_last_year_options"));

    Press(Item<QAbstractButton>(&dlg, IDOK));
    ASSERT_EQ(dlg.GetModalResult(), IDOK);
    const ImportLastYearOptionAnswer a = dlg.Answer();
    EXPECT_TRUE(a.keepNotes);
    EXPECT_FALSE(a.makeCoupled);
    EXPECT_EQ(a.maritalChoice, 1) << "the pair's value is handed back whatever its box says";
    EXPECT_EQ(a.valueChoice, 0);
}

TEST_F(MessageWindowsTest, ProvinceDialogStaysOpenUntilAProvinceIsChosen) {
    CTaxReturnChangeProvinceDlg dlg;
    dlg.WireControls();
    dlg.OnInitDialog();
    ASSERT_EQ(dlg.m_combo->count(), 14);
    EXPECT_EQ(dlg.m_combo->GetCurSel(), 0);
    for (int p = 1; p <= 13; ++p) EXPECT_EQ(dlg.m_combo->GetItemData(p), p) << "position is the province";
    EXPECT_EQ(dlg.m_combo->itemText(PROV_AB), "Alberta");

    Press(Item<QAbstractButton>(&dlg, IDOK));
    EXPECT_FALSE(dlg.IsEnded()) << "no province chosen: the dialog stays";
    dlg.m_combo->SetCurSel(PROV_NS);
    Press(dlg.m_bothBox);
    EXPECT_TRUE(Snapshot(dlg, "change_province"));
    Press(Item<QAbstractButton>(&dlg, IDOK));
    EXPECT_TRUE(dlg.IsEnded());
    EXPECT_EQ(dlg.GetModalResult(), IDOK);
    EXPECT_EQ(dlg.m_nSel, PROV_NS);
    EXPECT_EQ(dlg.m_both, 1);
}

// The commands with the windows installed, on saved return files.
class ReturnFileWindowsRoadTest : public DocumentTest {
protected:
    void SetUp() override {
        EnsureQApplication();
        DocumentTest::SetUp();
        m_previous = SetReturnFileDialogs(&windows);
    }
    void TearDown() override {
        SetReturnFileDialogs(m_previous);
        DocumentTest::TearDown();
    }
    QtReturnFileDialogs windows;

private:
    IReturnFileDialogs* m_previous = nullptr;
};

TEST_F(ReturnFileWindowsRoadTest, ProvinceChosenInTheWindowReachesTheSavedFile) {
    NewReturn();
    const CString path = SaveNew();
    const std::string before = ReadWhole(path);

    {  // Close: nothing changes.
        ScopedModalHook hook([](QDialog& d) {
            EXPECT_NE(dynamic_cast<CTaxReturnChangeProvinceDlg*>(&d), nullptr);
            return int(IDCANCEL);
        });
        doc.OnChangeProvince();
    }
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(ReadWhole(path), before);

    {
        ScopedModalHook hook([](QDialog& d) {
            auto& dlg = dynamic_cast<CTaxReturnChangeProvinceDlg&>(d);
            dlg.m_combo->SetCurSel(PROV_AB);
            Press(Item<QAbstractButton>(&dlg, IDOK));
            return dlg.GetModalResult();
        });
        doc.OnChangeProvince();
    }
    EXPECT_EQ(prompt.GetShownIds().back(), IDS_PROVINCE_CHANGED);
    ASSERT_TRUE(doc.DoFileSave());
    CTaxDataYear2004 saved;
    ASSERT_EQ(LoadQuietly(path, saved), QuietLoad::Read);
    EXPECT_EQ(saved.GetProvince(), PROV_AB);
    EXPECT_EQ(saved.GetTaxpayerName(), Ret().GetTaxpayerName());
}

TEST_F(ReturnFileWindowsRoadTest, ImportOptionsChosenInTheWindowShapeTheNewReturn) {
    NewReturn();
    const CString lastYear = WriteLastYearFile("ly.r18");
    ASSERT_TRUE(doc.DoFileSave());
    prompt.AnswerText(lastYear);
    {
        ScopedModalHook hook([](QDialog& d) {
            auto& dlg = dynamic_cast<CImportLastYearReturnOptionDlg&>(d);
            Press(Item<QCheckBox>(&dlg, CImportLastYearReturnOptionDlg::IDC_MAKE_COUPLED));
            Press(dlg.m_commonLaw);
            Press(Item<QAbstractButton>(&dlg, IDOK));
            return dlg.GetModalResult();
        });
        doc.OnImportLastYearReturn();
    }
    ASSERT_TRUE(Ret().HasForm(1));
    EXPECT_TRUE(Ret().IsCoupled());
    EXPECT_EQ(T1().GetInt(T1F::MaritalStatus), MARITAL_COMMON_LAW);
    EXPECT_TRUE(doc.IsModified());
    const CString saved = SaveNew();
    CTaxDataYear2004 reread;
    ASSERT_EQ(LoadQuietly(saved, reread), QuietLoad::Read);
    EXPECT_TRUE(reread.IsCoupled());
}

TEST_F(ReturnFileWindowsRoadTest, ReCoupleWindowJoinsTwoSavedFiles) {
    UseWizard("Ann", "Lee", MARITAL_MARRIED, true);
    NewReturn();
    ASSERT_TRUE(doc.DoFileSave());
    doc.OnDeCoupleReturn();
    const CString ann = app.m_settings.ReturnDir + "/Ann_2019.r19";
    const CString sam = app.m_settings.ReturnDir + "/Sam_2019.r19";
    const CString out = root.Path("joined");
    {  // Cancel writes nothing.
        ScopedModalHook hook([](QDialog&) { return int(IDCANCEL); });
        doc.OnReCoupleReturns();
    }
    EXPECT_FALSE(Exists(out + "/Ann_Sam_2019.r19"));
    {
        ScopedModalHook hook([&](QDialog& d) {
            auto& dlg = dynamic_cast<CReCoupleTaxReturnDlg&>(d);
            dlg.m_firstEdit->SetPath(ann);
            dlg.m_secondEdit->SetPath(sam);
            dlg.m_folderEdit->SetPath(out);
            Press(Item<QAbstractButton>(&dlg, IDOK));
            return dlg.GetModalResult();
        });
        doc.OnReCoupleReturns();
    }
    CTaxDataYear2004 couple;
    ASSERT_EQ(LoadQuietly(out + "/Ann_Sam_2019.r19", couple), QuietLoad::Read);
    EXPECT_TRUE(couple.IsCoupled());
    EXPECT_EQ(couple.GetSpouseName(), Ret().GetSpouseName());
}

}  // namespace
