/*
 * Keeps a delivered slip's texts in three stores: a box map keyed by the boxNumber attribute as
 * written, a map of field texts by slip-table id, and one map for each entry of a repeated group.
 * ParseCommon fills the tax year, the version and the box map. The lookups read these stores and
 * return "" or an empty string when nothing was delivered. The report header is built from the
 * name, the tax year and the version.
 */
#include "autofill/TaxSlip.h"

#include <cstring>
#include <string>

#include <tinyxml.h>

#include "autofill/ReportRows.h"
#include "platform/control/TextUtil.h"
#include "platform/control/XmlRead.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/SlipTable.h"

TaxSlip::TaxSlip(int slipType) : type(slipType) {}

TaxSlip::~TaxSlip() = default;

const char* TaxSlip::GetName() const { return GetSlipName(type); }

void TaxSlip::ReservedHook(void*) {}

// The lookup is by exact string, so "14" and "014" are different boxes.
const char* TaxSlip::GetBoxText(const char* box) const {
    if (!box) return "";
    const auto it = boxes.find(box);
    return it == boxes.end() ? "" : it->second.c_str();
}

double TaxSlip::GetBoxAmount(const char* box) const { return myStringToDouble(GetBoxText(box)); }

// For entry 0 the field map is checked first and the group's first entry second. Any miss returns
// the static kAbsent, so the returned reference stays valid.
const std::string& TaxSlip::FieldText(DWORD id, int entry) const {
    static const std::string kAbsent;
    if (entry == 0)
        if (const auto it = fields.find(id); it != fields.end()) return it->second;
    if (entry < 0 || entry >= EntryCount()) return kAbsent;
    const auto& values = entries[static_cast<size_t>(entry)];
    const auto it = values.find(id);
    return it == values.end() ? kAbsent : it->second;
}

bool TaxSlip::HasField(DWORD id, int entry) const {
    if (entry == 0 && fields.count(id)) return true;
    return entry >= 0 && entry < EntryCount() && entries[static_cast<size_t>(entry)].count(id) != 0;
}

// The number is written as plain decimal, so box 14 looks up "14" and never a box written as
// "014".
double TaxSlip::GetBoxAmount(int box) const { return GetBoxAmount(std::to_string(box).c_str()); }

CString TaxSlip::GetBoxText(int box) const { return CString::FromUtf8(GetBoxText(std::to_string(box).c_str())); }

// Uses the first row whose element matches the name exactly, with case counting, and reads entry 0
// only.
CString TaxSlip::GetNamedText(const char* name) const {
    if (!name) return CString();
    for (const SlipBox* row : SlipDeliveredRowsOf(type))
        if (std::strcmp(row->download.element, name) == 0) return CString::FromUtf8(FieldText(row->field.id));
    return CString();
}

// Children without text are skipped. A later child overwrites an earlier one under the same box. A
// TaxYear child that also carries a box number is stored in both places.
int TaxSlip::ParseCommon(const TiXmlElement* slipElement) {
    if (!slipElement) return 0;
    for (const TiXmlElement* child = slipElement->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* text = child->GetText();
        if (!text) continue;
        if (stringEndwith(child->Value(), "TaxYear")) taxYear = text;
        if (const char* box = child->Attribute("boxNumber")) boxes[box] = text;
    }
    version = getElementSubEleStringText(slipElement, "SlipVersionDescription");
    return 0;
}

int TaxSlip::WriteHtmlHeader(CString& out, int index) {
    out.AppendFormat("<h2 color=\"ff00ff\">%02d - %s</h2><br>", index, GetName());
    AppendLabelValue(out, CString::FromUtf8(taxYear), "Tax Year");
    AppendLabelValue(out, CString::FromUtf8(version), "Version");
    return 0;
}
