#pragma once
// Checks a written return XML file against the return schema
// ("t1return.xsd") with libxml2 and keeps the validator's messages in a
// short readable form ("Name:\texplanation") for the error sheet.
//
// The XML libraries are set up at start-up and released at exit
// (platform/control/XmlLibrary.h); a check frees only its own schema,
// contexts and document, so checks and transforms may follow each other
// in one process.

#include <string>
#include <vector>

struct _xmlSchema;

class T1XmlFileValidate {
public:
    explicit T1XmlFileValidate(const char* schemaPath);
    virtual ~T1XmlFileValidate();
    T1XmlFileValidate(const T1XmlFileValidate&) = delete;
    T1XmlFileValidate& operator=(const T1XmlFileValidate&) = delete;

    // True when the schema was built; messages about the schema itself are
    // not collected.
    bool LoadSchema();
    // 0 valid; -100 the file cannot be read as XML (or no schema is
    // loaded); otherwise the validator's non-zero result.
    int Validate(const char* xmlPath);
    const std::vector<std::string>& GetErrors() const { return m_errors; }
    void PrintErrors() const;

    // The error and warning callback handed to libxml2; the context is the
    // error list (null while the schema is parsed).
    static void OnSchemaError(void* context, const char* format, ...);
    // A validator message in its short form.
    static std::string RewriteMessage(const std::string& message);

private:
    std::string m_schemaPath;
    _xmlSchema* m_schema = nullptr;
    std::vector<std::string> m_errors;
};
