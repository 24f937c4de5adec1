// The small message dialogs' texts and answers, shown through a scripted
// prompt handler.

#include <gtest/gtest.h>

#include "platform/control/MessageDialogs.h"
#include "platform/control/StringTable.h"

namespace {

// Keeps the last request so that the window's texts can be checked.
class RecordingHandler : public ScriptedPromptHandler {
public:
    int ShowMessageDialog(const MessageDialogRequest& request) override {
        requests.push_back(request);
        return ScriptedPromptHandler::ShowMessageDialog(request);
    }
    std::vector<MessageDialogRequest> requests;
};

TEST(CommonMsgDlgTest, TitleAndLinesComeFromTheirIdsAndZeroKeepsTheTemplate) {
    struct Case {
        int caption, first, second;
        CString title, line1, line2;
    } cases[] = {
        {0, 54129, 54130, "Pennywhistle Message", LoadString(54129), LoadString(54130)},
        {-1, 0, 54130, "Pennywhistle Message", "", LoadString(54130)},
        {54127, 54129, 0, "Pennywhistle Warning Message", LoadString(54129), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title.c_str());
        RecordingHandler prompts;
        ScopedPromptHandler scope(prompts);
        CCommonMsgDlg dlg(c.caption, c.first, c.second);
        prompts.AnswerButton(IDOK);
        EXPECT_EQ(dlg.DoModal(), IDOK);
        ASSERT_EQ(prompts.requests.size(), 1u);
        const MessageDialogRequest& r = prompts.requests[0];
        EXPECT_EQ(r.kind, MessageDialogRequest::Kind::CommonMessage);
        EXPECT_EQ(r.caption, c.title);
        EXPECT_EQ(r.lines[0], c.line1);
        EXPECT_EQ(r.lines[1], c.line2);
        EXPECT_EQ(r.lines[2], CString(CCommonMsgDlg::kThirdLine)) << "the third line is the template's";
        EXPECT_EQ(r.style & 0x0F, MB_OKCANCEL);
    }
}

TEST(CommonMsgDlgTest, OnlyOkGoesOnAndAPlainBoxShowsBothLines) {
    // A handler without the program's windows: one message box with the
    // two lines, under the dialog's title.
    ScriptedPromptHandler prompts;
    ScopedPromptHandler scope(prompts);
    for (int button : {IDOK, IDCANCEL, IDNO}) {
        prompts.AnswerButton(button);
        EXPECT_EQ(CCommonMsgDlg(54127, 54129, 54130).DoModal(), button == IDOK ? IDOK : IDCANCEL) << button;
    }
    const auto shown = prompts.GetShown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].id, 54129u);
    EXPECT_EQ(shown[0].caption, LoadString(54127));
    EXPECT_EQ(shown[0].text, LoadString(54129) + "\n\n" + LoadString(54130));
}

TEST(YesNoContinueDlgTest, OnlyOkGoesOn) {
    ScriptedPromptHandler prompts;
    ScopedPromptHandler scope(prompts);
    prompts.AnswerButton(IDOK);
    prompts.AnswerButton(IDCANCEL);
    EXPECT_EQ(CT1YesNoContinueDlg(60051).DoModal(), IDOK);
    EXPECT_EQ(CT1YesNoContinueDlg(60051).DoModal(), IDCANCEL);
    const auto shown = prompts.GetShown();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].id, 60051u);
    EXPECT_EQ(shown[0].text, LoadString(60051));
    EXPECT_EQ(shown[0].style, UINT(MB_OKCANCEL | MB_ICONQUESTION));
}

TEST(GeneralMsgWithURLDlgTest, MessageIdsOfZeroGiveEmptyTextsAndNoAddressNoUnderline) {
    RecordingHandler prompts;
    ScopedPromptHandler scope(prompts);
    CGeneralMsgWithURLDlg dlg;
    EXPECT_EQ(dlg.GetTitle(), CString(CGeneralMsgWithURLDlg::kTemplateTitle));
    dlg.SetMessage(54127, 0, 54130, "");
    EXPECT_EQ(dlg.GetTitle(), LoadString(54127));
    EXPECT_EQ(dlg.GetFirstText(), CString(""));
    EXPECT_EQ(dlg.GetSecondText(), LoadString(54130));
    EXPECT_FALSE(dlg.IsLinkUnderlined());
    prompts.AnswerButton(IDCANCEL);  // the window has only Close
    EXPECT_EQ(dlg.DoModal(), IDOK);

    dlg.SetTexts("Title", "First", "Second", "https://example.org/print");
    EXPECT_TRUE(dlg.IsLinkUnderlined());
    dlg.DoModal();
    ASSERT_EQ(prompts.requests.size(), 2u);
    EXPECT_EQ(prompts.requests[1].url, CString("https://example.org/print"));
    EXPECT_EQ(prompts.requests[1].text, CString("Title\n\nFirst\n\nSecond\n\nhttps://example.org/print"));
}

}  // namespace
