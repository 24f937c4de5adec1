// The slip catalogue: each class's reading of its slip element, the
// elements it keeps by name, and its report body. What a slip copies into
// the return is the slip table's (TaxSlipsApply.cpp).
#include "autofill/TaxSlips.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <strings.h>
#include <functional>
#include <initializer_list>

#include <tinyxml.h>

#include "autofill/ReportRows.h"
#include "platform/control/TextUtil.h"
#include "platform/control/XmlRead.h"
#include "platform/forms/FormTypes.h"

namespace {

struct BoxField {
    const char* box;
    std::string* field;
};


// Visits the slip element's child elements that carry text, in document
// order.
void ForEachTextChild(const TiXmlElement* slip,
                      const std::function<void(const TiXmlElement& child, const char* text)>& visit) {
    if (!slip) return;
    for (const TiXmlElement* child = slip->FirstChildElement(); child; child = child->NextSiblingElement())
        if (const char* text = child->GetText()) visit(*child, text);
}

// Box-keyed reading: a child with a "boxNumber" fills the field of that box
// (exact text), one without it fills the name field when its element name
// ends with nameSuffix. A later child of the same box wins.
void ReadBoxKeyed(const TiXmlElement* slip, std::initializer_list<BoxField> fields, const char* nameSuffix = nullptr,
                  std::string* name = nullptr) {
    ForEachTextChild(slip, [&](const TiXmlElement& child, const char* text) {
        if (const char* box = child.Attribute("boxNumber")) {
            for (const BoxField& f : fields)
                if (std::strcmp(box, f.box) == 0) {
                    *f.field = text;
                    break;
                }
        } else if (name && nameSuffix && stringEndwith(child.Value(), nameSuffix)) {
            *name = text;
        }
    });
}

// Name-keyed reading: the first field whose suffix ends the element name.
template <class Fields>
void ReadNameKeyed(const TiXmlElement* slip, const Fields& fields) {
    ForEachTextChild(slip, [&](const TiXmlElement& child, const char* text) {
        for (const auto& [suffix, field] : fields)
            if (stringEndwith(child.Value(), suffix)) {
                *field = text;
                break;
            }
    });
}

// A class's own field for an element it keeps by name (the names listed
// with their fields), or the slip's boxes.
template <class Fields>
const std::string* NamedOrBox(const TaxSlip& slip, const char* element, int row, const Fields& named) {
    if (row == 0 && element)
        for (const auto& [name, field] : named)
            if (std::strcmp(element, name) == 0) return field;
    return slip.TaxSlip::DeliveredText(element, row);
}

// One report row of a delivered text (UTF-8) into the report (the
// program's 8-bit text).
void Row(CString& out, const char* label, const std::string& value, const char* skip = "") {
    AppendLabelValue(out, CString::FromUtf8(value), label, skip);
}

struct MapRow {
    const char* label;
    const char* box;
};

void MapRows(CString& out, const TaxSlip& slip, std::initializer_list<MapRow> rows) {
    for (const MapRow& r : rows) Row(out, r.label, slip.GetBoxText(r.box));
}

struct FieldRow {
    const char* label;
    const std::string* value;
    const char* skip = "";
};

void FieldRows(CString& out, std::initializer_list<FieldRow> rows) {
    for (const FieldRow& r : rows) Row(out, r.label, *r.value, r.skip);
}

void Open(CString& out) { out += "<h1 color=\"000000\">"; }
void Close(CString& out) { out += "</h1>"; }

}  // namespace

// ---- T4

TaxSlipT4::TaxSlipT4() : TaxSlip(kSlipT4) {}

namespace {
// The three exemption codes of box 28, told apart by element name.
template <class Slip>
auto T4Codes(Slip& s) {
    return std::array{std::pair{"CPPQPPExemptCode", &s.cppQppExemptCode},
                      std::pair{"EmploymentInsurancePremiumExemptCode", &s.eiExemptCode},
                      std::pair{"ProvincialParentalInsurancePlanExemptCode", &s.ppipExemptCode}};
}
}  // namespace

int TaxSlipT4::ParseXml(const TiXmlElement* slip) {
    const BoxField fields[] = {{"10", &box10}, {"14", &box14}, {"16", &box16}, {"17", &box17}, {"18", &box18},
                               {"20", &box20}, {"22", &box22}, {"24", &box24}, {"26", &box26}};
    ForEachTextChild(slip, [&](const TiXmlElement& child, const char* text) {
        const char* name = child.Value();
        if (const char* box = child.Attribute("boxNumber")) {
            for (const BoxField& f : fields)
                if (std::strcmp(box, f.box) == 0) {
                    *f.field = text;
                    return;
                }
            if (std::strcmp(box, "28") != 0) return;
            for (const auto& [code, field] : T4Codes(*this))
                if (stringEndwith(name, code)) {
                    *field = text;
                    return;
                }
        } else if (stringEndwith(name, kNameElement)) {
            employerName = text;
            // The service writes the apostrophe of some names as the byte 0x19.
            std::replace(employerName.begin(), employerName.end(), '\x19', '\'');
        }
    });
    return 0;
}

const std::string* TaxSlipT4::DeliveredText(const char* element, int row) const {
    const auto codes = T4Codes(*this);
    if (row == 0 && element)
        for (const auto& [code, field] : codes)
            if (std::strcmp(element, code) == 0) return field;
    return NamedOrBox(*this, element, row, std::array{std::pair{kNameElement, &employerName}});
}

int TaxSlipT4::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Employer", &employerName},
                    {"Box 10 - Province", &box10},
                    {"Box 14 - Employment Income", &box14},
                    {"Box 16 - CPP Contribution", &box16},
                    {"Box 17 - QPP Contribution", &box17},
                    {"Box 18 - EI Premium Amount", &box18},
                    {"Box 20 - RPP Contribution", &box20},
                    {"Box 22 - Income Tax Deducted", &box22},
                    {"Box 24 - EI Insurable Earning", &box24},
                    {"Box 26 - CPP/QPP Pensionable Earning", &box26},
                    {"Box 28 - CPP/QPP exempt", &cppQppExemptCode, "0"},
                    {"Box 28 - EI exempt", &eiExemptCode, "0"},
                    {"Box 28 - PPIP exempt", &ppipExemptCode, "0"}});
    MapRows(out, *this,
            {{"Box 42 - Employment Commissions", "42"},
             {"Box 44 - Union Due", "44"},
             {"Box 46 - Charitable Donation", "46"},
             {"Box 52 - Pension Adjustment", "52"},
             {"Box 55 - Quebec PPIP premium", "55"},
             {"Box 56 - Quebec PPIP insurable earning", "56"},
             {"Box 66 - Eligible retiring allowance", "66"},
             {"Box 67 - Non-eligible retiring allowance", "67"},
             {"Box 71 - Indian Exempt Income Employment Amount", "71"}});
    Close(out);
    return 0;
}

// ---- T4A

TaxSlipT4A::TaxSlipT4A() : TaxSlip(kSlipT4A) {}

int TaxSlipT4A::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip, {}, kNameElement, &payerName);
    return 0;
}

const std::string* TaxSlipT4A::DeliveredText(const char* element, int row) const {
    return NamedOrBox(*this, element, row, std::array{std::pair{kNameElement, &payerName}});
}

int TaxSlipT4A::WriteHtml(CString& out, int) {
    Open(out);
    Row(out, "Payer", payerName);
    MapRows(out, *this,
            {{"Box 16 - Pension Superannuation Payment", "16"},
             {"Box 18 - Lumpsum Payment", "18"},
             {"Box 20 - Self-employment commission", "20"},
             {"Box 22 - Income Tax Deducted", "22"},
             {"Box 24 - Annuity Income Amount", "24"},
             {"Box 28 - Other Income", "28"},
             {"Box 30 - Patronage allocations", "30"},
             {"Box 32 - Registered pension plan contribution (past service)", "32"},
             {"Box 34 - Pension adjustment", "34"},
             {"Box 40 - RESP accumulated income payments", "40"},
             {"Box 42 - RESP educational assisstance payments", "42"},
             {"Box 46 - Charitable Donation Amount", "46"},
             {"Box 48 - Fees for services", "48"},
             {"Box 104 - Research grants", "104"},
             {"Box 105 - Scholarships, bursaries", "105"},
             {"Box 106 - Death benefits", "106"},
             {"Box 107 - Payments from a wage-loss replacement plan", "107"},
             {"Box 109 - Periodic payments from unregistered plan", "109"},
             {"Box 118 - Medical premium benefits", "118"},
             {"Box 119 - Premium paid to group life insurance plan", "119"},
             {"Box 124 - Board and lodging at special work sites", "124"},
             {"Box 125 - Disability benefits paid out of a pension plan", "125"},
             {"Box 128 - Veterans' benefits eligible for pension splitting", "128"},
             {"Box 131 - RDSP Income", "131"},
             {"Box 127 - Veteran's benefit", "127"},
             {"Box 196 - Tuition assistance for adult basic education", "196"}});
    Close(out);
    return 0;
}

// ---- T4A(P)

TaxSlipT4AP::TaxSlipT4AP() : TaxSlip(kSlipT4AP) {}

int TaxSlipT4AP::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip, {{"13", &box13}, {"14", &box14}, {"15", &box15}, {"16", &box16}, {"17", &box17}, {"18", &box18},
                        {"19", &box19}, {"20", &box20}, {"21", &box21}, {"22", &box22}, {"23", &box23}});
    return 0;
}

int TaxSlipT4AP::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Box 13 - Effective Date", &box13},
                    {"Box 14 - Retirement Benefit Amount", &box14},
                    {"Box 15 - Survivor Benefit Amount", &box15},
                    {"Box 16 - Disability Benefit Amount", &box16},
                    {"Box 17 - Child Benefit Amount", &box17},
                    {"Box 18 - Death Benefit Amount", &box18},
                    {"Box 19 - Post-retirement Benefit Amount", &box19},
                    {"Box 20 - Taxable Benefit Amount", &box20},
                    {"Box 21 - Number of Disability Month", &box21},
                    {"Box 22 - Income Tax Deducted", &box22},
                    {"Box 23 - Number of Retirement Month", &box23}});
    Close(out);
    return 0;
}

// ---- T4RSP

TaxSlipT4RSP::TaxSlipT4RSP() : TaxSlip(kSlipT4RSP) {}

int TaxSlipT4RSP::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip,
                 {{"16", &box16}, {"18", &box18}, {"20", &box20}, {"22", &box22}, {"24", &box24}, {"25", &box25},
                  {"26", &box26}, {"27", &box27}, {"28", &box28}, {"30", &box30}, {"34", &box34}, {"35", &box35}},
                 kNameElement, &payerName);
    return 0;
}

const std::string* TaxSlipT4RSP::DeliveredText(const char* element, int row) const {
    return NamedOrBox(*this, element, row, std::array{std::pair{kNameElement, &payerName}});
}

int TaxSlipT4RSP::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Payer:", &payerName},
                    {"Box 16 - RRSP Annuity Income Amount", &box16},
                    {"Box 18 - Refund of Premiums", &box18},
                    {"Box 20 - Refund of Excess Contributions", &box20},
                    {"Box 22 - RRSP Withdrawal Amount", &box22},
                    {"Box 24 - RRSP Spouse Contribution", &box24},
                    {"Box 25 - LLP Withdrawl", &box25},
                    {"Box 26 - Amounts Deemed Received on Deregistration", &box26},
                    {"Box 27 - HBP Withdrawl", &box27},
                    {"Box 28 - Other Income or Deductions", &box28},
                    {"Box 30 - Income Tax Deducted", &box30},
                    {"Box 34 - Amounts deemed received on death", &box34},
                    {"Box 35 - Transfers on Breakdown of Marriage or Common-law part", &box35}});
    Close(out);
    return 0;
}

// ---- T4E

TaxSlipT4E::TaxSlipT4E() : TaxSlip(kSlipT4E) {}

int TaxSlipT4E::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip, {{"7", &box7},   {"14", &box14}, {"15", &box15}, {"17", &box17}, {"18", &box18},
                        {"20", &box20}, {"21", &box21}, {"22", &box22}, {"23", &box23}, {"26", &box26},
                        {"27", &box27}, {"30", &box30}, {"33", &box33}});
    return 0;
}

int TaxSlipT4E::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Box 7 - Repayment Rate (%25)", &box7},
                    {"Box 14 - EI Benefit Payment Amount", &box14},
                    {"Box 15 - Regular EI Benefit Payment", &box15},
                    {"Box 17 - EI Support Payment", &box17},
                    {"Box 18 - Tax Exempt EI Amount", &box18},
                    {"Box 20 - Taxable Tuition Assistance Amount", &box20},
                    {"Box 21 - Non-Taxable Tuition Assistance Amount", &box21},
                    {"Box 22 - Income Tax Deducted", &box22},
                    {"Box 23 - Quebec Income Tax Deducted", &box23},
                    {"Box 26 - EI Overpayment Repayment", &box26},
                    {"Box 27 - Income Tax Deducted Reversal Amount", &box27},
                    {"Box 30 - EI Repayment Amount", &box30},
                    {"Box 33 - Consolidated Revenue Fund Payment Amount", &box33}});
    Close(out);
    return 0;
}

// ---- T4A(OAS)

TaxSlipT4AOAS::TaxSlipT4AOAS() : TaxSlip(kSlipT4AOAS) {}

int TaxSlipT4AOAS::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip,
                 {{"18", &box18}, {"19", &box19}, {"20", &box20}, {"21", &box21}, {"22", &box22}, {"23", &box23}});
    return 0;
}

int TaxSlipT4AOAS::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Box 18 - Net OAS Payment", &box18},
                    {"Box 19 - Gross OAS Payment", &box19},
                    {"Box 20 - Overpayment Recovered", &box20},
                    {"Box 21 - OAS Net Supplement", &box21},
                    {"Box 22 - Income Tax Deducted", &box22},
                    {"Box 23 - Quebec Income Tax Deducted", &box23}});
    Close(out);
    return 0;
}

// ---- T4RIF

TaxSlipT4RIF::TaxSlipT4RIF() : TaxSlip(kSlipT4RIF) {}

int TaxSlipT4RIF::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip,
                 {{"16", &box16}, {"18", &box18}, {"20", &box20}, {"22", &box22}, {"24", &box24}, {"26", &box26},
                  {"28", &box28}},
                 kNameElement, &payerName);
    return 0;
}

const std::string* TaxSlipT4RIF::DeliveredText(const char* element, int row) const {
    return NamedOrBox(*this, element, row, std::array{std::pair{kNameElement, &payerName}});
}

int TaxSlipT4RIF::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Payer", &payerName},
                    {"Box 16 - RIF Taxable Payment Amount", &box16},
                    {"Box 18 - Deceased Amount", &box18},
                    {"Box 20 - Deregistration Amount", &box20},
                    {"Box 22 - Other Income Deduction Amount", &box22},
                    {"Box 24 - RIF Excess Payment Amount", &box24},
                    {"Box 26 - Spousal RRIF", &box26, "0"},
                    {"Box 28 - Income Tax Deducted Amount", &box28}});
    Close(out);
    return 0;
}

// ---- T5

TaxSlipT5::TaxSlipT5() : TaxSlip(kSlipT5) {}

int TaxSlipT5::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip,
                 {{"10", &box10}, {"11", &box11}, {"12", &box12}, {"13", &box13}, {"18", &box18}, {"24", &box24},
                  {"25", &box25}, {"26", &box26}, {"27", &box27}},
                 kNameElement, &payerName);
    return 0;
}

const std::string* TaxSlipT5::DeliveredText(const char* element, int row) const {
    return NamedOrBox(*this, element, row, std::array{std::pair{kNameElement, &payerName}});
}

int TaxSlipT5::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Payer:", &payerName},
                    {"Box 10 - Actual Amount of Dividends Other Than Eligible Dividends", &box10},
                    {"Box 11 - Taxable Amount of Dividends Other Than Eligible Dividends", &box11},
                    {"Box 12 - Dividend tax credit for Dividends other than eligible dividends", &box12},
                    {"Box 13 - Canadian Interest Amount", &box13}});
    MapRows(out, *this, {{"Box 14 - Other income from Canadian sources", "14"}});
    FieldRows(out, {{"Box 18 - Capital Gains dividends Amount", &box18},
                    {"Box 24 - Actual Amount of Eligible Dividends", &box24},
                    {"Box 25 - Taxable Amount of Eligible Dividends", &box25},
                    {"Box 26 - Dividend tax credit for eligible dividends", &box26},
                    {"Box 27 - Currency", &box27}});
    Close(out);
    return 0;
}

// ---- T3

TaxSlipT3::TaxSlipT3() : TaxSlip(kSlipT3) {}

int TaxSlipT3::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip,
                 {{"21", &box21}, {"23", &box23}, {"25", &box25}, {"26", &box26}, {"30", &box30}, {"32", &box32},
                  {"34", &box34}, {"39", &box39}, {"49", &box49}, {"50", &box50}, {"51", &box51}},
                 kNameElement, &trustName);
    return 0;
}

const std::string* TaxSlipT3::DeliveredText(const char* element, int row) const {
    return NamedOrBox(*this, element, row, std::array{std::pair{kNameElement, &trustName}});
}

int TaxSlipT3::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Trust Name", &trustName},
                    {"Box 21 - Post Budget Capital Gain", &box21},
                    {"Box 23 - Actual Amount of Dividends Other Than Eligible Dividend", &box23},
                    {"Box 25 - Foreign Non-Business Income Amount", &box25},
                    {"Box 26 - Other Income", &box26},
                    {"Box 30 - Deductible Capital Gain", &box30},
                    {"Box 32 - Taxable Amount of Dividends Other Than Eligible Dividend", &box32},
                    {"Box 34 - Foreign Non-Business Income Tax Paid", &box34},
                    {"Box 39 - Federal Dividend Tax Credit From Other Than Eligible Dividend", &box39},
                    {"Box 49 - Actual Amount of Dividends Eligible Dividend", &box49},
                    {"Box 50 - Taxable Amount of Dividends Eligible Dividend", &box50},
                    {"Box 51 - Federal Dividend Tax Credit From Eligible Dividend", &box51}});
    Close(out);
    return 0;
}

// ---- T5007

TaxSlipT5007::TaxSlipT5007() : TaxSlip(kSlipT5007) {}

int TaxSlipT5007::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip, {{"10", &box10}, {"11", &box11}}, kNameElement, &payerName);
    return 0;
}

const std::string* TaxSlipT5007::DeliveredText(const char* element, int row) const {
    return NamedOrBox(*this, element, row, std::array{std::pair{kNameElement, &payerName}});
}

int TaxSlipT5007::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Payer", &payerName},
                    {"Box 10 - Worker Compensation Benefit Amount", &box10},
                    {"Box 11 - Social Assistance Payments of Provincial or Territorial Supplements", &box11}});
    Close(out);
    return 0;
}

// ---- RC62

TaxSlipRC62::TaxSlipRC62() : TaxSlip(kSlipRC62) {}

int TaxSlipRC62::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip, {{"10", &box10}, {"12", &box12}});
    return 0;
}

int TaxSlipRC62::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Box 10 - UCCB Payment Amount", &box10}, {"Box 12 - UCCB Repayment Amount", &box12}});
    Close(out);
    return 0;
}

// ---- RC210

TaxSlipRC210::TaxSlipRC210() : TaxSlip(kSlipRC210) {}

int TaxSlipRC210::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip, {{"10", &box10}});
    return 0;
}

int TaxSlipRC210::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Box 10 - WITB Advance Payment Amount", &box10}});
    Close(out);
    return 0;
}

// ---- T5008

TaxSlipT5008::TaxSlipT5008() : TaxSlip(kSlipT5008) {}

int TaxSlipT5008::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip,
                 {{"11", &box11}, {"13", &box13}, {"15", &box15}, {"16", &box16}, {"17", &box17}, {"18", &box18},
                  {"19", &box19}, {"20", &box20}, {"21", &box21}, {"22", &box22}, {"23", &box23}},
                 kNameElement, &issuerName);
    return 0;
}

const std::string* TaxSlipT5008::DeliveredText(const char* element, int row) const {
    return NamedOrBox(*this, element, row, std::array{std::pair{kNameElement, &issuerName}});
}

int TaxSlipT5008::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Issuer Name", &issuerName},
                    {"Box 11 - Recipient Type", &box11},
                    {"Box 13 - Currency Code", &box13},
                    {"Box 15 - Type code of securities", &box15},
                    {"Box 16 - Quantity of securities", &box16},
                    {"Box 17 - Identification of securities", &box17},
                    {"Box 18 - CUSIP/ISIN number", &box18},
                    {"Box 19 - Security Face Value Amount", &box19},
                    {"Box 20 - Security Book Value Amount", &box20},
                    {"Box 21 - Security Settlement Amount", &box21},
                    {"Box 22 - Type code of securities received on settlement", &box22},
                    {"Box 23 - Quantify of securities received on settlement", &box23}});
    Close(out);
    return 0;
}

// ---- RRSP contribution receipt

TaxSlipRRSPReceipt::TaxSlipRRSPReceipt() : TaxSlip(kSlipRRSPReceipt) {}

namespace {
template <class Slip>
auto ReceiptElements(Slip& s) {
    return std::array{std::pair{"IssuerName", &s.issuerName},
                      std::pair{"RRSPNumber", &s.rrspNumber},
                      std::pair{"RRSPContractNumber", &s.rrspContractNumber},
                      std::pair{"RRSPSpouseContributionIndicator", &s.spouseContributionIndicator},
                      std::pair{"PriorYearRRSPContributionAmount", &s.priorYearContributionAmount},
                      std::pair{"CurrentYearRRSPContributionAmount", &s.currentYearContributionAmount}};
}
}  // namespace

int TaxSlipRRSPReceipt::ParseXml(const TiXmlElement* slip) {
    ReadNameKeyed(slip, ReceiptElements(*this));
    return 0;
}

const std::string* TaxSlipRRSPReceipt::DeliveredText(const char* element, int row) const {
    return NamedOrBox(*this, element, row, ReceiptElements(*this));
}

CString TaxSlipRRSPReceipt::GetNamedText(const char* name) const {
    const std::string* value = DeliveredText(name, 0);
    return value ? CString::FromUtf8(*value) : CString();
}

int TaxSlipRRSPReceipt::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Issuer Name", &issuerName},
                    {"RRSP Number", &rrspNumber},
                    {"RRSP Contract Number", &rrspContractNumber},
                    {"Spouse RRSP Contribution Indicator", &spouseContributionIndicator, "0"},
                    {"Prior Year RRSP Contribution Amount", &priorYearContributionAmount},
                    {"Current Year RRSP Contribution Amount", &currentYearContributionAmount}});
    Close(out);
    return 0;
}

// ---- Manitoba Rent Assist

TaxSlipMBRentalAssistSlip::TaxSlipMBRentalAssistSlip() : TaxSlip(kSlipMBShelter) {}

namespace {
template <class Slip>
auto RentAssistElements(Slip& s) {
    return std::array{std::pair{"PayerName", &s.payerName}, std::pair{"ManitobaShelterBenefitAmount", &s.benefitAmount}};
}
}  // namespace

int TaxSlipMBRentalAssistSlip::ParseXml(const TiXmlElement* slip) {
    ReadNameKeyed(slip, RentAssistElements(*this));
    return 0;
}

const std::string* TaxSlipMBRentalAssistSlip::DeliveredText(const char* element, int row) const {
    return NamedOrBox(*this, element, row, RentAssistElements(*this));
}

int TaxSlipMBRentalAssistSlip::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Payer Name", &payerName}, {"Allowance Amount", &benefitAmount}});
    Close(out);
    return 0;
}

// ---- PRPP

TaxSlipPRPP::TaxSlipPRPP() : TaxSlip(kSlipPRPP) {}

namespace {
template <class Slip>
auto PRPPElements(Slip& s) {
    return std::array{
        std::pair{"EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount", &s.employeeCurrentYear},
        std::pair{"EmployeeCurrentYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount",
                  &s.employeeCurrentYearExempt},
        std::pair{"EmployeePriorYearPooledRegisteredPensionPlanContributionAmount", &s.employeePriorYear},
        std::pair{"EmployeePriorYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount",
                  &s.employeePriorYearExempt},
        std::pair{"EmployerPooledRegisteredPensionPlanContributionAmount", &s.employerContribution},
        std::pair{"PooledRegisteredPensionPlanContractNumber", &s.contractNumber},
        std::pair{"SlipVersionDescription", &s.versionCopy}};
}
}  // namespace

int TaxSlipPRPP::ParseXml(const TiXmlElement* slip) {
    ReadNameKeyed(slip, PRPPElements(*this));
    return 0;
}

const std::string* TaxSlipPRPP::DeliveredText(const char* element, int row) const {
    return NamedOrBox(*this, element, row, PRPPElements(*this));
}

int TaxSlipPRPP::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Contract Number", &contractNumber},
                    {"Employee Contributed Current year", &employeeCurrentYear},
                    {"Employee contributed amount from exempt income current year", &employeeCurrentYearExempt},
                    {"Employee Contributed Prior year", &employeePriorYear},
                    {"Employee contributed amount from exempt income prior year", &employeePriorYearExempt},
                    {"PRPP employer contributions", &employerContribution}});
    Close(out);
    return 0;
}

// ---- T1204

TaxSlipT1204::TaxSlipT1204() : TaxSlip(kSlipT1204) {}

int TaxSlipT1204::ParseXml(const TiXmlElement* slip) {
    ReadBoxKeyed(slip, {{"82", &box82}, {"84", &box84}}, kNameElement, &payerName);
    return 0;
}

const std::string* TaxSlipT1204::DeliveredText(const char* element, int row) const {
    return NamedOrBox(*this, element, row, std::array{std::pair{kNameElement, &payerName}});
}

int TaxSlipT1204::WriteHtml(CString& out, int) {
    Open(out);
    FieldRows(out, {{"Payer Name", &payerName},
                    {"Contract Service Payment", &box82},
                    {"Service and Goods Payment", &box84}});
    Close(out);
    return 0;
}

// ---- T2202

TaxSlipT2202::TaxSlipT2202() : TaxSlip(kSlipT2202) {}

namespace {
// A session's elements and the tables that keep them.
using SessionTable = std::string (TaxSlipT2202::*)[TaxSlipT2202::kMaxSessions];
constexpr std::pair<const char*, SessionTable> kSessionElements[] = {
    {"FromPeriod", &TaxSlipT2202::sessionFrom},
    {"ToPeriod", &TaxSlipT2202::sessionTo},
    {"PartTimeMonthCount", &TaxSlipT2202::partTimeMonths},
    {"FullTimeMonthCount", &TaxSlipT2202::fullTimeMonths},
    {"TuitionSessionEligibleFeesAmount", &TaxSlipT2202::eligibleFees},
};
}  // namespace

int TaxSlipT2202::ParseXml(const TiXmlElement* slip) {
    const TiXmlElement* session =
        MyTiXmlHandle(slip).FirstChildElement("TuitionSessionPeriods").FirstChildElement("TuitionSessionPeriod").ToElement();
    for (; session && sessionCount < kMaxSessions; session = session->NextSiblingElement()) {
        for (const auto& [element, table] : kSessionElements)
            (this->*table)[sessionCount] = getElementSubEleStringText(session, element);
        ++sessionCount;
    }
    return 0;
}

const std::string* TaxSlipT2202::DeliveredText(const char* element, int row) const {
    if (element)
        for (const auto& [name, table] : kSessionElements)
            if (std::strcmp(element, name) == 0) return row >= 0 && row < sessionCount ? &(this->*table)[row] : nullptr;
    return TaxSlip::DeliveredText(element, row);
}

int TaxSlipT2202::WriteHtml(CString& out, int) {
    Open(out);
    MapRows(out, *this,
            {{"Box 10 - School Name", "10"},
             {"Box 11 - School Type", "11"},
             {"Box 12 - Flying School or club", "12"},
             {"Box 13 - Name of Program or Course", "13"},
             {"Box 14 - Student Number", "14"},
             {"Box 15 - Filer Account Number", "15"},
             {"Box 24 - Total number of months part-time", "24"},
             {"Box 25 - Total number of months full-time", "25"},
             {"Box 26 - Total eligible tuition fee", "26"}});
    for (int i = 0; i < sessionCount; ++i) {
        out += "<br>\n";
        out.AppendFormat("Session: %d<br>\n", i + 1);
        FieldRows(out, {{"Box 19 - From (YYYY-MM)", &sessionFrom[i]},
                        {"Box 20 - To (YYYY-MM)", &sessionTo[i]},
                        {"Box 21 - Number of months part-time", &partTimeMonths[i], "0"},
                        {"Box 22 - Number of months full-time", &fullTimeMonths[i], "0"},
                        {"Box 23 - Eligible tuition fee", &eligibleFees[i]}});
    }
    Close(out);
    return 0;
}

// ---- the catalogue

namespace {

struct CatalogueRow {
    const char* element;
    TaxSlip* (*make)();
};

template <class T>
TaxSlip* Make() {
    return new T();
}

const CatalogueRow kCatalogue[] = {
    {"T4Slip", Make<TaxSlipT4>},
    {"T4ASlip", Make<TaxSlipT4A>},
    {"T4APSlip", Make<TaxSlipT4AP>},
    {"T4RSPSlip", Make<TaxSlipT4RSP>},
    {"T4ESlip", Make<TaxSlipT4E>},
    {"T4AOASSlip", Make<TaxSlipT4AOAS>},
    {"T4RIFSlip", Make<TaxSlipT4RIF>},
    {"T5Slip", Make<TaxSlipT5>},
    {"T3Slip", Make<TaxSlipT3>},
    {"T5007Slip", Make<TaxSlipT5007>},
    {"RC62Slip", Make<TaxSlipRC62>},
    {"RC210Slip", Make<TaxSlipRC210>},
    {"T5008Slip", Make<TaxSlipT5008>},
    {"RRSPContributionReceiptSlip", Make<TaxSlipRRSPReceipt>},
    {"ManitobaRentAssistSlip", Make<TaxSlipMBRentalAssistSlip>},
    {"PRPPSlip", Make<TaxSlipPRPP>},
    {"T1204Slip", Make<TaxSlipT1204>},
    {"T2202Slip", Make<TaxSlipT2202>},
};

}  // namespace

TaxSlip* NewTaxSlipForElement(const char* elementName) {
    if (!elementName) return nullptr;
    // The local name: what follows the first colon, if any.
    const char* colon = std::strchr(elementName, ':');
    const char* local = colon ? colon + 1 : elementName;
    for (const CatalogueRow& row : kCatalogue)
        if (strcasecmp(local, row.element) == 0) return row.make();
    return nullptr;
}

const char* SlipElementName(int slipType) {
    for (const CatalogueRow& row : kCatalogue)
        if (std::unique_ptr<TaxSlip>(row.make())->type == slipType) return row.element;
    return nullptr;
}

std::unique_ptr<TaxSlip> ReadTaxSlip(const TiXmlElement* slipElement) {
    if (!slipElement) return nullptr;
    std::unique_ptr<TaxSlip> slip(NewTaxSlipForElement(slipElement->Value()));
    if (!slip) return nullptr;
    slip->ParseCommon(slipElement);
    slip->ParseXml(slipElement);
    return slip;
}
