#pragma once
// Every message box, question, text or password prompt and file chooser of
// the program goes through the one installed PromptHandler. Core code never
// opens a dialog itself: the GUI installs a Qt handler at start-up, batch
// runs keep the headless default, and tests install a scripted handler.

#include <cstdarg>
#include <cstdio>
#include <deque>
#include <mutex>
#include <vector>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

constexpr const char* kDefaultCaption = "Pennywhistle";

enum class FileDialogKind { Open, Save, Folder };

struct FileDialogRequest {
    FileDialogKind kind = FileDialogKind::Open;
    CString title;
    // MFC filter text: "Tax return (*.r19)|*.r19|All files (*.*)|*.*||".
    CString filter;
    // Folder or file the dialog starts at (the suggested name for Save).
    CString defaultPath;
};

// One of the program's small message windows: a caption, up to three
// lines of text, an optional link and OK (with Cancel when the style says
// so). `text` is what a plain message box shows in its place.
struct MessageDialogRequest {
    enum class Kind { YesNoContinue, CommonMessage, MessageWithLink };
    Kind kind = Kind::YesNoContinue;
    UINT id = 0;  // the string id of the main text, 0 for the caller's own
    CString caption;
    CString lines[3];
    CString url;
    UINT style = MB_OK;
    CString text;
};

class PromptHandler {
public:
    virtual ~PromptHandler() = default;
    // Shows `text` with the buttons and icon of `style` (MB_ flags) and
    // answers the button pressed (IDOK, IDCANCEL, IDYES, IDNO, ...). `id` is
    // the string id the text came from, 0 for a text built by the caller.
    virtual int MessageBox(UINT id, const CString& text, UINT style, const CString& caption) = 0;
    // Asks for a line of text; `text` holds the proposal on entry and the
    // answer on return. False when cancelled (text unchanged).
    virtual bool AskText(const CString& prompt, CString& text) = 0;
    // Asks for a password without echoing it. False when cancelled.
    virtual bool AskPassword(const CString& prompt, CString& password) = 0;
    // Lets the user choose a file or folder. False when cancelled.
    virtual bool ChooseFile(const FileDialogRequest& request, CString& path) = 0;
    // Shows one of the program's message windows and answers the button
    // pressed. A handler without such windows shows the request's text as a
    // message box of the same style, caption and id.
    virtual int ShowMessageDialog(const MessageDialogRequest& request) {
        return MessageBox(request.id, request.text, request.style, request.caption);
    }
};

// The installed handler; the headless handler until another is installed.
PromptHandler& GetPromptHandler();
// Installs `handler` (not owned; null restores the headless default) and
// answers the one it replaces.
PromptHandler* SetPromptHandler(PromptHandler* handler);

// Installs a handler for the lifetime of the object (tests, batch modes).
class ScopedPromptHandler {
public:
    explicit ScopedPromptHandler(PromptHandler& handler) : m_previous(SetPromptHandler(&handler)) {}
    ~ScopedPromptHandler() { SetPromptHandler(m_previous); }
    ScopedPromptHandler(const ScopedPromptHandler&) = delete;
    ScopedPromptHandler& operator=(const ScopedPromptHandler&) = delete;

private:
    PromptHandler* m_previous;
};

// The answer of the default button of a message box style: the first
// button, or the second / third with MB_DEFBUTTON2 / MB_DEFBUTTON3.
int DefaultButtonFor(UINT style);

// Answers every box with its default button and cancels every other
// prompt. With an echo stream, each message is also written there.
class HeadlessPromptHandler : public PromptHandler {
public:
    explicit HeadlessPromptHandler(FILE* echo = nullptr) : m_echo(echo) {}
    int MessageBox(UINT id, const CString& text, UINT style, const CString& caption) override;
    bool AskText(const CString&, CString&) override { return false; }
    bool AskPassword(const CString&, CString&) override { return false; }
    bool ChooseFile(const FileDialogRequest&, CString&) override { return false; }

private:
    FILE* m_echo;
};

// Records what was shown and answers from a script, in order. When the
// script runs out it answers like the headless handler and counts the
// prompt as unscripted.
class ScriptedPromptHandler : public PromptHandler {
public:
    enum class Kind { Message, Text, Password, File };
    struct Shown {
        Kind kind;
        UINT id;        // string id (0: caller's own text)
        CString text;   // formatted message, or the prompt
        UINT style;     // message box style (0 for other prompts)
        CString caption;
    };

    // Script entries, consumed in order by whatever prompt comes next.
    void AnswerButton(int button);
    void AnswerText(const CString& text);  // also answers a password or a file prompt
    void AnswerCancel();

    int MessageBox(UINT id, const CString& text, UINT style, const CString& caption) override;
    bool AskText(const CString& prompt, CString& text) override;
    bool AskPassword(const CString& prompt, CString& password) override;
    bool ChooseFile(const FileDialogRequest& request, CString& path) override;

    std::vector<Shown> GetShown() const;
    // Ids of the message boxes shown, in order.
    std::vector<UINT> GetShownIds() const;
    int GetUnscriptedCount() const;
    size_t GetPendingAnswers() const;

private:
    struct Answer {
        enum { Button, Text, Cancel } kind;
        int button;
        CString text;
    };
    bool Next(Answer& answer);
    bool Ask(Kind kind, const CString& prompt, CString& value);

    mutable std::mutex m_mutex;
    std::deque<Answer> m_script;
    std::vector<Shown> m_shown;
    int m_unscripted = 0;
};

// MFC-style entry points used throughout the program.
int AfxMessageBox(UINT id, UINT style = MB_OK, UINT helpId = 0);
int AfxMessageBox(const CString& text, UINT style = MB_OK, UINT helpId = 0);
// The string id's text formatted with printf arguments, then shown.
int AfxMessageBoxF(UINT id, UINT style, ...);
