#pragma once
// Windows of the NETFILE dialogs and the small windows around filing
// (document/NetfileDialogs.h holds their logic): "Netfile Result" with its
// "Submit Netfile" button, the NETFILE terms, "After Netfile", "Online
// Email Promotion" and the start-up notice about the EFILER number.

#include <QDialog>

#include "document/NetfileDialogs.h"

class CHyperLink;
class CSMLStatic;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class CNetfileResultWnd : public QDialog {
public:
    explicit CNetfileResultWnd(CNetfileResultDlg& logic, QWidget* parent = nullptr);
    QPushButton* SubmitButton() const { return m_submit; }
    QLineEdit* TestCaseEdit() const { return m_testCase; }

private:
    void OnSubmitNetfile();

    CNetfileResultDlg& m_logic;
    QLineEdit* m_testCase;
    QPushButton* m_submit;
};

class CNetfileTermAgreeWnd : public QDialog {
public:
    // The program's own terms come from the template folder of the filing
    // clients' configuration.
    explicit CNetfileTermAgreeWnd(CNetfileTermAgreeDlg& logic, QWidget* parent = nullptr);
    QRadioButton* AgreeButton() const { return m_agree; }
    QRadioButton* RefuseButton() const { return m_refuse; }
    CHyperLink* Link() const { return m_link; }
    CSMLStatic* ProgramTerms() const { return m_programTerms; }
    QPlainTextEdit* ServiceTerms() const { return m_serviceTerms; }
    QPushButton* OkButton() const { return m_ok; }

private:
    void OnOK();

    CNetfileTermAgreeDlg& m_logic;
    CSMLStatic* m_programTerms;
    QPlainTextEdit* m_serviceTerms;
    CHyperLink* m_link;
    QRadioButton* m_agree;
    QRadioButton* m_refuse;
    QPushButton* m_ok;
};

class CDlgAfterNetfileWnd : public QDialog {
public:
    explicit CDlgAfterNetfileWnd(const CDlgAfterNetfile& logic, QWidget* parent = nullptr);
};

class CEmailPromotionWnd : public QDialog {
public:
    explicit CEmailPromotionWnd(CEmailPromotionDlg& logic, QWidget* parent = nullptr);
    QRadioButton* YesButton() const { return m_yes; }
    QRadioButton* NoButton() const { return m_no; }
    QPushButton* ContinueButton() const { return m_continue; }

private:
    CEmailPromotionDlg& m_logic;
    QRadioButton* m_yes;
    QRadioButton* m_no;
    QPushButton* m_continue;
};

class CEFilerSetupMsgWnd : public QDialog {
public:
    explicit CEFilerSetupMsgWnd(QWidget* parent = nullptr);
};

// The windows, installed at start-up by InstallNetfileDialogs.
class QtNetfileDialogs : public INetfileDialogs {
public:
    void RunNetfileResult(CNetfileResultDlg& dlg) override;
    bool RunNetfileTermAgree(CNetfileTermAgreeDlg& dlg) override;
    void RunAfterNetfile(CDlgAfterNetfile& dlg) override;
    bool RunEmailPromotion(CEmailPromotionDlg& dlg) override;
    int RunEFilerSetupMsg(CEFilerSetupMsgDlg& dlg) override;
};
void InstallNetfileDialogs();
