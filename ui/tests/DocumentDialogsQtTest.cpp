// The document's Qt dialogs, offscreen: what they show, what they answer,
// and a PNG of each under build/snapshots.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTimer>
#include <QtTest/QTest>

#include "platform/qtwin/Modal.h"
#include "ui/DocumentDialogsQt.h"
#include "ui/tests/UiTestSupport.h"

namespace {

class DocumentDialogsQtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        EnsureQApplication();
    }
    // Grabs the dialog to build/snapshots/<name>.png; false when it could not be written.
    static bool Snapshot(QWidget& w, const char* name) {
        w.adjustSize();
        w.show();
        QApplication::processEvents();
        const QString folder = QString(PW_MODULE_DIR) + "/../snapshots";
        QDir().mkpath(folder);
        const bool ok = w.grab().save(folder + "/" + name + ".png");
        w.hide();
        return ok;
    }
    static QStringList Labels(QWidget& w) {
        QStringList texts;
        for (QLabel* l : w.findChildren<QLabel*>()) texts << l->text();
        return texts;
    }
};

TEST_F(DocumentDialogsQtTest, ThePasswordIsMaskedAndAtMostEighteenCharacters) {
    ReadPasswordAnswer start;
    start.password = "prefilled";
    CDlgEnterReadPassword dlg(start);
    EXPECT_EQ(dlg.PasswordEdit()->echoMode(), QLineEdit::Password);
    EXPECT_EQ(dlg.PasswordEdit()->text(), "prefilled");
    dlg.PasswordEdit()->clear();
    QTest::keyClicks(dlg.PasswordEdit(), "abcdefghijklmnopqrstuvwxyz");
    dlg.RememberBox()->setChecked(true);
    const ReadPasswordAnswer a = dlg.Answer();
    EXPECT_EQ(a.password.ToUtf8(), "abcdefghijklmnopqr");
    EXPECT_TRUE(a.remember);
    EXPECT_TRUE(Labels(dlg).contains("(The password has a maximum of 18 characters in length.)"));
    EXPECT_TRUE(Snapshot(dlg, "read_password"));
}

TEST_F(DocumentDialogsQtTest, TheInstalledDialogsAnswerOkAndCancel) {
    QtDocumentDialogs dialogs;
    for (bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        QTimer::singleShot(0, [ok] {
            auto* dlg = dynamic_cast<CDlgEnterReadPassword*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->PasswordEdit()->setText("Secret7");
            dlg->RememberBox()->setChecked(true);
            ok ? dlg->OnOK() : dlg->OnCancel();
        });
        ReadPasswordAnswer answer;
        EXPECT_EQ(dialogs.AskReadPassword(answer), ok);
        EXPECT_EQ(answer.password.ToUtf8(), ok ? "Secret7" : "");
        EXPECT_EQ(answer.remember, ok);
    }
    // The wizard runs through the modal hook; cancelled, it answers nothing.
    ScopedModalHook hook([](QDialog&) { return int(IDCANCEL); });
    NewReturnWizardAnswers wizard;
    wizard.identity.firstName = "untouched";
    EXPECT_FALSE(dialogs.RunNewReturnWizard(wizard));
    EXPECT_EQ(wizard.identity.firstName.ToUtf8(), "untouched");
}

TEST_F(DocumentDialogsQtTest, TheReleaseNoticeShowsItsNotes) {
    CReleaseDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), "Pennywhistle 2019 Release Note");
    EXPECT_TRUE(Labels(dlg).contains("2) Since tax year 2018, schedule 4 changes to a worksheet."));
    EXPECT_TRUE(Snapshot(dlg, "release_notice"));
}

TEST_F(DocumentDialogsQtTest, FilingStatusShowsTheLookupAndClearKeepsTheResult) {
    int calls = 0;
    CFilingStatusDlg dlg([&](FilingStatusView& v) {
        ++calls;
        EXPECT_EQ(v.sin.ToUtf8(), "046454286");
        v.name = "Pat Payer";
        v.status = "2020-04-01 sent\n2020-04-02 accepted";
    });
    dlg.LookUp();
    EXPECT_EQ(calls, 0) << "an empty SIN looks nothing up";
    dlg.SinEdit()->setText(" 046454286 ");
    dlg.LookUp();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(dlg.NameText(), "Pat Payer");
    EXPECT_EQ(dlg.StatusText(), "2020-04-01 sent\n2020-04-02 accepted");
    EXPECT_TRUE(Snapshot(dlg, "filing_status"));
    dlg.ClearSin();
    EXPECT_EQ(dlg.SinEdit()->text(), "");
    EXPECT_EQ(dlg.NameText(), "Pat Payer");
}

TEST_F(DocumentDialogsQtTest, AboutShowsTitleLinkAndRelease) {
    AboutInfo info;
    info.title = "Pennywhistle for Year 2019";
    info.versionLine = "Release : Apr 15 2020 - 13:11:32";
    info.webAddress = "https://www.pennywhistle.ca";
    CAboutDlg dlg(info);
    const QStringList labels = Labels(dlg);
    EXPECT_TRUE(labels.contains("Pennywhistle for Year 2019"));
    EXPECT_TRUE(labels.contains("Release : Apr 15 2020 - 13:11:32"));
    EXPECT_TRUE(Snapshot(dlg, "about"));
}

}  // namespace
