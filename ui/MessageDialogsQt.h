#pragma once
// Windows of the program's small message dialogs (their texts are worked
// out by platform/control/MessageDialogs.h): the yes/continue question, the
// three-line OK/Cancel message and the titled message with a link. The
// prompt handler draws them through RunMessageWindow.

#include "platform/control/Prompt.h"
#include "platform/qtwin/Dialog.h"

class CHyperLink;
class QLabel;

// The pre-filing question: the message, OK to go on, Cancel to stop.
class CT1YesNoContinueWnd : public CDialog {
public:
    explicit CT1YesNoContinueWnd(const MessageDialogRequest& request, QWidget* parent = nullptr);
    QLabel* Message() const { return m_message; }

private:
    QLabel* m_message;
};

// "Pennywhistle Message" (1488): statics 1916, 1917 and 1918; OK and Cancel.
class CCommonMsgWnd : public CDialog {
public:
    static constexpr int IDC_FIRST_LINE = 1916;
    static constexpr int IDC_SECOND_LINE = 1917;
    static constexpr int IDC_THIRD_LINE = 1918;
    explicit CCommonMsgWnd(const MessageDialogRequest& request, QWidget* parent = nullptr);
    QLabel* Line(int index) const { return m_lines[index]; }

private:
    QLabel* m_lines[3];
};

// "Pennywhistle" (1465): title 1982, texts 1983 and 1984, link 1985; Close.
class CGeneralMsgWithURLWnd : public CDialog {
public:
    static constexpr int IDC_TITLE = 1982;
    static constexpr int IDC_FIRST = 1983;
    static constexpr int IDC_SECOND = 1984;
    static constexpr int IDC_LINK = 1985;
    explicit CGeneralMsgWithURLWnd(const MessageDialogRequest& request, QWidget* parent = nullptr);
    QLabel* Title() const { return m_title; }
    CHyperLink* Link() const { return m_link; }

private:
    QLabel* m_title;
    CHyperLink* m_link;
};

// Shows the window of the request modally and answers IDOK or IDCANCEL.
int RunMessageWindow(const MessageDialogRequest& request, QWidget* parent);
