#pragma once
// The slip table: one row per box (or other field) of every slip the return
// holds. A row gives the slip type, the field as the slip page shows it (id,
// name, kind, box, attributes, the page's label), the element the Auto-Fill
// service delivers it in with the download report's label for it, the slip
// total it adds to and where that total goes: a T1 line or a field of a
// receiving form, with its sign and what is taken of it on the way. The
// slip field tables, the slip totals, stage 1's posting of them, and the
// reading, report and apply step of downloaded slips all read this one
// table. Slips the service delivers that the return holds no slip of (the
// T5008, the RRSP contribution receipt) have rows that are only read and
// shown.
//
// What a slip does beyond adding a box to a total (a Quebec T4 counted
// apart, a T4E's benefits net of the exempt part, a T3's death benefits
// above the exemption) is a small named rule of the slip, referenced from
// the row of the box it concerns.
//
// Adding a slip type: its rows here (FieldsSlipXX() then builds its field
// table and its page's choices), its class in Slips.h/src/Slips.cpp, its
// totals in SlipsTotal.h when a total of its own is needed, and its page
// heading in src/LayoutsSlips.cpp. A slip the service delivers: its rows'
// delivered elements and report labels, and its element in the download's
// catalogue (autofill/TaxSlips.cpp).

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/forms/FormField.h"
#include "platform/forms/FormLayout.h"
#include "platform/forms/SlipsTotal.h"

class CFieldForm;

// A total of STRUCT_SLIPS_TOTAL, by its place in the record (resolved once,
// when the table is built; an array element is a total of its own).
struct SlipTotalRef {
    int offset = -1;  // -1: none
    bool operator==(const SlipTotalRef&) const = default;
    explicit operator bool() const { return offset >= 0; }
    double& In(STRUCT_SLIPS_TOTAL& t) const { return *reinterpret_cast<double*>(reinterpret_cast<char*>(&t) + offset); }
    double In(const STRUCT_SLIPS_TOTAL& t) const {
        return *reinterpret_cast<const double*>(reinterpret_cast<const char*>(&t) + offset);
    }
};
#define PW_SLIP_TOTAL(member) (SlipTotalRef{static_cast<int>(offsetof(STRUCT_SLIPS_TOTAL, member))})

// How a total reaches its destination.
enum class SlipPost : BYTE {
    Line,       // a T1 field the slips alone fill: assigned afresh
    Part,       // the slips' part of a T1 line the preparer can also type (T1C::SlipPart)
    Statement,  // added to a T1 income-statement line once the statements start again
    Field,      // a field of the receiving form, when the form is there (and its table carries it)
    Own,        // posted by the receiving form's own rule in stage 1 (StagedCalculation.cpp)
};
// What is taken of the total on its way (the named rules of a destination).
enum class SlipAdjust : BYTE {
    None,
    AboveDeathBenefitExemption,  // the part above the first $10,000 (T3 box 35)
    WithinScholarshipIncome,     // no more than the scholarships above the exemption put into income (T4A box 196)
    Magnitude,                   // the amount without its sign (a loss typed either way)
};
// A destination that brings its form: the form is created when the amount is there.
enum class SlipBrings : BYTE { No, WhenPresent, WhenPositive };

struct SlipTo {
    int form = 0;          // the receiving form type (kFormT1 for a T1 line)
    DWORD field = 0;       // the line or field id
    SlipPost post = SlipPost::Line;
    int part = -1;         // T1C::SlipPart of a Part
    double sign = 1;
    SlipAdjust adjust = SlipAdjust::None;
    SlipBrings brings = SlipBrings::No;
    SlipTotalRef from{};   // the total taken; none: the row's own

    constexpr SlipTo Minus() const { SlipTo t = *this; t.sign = -sign; return t; }
    constexpr SlipTo Taking(SlipAdjust a) const { SlipTo t = *this; t.adjust = a; return t; }
    constexpr SlipTo Bringing(SlipBrings b) const { SlipTo t = *this; t.brings = b; return t; }
    SlipTo Of(SlipTotalRef total) const { SlipTo t = *this; t.from = total; return t; }
};

// How a delivered element is written into its field.
enum class SlipDownload : BYTE {
    AsField,        // by the field's kind: a text as delivered, an amount, a count rounded
    Code,           // a yes/no code: 1 when its number is above 0.9, else 0
    Province,       // a province code
    PresentAmount,  // only from one cent on, and then the flag field set to 1
    MarkedAmount,   // the amount, and the flag field set to 1 whatever it holds
    Shown,          // read and shown in the download report; nothing is written into the form
};
// The element the Auto-Fill service delivers a field in, and the row the
// download report shows for it.
//
// An element that is a box number is read from the slip's children whose
// "boxNumber" attribute is that text; a name is matched against the end of
// a child's element name. On a slip whose rows name boxes, a named element
// is read only from children without a box number, unless the row says
// which box the service delivers it under (the T4's three codes of box 28,
// told apart by name). A later child of the same element wins. The fields
// of a repeated group (rows above 1) are read from the entries of the
// group the slip's catalogue entry names (autofill/TaxSlips.cpp).
struct SlipDelivered {
    const char* element = nullptr;  // the box number ("14") or the end of the element's name ("PayerName")
    SlipDownload how = SlipDownload::AsField;
    DWORD flag = 0;                 // the field a PresentAmount or MarkedAmount sets
    const char* report = nullptr;   // the download report's label; none: not shown (but see pageLabel)
    const char* skip = "";          // a value the report leaves out (a code 0), compared without case
    const char* underBox = nullptr; // the box number a named element is delivered under
    DWORD reportAfter = 0;          // shown after the row of that field instead of in table order
    bool pageLabel = false;         // the report shows "Box <box> - <the page's label>"
    constexpr SlipDelivered() = default;
    constexpr SlipDelivered(const char* e, SlipDownload h = SlipDownload::AsField, DWORD f = 0)  // NOLINT: rows name the element alone
        : element(e), how(h), flag(f) {}

    // The row the report shows, its value left out when it equals skip.
    constexpr SlipDelivered Reported(const char* label, const char* skipValue = "") const {
        SlipDelivered d = *this;
        d.report = label;
        d.skip = skipValue;
        return d;
    }
    // The report shows the box and the page's label.
    constexpr SlipDelivered ReportedAsOnPage() const { SlipDelivered d = *this; d.pageLabel = true; return d; }
    constexpr SlipDelivered Under(const char* box) const { SlipDelivered d = *this; d.underBox = box; return d; }
    constexpr SlipDelivered ReportedAfter(DWORD field) const { SlipDelivered d = *this; d.reportAfter = field; return d; }
    bool IsBox() const;  // the element is a box number
};

// Who the slips belong to, for the rules that ask.
struct SlipContext {
    bool senior = false;  // 65 or over at the end of the year
};
// A slip's own rule for one of its boxes: adds what the box brings beyond
// the row's plain total, reading the slip's other boxes by id.
using SlipRule = void (*)(STRUCT_SLIPS_TOTAL& totals, const CFieldForm& slip, const SlipContext& context);

// How the slip page offers a field's stored values (none: as its kind).
struct SlipChoices {
    std::span<const LayoutChoice> list{};
    bool radios = false;
};

struct SlipBox {
    int slipType;
    FieldDef field;                // id (the box number for a box), name, kind, box, attributes, label, page, tab, rows
    SlipDelivered download{};      // the delivered element the apply step writes into the field
    SlipTotalRef total{};          // the total the box adds to, slip by slip
    SlipRule rule = nullptr;       // the slip's own rule for the box
    std::vector<SlipTo> to{};      // where the total goes
    SlipChoices choices{};         // the stored values the page offers by name
};

// The table, in slip-type order, each slip's rows in its page's order.
const std::vector<SlipBox>& SlipTable();
// The rows of one slip type (empty for a type without rows).
std::span<const SlipBox* const> SlipBoxesOf(int slipType);

// The rows of one slip type that name a delivered element, in table order:
// what the download reader reads. A slip the service delivers but the
// return does not hold (the T5008, the RRSP contribution receipt) has its
// rows here too, every one Shown.
std::span<const SlipBox* const> SlipDeliveredRowsOf(int slipType);
// The download report's rows of one slip type, in the report's order (table
// order, a row with reportAfter moved behind that field's row).
// SlipReportLabel gives a row's label.
std::span<const SlipBox* const> SlipReportRowsOf(int slipType);
// The label the download report shows for a row: its report label, or the
// box and the page's label ("Box 39 - Security options deductions ...").
std::string SlipReportLabel(const SlipBox& row);

// The page layout of the fields of one slip type that offer choices (the
// field table gives every field's label, page and tab).
std::span<const FieldLayout> SlipFieldLayouts(int slipType);

// Adds one slip to the totals: every row's plain total, then its rules, in
// the slip's row order. Slips of a type without rows add nothing.
void AddSlipToTotals(STRUCT_SLIPS_TOTAL& totals, int slipType, const CFieldForm& slip, const SlipContext& context);

// One place slip totals go, with every total that goes there (in table
// order), built once from the rows.
struct SlipContribution {
    SlipTotalRef total;
    double sign;
    SlipAdjust adjust;
};
struct SlipDestination {
    int form;
    DWORD field;
    SlipPost post;
    int part;
    SlipBrings brings;
    std::vector<SlipContribution> from;
};
const std::vector<SlipDestination>& SlipDestinations();
// The destination of that form, field and kind (std::logic_error without
// one: a programming error). Look it up once and keep the reference.
const SlipDestination& SlipDestinationOf(int form, DWORD field, SlipPost post);
// The amount a destination receives from the totals.
double SlipDestinationAmount(const SlipDestination& destination, const STRUCT_SLIPS_TOTAL& totals);
// The value a row's box brings to its destination, for an amount alone on
// one slip (the adjustments of the destination applied).
double SlipAdjusted(SlipAdjust adjust, double amount, const STRUCT_SLIPS_TOTAL& totals);
