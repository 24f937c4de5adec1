// What a newly added form takes from the person's return and from the
// preparer's settings.

#include "model/FormFieldAccess.h"
#include "model/IndividualTaxData2004.h"
#include "model/Section216Fields.h"
#include "platform/forms/FormTypes.h"
#include "model/PreparerSettings.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1PreparerFields.h"

using namespace FormFieldAccess;

namespace {
// Fields of the forms that take defaults (ids of their tables).
namespace Sch5F { constexpr DWORD SpouseFlag = 1; }
namespace StatementF { constexpr DWORD OwnerName = 30, OwnerSIN = 31; }          // T776, T2042, T2121
namespace T2125F { constexpr DWORD NameText = 3, OwnerSIN = 31; }
namespace T1163F { constexpr DWORD FirstName = 20, LastName = 21, SIN = 22; }
namespace RC71F { constexpr DWORD Name = 1, DesignationCode = 3, Address = 4, Phone = 5; }
namespace TL2F { constexpr DWORD SIN = 4; }
namespace T183Defaults {
constexpr DWORD BusinessName = 3, FilerId = 4, Contact1 = 15, Contact2 = 16, Corporation = 17, FilerExpiry = 18;
}
namespace T1153F {
constexpr DWORD BusinessName = 3, DesignationCode = 4, Address = 5, FilerId = 6, City = 7, Province = 8, PostalCode = 9;
}
namespace T1ADJF { constexpr DWORD Date = 5; }
namespace T4SlipF { constexpr DWORD ProvinceOfEmployment = 10; }
namespace Sch6F { constexpr DWORD NoSpouse = 4; }

COleDateTime Today() {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    return COleDateTime(now.GetYear(), now.GetMonth(), now.GetDay(), 0, 0, 0);
}

// The preparer's fields of the T1 and the representative's of the T1013.
void PutEfilerFields(CTaxData_Form* t1, const PreparerDetails& d) {
    PutText(t1, T1P::Phone, d.BusinessPhone);
    PutText(t1, T1P::Name, d.BusinessName);
    PutText(t1, T1P::Address, d.BusinessAddr);
    PutText(t1, T1P::CityLine, d.BusinessCity + ", " + d.BusinessProv + " " + d.BusinessPostcode);
    PutText(t1, T1P::EfileNumber, d.BusinessZEdevID);
}

void PutRepresentativeFields(CTaxData_Form* t1013, const PreparerDetails& d) {
    using namespace T1013F;
    PutText(t1013, RepId, d.T1013RepID);
    PutText(t1013, RepFirstName, d.T1013RepFName);
    PutText(t1013, RepLastName, d.T1013RepLName);
    PutText(t1013, GroupId, d.T1013GrpID);
    PutText(t1013, GroupName, d.T1013GrpName);
    PutText(t1013, BusinessNumber, d.T1013BNumber);
    PutText(t1013, BusinessName, d.T1013BName);
    PutText(t1013, MailAddress, d.T1013MailAddr);
    PutText(t1013, RepPhone, d.T1013RepPhone);
}
}  // namespace

void CIndividualTaxData2004::ApplyEfilerInfo() {
    if (CTaxData_Form* t1 = FindSingleForm(kFormT1)) PutEfilerFields(t1, GetPreparerDetails());
}

void CIndividualTaxData2004::ApplyRepresentativeInfo() {
    if (CTaxData_Form* t1013 = FindSingleForm(kFormT1013)) PutRepresentativeFields(t1013, GetPreparerDetails());
}

void CIndividualTaxData2004::InitNewForm(CTaxData_Form* form) {
    // The defaults of a new form come from the person's T1; a person
    // without one has nothing to give yet.
    auto* t1 = dynamic_cast<TaxData_T1New*>(FindSingleForm(kFormT1));
    if (!form || !t1) return;
    const CString first = t1->GetText(T1F::FirstName);
    const CString last = t1->GetText(T1F::LastName);
    const CString sin = t1->GetText(T1F::SIN);

    switch (form->GetTypeId()) {
    case kFormT1:
        PutEfilerFields(form, GetPreparerDetails());
        break;
    case kFormSch5:
        if (t1->CanClaimSpouse()) PutNumber(form, Sch5F::SpouseFlag, 1);
        break;
    case kFormT776:
    case kFormT2042:
    case kFormT2121:
        PutText(form, StatementF::OwnerName, first + " " + last);
        PutText(form, StatementF::OwnerSIN, sin);
        break;
    case kFormT2125:
    case kFormT2125Commission:
        PutText(form, T2125F::NameText, first + " " + last);
        PutText(form, T2125F::OwnerSIN, sin);
        // A commission statement is a business statement of its own type.
        if (form->GetTypeId() == kFormT2125Commission) PutNumberNamed(form, "Kind", 0);
        break;
    case kFormT1163:
        PutText(form, T1163F::FirstName, first);
        PutText(form, T1163F::LastName, last);
        PutText(form, T1163F::SIN, sin);
        break;
    case kFormRC71: {
        const PreparerDetails d = GetPreparerDetails();
        PutText(form, RC71F::Name, d.BusinessName);
        PutText(form, RC71F::DesignationCode, d.BusinessDsntCode);
        PutText(form, RC71F::Address, d.BusinessAddr + ", " + d.BusinessCity + ", " + d.BusinessProv + ", " + d.BusinessPostcode);
        PutText(form, RC71F::Phone, d.BusinessPhone);
        break;
    }
    case kFormTL2:
        PutText(form, TL2F::SIN, sin);
        break;
    case kFormT183: {
        const PreparerDetails d = GetPreparerDetails();
        CString contact;
        contact.Format("%d", d.DefContact);
        PutText(form, T183Defaults::BusinessName, d.BusinessName);
        PutText(form, T183Defaults::FilerId, d.BusinessZEdevID);
        PutText(form, T183Defaults::Contact1, contact);
        PutText(form, T183Defaults::Contact2, contact);
        PutNumber(form, T183Defaults::Corporation, d.IsCorporation == 0 ? 1 : 0);
        PutDate(form, T183Defaults::FilerExpiry, d.BusinessTimeExpiry);
        break;
    }
    case kFormT1153: {
        const PreparerDetails d = GetPreparerDetails();
        PutText(form, T1153F::BusinessName, d.BusinessName);
        PutText(form, T1153F::DesignationCode, d.BusinessDsntCode);
        PutText(form, T1153F::Address, d.BusinessAddr);
        PutText(form, T1153F::FilerId, d.BusinessZEdevID);
        PutText(form, T1153F::City, d.BusinessCity);
        PutText(form, T1153F::Province, d.BusinessProv);
        PutText(form, T1153F::PostalCode, d.BusinessPostcode);
        break;
    }
    case kFormT1135: {
        CString given, rest;
        SplitName(given, rest);
        PutText(form, T1135F::FirstName, given);
        PutText(form, T1135F::RestOfName, rest);
        PutText(form, T1135F::LastName, last);
        PutText(form, T1135F::SIN, sin);
        PutText(form, T1135F::Street, t1->GetText(T1F::Address));
        PutText(form, T1135F::City, t1->GetText(T1F::City));
        PutText(form, T1135F::PostalCode, t1->GetText(T1F::PostalCode));
        PutText(form, T1135F::Phone, t1->GetText(T1F::Phone));
        PutText(form, T1135F::CountryCode, "CAN");
        PutDate(form, T1135F::Date, COleDateTime(2019, 1, 1, 0, 0, 0));
        break;
    }
    case kFormT1ADJ:
        PutDate(form, T1ADJF::Date, Today());
        break;
    case kFormT1013:
        PutDate(form, T1013F::Date, COleDateTime::GetCurrentTime());
        PutText(form, T1013F::Phone, t1->GetText(T1F::Phone));
        break;
    case kFormSch6:
        PutNumber(form, Sch6F::NoSpouse, t1->CanClaimSpouse() ? 0 : 1);
        break;
    case kFormSch7:
    case kFormSch11:
    case kFormT1212:
    case kFormT691:
        LastYearAmountsToForm(form);
        break;
    default:
        break;  // every other type stays as constructed
    }
}

void CIndividualTaxData2004::InitNewSlip(CTaxData_Form* slip) {
    if (!slip) return;
    switch (slip->GetTypeId()) {
    case kSlipT4:
        // Most employees work where they live: box 10 starts at the
        // province of residence, which the preparer changes for work done
        // elsewhere. Left blank, the slip would count as employment outside
        // Quebec whatever the residence (CPP rather than QPP for a Quebec
        // resident). A non-resident's province of employment is not known.
        if (GetProvince() >= PROV_AB && GetProvince() <= PROV_YT)
            PutNumber(slip, T4SlipF::ProvinceOfEmployment, GetProvince());
        break;
    default:
        break;  // every other slip starts blank, as the paper slip's boxes
    }
}
