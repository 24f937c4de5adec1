#pragma once
// The program's small message windows without their looks: the yes/continue
// question of the pre-filing series, the three-line OK/Cancel message whose
// texts are string ids, and the titled message with a link. Each works out
// its texts and is shown through the prompt handler (ShowMessageDialog), so
// the GUI draws its own window and tests answer from a script.

#include "platform/control/Prompt.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// A question the user confirms with OK to go on; any other answer stops.
class CT1YesNoContinueDlg {
public:
    // The message's string id; the help id and the parent are not used.
    explicit CT1YesNoContinueDlg(UINT messageId, UINT helpId = 0, void* parent = nullptr);
    int DoModal();
    const CString& GetMessageText() const { return m_text; }
    MessageDialogRequest Request() const;

private:
    UINT m_id;
    CString m_text;
};

// "Pennywhistle Message" (dialog 1488): a title and two lines from string
// ids, and a fixed third line; OK or Cancel.
class CCommonMsgDlg {
public:
    static constexpr UINT IDD = 1488;
    static constexpr const char* kTemplateTitle = "Pennywhistle Message";
    static constexpr const char* kThirdLine = "Press OK button to continue; or Cancel button to abort operation";

    // An id of 0 or less keeps the template's title, or leaves its line empty.
    CCommonMsgDlg(int captionId, int firstLineId, int secondLineId, void* parent = nullptr);
    // Works out the title and the lines (the window does it as it opens).
    BOOL OnInitDialog();
    // IDOK or IDCANCEL.
    int DoModal();

    const CString& GetTitle() const { return m_title; }
    const CString& GetFirstLine() const { return m_first; }
    const CString& GetSecondLine() const { return m_second; }
    const CString& GetThirdLine() const { return m_third; }
    MessageDialogRequest Request() const;

    int m_captionId;
    int m_firstLineId;
    int m_secondLineId;

private:
    CString m_title = kTemplateTitle;
    CString m_first;
    CString m_second;
    CString m_third = kThirdLine;
};

// "Pennywhistle" (dialog 1465): a title, two lines and a link; one Close
// button. The link is shown underlined only when it has an address.
class CGeneralMsgWithURLDlg {
public:
    static constexpr UINT IDD = 1465;
    static constexpr const char* kTemplateTitle = "Pennywhistle message title";

    explicit CGeneralMsgWithURLDlg(void* parent = nullptr) {}
    // Each id that is not 0 is loaded from the string table; 0 gives "".
    void SetMessage(UINT titleId, UINT firstId, UINT secondId, const CString& url);
    void SetTexts(const CString& title, const CString& first, const CString& second, const CString& url);
    // IDOK.
    int DoModal();

    const CString& GetTitle() const { return m_title; }
    const CString& GetFirstText() const { return m_first; }
    const CString& GetSecondText() const { return m_second; }
    const CString& GetURL() const { return m_url; }
    bool IsLinkUnderlined() const { return !m_url.IsEmpty(); }
    MessageDialogRequest Request() const;

private:
    CString m_title = kTemplateTitle;
    CString m_first;
    CString m_second;
    CString m_url;
};
