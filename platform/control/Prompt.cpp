#include "platform/control/Prompt.h"

#include <atomic>

#include "platform/control/StringTable.h"

namespace {

constexpr UINT kTypeMask = 0x0F;
constexpr UINT kDefButtonMask = 0x0F00;
constexpr UINT kAbortRetryIgnore = 0x2;
constexpr UINT kRetryCancel = 0x5;

HeadlessPromptHandler& defaultHandler() {
    static HeadlessPromptHandler handler;
    return handler;
}

std::atomic<PromptHandler*> g_handler{nullptr};

}  // namespace

PromptHandler& GetPromptHandler() {
    PromptHandler* h = g_handler.load();
    return h ? *h : defaultHandler();
}

PromptHandler* SetPromptHandler(PromptHandler* handler) { return g_handler.exchange(handler); }

int DefaultButtonFor(UINT style) {
    std::vector<int> buttons;
    switch (style & kTypeMask) {
    case MB_OKCANCEL: buttons = {IDOK, IDCANCEL}; break;
    case kAbortRetryIgnore: buttons = {IDABORT, IDRETRY, IDIGNORE}; break;
    case MB_YESNOCANCEL: buttons = {IDYES, IDNO, IDCANCEL}; break;
    case MB_YESNO: buttons = {IDYES, IDNO}; break;
    case kRetryCancel: buttons = {IDRETRY, IDCANCEL}; break;
    default: buttons = {IDOK}; break;
    }
    const size_t index = (style & kDefButtonMask) >> 8;  // 0, 1 (DEFBUTTON2), 2 (DEFBUTTON3)
    return buttons[index < buttons.size() ? index : 0];
}

int HeadlessPromptHandler::MessageBox(UINT id, const CString& text, UINT style, const CString& caption) {
    if (m_echo) {
        std::fprintf(m_echo, "%s: %s\n", caption.ToUtf8().c_str(), text.ToUtf8().c_str());
        std::fflush(m_echo);
    }
    return DefaultButtonFor(style);
}

void ScriptedPromptHandler::AnswerButton(int button) {
    std::lock_guard lock(m_mutex);
    m_script.push_back({Answer::Button, button, {}});
}

void ScriptedPromptHandler::AnswerText(const CString& text) {
    std::lock_guard lock(m_mutex);
    m_script.push_back({Answer::Text, IDOK, text});
}

void ScriptedPromptHandler::AnswerCancel() {
    std::lock_guard lock(m_mutex);
    m_script.push_back({Answer::Cancel, IDCANCEL, {}});
}

bool ScriptedPromptHandler::Next(Answer& answer) {
    if (m_script.empty()) {
        ++m_unscripted;
        return false;
    }
    answer = m_script.front();
    m_script.pop_front();
    return true;
}

int ScriptedPromptHandler::MessageBox(UINT id, const CString& text, UINT style, const CString& caption) {
    std::lock_guard lock(m_mutex);
    m_shown.push_back({Kind::Message, id, text, style, caption});
    Answer a;
    if (!Next(a)) return DefaultButtonFor(style);
    if (a.kind == Answer::Cancel) return IDCANCEL;
    return a.button;
}

bool ScriptedPromptHandler::Ask(Kind kind, const CString& prompt, CString& value) {
    std::lock_guard lock(m_mutex);
    m_shown.push_back({kind, 0, prompt, 0, {}});
    Answer a;
    if (!Next(a) || a.kind == Answer::Cancel) return false;
    if (a.kind == Answer::Text) value = a.text;
    return a.kind == Answer::Text || a.button == IDOK || a.button == IDYES;
}

bool ScriptedPromptHandler::AskText(const CString& prompt, CString& text) { return Ask(Kind::Text, prompt, text); }

bool ScriptedPromptHandler::AskPassword(const CString& prompt, CString& password) {
    return Ask(Kind::Password, prompt, password);
}

bool ScriptedPromptHandler::ChooseFile(const FileDialogRequest& request, CString& path) {
    return Ask(Kind::File, request.title, path);
}

std::vector<ScriptedPromptHandler::Shown> ScriptedPromptHandler::GetShown() const {
    std::lock_guard lock(m_mutex);
    return m_shown;
}

std::vector<UINT> ScriptedPromptHandler::GetShownIds() const {
    std::lock_guard lock(m_mutex);
    std::vector<UINT> ids;
    for (const Shown& s : m_shown)
        if (s.kind == Kind::Message) ids.push_back(s.id);
    return ids;
}

int ScriptedPromptHandler::GetUnscriptedCount() const {
    std::lock_guard lock(m_mutex);
    return m_unscripted;
}

size_t ScriptedPromptHandler::GetPendingAnswers() const {
    std::lock_guard lock(m_mutex);
    return m_script.size();
}

int AfxMessageBox(UINT id, UINT style, UINT) {
    return GetPromptHandler().MessageBox(id, LoadString(id), style, kDefaultCaption);
}

int AfxMessageBox(const CString& text, UINT style, UINT) {
    return GetPromptHandler().MessageBox(0, text, style, kDefaultCaption);
}

int AfxMessageBoxF(UINT id, UINT style, ...) {
    va_list args;
    va_start(args, style);
    const CString text = FormatMessageIdV(id, args);
    va_end(args);
    return GetPromptHandler().MessageBox(id, text, style, kDefaultCaption);
}
