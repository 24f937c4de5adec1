#pragma once
// The model's one way to show a message or ask a question. The application
// installs the program's prompt handler at start-up; tests install a double.
// Without a handler nothing is shown and a question is answered as if the
// user had cancelled, so no data change is made on an unseen question.

#include <functional>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

using ModelPromptHandler = std::function<int(UINT messageId, const CString& text, UINT style)>;

void SetModelPromptHandler(ModelPromptHandler handler);
// Returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO ...).
int ModelMessageBox(UINT messageId, const CString& text, UINT style);

// Message ids and texts the model shows.
constexpr UINT IDS_CONFIRM_ADD_T5013 = 62647;
constexpr UINT IDS_FORM_CANNOT_BE_REMOVED = 61446;
extern const char* const kTextConfirmAddT5013;
extern const char* const kTextFormCannotBeRemoved;
