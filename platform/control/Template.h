#pragma once
// The template filler of the ".xmt" parts: CRA request documents, SOAP
// envelopes and small HTML pages are kept as text files with placeholders
// and filled from a key map.
//
// Placeholder syntax: {{key}}, the key made of letters, digits and "_".
// - A key of the map is replaced by its value, as is (values that go into
//   XML are escaped by the caller, see convertToXMLString).
// - A key set to "" leaves its line with the placeholder removed.
// - A line holding a placeholder whose key is not in the map is left out
//   whole, line end included: optional elements sit on lines of their own.
// - "{{" that does not open a well-formed placeholder is copied unchanged.

#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include "platform/mfc/CString.h"

using TemplateKeyMap = std::map<std::string, std::string>;

// Results of the fillers.
constexpr int TEMPLATE_OK = 0;
constexpr int TEMPLATE_MISSING = -1;      // the template cannot be read
constexpr int TEMPLATE_WRITE_FAILED = -2;  // the output cannot be written

// The filled text of a template text.
std::string FillTemplateText(std::string_view templateText, const TemplateKeyMap& keys);

// Fills the template file into an open output file.
int processTemplatePart(FILE* out, const char* templatePath, const TemplateKeyMap& keys);

// Fills the template file into `out`: replacing its text when append is 0,
// after its text otherwise. On failure `out` is left as it was.
int processTemplatePartInString(const char* templatePath, const TemplateKeyMap& keys, CString& out, int append);
