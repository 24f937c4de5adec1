#include "zedev/InternetAgent.h"

#include <tinyxml.h>

#include <cstring>
#include <memory>
#include <string>

#include "app/CT1AppConfig.h"
#include "platform/control/HttpReply.h"
#include "platform/control/NetStream.h"
#include "platform/control/W3Client.h"
#include "platform/control/XmlRead.h"

CInternetAgent::CInternetAgent() : m_host(CT1AppConfig().PennywhistleWebServer) {}

CInternetAgent::CInternetAgent(const CString& host) : m_host(host) {}

BOOL CInternetAgent::Lookup(const CString& key, CString& value) {
    if (!m_loaded) {
        Load();
        m_loaded = 1;
    }
    const auto it = m_values.find(key);
    if (it == m_values.end()) return FALSE;
    value = it->second;
    return TRUE;
}

void CInternetAgent::Load() {
    m_values.clear();
    const int size = 1024;
    auto buffer = std::make_unique<char[]>(size);
    int length = size;
    if (Fetch(m_host, "/onlinesrv.xml", 0, buffer.get(), length) != 0) return;
    TiXmlDocument doc;
    if (!ParseXmlText(doc, std::string_view(buffer.get(), static_cast<size_t>(length)))) return;
    const TiXmlElement* root = doc.RootElement();
    for (const TiXmlElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        const char* text = e->GetText();
        m_values[CString::FromUtf8(e->Value())] = CString::FromUtf8(text ? text : "");
    }
}

int CInternetAgent::Fetch(const char* host, const char* path, int, char* buffer, int& length) {
    if (!buffer || length <= 0) return 10;
    std::string name;
    int port = 80;
    if (!IsSafeHeaderText(host) || !IsSafeHeaderText(path) || !SplitHostPort(host, 80, name, port)) return -1;
    const std::string target = path && *path ? path : "/";
    if (target[0] != '/') return -1;

    NetStream stream;
    CString error;
    if (!stream.OpenPlain(name, port, GetNetTimeouts(), error)) return -1;
    const std::string request = "GET " + target + " HTTP/1.0\r\nHost: " + HttpHostHeader(name, port, 80) +
                                "\r\nUser-Agent: Mozilla/4.0\r\nAccept: */*\r\nPragma: no-cache\r\nCache-Control: no-cache\r\n\r\n";
    if (!stream.SendAll(request.data(), request.size(), error)) return -10;

    // The body must leave room for the terminating zero.
    HttpReplyParser parser(static_cast<size_t>(length) - 1);
    char chunk[4096];
    while (!parser.IsComplete()) {
        bool clean = true;
        const long n = stream.Receive(chunk, sizeof chunk, clean, error);
        if (n < 0) return 20;
        const bool answered = parser.GetState() != HttpReplyParser::State::Head;
        if (n == 0 ? !parser.Finish(clean) : !parser.Feed(chunk, static_cast<size_t>(n))) {
            if (parser.IsTooLarge()) {
                const std::string& kept = parser.Body();
                std::memcpy(buffer, kept.data(), kept.size());
                buffer[kept.size()] = '\0';
                length = static_cast<int>(kept.size());
                return 10;
            }
            return n == 0 && !answered ? -10 : 20;  // closed unanswered, or a broken reply
        }
        if (n == 0) break;
    }
    if (parser.StatusCode() != 200) return -10;
    const std::string& body = parser.Body();
    std::memcpy(buffer, body.data(), body.size());
    buffer[body.size()] = '\0';
    length = static_cast<int>(body.size());
    return 0;
}
