#pragma once
// The printable return: one person's return as a listing of its forms and
// slips, each line with its CRA line (or box) number, its wording and its
// amount or text. It is a line listing, not the CRA form images.

#include "platform/mfc/CString.h"

class CTaxDataYear2004;
class PdfWriter;

// Print flags of the print options: what goes out besides the return.
constexpr int kPrintClientLetter = 4;
constexpr int kPrintInvoice = 8;
// Format values: 0 the preparer's copy, 1 the T1 condensed format for CRA
// filing (the lines that carry a CRA line number, no slips).
constexpr int kPrintFormatCondensed = 1;

struct PrintoutOptions {
    bool spouse = false;  // the spouse's return of a coupled file
    int format = 0;
    int pageId = 0;       // a form's id: that form only; 0 the whole return
    int printFlags = 0;
    bool logo = true;     // the product line at the top of the first page
    bool header = true;   // the person's name at the top of every page
    bool tailer = true;   // "Page n of m" at the foot of every page
};

// The listing of the chosen person into the writer. False when that
// person has no return (a spouse on a single return) or the page id
// names no form of the person.
bool WriteReturnPrintout(CTaxDataYear2004& ret, const PrintoutOptions& options, PdfWriter& pdf);
