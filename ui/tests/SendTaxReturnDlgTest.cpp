#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdlib>
#include <string>

#include "platform/control/Prompt.h"
#include "ui/SendTaxReturnDlg.h"

namespace {

// One application object for the process, never destroyed: tearing it down
// among the other static objects at exit crashes.
QApplication& App() {
    static int argc = 1;
    static char name[] = "pw_ui_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* app = new QApplication(argc, argv);
    return *app;
}

// Where the dialog's picture goes: $PW_GRAB_DIR, else the test temp folder.
std::string GrabPath(const char* name) {
    const char* dir = std::getenv("PW_GRAB_DIR");
    return (dir ? std::string(dir) + "/" : ::testing::TempDir()) + name;
}

TEST(CSendTaxReturnDlg, ShowsItsTextsAndGrabs) {
    App();
    CSendTaxReturnDlg dlg;
    EXPECT_EQ(dlg.windowTitle(), QString("Send Tax Return to Pennywhistle"));
    QStringList labels;
    for (QLabel* l : dlg.findChildren<QLabel*>()) labels << l->text();
    EXPECT_TRUE(labels.contains(" Make sure you are connected to Internet before pressing 'Send' button below."));
    EXPECT_TRUE(labels.contains("Your email address:"));
    EXPECT_TRUE(labels.contains("A brief message: (not more than 200 letters):"));
    EXPECT_TRUE(dlg.CancelButton()->isDefault());
    EXPECT_FALSE(dlg.SendButton()->isDefault());

    dlg.show();
    QTest::keyClicks(dlg.EmailEdit(), "preparer@example.ca");
    QTest::keyClicks(dlg.MessageEdit(), "Please look at the T2125 on the spouse's return.");
    const QPixmap picture = dlg.grab();
    EXPECT_FALSE(picture.isNull());
    EXPECT_TRUE(picture.save(QString::fromStdString(GrabPath("CSendTaxReturnDlg.png"))));

    CSendTaxReturnDlg titled(60011);  // any string id: the title comes from the table
    EXPECT_EQ(titled.windowTitle(), QString("Software cannot find or open the file."));
}

TEST(CSendTaxReturnDlg, SendChecksTheAddressAndStaysOpen) {
    App();
    ScriptedPromptHandler prompts;
    ScopedPromptHandler scoped(prompts);
    CSendTaxReturnDlg dlg;
    dlg.show();
    QTest::mouseClick(dlg.SendButton(), Qt::LeftButton);  // empty address
    QTest::keyClicks(dlg.EmailEdit(), "not-an-address");
    QTest::mouseClick(dlg.SendButton(), Qt::LeftButton);
    EXPECT_EQ(prompts.GetShownIds(), (std::vector<UINT>{60038, 60038}));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);

    dlg.EmailEdit()->setText("preparer@example.ca");
    QTest::keyClicks(dlg.MessageEdit(), QString(230, 'a'));
    EXPECT_EQ(dlg.MessageEdit()->toPlainText().size(), 200);  // the limit the label states
    QTest::mouseClick(dlg.SendButton(), Qt::LeftButton);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(dlg.m_email, CString("preparer@example.ca"));
    EXPECT_EQ(dlg.m_message, CString(std::string(200, 'a')));
}

TEST(CSendTaxReturnDlg, InstalledDialogAnswersSendOrCancel) {
    App();
    InstallSendTaxReturnDialog();
    ISendTaxReturnDialog* installed = GetSendTaxReturnDialog();
    ASSERT_NE(installed, nullptr);
    auto answer = [](bool send) {
        QTimer::singleShot(0, [send] {
            auto* dlg = qobject_cast<CSendTaxReturnDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            dlg->EmailEdit()->setText("a@example.ca");
            dlg->MessageEdit()->setPlainText(QString::fromUtf8("r\xC3\xA9sum\xC3\xA9"));
            QTest::mouseClick(send ? dlg->SendButton() : dlg->CancelButton(), Qt::LeftButton);
        });
    };
    CString email, message;
    answer(true);
    EXPECT_TRUE(installed->Show(0, email, message));
    EXPECT_EQ(email, CString("a@example.ca"));
    EXPECT_EQ(message, CString("r\xE9sum\xE9"));
    answer(false);
    EXPECT_FALSE(installed->Show(0, email, message));
    SetSendTaxReturnDialog(nullptr);
}

}  // namespace
