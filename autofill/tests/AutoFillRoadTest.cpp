// The road from a delivered tax-data XML to the return's lines: the slips
// are read, the preparer's choices select them, the return's apply step
// makes one slip form per chosen slip, and the recalculation carries each
// box to the line the 2019 T1 puts it on.
#include <memory>
#include <string>
#include <vector>

#include "autofill/AutoFillReturnChoices.h"
#include "autofill/tests/SlipTestSupport.h"
#include "calc/tests/RecalculatedReturnTest.h"
#include "platform/forms/FormTypes.h"

namespace {

// One person's download made of the slips of a delivered "Slips" element.
class XmlDownload : public DownloadedTaxData {
public:
    explicit XmlDownload(const std::string& slipsXml) {
        TiXmlDocument doc;
        std::string error;
        EXPECT_TRUE(ParseXmlText(doc, slipsXml, &error)) << error;
        if (!doc.RootElement()) return;
        for (const TiXmlElement* e = doc.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
            if (std::unique_ptr<TaxSlip> slip = ReadTaxSlip(e)) slips.push_back(std::move(slip));
    }
    int GetSlipCount() const override { return static_cast<int>(slips.size()); }
    DownloadedSlip* GetSlip(int index) override { return slips.at(static_cast<size_t>(index)).get(); }
    CString GetSummaryText(const char*) const override { return CString(); }
    double GetFederalTuitionCarryForward(const char*) const override { return 0.0; }
    double GetProvincialTuitionCarryForward(const char*) const override { return 0.0; }

    std::vector<std::unique_ptr<TaxSlip>> slips;
};

// The option dialog's box of a slip type.
int AutoFillReturnChoices::*BoxOf(int slipType) {
    switch (slipType) {
        case kSlipT4: return &AutoFillReturnChoices::t4;
        case kSlipT4A: return &AutoFillReturnChoices::t4a;
        case kSlipT4AP: return &AutoFillReturnChoices::t4ap;
        case kSlipT4RSP: return &AutoFillReturnChoices::t4rsp;
        case kSlipT4E: return &AutoFillReturnChoices::t4e;
        case kSlipT4AOAS: return &AutoFillReturnChoices::t4oas;
        case kSlipT4RIF: return &AutoFillReturnChoices::t4rif;
        case kSlipT5: return &AutoFillReturnChoices::t5;
        case kSlipT3: return &AutoFillReturnChoices::t3;
        case kSlipT5007: return &AutoFillReturnChoices::t5007;
        case kSlipRC62: return &AutoFillReturnChoices::rc62;
        case kSlipRC210: return &AutoFillReturnChoices::rc210;
        case kSlipT5008: return &AutoFillReturnChoices::t5008;
        case kSlipRRSPReceipt: return &AutoFillReturnChoices::rrspReceipt;
        case kSlipMBShelter: return &AutoFillReturnChoices::mbShelter;
        case kSlipPRPP: return &AutoFillReturnChoices::prpp;
        case kSlipT1204: return &AutoFillReturnChoices::t1204;
        case kSlipT2202: return &AutoFillReturnChoices::t2202;
        default: return nullptr;
    }
}

struct Arrival {
    int form;
    DWORD field;
    double amount;
};

struct RoadCase {
    const char* name;
    int slipType;
    const char* slipXml;  // one delivered slip element
    std::vector<Arrival> arrivals;
    double totalIncome;  // line 15000
    int birthYear = 1980;
    int province = 9;
};

void PrintTo(const RoadCase& c, std::ostream* os) { *os << c.name; }

class AutoFillRoad : public RecalculatedReturnTest {
protected:
    CIndividualTaxData2004& Start(int province = 9, int birthYear = 1980) {
        StartTaxpayer(ret, province);
        CIndividualTaxData2004& p = ret.Taxpayer();
        T1Of(p).SetDate(T1F::BirthDate, COleDateTime(birthYear, 6, 1, 0, 0, 0));
        NoClimateActionIncentive(p);
        return p;
    }
    int Apply(XmlDownload& download, const AutoFillReturnChoices& choices) {
        AutoFillReturnChoiceOptions options(choices);
        return ret.ApplyAutoFillData(&download, &options);
    }
    static void ExpectArrivals(CIndividualTaxData2004& p, const std::vector<Arrival>& arrivals, const char* when) {
        for (const Arrival& a : arrivals) {
            auto* form = dynamic_cast<CFieldForm*>(p.GetForm(a.form));
            ASSERT_NE(form, nullptr) << "form " << a.form << " is there " << when;
            EXPECT_NEAR(form->GetAmount(a.field), a.amount, 0.001) << "form " << a.form << " field " << a.field << " " << when;
        }
    }
    static int CountSlips(CIndividualTaxData2004& p, int type) {
        int n = 0;
        for (const auto& e : p.Slips()) n += e->slipType == type;
        return n;
    }

    CTaxDataYear2004 ret;
    ScopedReturnRecalculation recalculation;
};

class EachSlipTypeReachesItsLine : public AutoFillRoad, public ::testing::WithParamInterface<RoadCase> {};

// Each case is one slip, applied with only its own kind ticked, then
// applied again: the second apply replaces the first, so the lines stay.
TEST_P(EachSlipTypeReachesItsLine, AfterApplyAndRecalculation) {
    const RoadCase& c = GetParam();
    CIndividualTaxData2004& p = Start(c.province, c.birthYear);
    XmlDownload download(std::string("<Slips>") + c.slipXml + "</Slips>");
    ASSERT_EQ(download.GetSlipCount(), 1);
    ASSERT_EQ(download.slips[0]->type, c.slipType);
    AutoFillReturnChoices choices;
    choices.choice = 1;
    choices.*BoxOf(c.slipType) = 1;
    for (const char* when : {"after the first apply", "after the second apply"}) {
        Apply(download, choices);
        ExpectArrivals(p, c.arrivals, when);
        EXPECT_NEAR(T1Of(p).GetAmount(15000), c.totalIncome, 0.001) << "line 15000 " << when;
        const bool hasSlipForm = c.slipType != kSlipT5008 && c.slipType != kSlipRRSPReceipt;
        EXPECT_EQ(CountSlips(p, c.slipType), hasSlipForm ? 1 : 0) << when;
    }
}

constexpr double A = 1234.56;

// Amounts are written as the service delivers them (thousands separators,
// namespace prefixes); the expected figures are worked from the 2019 T1
// and its schedules.
INSTANTIATE_TEST_SUITE_P(
    Slips, EachSlipTypeReachesItsLine,
    ::testing::Values(
        RoadCase{"T4Box14To10100", kSlipT4,
                 "<T4Slip><EmployerName>Acme</EmployerName><ns:EmploymentIncomeAmount boxNumber=\"14\">1,234.56"
                 "</ns:EmploymentIncomeAmount><IncomeTaxDeductedAmount boxNumber=\"22\">100</IncomeTaxDeductedAmount></T4Slip>",
                 {{kFormT1, 10100, A}, {kFormT1, 43700, 100}}, A},
        RoadCase{"T4ABox16PensionTo11500", kSlipT4A,
                 "<T4ASlip><PayerName>Pension Co</PayerName><a boxNumber=\"16\">1234.56</a></T4ASlip>",
                 {{kFormT1, 11500, A}}, A},
        RoadCase{"T4APBox20CPPBenefitsTo11400", kSlipT4AP,
                 "<T4APSlip><a boxNumber=\"20\">1234.56</a><b boxNumber=\"14\">1234.56</b></T4APSlip>",
                 {{kFormT1, 11400, A}}, A, 1949},
        RoadCase{"T4RSPBox16AnnuityTo12900", kSlipT4RSP,
                 "<T4RSPSlip><PayerName>Trust</PayerName><a boxNumber=\"16\">1234.56</a></T4RSPSlip>",
                 {{kFormT1, 12900, A}}, A},
        RoadCase{"T4EBox14BenefitsTo11900", kSlipT4E, "<T4ESlip><a boxNumber=\"14\">1234.56</a></T4ESlip>",
                 {{kFormT1, 11900, A}}, A},
        RoadCase{"T4AOASBox18PensionTo11300", kSlipT4AOAS,
                 "<T4AOASSlip><a boxNumber=\"18\">1234.56</a><b boxNumber=\"19\">1234.56</b></T4AOASSlip>",
                 {{kFormT1, 11300, A}}, A, 1949},
        RoadCase{"T4RIFBox16UnderAge65To13000", kSlipT4RIF,
                 "<T4RIFSlip><PayerName>Fund</PayerName><a boxNumber=\"16\">1234.56</a></T4RIFSlip>",
                 {{kFormT1, 13000, A}}, A},
        RoadCase{"T5Box13InterestTo12100", kSlipT5,
                 "<T5Slip><PayerName>Bank</PayerName><a boxNumber=\"13\">1234.56</a></T5Slip>",
                 {{kFormT1, 12100, A}}, A},
        // Boxes the slip page has a field for reach it even though no report
        // text of their own was written for them: foreign income through
        // Schedule 4 to line 12100, a security options deduction on 24900.
        RoadCase{"T5Box15ForeignIncomeTo12100", kSlipT5,
                 "<T5Slip><PayerName>Bank</PayerName><a boxNumber=\"15\">1234.56</a></T5Slip>",
                 {{kFormT1, 12100, A}}, A},
        RoadCase{"T4Box39SecurityOptionsDeductionTo24900", kSlipT4,
                 "<T4Slip><EmployerName>Acme</EmployerName><a boxNumber=\"14\">1234.56</a>"
                 "<b boxNumber=\"39\">200</b></T4Slip>",
                 {{kFormT1, 10100, A}, {kFormT1, 24900, 200}}, A},
        RoadCase{"T3Box26OtherIncomeTo13000", kSlipT3,
                 "<T3Slip><TrustName>Fund</TrustName><a boxNumber=\"26\">1234.56</a></T3Slip>",
                 {{kFormT1, 13000, A}}, A},
        // Workers' compensation is income on 14400 and deducted again on 25000.
        RoadCase{"T5007Box10WorkersCompensationTo14400", kSlipT5007,
                 "<T5007Slip><PayerName>WSIB</PayerName><a boxNumber=\"10\">1234.56</a></T5007Slip>",
                 {{kFormT1, 14400, A}, {kFormT1, 14700, A}}, A},
        // The benefit is income on 11700; its repayment is deducted on 21300.
        RoadCase{"RC62Box10UCCBTo11700Box12To21300", kSlipRC62,
                 "<RC62Slip><a boxNumber=\"10\">1234.56</a><b boxNumber=\"12\">100</b></RC62Slip>",
                 {{kFormT1, 11700, A}, {kFormT1, 21300, 100}, {kFormT1, 23600, A - 100}}, A},
        RoadCase{"RC210Box10AdvancePaymentsTo41500", kSlipRC210, "<RC210Slip><a boxNumber=\"10\">300</a></RC210Slip>",
                 {{kFormT1, 41500, 300}, {kFormT1, 42000, 300}}, 0},
        // One disposition: proceeds 1,200 less cost 900 is a gain of 300 on
        // Schedule 3; half of it is the taxable capital gain on 12700.
        RoadCase{"T5008ToSchedule3And12700", kSlipT5008,
                 "<T5008Slip><IssuerName>Broker</IssuerName><a boxNumber=\"16\">100</a><b boxNumber=\"17\">ACME"
                 "</b><c boxNumber=\"20\">900</c><d boxNumber=\"21\">1,200</d></T5008Slip>",
                 {{kFormT1, 12700, 150}}, 150},
        // The year's own contributions reach Schedule 7; no deduction limit
        // was downloaded, so nothing is deducted yet.
        RoadCase{"RRSPReceiptToSchedule7", kSlipRRSPReceipt,
                 "<RRSPContributionReceiptSlip><IssuerName>Bank</IssuerName>"
                 "<RRSPSpouseContributionIndicator>0</RRSPSpouseContributionIndicator>"
                 "<CurrentYearRRSPContributionAmount>1234.56</CurrentYearRRSPContributionAmount>"
                 "</RRSPContributionReceiptSlip>",
                 {{kFormSch7, 24500, A}}, 0},
        RoadCase{"ManitobaRentAssistTo14500", kSlipMBShelter,
                 "<ManitobaRentAssistSlip><PayerName>Manitoba</PayerName>"
                 "<ManitobaShelterBenefitAmount>1234.56</ManitobaShelterBenefitAmount></ManitobaRentAssistSlip>",
                 {{kFormT1, 14500, A}}, A, 1980, 3},
        RoadCase{"PRPPEmployerContributionsTo20810", kSlipPRPP,
                 "<PRPPSlip><EmployerPooledRegisteredPensionPlanContributionAmount>500"
                 "</EmployerPooledRegisteredPensionPlanContributionAmount></PRPPSlip>",
                 {{kFormT1, 20810, 500}}, 0},
        // Service fees and mixed payments, 1,500 + 250, are the gross income
        // of a business statement; below the CPP basic exemption.
        RoadCase{"T1204BusinessIncomeTo13500", kSlipT1204,
                 "<T1204Slip><PayerName>PWGSC</PayerName><a boxNumber=\"82\">1500</a><b boxNumber=\"84\">250</b>"
                 "</T1204Slip>",
                 {{kFormT1, 13500, 1750}, {kFormT2125, 8299, 1750}}, 1750},
        RoadCase{"T2202FeesToSchedule11", kSlipT2202,
                 "<T2202Slip><a boxNumber=\"10\">College</a><TuitionSessionPeriods><TuitionSessionPeriod>"
                 "<FromPeriod>2019-09</FromPeriod><ToPeriod>2019-12</ToPeriod><PartTimeMonthCount>0</PartTimeMonthCount>"
                 "<FullTimeMonthCount>4</FullTimeMonthCount><TuitionSessionEligibleFeesAmount>2500"
                 "</TuitionSessionEligibleFeesAmount></TuitionSessionPeriod></TuitionSessionPeriods></T2202Slip>",
                 {{kFormSch11, 32000, 2500}}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

const char* const kT4AndT5 =
    "<Slips>"
    "<T4Slip><TaxYear>2019</TaxYear><EmployerName>Acme</EmployerName><P boxNumber=\"10\">ON</P>"
    "<I boxNumber=\"14\">60,000.05</I><C boxNumber=\"16\">2748.90</C><E boxNumber=\"18\">860.22</E>"
    "<T boxNumber=\"22\">11000</T><U boxNumber=\"24\">53100</U><V boxNumber=\"26\">57400</V></T4Slip>"
    "<T5Slip><TaxYear>2019</TaxYear><PayerName>Bank</PayerName><N boxNumber=\"13\">150.25</N></T5Slip>"
    "</Slips>";

// The return a preparer gets from a download with a T4 and a T5, applying
// everything: box 14 on line 10100, box 13 on line 12100, each slip once
// however often the download is applied.
TEST_F(AutoFillRoad, T4AndT5AppliedTwiceGiveTheReturnOfOneApply) {
    CIndividualTaxData2004& p = Start();
    XmlDownload download(kT4AndT5);
    ASSERT_EQ(download.GetSlipCount(), 2);
    AutoFillReturnChoices all;
    for (int pass = 1; pass <= 2; ++pass) {
        EXPECT_EQ(Apply(download, all), 0);
        EXPECT_NEAR(T1Of(p).GetAmount(10100), 60000.05, 0.001) << pass;
        EXPECT_NEAR(T1Of(p).GetAmount(12100), 150.25, 0.001) << pass;
        EXPECT_NEAR(T1Of(p).GetAmount(15000), 60150.30, 0.001) << pass;
        EXPECT_NEAR(T1Of(p).GetAmount(43700), 11000, 0.001) << pass;
        EXPECT_EQ(CountSlips(p, kSlipT4), 1) << pass;
        EXPECT_EQ(CountSlips(p, kSlipT5), 1) << pass;
    }
    for (const auto& e : p.Slips()) EXPECT_TRUE(e->slip->IsAutoFilled());
}

// With "only the ticked kinds", an unticked kind is not applied, and a slip
// the preparer typed stays whatever is applied.
TEST_F(AutoFillRoad, OnlyTheTickedKindsAreApplied) {
    CIndividualTaxData2004& p = Start();
    CFieldForm* typed = AddT4(p, 1000, 0, 0, 0);
    XmlDownload download(kT4AndT5);
    AutoFillReturnChoices onlyT5;
    onlyT5.choice = 1;
    onlyT5.t5 = 1;
    Apply(download, onlyT5);
    EXPECT_EQ(CountSlips(p, kSlipT4), 1);
    EXPECT_NEAR(T1Of(p).GetAmount(10100), 1000, 0.001);
    EXPECT_NEAR(T1Of(p).GetAmount(12100), 150.25, 0.001);

    AutoFillReturnChoices onlyT4 = onlyT5;
    onlyT4.t5 = 0;
    onlyT4.t4 = 1;
    Apply(download, onlyT4);
    Apply(download, onlyT4);
    EXPECT_EQ(CountSlips(p, kSlipT4), 2) << "the typed one and the downloaded one";
    EXPECT_NEAR(T1Of(p).GetAmount(10100), 61000.05, 0.001);
    EXPECT_NEAR(typed->GetAmount(14), 1000, 0.001);
    EXPECT_EQ(CountSlips(p, kSlipT5), 1);
}

TEST(AutoFillReturnChoices, ChoiceAllSelectsEverythingChoiceOneOnlyTheTicked) {
    AutoFillReturnChoices c;
    for (int type = 0; type <= 30; ++type) EXPECT_TRUE(c.IsSlipTypeSelected(type)) << type;
    EXPECT_TRUE(c.IsRRSPReceiptSelected() && c.IsRRSPLimitSelected() && c.IsHBPLLPRepaymentSelected() &&
                c.IsTuitionCarryoverSelected() && c.IsInstalmentSelected() && c.IsNonCapitalLossSelected() &&
                c.IsCapitalGainLossSelected());

    c.choice = 1;
    for (int type = 0; type <= 30; ++type) EXPECT_FALSE(c.IsSlipTypeSelected(type)) << type;
    EXPECT_FALSE(c.IsRRSPReceiptSelected() || c.IsRRSPLimitSelected() || c.IsHBPLLPRepaymentSelected() ||
                 c.IsTuitionCarryoverSelected() || c.IsInstalmentSelected() || c.IsNonCapitalLossSelected() ||
                 c.IsCapitalGainLossSelected());

    // Each box selects its own slip type and no other.
    for (int type = 0; type <= 30; ++type) {
        int AutoFillReturnChoices::*box = BoxOf(type);
        if (!box || type == kSlipRRSPReceipt) continue;
        AutoFillReturnChoices one;
        one.choice = 1;
        one.*box = 1;
        for (int other = 0; other <= 30; ++other)
            EXPECT_EQ(one.IsSlipTypeSelected(other), other == type) << type << " / " << other;
    }
    AutoFillReturnChoices receipts;
    receipts.choice = 1;
    receipts.rrspReceipt = 1;
    EXPECT_TRUE(receipts.IsRRSPReceiptSelected());
    EXPECT_FALSE(receipts.IsSlipTypeSelected(kSlipRRSPReceipt)) << "the receipts have their own box";
}

}  // namespace
