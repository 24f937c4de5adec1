#include "zedev/WebServiceClient.h"

#include <tinyxml.h>

#include <climits>
#include <cstdarg>
#include <ctime>
#include <string>
#include <string_view>

#include "app/CT1AppConfig.h"
#include "platform/control/AtomicFile.h"
#include "platform/control/MemoryBlock.h"
#include "platform/control/TextUtil.h"
#include "platform/control/XmlRead.h"
#include "zedev/ServiceCallLog.h"
#include "zedev/ZedevReply.h"

namespace {

WebServiceHost g_host;
using zedev_log::CallLog;
using zedev_log::Stamp;
using zedev_log::Secret;

constexpr const char* kT1013Path = "/ebci/tdws/esub/services/TRISWebService";
constexpr const char* kPadPath = "/ebci/rjpt/epads_ws/services/PadCreateService";
constexpr const char* kT1135Path = "/ebci/efes/frrms/ws/services/FileFormService";

CString TemplatePath(const char* name) {
    CString path = WebServiceTemplateFolder();
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '/') path += "/";
    return path + name;
}

// The request document as the body carries it: no CR or LF, and without
// a byte-order mark or XML declaration, which may only open a document.
std::string RequestDocumentText(std::string text) {
    std::erase_if(text, [](char c) { return c == '\r' || c == '\n'; });
    size_t at = 0;
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0) at = 3;
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    if (text.compare(at, 5, "<?xml") == 0) {
        const size_t end = text.find("?>", at);
        if (end != std::string::npos) at = end + 2;
    }
    return text.substr(at);
}

CString Utf8Text(const char* utf8) { return CString::FromUtf8(utf8 ? utf8 : ""); }

// Appends the text of `first` and of every following sibling element.
void AppendCodes(const TiXmlElement* first, std::vector<CString>& codes) {
    for (const TiXmlElement* e = first; e; e = e->NextSiblingElement()) codes.push_back(Utf8Text(MyTiXmlHandle(e).Text()));
}

// A count the reply gives: 0 when the element or its text is missing,
// false when the text is not a whole number from 0 to INT_MAX.
bool ReadCount(const TiXmlElement* parent, const char* child, int& count) {
    count = 0;
    if (!*getElementSubEleStringText(parent, child)) return true;
    count = getElementSubEleStringAsInt(parent, child, -1);
    return count >= 0;
}

std::string_view Bytes(const CMemoryBlock& block) {
    return {reinterpret_cast<const char*>(block.GetData()), block.GetLength()};
}

}  // namespace

SoapError PostSoapLogged(zedev_log::CallLog& log, const CString& host, const char* path, const CString& body,
                         CMemoryBlock& reply) {
    SoapError error = PostSoap(host, path, body, reply);
    if (error.Failed()) log.Write(error.Message().str() + "\n");
    return error;
}

int TransportFailureCode(const SoapError& error) {
    switch (error.cause) {
        case SoapFailure::None: return WEBSERVICE_OK;
        case SoapFailure::NoConnection: return WEBSERVICE_NO_REQUEST_OR_CONNECTION;
        case SoapFailure::Interrupted: return WEBSERVICE_EXCEPTION;
        default: return WEBSERVICE_CALL_FAILED;
    }
}

bool StartZedevCall(bool t1Return, TemplateKeyMap& keys, const char* documentPath, CallLog& log, CString& envelope,
                    const SoapEnvelopeParts* parts) {
    const Stamp stamp;
    keys["origip"] = "0.0.0.0";
    if (!g_host.config || CutReturnElement(t1Return, keys, documentPath, envelope, parts ? *parts : SoapEnvelopeParts{}) != 0)
        return false;
    log.Begin(g_host.config->MODEDEBUG, envelope, std::string(stamp.date) + " " + stamp.time + "\n");
    return true;
}

void InstallWebServiceHost(const WebServiceHost& host) { g_host = host; }

const WebServiceHost& InstalledWebServiceHost() { return g_host; }

CString WebServiceTemplateFolder() { return g_host.config ? g_host.config->EFILEXML_TEMPLATE_PATH : CString(); }

int BuildWebServiceRequest(bool t1013, const TemplateKeyMap& keys, const char* requestPath, CString& body) {
    const int first = processTemplatePartInString(TemplatePath(t1013 ? "t1013ws_begin.xmt" : "t183padws_begin.xmt").c_str(),
                                                  EscapedTemplateKeys(keys), body, 0);
    if (first != TEMPLATE_OK) return first;
    CString document;
    if (!requestPath || !loadFileToString(requestPath, document)) return WEBSERVICE_REPLY_MALFORMED;
    body += CString(RequestDocumentText(document.str()));
    return processTemplatePartInString(TemplatePath(t1013 ? "t1013ws_end.xmt" : "t183padws_end.xmt").c_str(), {},
                                       body, 1);
}

int ParseTrisResponse(FILE*, int, const TiXmlElement* root, WebServiceResultInfo& result) {
    WebServiceResultInfo read = result;
    const MyTiXmlHandle body = MyTiXmlHandle(root).FirstChildElement("soapenv:Body");
    const MyTiXmlHandle batch = body.FirstChildElement("trisr:Response").FirstChildElement("trisr:BatchResponse");
    if (const TiXmlElement* detail = batch.FirstChildElement("trisr:BatchResponseDetail").ToElement()) {
        if (!ReadCount(detail, "trisr:ReceivedFormsCount", read.receivedFormsCount)) return WEBSERVICE_REPLY_MALFORMED;
        read.confirmationNumber = Utf8Text(getElementSubEleStringText(detail, "trisr:ConfirmationNumber"));
    }
    const MyTiXmlHandle codes = batch.FirstChildElement("trisr:ResponseCodes");
    AppendCodes(codes.FirstChildElement("trisr:BatchLevelResponse")
                    .FirstChildElement("trisr:BatchResponseCode")
                    .FirstChildElement("trisr:ResponseCode")
                    .ToElement(),
                read.responseCodes);
    AppendCodes(codes.FirstChildElement("trisr:FormLevelResponse")
                    .FirstChildElement("trisr:FormResponseCode")
                    .FirstChildElement("trisr:ResponseCode")
                    .ToElement(),
                read.responseCodes);
    AppendCodes(batch.FirstChildElement("trisr:RejectedBatchForms")
                    .FirstChildElement("trisr:BatchLevelError")
                    .FirstChildElement("trisr:BatchErrorCode")
                    .FirstChildElement("trisr:ErrorCode")
                    .ToElement(),
                read.responseCodes);
    if (const TiXmlElement* fault = body.FirstChildElement("soapenv:Fault").ToElement())
        read.messageText = Utf8Text(getElementSubEleStringText(fault, "faultstring"));
    result = std::move(read);
    return 0;
}

int ParsePadResponse(FILE*, int, const TiXmlElement* root, WebServiceResultInfo& result) {
    WebServiceResultInfo read = result;
    const MyTiXmlHandle body = MyTiXmlHandle(root).FirstChildElement("soapenv:Body");
    const MyTiXmlHandle response = body.FirstChildElement("padrsp:PadCreateResponse");
    const TiXmlElement* start = nullptr;
    if (const TiXmlElement* confirmation = response.FirstChildElement("padrsp:Confirmation").ToElement()) {
        read.confirmationNumber = Utf8Text(getElementSubEleStringText(confirmation, "padrsp:ConfirmationNumber"));
        start = confirmation->FirstChildElement("padrsp:ResponseCodeDescription");
    }
    // A later block replaces what an earlier one found.
    for (const char* name : {"padrsp:Rejection", "padrsp:ProcessingError", "padrsp:SystemError"})
        if (const TiXmlElement* block = response.FirstChildElement(name).ToElement())
            start = block->FirstChildElement("padrsp:ResponseCodeDescription");
    for (const TiXmlElement* e = start; e; e = e->NextSiblingElement()) {
        read.responseCodes.push_back(Utf8Text(getElementSubEleStringText(e, "padrsp:ResponseCode")));
        read.messageText +=
            Utf8Text(MyTiXmlHandle(e).FirstChildElement("padrsp:EnglishMessage").FirstChildElement("padrsp:MessageText").Text()) +
            "\n";
    }
    if (const TiXmlElement* fault = body.FirstChildElement("soapenv:Fault").ToElement())
        read.messageText = Utf8Text(getElementSubEleStringText(fault, "faultstring"));
    result = std::move(read);
    return 0;
}

int SendWebServiceDocument(bool t1013, const TemplateKeyMap& keys, const char* requestPath,
                           WebServiceResultInfo& result) {
    const Stamp stamp;
    CallLog log(g_host.zedev2LogPath, Secret(keys, "password"));
    const std::string opening = std::string("\n\n") + stamp.date + " " + stamp.time + "\n";
    CString body;
    if (!g_host.config || BuildWebServiceRequest(t1013, keys, requestPath, body) != 0) {
        result.failure = {SoapFailure::RequestNotBuilt, CString(requestPath ? requestPath : "")};
        log.Write(opening);
        log.Write(result.failure.Message().str() + "\n");
        return WEBSERVICE_NO_REQUEST_OR_CONNECTION;
    }
    log.Begin(g_host.config->MODEDEBUG, body, opening);

    CMemoryBlock reply;
    const SoapError sent = PostSoapLogged(log, g_host.config->T1013SERVER, t1013 ? kT1013Path : kPadPath, body, reply);
    int rc = TransportFailureCode(sent);
    if (sent.Failed()) result.failure = sent;
    if (rc == WEBSERVICE_NO_REQUEST_OR_CONNECTION) return rc;

    if (rc == WEBSERVICE_OK) {
        TiXmlDocument doc;
        WebServiceResultInfo read;
        if (ParseXmlText(doc, Bytes(reply)))
            rc = t1013 ? ParseTrisResponse(log.Stream(), 0, doc.RootElement(), read)
                       : ParsePadResponse(log.Stream(), 0, doc.RootElement(), read);
        else
            rc = WEBSERVICE_REPLY_MALFORMED;
        if (rc == WEBSERVICE_OK) {
            result = std::move(read);
        } else {
            result.failure = {SoapFailure::ReplyUnreadable, CString()};
            log.Write(result.failure.Message().str() + "\n");
            log.Close();
        }
    }
    log.Write("\n\n");
    return rc;
}

int SendT1135(TemplateKeyMap& keys, const char* requestPath, T1135ResultInfo& result) {
    CallLog log(g_host.zedevLogPath, Secret(keys, "efpasd"));
    CString envelope;
    if (!StartZedevCall(false, keys, requestPath, log, envelope)) {
        result.failure = {SoapFailure::RequestNotBuilt, CString(requestPath ? requestPath : "")};
        log.Write(result.failure.Message().str() + "\n");
        return WEBSERVICE_NO_REQUEST_OR_CONNECTION;
    }

    CMemoryBlock reply;
    const SoapError sent = PostSoapLogged(log, g_host.config->T1135SERVER, kT1135Path, envelope, reply);
    int rc = TransportFailureCode(sent);
    if (sent.Failed()) result.failure = sent;
    if (rc == WEBSERVICE_NO_REQUEST_OR_CONNECTION) return rc;

    if (rc == WEBSERVICE_OK) {
        ZedevResultInfoStruct zedev;
        rc = ParseZedevResponse(log.Stream(), reply, false, zedev);
        if (rc != 0) result.failure = {SoapFailure::ReplyUnreadable, CString()};
        if (rc == 0) {
            T1135ResultInfo read;
            read.accepted = zedev.IsAccepted(false) ? 1 : 0;
            if (read.accepted) read.confirmationNumber = zedev.transmissionNumber;
            read.resultCode = zedev.resultCode;
            read.messageText = zedev.message;
            result = std::move(read);
        }
    }
    return rc;
}
