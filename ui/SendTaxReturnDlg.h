#pragma once
// The dialog of the support upload: the user's e-mail address and a short
// message. Its Send check is AcceptSendTaxReturnInput (app/SupportUpload.h);
// a refused address keeps the dialog open.

#include <QDialog>

#include "app/SupportUpload.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class CSendTaxReturnDlg : public QDialog {
    Q_OBJECT
public:
    // titleId 0 keeps the title "Send Tax Return to Pennywhistle".
    explicit CSendTaxReturnDlg(UINT titleId = 0, QWidget* parent = nullptr);
    // IDOK with m_email and m_message filled, or IDCANCEL.
    int DoModal();

    CString m_email;
    CString m_message;

    QLineEdit* EmailEdit() const { return m_emailEdit; }
    QPlainTextEdit* MessageEdit() const { return m_messageEdit; }
    QPushButton* SendButton() const { return m_send; }
    QPushButton* CancelButton() const { return m_cancel; }

public slots:
    // Send: checks the texts, closes with IDOK only when they pass.
    void accept() override;

private:
    void LimitMessage();

    QLineEdit* m_emailEdit;
    QPlainTextEdit* m_messageEdit;
    QPushButton* m_send;
    QPushButton* m_cancel;
};

// The window layer's dialog for the upload commands; installed at start-up
// by InstallSendTaxReturnDialog.
class QtSendTaxReturnDialog : public ISendTaxReturnDialog {
public:
    bool Show(UINT titleId, CString& email, CString& message) override;
    void ShowBusy(bool busy) override;
};
void InstallSendTaxReturnDialog();
