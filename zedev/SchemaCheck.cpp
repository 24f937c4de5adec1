#include "zedev/SchemaCheck.h"

#include <cstdarg>
#include <cstdio>

#include <libxml/parser.h>
#include <libxml/xmlschemas.h>

namespace {
// Parser options: no network access, no entity expansion beyond the
// predefined ones.
constexpr int kParseOptions = XML_PARSE_NONET;
}

T1XmlFileValidate::T1XmlFileValidate(const char* schemaPath) : m_schemaPath(schemaPath ? schemaPath : "") {}

T1XmlFileValidate::~T1XmlFileValidate() {
    if (m_schema) xmlSchemaFree(m_schema);
}

bool T1XmlFileValidate::LoadSchema() {
    if (m_schema) return true;
    xmlSchemaParserCtxtPtr parser = xmlSchemaNewParserCtxt(m_schemaPath.c_str());
    if (!parser) return false;
    xmlSchemaSetParserErrors(parser, &T1XmlFileValidate::OnSchemaError, &T1XmlFileValidate::OnSchemaError, nullptr);
    m_schema = xmlSchemaParse(parser);
    xmlSchemaFreeParserCtxt(parser);
    return m_schema != nullptr;
}

int T1XmlFileValidate::Validate(const char* xmlPath) {
    m_errors.clear();
    if (!m_schema || !xmlPath) return -100;
    xmlDocPtr doc = xmlReadFile(xmlPath, nullptr, kParseOptions | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!doc) return -100;
    xmlSchemaValidCtxtPtr ctxt = xmlSchemaNewValidCtxt(m_schema);
    if (!ctxt) {
        xmlFreeDoc(doc);
        return -100;
    }
    xmlSchemaSetValidErrors(ctxt, &T1XmlFileValidate::OnSchemaError, &T1XmlFileValidate::OnSchemaError, &m_errors);
    const int result = xmlSchemaValidateDoc(ctxt, doc);
    xmlSchemaFreeValidCtxt(ctxt);
    xmlFreeDoc(doc);
    return result;
}

void T1XmlFileValidate::PrintErrors() const {
    for (const std::string& e : m_errors) std::printf("%s\n", e.c_str());
}

void T1XmlFileValidate::OnSchemaError(void* context, const char* format, ...) {
    if (!context || !format) return;
    char buffer[4096];
    va_list args;
    va_start(args, format);
    const int n = std::vsnprintf(buffer, sizeof(buffer), format, args);
    va_end(args);
    if (n < 0) return;
    std::string message(buffer);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r')) message.pop_back();
    if (message.empty()) return;
    static_cast<std::vector<std::string>*>(context)->push_back(RewriteMessage(message));
}

std::string T1XmlFileValidate::RewriteMessage(const std::string& message) {
    const size_t p = message.find('}');
    std::string name;
    if (p == std::string::npos) {
        name = message;
    } else {
        const size_t q = message.find_first_of("':", p);
        name = message.substr(p + 1, q == std::string::npos ? std::string::npos : q - (p + 1));
    }
    const size_t r = message.find(']');
    const std::string rest = r == std::string::npos ? message : message.substr(r + 1);
    std::string text = name + ":\t" + rest;
    for (;;) {
        const size_t open = text.find('{');
        if (open == std::string::npos) break;
        const size_t close = text.find('}', open);
        if (close == std::string::npos) break;
        text.erase(open, close - open + 1);
    }
    return text;
}
