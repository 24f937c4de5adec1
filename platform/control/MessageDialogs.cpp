#include "platform/control/MessageDialogs.h"

#include "platform/control/StringTable.h"

namespace {
CString TextOf(int id) { return id > 0 ? LoadString(static_cast<UINT>(id)) : CString(); }

// The lines a plain message box shows: the non-empty ones, a blank line apart.
CString JoinLines(std::initializer_list<const CString*> lines) {
    CString text;
    for (const CString* line : lines) {
        if (line->IsEmpty()) continue;
        if (!text.IsEmpty()) text += "\n\n";
        text += *line;
    }
    return text;
}
}  // namespace

CT1YesNoContinueDlg::CT1YesNoContinueDlg(UINT messageId, UINT, void*) : m_id(messageId), m_text(LoadString(messageId)) {}

MessageDialogRequest CT1YesNoContinueDlg::Request() const {
    MessageDialogRequest r;
    r.kind = MessageDialogRequest::Kind::YesNoContinue;
    r.id = m_id;
    r.caption = kDefaultCaption;
    r.lines[0] = m_text;
    r.style = MB_OKCANCEL | MB_ICONQUESTION;
    r.text = m_text;
    return r;
}

int CT1YesNoContinueDlg::DoModal() {
    return GetPromptHandler().ShowMessageDialog(Request()) == IDOK ? IDOK : IDCANCEL;
}

CCommonMsgDlg::CCommonMsgDlg(int captionId, int firstLineId, int secondLineId, void*)
    : m_captionId(captionId), m_firstLineId(firstLineId), m_secondLineId(secondLineId) {}

BOOL CCommonMsgDlg::OnInitDialog() {
    m_title = m_captionId > 0 ? TextOf(m_captionId) : CString(kTemplateTitle);
    m_first = TextOf(m_firstLineId);
    m_second = TextOf(m_secondLineId);
    m_third = kThirdLine;
    return TRUE;
}

MessageDialogRequest CCommonMsgDlg::Request() const {
    MessageDialogRequest r;
    r.kind = MessageDialogRequest::Kind::CommonMessage;
    r.id = m_firstLineId > 0 ? static_cast<UINT>(m_firstLineId) : 0;
    r.caption = m_title;
    r.lines[0] = m_first;
    r.lines[1] = m_second;
    r.lines[2] = m_third;
    r.style = MB_OKCANCEL | MB_ICONWARNING;
    r.text = JoinLines({&m_first, &m_second});
    return r;
}

int CCommonMsgDlg::DoModal() {
    OnInitDialog();
    // Closing the window any other way than OK counts as Cancel.
    return GetPromptHandler().ShowMessageDialog(Request()) == IDOK ? IDOK : IDCANCEL;
}

void CGeneralMsgWithURLDlg::SetMessage(UINT titleId, UINT firstId, UINT secondId, const CString& url) {
    SetTexts(TextOf(static_cast<int>(titleId)), TextOf(static_cast<int>(firstId)), TextOf(static_cast<int>(secondId)),
             url);
}

void CGeneralMsgWithURLDlg::SetTexts(const CString& title, const CString& first, const CString& second,
                                     const CString& url) {
    m_title = title;
    m_first = first;
    m_second = second;
    m_url = url;
}

MessageDialogRequest CGeneralMsgWithURLDlg::Request() const {
    MessageDialogRequest r;
    r.kind = MessageDialogRequest::Kind::MessageWithLink;
    r.caption = kDefaultCaption;
    r.lines[0] = m_title;
    r.lines[1] = m_first;
    r.lines[2] = m_second;
    r.url = m_url;
    r.style = MB_OK | MB_ICONINFORMATION;
    r.text = JoinLines({&m_title, &m_first, &m_second, &m_url});
    return r;
}

int CGeneralMsgWithURLDlg::DoModal() {
    GetPromptHandler().ShowMessageDialog(Request());
    return IDOK;
}
