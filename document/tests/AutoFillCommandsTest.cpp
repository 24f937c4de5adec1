// The document's Auto-Fill Return and Express NOA commands: shown disabled
// with or without a return, and running one does nothing.

#include "document/tests/DocumentTestSupport.h"

namespace {

class AutoFillCommandsTest : public DocumentTest {};

TEST_F(AutoFillCommandsTest, BothCommandsAreShownDisabledAndDoNothing) {
    for (bool withReturn : {false, true}) {
        if (withReturn) NewReturn();
        for (UINT id : {ID_AUTOFILL_RETURN, ID_EXPRESS_NOA}) {
            const CommandState s = app.Commands().Update(id);
            EXPECT_FALSE(s.enabled) << id;
            EXPECT_EQ(s.text, CString(id == ID_AUTOFILL_RETURN ? "Auto-Fill Return" : "Express NOA"));
            const size_t shown = prompt.GetShown().size();
            app.Commands().Dispatch(id);
            EXPECT_EQ(prompt.GetShown().size(), shown) << id;
        }
    }
}

}  // namespace
