#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"

namespace {

TEST(StringTable, SortedUniqueAndLoadable) {
    const auto table = GetMessageTable();
    ASSERT_FALSE(table.empty());
    for (size_t i = 1; i < table.size(); ++i) EXPECT_LT(table[i - 1].id, table[i].id) << table[i].id;
    for (const StringTableEntry& e : table) {
        EXPECT_GT(std::strlen(e.text), 0u) << e.id;
        EXPECT_TRUE(HasString(e.id));
    }
    EXPECT_EQ(LoadString(54092), "The file you are trying to open is NOT a valid Pennywhistle tax return file.");
    EXPECT_EQ(LoadString(54001), "The birthdate of dependant 3 is invalid.");
    EXPECT_FALSE(HasString(1));
    EXPECT_EQ(LoadString(1), "Message 1");
}

TEST(StringTable, PrintfConversionsAreOnlyTheKindsCallersPass) {
    // A stray "%" would read an argument that no caller passes.
    for (const StringTableEntry& e : GetMessageTable()) {
        for (const char* p = std::strchr(e.text, '%'); p; p = std::strchr(p + 2, '%')) {
            const bool known = std::strncmp(p, "%s", 2) == 0 || std::strncmp(p, "%d", 2) == 0 ||
                               std::strncmp(p, "%.2f", 4) == 0;
            EXPECT_TRUE(known) << e.id << ": " << e.text;
            if (!p[1]) break;
        }
    }
}

TEST(StringTable, FormatsMessagesWithArguments) {
    EXPECT_EQ(FormatMessageId(54028, 1000.0, 900.5, 800.25, 12.0),
              "[Total Income]=1000.00 [Net Income]=900.50 [Taxable Income]=800.25 [Refund]=12.00");
    EXPECT_EQ(FormatMessageId(60010, "cannot connect to CRA server.", -1), "Msg: cannot connect to CRA server.; Code: -1.");
}

TEST(DefaultButton, FirstButtonUnlessAnotherIsNamed) {
    EXPECT_EQ(DefaultButtonFor(MB_OK), IDOK);
    EXPECT_EQ(DefaultButtonFor(MB_OK | MB_ICONERROR), IDOK);
    EXPECT_EQ(DefaultButtonFor(MB_OKCANCEL), IDOK);
    EXPECT_EQ(DefaultButtonFor(MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    EXPECT_EQ(DefaultButtonFor(MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(DefaultButtonFor(MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(DefaultButtonFor(MB_YESNOCANCEL | 0x200), IDCANCEL);
    EXPECT_EQ(DefaultButtonFor(MB_OK | MB_DEFBUTTON2), IDOK);  // no second button
}

TEST(PromptHandler, HeadlessDefaultAnswersDefaultButtonAndCancelsPrompts) {
    PromptHandler& h = GetPromptHandler();
    EXPECT_EQ(AfxMessageBox(61544, MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(AfxMessageBox(CString("plain"), MB_OKCANCEL), IDOK);
    CString password("unchanged");
    EXPECT_FALSE(h.AskPassword("Password:", password));
    EXPECT_EQ(password, "unchanged");
    CString path;
    EXPECT_FALSE(h.ChooseFile({FileDialogKind::Open, "Open", "*.r19", ""}, path));
}

TEST(PromptHandler, ScriptedHandlerRecordsAndAnswersInOrder) {
    ScriptedPromptHandler script;
    script.AnswerButton(IDNO);
    script.AnswerText("secret");
    script.AnswerText("/home/u/Documents/a.r19");
    script.AnswerCancel();
    {
        ScopedPromptHandler installed(script);
        EXPECT_EQ(&GetPromptHandler(), &script);
        EXPECT_EQ(AfxMessageBoxF(61545, MB_YESNO, "Schedule 3"), IDNO);
        CString password;
        EXPECT_TRUE(GetPromptHandler().AskPassword("Password:", password));
        EXPECT_EQ(password, "secret");
        CString path;
        EXPECT_TRUE(GetPromptHandler().ChooseFile({FileDialogKind::Save, "Save As", "*.r19", "a.r19"}, path));
        EXPECT_EQ(path, "/home/u/Documents/a.r19");
        CString name("proposal");
        EXPECT_FALSE(GetPromptHandler().AskText("Name:", name));
        EXPECT_EQ(name, "proposal");
        // Script used up: default button, counted as unscripted.
        EXPECT_EQ(AfxMessageBox(60036, MB_OKCANCEL), IDOK);
    }
    EXPECT_NE(&GetPromptHandler(), &script);

    const auto shown = script.GetShown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].id, 61545u);
    EXPECT_EQ(shown[0].text, "This field is calculated by [Schedule 3].\n\nDo you want to continue?");
    EXPECT_EQ(shown[0].style, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(shown[1].kind, ScriptedPromptHandler::Kind::Password);
    EXPECT_EQ(shown[2].kind, ScriptedPromptHandler::Kind::File);
    EXPECT_EQ(script.GetShownIds(), (std::vector<UINT>{61545, 60036}));
    EXPECT_EQ(script.GetUnscriptedCount(), 1);
    EXPECT_EQ(script.GetPendingAnswers(), 0u);
}

}  // namespace
