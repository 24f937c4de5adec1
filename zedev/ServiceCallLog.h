#pragma once
// The log of one web-service call and the call's date and time, shared by
// the clients of the CRA services.

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "platform/control/AtomicFile.h"
#include "platform/control/SoapTransport.h"
#include "platform/control/Template.h"
#include "platform/control/TextUtil.h"
#include "platform/mfc/CString.h"

namespace zedev_log {

// The log of one call, rewritten as a whole (0600) when the call ends. A
// log that cannot be opened takes nothing and the call goes on. The EFILER
// password never reaches it: its escaped form, as the request carries it,
// is masked in everything written.
class CallLog {
public:
    CallLog(const std::function<bool(CString&, bool)>& pathOf, const std::string& password) : m_secret(password) {
        CString path;
        if (pathOf && pathOf(path, true) && !path.IsEmpty()) m_file.Open(path.c_str());
    }
    ~CallLog() { Close(); }
    bool IsOpen() const { return m_file.IsOpen(); }
    FILE* Stream() const { return m_file.Stream(); }
    void Write(std::string_view text) {
        if (!IsOpen()) return;
        if (m_secret.empty()) {
            m_file.Write(text);
            return;
        }
        std::string masked(text);
        for (size_t at = masked.find(m_secret); at != std::string::npos; at = masked.find(m_secret, at + 8))
            masked.replace(at, m_secret.size(), "********");
        m_file.Write(masked);
    }
    void Close() {
        if (IsOpen()) m_file.Commit();
    }

    // Test mode logs the whole request and ends the log there; otherwise
    // the call's opening line starts it.
    void Begin(bool testMode, const CString& request, const std::string& opening) {
        if (testMode) {
            Write(request.str());
            Close();
        } else {
            Write(opening);
        }
    }

private:
    AtomicFile m_file;
    std::string m_secret;
};

// The call's date (MM/DD/YY) and time (HH:MM:SS), local.
struct Stamp {
    char date[16] = "";
    char time[16] = "";
    Stamp() {
        const std::time_t now = std::time(nullptr);
        struct tm local {};
        localtime_r(&now, &local);
        std::strftime(date, sizeof date, "%m/%d/%y", &local);
        std::strftime(time, sizeof time, "%H:%M:%S", &local);
    }
};


// The escaped form of a secret key value, as the request carries it (what
// the log masks); empty when the key is missing or empty.
inline std::string Secret(const TemplateKeyMap& keys, const char* key) {
    const auto it = keys.find(key);
    if (it == keys.end() || it->second.empty()) return {};
    return convertToXMLString(it->second.c_str()).ToUtf8();
}

}  // namespace zedev_log

class CMemoryBlock;

// Posts the body through the program's one transport (SoapTransport.h);
// a failure's text goes to the log.
SoapError PostSoapLogged(zedev_log::CallLog& log, const CString& host, const char* path, const CString& body,
                         CMemoryBlock& reply);
// The clients' code of a failure of the transport: -1 no connection, -10
// the call failed, -99 an exception.
int TransportFailureCode(const SoapError& error);

// The start of a call to the ZEDEV envelope's services (the return, the
// T1135): origip set, the envelope built around the document's element,
// and the log given the call's date and time (in test mode the whole
// request, the password masked, and the log closed). False: the request
// could not be built (nothing logged yet).
struct SoapEnvelopeParts;
bool StartZedevCall(bool t1Return, TemplateKeyMap& keys, const char* documentPath, zedev_log::CallLog& log,
                    CString& envelope, const SoapEnvelopeParts* parts = nullptr);
