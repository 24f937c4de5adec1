#include "platform/control/Template.h"

#include "platform/control/TextUtil.h"

namespace {

bool isKeyChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Fills one line (with its line end); false when a key is absent.
bool fillLine(std::string_view line, const TemplateKeyMap& keys, std::string& out) {
    const size_t start = out.size();
    size_t i = 0;
    while (i < line.size()) {
        const size_t open = line.find("{{", i);
        if (open == std::string_view::npos) break;
        size_t k = open + 2;
        while (k < line.size() && isKeyChar(line[k])) ++k;
        if (k == open + 2 || line.substr(k, 2) != "}}") {
            // Not a placeholder: copy the first "{" only, so that in "{{{e}}"
            // the placeholder that opens at the second brace is still seen.
            out.append(line.substr(i, open + 1 - i));
            i = open + 1;
            continue;
        }
        const auto it = keys.find(std::string(line.substr(open + 2, k - open - 2)));
        if (it == keys.end()) {
            out.resize(start);
            return false;
        }
        out.append(line.substr(i, open - i));
        out.append(it->second);
        i = k + 2;
    }
    out.append(line.substr(i));
    return true;
}

}  // namespace

std::string FillTemplateText(std::string_view text, const TemplateKeyMap& keys) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const size_t nl = text.find('\n');
        const size_t len = nl == std::string_view::npos ? text.size() : nl + 1;
        fillLine(text.substr(0, len), keys, out);
        text.remove_prefix(len);
    }
    return out;
}

int processTemplatePart(FILE* out, const char* templatePath, const TemplateKeyMap& keys) {
    CString text;
    if (!loadFileToString(templatePath, text)) return TEMPLATE_MISSING;
    if (!out) return TEMPLATE_WRITE_FAILED;
    const std::string filled = FillTemplateText(text.str(), keys);
    if (std::fwrite(filled.data(), 1, filled.size(), out) != filled.size() || std::fflush(out) != 0)
        return TEMPLATE_WRITE_FAILED;
    return TEMPLATE_OK;
}

int processTemplatePartInString(const char* templatePath, const TemplateKeyMap& keys, CString& out, int append) {
    CString text;
    if (!loadFileToString(templatePath, text)) return TEMPLATE_MISSING;
    const std::string filled = FillTemplateText(text.str(), keys);
    if (append)
        out.str() += filled;
    else
        out = CString(filled);
    return TEMPLATE_OK;
}
