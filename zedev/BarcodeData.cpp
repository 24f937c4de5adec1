/*
 * Builds the barcode section of an individual's return and writes it to an archive.
 * WriteBarcodeData first checks CanWriteBarcode. It then builds the main block:
 * FillT1BarcodeHeader fills the 45 fixed-width header fields, followed by the return's lines as
 * dash-separated tokens ending in "-EOD". BuildBarcodeSFDBlocks then builds one statement block
 * per supported form or partnership record, each with a 33-field header and its own tokens. A
 * single sequence counter, passed by reference, numbers the statement blocks in the fixed order
 * the forms are visited. InstallBarcodeSectionWriter registers WriteBarcodeData as the section
 * writer, with a callback that supplies the software code on each write.
 */
#include "zedev/BarcodeData.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <functional>

#include "model/IndividualTaxData2004.h"
#include "platform/control/DateUtil.h"
#include "platform/control/TextUtil.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"
#include "platform/forms/T1PreparerFields.h"
#include "zedev/FormValues.h"
#include "zedev/ReturnXml.h"

namespace {

// Widths of the 45 main header fields; the width at index i belongs to Field(i + 1), so Field(45)
// is the last entry.
constexpr int kMainWidths[45] = {2, 4, 8, 9, 8, 2, 2, 1, 9, 4, 30, 30, 26, 60, 50, 2, 6, 75, 8, 1, 10, 1, 9,
                                 9, 9, 1, 8, 1, 9, 9, 2, 3, 1, 37, 8, 1, 1, 2, 1, 1, 1, 5, 1, 2, 1};
// Widths of the 33 statement header fields, indexed the same way: for example, index 1 is
// Field(2), the two-digit sequence, and index 24 is Field(25), a partner's six-digit percent.
constexpr int kSFDWidths[33] = {2, 2, 2, 2, 1, 6, 9, 30, 30, 6, 8, 8, 9, 4, 8, 1, 15, 4, 96, 96, 3,
                                30, 30, 8, 6, 30, 30, 8, 6, 30, 30, 8, 6};


// Keeps only the ASCII digits, so "123 456 789" becomes "123456789"; text with no digits gives an
// empty string.
CString Digits(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] >= '0' && text[i] <= '9') out += text[i];
    return out;
}

// A copy without blanks: the form keeps what the preparer typed.
CString WithoutBlanks(CString text) {
    // Only spaces are dropped; dashes or other characters stay, unlike Digits.
    text.Remove(' ');
    return text;
}

// Empty when the province has no info entry or the entry has no code.
CString ProvinceCode(int province) {
    const STRUCT_PROVINCE_INFO* info = GetProvinceInfo(province);
    return info && info->code ? CString(info->code) : CString();
}

// Compares case-insensitively against the codes of provinces 1 to 13; an empty or unknown code
// gives false.
bool IsProvinceCodeText(const CString& code) {
    for (int p = 1; p <= 13; ++p)
        if (code.CompareNoCase(ProvinceCode(p)) == 0) return true;
    return false;
}

// Eight characters: a four-digit year, then a two-digit month and a two-digit day. An unset date
// gives "00000000", so the date fields keep their width.
CString DateDigits(const COleDateTime& d) {
    if (!IsDateSet(d)) return "00000000";
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%04d%02d%02d", d.GetYear(), d.GetMonth(), d.GetDay());
    return buf;
}

// Null when the person has no T1 form or the form is not a TaxData_T1New; callers check for this
// before reading fields.
TaxData_T1New* T1Of(CIndividualTaxData2004& person) { return dynamic_cast<TaxData_T1New*>(person.GetForm(kFormT1, false)); }


// The lines of a statement (or of a partnership record) as tokens.
template <class Write>
void AppendFreeData(CMemoryBlock& block, Write write) {
    // The write callback fills this map through m_collected in barcode mode; the tokens then go
    // straight after the header, with no separator before the first one.
    NetfileLineMap lines;
    int counter = 0;
    NetfileGenObjParamStru param(1, NETFILE_MODE_BARCODE);
    param.m_lineCounter = &counter;
    param.m_collected = &lines;
    write(param);
    AppendBarcodeTokens(lines, block);
    block.Append("-EOD");
}

// Fields 4 to 33 of a statement's header, from the statement's fields by
// name (a field its table lacks reads empty) or from a partnership record.
struct StatementHeader {
    const char* kindCode;
    // Both callers of the 0 case read "FirstIndicator" from the form's row.
    char firstIndicator;  // '0', '1', or 0 for "1 when the first flag is set, else 2"
    bool industryUnpadded;
    bool withAddress;
    bool shelterBlank;
};

// Fallbacks run in a fixed order. The SIN comes from OwnerSIN, else SIN, reduced to digits and
// zero-filled on the left. The name comes from PartnershipName for the row, then BusinessName,
// FarmName and OwnerName. The address comes from Address for the row, else PropertyAddress.
// Partner names and percents read rows 0 to 2, whatever the row argument is.
void FillStatementHeader(SFDBarcodeFixedData& h, const CFieldForm& form, const StatementHeader& s, int row) {
    h.Field(3).SetValue(s.kindCode);
    h.Field(4).SetAll(' ');
    if (s.firstIndicator)
        h.Field(5).SetValue(CString(s.firstIndicator, 1).c_str());
    else
        h.Field(5).SetValue(FormInt(form, "FirstIndicator", row) != 0 ? "1" : "2");
    const CString industry = FormText(form, "Industry", row);
    if (s.industryUnpadded)
        h.Field(6).SetValue(industry.c_str());
    else
        h.Field(6).SetValueRightZero(industry.c_str());
    CString sin = FormText(form, "OwnerSIN");
    if (sin.IsEmpty()) sin = FormText(form, "SIN");
    h.Field(7).SetValueLeftZero(Digits(sin).c_str());
    CString name = FormText(form, "PartnershipName", row);
    if (name.IsEmpty()) name = FormText(form, "BusinessName");
    if (name.IsEmpty()) name = FormText(form, "FarmName");
    if (name.IsEmpty()) name = FormText(form, "OwnerName");
    h.Field(8).SetValue(name.c_str());
    CString address = FormText(form, "Address", row);
    if (address.IsEmpty()) address = FormText(form, "PropertyAddress");
    // Without an address, Fields 9 and 10 are set empty rather than skipped, so an earlier value
    // never remains.
    h.Field(9).SetValue(s.withAddress ? address.c_str() : "");
    h.Field(10).SetValue(s.withAddress ? GetRawPostcode(FormText(form, "PostalCode", row).c_str()).c_str() : "");
    // Unset period dates become eight zeros through DateDigits.
    h.Field(11).SetValue(DateDigits(FormDate(form, "PeriodStart", row)).c_str());
    h.Field(12).SetValue(DateDigits(FormDate(form, "PeriodEnd", row)).c_str());
    h.Field(13).SetValueRightZero(FormText(form, "PartnershipId", row).c_str());
    SetBarcodePercent(h.Field(14), FormAmount(form, "OwnershipPercent", row));
    h.Field(15).SetValue(s.shelterBlank ? "" : FormText(form, "TaxShelterId", row).c_str());
    h.Field(16).SetValue(FormInt(form, "Partnership", row) != 0 ? "1" : "2");
    h.Field(17).SetValue(FormText(form, "GSTNumber", row).c_str());
    for (int p = 0; p < 3; ++p) {
        h.Field(22 + 4 * p).SetValue(FormText(form, "PartnerLastName", p).c_str());
        h.Field(23 + 4 * p).SetValue(FormText(form, "PartnerFirstName", p).c_str());
        h.Field(24 + 4 * p).SetAll('0');
        SetBarcodePartnerPercent(h.Field(25 + 4 * p), FormAmount(form, "PartnerPercent", p));
    }
}

// The sequence is written as at least two digits: 3 becomes "03".
void AppendStatementBlock(const CFieldForm& form, const StatementHeader& s, int sequence, CMemoryBlock& block,
                          const std::function<void(NetfileGenObjParamStru&)>& freeData) {
    SFDBarcodeFixedData h;
    char seq[8];
    std::snprintf(seq, sizeof(seq), "%02d", sequence);
    h.Field(2).SetValue(seq);
    FillStatementHeader(h, form, s, 0);
    h.OutputToMemoryBlock(block);
    AppendFreeData(block, freeData);
}

// For statements with no business identity: only the SIN and the kind come from the person, and
// the other fields take neutral blanks or zeros.
void AppendIdentityBlock(CIndividualTaxData2004& person, const char* kindCode, int sequence, CMemoryBlock& block,
                         const std::function<void(NetfileGenObjParamStru&)>& freeData) {
    SFDBarcodeFixedData h;
    char seq[8];
    std::snprintf(seq, sizeof(seq), "%02d", sequence);
    h.Field(2).SetValue(seq);
    h.Field(3).SetValue(kindCode);
    FillIdentityOnlySFDHeader(person, h);
    h.OutputToMemoryBlock(block);
    AppendFreeData(block, freeData);
}

// The statement code of a partnership record's kind; null for a kind that
// has none (no record).
const char* T5013KindCode(LONG kind) {
    // Business and commission records share code "02". Callers skip a record with any other kind,
    // and it takes no sequence number.
    switch (kind) {
    case T5013F::KindRental: return "01";
    case T5013F::KindBusiness: return "02";
    case T5013F::KindCommission: return "02";
    case T5013F::KindProfessional: return "03";
    case T5013F::KindFishing: return "04";
    case T5013F::KindFarming: return "05";
    default: return nullptr;
    }
}

// Text tokens lose the characters that separate tokens and mark negatives.
CString TokenText(const CString& text) {
    CString out;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] != '-' && text[i] != '&') out += text[i];
    return out;
}

}  // namespace

// The entry at index 31 (Field 32) always takes the software code passed in; a null entry leaves
// that field to Add's default.
T1ReturnBarcodeFixedData::T1ReturnBarcodeFixedData(const char* zedevSoftwareCode) {
    static const char* const kInitial[45] = {
        "01", "2019", "00000000", nullptr, nullptr, nullptr, nullptr, nullptr, "000000000", "    ", nullptr, nullptr,
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "00000000", "0", nullptr, nullptr, "000000000",
        "000000000", "000000000", "0", "00000000", "0", "000000000", "000000000", nullptr, nullptr, "F", nullptr,
        "20200403", nullptr, "0", "00", "0", "0", "0", "00000", "0", nullptr, "0"};
    for (int i = 0; i < 45; ++i) Add(kMainWidths[i], i == 31 ? zedevSoftwareCode : kInitial[i]);
}

// Fields 1, 4, 13 and 14 start from fixed text, and Fields 18 to 21 are blanked. Only the T2125
// builder overwrites Fields 18 to 21.
SFDBarcodeFixedData::SFDBarcodeFixedData() {
    for (int i = 0; i < 33; ++i) {
        const char* initial = nullptr;
        if (i == 0) initial = "03";
        if (i == 3) initial = "  ";
        if (i == 12) initial = "000000000";
        if (i == 13) initial = "0000";
        Add(kSFDWidths[i], initial);
    }
    for (int n = 18; n <= 21; ++n) Field(n).SetAll(' ');
}

// Negative values become all zeros. A value with more digits than the field is wide becomes all
// nines. Any other value is zero-filled on the left: width 9 and 1234 give "000001234", while
// 1234567890 gives "999999999".
void SetBarcodeNumber(FixedBarcodeItem& field, int64_t value) {
    const int width = field.GetWidth();
    if (value < 0) {
        field.SetAll('0');
        return;
    }
    char buf[32];
    const int n = std::snprintf(buf, sizeof(buf), "%" PRId64, value);
    if (n > width) {
        field.SetAll('9');
        return;
    }
    field.SetValueLeftZero(buf);
}

void SetBarcodePercent(FixedBarcodeItem& f, double pct) {
    // 100% or more, or a negative value, writes zeros instead of a capped value.
    if (pct > 99.99 || pct < 0.0) {
        f.SetAll('0');
        return;
    }
    // The 1e-7 nudge keeps values such as 12.34, whose product lands just under 1234, from
    // truncating to 1233. 50.5 becomes 5050.
    SetBarcodeNumber(f, static_cast<int64_t>(std::trunc(pct * 100.0 + 1e-7)));
}

void SetBarcodePartnerPercent(FixedBarcodeItem& f, double pct) {
    // Above 99, the field is set to "00" instead of a scaled number.
    if (pct > 99.0) {
        f.SetValue("00");
        return;
    }
    // Negative percents count as zero. Four decimal places are kept, so 12.5 becomes 125000, which
    // fits the six-digit field.
    SetBarcodeNumber(f, static_cast<int64_t>(std::trunc(std::max(pct, 0.0) * 10000.0 + 1e-7)));
}

// Every check must pass: a T1 exists; the SIN is not blank, not all zeros, passes CheckSIN and
// does not start with 0; and the person is neither an emigrant nor an immigrant.
bool CanWriteBarcode(CIndividualTaxData2004& person) {
    TaxData_T1New* t1 = T1Of(person);
    if (!t1) return false;
    if (t1->SINField().IsEmptyIfRemoveBlank()) return false;
    const CString sin = t1->SINField().GetValue();
    if (sin.CompareNoCase("000000000") == 0) return false;
    if (!CheckSIN(sin.c_str())) return false;
    if (sin[0] == '0') return false;
    return !t1->IsEmmigrant() && !t1->IsImmigrant();
}

void FillT1BarcodeHeader(CIndividualTaxData2004& person, T1ReturnBarcodeFixedData& h) {
    TaxData_T1New* t1p = T1Of(person);
    if (!t1p) return;
    const TaxData_T1New& t1 = *t1p;
    char buf[32];
    if (auto* rc71 = dynamic_cast<CFieldForm*>(person.GetForm(kFormRC71, false)))
        h.Field(3).SetValueLeftZero(Digits(FormText(*rc71, "DesignationCode")).c_str());
    h.Field(4).SetValueLeftZero(Digits(FieldText(t1, T1F::SIN)).c_str());
    h.Field(5).SetValue(GetDateStr(FieldDate(t1, T1F::BirthDate), 1).c_str());
    h.Field(6).SetValue(ProvinceCode(person.GetProvince()).c_str());
    // "MJ" is written for provinces up to 13 and blanks for higher numbers.
    h.Field(7).SetValue(person.GetProvince() > 13 ? "  " : "MJ");
    // Marital status is stored zero-based on the T1 and written one-based as a single digit.
    std::snprintf(buf, sizeof(buf), "%1d", static_cast<int>(FieldInt(t1, T1F::MaritalStatus) + 1));
    h.Field(8).SetValue(buf);
    const bool spouseClaim = t1.CanClaimSpouse();
    // The spouse's SIN and name appear when the spouse can be claimed or a T1032 is present. The
    // spouse's amounts further down need the claim itself.
    if (spouseClaim || person.HasForm(kFormT1032)) {
        h.Field(9).SetValueLeftZero(WithoutBlanks(FieldText(t1, T1F::SpouseSIN)).c_str());
        h.Field(10).SetValue(FieldText(t1, T1F::SpouseFirstName).c_str());
    }
    h.Field(11).SetValue(FieldText(t1, T1F::FirstName).c_str());
    h.Field(12).SetValue(FieldText(t1, T1F::LastName).c_str());
    h.Field(13).SetAll(' ');
    h.Field(14).SetValue(BuildStreetLine(t1).c_str());
    h.Field(15).SetValue(FieldText(t1, T1F::City).c_str());
    const CString mailProv = FieldText(t1, T1F::MailProvince);
    // A mailing province that is not a known code is blanked, not copied.
    h.Field(16).SetValue(IsProvinceCodeText(mailProv) ? mailProv.c_str() : "  ");
    h.Field(17).SetValue(GetRawPostcode(FieldText(t1, T1F::PostalCode).c_str()).c_str());
    h.Field(18).SetValue(FieldText(t1, T1F::Email).c_str());
    const COleDateTime moved = FieldDate(t1, T1F::MoveDate);
    // Field 19 is written only when a move date is set, so otherwise it keeps its default.
    if (IsDateSet(moved)) h.Field(19).SetValue(GetDateStr(moved, 1).c_str());
    const LONG same = FieldInt(t1, T1F::HomeAddressSame);
    // Answers other than 1 or 2 are written as "0"; the same mapping is used for citizenship and,
    // with two digits, for the elections answer.
    h.Field(20).SetValue(same == 1 ? "1" : same == 2 ? "2" : "0");
    const CString phone = FieldText(t1, T1F::Phone);
    if (phone.IsEmpty())
        h.Field(21).SetAll('0');
    else
        h.Field(21).SetValueLeftZero(GetRawPhoneStr(phone.c_str(), true).c_str());
    std::snprintf(buf, sizeof(buf), "%1d", static_cast<int>(FieldInt(t1, T1F::Language) + 1));
    h.Field(22).SetValue(buf);
    if (spouseClaim) {
        // Spouse amounts are truncated to whole dollars. A negative amount becomes zeros, and an
        // amount too wide for the field becomes nines, through SetBarcodeNumber.
        SetBarcodeNumber(h.Field(23), static_cast<int64_t>(std::trunc(FieldAmount(t1, T1F::SpouseNetIncome))));
        SetBarcodeNumber(h.Field(24), static_cast<int64_t>(std::trunc(FieldAmount(t1, T1F::SpouseUCCB))));
        SetBarcodeNumber(h.Field(25), static_cast<int64_t>(std::trunc(FieldAmount(t1, T1F::SpouseUCCBRepayment))));
    }
    if (t1.KnowDeceasedDate()) {
        h.Field(26).SetValue("1");
        h.Field(27).SetValue(DateDigits(FieldDate(t1, T1F::DeceasedDate)).c_str());
    }
    if (t1.IsBankrupt()) {
        h.Field(28).SetValue("1");
        SetBarcodeNumber(h.Field(29), RoundWholeAmount(FieldAmount(t1, T1F::BankruptNetIncome)));
        // The second bankrupt amount is written only for province 3.
        if (person.GetProvince() == 3)
            SetBarcodeNumber(h.Field(30), RoundWholeAmount(FieldAmount(t1, T1F::BankruptSecondAmount)));
    }
    // The record count of the return XML: the records it builds.
    int counter = 0;
    // XML mode with a line counter and no collected map. The call is used only for its
    // statementCount, and the bankruptcy flag passed in matches the rule that a bankrupt return
    // gets no statement blocks.
    NetfileGenObjParamStru count(1, NETFILE_MODE_XML);
    count.m_lineCounter = &counter;
    SetBarcodeNumber(h.Field(31), BuildZedevSFDRecords(person, 1, count, !t1.IsBankrupt()).statementCount);
    h.Field(34).SetAll(' ');
    h.Field(36).SetValue(spouseClaim && FieldFlag(t1, T1F::SpouseSelfEmployed) ? "1" : "0");
    const LONG citizen = FieldInt(t1, T1F::CitizenAnswer);
    h.Field(37).SetValue(citizen == 1 ? "1" : citizen == 2 ? "2" : "0");
    const LONG elections = FieldInt(t1, T1F::ElectionsConsent);
    h.Field(38).SetValue(elections == 1 ? "01" : elections == 2 ? "02" : "00");

    // First Nation fields, the same answers the return XML carries: the T1
    // keeps its answers as 1 yes, anything else no.
    for (int n = 39; n <= 42; ++n) h.Field(n).SetAll('0');
    // When getMainTaxProvince returns 0, the T1's Province field is used instead. That fallback
    // also decides whether Field 44 is written.
    const int mainProvince = t1.getMainTaxProvince() ? t1.getMainTaxProvince() : static_cast<int>(FieldInt(t1, T1F::Province));
    auto yesNo = [](LONG answer) { return answer == 1 ? "1" : "2"; };
    if (mainProvince == 13) {
        if (FieldInt(t1, T1F::LandResidenceYT) == 1) {
            h.Field(39).SetValue("1");
            // The field holds the First Nation's code: an entry that is a
            // code of up to five digits, zero-filled; a name is no code and
            // leaves the zeros.
            const CString entry = FieldText(t1, T1F::FirstNationNameYT).Trim();
            // An entry counts as a code only if it is non-empty, all digits, and no wider than
            // Field 42. "123" becomes "00123", while a name or a six-digit entry leaves zeros.
            const bool isCode = !entry.IsEmpty() && entry.GetLength() <= h.Field(42).GetWidth() &&
                                entry.str().find_first_not_of("0123456789") == std::string::npos;
            if (isCode) h.Field(42).SetValueLeftZero(entry.c_str());
            h.Field(43).SetValue(yesNo(FieldInt(t1, T1F::FirstNationYT)));
        } else {
            h.Field(39).SetValue("2");
        }
    } else if (person.GetProvince() == 7) {
        h.Field(40).SetValue(yesNo(FieldInt(t1, T1F::TlichoNT)));
        if (FieldInt(t1, T1F::DelineNT) == 1) {
            h.Field(41).SetValue("1");
            // The First Nation chosen, numbered from 1 as in the return XML.
            const LONG chosen = FieldInt(t1, T1F::FirstNationIndexNT) + 1;
            // Only choices 1 to 9 are written. A stored index outside 0 to 8 leaves Field 43 at
            // its default.
            if (chosen >= 1 && chosen <= 9) h.Field(43).SetValue(std::to_string(chosen).c_str());
        } else {
            h.Field(41).SetValue("2");
        }
    } else if (person.GetProvince() == 5) {
        h.Field(39).SetValue(yesNo(FieldInt(t1, T1F::LandResidenceNL)));
    } else if (person.GetProvince() == 2) {
        if (FieldInt(t1, T1F::LandResidenceBC) == 1) {
            h.Field(39).SetValue("1");
            h.Field(43).SetValue(yesNo(FieldInt(t1, T1F::FirstNationBC)));
        } else {
            h.Field(39).SetValue("2");
        }
    }
    const LONG residence = FieldInt(t1, T1F::ResidenceProvince);
    // The residence province is written only when it is set and differs from the main tax
    // province; otherwise the field is two blanks.
    h.Field(44).SetValue(residence > 0 && residence != mainProvince ? ProvinceCode(residence).c_str() : "  ");
    if (FieldInt(t1, T1F::ExemptIncomeFlag) != 0) h.Field(45).SetValue("1");
}

// Tokens are separated by '-', so a negative amount is marked with '&' after the code. For
// example, code 10100 with -250.75 dollars becomes "10100&250". A value that truncates to zero
// never gets the mark.
void AppendBarcodeTokens(const NetfileLineMap& lines, CMemoryBlock& block) {
    bool first = true;
    char buf[64];
    for (const auto& [code, v] : lines) {
        if (!first) block.Append("-");
        first = false;
        switch (v.kind) {
        case NETLINE_DOLLARS:
        case NETLINE_CENTS: {
            // Cents are nudged like the return lines, so 0.29 stays 29 cents.
            const double scaled = v.kind == NETLINE_CENTS ? NudgeAwayFromZero(v.amount) * 100.0 : v.amount;
            const double magnitude = std::trunc(std::fabs(scaled));
            // Magnitudes beyond int64 range are clamped to INT64_MAX, so the cast cannot overflow.
            const int64_t whole = magnitude < 9.2e18 ? static_cast<int64_t>(magnitude) : INT64_MAX;
            std::snprintf(buf, sizeof(buf), v.amount < 0 && whole != 0 ? "%d&%" PRId64 : "%d%" PRId64, code, whole);
            block.Append(buf);
            break;
        }
        case NETLINE_INTEGER:
            std::snprintf(buf, sizeof(buf), "%d%d", code, v.number);
            block.Append(buf);
            break;
        // Text follows the code directly, without the characters that would split or mark the
        // token.
        case NETLINE_TEXT:
            std::snprintf(buf, sizeof(buf), "%d", code);
            block.Append(buf);
            block.Append(TokenText(v.text));
            break;
        // Line kinds without a value are written as the bare code.
        default:
            std::snprintf(buf, sizeof(buf), "%d", code);
            block.Append(buf);
            break;
        }
    }
}

void BuildT1BarcodeBlock(CIndividualTaxData2004& person, CMemoryBlock& block, const char* zedevSoftwareCode) {
    T1ReturnBarcodeFixedData header(zedevSoftwareCode);
    FillT1BarcodeHeader(person, header);
    header.OutputToMemoryBlock(block);
    NetfileLineMap lines;
    int counter = 0;
    NetfileGenObjParamStru param(1, NETFILE_MODE_BARCODE);
    param.m_lineCounter = &counter;
    param.m_collected = &lines;
    WriteReturnLines(person, 1, param);
    if (TaxData_T1New* t1 = T1Of(person)) {
        const CString efiler = FieldText(*t1, T1P::EfileNumber);
        if (efiler.GetLength() == 5) CollectTextLine(param, 48900, efiler);
    }
    AppendBarcodeTokens(lines, block);
    block.Append("-EOD");
}

// Each field, including every partner slot, is set explicitly. A header built this way carries
// only the SIN.
void FillIdentityOnlySFDHeader(CIndividualTaxData2004& person, SFDBarcodeFixedData& h) {
    h.Field(4).SetAll(' ');
    h.Field(5).SetValue("0");
    h.Field(6).SetAll('0');
    TaxData_T1New* t1 = T1Of(person);
    // With no T1, the SIN field is filled from an empty string.
    h.Field(7).SetValueLeftZero(t1 ? Digits(FieldText(*t1, T1F::SIN)).c_str() : "");
    for (int n : {8, 9, 10, 15, 17}) h.Field(n).SetAll(' ');
    h.Field(11).SetValue("00000000");
    h.Field(12).SetValue("00000000");
    h.Field(13).SetAll('0');
    h.Field(14).SetValue("0000");
    h.Field(16).SetValue("0");
    for (int p = 0; p < 3; ++p) {
        h.Field(22 + 4 * p).SetAll(' ');
        h.Field(23 + 4 * p).SetAll(' ');
        h.Field(24 + 4 * p).SetAll('0');
        h.Field(25 + 4 * p).SetValue("000000");
    }
}

void BuildT776BarcodeBlock(CIndividualTaxData2004&, CFieldForm& form, CMemoryBlock& block, int sequence) {
    auto& t776 = dynamic_cast<CTaxData_T776&>(form);
    // T776 statements use code "01" with a fixed first indicator '0', an unpadded industry code
    // and the address.
    AppendStatementBlock(form, {"01", '0', true, true, false}, sequence, block,
                         [&](NetfileGenObjParamStru& p) { t776.WriteFreeData(1, p); });
}

void BuildT2042BarcodeBlock(CIndividualTaxData2004&, CFieldForm& form, CMemoryBlock& block, int sequence) {
    auto& t2042 = dynamic_cast<CTaxData_T2042&>(form);
    // T2042 statements read the first indicator from the form, include the address and always
    // leave the tax shelter field empty.
    AppendStatementBlock(form, {"05", 0, false, true, true}, sequence, block,
                         [&](NetfileGenObjParamStru& p) { t2042.WriteFreeData(1, p); });
}

void BuildT2121BarcodeBlock(CIndividualTaxData2004&, CFieldForm& form, CMemoryBlock& block, int sequence) {
    auto& t2121 = dynamic_cast<CTaxData_T2121&>(form);
    // T2121 statements leave the address and postal code empty.
    AppendStatementBlock(form, {"04", 0, false, false, false}, sequence, block,
                         [&](NetfileGenObjParamStru& p) { t2121.WriteFreeData(1, p); });
}

void BuildT2125BarcodeBlock(CIndividualTaxData2004&, int formType, CFieldForm& form, CMemoryBlock& block, int sequence) {
    auto& t2125 = dynamic_cast<TaxData_T2125_New&>(form);
    // The commission form type, or a Kind of 0 on the form, gives code "02"; any other Kind gives
    // "03".
    const char* kind = formType == kFormT2125Commission || FormInt(form, "Kind") == 0 ? "02" : "03";
    SFDBarcodeFixedData h;
    char buf[32];
    std::snprintf(buf, sizeof(buf), "%02d", sequence);
    h.Field(2).SetValue(buf);
    FillStatementHeader(h, form, {kind, '1', false, true, false}, 0);
    const double count1 = FormAmount(form, "Count1");
    // Counts are written only above 0.5 and are truncated, so 0.4 leaves the field blank and 3.9
    // writes "3".
    if (count1 > 0.5) {
        std::snprintf(buf, sizeof(buf), "%" PRId64, static_cast<int64_t>(std::trunc(count1)));
        h.Field(18).SetValue(buf);
    }
    h.Field(19).SetValue(FormText(form, "Description").c_str());
    h.Field(20).SetValue(FormText(form, "Description2").c_str());
    const double count2 = FormAmount(form, "Count2");
    if (count2 > 0.5) {
        std::snprintf(buf, sizeof(buf), "%" PRId64, static_cast<int64_t>(std::trunc(count2)));
        // Unlike Field 18, this count is padded with blanks on the left.
        h.Field(21).SetValueLeftBlank(buf);
    }
    h.OutputToMemoryBlock(block);
    AppendFreeData(block, [&](NetfileGenObjParamStru& p) { t2125.WriteFreeData(1, p); });
}

void BuildT777BarcodeBlock(CIndividualTaxData2004& person, CFieldForm& form, CMemoryBlock& block, int sequence) {
    auto& t777 = dynamic_cast<TaxData_T777New&>(form);
    AppendIdentityBlock(person, "07", sequence, block, [&](NetfileGenObjParamStru& p) { t777.WriteFreeData(1, p); });
}

void BuildTL2BarcodeBlock(CIndividualTaxData2004& person, CFieldForm& form, CMemoryBlock& block, int sequence) {
    auto& tl2 = dynamic_cast<TaxData_TL2_New&>(form);
    AppendIdentityBlock(person, "08", sequence, block, [&](NetfileGenObjParamStru& p) { tl2.WriteFreeData(1, p); });
}

void BuildT2091BarcodeBlock(CIndividualTaxData2004& person, int formType, CFieldForm& form, CMemoryBlock& block,
                            int sequence) {
    auto& t2091 = dynamic_cast<TaxData_T2091&>(form);
    // The "Other" T2091 form type is code "12", and every other type is "11".
    AppendIdentityBlock(person, formType == kFormT2091Other ? "12" : "11", sequence, block,
                        [&](NetfileGenObjParamStru& p) { t2091.WriteFreeData(1, p); });
}

void WriteT5013BarcodeBlocks(CTaxData_T5013& form, std::vector<CMemoryBlock>& blocks, int& sequence) {
    // Each record with a known kind becomes its own block. The shared sequence is advanced only
    // for those records, so blocks from later forms continue the numbering.
    for (int record = 0; record < T5013F::kBlocks; ++record) {
        const char* kind = T5013KindCode(form.GetInt(T5013F::PartnershipKind, record));
        if (!kind) continue;
        ++sequence;
        SFDBarcodeFixedData h;
        char seq[8];
        std::snprintf(seq, sizeof(seq), "%02d", sequence);
        h.Field(2).SetValue(seq);
        FillStatementHeader(h, form, {kind, 0, false, true, false}, record);
        // A record has one flag of its own, which both indicators carry.
        h.Field(16).SetValue(h.Field(5).GetValue().c_str());
        // Partner fields that FillStatementHeader read from rows 0 to 2 are cleared; a record
        // block carries no partners.
        for (int p = 0; p < 3; ++p) {
            h.Field(22 + 4 * p).SetAll(' ');
            h.Field(23 + 4 * p).SetAll(' ');
            h.Field(24 + 4 * p).SetAll('0');
            h.Field(25 + 4 * p).SetValue("00");
        }
        CMemoryBlock block;
        h.OutputToMemoryBlock(block);
        AppendFreeData(block, [&](NetfileGenObjParamStru& p) { form.WriteFreeData(1, record, p); });
        blocks.push_back(std::move(block));
    }
}

// A missing T1 or a bankrupt return gives no blocks. Otherwise forms are visited in a fixed order:
// T776, T2042, T2121, both T2125 types, T5013, T777, TL2, then both T2091 types. Numbering starts
// at 1.
std::vector<CMemoryBlock> BuildBarcodeSFDBlocks(CIndividualTaxData2004& person) {
    std::vector<CMemoryBlock> blocks;
    TaxData_T1New* t1 = T1Of(person);
    if (!t1 || t1->IsBankrupt()) return blocks;
    int sequence = 0;
    auto each = [&](int type, auto build) {
        for (const auto& e : person.Forms()) {
            // Entries of another type, or with no form object, are skipped.
            if (e->formType != type || !e->form) continue;
            build(*e->form, type);
        }
    };
    auto simple = [&](int type, auto cast, void (*builder)(CIndividualTaxData2004&, CFieldForm&, CMemoryBlock&, int)) {
        each(type, [&](CTaxData_Form& f, int) {
            auto* form = cast(&f);
            // A form whose cast fails is skipped before ++sequence runs, so it uses up no number.
            if (!form) return;
            CMemoryBlock block;
            builder(person, *form, block, ++sequence);
            blocks.push_back(std::move(block));
        });
    };
    simple(kFormT776, [](CTaxData_Form* f) -> CFieldForm* { return dynamic_cast<CTaxData_T776*>(f); }, &BuildT776BarcodeBlock);
    simple(kFormT2042, [](CTaxData_Form* f) -> CFieldForm* { return dynamic_cast<CTaxData_T2042*>(f); }, &BuildT2042BarcodeBlock);
    simple(kFormT2121, [](CTaxData_Form* f) -> CFieldForm* { return dynamic_cast<CTaxData_T2121*>(f); }, &BuildT2121BarcodeBlock);
    for (int type : {kFormT2125, kFormT2125Commission})
        each(type, [&](CTaxData_Form& f, int t) {
            auto* form = dynamic_cast<TaxData_T2125_New*>(&f);
            if (!form) return;
            CMemoryBlock block;
            BuildT2125BarcodeBlock(person, t, *form, block, ++sequence);
            blocks.push_back(std::move(block));
        });
    each(kFormT5013, [&](CTaxData_Form& f, int) {
        if (auto* form = dynamic_cast<CTaxData_T5013*>(&f)) WriteT5013BarcodeBlocks(*form, blocks, sequence);
    });
    simple(kFormT777, [](CTaxData_Form* f) -> CFieldForm* { return dynamic_cast<TaxData_T777New*>(f); }, &BuildT777BarcodeBlock);
    simple(kFormTL2, [](CTaxData_Form* f) -> CFieldForm* { return dynamic_cast<TaxData_TL2_New*>(f); }, &BuildTL2BarcodeBlock);
    for (int type : {kFormT2091, kFormT2091Other})
        each(type, [&](CTaxData_Form& f, int t) {
            auto* form = dynamic_cast<TaxData_T2091*>(&f);
            if (!form) return;
            CMemoryBlock block;
            BuildT2091BarcodeBlock(person, t, *form, block, ++sequence);
            blocks.push_back(std::move(block));
        });
    return blocks;
}

// Builds every block just to count them, so it costs as much as building the blocks.
int CountBarcodeSFDBlocks(CIndividualTaxData2004& person) { return static_cast<int>(BuildBarcodeSFDBlocks(person).size()); }

void WriteBarcodeData(CIndividualTaxData2004& person, CArchive& ar, const char* zedevSoftwareCode) {
    // A return that fails the checks writes a single zero and no main block.
    if (!CanWriteBarcode(person)) {
        ar << LONG(0);
        return;
    }
    // The blocks are built before anything is written, so the count in
    // the file is the number of blocks that follow it.
    CMemoryBlock main;
    BuildT1BarcodeBlock(person, main, zedevSoftwareCode);
    std::vector<CMemoryBlock> blocks = BuildBarcodeSFDBlocks(person);
    main.WriteToT1BarcodeArchive(ar);
    // The main block is always written here. With no statement blocks, or more than two, a zero
    // count follows and no statement is written: three statements give the main block and then 0.
    if (blocks.empty() || blocks.size() > 2) {
        ar << LONG(0);
        return;
    }
    ar << static_cast<LONG>(blocks.size());
    for (const CMemoryBlock& b : blocks) b.WriteToT1BarcodeArchive(ar);
}

void InstallBarcodeSectionWriter(std::function<CString()> zedevSoftwareCode) {
    // The software code is fetched on every write. An empty callback gives an empty code.
    SetBarcodeSectionWriter([code = std::move(zedevSoftwareCode)](CIndividualTaxData2004& person, CArchive& ar) {
        WriteBarcodeData(person, ar, code ? code().c_str() : "");
    });
}
