// The help menu's support upload over the open document: the document
// answers the upload's questions about itself (path, modified, save, the
// transmission log) and the upload logic does the rest.

#include "app/SupportUpload.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"

namespace {

class DocumentUploadSource : public ISupportUploadDocument {
public:
    DocumentUploadSource(CTabWndDoc& doc, const CTabWndApp& app) : m_doc(doc), m_app(app) {}
    CString GetPathName() const override { return m_doc.GetPathName(); }
    // The document's own modified test, dependants included.
    bool IsReturnModified() const override { return m_doc.IsModified() != FALSE; }
    bool SaveReturn() override { return m_doc.OnSaveDocument(m_doc.GetPathName()) != FALSE; }
    CString GetFilingLogPath() const override {
        CString path;
        m_app.GetZedevLogPath(path, true);
        return path;
    }

private:
    CTabWndDoc& m_doc;
    const CTabWndApp& m_app;
};

}  // namespace

void CTabWndDoc::OnSendReturnForHelp() {
    DocumentUploadSource source(*this, m_app);
    ::OnSendReturnForHelp(source, SupportUploadTargetFrom(m_app.m_config));
}

void CTabWndDoc::OnSendFilingLog() {
    DocumentUploadSource source(*this, m_app);
    ::OnSendFilingLog(source, SupportUploadTargetFrom(m_app.m_config));
}
