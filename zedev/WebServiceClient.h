#pragma once
// Clients of the CRA web services that take the online submissions: the
// representative authorisation (T1013) and the pre-authorised debit
// agreement (T183 PAD) share SendWebServiceDocument; the T1135 statement
// goes through SendT1135 over the ZEDEV envelope and reply reader
// (ZedevReply.h). Each call posts one SOAP message over verified HTTPS,
// blocks until the service answers (or the network timeouts end the wait),
// and rewrites its log in the run folder: "zedev2result.txt" for the
// T1013 and PAD calls, "efileresult.txt" for the T1135 (a log that cannot
// be opened is skipped).
//
// Key values are the program's text; the clients escape them as XML text
// and send UTF-8. Hosts are the configuration's T1013SERVER and
// T1135SERVER, "host" (port 443) or "host:port".

#include <cstdio>
#include <functional>
#include <vector>

#include "platform/control/SoapTransport.h"
#include "platform/control/Template.h"
#include "platform/mfc/CString.h"

class TiXmlElement;
class CT1AppConfig;

// The outcome of a T1013 or PAD call. The caller decides: a T1013 is
// accepted when receivedFormsCount is 1 and confirmationNumber is not
// empty, a PAD agreement when confirmationNumber is not empty.
struct WebServiceResultInfo {
    int receivedFormsCount = 0;
    CString confirmationNumber;
    CString messageText;
    std::vector<CString> responseCodes;  // in the order read
    SoapError failure;                   // why no reply was read (set only then)
};

// The outcome of a T1135 call.
struct T1135ResultInfo {
    int accepted = 0;  // 1 accepted, 0 not
    CString confirmationNumber;
    CString resultCode;
    CString messageText;
    SoapError failure;  // why no reply was read (set only then)
};

// Results of the clients (SendT1135 adds ZEDEV_REPLY_NOT_XML and
// ZEDEV_REPLY_UNKNOWN of ParseZedevResponse).
constexpr int WEBSERVICE_OK = 0;
constexpr int WEBSERVICE_NO_REQUEST_OR_CONNECTION = -1;  // request not built, or no connection
constexpr int WEBSERVICE_CALL_FAILED = -10;
constexpr int WEBSERVICE_EXCEPTION = -99;
constexpr int WEBSERVICE_REPLY_MALFORMED = -100;  // T1013/PAD: not well-formed XML, or a count that cannot be read

// Sends the request document at `requestPath` to the T1013 service (t1013
// true) or the PAD service and reads the reply into `result`. 0 a reply
// was received and read (accepted or not: see WebServiceResultInfo), else
// one of the codes above; the record is left as it was unless 0, but for
// its failure, which says why.
int SendWebServiceDocument(bool t1013, const TemplateKeyMap& keys, const char* requestPath,
                           WebServiceResultInfo& result);

// The SOAP body: the first envelope part filled with the keys, the request
// document with every CR and LF removed, the end part. 0, the template
// filler's non-zero result, or -100 when the request file cannot be read.
int BuildWebServiceRequest(bool t1013, const TemplateKeyMap& keys, const char* requestPath, CString& body);

// Read a T1013 or PAD reply (root: the SOAP envelope) into `result`.
// 0, or WEBSERVICE_REPLY_MALFORMED (record untouched) when a count in the
// reply is not a whole number from 0 up. The log is not written.
int ParseTrisResponse(FILE* log, int unused, const TiXmlElement* root, WebServiceResultInfo& result);
int ParsePadResponse(FILE* log, int unused, const TiXmlElement* root, WebServiceResultInfo& result);

// Sends the T1135 request document at `requestPath` with the ZEDEV keys
// (origip is set here) and reads the reply into `result`. 0 a known reply
// was read, else one of the codes above, ZEDEV_REPLY_NOT_XML (1) or
// ZEDEV_REPLY_UNKNOWN (-2).
int SendT1135(TemplateKeyMap& keys, const char* requestPath, T1135ResultInfo& result);

// What the clients take from the application, installed at start-up.
struct WebServiceHost {
    const CT1AppConfig* config = nullptr;  // hosts, template folder, test mode
    // CTabWndApp::GetZedevLogPath / GetZedev2LogPath (result flag true: the
    // logs of the last call).
    std::function<bool(CString&, bool)> zedevLogPath;
    std::function<bool(CString&, bool)> zedev2LogPath;
};
// Not owned beyond the copy; config must outlive the calls. Without one
// every call answers WEBSERVICE_NO_REQUEST_OR_CONNECTION.
void InstallWebServiceHost(const WebServiceHost& host);
// The template folder of the envelope parts (EFILEXML_TEMPLATE_PATH of the
// installed configuration; "" without one).
CString WebServiceTemplateFolder();
// The installed host (an empty one before InstallWebServiceHost).
const WebServiceHost& InstalledWebServiceHost();
