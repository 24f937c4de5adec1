#pragma once
// Replies of the NETFILE service as the tests' local server sends them.

#include <initializer_list>
#include <string>

namespace netfile_test {

inline std::string Envelope(const std::string& body) {
    return "<?xml version=\"1.0\"?><soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" "
           "xmlns:t1rsp=\"urn:b\"><soapenv:Body>" +
           body + "</soapenv:Body></soapenv:Envelope>";
}

inline std::string FileReturn(const std::string& inner) {
    return Envelope("<t1rsp:FileReturnResponse>" + inner + "</t1rsp:FileReturnResponse>");
}

inline std::string English(std::initializer_list<const char*> lines) {
    std::string s = "<t1rsp:EnglishMessage>";
    for (const char* l : lines) s += std::string("<t1rsp:MessageText>") + l + "</t1rsp:MessageText>";
    return s + "</t1rsp:EnglishMessage>";
}

// An accepted return: its confirmation code and the CRA's lines.
inline std::string Accepted(const char* code, std::initializer_list<const char*> lines) {
    return FileReturn(std::string("<t1rsp:Confirmation><t1rsp:ConfirmationCode>") + code + "</t1rsp:ConfirmationCode>" +
                      (lines.size() ? English(lines) : "") + "</t1rsp:Confirmation>");
}

// The terms: their lines, and the link when a target is given.
inline std::string Terms(std::initializer_list<const char*> lines, const std::string& linkText = "",
                         const std::string& target = "") {
    std::string english = English(lines);
    if (!target.empty())
        english.insert(english.size() - std::string("</t1rsp:EnglishMessage>").size(),
                       "<t1rsp:Hyperlink><t1rsp:HyperlinkText>" + linkText + "</t1rsp:HyperlinkText><t1rsp:HyperlinkTarget>" +
                           target + "</t1rsp:HyperlinkTarget></t1rsp:Hyperlink>");
    return Envelope("<t1rsp:TermsAndConditionsResponse><t1rsp:TermsAndConditions>" + english +
                    "</t1rsp:TermsAndConditions></t1rsp:TermsAndConditionsResponse>");
}

}  // namespace netfile_test
