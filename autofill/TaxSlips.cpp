// The slip catalogue and the one reader of delivered slips: each child
// element of a slip element is matched with the slip table's rows of its
// type (platform/forms/SlipTable.h) and kept under the row's field id; the
// report shows the rows the table labels. What a slip copies into the
// return is in TaxSlipsApply.cpp.
#include "autofill/TaxSlips.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

#include <tinyxml.h>

#include "autofill/ReportRows.h"
#include "platform/control/TextUtil.h"
#include "platform/control/XmlRead.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/SlipTable.h"

namespace {

// The T4's employer name: the service writes the apostrophe of some names
// as the byte 0x19.
void MendApostrophes(TaxSlip& slip) {
    constexpr DWORD kEmployerName = 1;
    if (const auto it = slip.fields.find(kEmployerName); it != slip.fields.end())
        std::replace(it->second.begin(), it->second.end(), '\x19', '\'');
}

constexpr DeliveredSlipKind kCatalogue[] = {
    {.element = "T4Slip", .type = kSlipT4, .mend = MendApostrophes},
    {.element = "T4ASlip", .type = kSlipT4A},
    {.element = "T4APSlip", .type = kSlipT4AP},
    {.element = "T4RSPSlip", .type = kSlipT4RSP},
    {.element = "T4ESlip", .type = kSlipT4E},
    {.element = "T4AOASSlip", .type = kSlipT4AOAS},
    {.element = "T4RIFSlip", .type = kSlipT4RIF},
    {.element = "T5Slip", .type = kSlipT5, .calculatesWhenApplied = true},
    {.element = "T3Slip", .type = kSlipT3, .calculatesWhenApplied = true},
    {.element = "T5007Slip", .type = kSlipT5007},
    {.element = "RC62Slip", .type = kSlipRC62},
    {.element = "RC210Slip", .type = kSlipRC210},
    {.element = "T5008Slip", .type = kSlipT5008},
    {.element = "RRSPContributionReceiptSlip", .type = kSlipRRSPReceipt},
    {.element = "ManitobaRentAssistSlip", .type = kSlipMBShelter},
    {.element = "PRPPSlip", .type = kSlipPRPP},
    {.element = "T1204Slip", .type = kSlipT1204},
    {.element = "T2202Slip",
     .type = kSlipT2202,
     .group = "TuitionSessionPeriods",
     .entry = "TuitionSessionPeriod",
     .entryHeading = "Session"},
};

// A field of the slip's repeated group.
bool InGroup(const SlipBox& row) { return row.field.rows > 1; }

// The row a child element with text delivers, or null. A box number is
// compared exactly with the rows' box numbers; a name by its end with the
// rows' named elements. On a slip whose rows name boxes, a child with a
// box number reaches a named row only when the row is delivered under that
// box, and a child without one only the rows that are not.
const SlipBox* RowOfChild(std::span<const SlipBox* const> rows, bool boxKeyed, const TiXmlElement& child) {
    const char* box = child.Attribute("boxNumber");
    for (const SlipBox* row : rows) {
        const SlipDelivered& d = row->download;
        if (InGroup(*row)) continue;
        if (d.IsBox()) {
            if (box && std::strcmp(box, d.element) == 0) return row;
            continue;
        }
        if (boxKeyed && (d.underBox ? !box || std::strcmp(box, d.underBox) != 0 : box != nullptr)) continue;
        if (stringEndwith(child.Value(), d.element)) return row;
    }
    return nullptr;
}

}  // namespace

int TaxSlip::ParseXml(const TiXmlElement* slipElement) {
    if (!slipElement) return 0;
    const auto rows = SlipDeliveredRowsOf(type);
    const bool boxKeyed = std::any_of(rows.begin(), rows.end(), [](const SlipBox* r) { return r->download.IsBox(); });

    // The slip's own children, in document order: a later child of the same
    // element wins; every row naming the element takes its text.
    for (const TiXmlElement* child = slipElement->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* text = child->GetText();
        if (!text) continue;
        const SlipBox* match = RowOfChild(rows, boxKeyed, *child);
        if (!match) continue;
        for (const SlipBox* row : rows)
            if (!InGroup(*row) && std::strcmp(row->download.element, match->download.element) == 0)
                fields[row->field.id] = text;
    }

    // The repeated group: as many entries as its fields hold, each entry's
    // children by their exact names (a missing child is an empty text).
    const DeliveredSlipKind* kind = DeliveredSlipKindOf(type);
    if (kind && kind->group && kind->entry) {
        size_t most = 0;
        for (const SlipBox* row : rows)
            if (InGroup(*row)) most = most ? std::min<size_t>(most, row->field.rows) : row->field.rows;
        const TiXmlElement* entry =
            MyTiXmlHandle(slipElement).FirstChildElement(kind->group).FirstChildElement(kind->entry).ToElement();
        for (; entry && entries.size() < most; entry = entry->NextSiblingElement()) {
            auto& values = entries.emplace_back();
            for (const SlipBox* row : rows)
                if (InGroup(*row)) values[row->field.id] = getElementSubEleStringText(entry, row->download.element);
        }
    }
    if (kind && kind->mend) kind->mend(*this);
    return 0;
}

int TaxSlip::WriteHtml(CString& out, int) {
    const auto rows = SlipReportRowsOf(type);
    auto row = [&](const SlipBox& r, int entry) {
        AppendLabelValue(out, CString::FromUtf8(FieldText(r.field.id, entry)), SlipReportLabel(r).c_str(), r.download.skip);
    };
    out += "<h1 color=\"000000\">";
    for (const SlipBox* r : rows)
        if (!InGroup(*r)) row(*r, 0);
    const DeliveredSlipKind* kind = DeliveredSlipKindOf(type);
    for (int i = 0; i < EntryCount(); ++i) {
        out += "<br>\n";
        out.AppendFormat("%s: %d<br>\n", kind && kind->entryHeading ? kind->entryHeading : "Entry", i + 1);
        for (const SlipBox* r : rows)
            if (InGroup(*r)) row(*r, i);
    }
    out += "</h1>";
    return 0;
}

const DeliveredSlipKind* DeliveredSlipKindOf(const char* elementName) {
    if (!elementName) return nullptr;
    // The local name: what follows the first colon, if any.
    const char* colon = std::strchr(elementName, ':');
    const char* local = colon ? colon + 1 : elementName;
    for (const DeliveredSlipKind& kind : kCatalogue)
        if (strcasecmp(local, kind.element) == 0) return &kind;
    return nullptr;
}

const DeliveredSlipKind* DeliveredSlipKindOf(int slipType) {
    for (const DeliveredSlipKind& kind : kCatalogue)
        if (kind.type == slipType) return &kind;
    return nullptr;
}

TaxSlip* NewTaxSlipForElement(const char* elementName) {
    const DeliveredSlipKind* kind = DeliveredSlipKindOf(elementName);
    return kind ? new TaxSlip(kind->type) : nullptr;
}

const char* SlipElementName(int slipType) {
    const DeliveredSlipKind* kind = DeliveredSlipKindOf(slipType);
    return kind ? kind->element : nullptr;
}

std::unique_ptr<TaxSlip> ReadTaxSlip(const TiXmlElement* slipElement) {
    if (!slipElement) return nullptr;
    std::unique_ptr<TaxSlip> slip(NewTaxSlipForElement(slipElement->Value()));
    if (!slip) return nullptr;
    slip->ParseCommon(slipElement);
    slip->ParseXml(slipElement);
    return slip;
}
