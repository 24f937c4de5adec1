// The census's whole returns of situations no filled return of a single type
// reaches: a bankrupt, a deceased person, a senior whose old age security is
// clawed back, minimum tax, self-employed people, dependants of every kind,
// newcomers. Each is built once and recalculated twice; the calculated fields
// they give a value count for the census like those of the filled returns.
#include "calc/LaterStages.h"
#include "calc/tests/census/FieldCensus.h"
#include "model/TaxDataYear2004.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1Fields.h"

namespace census {

namespace {

// Gives the field form the census sets fields on by name. dynamic_cast yields null for any object
// that is not a CFieldForm, and the helpers below dereference the result at once, so every form
// and slip type used here must be a field form.
CFieldForm* AsFields(CTaxData_Form* obj) { return dynamic_cast<CFieldForm*>(obj); }

// A date at midnight. For example, Day(2019, 6, 30) is the bankruptcy date below, and Day(1950, 6,
// 1) is a birth date.
COleDateTime Day(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

// Goes through SetFixtureValue so a scenario names fields just as the fixture tables do. A number
// leaves the text null.
void Set(CFieldForm& f, const char* name, double value) { SetFixtureValue(f, {name, value}); }
// A text value passes 0 as its number.
void SetText(CFieldForm& f, const char* name, const char* text) { SetFixtureValue(f, {name, 0, text}); }

// Fills the identity the return is built on. Every person gets the last name "Census", and the
// marital code and province pass through unchanged.
void Start(CIndividualTaxData2004& p, int province, const char* first, const char* sin, int marital, COleDateTime born) {
    STRUCT_TAXPAYER_BASICINFO id;
    id.province = province;
    id.firstName = first;
    id.lastName = "Census";
    id.sin = sin;
    id.maritalStatus = marital;
    id.birthDate = born;
    // Set as a whole, after every field of the struct is filled.
    p.SetBasicInfo(id);
}

// The taxpayer of a return without a spouse.
CIndividualTaxData2004& Alone(CTaxDataYear2004& ret, int province, int marital, COleDateTime born) {
    // Only the taxpayer is started; the spouse of such a return is left as it is.
    Start(ret.Taxpayer(), province, "Pat", "046454286", marital, born);
    return ret.Taxpayer();
}

// The T1 is fetched and never inserted, so form type 1 must already be on the person's return.
CFieldForm& T1(CIndividualTaxData2004& p) { return *AsFields(p.GetForm(1)); }

// The mailing address and telephone the T1's identification page holds.
void Address(CIndividualTaxData2004& p) {
    // Typed texts of the identification page. The scenarios call this on each person who needs an
    // address, and the T1 must exist first.
    CFieldForm& t1 = T1(p);
    t1.SetText(T1F::Address, "12 Elm Street");
    t1.SetText(T1F::Address2, "Unit 4");
    t1.SetText(T1F::City, "Ottawa");
    t1.SetText(T1F::MailProvince, "ON");
    t1.SetText(T1F::PostalCode, "K1A 0B1");
    t1.SetText(T1F::Phone, "613-555-0100");
}

// A form added as the preparer adds it.
CFieldForm& Form(CIndividualTaxData2004& p, int type) {
    // Reuses a form of that type if the person already has one, so a second Form call returns the
    // same form. For example, Form(t, 13) at the end of the child care loop gets the husband's
    // filled T778 back.
    if (CTaxData_Form* f = p.GetForm(type)) return *AsFields(f);
    // Otherwise inserts the form under a fresh id from the person's return.
    return *AsFields(p.InsertForm(type, p.NewId(), true, 0, true)->form);
}

// Unlike Form, always inserts a new slip, so repeated calls stack slips of one type. Boxes are set
// by box number, in the order listed.
CFieldForm& Slip(CIndividualTaxData2004& p, int type, std::initializer_list<std::pair<int, double>> boxes) {
    // Each slip takes a fresh id, so many slips of the same type can stand side by side.
    CFieldForm& s = *AsFields(p.InsertSlip(type, p.NewId(), 0)->slip);
    for (auto [box, amount] : boxes) s.SetLineAmount(box, amount);
    return s;
}

// A business statement of the year's gross income and expenses.
CFieldForm& Business(CIndividualTaxData2004& p, double gross, double expenses) {
    // Form type 125 goes through Form, so a person gets one business statement and a second call
    // would overwrite its two figures.
    CFieldForm& business = Form(p, 125);
    Set(business, "GrossIncome", gross);
    Set(business, "Expenses", expenses);
    return business;
}

// Box 14 and boxes 24 and 26 all get the income. The CPP amount goes to box 17 when the person's
// province is 11 (the Quebec returns below) and to box 16 otherwise. Because GetProvince is read
// here, Start must run before T4.
CFieldForm& T4(CIndividualTaxData2004& p, double income, double cpp, double ei, double tax) {
    CFieldForm& t4 = Slip(p, kSlipT4, {{14, income}, {p.GetProvince() == 11 ? 17 : 16, cpp}, {18, ei}, {22, tax},
                                       {24, income}, {26, income}});
    // Box 10 takes the person's province code, the same one the CPP box choice above used.
    t4.SetInt(10, p.GetProvince());
    return t4;
}

// Fills one record of the return's shared dependant table.
DependantRecord& Dependant(CTaxDataYear2004& ret, int slot, const char* first, COleDateTime born, int relationship,
                           int infirm, double netIncome) {
    // The table gets 12 slots on first use only. Later calls reuse it, so slot must stay below 12.
    if (ret.Dependants().m_data.empty()) ret.Dependants().AllocData(12);
    // Every field written below lands in the record already in the table.
    DependantRecord& d = *ret.Dependants().GetAt(slot);
    DependantRecord::SetName(d.firstName, first);
    DependantRecord::SetName(d.lastName, "Census");
    d.birthDate = born;
    d.relationship = relationship;
    d.infirm = infirm;
    d.netIncome = netIncome;
    return d;
}

// A senior couple (born 1950 and 1952): the taxpayer's old age security is
// clawed back, part of the pension goes to the spouse (the T1032 signed or
// not yet), and the spouse passes on age, pension, tuition and disability
// amounts.
void Seniors(CTaxDataYear2004& ret, bool elected) {
    // Both people are started explicitly, because the couple is built from an empty return.
    CIndividualTaxData2004& t = ret.Taxpayer();
    CIndividualTaxData2004& s = ret.Spouse();
    Start(t, 9, "Pat", "046454286", 0, Day(1950, 6, 1));
    Start(s, 9, "Sam", "130692544", 0, Day(1952, 6, 1));
    // Slips are set up so the taxpayer's income, mainly the 95000 on the T4A, is high enough to
    // claw the old age security back.
    Slip(t, kSlipT4AOAS, {{18, 7384.60}, {22, 500}});
    Slip(t, kSlipT4A, {{16, 95000}, {22, 20000}});
    Slip(t, kSlipT4AP, {{14, 8000}, {20, 8000}});
    Slip(t, kSlipT4ARCA, {{14, 3000}});
    Form(t, 3);
    // Form 118 sits on both returns: Role 0 here and Role 1 on the spouse's. The split and
    // election are typed on the taxpayer's copy only after the first recalculation.
    CFieldForm& split = Form(t, 118);
    Set(split, "Role", 0);
    Address(t);
    Address(s);
    Slip(s, kSlipT4A, {{16, 1500}});
    // The tuition slip is inserted with no boxes, then its amount is set through SetAmount.
    CFieldForm& tuition = Slip(s, kSlipT2202, {});
    tuition.SetAmount(23, 3000);
    CFieldForm& sch11 = Form(s, 11);
    sch11.SetAmount(32000, 3000);
    sch11.SetAmount(32700, 3000);
    // A withdrawal from the RRSP the taxpayer paid into for the spouse.
    Set(Slip(s, kSlipT4RSP, {{22, 4000}}), "SpousalContributor", 1);
    Set(Form(s, 124), "SpouseContributions", 6000);
    // The disability amount is claimed on the spouse's own T1.
    T1(s).SetFlag(T1F::DisabilityClaim, true);
    Form(s, 119);
    // No employment, no self-employment: the CPT20 finds no CPP form.
    Form(s, 57);
    // The spouse's copy of form 118, on the other side of the split.
    CFieldForm& transferee = Form(s, 118);
    Set(transferee, "Role", 1);
    // Each edit of the page recalculates: the T1032 keeps the tax without
    // the split until the split is typed and the election ticked.
    ret.Recalculate(-1, nullptr);
    // Set after the recalculation above, so only a later recalculation sees the split. With
    // elected false, the 10000 is typed but Election stays 0; these are the two scenarios that
    // follow.
    Set(split, "ElectedSplit", 10000);
    Set(split, "Election", elected ? 1 : 0);
}

}  // namespace

// A function-local static, built on the first call. Every later call returns the same vector, and
// the capture-free lambdas convert to the build function pointer.
const std::vector<Scenario>& Scenarios() {
    static const std::vector<Scenario> scenarios{
        {"a senior couple: old age security clawed back, pension split not yet elected, the spouse's amounts "
         "transferred",
         [](CTaxDataYear2004& ret) { Seniors(ret, false); }},
        {"the same senior couple once the pension split is elected", [](CTaxDataYear2004& ret) { Seniors(ret, true); }},
        {"an investor who owes minimum tax: eligible dividends, a large capital gain, security options, "
         "foreign income, investment and political credits",
         [](CTaxDataYear2004& ret) {
             // A person alone in province 9. The amounts below are typed on several forms by name
             // or by T1 line number.
             CIndividualTaxData2004& p = Alone(ret, 9, 5, Day(1960, 6, 1));
             Slip(p, kSlipT5, {{24, 60000}, {25, 82800}, {15, 5000}, {16, 750}});
             // T4 returns its slip, so box 39 is set on the same slip.
             T4(p, 30000, 1311.75, 486, 4000).SetLineAmount(39, 3000);
             CFieldForm& sch3 = Form(p, 4);
             Set(sch3, "EquityCount", 1);
             Set(sch3, "EquityProceeds", 150000);
             Set(sch3, "EquityCost", 50000);
             Set(Form(p, 18), "Benefit", 2000);
             Set(Form(p, 20), "CreditAvailable", 500);
             Form(p, 35);
             Form(p, 31);
             Form(p, 32);
             Form(p, 89);
             Set(Form(p, 107), "Expenses", 3000);
             // Gifts of listed shares, a reserve of last year, split income.
             CFieldForm& gift = Form(p, 113);
             Set(gift, "Proceeds", 8000);
             Set(gift, "Cost", 3000);
             Set(Form(p, 37), "ReserveLastYear", 2500);
             Set(Form(p, 29), "SplitIncome", 1000);
             // A second T5 slip; T5 has no helper, so each Slip call is a new slip.
             Slip(p, kSlipT5, {{10, 4000}, {11, 4600}, {13, 800}});
             // More slips than Schedule 4 has lines for.
             for (int more = 0; more < 10; ++more) Slip(p, kSlipT5, {{10, 100}, {11, 115}, {13, 50}});
             // sch3 still refers to the Schedule 3 filled above, so these fields join the equity
             // sale on one form.
             Set(sch3, "Field10700", 60000);
             Set(sch3, "MortgageForeclosure", 1000);
             Form(p, 40);
             Set(Form(p, 156), "BusinessIncomeOutsideCanada", 3000);
             CFieldForm& rent = Form(p, 12);
             rent.SetAmount(8141, 6000);
             rent.SetAmount(9180, 9000);
             CFieldForm& t1 = T1(p);
             // Line amounts are set on the T1 directly, by line number.
             t1.SetAmount(22400, 1200);
             t1.SetAmount(25100, 700);
             Set(Form(p, 5), "CarryingCharges", 900);
             t1.SetAmount(40900, 400);
             t1.SetAmount(41300, 1000);
             t1.SetAmount(21699, 4000);
             t1.SetAmount(21700, 2000);
         }},
        {"a person who owes minimum tax on eligible dividends and a capital gain, with investment and political credits",
         [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& p = Alone(ret, 9, 5, Day(1960, 6, 1));
             Slip(p, kSlipT5, {{24, 60000}, {25, 82800}});
             CFieldForm& sch3 = Form(p, 4);
             Set(sch3, "EquityCount", 1);
             Set(sch3, "EquityProceeds", 150000);
             Set(sch3, "EquityCost", 50000);
             Set(Form(p, 20), "CreditAvailable", 200);
             T1(p).SetAmount(40900, 200);
             Form(p, 89);
         }},
        {"an investor with qualified and farm property gains, T3 gains, a rental profit, a limited partnership "
         "and net capital losses of other years",
         [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& p = Alone(ret, 9, 5, Day(1965, 6, 1));
             T4(p, 40000, 1806.75, 648, 6000);
             Slip(p, kSlipT3, {{21, 4000}});
             CFieldForm& sch3 = Form(p, 4);
             Set(sch3, "Field10700", 30000);
             Set(sch3, "Field11000", 20000);
             Form(p, 40);
             Form(p, 32);
             CFieldForm& rent = Form(p, 12);
             rent.SetAmount(8141, 12000);
             rent.SetAmount(9180, 3000);
             CFieldForm& partnership = Form(p, 38);
             Set(partnership, "PartnershipKind", 2);
             Set(partnership, "LimitedPartner", 1);
             Set(partnership, "OwnershipPercent", 50);
             Set(partnership, "PartnershipNetIncome", 10000);
             // The capital loss claim of other years is typed on the T1, against the gains of
             // Schedule 3.
             T1(p).SetAmount(T1F::NetCapitalLossesClaim, 3000);
         }},
        {"a widow who died in 2019 with capital gains and a T691",
         [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& p = Alone(ret, 9, 2, Day(1945, 6, 1));
             // The death date is typed on the T1 identification page; this person is alone, so no
             // spouse is involved.
             T1(p).SetDate(T1F::DeceasedDate, Day(2019, 7, 15));
             Slip(p, kSlipT5, {{24, 20000}, {25, 27600}});
             CFieldForm& sch3 = Form(p, 4);
             Set(sch3, "EquityCount", 1);
             Set(sch3, "EquityProceeds", 90000);
             Set(sch3, "EquityCost", 20000);
             Form(p, 31);
         }},
        {"a self-employed person who opted into EI, with a T4 from an agency",
         [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& p = Alone(ret, 9, 5, Day(1980, 6, 1));
             T4(p, 20000, 824.25, 324, 2000);
             // Sets YesNo on the business form that Business returns.
             Set(Business(p, 70000, 15000), "YesNo", 1);
             Set(Form(p, 156), "BusinessIncomeOutsideCanada", 10000);
             Set(Form(p, 29), "SplitIncome", 800);
             Form(p, 139);
             Form(p, 57);
         }},
        {"a Quebec self-employed person who died in 2019",
         [](CTaxDataYear2004& ret) {
             // Province 11, so the T4 below puts its CPP amount in box 17, not box 16.
             CIndividualTaxData2004& p = Alone(ret, 11, 2, Day(1962, 6, 1));
             T1(p).SetDate(T1F::DeceasedDate, Day(2019, 9, 30));
             T4(p, 20000, 1057.50, 250, 2000);
             Business(p, 70000, 15000);
             Form(p, 156);
             Form(p, 57);
         }},
        {"a single parent who also cares for an infirm mother, with her medical expenses",
         [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& p = Alone(ret, 9, 5, Day(1975, 6, 1));
             T4(p, 45000, 2049.75, 729, 6000);
             // Two slots of the shared table: a son with no income and an infirm parent with 9000
             // of net income.
             Dependant(ret, 0, "Kim", Day(2012, 3, 1), DEPREL_SON, DEPINFIRM_NO, 0);
             Dependant(ret, 1, "Lou", Day(1940, 3, 1), DEPREL_PARENT, DEPINFIRM_YES, 9000);
             T1(p).SetAmount(T1F::DependantMedical, 3000, 1);
             SetText(Form(p, 6), "DependantName", "Kim Census");
         }},
        {"a single person whose eligible dependant is an infirm adult brother",
         [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& p = Alone(ret, 9, 5, Day(1975, 6, 1));
             T4(p, 45000, 2049.75, 729, 6000);
             // The brother's record; the Schedule 5 fields below repeat his name, infirmity and
             // 4000 of income on the form.
             Dependant(ret, 0, "Lou", Day(1978, 3, 1), DEPREL_SIBLING, DEPINFIRM_YES, 4000);
             CFieldForm& sch5 = Form(p, 6);
             SetText(sch5, "DependantName", "Lou Census");
             Set(sch5, "DependantInfirm", 1);
             Set(sch5, "DependantNetIncome", 4000);
         }},
        {"a person bankrupt on 30 June 2019", [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& p = Alone(ret, 9, 5, Day(1975, 6, 1));
             // The bankruptcy date goes on the T1; the return is otherwise a single T4 earner.
             T1(p).SetDate(T1F::BankruptcyDate, Day(2019, 6, 30));
             T4(p, 45000, 2049.75, 729, 6000);
         }},
        {"a couple who came to Canada on 1 May 2019, the wife withdrawing from a spousal RRSP",
         [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& t = ret.Taxpayer();
             CIndividualTaxData2004& s = ret.Spouse();
             Start(t, 9, "Pat", "046454286", 0, Day(1980, 6, 1));
             Start(s, 9, "Sam", "130692544", 0, Day(1982, 6, 1));
             // Both spouses get the same entry date on their own T1.
             T1(t).SetDate(T1F::EntryDate, Day(2019, 5, 1));
             T1(s).SetDate(T1F::EntryDate, Day(2019, 5, 1));
             T4(t, 40000, 1806.75, 648, 5000);
             T4(s, 20000, 824.25, 324, 1500);
             // Box 30 is set along with the 10000 withdrawal, and the slip is flagged as spousal.
             CFieldForm& rrsp = Slip(s, kSlipT4RSP, {{22, 10000}, {30, 1000}});
             Set(rrsp, "SpousalContributor", 1);
             Set(Form(s, 124), "SpouseContributions", 6000);
         }},
        {"a couple whose wife is infirm, with a small income of her own", [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& t = ret.Taxpayer();
             CIndividualTaxData2004& s = ret.Spouse();
             Start(t, 9, "Pat", "046454286", 0, Day(1970, 6, 1));
             Start(s, 9, "Sam", "130692544", 0, Day(1972, 6, 1));
             // The taxpayer's T4 gives him the higher income; the spouse has only an 18000 T4A.
             T4(t, 60000, 2748.90, 860.22, 11000);
             Slip(s, kSlipT4A, {{16, 18000}});
             Set(Form(t, 6), "SpouseInfirm", 1);
             // Child care paid for a daughter born 2015; the husband, the
             // spouse with the higher net income, claims for the weeks his
             // wife was infirm (Part C).
             for (CIndividualTaxData2004* p : {&t, &s}) {
                 CFieldForm& t778 = Form(*p, 13);
                 SetText(t778, "ChildName", "Kim Census");
                 Set(t778, "ChildBirthDate", 20150301);
                 Set(t778, "Expense", 6000);
             }
             Set(Form(t, 13), "SpouseWeeks", 52);
         }},
        {"an employee of a placement agency with slips exempt from CPP and EI, self-employed on the side, "
         "who lost money and carries the loss back",
         [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& p = Alone(ret, 9, 5, Day(1980, 6, 1));
             // The agency slip: box 29 is set as text on the slip that T4 returns.
             T4(p, 30000, 1311.75, 486, 3000).SetText(29, "11");
             // A second T4 built without the T4 helper, so boxes 24 and 26 stay unset and box 10
             // is set by hand. Both exemption flags are ticked.
             CFieldForm& exempt = Slip(p, kSlipT4, {{14, 8000}, {22, 500}});
             exempt.SetInt(10, 9);
             Set(exempt, "CPPExempt", 1);
             Set(exempt, "EIExempt", 1);
             // Expenses of 70000 against a gross of 10000 give the 60000 business loss the
             // scenario carries back.
             Business(p, 10000, 70000);
             T1(p).SetAmount(21699, 2000);
             T1(p).SetAmount(21700, 1000);
             Form(p, 39);
             // EI-exempt slips only on the T2204; other income reaches Schedule 13.
             Form(p, 23);
             Form(p, 139);
             T1(p).SetAmount(13000, 1500);
             // Seven T4 slips: the CPT20 enters six, and elects CPP on the slips without it.
             for (int more = 0; more < 5; ++more) Slip(p, kSlipT4, {{14, 1000}, {24, 1000}, {26, 1000}}).SetInt(10, 9);
             Set(Form(p, 57), "Elected", 1);
         }},
        {"a Quebec employee with a slip exempt from QPP, self-employed on the side", [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& p = Alone(ret, 11, 5, Day(1980, 6, 1));
             T4(p, 30000, 1586.25, 375, 3000);
             // Same as the agency case, but box 10 takes 11 and only the CPP exemption is ticked.
             CFieldForm& exempt = Slip(p, kSlipT4, {{14, 8000}, {22, 500}});
             exempt.SetInt(10, 11);
             Set(exempt, "CPPExempt", 1);
             Business(p, 40000, 10000);
             // CPP elected on other employment earnings and on line 399.
             CFieldForm& cpt20 = Form(p, 57);
             Set(cpt20, "Elected", 1);
             Set(cpt20, "ElectedF399", 1);
             Set(cpt20, "OtherEarnings", 2000);
         }},
        {"a return with the preparer's forms: pre-authorised debit, discounting, representatives, "
         "foreign property, northern residents",
         [](CTaxDataYear2004& ret) {
             // A first name with a middle name, which the T1135 files apart.
             Start(ret.Taxpayer(), 9, "Pat Lee", "046454286", 5, Day(1980, 6, 1));
             // Taken after Start, so the identity, including the two-word first name, is already
             // set.
             CIndividualTaxData2004& p = ret.Taxpayer();
             Address(p);
             T4(p, 50000, 2301.75, 810, 8000);
             // A second T4 built by hand. It fills box 16 whatever the province, plus boxes 30 to
             // 32, and Slip returns the slip so box 10 can be set on it.
             Slip(p, kSlipT4, {{14, 12000}, {16, 420}, {18, 190}, {22, 1000}, {24, 12000}, {26, 12000}, {30, 3000},
                               {31, 2000}, {32, 1500}})
                 .SetInt(10, 9);
             // Each of these forms is added empty and keeps only what inserting it gives.
             for (int type : {96, 97, 53, 117, 101, 103}) Form(p, type);
             // The T183's page was asked for twice in this session.
             p.CountT183Request();
             p.CountT183Request();
             CFieldForm& north = Form(p, 49);
             Set(north, "Zone", 1);
             Set(north, "Days", 365);
             Set(north, "TravelCosts", 1500);
         }},
        {"a person employed by a relative, exempt from EI on every slip, one slip from Quebec exempt from QPP too",
         [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& p = Alone(ret, 9, 5, Day(1980, 6, 1));
             // CPP and tax are typed, but no box 24, and the EI exemption is ticked on this slip.
             CFieldForm& family = Slip(p, kSlipT4, {{14, 30000}, {16, 1311.75}, {18, 486}, {22, 3000}, {26, 30000}});
             family.SetInt(10, 9);
             Set(family, "EIExempt", 1);
             // A second slip with box 10 set to 11, exempt from both.
             CFieldForm& quebec = Slip(p, kSlipT4, {{14, 5000}, {22, 500}});
             quebec.SetInt(10, 11);
             Set(quebec, "CPPExempt", 1);
             Set(quebec, "EIExempt", 1);
             Form(p, 23);
         }},
        {"an investor whose limited partnership loss and carrying charges cut the capital gains deduction",
         [](CTaxDataYear2004& ret) {
             CIndividualTaxData2004& p = Alone(ret, 9, 5, Day(1965, 6, 1));
             T4(p, 60000, 2748.90, 860.22, 11000);
             Slip(p, kSlipT5, {{13, 1000}});
             Set(Form(p, 5), "CarryingCharges", 900);
             CFieldForm& partnership = Form(p, 38);
             Set(partnership, "PartnershipKind", 2);
             Set(partnership, "LimitedPartner", 1);
             Set(partnership, "OwnershipPercent", 50);
             // A negative partnership income: half of it is the limited partner's share, with the
             // 50 percent ownership above.
             Set(partnership, "PartnershipNetIncome", -8000);
             Set(Form(p, 4), "Field10700", 30000);
             Form(p, 32);
             Form(p, 40);
         }},
    };
    // The same static vector on every call.
    return scenarios;
}

}  // namespace census
