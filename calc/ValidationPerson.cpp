#include "calc/ValidationPerson.h"

#include <memory>

#include "calc/PersonCalcAdapter.h"
#include "calc/PersonCalcSupport.h"
#include "calc/ValidationForms.h"
#include "calc/ValidationPlaces.h"
#include "calc/ValidationProvinces.h"
#include "model/IndividualTaxData2004.h"
#include "platform/forms/SlipsTotal.h"
#include "platform/forms/FormsInfo.h"

void BuildPersonReturnView(CIndividualTaxData2004& person, const ValidationSettings& settings,
                           CIndividualTaxData2004* spouse, PersonReturnView& view) {
    view = PersonReturnView();
    std::vector<int> requiredForms;
    person.CalculateSlipsTotal(view.totals, requiredForms);
    view.province = person.GetProvince();
    for (const auto& item : person.Forms())
        view.forms.push_back(item->form);
    for (const auto& item : person.Slips())
        view.slips.push_back(item->slip);
    view.dependants = person.GetDepInfo();

    // Schedule 5's spouse amount (the person's status value 303).
    int scheduleFive = 0;
    person.GetStatusValue(303, scheduleFive);
    view.scheduleFiveStatus = scheduleFive;
    view.hasRentalIncome = person.HasRentalIncome();
    view.hasSharedSlip = person.HasSharedSlip();
    PersonCalcAdapter calcPerson(person);
    view.eligibleForCWB = PersonCalcSupport(calcPerson).IsEligibleForCWB();
    view.efilerNumber = settings.efilerNumber;
    view.efilerPassword = settings.efilerPassword;
    view.isSFDForm = IsSFDForm;
    ConnectProvincialModules(view, person.GetProvsTaxMgr(), spouse ? &spouse->GetProvsTaxMgr() : nullptr);
}

int ValidateIndividual(CIndividualTaxData2004& person, BYTE mode, const ValidationSettings& settings,
                       ValidationErrorList& errors) {
    PersonReturnView view;
    BuildPersonReturnView(person, settings, nullptr, view);
    return ValidatePersonReturn(view, mode, errors);
}

int ValidateIndividualWithSpouse(CIndividualTaxData2004& person, CIndividualTaxData2004& other, BYTE mode,
                                 CStringList& messages) {
    PersonReturnView first, second;
    BuildPersonReturnView(person, {}, &other, first);
    BuildPersonReturnView(other, {}, &person, second);
    return ValidatePersonWithSpouse(first, second, mode, messages);
}

int ConfirmIndividualBeforeFiling(CIndividualTaxData2004& person, BYTE flags) {
    PersonReturnView view;
    BuildPersonReturnView(person, {}, nullptr, view);
    return ConfirmPersonBeforeFiling(view, flags);
}

int GetValidationReportOfReturn(CIndividualTaxData2004& taxpayer, CIndividualTaxData2004* spouse, BYTE mode,
                                const ValidationSettings& settings, CString& report, bool forSpouse,
                                CheckMessagePlaces* places) {
    if (forSpouse && !spouse)
        return 0;  // a single return has no spouse's report; the text stays
    CIndividualTaxData2004& person = forSpouse ? *spouse : taxpayer;
    CIndividualTaxData2004* other = forSpouse ? &taxpayer : spouse;
    // On a coupled return the report carries the couple's cross-checks with
    // this person first, so each spouse's report names a double claim.
    PersonReturnView view, otherView;
    BuildPersonReturnView(person, settings, other, view);
    if (other)
        BuildPersonReturnView(*other, {}, &person, otherView);
    ValidationReportLines lines;
    const int count = GetPersonValidationReport(view, mode, DefaultValidationTitles(), report,
                                                places ? &lines : nullptr, other ? &otherView : nullptr);
    if (places) *places = PlacesOfReportLines(lines, person);
    return count;
}

int ConfirmReturnOfPersonsBeforeFiling(CIndividualTaxData2004& taxpayer, CIndividualTaxData2004* spouse,
                                       bool currentIsSpouse, BYTE mode, bool skipDcnQuestion) {
    PersonReturnView taxpayerView, spouseView;
    BuildPersonReturnView(taxpayer, {}, spouse, taxpayerView);
    if (spouse)
        BuildPersonReturnView(*spouse, {}, &taxpayer, spouseView);

    PersonCalcAdapter taxpayerCalc(taxpayer);
    PersonCalcSupport taxpayerSupport(taxpayerCalc);
    std::unique_ptr<PersonCalcAdapter> spouseCalc;
    std::unique_ptr<PersonCalcSupport> spouseSupport;
    if (spouse) {
        spouseCalc = std::make_unique<PersonCalcAdapter>(*spouse);
        spouseSupport = std::make_unique<PersonCalcSupport>(*spouseCalc);
    }

    FilingQuestionsView view;
    view.coupled = spouse != nullptr;
    view.taxpayer = &taxpayerView;
    view.spouse = spouse ? &spouseView : nullptr;
    view.current = currentIsSpouse && spouse ? &spouseView : &taxpayerView;
    view.dependants = taxpayer.GetDepInfo();
    view.familyEligibleForCWB = IsFamilyEligibleForCWB(taxpayerSupport, spouseSupport.get());
    return ConfirmReturnBeforeFiling(view, mode, skipDcnQuestion);
}

ValidationTitles DefaultValidationTitles() {
    ValidationTitles titles;
    titles.slip = [](int type) {
        const STRUCT_SLIPS_INFO* info = GetSlipInfo(type);
        return CString(info && info->shortName ? info->shortName : "");
    };
    titles.form = [](int type) { return CString(GetFormTitle(type)); };
    return titles;
}
