// Starting a person's return from identity data, the spouse claim that
// follows the marital status, and the preparation of an amended return.

#include "model/FormFieldAccess.h"
#include "model/IndividualTaxData2004.h"
#include "model/Section216Fields.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormsInfo.h"

using namespace FormFieldAccess;

namespace {
constexpr DWORD kSch5SpouseFlag = 1;
constexpr DWORD kT1SpouseAmount = 30300;
constexpr int kPreparedForReFiling = 2;
constexpr int kWizardRows = 6;
}  // namespace

void CIndividualTaxData2004::SetBasicInfo(STRUCT_TAXPAYER_BASICINFO info) {
    m_fileVersion = PW_RETURN_FILE_VERSION;
    m_coupled = false;
    m_province = info.province;
    m_provs.SetMainProvince(m_province);
    m_provs.LoadProvince(m_province, true);

    if (m_province == kProvinceSection216Return) {
        // The T1159 has no birth-date field; it takes the names and number.
        CTaxData_Form* t1159 = GetForm(kFormT1159, true);
        PutText(t1159, T1159Field::LastName, info.lastName);
        PutText(t1159, T1159Field::FirstName, info.firstName);
        PutText(t1159, T1159Field::SIN, info.sin);
        return;
    }

    EnsureDefaultForms(1, m_province);
    if (CTaxData_Form* t1 = FindSingleForm(kFormT1)) {
        const STRUCT_PROVINCE_INFO* prov = GetProvinceInfo(m_province);
        PutDate(t1, T1F::BirthDate, info.birthDate);
        PutText(t1, T1F::LastName, info.lastName);
        PutText(t1, T1F::FirstName, info.firstName);
        // The province of residence is kept as its number (what the
        // calculation and the provincial modules read) and its name.
        PutNumber(t1, T1F::Province, m_province);
        PutText(t1, T1F::ProvinceName, prov ? prov->name : "");
        PutText(t1, T1F::SIN, info.sin);
        PutNumber(t1, T1F::MaritalStatus, info.maritalStatus);
        if (info.maritalStatus == MARITAL_MARRIED || info.maritalStatus == MARITAL_COMMON_LAW) {
            PutText(t1, T1F::SpouseSIN, info.spouseSin);
            PutText(t1, T1F::SpouseFirstName, info.spouseFirstName);
            PutText(t1, T1F::SpouseLastName, info.spouseLastName);
            PutDate(t1, T1F::SpouseBirthDate, info.spouseBirthDate);
        }
    }
    for (int type = 1; type <= kWizardRows; ++type) {
        const STRUCT_TAXWIZARD_INFO* row = GetTaxWizardInfo(type);
        if (row) GetWizardData(row->type, row->createWithEveryReturn != 0);
    }
    UpdateSpouseClaim();
    m_provs.InitFromT1(FindSingleForm(kFormT1), FindSingleForm(kFormSch5));
}

void CIndividualTaxData2004::UpdateSpouseClaim() {
    auto* t1 = dynamic_cast<TaxData_T1New*>(FindSingleForm(kFormT1));
    if (!t1) return;
    if (t1->CanClaimSpouse()) {
        PutNumber(GetForm(kFormSch5, true), kSch5SpouseFlag, 1);
    } else {
        PutAmount(t1, kT1SpouseAmount, 0.0);
    }
}

int CIndividualTaxData2004::PrepareReFile() {
    CTaxData_Form* amended = GetForm(kFormAmendedSummary, true);
    CTaxData_Form* summary = FindSingleForm(kFormSummary);
    if (!amended || !summary) return -1;
    *amended = *summary;
    CTaxData_Form* t1 = FindSingleForm(kFormT1);
    PutNumber(t1, T1F::Amended, 1);
    PutNumber(t1, T1F::FilingStatus, kPreparedForReFiling);
    return 0;
}
