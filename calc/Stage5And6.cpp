// Stages 5 and 6: provincial tax, the balance, the identification data of
// the forms filed with the return, the wizard data; then the minimum-tax
// markers and the removal of forms the return no longer uses.
#include <cstdio>
#include <initializer_list>

#include "calc/CalcAmounts.h"
#include "calc/LaterStages.h"
#include "calc/StageForms.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/T1CalcFields.h"

using namespace stage;


namespace {

CString Text(const char* format, int value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return CString(buffer);
}

}  // namespace

void CLaterStages::Stage5(bool isSpouse) {
    TaxData_T1New& t1 = m_t1;
    auto* sch2 = m_person.GetForm(kFormSch2, false);
    auto* sch3 = m_person.GetForm(kFormSch3, false);
    auto* sch5 = m_person.GetForm(kFormSch5, false);
    auto* sch9 = m_person.GetForm(kFormSch9, false);
    auto* t691 = m_person.GetForm(kFormT691, false);
    auto* t1206 = m_person.GetForm(kFormT1206, false);
    auto* t1219 = m_person.GetForm(kFormT1219, false);
    auto* t2017 = m_person.GetForm(kFormT2017, false);
    auto* t2203 = m_person.GetForm(kFormT2203, false);

    m_support.PrepareProvincialForeignTaxCredits();
    std::vector<CTaxData_Form*> t2209s;
    m_support.GetForeignTaxForms(t2209s);
    ProvincialCalcRequest request;
    request.t1 = &t1;
    request.t2203 = t2203;
    request.sch2 = sch2;
    request.sch3 = sch3;
    request.sch5 = sch5;
    request.sch9 = sch9;
    request.t1206 = t1206;
    request.t691 = t691;
    request.t1219 = t1219;
    request.t2017 = t2017;
    request.t2209s = &t2209s;
    m_person.ProvincesCalculatePart1(request);

    if (auto* t225 = Find<TaxData_T225>(kFormT225)) {
        SetIfCarriedInt(*t225, 3, t1.GetAge());
        m_person.ProvincesBeforeFormCalculate(kFormT225, t225);
        Run(t225, "TaxData_T225::Calculate01", [](TaxData_T225& f) { f.Calculate01(); });
        m_person.ProvincesAfterFormCalculate(kFormT225, t225);
    }
    if (auto* t224 = Find<TaxData_T224>(kFormT224)) {
        SetIfCarriedInt(*t224, 3, t1.GetAge());
        m_person.ProvincesBeforeFormCalculate(kFormT224, t224);
        Run(t224, "TaxData_T224::Calculate01", [](TaxData_T224& f) { f.Calculate01(); });
        m_person.ProvincesAfterFormCalculate(kFormT224, t224);
    }
    m_person.ProvincesCalculatePart2(&t1, t2203, sch5, t2209s);

    auto* sch14 = Find<TaxData_Sch14>(kFormSch14);
    if (sch14) {
        constexpr DWORD kHasSpouse = 10, kQualifiedDependants = 2;
        if (sch14->HasField(kHasSpouse))
            sch14->SetFlag(kHasSpouse, t1.HasSpouse());
        // The family's dependants: on a couple's return the one Schedule 14
        // that claims the incentive counts them all.
        const _DependantInfoStruct* deps = m_person.GetDepInfo();
        sch14->SetInt(kQualifiedDependants, deps ? deps->GetQualifiedDependantsForSch14() : 0);
        Run(sch14, "TaxData_Sch14::Calculate01", [](TaxData_Sch14& f) { f.Calculate01(); });
    }
    t1.SetAmount(44900, sch14 && t1.isEligibleForSch14() ? sch14->GetAmount(44900) : 0.0);

    auto* sch6 = Find<TaxData_Sch6>(kFormSch6);
    if (sch6) {
        sch6->setMainTaxProvince(t1.getMainTaxProvince());
        Run(sch6, "TaxData_Sch6::Calculate01", [](TaxData_Sch6& f) { f.Calculate01(); });
    }
    t1.SetAmount(45300, sch6 ? sch6->GetAmount(45300) : 0.0);

    auto* gst370 = Find<CTaxData_GST370>(kFormGST370);
    if (gst370)
        Run(gst370, "CTaxData_GST370::Calculate01", [](CTaxData_GST370& f) { f.Calculate01(); });
    SetFromForm(t1, 45700, gst370, gst370 ? gst370->GetAmount(45700) : 0.0);

    Run(&t1, "TaxData_T1New::CalculateBeforeLine437", [](TaxData_T1New& f) { f.CalculateBeforeLine437(true); });

    if (auto* t1032 = Find<TaxData_T1032_New>(kFormT1032)) {
        // The return's tax is kept as the tax without the split while the
        // election is not made, and as the tax with it once it is; the
        // income tax deducted on the pension (an input of the form) is never
        // written here.
        constexpr DWORD kElection = 10, kTaxAfterSplit = 11, kTaxWithoutSplit = 12;
        const double tax = t1.GetAmount(42000) + t1.GetAmount(42800) + t1.GetAmount(42100);
        t1032->SetAmount(t1032->GetInt(kElection) == 0 ? kTaxWithoutSplit : kTaxAfterSplit, tax);
        Run(t1032, "TaxData_T1032_New::CalculateIncomeTaxAfterAdjustment",
            [](TaxData_T1032_New& f) { f.CalculateIncomeTaxAfterAdjustment(); });
    }
    Run(&t1, "TaxData_T1New::CalculateBalance", [](TaxData_T1New& f) { f.CalculateBalance(true); });

    LossCarryback();
    IdentificationForms();
    ElectronicFilingInformation();

    m_person.FormsToWizardData(isSpouse);
    for (CTaxData_Form* wizard : m_person.WizardData())
        m_calls.Run(wizard, "CTaxData_Form::Calculate02", [&] { wizard->Calculate02(); });
}

void CLaterStages::LossCarryback() {
    auto* t1a = Find<TaxData_T1ANew>(kFormT1A);
    if (!t1a)
        return;
    // The return's income and loss by source, as the T1A's Part 2 lists
    // them (the exploration and development expenses of line 22400 are
    // taken from the investment income).
    const TaxData_T1New& t1 = m_t1;
    auto sum = [&](std::initializer_list<DWORD> lines) {
        double total = 0;
        for (DWORD line : lines)
            total += t1.GetAmount(line);
        return total;
    };
    const double sources[] = {sum({10100, 10400}) - sum({20700, 21200, 22900, 23100}),
                              sum({12000, 12100}) - sum({22100, 22400}),
                              t1.GetAmount(12200),
                              t1.GetAmount(12600),
                              t1.GetAmount(13500),
                              t1.GetAmount(13700),
                              t1.GetAmount(13900),
                              t1.GetAmount(14100),
                              t1.GetAmount(14300)};
    constexpr DWORD kSource = 70, kOtherIncome = 71, kOtherLosses = 72, kDeductions = 73;
    for (int i = 0; i < 9; ++i)
        t1a->SetAmount(kSource, sources[i], i);
    t1a->SetAmount(kOtherIncome, sum({12700, 14700, 11300, 11400, 11500, 11600, 11700, 11900, 12500, 12800, 12900,
                                      13000, 13010}));
    t1a->SetAmount(kOtherLosses, sum({25300, 25400, 21700, 24400, 24900, 25000, 25600}));
    t1a->SetAmount(kDeductions, sum({20800, 21000, 21300, 21400, 21500, 21900, 22000, 22200, 22215, 22300, 23200,
                                     23500}));
    Run(t1a, "TaxData_T1ANew::Calculate01", [](TaxData_T1ANew& f) { f.Calculate01(); });
}

void CLaterStages::IdentificationForms() {
    TaxData_T1New& t1 = m_t1;
    CString fullName;
    t1.ConstructFullName(fullName);
    CString address;
    t1.GetFullAddressWithoutPostcode(0, address);

    if (auto* t5004 = Find<CTaxData_T5004>(kFormT5004)) {
        SetTextIfCarried(*t5004, 3, t1.GetText(T1F::SIN));
        SetTextIfCarried(*t5004, 4, fullName);
        Run(t5004, "CTaxData_T5004::Calculate01", [](CTaxData_T5004& f) { f.Calculate01(); });
    }
    if (auto* t1dd = Find<CTaxData_T1DD>(kFormT1DD)) {
        t1dd->SetText(4, t1.TextRef(T1F::FirstName));
        t1dd->SetText(5, t1.TextRef(T1F::LastName));
        t1dd->SetText(6, t1.TextRef(T1F::SIN));
        Run(t1dd, "CTaxData_T1DD::Calculate01", [](CTaxData_T1DD& f) { f.Calculate01(); });
    }
    if (auto* rc71 = Find<CTaxData_RC71>(kFormRC71)) {
        SetTextIfCarried(*rc71, 6, t1.GetText(T1F::FirstName));
        SetTextIfCarried(*rc71, 7, t1.GetText(T1F::LastName));
        SetTextIfCarried(*rc71, 8, t1.GetText(T1F::SIN));
        SetTextIfCarried(*rc71, 9, address);
        SetIfCarried(*rc71, 10, t1.GetAmount(48400));
        Run(rc71, "CTaxData_RC71::Calculate01", [](CTaxData_RC71& f) { f.Calculate01(); });
    }
    if (auto* t1adj = Find<CTaxData_T1ADJ>(kFormT1ADJ)) {
        constexpr DWORD kYearField = 1, kName = 6, kSIN = 7;
        t1adj->SetInt(kYearField, 2019);
        SetTextIfCarried(*t1adj, kName, T1ADJName(t1));
        SetTextIfCarried(*t1adj, kSIN, t1.GetText(T1F::SIN));
        Run(t1adj, "CTaxData_T1ADJ::Calculate01", [](CTaxData_T1ADJ& f) { f.Calculate01(); });
    }
    if (auto* t1135 = Find<TaxData_T1135New>(kFormT1135)) {
        // The statement files the given name and the middle names apart, as
        // the form took them when it was added.
        CString given, middle;
        t1.SplitFirstName(given, middle);
        t1135->SetText(T1135F::FirstName, given);
        t1135->SetText(T1135F::RestOfName, middle);
        t1135->SetText(T1135F::LastName, t1.TextRef(T1F::LastName));
        t1135->SetText(T1135F::SIN, t1.TextRef(T1F::SIN));
        Run(t1135, "TaxData_T1135New::Calculate01", [](TaxData_T1135New& f) { f.Calculate01(); });
    }
    if (auto* t1153 = Find<CTaxData_T1153>(kFormT1153)) {
        // Filled for filing; the form has no calculation of its own here.
        t1153->SetText(1, fullName);
        t1153->SetText(2, t1.TextRef(T1F::SIN));
    }
}

void CLaterStages::ElectronicFilingInformation() {
    TaxData_T1New& t1 = m_t1;
    auto* t183 = Find<TaxData_T183New>(kFormT183);
    if (!t183)
        return;
    constexpr DWORD kPreparerCorporation = 17, kRequestCount = 19;
    // The setting's 0 stands for a corporation.
    t183->SetInt(kPreparerCorporation, m_env.IsCorporation() == 0 ? 1 : 0);
    constexpr DWORD kFirstName = 20, kLastName = 21, kSIN = 22, kTotalIncome = 23, kTaxableIncome = 24,
                    kCredits = 25, kRefund = 26, kBalanceOwing = 27, kOwnSetting = 28;
    SetTextIfCarried(*t183, kFirstName, t1.GetText(T1F::FirstName));
    SetTextIfCarried(*t183, kLastName, t1.GetText(T1F::LastName));
    SetTextIfCarried(*t183, kSIN, t1.GetText(T1F::SIN));
    SetIfCarried(*t183, kTotalIncome, t1.GetAmount(15000));
    SetIfCarried(*t183, kTaxableIncome, t1.GetAmount(26000));
    SetIfCarried(*t183, kCredits, t1.GetAmount(35000));
    SetIfCarried(*t183, kRefund, t1.GetAmount(48400));
    SetIfCarried(*t183, kBalanceOwing, t1.GetAmount(48500));
    // The debit agreement covers the balance owing unless the preparer
    // entered another amount.
    const bool ownAmount = t183->HasField(kOwnSetting) && t183->GetInt(kOwnSetting) != 0;
    if (!ownAmount)
        t183->SetAmount(T183F::PadAmount, t1.GetAmount(48500));
    // The document control number is the return's own once it has one: the
    // preferences' number only starts a T183 that has none.
    if (t183->GetText(T183F::DCN).IsEmpty() && m_env.DocCtrlNum() != 0)
        t183->SetText(T183F::DCN, Text("%d", m_env.DocCtrlNum()));
    t183->SetInt(kRequestCount, m_person.T183RequestCount());
    Run(t183, "TaxData_T183New::Calculate01", [](TaxData_T183New& f) { f.Calculate01(); });
    // A T1-DD in the return is a request to deposit the refund.
    if (auto* t1dd = Find<CTaxData_T1DD>(kFormT1DD)) t1dd->SetFlag(T1DDF::DepositRequested, true);
}

int CLaterStages::Stage6() {
    m_support.SetMinimumTaxMarkers();
    return RemoveUnneededForms(m_person);
}

int RemoveUnneededForms(CalcPerson& person) {
    int removed = 0;
    auto* t1 = dynamic_cast<TaxData_T1New*>(person.GetForm(kFormT1, false));
    if (CTaxData_Form* sch14 = person.GetForm(kFormSch14, false); sch14 && person.GetProvince() == kSchedule14Removed) {
        person.RemoveForm(sch14, true);
        ++removed;
    }
    const int choice = t1 ? t1->GetInt(T1F::CPPFormChoice) : 0;
    const int unused = choice == 2 ? kFormSch8 : choice == 1 ? kFormRC381 : 0;
    if (CTaxData_Form* form = unused ? person.GetForm(unused, false) : nullptr) {
        person.RemoveForm(form, true);
        ++removed;
    }
    return removed;
}
