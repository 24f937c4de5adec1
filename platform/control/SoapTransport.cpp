#include "platform/control/SoapTransport.h"

#include <exception>

#include "platform/control/W3Client.h"

namespace {

const char* CauseText(SoapFailure cause) {
    switch (cause) {
        case SoapFailure::None: return "";
        case SoapFailure::RequestNotBuilt: return "The request to the CRA could not be built";
        case SoapFailure::NoConnection: return "Cannot connect to the CRA server";
        case SoapFailure::CallFailed: return "The CRA web service did not answer";
        case SoapFailure::Interrupted: return "The call to the CRA web service was interrupted";
        case SoapFailure::ReplyUnreadable: return "The CRA web service's reply could not be read";
    }
    return "The CRA web service call failed";
}

bool IsNetworkFailure(SoapFailure cause) {
    return cause == SoapFailure::NoConnection || cause == SoapFailure::CallFailed || cause == SoapFailure::Interrupted;
}

}  // namespace

CString SoapError::Message() const {
    if (!Failed()) return CString();
    CString text = CauseText(cause);
    if (!detail.IsEmpty()) text += " (" + detail + ")";
    text += ".";
    if (IsNetworkFailure(cause))
        text += " Please try again, and make sure Pennywhistle is permitted by the firewall to use the Internet.";
    return text;
}

SoapError PostSoap(const CString& host, const char* path, const CString& body, CMemoryBlock& reply) {
    try {
        TLSW3Client client;
        if (!client.Connect(host.c_str())) return {SoapFailure::NoConnection, host + ": " + client.GetLastError()};
        if (!client.CallSoap(path, "text/xml", body, reply))
            return {SoapFailure::CallFailed, host + ": " + client.GetLastError()};
        return {};
    } catch (const std::exception& e) {
        return {SoapFailure::Interrupted, host + ": " + CString(e.what())};
    } catch (...) {
        return {SoapFailure::Interrupted, host};
    }
}
