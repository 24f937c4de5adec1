#include "platform/qtwin/QtPromptHandler.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QThread>

#include "platform/control/EditText.h"
#include "platform/qtwin/Dialog.h"
#include "platform/qtwin/Modal.h"

namespace {

// Runs `fn` on the GUI thread and waits for it.
template <class Fn>
auto OnGuiThread(Fn fn) -> decltype(fn()) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app || QThread::currentThread() == app->thread()) return fn();
    decltype(fn()) result{};
    QMetaObject::invokeMethod(app, [&] { result = fn(); }, Qt::BlockingQueuedConnection);
    return result;
}

struct ButtonAnswer {
    QMessageBox::StandardButton button;
    int answer;
};

}  // namespace

int QtPromptHandler::MessageBox(UINT, const CString& text, UINT style, const CString& caption) {
    return OnGuiThread([&] { return ShowMessage(text, style, caption); });
}

bool QtPromptHandler::AskText(const CString& prompt, CString& text) {
    return OnGuiThread([&] { return ShowTextPrompt(prompt, text, false); });
}

bool QtPromptHandler::AskPassword(const CString& prompt, CString& password) {
    return OnGuiThread([&] { return ShowTextPrompt(prompt, password, true); });
}

bool QtPromptHandler::ChooseFile(const FileDialogRequest& request, CString& path) {
    return OnGuiThread([&] { return ShowFileChooser(request, path); });
}

int QtPromptHandler::ShowMessageDialog(const MessageDialogRequest& request) {
    return OnGuiThread([&] {
        if (m_messageWindows) return m_messageWindows(request, m_parent);
        return ShowMessage(request.text, request.style, request.caption);
    });
}

int QtPromptHandler::ShowMessage(const CString& text, UINT style, const CString& caption) {
    QMessageBox box(m_parent);
    box.setWindowTitle(ToQString(caption.IsEmpty() ? CString(kDefaultCaption) : caption));
    box.setText(ToQString(text));
    const UINT icon = style & 0xF0;
    box.setIcon(icon == MB_ICONERROR ? QMessageBox::Critical
                : icon == MB_ICONQUESTION ? QMessageBox::Question
                : icon == MB_ICONWARNING ? QMessageBox::Warning
                : icon == MB_ICONINFORMATION ? QMessageBox::Information
                                             : QMessageBox::NoIcon);
    std::vector<ButtonAnswer> buttons;
    switch (style & 0x0F) {
        case MB_OKCANCEL: buttons = {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}}; break;
        case 0x2: buttons = {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}}; break;
        case MB_YESNOCANCEL: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}}; break;
        case MB_YESNO: buttons = {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}}; break;
        case 0x5: buttons = {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}}; break;
        default: buttons = {{QMessageBox::Ok, IDOK}};
    }
    const int defaultAnswer = DefaultButtonFor(style);
    for (const ButtonAnswer& b : buttons) {
        QPushButton* button = box.addButton(b.button);
        if (b.answer == defaultAnswer) box.setDefaultButton(button);
    }
    const int result = RunModal(box);
    // The hook answers an id; a real run answers the button pressed.
    if (HasModalHook()) return result;
    for (const ButtonAnswer& b : buttons)
        if (box.clickedButton() == box.button(b.button)) return b.answer;
    return (style & 0x0F) == MB_OK ? IDOK : IDCANCEL;  // closed with Esc
}

bool QtPromptHandler::ShowTextPrompt(const CString& prompt, CString& text, bool password) {
    QInputDialog dialog(m_parent);
    dialog.setWindowTitle(QString::fromUtf8(kDefaultCaption));
    dialog.setLabelText(ToQString(prompt));
    dialog.setTextEchoMode(password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setTextValue(password ? QString() : ToQString(text));
    if (RunModal(dialog) != QDialog::Accepted) return false;
    CString answer;
    if (!Utf8ToCp1252Strict(dialog.textValue().toStdString(), answer)) {
        ShowMessage("The text holds a character that the program cannot keep. Nothing was changed.",
                    MB_OK | MB_ICONEXCLAMATION, CString());
        return false;
    }
    text = answer;
    return true;
}

QString QtPromptHandler::ConvertFilter(const CString& filter) {
    const QStringList parts = ToQString(filter).split('|');
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        QString patterns = parts[i + 1];
        patterns.replace(';', ' ');
        patterns.replace(QStringLiteral("*.*"), QStringLiteral("*"));
        QString label = parts[i];
        const int paren = label.indexOf('(');
        if (paren >= 0) label = label.left(paren).trimmed();
        out << QStringLiteral("%1 (%2)").arg(label, patterns);
    }
    return out.join(QStringLiteral(";;"));
}

bool QtPromptHandler::ShowFileChooser(const FileDialogRequest& request, CString& path) {
    QFileDialog dialog(m_parent, ToQString(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    switch (request.kind) {
        case FileDialogKind::Open:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(QFileDialog::ExistingFile);
            break;
        case FileDialogKind::Save:
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            break;
        case FileDialogKind::Folder:
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly, true);
            break;
    }
    const QString filter = ConvertFilter(request.filter);
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    if (!request.defaultPath.IsEmpty()) {
        const QString start = ToQString(request.defaultPath);
        if (request.kind == FileDialogKind::Save) dialog.selectFile(start);
        else dialog.setDirectory(start);
    }
    if (RunModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    // File names are UTF-8 on disk; the program keeps Windows-1252 paths.
    CString chosen;
    if (!Utf8ToCp1252Strict(dialog.selectedFiles().first().toStdString(), chosen)) {
        ShowMessage("The file name holds a character that the program cannot keep. Please choose another name or folder.",
                    MB_OK | MB_ICONEXCLAMATION, CString());
        return false;
    }
    path = chosen;
    return true;
}
