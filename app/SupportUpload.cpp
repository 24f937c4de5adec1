#include "app/SupportUpload.h"

#include <cstdio>

#include "app/CT1AppConfig.h"
#include "platform/control/Folders.h"
#include "platform/control/Prompt.h"
#include "platform/control/TextUtil.h"
#include "platform/control/W3Client.h"

namespace {

ISendTaxReturnDialog* g_dialog = nullptr;

constexpr UINT kMsgSaveFirst = 61456;
constexpr UINT kMsgWillSave = 60036;
constexpr UINT kMsgCannotOpen = 60011;
constexpr UINT kMsgBadEmail = 60038;
constexpr UINT kMsgSent = 61530;
constexpr UINT kMsgSendFailed = 61531;

bool CanRead(const CString& path) {
    FILE* f = std::fopen(NativePath(path).c_str(), "rb");
    if (!f) return false;
    std::fclose(f);
    return true;
}

CString FileNameOf(const CString& path) {
    const std::string& s = path.str();
    const size_t slash = s.find_last_of("/\\");
    return slash == std::string::npos ? path : CString(s.substr(slash + 1));
}

class BusyScope {
public:
    explicit BusyScope(ISendTaxReturnDialog* dialog) : m_dialog(dialog) {
        if (m_dialog) m_dialog->ShowBusy(true);
    }
    ~BusyScope() {
        if (m_dialog) m_dialog->ShowBusy(false);
    }

private:
    ISendTaxReturnDialog* m_dialog;
};

// Steps 3 to 5 shared by both commands: the file must open, then the
// dialog, then the upload and its message.
void SendFile(const CString& path, const SupportUploadTarget& target) {
    if (!CanRead(path)) {
        AfxMessageBox(kMsgCannotOpen);
        return;
    }
    CString email, message;
    if (!g_dialog || !g_dialog->Show(0, email, message)) return;
    int rc;
    {
        BusyScope busy(g_dialog);
        rc = UploadFile(target, email, message, path);
    }
    AfxMessageBox(rc == 0 ? kMsgSent : kMsgSendFailed);
}

}  // namespace

void SetSendTaxReturnDialog(ISendTaxReturnDialog* dialog) { g_dialog = dialog; }
ISendTaxReturnDialog* GetSendTaxReturnDialog() { return g_dialog; }

bool AcceptSendTaxReturnInput(const CString& email, CString& message) {
    if (email.IsEmpty() || !checkEmail(email)) {
        AfxMessageBox(kMsgBadEmail);
        return false;
    }
    if (message.GetLength() > kSendTaxReturnMessageMax) message = CString(message.str().substr(0, kSendTaxReturnMessageMax));
    return true;
}

SupportUploadTarget SupportUploadTargetFrom(const CT1AppConfig& config) {
    return {config.PennywhistleWebServer, config.URL_SEND_RETURN_FILE};
}

int UploadFile(const SupportUploadTarget& target, const CString& email, const CString& message, const CString& path) {
    W3Client client;
    if (!client.Connect(target.host, nullptr, nullptr, "Mozilla/4.0 (compatible; )")) return -1;
    client.InitializePostArguments();
    client.InitializeCookies();
    client.AddPostArgument("uploaded", "2019");
    client.AddPostArgument("email", email);
    client.AddPostArgument("msg", message);
    client.AddPostArgument("path", FileNameOf(path));  // the name only: the user's folders stay private
    client.AddPostArgument("file", path, true);
    if (!client.Request(target.path, W3Client::reqPostMultipartsFormdata)) return -1;
    std::string reply;
    unsigned char buffer[2048];
    for (size_t n; (n = client.Response(buffer, sizeof buffer)) > 0;) reply.append(reinterpret_cast<char*>(buffer), n);
    // An error page may well contain the word too: only a 200 reply counts.
    return client.GetStatusCode() == 200 && reply.find("succeeded") != std::string::npos ? 0 : -1;
}

void OnSendReturnForHelp(ISupportUploadDocument& document, const SupportUploadTarget& target) {
    const CString path = document.GetPathName();
    if (path.IsEmpty()) {
        AfxMessageBox(kMsgSaveFirst);
        return;
    }
    if (document.IsReturnModified()) {
        if (AfxMessageBox(kMsgWillSave, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) return;
        // A failed save must not send the older file as if it were this return.
        if (!document.SaveReturn()) return;
    }
    SendFile(path, target);
}

void OnSendFilingLog(ISupportUploadDocument& document, const SupportUploadTarget& target) {
    const CString path = document.GetFilingLogPath();
    if (path.IsEmpty()) {
        AfxMessageBox(kMsgSaveFirst);
        return;
    }
    SendFile(path, target);
}
