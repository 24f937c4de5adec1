// A return transmitted earlier, brought back from its transmission file's
// record as a new single return: identification data only, every amount
// is left for the preparer.

#include <algorithm>

#include "model/FormFieldAccess.h"
#include "model/TaxDataYear2004.h"
#include "model/TaxFileInfo.h"
#include "platform/control/DateUtil.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"

namespace {

// Statements carry this many partner lines at most from a record.
constexpr int kStatementPartners = 4;

// The CRA's codes of the correspondence language (1 English, 2 French) and
// of the citizenship answer (1 yes, 2 no).
constexpr int kCodeFirst = 1;
constexpr int kCodeSecond = 2;

COleDateTime ReadCompactDate(const CString& text) {
    COleDateTime date;
    ReadCOleDateTime2(text.c_str(), date, DATEFMT_YYYYMMDD);
    return date;
}

// A row of the statement's table by name, when it has that kind.
const FieldDef* NamedRow(const CFieldForm& form, const char* name, FieldKind kind) {
    const FieldTable& table = form.GetFieldTable();
    const int index = table.IndexOfName(name);
    if (index < 0) return nullptr;
    const FieldDef& def = table.At(static_cast<size_t>(index));
    return def.kind == kind ? &def : nullptr;
}

void PutNamedText(CFieldForm& form, const char* name, const CString& value, int row = 0) {
    if (const FieldDef* d = NamedRow(form, name, FieldKind::Text); d && row < d->rows) form.SetText(d->id, value, row);
}
void PutNamedAmount(CFieldForm& form, const char* name, double value, int row = 0) {
    if (const FieldDef* d = NamedRow(form, name, FieldKind::Amount); d && row < d->rows) form.SetAmount(d->id, value, row);
}
void PutNamedDate(CFieldForm& form, const char* name, const COleDateTime& value) {
    if (const FieldDef* d = NamedRow(form, name, FieldKind::Date)) form.SetDate(d->id, value);
}
int RowsOf(const CFieldForm& form, const char* name) {
    const FieldDef* d = NamedRow(form, name, FieldKind::Text);
    return d ? d->rows : 0;
}

// Where a statement keeps its name and address (null: it has no such row).
struct StatementRows {
    const char* name;
    const char* address;
};
constexpr StatementRows kRentalRows{nullptr, "PropertyAddress"};
constexpr StatementRows kBusinessRows{"BusinessName", "Address"};

CFieldForm* NewStatement(CIndividualTaxData2004& person, int formType) {
    STRUCT_FORM_ITEM* item = person.InsertForm(formType, person.NewId(), true, 0, true);
    return item ? dynamic_cast<CFieldForm*>(item->form) : nullptr;
}

// The record's identification into the statement.
void CopyRecord(CFieldForm& form, const SFDInfoStruct& r, const StatementRows& rows) {
    if (rows.name) PutNamedText(form, rows.name, r.strName);
    PutNamedText(form, rows.address, r.strAddress);
    CString postalCode;
    FormatPostalCode(r.strPostalCode, postalCode);
    PutNamedText(form, "PostalCode", postalCode);
    PutNamedText(form, "Industry", r.strIndustryCode);
    PutNamedText(form, "PartnershipId", r.strPartnershipID);
    PutNamedText(form, "TaxShelterId", r.strTaxShelterID);
    PutNamedText(form, "GSTNumber", r.strGSTNumber);
    PutNamedAmount(form, "OwnershipPercent", static_cast<double>(r.fPercent));
    PutNamedDate(form, "PeriodStart", ReadCompactDate(r.strStartDate));
    PutNamedDate(form, "PeriodEnd", ReadCompactDate(r.strEndDate));
    // As many partner lines as the statement has, at most four.
    const int lines = std::min({kStatementPartners, RowsOf(form, "PartnerLastName"), r.nPartners, kTaxFileMaxPartners});
    for (int i = 0; i < lines; ++i) {
        const SFDPartnerInfo& p = r.partners[i];
        PutNamedText(form, "PartnerFirstName", p.strFirstName, i);
        PutNamedText(form, "PartnerLastName", p.strLastName, i);
        PutNamedAmount(form, "PartnerPercent", static_cast<double>(p.fPercent), i);
    }
}

bool IsRecordIndex(const TaxFileInfoStruct& info, int index) {
    return index >= 0 && index < kTaxFileMaxSFD && index < info.nSFDCount;
}

}  // namespace

int ImportTaxFileProvince(const TaxFileInfoStruct& info) { return getProvince(info.strTaxProvince.c_str()); }

void CTaxDataYear2004::ImportTaxFile(const TaxFileInfoStruct& info) {
    SetSpouseCurrent(false);
    STRUCT_TAXPAYER_BASICINFO basic;
    basic.province = ImportTaxFileProvince(info);
    basic.maritalStatus = info.GetMaritalIndex();
    basic.birthDate = ReadCompactDate(info.strDOB);
    info.GetNames(basic.firstName, basic.lastName, basic.sin);
    basic.spouseBirthDate = ReadCompactDate(info.strSpouseDOB);
    CString unused;
    info.GetSpouse(basic.spouseFirstName, unused, basic.spouseSin);
    m_taxpayer.SetBasicInfo(basic);

    // A section 216 return has no T1: its T1159 took the names and number.
    if (CTaxData_Form* t1 = m_taxpayer.GetForm(kFormT1)) {
        using namespace FormFieldAccess;
        CString postalCode, phone;
        info.GetPhoneAndPostalCode(postalCode, phone);
        PutText(t1, T1F::PostalCode, postalCode);
        PutText(t1, T1F::Phone, phone);
        PutText(t1, T1F::Address, info.strAddress);
        PutText(t1, T1F::City, info.strCity);
        PutText(t1, T1F::MailProvince, info.strProvince);
        // The T1 keeps the language as 0 English, 1 French, and the
        // citizenship answer as 0 none, 1 yes, 2 no; other codes leave them.
        if (info.nLanguage == kCodeFirst || info.nLanguage == kCodeSecond)
            PutNumber(t1, T1F::Language, info.nLanguage - kCodeFirst);
        if (info.nCitizen == kCodeFirst || info.nCitizen == kCodeSecond)
            PutNumber(t1, T1F::CitizenAnswer, info.nCitizen);
    }

    const int records = std::clamp(info.nSFDCount, 0, kTaxFileMaxSFD);
    for (int i = 0; i < records; ++i) {
        switch (info.sfd[i].nBusinessType) {
        case 1: ImportRentalStatement(info, i); break;
        case 2:
        case 3: ImportBusinessStatement(info, i); break;
        case 4: ImportFishingStatement(info, i); break;
        case 5: ImportFarmingStatement(info, i); break;
        case 6: ImportAgriStabilityStatement(info, i); break;
        default: break;
        }
    }
    m_dependants.AllocData(12);
    Recalculate(-1, nullptr);
}

void CTaxDataYear2004::ImportRentalStatement(const TaxFileInfoStruct& info, int index) {
    if (!IsRecordIndex(info, index)) return;
    if (CFieldForm* t776 = NewStatement(m_taxpayer, kFormT776)) CopyRecord(*t776, info.sfd[index], kRentalRows);
}

void CTaxDataYear2004::ImportBusinessStatement(const TaxFileInfoStruct& info, int index) {
    if (!IsRecordIndex(info, index)) return;
    CFieldForm* t2125 = NewStatement(m_taxpayer, kFormT2125);
    if (!t2125) return;
    FormFieldAccess::PutNumberNamed(t2125, "Kind", info.sfd[index].nBusinessType == 3 ? 1 : 0);
    CopyRecord(*t2125, info.sfd[index], kBusinessRows);
}

void CTaxDataYear2004::ImportFishingStatement(const TaxFileInfoStruct& info, int index) {
    if (IsRecordIndex(info, index)) NewStatement(m_taxpayer, kFormT2121);
}

void CTaxDataYear2004::ImportFarmingStatement(const TaxFileInfoStruct& info, int index) {
    if (IsRecordIndex(info, index)) NewStatement(m_taxpayer, kFormT2042);
}

void CTaxDataYear2004::ImportAgriStabilityStatement(const TaxFileInfoStruct& info, int index) {
    if (!IsRecordIndex(info, index)) return;
    // A transmitted AgriStability record is a T1163 whatever the province
    // (the T1273 cannot be filed electronically). The record names no
    // province of its own: the farm is taken to be in the province of
    // residence, as the return's filing requires.
    if (CFieldForm* t1163 = NewStatement(m_taxpayer, kFormT1163))
        FormFieldAccess::PutNumberNamed(t1163, "FarmProvince", m_taxpayer.GetProvince());
}
