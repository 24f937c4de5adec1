#include "model/ModelPrompt.h"

namespace {
ModelPromptHandler& Handler() {
    static ModelPromptHandler handler;
    return handler;
}
}  // namespace

const char* const kTextConfirmAddT5013 =
    "A T5013 slip is entered on form T5013 Partnership Income. Add the form to this tax return?";
const char* const kTextFormCannotBeRemoved =
    "This tax form can NOT be removed, because it's mandatory or necessary due to the tax slips entered.";

void SetModelPromptHandler(ModelPromptHandler handler) { Handler() = std::move(handler); }

int ModelMessageBox(UINT messageId, const CString& text, UINT style) {
    if (Handler()) return Handler()(messageId, text, style);
    const UINT buttons = style & 0xF;
    if (buttons == MB_OKCANCEL || buttons == MB_YESNOCANCEL) return IDCANCEL;
    if (buttons == MB_YESNO) return IDNO;
    return IDOK;
}
