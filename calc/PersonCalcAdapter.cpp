#include "calc/PersonCalcAdapter.h"

#include "calc/LaterStages.h"
#include "calc/StagedCalculation.h"

#include "model/IndividualTaxData2004.h"
#include "model/SlipsTotal.h"
#include "model/TaxObjVisitors.h"

namespace {

class CollectWizardData : public CEnumTaxWizardObj {
public:
    bool Visit(STRUCT_WIZARD_ITEM* entry, void*) override {
        if (entry && entry->data)
            data.push_back(entry->data);
        return true;
    }
    std::vector<CTaxData_Form*> data;
};

}  // namespace

int PersonCalcAdapter::GetProvince() const { return m_person.GetProvince(); }

CTaxData_Form* PersonCalcAdapter::GetForm(int type, bool create) { return m_person.GetForm(type, create); }

void PersonCalcAdapter::RemoveForm(CTaxData_Form* form, bool withPair) {
    if (form)
        m_person.RemoveForm(form, withPair);
}

namespace {

// The objects of a list of entries in order; type 0 takes every entry.
template <class Entries, class TypeOf, class ObjectOf>
std::vector<CTaxData_Form*> Objects(const Entries& entries, int type, TypeOf typeOf, ObjectOf objectOf) {
    std::vector<CTaxData_Form*> out;
    for (const auto& e : entries)
        if (e && objectOf(*e) && (type == 0 || typeOf(*e) == type))
            out.push_back(objectOf(*e));
    return out;
}

const auto kFormType = [](const STRUCT_FORM_ITEM& e) { return e.formType; };
const auto kForm = [](const STRUCT_FORM_ITEM& e) { return e.form; };
const auto kSlipType = [](const STRUCT_SLIP_ITEM& e) { return e.slipType; };
const auto kSlip = [](const STRUCT_SLIP_ITEM& e) { return e.slip; };
const auto kAnyNote = [](const STRUCT_NOTE_ITEM&) { return 0; };
const auto kNote = [](const STRUCT_NOTE_ITEM& e) { return e.note; };

}  // namespace

std::vector<CTaxData_Form*> PersonCalcAdapter::Forms() { return Objects(m_person.Forms(), 0, kFormType, kForm); }

std::vector<CTaxData_Form*> PersonCalcAdapter::FormsOfType(int type) {
    return Objects(m_person.Forms(), type, kFormType, kForm);
}

std::vector<CTaxData_Form*> PersonCalcAdapter::Slips() { return Objects(m_person.Slips(), 0, kSlipType, kSlip); }

std::vector<CTaxData_Form*> PersonCalcAdapter::SlipsOfType(int type) {
    return Objects(m_person.Slips(), type, kSlipType, kSlip);
}

std::vector<CTaxData_Form*> PersonCalcAdapter::Notes() { return Objects(m_person.Notes(), 0, kAnyNote, kNote); }

std::vector<CTaxData_Form*> PersonCalcAdapter::WizardData() {
    CollectWizardData collect;
    m_person.VisitWizardData(collect, nullptr);
    return collect.data;
}

_DependantInfoStruct* PersonCalcAdapter::GetDepInfo() { return m_person.GetDepInfo(); }

void PersonCalcAdapter::CalculateSlipTotals(StageSlipTotals& totals) {
    STRUCT_SLIPS_TOTAL slipTotals;
    std::vector<int> created;
    m_person.CalculateSlipsTotal(slipTotals, created);
    totals = StageSlipTotals{};
    StageTotalsFromSlipTotals(slipTotals, totals);
    totals.createdForms = created;
}

void PersonCalcAdapter::WizardDataToForms(int) { m_person.GetProvsTaxMgr().WizardDataToForms(); }

void PersonCalcAdapter::CalculateNonResident(bool, int) { CalculateSection216Return(*this, PlainFormMethodCalls()); }

void PersonCalcAdapter::ProvincesSetTaxFormInfo(CTaxData_Form* t1, CTaxData_Form* sch5) {
    m_person.GetProvsTaxMgr().SetTaxFormInfo(t1, sch5);
}

void PersonCalcAdapter::ProvincesStartCalculation(bool wizardDataChanged, int changedType, CTaxData_Form* t1) {
    m_person.GetProvsTaxMgr().StartCalculation(wizardDataChanged, changedType, t1);
}

int PersonCalcAdapter::ProvincesGetPairFormType(int formType) { return m_person.GetProvsTaxMgr().GetPairFormType(formType); }

bool PersonCalcAdapter::ProvincesIsNonRefTaxCreditAllUsed() { return m_person.GetProvsTaxMgr().IsNonRefTaxCreditAllUsed(); }

int CalculatePersonStage(CIndividualTaxData2004& person, bool wizardDataChanged, int changedType, int stage,
                         bool isSpouse) {
    PersonCalcAdapter adapter(person);
    CStagedCalculation calculation(adapter, PlainFormMethodCalls(), GetCalcEnvironment());
    return calculation.CalculateStage(wizardDataChanged, changedType, stage, isSpouse);
}

void StageTotalsFromSlipTotals(const STRUCT_SLIPS_TOTAL& in, StageSlipTotals& out) {
    out.t4Box14 = in.t4Box14;
    out.t4Box14Quebec = in.t4Box14Quebec;
    out.t4Box16 = in.t4Box16;
    out.t4Box17 = in.t4Box17;
    out.t4Box18 = in.t4Box18;
    out.t4Box20 = in.t4Box20;
    out.t4Box22 = in.t4Box22;
    out.t4Box24 = in.t4Box24;
    out.t4Box26QuebecNoCpp = in.t4Box26QuebecNoCpp;
    out.t4Box26Others = in.t4Box26Others;
    out.t4Box42 = in.t4Box42;
    out.t4Box44 = in.t4Box44;
    out.t4Box52 = in.t4Box52;
    out.t4Box55 = in.t4Box55;
    out.t4Box71 = in.t4Box71;
    out.t4Box31 = in.t4Amount2;
    out.t4Box32 = in.t4Amount3;
    for (int i = 0; i < 3; ++i)
        out.t4EmploymentCodeSeen[i] = in.t4IncomeKindSeen[i] != 0;
    out.t4SlipCount = in.GetT4SlipCount();
    out.t4SlipCountWithCPP = in.GetT4SlipCountWithCPP();
    out.t4CppExemptOthers = in.t4CppExemptAmongOthers != 0;
    out.t4CppExemptQuebecNoCpp = in.t4CppExemptAmongQuebecNoCpp != 0;
    out.t4AllEiExempt = in.t4AllEiExempt != 0;

    out.t4aBox34 = in.t4aBox34;
    out.t4apBox20 = in.t4apBox20LessBox18;
    out.t4apExempt = in.t4apBox20Exempt;
    out.t4apMonthsGreatest = in.t4apMaxBox23;
    out.t4apMonthsExcluded = in.t4apMaxBox21;
    out.t4aoasBox18 = in.t4aoasBox[0];
    out.t4eBox14 = in.t4eBox14LessBox18;
    out.t4rspIncome = in.t4rspBox16Flag1 + in.t4rspBox16Others + in.t4rspBox18 + in.t4rspBox20 + in.t4rspBox22 +
                      in.t4rspBox26 + in.t4rspBox34;
    out.t5Interest = in.t5Rep[1];
    out.t5TaxableDividends = in.t5After11 + in.t5After25;
    // Box 22 of the T4A, T4E, T4A(OAS) and T4A(P), box 30 of the T4RSP,
    // box 28 of the T4RIF.
    out.taxWithheldOthers =
        in.t4aBox22 + in.t4eBox22 + in.t4aoasBox[4] + in.t4apBox22 + in.t4rspBox30 + in.t4rifBox28;
    out.partnershipTotals[0] = in.t5013A;
    out.partnershipTotals[1] = in.t5013B;
    out.partnershipTotals[2] = in.t5013C;
    out.partnershipTotals[3] = in.t5013D;
    out.pensionSenior = in.t4aBox16 + in.t4aBox24Senior + in.t4rifBox16Senior + in.t4rifBox20Senior;
    out.pensionOther = in.t4aBox24Other + in.t4rifBox16Other + in.t4rifBox20Other;
    out.rrspContributions[1] = in.prppAmount[0];
    out.spousalRrspIncome = in.t4rspBox24Set;
    out.tuitionFees[0] = in.t2202FeesPartTime;
    out.tuitionFees[1] = in.t2202FeesOther;
    for (int i = 0; i < 4; ++i) {
        out.tuitionMonths[0] += in.t2202PartTimeMonths[i];
        out.tuitionMonths[1] += in.t2202FullTimeMonths[i];
    }
    out.t3DeathBenefits = in.t3Rep[5];
    out.donations = in.t4Box46 + in.t4aBox46;
    out.t4aPension = in.t4aBox16;
    out.t4arcaPayments = in.t4arcaAmount[0];
}
