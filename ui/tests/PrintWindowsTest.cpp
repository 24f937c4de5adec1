// The print command's windows offscreen (a PNG of each under
// build/snapshots) and the command run on a saved return with the windows
// answering through the modal hook.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "document/PdfJavaBridge.h"
#include "document/tests/DocumentTestSupport.h"
#include "platform/qtwin/Edits.h"
#include "platform/qtwin/GrabPng.h"
#include "platform/qtwin/Modal.h"
#include "ui/PrintDialogsQt.h"
#include "ui/tests/UiTestSupport.h"
#include "ui/tests/WidgetTestSupport.h"

namespace {

bool Snapshot(QWidget& w, const char* name) {
    w.adjustSize();
    w.show();
    QApplication::processEvents();
    const bool ok = GrabPng(&w, QString::fromLatin1(name));
    w.hide();
    return ok;
}

void Press(QAbstractButton* button) {
    button->click();
    QApplication::processEvents();
}

class PrintWindowsTest : public DocumentTest {
protected:
    void SetUp() override {
        EnsureQApplication();
        DocumentTest::SetUp();
        m_previous = SetPrintDialogs(&windows);
        app.m_settings.PDFOutDir = root.Path("pdf");
    }
    void TearDown() override {
        SetPrintDialogs(m_previous);
        DocumentTest::TearDown();
    }
    QtPrintDialogs windows;

private:
    IPrintDialogs* m_previous = nullptr;
};

TEST_F(PrintWindowsTest, TheOptionWindowOffersTheCraFormatOnlyWhenToldAndHandsBackItsChoices) {
    for (bool cra : {false, true}) {
        CPrintOptionDlg logic(cra);
        CPrintOptionWnd wnd(logic);
        wnd.WireControls();
        wnd.OnInitDialog();
        EXPECT_EQ(wnd.CraChoice()->isEnabled(), cra);
        EXPECT_TRUE(Item<QRadioButton>(&wnd, CPrintOptionWnd::IDC_PERSONAL)->isChecked()) << "the default";
        if (cra) Press(wnd.CraChoice());
        Press(Item<QCheckBox>(&wnd, CPrintOptionWnd::IDC_INVOICE));
        if (cra) EXPECT_TRUE(Snapshot(wnd, "print_options"));
        Press(Item<QAbstractButton>(&wnd, IDOK));
        EXPECT_EQ(wnd.GetModalResult(), IDOK);
        EXPECT_EQ(logic.m_choice, cra ? 1 : 0);
        EXPECT_EQ(logic.m_invoice, 1);
    }
}

TEST_F(PrintWindowsTest, NoticeWindowsShowTheirTextsAndLinks) {
    CPrintOnlineInfoDlg info("www.example.org");
    CPrintOnlineInfoWnd infoWnd(info);
    bool linked = false;
    for (QLabel* label : infoWnd.findChildren<QLabel*>())
        if (auto* l = dynamic_cast<CHyperLink*>(label)) linked |= l->GetURL() == "https://www.example.org/print.html";
    EXPECT_TRUE(linked);
    EXPECT_TRUE(Snapshot(infoWnd, "print_information"));

    CPrintEnvInfo env(PdfEngineStatusText(-1), "www.example.org");
    CPrintEnvInfoWnd envWnd(env);
    EXPECT_EQ(LabelText(&envWnd, CPrintEnvInfoWnd::IDC_STATUS), ToQString(PdfEngineStatusText(-1)));
    EXPECT_TRUE(Snapshot(envWnd, "print_engine_information"));
}

TEST_F(PrintWindowsTest, F4OnASavedReturnEndsInTheResultWindowWithALinkToTheFile) {
    NewReturn();
    auto* t4 = dynamic_cast<CFieldForm*>(Ret().InsertSlip(1, Ret().NewId())->slip);
    ASSERT_NE(t4, nullptr);
    t4->SetLineAmount(14, 52345.67);
    SaveNew();
    CString first, second;
    if (doc.ValidateReturn(first, second) >= 1) prompt.AnswerButton(IDNO);
    QString shownPath, viewerLine;
    int options = 0;
    ScopedPdfViewer viewer(QStringLiteral("Document Viewer"));
    ScopedModalHook hook([&](QDialog& d) {
        if (auto* wnd = dynamic_cast<CPrintOptionWnd*>(&d)) {
            ++options;
            Press(Item<QAbstractButton>(wnd, IDOK));
            return wnd->GetModalResult();
        }
        auto* result = dynamic_cast<CPrintResultWnd*>(&d);
        EXPECT_NE(result, nullptr);
        if (!result) return int(IDCANCEL);
        shownPath = result->FileLink()->text();
        EXPECT_EQ(result->FileLink()->GetURL(), "file://" + shownPath);
        // The desktop's own viewer is named and opens the file; no other
        // reader is recommended.
        for (QLabel* label : result->findChildren<QLabel*>()) {
            EXPECT_FALSE(label->text().contains("Adobe") || label->text().contains("Foxit")) << label->text().toStdString();
            if (label->text().contains("PDF viewer")) viewerLine = label->text();
        }
        EXPECT_NE(result->OpenButton(), nullptr);
        if (result->OpenButton()) {
            EXPECT_EQ(result->OpenButton()->text(), QStringLiteral("Open with Document Viewer"));
            Press(result->OpenButton());
            QApplication::processEvents();
        }
        EXPECT_TRUE(Snapshot(*result, "print_result"));
        return int(IDOK);
    });
    doc.OnGeneratePdf();
    EXPECT_EQ(options, 1);
    ASSERT_FALSE(shownPath.isEmpty());
    EXPECT_TRUE(shownPath.startsWith(ToQString(root.Path("pdf"))));
    EXPECT_TRUE(Exists(FromQStringLossy(shownPath)));
    EXPECT_TRUE(viewerLine.contains("Document Viewer")) << viewerLine.toStdString();
    EXPECT_EQ(viewer.opened, QStringList{shownPath}) << "the file opens with the desktop's viewer";
}

TEST_F(PrintWindowsTest, ADesktopWithoutAPdfViewerIsToldSoAndOffersNoOpenButton) {
    ScopedPdfViewer viewer{QString()};
    CPrintResultDlg logic(root.Path("pdf/x.pdf"));
    CPrintResultWnd wnd(logic);
    EXPECT_EQ(wnd.OpenButton(), nullptr);
    bool told = false;
    for (QLabel* label : wnd.findChildren<QLabel*>()) told = told || label->text().contains("no PDF viewer");
    EXPECT_TRUE(told);
}

}  // namespace
