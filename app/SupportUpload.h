#pragma once
// The support upload: two help-menu commands send a file to the product's
// web host so that support can look at it (the open return file, or the
// transmission log), with the user's e-mail address and a short message,
// as one multipart form POST over verified HTTPS. The logic is here; the
// document answers the few questions below about itself, and the window
// layer installs the dialog that asks for the address and the message.

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CT1AppConfig;

// Command ids of the help menu.
inline constexpr UINT ID_SEND_RETURN_FOR_HELP = 32861;  // "&Send Return to Pennywhistle for Help"
inline constexpr UINT ID_SEND_FILING_LOG = 32863;       // "Send Netfile/Zedev Log File to Pennywhistle"

// What the upload needs of the open document; the document implements it.
class ISupportUploadDocument {
public:
    virtual ~ISupportUploadDocument() = default;
    // The return file's path; empty while the return has never been saved.
    virtual CString GetPathName() const = 0;
    // The document's modified test: the return differs from the copy taken
    // at the last open or save (dependants included).
    virtual bool IsReturnModified() const = 0;
    // Saves the return to GetPathName(). False when the save failed (the
    // save has told the user why).
    virtual bool SaveReturn() = 0;
    // The transmission log the filing clients write: the run folder +
    // "/efileresult.txt".
    virtual CString GetFilingLogPath() const = 0;
};

// The dialog asking for the e-mail address and the message (the window
// layer's CSendTaxReturnDlg). Show answers true for Send, with both texts
// filled and already checked by AcceptSendTaxReturnInput.
class ISendTaxReturnDialog {
public:
    virtual ~ISendTaxReturnDialog() = default;
    // titleId 0 keeps the dialog's own title.
    virtual bool Show(UINT titleId, CString& email, CString& message) = 0;
    // The wait cursor while the upload runs.
    virtual void ShowBusy(bool busy) {}
};
// Installs the dialog (not owned; null removes it). Without one every
// request counts as cancelled.
void SetSendTaxReturnDialog(ISendTaxReturnDialog* dialog);
ISendTaxReturnDialog* GetSendTaxReturnDialog();

// The dialog's fixed texts and the message limit its label states.
inline constexpr const char* kSendTaxReturnTitle = "Send Tax Return to Pennywhistle";
inline constexpr const char* kSendTaxReturnTopLine =
    " Make sure you are connected to Internet before pressing 'Send' button below.";
inline constexpr const char* kSendTaxReturnEmailLabel = "Your email address:";
inline constexpr const char* kSendTaxReturnMessageLabel = "A brief message: (not more than 200 letters):";
inline constexpr int kSendTaxReturnMessageMax = 200;

// The dialog's Send check: an empty address or one checkEmail refuses shows
// 60038 and answers false (the dialog stays open). The message is cut to
// 200 characters.
bool AcceptSendTaxReturnInput(const CString& email, CString& message);

// Where uploads go: "host" or "host:port" and the path.
struct SupportUploadTarget {
    CString host;  // PennywhistleWebServer
    CString path;  // URL_SEND_RETURN_FILE
};
SupportUploadTarget SupportUploadTargetFrom(const CT1AppConfig& config);

// Sends the file with the form fields "uploaded" (2019), "email", "msg",
// "path" (the file's name, never its folders) and "file". 0 when the
// server answered 200 and its reply says "succeeded", else -1.
int UploadFile(const SupportUploadTarget& target, const CString& email, const CString& message, const CString& path);

// "Send Return to Pennywhistle for Help": a return never saved gives 61456;
// a modified one is saved first after 60036 (Cancel ends); an unreadable
// file gives 60011; then the dialog and the upload (61530 or 61531).
void OnSendReturnForHelp(ISupportUploadDocument& document, const SupportUploadTarget& target);
// "Send Netfile/Zedev Log File to Pennywhistle": the same for the
// transmission log, nothing saved first; no return needs to be open.
void OnSendFilingLog(ISupportUploadDocument& document, const SupportUploadTarget& target);
