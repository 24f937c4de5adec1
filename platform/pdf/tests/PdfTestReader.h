#pragma once
// Reads back what the PDF writer wrote, the way a viewer finds it: the
// trailer's startxref, the cross-reference table whose every entry must
// point at its "n 0 obj", each page's content stream by its /Length, and
// the strings its Tj operators show (escapes undone). Used by the tests
// of the writer and of the printable return.

#include <cstdlib>
#include <string>
#include <vector>

struct PdfReadBack {
    bool valid = false;
    std::string error;
    int objectCount = 0;
    std::vector<std::string> pageTexts;  // each page's strings, one per line
    std::string AllText() const {
        std::string all;
        for (const std::string& p : pageTexts) all += p;
        return all;
    }
};

inline std::string PdfUnescape(const std::string& s, size_t& i) {
    // s[i] is just past "("; stops past the closing ")".
    std::string out;
    int depth = 1;
    while (i < s.size()) {
        const char c = s[i++];
        if (c == '\\' && i < s.size()) {
            const char e = s[i++];
            if (e >= '0' && e <= '7') {
                int value = e - '0';
                for (int k = 0; k < 2 && i < s.size() && s[i] >= '0' && s[i] <= '7'; ++k) value = value * 8 + (s[i++] - '0');
                out += static_cast<char>(value);
            } else if (e == 'n') {
                out += '\n';
            } else {
                out += e;
            }
        } else if (c == '(') {
            ++depth;
            out += c;
        } else if (c == ')') {
            if (--depth == 0) break;
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

inline PdfReadBack ReadBackPdf(const std::string& pdf) {
    PdfReadBack r;
    auto fail = [&r](const std::string& why) {
        r.error = why;
        return r;
    };
    if (pdf.rfind("%PDF-1.4\n", 0) != 0) return fail("no PDF 1.4 header");
    const size_t eof = pdf.rfind("%%EOF");
    const size_t sx = pdf.rfind("startxref\n");
    if (eof == std::string::npos || sx == std::string::npos || sx > eof) return fail("no startxref/%%EOF");
    const size_t xref = std::strtoul(pdf.c_str() + sx + 10, nullptr, 10);
    if (pdf.compare(xref, 5, "xref\n") != 0) return fail("startxref does not point at the xref table");
    size_t at = xref + 5;
    char* end = nullptr;
    const long first = std::strtol(pdf.c_str() + at, &end, 10);
    const long size = std::strtol(end, &end, 10);
    if (first != 0 || size < 2) return fail("bad xref subsection");
    at = static_cast<size_t>(end - pdf.c_str()) + 1;
    if (pdf.compare(at, 20, "0000000000 65535 f \n") != 0) return fail("bad free entry");
    std::vector<size_t> offsets;
    for (long n = 1; n < size; ++n) {
        const size_t entry = at + 20 * static_cast<size_t>(n);
        if (entry + 20 > pdf.size() || pdf.compare(entry + 10, 10, " 00000 n \n") != 0) return fail("bad xref entry");
        const size_t offset = std::strtoul(pdf.substr(entry, 10).c_str(), nullptr, 10);
        const std::string head = std::to_string(n) + " 0 obj\n";
        if (pdf.compare(offset, head.size(), head) != 0) return fail("xref entry " + std::to_string(n) + " is off");
        offsets.push_back(offset);
    }
    if (pdf.find("trailer\n<< /Size " + std::to_string(size) + " /Root 1 0 R", at) == std::string::npos)
        return fail("bad trailer");
    r.objectCount = static_cast<int>(size - 1);
    // Content streams, in page order (the writer numbers them 7, 9, ...).
    for (size_t offset : offsets) {
        const size_t stream = pdf.find("stream\n", offset);
        const size_t length = pdf.find("<< /Length ", offset);
        if (length == std::string::npos || stream == std::string::npos || length > stream ||
            pdf.find("endobj", offset) < stream)
            continue;
        const size_t bytes = std::strtoul(pdf.c_str() + length + 11, nullptr, 10);
        const size_t body = stream + 7;
        if (pdf.compare(body + bytes, 9, "endstream") != 0) return fail("a stream's /Length is wrong");
        const std::string content = pdf.substr(body, bytes);
        std::string text;
        for (size_t i = content.find('('); i != std::string::npos; i = content.find('(', i)) {
            ++i;
            text += PdfUnescape(content, i) + "\n";
        }
        r.pageTexts.push_back(text);
    }
    r.valid = true;
    return r;
}
