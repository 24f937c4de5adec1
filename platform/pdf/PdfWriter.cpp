#include "platform/pdf/PdfWriter.h"

#include <cstdio>

namespace {

constexpr int kBodyLeading = 12;     // points from one body line to the next
constexpr int kHeadingLeading = 18;  // a heading takes more room
constexpr int kTop = PdfWriter::kPageHeight - PdfWriter::kMargin;
constexpr int kBottom = PdfWriter::kMargin + 20;  // above the page number

std::string Format(const char* format, int a, int b = 0, int c = 0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

void TextAt(std::string& stream, const char* font, int size, int x, int y, const std::string& text) {
    stream += std::string("BT /") + font + Format(" %d Tf %d %d Td (", size, x, y) + EscapePdfText(text) + ") Tj ET\n";
}

}  // namespace

std::string EscapePdfText(const std::string& bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char c : bytes) {
        if (c == '\\' || c == '(' || c == ')') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c == 0x7F) {
            out += ' ';
        } else if (c >= 0x80) {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

void PdfWriter::NewPage() {
    m_pages.emplace_back();
    m_y = kTop - (m_header.IsEmpty() ? 0 : kHeadingLeading);
}

void PdfWriter::Place(const CString& text, bool heading) {
    const int leading = heading ? kHeadingLeading : kBodyLeading;
    // A heading keeps at least one line of its own below it.
    const int room = heading ? leading + kBodyLeading : leading;
    if (m_pages.empty() || m_y - room < kBottom) NewPage();
    m_y -= leading;
    std::string bytes(text.c_str(), static_cast<size_t>(text.GetLength()));
    if (bytes.size() > static_cast<size_t>(kBodyColumns)) bytes.resize(kBodyColumns);
    m_pages.back().push_back({bytes, heading, m_y});
}

void PdfWriter::AddHeading(const CString& text) { Place(text, true); }
void PdfWriter::AddLine(const CString& text) { Place(text, false); }
void PdfWriter::AddBlankLine() { Place(CString(), false); }

std::string PdfWriter::Build() const {
    // Objects: 1 catalog, 2 page tree, 3 and 4 the fonts, 5 the information
    // dictionary, then a page and its content stream for each page.
    std::vector<std::vector<Line>> pages = m_pages;
    if (pages.empty()) pages.emplace_back();
    const int count = static_cast<int>(pages.size());
    const int objects = 5 + 2 * count;

    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<size_t> offsets(static_cast<size_t>(objects) + 1, 0);
    auto object = [&](int number, const std::string& body) {
        offsets[static_cast<size_t>(number)] = out.size();
        out += Format("%d 0 obj\n", number) + body + "\nendobj\n";
    };

    object(1, "<< /Type /Catalog /Pages 2 0 R >>");
    std::string kids;
    for (int i = 0; i < count; ++i) kids += Format("%d 0 R ", 6 + 2 * i);
    object(2, "<< /Type /Pages /Kids [ " + kids + "] /Count " + Format("%d", count) + " >>");
    object(3, "<< /Type /Font /Subtype /Type1 /BaseFont /Courier /Encoding /WinAnsiEncoding >>");
    object(4, "<< /Type /Font /Subtype /Type1 /BaseFont /Courier-Bold /Encoding /WinAnsiEncoding >>");
    const std::string title(m_title.c_str(), static_cast<size_t>(m_title.GetLength()));
    object(5, "<< /Title (" + EscapePdfText(title) + ") /Producer (Pennywhistle) >>");

    const std::string header(m_header.c_str(), static_cast<size_t>(m_header.GetLength()));
    for (int i = 0; i < count; ++i) {
        std::string stream;
        if (!header.empty()) TextAt(stream, "F2", kBodySize, kMargin, kTop - kBodySize, header);
        for (const Line& line : pages[static_cast<size_t>(i)])
            if (!line.text.empty())
                TextAt(stream, line.heading ? "F2" : "F1", line.heading ? kHeadingSize : kBodySize, kMargin, line.y,
                       line.text);
        if (m_pageNumbers)
            TextAt(stream, "F1", kBodySize, kMargin, kMargin, Format("Page %d of %d", i + 1, count));
        const int page = 6 + 2 * i;
        object(page, Format("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 %d %d] ", kPageWidth, kPageHeight) +
                         "/Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> " + Format("/Contents %d 0 R >>", page + 1));
        object(page + 1, Format("<< /Length %d >>\nstream\n", static_cast<int>(stream.size())) + stream + "endstream");
    }

    const size_t xref = out.size();
    out += Format("xref\n0 %d\n", objects + 1);
    out += "0000000000 65535 f \n";
    for (int n = 1; n <= objects; ++n) {
        char entry[32];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets[static_cast<size_t>(n)]);
        out += entry;
    }
    out += Format("trailer\n<< /Size %d /Root 1 0 R /Info 5 0 R >>\nstartxref\n", objects + 1);
    out += std::to_string(xref) + "\n%%EOF\n";
    return out;
}
