#pragma once
// The prompt handler of the GUI: message boxes, text and password prompts
// and file choosers as Qt dialogs. Every dialog runs through RunModal (the
// modal hook in tests). A prompt asked on another thread is handed to the
// GUI thread, which shows it while the asking thread waits; no widget is
// made or touched off the GUI thread.

#include <QWidget>

#include <functional>

#include "platform/control/Prompt.h"

class QtPromptHandler : public PromptHandler {
public:
    // Dialogs are centred on `parent` (may be null).
    explicit QtPromptHandler(QWidget* parent = nullptr) : m_parent(parent) {}
    void SetParent(QWidget* parent) { m_parent = parent; }

    int MessageBox(UINT id, const CString& text, UINT style, const CString& caption) override;
    bool AskText(const CString& prompt, CString& text) override;
    bool AskPassword(const CString& prompt, CString& password) override;
    bool ChooseFile(const FileDialogRequest& request, CString& path) override;
    // The program's own message windows when installed, else a message box.
    int ShowMessageDialog(const MessageDialogRequest& request) override;

    // Draws the program's message windows (the user interface installs it).
    using MessageWindows = std::function<int(const MessageDialogRequest&, QWidget* parent)>;
    void SetMessageWindows(MessageWindows windows) { m_messageWindows = std::move(windows); }

    // "Tax return (*.r19)|*.r19|All files (*.*)|*.*||" to Qt's
    // "Tax return (*.r19);;All files (*)".
    static QString ConvertFilter(const CString& filter);

private:
    int ShowMessage(const CString& text, UINT style, const CString& caption);
    bool ShowTextPrompt(const CString& prompt, CString& text, bool password);
    bool ShowFileChooser(const FileDialogRequest& request, CString& path);

    QWidget* m_parent;
    MessageWindows m_messageWindows;
};
