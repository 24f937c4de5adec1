#pragma once
// The small report markup the program writes for its text panes (the
// downloaded-data report, the validation sheet): a body tag with a face
// and a background colour, h1 to h3 blocks with a six-digit colour, br, ul
// and li. Reports hold text that came from outside (downloaded slips,
// names), so the converter lets through only these tags and their known
// attributes and shows everything else as text: no other tag, no link, no
// image or remote resource, no script.

#include <string>
#include <string_view>

// Converts the markup (UTF-8) to the rich text of a text pane: every
// character outside the known tags is escaped; the entities &amp; &lt;
// &gt; &quot; &apos; &#39; &nbsp; and numeric ones are read as the
// characters they stand for and shown as text. Unknown tags, attributes
// with other values and unclosed tags appear as typed.
std::string SmlToRichText(std::string_view markup);

// The same markup as plain text (tags dropped, br and li as line breaks).
std::string SmlToPlainText(std::string_view markup);
