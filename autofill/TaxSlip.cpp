#include "autofill/TaxSlip.h"

#include <string>

#include <tinyxml.h>

#include "autofill/ReportRows.h"
#include "platform/control/TextUtil.h"
#include "platform/control/XmlRead.h"
#include "platform/forms/FormsInfo.h"

TaxSlip::TaxSlip(int slipType) : type(slipType) {}

TaxSlip::~TaxSlip() = default;

const char* TaxSlip::GetName() const { return GetSlipName(type); }

int TaxSlip::ParseXml(const TiXmlElement*) { return 0; }

void TaxSlip::ReservedHook(void*) {}

const char* TaxSlip::GetBoxText(const char* box) const {
    if (!box) return "";
    const auto it = boxes.find(box);
    return it == boxes.end() ? "" : it->second.c_str();
}

double TaxSlip::GetBoxAmount(const char* box) const { return myStringToDouble(GetBoxText(box)); }

const std::string* TaxSlip::DeliveredText(const char* element, int row) const {
    static const std::string kAbsent;
    if (!element || !*element || row != 0) return nullptr;
    for (const char* c = element; *c; ++c)
        if (*c < '0' || *c > '9') return nullptr;
    const auto it = boxes.find(element);
    return it == boxes.end() ? &kAbsent : &it->second;
}

double TaxSlip::GetBoxAmount(int box) const { return GetBoxAmount(std::to_string(box).c_str()); }

CString TaxSlip::GetBoxText(int box) const { return CString::FromUtf8(GetBoxText(std::to_string(box).c_str())); }

CString TaxSlip::GetNamedText(const char*) const { return CString(); }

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
