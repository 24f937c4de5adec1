#pragma once
// A small writer of text-only PDF 1.4 documents: US Letter pages of lines
// in the standard Courier fonts (regular for the body, bold for headings),
// which every viewer has, encoded in WinAnsiEncoding: the Windows-1252 a
// CString holds, so texts go in byte for byte. Lines that do not fit start
// a new page. The result is one complete file with its cross-reference
// table; nothing is read from outside.

#include <string>
#include <vector>

#include "platform/mfc/CString.h"

class PdfWriter {
public:
    static constexpr int kPageWidth = 612;   // points, 8.5 in
    static constexpr int kPageHeight = 792;  // points, 11 in
    static constexpr int kMargin = 40;
    static constexpr int kBodySize = 9;      // body font size, points
    static constexpr int kHeadingSize = 11;
    // Characters of body text a line holds (Courier is 0.6 em wide).
    static constexpr int kBodyColumns = (kPageWidth - 2 * kMargin) * 10 / (kBodySize * 6);

    // The document's title (its information dictionary).
    void SetTitle(const CString& title) { m_title = title; }
    // A line at the top of every page; empty: none.
    void SetPageHeader(const CString& header) { m_header = header; }
    // "Page n of m" at the foot of every page.
    void SetPageNumbers(bool on) { m_pageNumbers = on; }

    void AddHeading(const CString& text);
    // Longer lines are cut at kBodyColumns characters.
    void AddLine(const CString& text);
    void AddBlankLine();
    // The following lines start on a page of their own.
    void NewPage();

    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    // The whole file.
    std::string Build() const;

private:
    struct Line {
        std::string text;
        bool heading;
        int y;
    };
    void Place(const CString& text, bool heading);
    std::vector<std::vector<Line>> m_pages;
    int m_y = 0;
    CString m_title;
    CString m_header;
    bool m_pageNumbers = true;
};

// A PDF literal string's body: "\", "(" and ")" escaped, bytes outside
// printable ASCII as three-digit octal escapes, line breaks and other
// control characters as blanks.
std::string EscapePdfText(const std::string& bytes);
