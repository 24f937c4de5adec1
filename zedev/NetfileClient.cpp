#include "zedev/NetfileClient.h"

#include <tinyxml.h>

#include <string>
#include <string_view>

#include "app/CT1AppConfig.h"
#include "platform/control/TextUtil.h"
#include "platform/control/XmlRead.h"
#include "zedev/ServiceCallLog.h"
#include "zedev/WebServiceClient.h"
#include "zedev/ZedevReply.h"

namespace {


CString FromReply(const char* utf8) { return CString::FromUtf8(utf8 ? utf8 : ""); }

std::string_view Bytes(const CMemoryBlock& block) {
    return {reinterpret_cast<const char*>(block.GetData()), block.GetLength()};
}

CString TemplatePath(const char* name) {
    CString path = WebServiceTemplateFolder();
    if (!path.IsEmpty() && path[path.GetLength() - 1] != '/') path += "/";
    return path + name;
}

// Each t1rsp:MessageText from `first` on, ended by CR LF.
CString MessageLines(const TiXmlElement* first) {
    CString text;
    for (const TiXmlElement* line = first; line; line = line->NextSiblingElement("t1rsp:MessageText"))
        text += FromReply(MyTiXmlHandle(line).Text()) + "\r\n";
    return text;
}

// The log of the terms request, which goes on after what the last
// transmission wrote there.
class AppendedLog {
public:
    AppendedLog() : m_log(Previous(), {}) {}
    zedev_log::CallLog& Log() { return m_log; }

private:
    // Opens the log and writes what it held before.
    std::function<bool(CString&, bool)> Previous() {
        return [this](CString& path, bool result) {
            const auto& pathOf = InstalledWebServiceHost().zedevLogPath;
            if (!pathOf || !pathOf(path, result)) return false;
            if (!loadFileToString(path.c_str(), m_before)) m_before.Empty();
            return true;
        };
    }
    CString m_before;
    zedev_log::CallLog m_log;

public:
    void Begin() { m_log.Write(m_before.str()); }
};

}  // namespace

int ParseNetfileTermsResponse(const CMemoryBlock& reply, NetfileResultInfoStruct& record) {
    TiXmlDocument doc;
    // A reply that does not parse whole holds no terms, whatever came
    // before the fault.
    const bool parsed = ParseXmlText(doc, Bytes(reply));
    const MyTiXmlHandle terms = MyTiXmlHandle(doc.RootElement())
                                    .FirstChildElement("soapenv:Body")
                                    .FirstChildElement("t1rsp:TermsAndConditionsResponse")
                                    .FirstChildElement("t1rsp:TermsAndConditions");
    if (!parsed || !terms.ToElement()) {
        record.flag = 0;
        record.detail = "unknown response error";
        return -1;
    }
    const MyTiXmlHandle english = terms.FirstChildElement("t1rsp:EnglishMessage");
    record.message += MessageLines(english.FirstChildElement("t1rsp:MessageText").ToElement());
    if (const TiXmlElement* link = english.FirstChildElement("t1rsp:Hyperlink").ToElement()) {
        record.code = FromReply(getElementSubEleStringText(link, "t1rsp:HyperlinkText"));
        // The link opens in the user's browser: only a secure web address is taken.
        const CString target = FromReply(getElementSubEleStringText(link, "t1rsp:HyperlinkTarget"));
        if (target.Left(8).MakeLower() == "https://") record.detail = target;
    }
    return 0;
}

int ParseNetfileResponse(FILE* log, const CMemoryBlock& reply, NetfileResultInfoStruct& record) {
    TiXmlDocument doc;
    if (!ParseXmlText(doc, Bytes(reply))) {
        record.flag = 0;
        record.detail = "response error";
        if (log) std::fputs("response error\n\n", log);
        return 1;
    }
    const MyTiXmlHandle body = MyTiXmlHandle(doc.RootElement()).FirstChildElement("soapenv:Body");
    const MyTiXmlHandle response = body.FirstChildElement("t1rsp:FileReturnResponse");
    if (response.ToElement()) {
        if (const TiXmlElement* confirmation = response.FirstChildElement("t1rsp:Confirmation").ToElement()) {
            record.flag = 1;
            record.code = FromReply(getElementSubEleStringText(confirmation, "t1rsp:ConfirmationCode"));
            record.message += MessageLines(MyTiXmlHandle(confirmation)
                                               .FirstChildElement("t1rsp:EnglishMessage")
                                               .FirstChildElement("t1rsp:MessageText")
                                               .ToElement());
        } else {
            record.flag = 0;
            ZedevResultInfoStruct read;
            read.message = record.message;
            read.errorCodes = record.detail;
            if (response.FirstChildElement("t1rsp:Rejection").ToElement())
                ReadReplyMessageLines(response.FirstChildElement("t1rsp:Rejection"), read);
            else if (response.FirstChildElement("t1rsp:SystemError").ToElement())
                ReadReplyMessageLines(response.FirstChildElement("t1rsp:SystemError"), read);
            else if (response.FirstChildElement("t1rsp:ProcessingError").ToElement())
                ReadReplyProcessingError(response.FirstChildElement("t1rsp:ProcessingError"), read);
            record.message = read.message;
            record.detail = read.errorCodes;
        }
    } else {
        record.flag = 0;
        if (const TiXmlElement* fault = body.FirstChildElement("soapenv:Fault").ToElement())
            record.message = FromReply(getElementSubEleStringText(fault, "faultstring"));
        else
            record.message = "Error: no T1 return response and Fault";
    }
    if (log) {
        std::fputs(record.message.ToUtf8().c_str(), log);
        std::fputs("\n\n", log);
    }
    return 0;
}

int RequestNetfileTerms(NetfileResultInfoStruct& record, bool reFile) {
    const WebServiceHost& host = InstalledWebServiceHost();
    AppendedLog appended;
    zedev_log::CallLog& log = appended.Log();
    appended.Begin();
    {
        const zedev_log::Stamp stamp;
        log.Write(std::string("\n\n") + stamp.date + " " + stamp.time + "\n");
    }
    TemplateKeyMap keys;
    keys["termrequestkw"] = reFile ? "RefileTermsAndConditionsRequest" : "TermsAndConditionsRequest";
    CString request;
    if (!host.config ||
        processTemplatePartInString(TemplatePath("nwsreq.xmt").c_str(), EscapedTemplateKeys(keys), request, 0) != TEMPLATE_OK) {
        record.failure = {SoapFailure::RequestNotBuilt, "NETFILE terms request"};
        log.Write(record.failure.Message().str() + "\n");
        return NETFILE_TERMS_NO_REQUEST;
    }
    CMemoryBlock reply;
    const SoapError sent = PostSoapLogged(log, host.config->NETFILESERVER, kNetfileServicePath, request, reply);
    if (sent.Failed()) {
        record.failure = sent;
        const int rc = TransportFailureCode(sent);
        if (rc == WEBSERVICE_NO_REQUEST_OR_CONNECTION) return NETFILE_NO_CONNECTION;
        return rc == WEBSERVICE_CALL_FAILED ? NETFILE_TERMS_READ_FAILED : NETFILE_EXCEPTION;
    }
    if (ParseNetfileTermsResponse(reply, record) != 0) {
        record.failure = {SoapFailure::ReplyUnreadable, "no terms in the reply"};
        log.Write(record.failure.Message().str() + "\n");
        return NETFILE_TERMS_UNREADABLE;
    }
    return 0;
}

int SendNetfileReturn(TemplateKeyMap& keys, const char* xmlPath, NetfileResultInfoStruct& record) {
    const WebServiceHost& host = InstalledWebServiceHost();
    zedev_log::CallLog log(host.zedevLogPath, {});
    CString envelope;
    const SoapEnvelopeParts parts{"nws_begin.xmt", "nws_end.xmt"};
    if (!StartZedevCall(true, keys, xmlPath, log, envelope, &parts)) {
        record.failure = {SoapFailure::RequestNotBuilt, CString(xmlPath ? xmlPath : "")};
        log.Write(record.failure.Message().str() + "\n");
        return NETFILE_CALL_FAILED;
    }
    CMemoryBlock reply;
    const SoapError sent = PostSoapLogged(log, host.config->NETFILESERVER, kNetfileServicePath, envelope, reply);
    if (sent.Failed()) {
        record.failure = sent;
        const int rc = TransportFailureCode(sent);
        if (rc == WEBSERVICE_NO_REQUEST_OR_CONNECTION) return NETFILE_NO_CONNECTION;
        return rc == WEBSERVICE_CALL_FAILED ? NETFILE_CALL_FAILED : NETFILE_EXCEPTION;
    }
    const int rc = ParseNetfileResponse(log.Stream(), reply, record);
    if (rc != 0) record.failure = {SoapFailure::ReplyUnreadable, CString()};
    return rc;
}
