// Status queries of the T1: ages and dates count as of 31 December 2019.
#include <gtest/gtest.h>

#include "platform/forms/FederalForms.h"

namespace {

COleDateTime Date(int y, int m, int d) { return COleDateTime(y, m, d, 0, 0, 0); }

TEST(T1Queries, AgeIsReachedIn2019) {
    struct Case { COleDateTime born; int age; bool under18, notUnder65; };
    const Case cases[] = {
        {Date(1954, 12, 31), 65, false, true},  // turns 65 on the last day of 2019
        {Date(1955, 1, 1), 64, false, false},
        {Date(2001, 12, 31), 18, false, false},
        {Date(2002, 1, 1), 17, true, false},
        {Date(2019, 6, 1), 0, true, false},
    };
    for (const Case& c : cases) {
        TaxData_T1New t1;
        t1.SetDate(T1F::BirthDate, c.born);
        EXPECT_EQ(t1.GetAge(), c.age) << c.born.Format("%Y-%m-%d").c_str();
        EXPECT_EQ(t1.IsAgeUnder18(), c.under18);
        EXPECT_EQ(t1.IsAgeNotUnder65(), c.notUnder65);
        EXPECT_EQ(t1.GetBirthMonth(), c.born.GetMonth());
    }
    TaxData_T1New unknown;
    EXPECT_EQ(unknown.GetAge(), -1);
    EXPECT_FALSE(unknown.IsAgeUnder18());
    EXPECT_EQ(unknown.GetBirthMonth(), 0);
}

TEST(T1Queries, SpouseAges) {
    TaxData_T1New t1;
    t1.SetDate(T1F::SpouseBirthDate, Date(1954, 7, 1));
    EXPECT_EQ(t1.GetSpouseAge(), 65);
    EXPECT_TRUE(t1.IsSpouseAgeNotUnder65());
    EXPECT_TRUE(t1.IsSpouseAgeNotUnder18());
    t1.SetDate(T1F::SpouseBirthDate, Date(2002, 1, 1));
    EXPECT_FALSE(t1.IsSpouseAgeNotUnder18());
}

TEST(T1Queries, MaritalStatus) {
    struct Case { int status; COleDateTime changed; bool hasSpouse, canClaim, widowed, change; };
    COleDateTime none;
    none.SetStatus(COleDateTime::null);
    const Case cases[] = {
        {MARITAL_MARRIED, none, true, true, false, false},
        {MARITAL_COMMON_LAW, Date(2019, 3, 1), true, true, false, true},
        {MARITAL_WIDOWED, Date(2019, 8, 1), false, true, true, true},
        {MARITAL_WIDOWED, Date(2018, 8, 1), false, false, false, false},
        {MARITAL_SEPARATED, Date(2019, 2, 1), false, false, false, true},
        {MARITAL_SINGLE, none, false, false, false, false},
    };
    for (const Case& c : cases) {
        TaxData_T1New t1;
        t1.SetInt(T1F::MaritalStatus, c.status);
        t1.SetDate(T1F::MaritalChangeDate, c.changed);
        EXPECT_EQ(t1.HasSpouse(), c.hasSpouse) << c.status;
        EXPECT_EQ(t1.CanClaimSpouse(), c.canClaim) << c.status;
        EXPECT_EQ(t1.canClaimSch2(), c.canClaim) << c.status;
        EXPECT_EQ(t1.canClaimT1032(), c.hasSpouse) << c.status;
        EXPECT_EQ(t1.IsWidowedInTaxYear(), c.widowed) << c.status;
        EXPECT_EQ(t1.HasMaritalChange(), c.change) << c.status;
    }
}

TEST(T1Queries, DatesOfTheYear) {
    TaxData_T1New t1;
    EXPECT_FALSE(t1.IsImmigrant());
    EXPECT_FALSE(t1.IsDeceased());
    EXPECT_FALSE(t1.shouldProrateAsImmigrant());
    t1.SetDate(T1F::EntryDate, Date(2019, 7, 1));
    EXPECT_TRUE(t1.IsImmigrant());
    EXPECT_TRUE(t1.shouldProrateAsImmigrant());
    t1.SetDate(T1F::EntryDate, Date(2018, 7, 1));
    EXPECT_FALSE(t1.IsImmigrant());
    t1.SetDate(T1F::DepartureDate, Date(2019, 12, 31));
    EXPECT_TRUE(t1.IsEmmigrant());
    t1.SetDate(T1F::DeceasedDate, Date(2020, 1, 15));
    EXPECT_TRUE(t1.IsDeceased());
    EXPECT_TRUE(t1.KnowDeceasedDate());
    EXPECT_FALSE(t1.IsDeceasedForZedevReporting());
    t1.SetDate(T1F::DeceasedDate, Date(2019, 1, 15));
    EXPECT_TRUE(t1.IsDeceasedForZedevReporting());
}

TEST(T1Queries, BankruptcyPeriods) {
    struct Case { COleDateTime date; bool post; int days, months; };
    const Case cases[] = {
        {Date(2019, 3, 1), false, 59, 2},   // 1 January to 28 February
        {Date(2019, 3, 1), true, 306, 10},  // 1 March to 31 December
        {Date(2019, 1, 1), false, 0, 0},
        {Date(2019, 12, 31), true, 1, 1},
        {Date(2018, 5, 1), false, 365, 12}, // not in 2019: the whole year
    };
    for (const Case& c : cases) {
        TaxData_T1New t1;
        t1.SetDate(T1F::BankruptcyDate, c.date);
        t1.SetFlag(T1F::PostBankrupt, c.post);
        EXPECT_EQ(t1.GetBankruptDaysInTaxYear(), c.days) << c.date.Format("%Y-%m-%d").c_str() << " post " << c.post;
        EXPECT_EQ(t1.GetBankruptMonthsInTaxYear(), c.months) << c.date.Format("%Y-%m-%d").c_str();
        EXPECT_EQ(t1.IsBankrupt(), c.date.GetYear() == 2019);
    }
}

TEST(T1Queries, SelfEmploymentAndCredits) {
    TaxData_T1New t1;
    EXPECT_FALSE(t1.HasSelfEmploymentIncome());
    t1.SetAmount(13700, -0.008);  // below a cent: nothing
    EXPECT_FALSE(t1.HasSelfEmploymentIncome());
    t1.SetAmount(13700, -250.0);  // a loss still is self-employment
    EXPECT_TRUE(t1.HasSelfEmploymentIncome());

    t1.SetAmount(40400, 2000.0);
    t1.SetAmount(35000, 1999.0);
    EXPECT_FALSE(t1.IsNonRefTaxCreditAllUsed());
    t1.SetAmount(35000, 2000.0);
    EXPECT_TRUE(t1.IsNonRefTaxCreditAllUsed());
}

TEST(T1Queries, ClimateActionIncentive) {
    struct Case { int province; int birthYear; bool eligible; };
    const Case cases[] = {{9, 1980, true}, {1, 1980, true}, {3, 1980, true}, {12, 1980, true},
                          {4, 1980, false}, {2, 1980, false}, {11, 1980, false}, {9, 2002, false}, {9, 2001, true}};
    for (const Case& c : cases) {
        TaxData_T1New t1;
        t1.SetInt(T1F::MaritalStatus, MARITAL_SINGLE);
        t1.SetInt(T1F::Province, c.province);
        t1.SetDate(T1F::BirthDate, Date(c.birthYear, 6, 1));
        EXPECT_EQ(t1.isEligibleForSch14(), c.eligible) << c.province << " " << c.birthYear;
    }
}

TEST(T1Queries, CPT30Election) {
    TaxData_T1New t1;
    t1.SetInt(T1F::Province, 9);
    t1.SetAmount(10100, 30000.0);
    t1.SetDate(T1F::BirthDate, Date(1952, 1, 1));  // 67
    EXPECT_TRUE(t1.isCPT30AnswerNeeded());
    EXPECT_TRUE(t1.isField372Allowed(0));
    EXPECT_FALSE(t1.isField374Allowed(1));
    EXPECT_TRUE(t1.isField374Allowed(0));
    t1.SetInt(T1F::Province, 11);
    EXPECT_FALSE(t1.isCPT30AnswerNeeded());
    t1.SetInt(T1F::Province, 9);
    t1.SetDate(T1F::BirthDate, Date(1949, 1, 1));  // 70
    EXPECT_FALSE(t1.isCPT30AnswerNeeded());
}

TEST(T1Queries, NamesAndAddress) {
    TaxData_T1New t1, other;
    t1.SetText(T1F::FirstName, "Marie");
    t1.SetText(T1F::Initial, "J");
    t1.SetText(T1F::LastName, "Tremblay");
    CString name;
    t1.ConstructFullName(name);
    EXPECT_EQ(name, "Marie J Tremblay");
    other.SetText(T1F::Address, "12 Main St");
    other.SetText(T1F::City, "Ottawa");
    other.SetText(T1F::MailProvince, "ON");
    other.SetText(T1F::PostalCode, "K1A 0B1");
    EXPECT_EQ(t1.SyncWithSpouseMailingAddr(&other), 0);
    CString address;
    t1.GetFullAddressWithoutPostcode(0, address);
    EXPECT_EQ(address, "12 Main St, Ottawa, ON");
    EXPECT_EQ(t1.GetText(T1F::PostalCode), "K1A 0B1");
    t1.SetText(T1F::SpouseFirstName, "Luc");
    t1.clearSpouseInfo();
    EXPECT_TRUE(t1.GetText(T1F::SpouseFirstName).IsEmpty());
}

// The full name leaves out the parts that are empty; the address leaves
// out blank parts, trims the others and marks care-of, box and rural route.
TEST(T1Queries, NameAndAddressPartsThatAreMissingOrBlank) {
    const struct {
        const char *first, *initial, *last, *name;
    } names[] = {
        {"Marie", "", "Tremblay", "Marie Tremblay"},
        {"", "J", "Tremblay", " J Tremblay"},
        {"", "", "Tremblay", "Tremblay"},
        {"Marie", "J", "", "Marie J"},
        {"", "", "", ""},
    };
    for (const auto& c : names) {
        TaxData_T1New t1;
        t1.SetText(T1F::FirstName, c.first);
        t1.SetText(T1F::Initial, c.initial);
        t1.SetText(T1F::LastName, c.last);
        CString name = "left over";
        t1.ConstructFullName(name);
        EXPECT_EQ(name, c.name) << c.first << "|" << c.initial << "|" << c.last;
    }

    TaxData_T1New t1;
    CString address = "left over";
    t1.GetFullAddressWithoutPostcode(0, address);
    EXPECT_EQ(address, "");
    t1.SetText(T1F::CareOf, "  Jean Roy ");
    t1.SetText(T1F::Address, "\t12 Main St");
    t1.SetText(T1F::POBox, "   ");
    t1.SetText(T1F::RuralRoute, "4");
    t1.SetText(T1F::City, "Ottawa\r\n");
    t1.SetText(T1F::MailProvince, "ON");
    t1.GetFullAddressWithoutPostcode(0, address);
    EXPECT_EQ(address, "c/o Jean Roy, 12 Main St, RR 4, Ottawa, ON");
    t1.SetText(T1F::POBox, " 88");
    t1.SetText(T1F::CareOf, "");
    t1.GetFullAddressWithoutPostcode(1, address);
    EXPECT_EQ(address, "12 Main St\nPO Box 88\nRR 4\nOttawa\nON");
}

TEST(T1Fields, ReturnLinesAreKeyedByTheirLineCode) {
    TaxData_T1New t1;
    for (int line : {10100, 15000, 23600, 26000, 30000, 35000, 42000, 42800, 43500, 48400, 48500}) {
        ASSERT_TRUE(t1.HasLine(line)) << line;
        t1.SetAmount(static_cast<DWORD>(line), line / 100.0);
        EXPECT_DOUBLE_EQ(t1.GetLineAmount(line), line / 100.0);
    }
}

}  // namespace

namespace {

TEST(T1Fields, TheSummaryHoldsEveryT1LineUnderTheSameId) {
    TaxData_T1New t1;
    TaxData_T1KSNew summary;
    size_t lines = 0;
    for (const FieldDef& f : t1.GetFieldTable().Fields()) {
        if (f.line == 0)
            continue;
        ++lines;
        ASSERT_TRUE(summary.HasLine(f.line)) << f.name;
        const FieldDef& s = summary.GetFieldTable().At(static_cast<size_t>(summary.GetFieldTable().IndexOfLine(f.line)));
        EXPECT_EQ(s.id, f.id);
        EXPECT_EQ(s.kind, f.kind);
    }
    EXPECT_GT(lines, 150u);
}

}  // namespace

namespace {

TEST(T183, DebitAgreementChecks) {
    struct Case { const char* what; double amount; bool dated; const char* branch; const char* institution; const char* account; int errors; };
    const Case cases[] = {
        {"complete", 250.0, true, "00012", "004", "1234567", 0},
        {"no amount", 0.0, true, "00012", "004", "1234567", 1},
        {"amount under a cent", 0.008, true, "00012", "004", "1234567", 1},
        {"no date", 250.0, false, "00012", "004", "1234567", 1},
        {"short branch", 250.0, true, "0012", "004", "1234567", 1},
        {"letters in institution", 250.0, true, "00012", "0A4", "1234567", 1},
        {"account too long", 250.0, true, "00012", "004", "1234567890123", 1},
        {"empty", 0.0, false, "", "", "", 5},
    };
    for (const Case& c : cases) {
        TaxData_T183New t183;
        t183.SetAmount(T183F::PadAmount, c.amount);
        if (c.dated)
            t183.SetDate(T183F::PadDate, COleDateTime(2020, 4, 30, 0, 0, 0));
        t183.SetText(T183F::PadBranch, c.branch);
        t183.SetText(T183F::PadInstitution, c.institution);
        t183.SetText(T183F::PadAccount, c.account);
        CStringList messages;
        EXPECT_EQ(t183.ValidatePAD(1, messages), c.errors) << c.what;
        EXPECT_EQ(messages.size(), static_cast<size_t>(c.errors)) << c.what;
    }
}

TEST(Statements, AreNamedByTheirFirstText) {
    TaxData_T2125_New business(125);
    business.SetText(1, "Corner Bakery");
    CString name;
    business.GetDisplayName(name);
    EXPECT_EQ(name, "Corner Bakery");
    TaxData_Sch2 sch2;
    sch2.GetDisplayName(name);
    EXPECT_TRUE(name.IsEmpty());
}

}  // namespace

namespace {

TEST(Summary, TakesEveryT1LineAndClearsItsT1Part) {
    TaxData_T1New t1;
    t1.SetAmount(15000, 52000.25);
    t1.SetAmount(48400, 310.5);
    t1.SetInt(49000, 1);
    TaxData_T1KSNew summary;
    summary.SetAmount(T1KSF::MarginalRate, 20.5);
    summary.SetText(T1KSF::FirstName, "Marie");
    summary.TakeT1Lines(t1);
    EXPECT_DOUBLE_EQ(summary.GetAmount(15000), 52000.25);
    EXPECT_DOUBLE_EQ(summary.GetAmount(48400), 310.5);
    EXPECT_EQ(summary.GetInt(49000), 1);
    summary.resetT1Part();
    EXPECT_DOUBLE_EQ(summary.GetAmount(15000), 0.0);
    EXPECT_TRUE(summary.GetText(T1KSF::FirstName).IsEmpty());
    EXPECT_DOUBLE_EQ(summary.GetAmount(T1KSF::MarginalRate), 20.5);  // the summary's own total stays
}

}  // namespace

namespace {

TEST(Schedule3, EquityEntriesGrowUpToTheRowsItHas) {
    CTaxData_Schedule_3 sch3;
    EXPECT_TRUE(sch3.AllocateMoreEquityEntries(3));
    EXPECT_EQ(sch3.GetInt(Sch3F::EquityCount), 3);
    EXPECT_TRUE(sch3.AllocateMoreEquityEntries(0));
    EXPECT_TRUE(sch3.AllocateMoreEquityEntries(-4));  // nothing to add
    EXPECT_EQ(sch3.GetInt(Sch3F::EquityCount), 3);
    EXPECT_TRUE(sch3.AllocateMoreEquityEntries(Sch3F::kEquityRows - 3));
    EXPECT_FALSE(sch3.AllocateMoreEquityEntries(1));  // full: the caller is told
    EXPECT_EQ(sch3.GetInt(Sch3F::EquityCount), Sch3F::kEquityRows);
    sch3.SetAmount(Sch3F::EquityProceeds, 10.0, Sch3F::kEquityRows - 1);
}

}  // namespace

namespace {

TEST(T778, TakesTheSpousesChildrenAndExpenses) {
    TaxData_T778New mine, spouses;
    spouses.SetText(1, "Lea", 0);
    spouses.SetAmount(3, 4200.0, 0);
    spouses.SetAmount(21400, 999.0);  // the spouse's own deduction is not shared
    EXPECT_EQ(mine.SyncWithSpouseT778(&spouses), 0);
    EXPECT_EQ(mine.GetText(1, 0), spouses.GetText(1, 0));
    EXPECT_DOUBLE_EQ(mine.GetAmount(3, 0), 4200.0);
    EXPECT_DOUBLE_EQ(mine.GetAmount(21400), 0.0);
    EXPECT_EQ(mine.SyncWithSpouseT778(nullptr), 1);
}

}  // namespace

namespace {

TEST(T5013, BlocksInUseAreCountedByKind) {
    CTaxData_T5013 t5013;
    EXPECT_EQ(t5013.GetCountOfSFDForms(), 0);  // a new form has no block in use
    t5013.SetInt(T5013F::PartnershipKind, T5013F::KindRental, 0);
    t5013.SetAmount(T5013F::NetIncome, 1200.0, 0);
    t5013.SetInt(T5013F::PartnershipKind, T5013F::KindBusiness, 2);
    t5013.SetAmount(T5013F::NetIncome, -300.0, 2);
    t5013.SetInt(T5013F::PartnershipKind, T5013F::KindRental, 3);
    t5013.SetAmount(T5013F::NetIncome, 50.0, 3);
    EXPECT_EQ(t5013.HaveRentalIncome(), 2);
    EXPECT_EQ(t5013.HaveBusinessIncome(), 1);
    EXPECT_EQ(t5013.HaveFishIncome(), 0);
    EXPECT_TRUE(t5013.IsThisSFD(0));
    EXPECT_FALSE(t5013.IsThisSFD(1));
    EXPECT_FALSE(t5013.IsThisSFD(4));
    EXPECT_EQ(t5013.GetCountOfSFDForms(), 3);
    EXPECT_EQ(t5013.GetCountOfBarcodeSFDForms(), 3);
    EXPECT_DOUBLE_EQ(t5013.GetTotalNonLossNetIncome(), 1250.0);
}

}  // namespace

namespace {

TEST(CPT20, ElectionsAndEntries) {
    TaxData_CPT20_New cpt20;
    EXPECT_FALSE(cpt20.hadElectedIncomeToPayCPP());
    cpt20.SetInt(CPT20F::Elected, 1);
    cpt20.SetInt(CPT20F::ElectedF399, 1);
    EXPECT_TRUE(cpt20.hadElectedIncomeToPayCPP());
    EXPECT_TRUE(cpt20.hadElectedF399IncomeToPayCPP());

    cpt20.setEntryN(1, 50000.0, 2500.0, 0.0);
    cpt20.setEntryN(6, 1000.0, 40.0, 0.0);
    cpt20.setEntryN(7, 1.0, 1.0, 1.0);  // beyond the six entries: ignored
    cpt20.setEntryN(0, 1.0, 1.0, 1.0);
    EXPECT_DOUBLE_EQ(cpt20.GetAmount(CPT20F::EntryPensionable, 0), 50000.0);
    EXPECT_DOUBLE_EQ(cpt20.GetAmount(CPT20F::EntryBox16, 5), 40.0);
    cpt20.clearEntry();
    EXPECT_DOUBLE_EQ(cpt20.GetAmount(CPT20F::EntryPensionable, 0), 0.0);
    EXPECT_DOUBLE_EQ(cpt20.GetAmount(CPT20F::EntryBox16, 5), 0.0);
    EXPECT_TRUE(cpt20.hadElectedIncomeToPayCPP());  // the election stays
}

}  // namespace

namespace {

TEST(Schedule6, FiledOnlyWithABenefit) {
    struct Case { double benefit; bool filed; };
    for (const Case& c : {Case{0.0, false}, Case{0.008, false}, Case{0.009, true}, Case{1355.0, true}}) {
        TaxData_Sch6 sch6;
        sch6.SetAmount(45300, c.benefit);
        EXPECT_EQ(sch6.isInNetfile(), c.filed) << c.benefit;
    }
}

}  // namespace
