#include <gtest/gtest.h>

#include <functional>

#include "calc/tests/ValidationFixture.h"
#include "calc/ValidationProvinces.h"
#include "calc/ValidationReport.h"
#include "model/MultiProvsTaxMgr.h"
#include "platform/control/StringTable.h"

namespace {

// Message ids of the comprehensive entry (empty when there is none).
std::vector<UINT> CrossIds(const PersonReturnView& view, BYTE mode = 0) {
    ValidationErrorList errors;
    ValidatePersonReturn(view, mode, errors);
    for (const auto& e : errors)
        if (e->kind == VALIDATION_KIND_COMPREHENSIVE) {
            EXPECT_EQ(e->type, 0);
            return e->MessageIds();
        }
    return {};
}

struct CrossCase {
    const char* name;
    std::function<void(PersonFixture&)> setUp;
    BYTE mode;
    std::vector<UINT> ids;
};

void SetAmount(CTaxData_Form* form, DWORD id, double value) { dynamic_cast<CFieldForm*>(form)->SetAmount(id, value); }

// A CPT20 election made on the chosen CPP form (1 Schedule 8, 2 RC381).
void AddCpt20Election(PersonFixture& f, int cppChoice, int formType, int kind, double amount) {
    f.t1->SetInt(T1F::CPPFormChoice, cppChoice);
    SetNamed(f.Field(f.AddForm(kFormCPT20)), "ElectedF399", 1);
    auto* form = f.Field(f.AddForm(formType));
    SetNamed(form, "ElectionFlag", 1);
    SetNamed(form, "ElectionKind", kind);
    SetNamed(form, "ElectionAmount", amount);
}

// A T2017 whose reserves exceed their limits (66844 over 66843, 66850 over
// 66883) by a cent.
CFieldForm* AddT2017Excess(PersonFixture& f) {
    auto* t2017 = f.Field(f.AddForm(kFormT2017));
    SetNamed(t2017, "Field66843", 100.00);
    SetNamed(t2017, "Field66844", 100.01);
    SetNamed(t2017, "Field66850", 50.01);
    SetNamed(t2017, "Field66883", 50.00);
    return t2017;
}

const std::vector<CrossCase>& Cases() {
    static const std::vector<CrossCase> cases = {
        {"clean return", [](PersonFixture&) {}, 0, {}},
        {"Schedule 2 field 361 at 49060.00 passes",
         [](PersonFixture& f) {
             f.MakeMarried();
             SetAmount(f.AddForm(kFormSch2), 36100, 49060.00);
         },
         0, {}},
        {"Schedule 2 field 361 at 49060.01 fails",
         [](PersonFixture& f) {
             f.MakeMarried();
             SetAmount(f.AddForm(kFormSch2), 36100, 49060.01);
         },
         0, {54190}},
        {"Schedule 2 without a spouse, over the limit",
         [](PersonFixture& f) { SetAmount(f.AddForm(kFormSch2), 36100, 50000); }, 0, {61451, 54190}},
        {"filing: no T183, number of five characters with blanks, password of seven",
         [](PersonFixture& f) {
             f.view.efilerNumber = "  AB123 ";
             f.view.efilerPassword = "secret7";
         },
         VALIDATION_MODE_FILING, {62696}},
        {"filing: number of six characters, no password",
         [](PersonFixture& f) {
             f.AddForm(kFormT183);
             f.view.efilerNumber = "AB1234";
         },
         VALIDATION_MODE_FILING, {54178, 54096}},
        {"checking only: settings and T183 not looked at", [](PersonFixture&) {}, 0, {}},
        {"a T4A(P) without its CPP or QPP choice does not hide the T3 at 0 % after it",
         [](PersonFixture& f) {
             f.AddSlip(kSlipT4AP);
             SetNamed(f.Field(f.AddSlip(kSlipT3)), "SharingPercent", 0);
         },
         0, {54150, 54118}},
        {"T4A(P) marked CPP or QPP, new T3 and T5 wholly the taxpayer's",
         [](PersonFixture& f) {
             SetNamed(f.Field(f.AddSlip(kSlipT4AP)), "CPPOrQPP", 1);
             SetNamed(f.Field(f.AddSlip(kSlipT4AP)), "CPPOrQPP", 2);
             f.AddSlip(kSlipT3);
             f.AddSlip(kSlipT5);
         },
         0, {}},
        {"T5 at 0.00 % while a T5 at 0.01 % passes",
         [](PersonFixture& f) {
             SetNamed(f.Field(f.AddSlip(kSlipT5)), "SharingPercent", 0.01);
             SetNamed(f.Field(f.AddSlip(kSlipT5)), "SharingPercent", 0.00);
         },
         0, {54119}},
        {"T5013 with an eight-character partnership id and a five-character shelter id",
         [](PersonFixture& f) {
             auto* slip = f.Field(f.AddSlip(kSlipT5013));
             slip->SetText(2, "12345678");
             slip->SetText(3, "12345");
         },
         0, {54155}},
        {"T5013 with only a six-character tax shelter id",
         [](PersonFixture& f) { f.Field(f.AddSlip(kSlipT5013))->SetText(3, "123456"); }, 0, {}},
        {"two T3 at 0 % give one message, two incomplete T5013 one",
         [](PersonFixture& f) {
             SetNamed(f.Field(f.AddSlip(kSlipT3)), "SharingPercent", 0);
             SetNamed(f.Field(f.AddSlip(kSlipT3)), "SharingPercent", 0);
             f.Field(f.AddSlip(kSlipT5013))->SetText(2, "12345678");
             f.AddSlip(kSlipT5013);
         },
         0, {54118, 54155}},
        {"a complete T5013 and a T5 with its share pass",
         [](PersonFixture& f) {
             f.Field(f.AddSlip(kSlipT5013))->SetText(2, "123456789");
             SetNamed(f.Field(f.AddSlip(kSlipT5)), "SharingPercent", 50);
         },
         0, {}},
        {"T4A(P) months without benefits",
         [](PersonFixture& f) {
             auto* slip = f.Field(f.AddSlip(kSlipT4AP));
             SetNamed(slip, "CPPOrQPP", 1);
             SetNamed(slip, "DisabilityMonths", 12);
             SetNamed(slip, "RetirementMonths", 6);
         },
         0, {54181, 54182}},
        {"foreign property over $100,000 without T1135",
         [](PersonFixture& f) { f.t1->SetInt(26600, 1); }, 0, {54180}},
        {"T1135 while no foreign property",
         [](PersonFixture& f) {
             f.t1->SetInt(26600, 2);
             f.AddForm(kFormT1135);
         },
         0, {54179}},
        {"no CPP form chosen: Schedule 8 and RC381 both removed",
         [](PersonFixture& f) {
             f.AddForm(kFormSch8);
             f.AddForm(kFormRC381);
         },
         0, {54048, 54196}},
        {"RC381 chosen: Schedule 8 present, RC381 missing",
         [](PersonFixture& f) {
             f.t1->SetInt(T1F::CPPFormChoice, 2);
             f.AddForm(kFormSch8);
         },
         0, {54048, 54195}},
        {"Schedule 8 chosen: Schedule 8 missing, RC381 present",
         [](PersonFixture& f) {
             f.t1->SetInt(T1F::CPPFormChoice, 1);
             f.AddForm(kFormRC381);
         },
         0, {54049, 54196}},
        {"Schedule 5 amount claimed without a spouse", [](PersonFixture& f) { f.view.scheduleFiveStatus = 1; }, 0,
         {62670}},
        {"Schedule 14 for an immigrant who arrived on 1 January",
         [](PersonFixture& f) {
             f.t1->SetDate(T1F::EntryDate, COleDateTime(2019, 1, 1, 0, 0, 0));
             f.AddForm(kFormSch14);
         },
         0, {}},
        {"Schedule 14 for an immigrant who arrived on 2 January",
         [](PersonFixture& f) {
             f.t1->SetDate(T1F::EntryDate, COleDateTime(2019, 1, 2, 0, 0, 0));
             f.AddForm(kFormSch14);
         },
         0, {54206}},
        {"Schedule 14 for a person who died, outside the incentive's provinces",
         [](PersonFixture& f) {
             f.t1->SetInt(T1F::Province, 2);
             f.t1->SetDate(T1F::DeceasedDate, COleDateTime(2019, 4, 1, 0, 0, 0));
             f.AddForm(kFormSch14);
         },
         0, {54205, 54207}},
        {"Schedule 6 for an immigrant of March",
         [](PersonFixture& f) {
             f.t1->SetDate(T1F::EntryDate, COleDateTime(2019, 3, 1, 0, 0, 0));
             f.AddForm(kFormSch6);
         },
         0, {54192}},
        {"Schedule 6 for a person who died on 30 June, not on 1 July",
         [](PersonFixture& f) {
             f.t1->SetDate(T1F::DeceasedDate, COleDateTime(2019, 6, 30, 0, 0, 0));
             f.AddForm(kFormSch6);
         },
         0, {62851}},
        {"Schedule 6 for a person who died on 1 July",
         [](PersonFixture& f) {
             f.t1->SetDate(T1F::DeceasedDate, COleDateTime(2019, 7, 1, 0, 0, 0));
             f.AddForm(kFormSch6);
         },
         0, {}},
        {"Schedule 6 includes tax-exempt income but names none",
         [](PersonFixture& f) { SetNamed(f.Field(f.AddForm(kFormSch6)), "Answer", 1); }, 0, {54051}},
        {"Schedule 6 includes tax-exempt income of 0.01 at 38107",
         [](PersonFixture& f) {
             auto* sch6 = f.Field(f.AddForm(kFormSch6));
             SetNamed(sch6, "Answer", 1);
             SetNamed(sch6, "Field38107", 0.01);
         },
         0, {}},
        {"Schedule 6 includes tax-exempt income of 0.01 at T90 field 10026",
         [](PersonFixture& f) {
             SetNamed(f.Field(f.AddForm(kFormSch6)), "Answer", 1);
             SetNamed(f.Field(f.AddForm(kFormT90)), "Field10026", 0.01);
         },
         0, {}},
        {"Schedule 6 with a spouse's exempt income at 38109 and no answer",
         [](PersonFixture& f) { SetNamed(f.Field(f.AddForm(kFormSch6)), "Field38109", 0.01); }, 0, {62834}},
        {"Schedule 6 excludes tax-exempt income",
         [](PersonFixture& f) {
             auto* sch6 = f.Field(f.AddForm(kFormSch6));
             SetNamed(sch6, "Answer", 2);
             SetNamed(sch6, "Field38107", 100);
         },
         0, {}},
        {"bankrupt with Schedule 6",
         [](PersonFixture& f) {
             f.t1->SetDate(T1F::BankruptcyDate, COleDateTime(2019, 5, 1, 0, 0, 0));
             f.AddForm(kFormSch6);
         },
         0, {62850}},
        {"T2091 without Schedule 3", [](PersonFixture& f) { f.AddForm(kFormT2091); }, 0, {54098}},
        {"Schedule 3 designates several properties with one T2091",
         [](PersonFixture& f) {
             SetNamed(f.Field(f.AddForm(kFormSch3)), "PrincipalResidenceAnswer", 3);
             f.AddForm(kFormT2091);
         },
         0, {54122}},
        {"Schedule 3 designates several properties with two T2091",
         [](PersonFixture& f) {
             SetNamed(f.Field(f.AddForm(kFormSch3)), "PrincipalResidenceAnswer", 3);
             f.AddForm(kFormT2091);
             f.AddForm(kFormT2091Other);
         },
         0, {}},
        {"Schedule 3 designates one property with no T2091",
         [](PersonFixture& f) { SetNamed(f.Field(f.AddForm(kFormSch3)), "PrincipalResidenceAnswer", 1); }, 0, {54121}},
        {"Schedule 3 designates one property (second box) with one deemed T2091",
         [](PersonFixture& f) {
             SetNamed(f.Field(f.AddForm(kFormSch3)), "PrincipalResidenceAnswer", 2);
             f.AddForm(kFormT2091Other);
         },
         0, {}},
        {"Schedule 3 unanswered and no T2091", [](PersonFixture& f) { f.AddForm(kFormSch3); }, 0, {}},
        {"Schedule 3 unanswered with a T2091",
         [](PersonFixture& f) {
             f.AddForm(kFormSch3);
             f.AddForm(kFormT2091);
         },
         0, {54098}},
        {"T1032 without a spouse and without the spouse's SIN",
         [](PersonFixture& f) { f.AddForm(kFormT1032); }, 0, {54050, 61500}},
        {"T1032 with a spouse whose SIN is 000000000",
         [](PersonFixture& f) {
             f.MakeMarried();
             f.t1->SetText(T1F::SpouseSIN, "000000000");
             f.AddForm(kFormT1032);
         },
         0, {61500}},
        {"T1032 with a valid spouse's SIN", [](PersonFixture& f) {
             f.MakeMarried();
             f.AddForm(kFormT1032);
         },
         0, {}},
        {"spousal RRSP without a spouse",
         [](PersonFixture& f) {
             SetNamed(f.Field(f.AddForm(kFormSch7)), "SpousalContribJanMar", 100);
         },
         0, {54148}},
        {"contributions at 72",
         [](PersonFixture& f) {
             f.MakeMarried();
             f.t1->SetDate(T1F::BirthDate, COleDateTime(1947, 12, 31, 0, 0, 0));
             f.t1->SetDate(T1F::SpouseBirthDate, COleDateTime(1947, 1, 1, 0, 0, 0));
             auto* sch7 = f.Field(f.AddForm(kFormSch7));
             SetNamed(sch7, "ContribMarchDec", 100);
             SetNamed(sch7, "SpousalContribMarchDec", 100);
         },
         0, {62837}},
        {"HBP repayment a cent short of last year's minimum",
         [](PersonFixture& f) {
             SetNamed(f.t1, "HBPRequired", 1000.00);
             SetNamed(f.Field(f.AddForm(kFormSch7)), "HBPRepayment", 999.99);
         },
         0, {54202}},
        {"HBP repayment at last year's minimum",
         [](PersonFixture& f) {
             SetNamed(f.t1, "HBPRequired", 1000.00);
             SetNamed(f.Field(f.AddForm(kFormSch7)), "HBPRepayment", 1000.00);
         },
         0, {}},
        {"T1170 without Schedule 3, tax-exempt income without T90",
         [](PersonFixture& f) {
             f.AddForm(kFormT1170);
             f.t1->SetAmount(T1F::TaxExemptIncome, 100);
         },
         0, {54094, 54044}},
        {"T929 without a disability amount, T777 without employment expenses",
         [](PersonFixture& f) {
             f.AddForm(kFormT929);
             f.AddForm(kFormT777);
         },
         0, {62675, 54033}},
        {"T1204 slips without T2125, fishing T4 without T2121",
         [](PersonFixture& f) {
             f.view.totals.t1204Count = 1;
             f.view.totals.t4FishingSeen = 1;
         },
         0, {54115, 54071}},
        {"PPIP box 55 of an EI-exempt T4 without Schedule 13",
         [](PersonFixture& f) { f.view.totals.t4Box55EiExempt = 10; }, 0, {54170}},
        {"EI premiums on self-employment without Schedule 13 or self-employment",
         [](PersonFixture& f) { f.t1->SetAmount(31217, 50); }, 0, {54164}},
        {"supporting 68100 without T936", [](PersonFixture& f) { f.t1->SetAmount(68100, 50); }, 0,
         {54154, 62488}},
        {"minimum-tax supporting amounts without T691 or their lines",
         [](PersonFixture& f) {
             f.t1->SetAmount(67820, 1);
             f.t1->SetAmount(67830, 1);
             f.t1->SetAmount(67840, 1);
             f.t1->SetAmount(67860, 1);
         },
         0, {54036, 54109, 54107, 54105}},
        {"the rows in their order",
         [](PersonFixture& f) {
             f.view.totals.t1204Count = 2;
             f.AddForm(kFormT777);
             f.t1->SetAmount(T1F::TaxExemptIncome, 1);
             f.AddForm(kFormT1170);
             f.view.provincialValidate = [](BYTE, CStringList& m) { m.push_back("Provincial check."); };
             f.AddForm(kFormSch8);
             f.t1->SetInt(26600, 1);
         },
         0, {54180, 54048, 0, 54094, 54044, 54033, 54071}},
        {"one child claimed at 30500 with no dependant children",
         [](PersonFixture& f) { SetNamed(f.t1, "CaregiverChildCount", 1); }, 0, {54184}},
        {"no child claimed at 30500", [](PersonFixture& f) { SetNamed(f.t1, "CaregiverChildCount", 0); }, 0, {}},
        {"spouse amount claimed, the spouse's details marked complete on neither form",
         [](PersonFixture& f) {
             f.MakeMarried();
             SetNamed(f.Field(f.AddForm(kFormSch5)), "SpouseFlag", 1);
         },
         0, {62679}},
        {"spouse amount claimed, the details marked complete on the T1",
         [](PersonFixture& f) {
             f.MakeMarried();
             SetNamed(f.Field(f.AddForm(kFormSch5)), "SpouseFlag", 1);
             SetNamed(f.t1, "SpouseDetailsComplete", 1);
         },
         0, {}},
        {"spouse amount claimed, the details marked complete on Schedule 5",
         [](PersonFixture& f) {
             f.MakeMarried();
             auto* sch5 = f.Field(f.AddForm(kFormSch5));
             SetNamed(sch5, "SpouseFlag", 1);
             SetNamed(sch5, "SpouseDetailsComplete", 1);
         },
         0, {}},
        {"pension amount 1000.00 on a base of 1000.00",
         [](PersonFixture& f) {
             f.t1->SetAmount(11500, 1000.00);
             f.t1->SetAmount(31400, 1000.00);
         },
         0, {}},
        {"pension amount 1000.00 on 1000.00 less an HBP repayment of 0.01",
         [](PersonFixture& f) {
             f.t1->SetAmount(11500, 1000.00);
             f.t1->SetAmount(31400, 1000.00);
             SetNamed(f.t1, "HBPRepayment", 0.01);
         },
         0, {62571}},
        {"pension amount 1000.00 on 1000.00 less an LLP repayment of 0.01",
         [](PersonFixture& f) {
             f.t1->SetAmount(11500, 1000.00);
             f.t1->SetAmount(31400, 1000.00);
             SetNamed(f.t1, "LLPRepayment", 0.01);
         },
         0, {62571}},
        {"Quebec transfer 450.01 of 1000 deducted outside Quebec",
         [](PersonFixture& f) {
             f.view.province = 11;
             auto* t4 = f.Field(f.AddSlip(kSlipT4));
             SetNamed(t4, "ProvinceOfEmployment", 9);
             SetNamed(t4, "IncomeTaxDeducted", 1000);
             f.t1->SetAmount(43800, 450.01);
         },
         0, {61450}},
        {"Quebec transfer 450.00 of 1000 deducted outside Quebec",
         [](PersonFixture& f) {
             f.view.province = 11;
             auto* t4 = f.Field(f.AddSlip(kSlipT4));
             SetNamed(t4, "ProvinceOfEmployment", 9);
             SetNamed(t4, "IncomeTaxDeducted", 1000);
             f.t1->SetAmount(43800, 450.00);
         },
         0, {}},
        {"Schedule 8 field 50374 without CPP benefits at line 11400",
         [](PersonFixture& f) {
             f.t1->SetInt(T1F::CPPFormChoice, 1);
             SetNamed(f.Field(f.AddForm(kFormSch8)), "Field374", 0.01);
         },
         0, {54186}},
        {"Schedule 8 field 50374 with CPP benefits",
         [](PersonFixture& f) {
             f.t1->SetInt(T1F::CPPFormChoice, 1);
             f.t1->SetAmount(11400, 100);
             SetNamed(f.Field(f.AddForm(kFormSch8)), "Field374", 0.01);
         },
         0, {}},
        {"Schedule 13 exempt self-employment 100.01 over T90 income 100.00, field 53550 without T2204",
         [](PersonFixture& f) {
             auto* sch13 = f.Field(f.AddForm(kFormSch13));
             SetNamed(sch13, "ExemptSelfEmployment", 100.01);
             SetNamed(sch13, "Field53550", 1);
             SetNamed(f.Field(f.AddForm(kFormT90)), "Income", 100.00);
         },
         0, {54166, 54167}},
        {"Schedule 13 exempt self-employment 100.00 within T90 income 100.00",
         [](PersonFixture& f) {
             SetNamed(f.Field(f.AddForm(kFormSch13)), "ExemptSelfEmployment", 100.00);
             SetNamed(f.Field(f.AddForm(kFormT90)), "Income", 100.00);
         },
         0, {}},
        {"T778 marked higher income while the spouse's is higher by 0.01",
         [](PersonFixture& f) {
             f.MakeMarried();
             f.t1->SetAmount(T1F::SpouseNetIncome, 0.01);
             SetNamed(f.Field(f.AddForm(kFormT778)), "HigherIncome", 1);
         },
         0, {54172}},
        {"T778 marked higher income, the check overridden",
         [](PersonFixture& f) {
             f.MakeMarried();
             f.t1->SetAmount(T1F::SpouseNetIncome, 0.01);
             auto* t778 = f.Field(f.AddForm(kFormT778));
             SetNamed(t778, "HigherIncome", 1);
             SetNamed(t778, "OverrideHigherIncome", 1);
         },
         0, {}},
        {"T778 not marked higher while own income is higher by 0.01",
         [](PersonFixture& f) {
             f.MakeMarried();
             f.t1->SetAmount(23600, 0.01);
             f.AddForm(kFormT778);
         },
         0, {54172}},
        {"T691 lines without their T1 lines, supporting 67820 a cent above line 6782",
         [](PersonFixture& f) {
             auto* t691 = f.Field(f.AddForm(kFormT691));
             SetNamed(t691, "Line6782", 1.00);
             SetNamed(t691, "Line6783", 1);
             SetNamed(t691, "Line6784", 1);
             SetNamed(t691, "Line6786", 1);
             f.t1->SetAmount(67820, 1.01);
         },
         0, {62524, 54110, 54108, 54106, 62651}},
        {"T691 line 6782 equal to its supporting amount, with carrying charges",
         [](PersonFixture& f) {
             SetNamed(f.Field(f.AddForm(kFormT691)), "Line6782", 1.00);
             f.t1->SetAmount(22100, 1);
             f.t1->SetAmount(67820, 1.00);
         },
         0, {}},
        {"bankrupt on 1 May: T2222 third period of 121 days",
         [](PersonFixture& f) {
             f.t1->SetDate(T1F::BankruptcyDate, COleDateTime(2019, 5, 1, 0, 0, 0));
             SetNamed(f.Field(f.AddForm(kFormT2222)), "Days3", 121);
         },
         0, {62844}},
        {"bankrupt on 1 May: T2222 fourth period of 120 days",
         [](PersonFixture& f) {
             f.t1->SetDate(T1F::BankruptcyDate, COleDateTime(2019, 5, 1, 0, 0, 0));
             SetNamed(f.Field(f.AddForm(kFormT2222)), "Days4", 120);
         },
         0, {}},
        {"T1032 pensioner: 68026 above line 13000 without an election, 68040 less 68050 above line 43700",
         [](PersonFixture& f) {
             f.MakeMarried();
             auto* t1032 = f.Field(f.AddForm(kFormT1032));
             SetNamed(t1032, "Field68026", 0.01);
             SetNamed(t1032, "Field68040", 100.01);
             SetNamed(t1032, "Field68050", 100.00);
         },
         0, {54200, 54177}},
        {"T1032 pensioner: 68040 less 68050 equal to line 43700",
         [](PersonFixture& f) {
             f.MakeMarried();
             f.t1->SetAmount(43700, 0.01);
             auto* t1032 = f.Field(f.AddForm(kFormT1032));
             SetNamed(t1032, "Field68040", 100.01);
             SetNamed(t1032, "Field68050", 100.00);
         },
         0, {}},
        {"fishing T4 with tax deducted, T2121 without field 5345",
         [](PersonFixture& f) {
             f.view.totals.t4FishingBox14Taxed = 1;
             f.view.totals.t4FishingSeen = 1;
             f.AddForm(kFormT2121);
         },
         0, {54042}},
        {"fishing T4 with tax deducted, T2121 field 5345 at 0.01",
         [](PersonFixture& f) {
             f.view.totals.t4FishingBox14Taxed = 1;
             f.view.totals.t4FishingSeen = 1;
             SetNamed(f.Field(f.AddForm(kFormT2121)), "Field5345", 0.01);
         },
         0, {}},
        {"T1163 farm in another province than the residence",
         [](PersonFixture& f) {
             SetNamed(f.Field(f.AddForm(kFormT1163)), "FarmProvince", 9);
             SetNamed(f.Field(f.AddForm(kFormT1163)), "FarmProvince", 2);
         },
         0, {54153}},
        {"T2125 of placement-agency income without a T4",
         [](PersonFixture& f) { SetNamed(f.Field(f.AddForm(kFormT2125)), "PlacementAgencyT4", 1); }, 0, {54191}},
        {"T1172 amounts 50.00 and 50.01 above line 13000 of 100.00",
         [](PersonFixture& f) {
             f.t1->SetAmount(13000, 100.00);
             auto* t1172 = f.Field(f.AddForm(kFormT1172));
             SetNamed(t1172, "AIPIncome", 50.00);
             SetNamed(t1172, "AIPIncomeOther", 50.01);
         },
         0, {62537}},
        {"T1172 amounts 50.00 and 50.00 within line 13000 of 100.00",
         [](PersonFixture& f) {
             f.t1->SetAmount(13000, 100.00);
             auto* t1172 = f.Field(f.AddForm(kFormT1172));
             SetNamed(t1172, "AIPIncome", 50.00);
             SetNamed(t1172, "AIPIncomeOther", 50.00);
         },
         0, {}},
        {"T936 third and fourth amounts and field 68140 without their income or Schedule 3",
         [](PersonFixture& f) {
             auto* t936 = f.Field(f.AddForm(kFormT936));
             SetNamed(t936, "Amount3", 1);
             SetNamed(t936, "Amount4", 1);
             SetNamed(t936, "Field68140", 1);
         },
         0, {62511, 62567, 54175}},
        {"T936 other expenses and other property income without their lines",
         [](PersonFixture& f) {
             auto* t936 = f.Field(f.AddForm(kFormT936));
             SetNamed(t936, "OtherExpenses", 1);
             SetNamed(t936, "OtherPropertyIncome", 1);
         },
         0, {62576, 62488}},
        {"T936 balances carried and worked out need no income line",
         [](PersonFixture& f) {
             auto* t936 = f.Field(f.AddForm(kFormT936));
             SetNamed(t936, "PriorCNIL", 900);
             SetNamed(t936, "CNIL", 1500);
         },
         0, {}},
        {"T2017 reserves beyond Schedule 3",
         [](PersonFixture& f) { AddT2017Excess(f); }, 0, {54040, 54040, 54040}},
        {"T2017 reserves carried to Schedule 3 and field 66905",
         [](PersonFixture& f) {
             SetNamed(AddT2017Excess(f), "Field66905", 1);
             auto* sch3 = f.Field(f.AddForm(kFormSch3));
             SetNamed(sch3, "Field10700", 1);
             SetNamed(sch3, "Field11000", 1);
         },
         0, {}},
        {"CPT20 election on Schedule 8 of kind 1 without an amount",
         [](PersonFixture& f) { AddCpt20Election(f, 1, kFormSch8, 1, 0.00); }, 0, {54050}},
        {"CPT20 election on Schedule 8 of kind 1 with 0.01",
         [](PersonFixture& f) { AddCpt20Election(f, 1, kFormSch8, 1, 0.01); }, 0, {}},
        {"CPT20 election on RC381 of kind 3", [](PersonFixture& f) { AddCpt20Election(f, 2, kFormRC381, 3, 0.00); }, 0,
         {54050}},
        {"CPT20 election on RC381 of kind 2", [](PersonFixture& f) { AddCpt20Election(f, 2, kFormRC381, 2, 0.00); }, 0,
         {}},
    };
    return cases;
}

TEST(ReturnValidation, CrossChecksGiveTheirIdsInOrder) {
    for (const CrossCase& c : Cases()) {
        PersonFixture f;
        c.setUp(f);
        EXPECT_EQ(CrossIds(f.view, c.mode), c.ids) << c.name;
    }
}

TEST(ReturnValidation, FormattedMessagesCarryTheirArguments) {
    PersonFixture f;
    f.t1->SetAmount(T1F::TaxExemptIncome, 1);
    f.AddForm(kFormT1032);
    f.view.totals.t1204Count = 1;
    ValidationErrorList errors;
    ValidatePersonReturn(f.view, 0, errors);
    ASSERT_FALSE(errors.empty());
    const CStringList& m = errors.back()->messages;
    ASSERT_EQ(m.size(), 4u);
    EXPECT_EQ(m[0], "Please add form [T90] into return to report tax-exempted income.");
    EXPECT_EQ(m[1], "Please remove T1032 of Split Pension Income, or confirm a separation with spouse for less than 90 "
                    "days in the tax year on page 1 of T1.");
    EXPECT_EQ(m[2], LoadString(61500));
    EXPECT_EQ(m[3], "Tax form T2125 is needed because tax slip T1204 is entered into tax return.");
}

TEST(ReturnValidation, SlipAndFormPassesKeepListOrderAndEveryMessage) {
    PersonFixture f;
    f.AddTestSlip(kSlipT4)->ownMessages = {"first", "second"};
    f.AddTestSlip(kSlipT5);  // nothing wrong
    f.AddTestSlip(kSlipT4)->ownMessages = {"third"};
    f.AddTestForm(kFormSch3)->ownMessages = {"form"};
    ValidationErrorList errors;
    // The T1 of the fixture is complete and adds no entry; the cross checks
    // come last (the test objects' empty sharing and field 179 answer).
    EXPECT_EQ(ValidatePersonReturn(f.view, 0, errors), 4);
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[3]->kind, VALIDATION_KIND_COMPREHENSIVE);
    EXPECT_EQ(errors[0]->kind, VALIDATION_KIND_SLIP);
    EXPECT_EQ(errors[0]->type, kSlipT4);
    EXPECT_EQ(errors[0]->messages, (CStringList{"first", "second"}));
    EXPECT_EQ(errors[1]->messages, (CStringList{"third"}));
    EXPECT_EQ(errors[2]->kind, VALIDATION_KIND_FORM);
    EXPECT_EQ(errors[2]->type, kFormSch3);
}

TEST(ReturnValidation, BankruptSkipsStatementsButNotPrincipalResidence) {
    PersonFixture f;
    f.t1->SetDate(T1F::BankruptcyDate, COleDateTime(2019, 5, 1, 0, 0, 0));
    f.view.isSFDForm = [](int type) { return type == 125 || type == 147 || type == 160; };
    f.AddTestForm(125)->ownMessages = {"statement"};
    f.AddTestForm(147)->ownMessages = {"residence"};
    ValidationErrorList errors;
    ValidatePersonReturn(f.view, 0, errors);
    std::vector<int> types;
    for (const auto& e : errors)
        if (e->kind == VALIDATION_KIND_FORM) types.push_back(e->type);
    EXPECT_EQ(types, std::vector<int>{147});
}

TEST(ReturnValidation, SectionTwoSixteenReturnIsNotChecked) {
    PersonFixture f;
    f.view.province = 15;
    f.AddTestSlip(kSlipT4)->ownMessages = {"x"};
    f.AddForm(kFormT1170);
    ValidationErrorList errors;
    EXPECT_EQ(ValidatePersonReturn(f.view, VALIDATION_MODE_FILING, errors), 0);
    EXPECT_TRUE(errors.empty());
}

TEST(ReturnValidation, EntriesAppendToWhatTheListHolds) {
    PersonFixture f;
    f.AddForm(kFormT1170);
    ValidationErrorList errors;
    errors.push_back(std::make_unique<STRUCT_VALIDATION_ERROR>());
    EXPECT_EQ(ValidatePersonReturn(f.view, 0, errors), 2);
}

TEST(ReturnValidation, QuebecTransferLimitIsFortyFivePercentOfTaxOutsideQuebec) {
    struct Case {
        double transfer, deducted;
        bool over;
    } cases[] = {
        {450.00, 1000.00, false},  // 45% of 1,000.00
        {450.01, 1000.00, true},
        {400.01, 1000.00, false},  // above 40% is allowed
        {0.00, 0.00, false},
        {0.01, 0.00, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuebecTransferExceedsLimit(c.transfer, c.deducted), c.over) << c.transfer << " of " << c.deducted;
    EXPECT_NE(CString(LoadString(61450)).Find("45 percent"), -1);

    // Only the T4 slips of employers outside Quebec count.
    PersonFixture f;
    for (const char* province : {"QC", "ON", " qc", ""}) {
        auto* t4 = f.Field(f.AddSlip(kSlipT4));
        // The slip keeps the province as a code or as a province number.
        const FieldTable& table = t4->GetFieldTable();
        if (table.At(static_cast<size_t>(table.IndexOfId(10))).kind == FieldKind::Text)
            t4->SetText(10, province);
        else
            t4->SetInt(10, CString(province).Find('q') >= 0 || CString(province).Find('Q') >= 0 ? 11 : 9);
        t4->SetAmount(22, 1000);
    }
    f.Field(f.AddSlip(kSlipT4AP))->SetAmount(22, 70);  // not a T4
    EXPECT_DOUBLE_EQ(T4TaxDeductedOutsideQuebec(f.view), 2000);
    EXPECT_NE(CString(LoadString(61450)).Find("outside Quebec"), -1);
}

TEST(ValidationError, AddsAMessageOnceAndFormatsArguments) {
    STRUCT_VALIDATION_ERROR e;
    e.AddMessage(54155);
    e.AddMessage(54155);
    e.AddMessage(54050, "form CPT20");
    e.AddMessage(54050, "T1032");
    e.AddMessage(54050, "form CPT20");
    EXPECT_EQ(e.MessageIds(), (std::vector<UINT>{54155, 54050, 54050}));
    EXPECT_EQ(e.messages[1], "Please remove form CPT20.");
    EXPECT_EQ(e.messages[2], "Please remove T1032.");

    // Texts a form appended itself count as messages without id.
    e.messages.push_back("form's own text");
    e.AddMessage(54155);
    e.AddText("form's own text");
    EXPECT_EQ(e.MessageIds(), (std::vector<UINT>{54155, 54050, 54050, 0}));
}

// ---- couple

struct CoupleFixture {
    CoupleFixture() {
        a.MakeMarried();
        b.MakeMarried();
    }
    std::vector<UINT> Ids() {
        CStringList messages{"kept"};
        const int count = ValidatePersonWithSpouse(a.view, b.view, 0, messages);
        EXPECT_EQ(count, static_cast<int>(messages.size()));
        std::vector<UINT> ids;
        for (size_t i = 1; i < messages.size(); ++i) {
            UINT id = 0;
            for (const StringTableEntry& s : GetMessageTable())
                if (messages[i] == s.text) id = s.id;
            ids.push_back(id);  // 0 for a formatted or module text
        }
        return ids;
    }
    PersonFixture a, b;
};

TEST(CoupleValidation, CrossChecksBetweenSpouses) {
    struct Case {
        const char* name;
        std::function<void(CoupleFixture&)> setUp;
        std::vector<UINT> ids;
    };
    const Case cases[] = {
        {"nothing to say", [](CoupleFixture&) {}, {}},
        {"widowed without the change mark",
         [](CoupleFixture& c) { c.b.t1->SetInt(T1F::MaritalStatus, MARITAL_WIDOWED); }, {54173}},
        {"home buyers' amounts of 2500.00 and 2500.00",
         [](CoupleFixture& c) {
             c.a.t1->SetAmount(31270, 2500.00);
             c.b.t1->SetAmount(31270, 2500.00);
         },
         {}},
        {"home buyers' amounts of 2500.00 and 2500.01",
         [](CoupleFixture& c) {
             c.a.t1->SetAmount(31270, 2500.00);
             c.b.t1->SetAmount(31270, 2500.01);
         },
         {54149}},
        {"both claim the spouse amount and field 30500",
         [](CoupleFixture& c) {
             for (PersonFixture* p : {&c.a, &c.b}) {
                 p->t1->SetAmount(30300, 100);
                 p->t1->SetAmount(30500, 100);
             }
         },
         {54095, 54125}},
        {"only one has a T1032", [](CoupleFixture& c) { c.a.AddForm(kFormT1032); }, {54156}},
        {"both claim basic CWB and both mark higher income on T778",
         [](CoupleFixture& c) {
             c.a.AddTestForm(kFormSch6);
             c.b.AddTestForm(kFormSch6);
             c.a.AddTestForm(kFormT778)->SetFlag(7, true);
             c.b.AddTestForm(kFormT778)->SetFlag(7, true);
         },
         {54147, 54171}},
        {"transferred tuition larger than the spouse's Schedule 11 transfer",
         [](CoupleFixture& c) {
             SetAmount(c.a.AddForm(kFormSch2), 36000, 500.00);
             SetAmount(c.b.AddForm(kFormSch11), 32700, 499.99);
         },
         {54117}},
        {"both have Schedule 14 and a module adds its text",
         [](CoupleFixture& c) {
             c.a.AddForm(kFormSch14);
             c.b.AddForm(kFormSch14);
             c.a.view.provincialValidateCouple = [](BYTE, CStringList& m) { m.push_back("module"); };
         },
         {0, 0}},
    };
    for (const Case& c : cases) {
        CoupleFixture f;
        c.setUp(f);
        EXPECT_EQ(f.Ids(), c.ids) << c.name;
    }

    CoupleFixture f;
    f.a.AddForm(kFormSch14);
    f.b.AddForm(kFormSch14);
    CStringList messages;
    ValidatePersonWithSpouse(f.a.view, f.b.view, 0, messages);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Only one person can claim Climate Action Incentive credit for the family. Please remove "
                           "schedule 14 from one person's return.");
}

TEST(ReturnValidation, ProvinceHostWithoutModulesAddsNothingAndAgrees) {
    PersonFixture f;
    CMultiProvsTaxMgr provinces(FALSE, &f.deps);
    CMultiProvsTaxMgr spouseProvinces(FALSE, &f.deps);
    ConnectProvincialModules(f.view, provinces, &spouseProvinces);
    EXPECT_TRUE(CrossIds(f.view).empty());
    CStringList messages;
    f.view.provincialValidateCouple(0, messages);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(f.view.provincialConfirm());
}

TEST(CoupleValidation, ReportAndCoupleChecksPickThePerson) {
    PersonFixture taxpayer, spouse;
    spouse.AddForm(kFormT1170);  // one cross-check message
    taxpayer.AddForm(kFormT1032);
    ReturnValidationView single{false, &taxpayer.view, nullptr};
    CString report = "unchanged";
    EXPECT_EQ(GetReturnValidationReport(single, 0, {}, report, true), 0);
    EXPECT_EQ(report, "unchanged");
    CStringList messages;
    EXPECT_EQ(ValidateCouple(single, 0, messages, false), 0);

    ReturnValidationView coupled{true, &taxpayer.view, &spouse.view};
    EXPECT_EQ(GetReturnValidationReport(coupled, 0, {}, report, true), 1);
    EXPECT_NE(report.Find(LoadString(54094)), -1);
    EXPECT_EQ(ValidateCouple(coupled, 0, messages, true), 1);
    EXPECT_EQ(messages[0], LoadString(54156));
}

// Each spouse's report carries the couple's cross-checks, that spouse
// first, among the checks across the return (Part 3), and counts them: a
// couple whose only fault is between the two returns does not pass. A
// provincial module's couple text is its own spouse's (the first person's
// module is asked).
TEST(CoupleValidation, CrossChecksReachEachSpousesReport) {
    struct Case {
        const char* name;
        std::function<void(CoupleFixture&)> setUp;
        CString taxpayerNames, spouseNames;  // "" for nothing across the return
    };
    const CString schedule14 = "Only one person can claim Climate Action Incentive credit for the family. Please "
                               "remove schedule 14 from one person's return.";
    const Case cases[] = {
        {"a clean couple", [](CoupleFixture&) {}, "", ""},
        {"both claim the spouse amount",
         [](CoupleFixture& c) {
             c.a.t1->SetAmount(30300, 100);
             c.b.t1->SetAmount(30300, 100);
         },
         LoadString(54095), LoadString(54095)},
        {"a T1032 on the spouse's return only", [](CoupleFixture& c) { c.b.AddForm(kFormT1032); }, LoadString(54156),
         LoadString(54156)},
        {"both have Schedule 14", [schedule14](CoupleFixture& c) {
             c.a.AddForm(kFormSch14);
             c.b.AddForm(kFormSch14);
         },
         schedule14, schedule14},
        {"the spouse's module names a claim made twice",
         [](CoupleFixture& c) { c.b.view.provincialValidateCouple = [](BYTE, CStringList& m) { m.push_back("a & b"); }; },
         "", "a &amp; b"},
    };
    const CString part3 = "Part 3: Comprehensive Validation Errors:";
    const CString nothingAcross = "No error was found in cross-form validation.";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoupleFixture f;
        c.setUp(f);
        const ReturnValidationView ret{true, &f.a.view, &f.b.view};
        for (bool spouse : {false, true}) {
            SCOPED_TRACE(spouse ? "spouse's report" : "taxpayer's report");
            const CString& names = spouse ? c.spouseNames : c.taxpayerNames;
            CString report;
            const int count = GetReturnValidationReport(ret, 0, {}, report, spouse);
            const int across = report.Find(part3);
            ASSERT_GE(across, 0);
            if (names.IsEmpty()) {
                EXPECT_EQ(count, 0);
                EXPECT_GT(report.Find(nothingAcross), across);
            } else {
                EXPECT_EQ(count, 1);
                EXPECT_GT(report.Find("<h1 color=\"000000\">1) " + names + "</h1>"), across);
                EXPECT_EQ(report.Find(nothingAcross), -1);
            }
        }
    }
}

}  // namespace
