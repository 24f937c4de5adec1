#include <gtest/gtest.h>

#include "document/PreferencePages.h"
#include "platform/control/Prompt.h"

TEST(PreferencePagesTest, OnlyAnEmptyReturnFolderIsRefusedWithItsWarning) {
    struct Case {
        const char* folder;
        bool accepted;
    };
    const Case cases[] = {{"/home/pat/returns", true}, {"", false}, {"   ", false}, {"relative", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        ScriptedPromptHandler prompt;
        PromptHandler* previous = SetPromptHandler(&prompt);
        prompt.AnswerButton(IDOK);
        EXPECT_EQ(AcceptDefaultFolders(c.folder), c.accepted);
        SetPromptHandler(previous);
        const auto shown = prompt.GetShown();
        ASSERT_EQ(shown.size(), c.accepted ? 0u : 1u);
        if (!c.accepted) EXPECT_EQ(shown[0].text, CString("Please specify the default folder information."));
    }
}

TEST(PreferencePagesTest, ExpiryDateText) {
    EXPECT_EQ(FormatExpiryDate(COleDateTime(2020, 4, 30, 0, 0, 0)), CString("2020/04/30"));
    EXPECT_EQ(FormatExpiryDate(COleDateTime(2020, 4, 30, 23, 0, 0)), CString("2020/04/30"));
    EXPECT_EQ(FormatExpiryDate(COleDateTime()), CString("")) << "the unset date shows empty";
    COleDateTime null;
    null.SetStatus(COleDateTime::null);
    EXPECT_EQ(FormatExpiryDate(null), CString(""));

    struct Case {
        const char* text;
        bool ok;
        COleDateTime date;
    };
    const Case cases[] = {
        {"2021/11/30", true, COleDateTime(2021, 11, 30, 0, 0, 0)},
        {"20211130", true, COleDateTime(2021, 11, 30, 0, 0, 0)},
        {"____/__/__", true, COleDateTime()},
        {"", true, COleDateTime()},
        {"2021/02/29", false, {}},
        {"2021/13/01", false, {}},
        {"2021/11/3_", false, {}},
        {"2021-11-30", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        COleDateTime date(2000, 1, 1, 0, 0, 0);
        EXPECT_EQ(ParseExpiryDate(c.text, date), c.ok);
        EXPECT_EQ(date, c.ok ? c.date : COleDateTime(2000, 1, 1, 0, 0, 0));
    }
}

TEST(PreferencePagesTest, MaskPlacesKeepLettersAndDigits) {
    EXPECT_EQ(MaskPlaces("(613)-5551234"), CString("6135551234"));
    EXPECT_EQ(MaskPlaces("K1A 0B1"), CString("K1A0B1"));
    EXPECT_EQ(MaskPlaces(""), CString(""));
}
