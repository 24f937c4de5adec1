// Requests for the current person or both, status texts, re-couple,
// de-couple, province change and the sample return.

#include "model/tests/CoupleTestSupport.h"
#include "platform/forms/T1Fields.h"

namespace {

class CoupledRequestsTest : public CoupleTest {
protected:
    static CFieldForm& T1(CIndividualTaxData2004& p) { return Fields(p.GetForm(1)); }
    static void SetBalance(CIndividualTaxData2004& p, double x) {
        T1(p).SetAmount(48500, x > 0 ? x : 0);
        T1(p).SetAmount(48400, x < 0 ? -x : 0);
    }
};

TEST_F(CoupledRequestsTest, AProvinceChangeForBothOnASingleReturnTouchesOnlyTheTaxpayer) {
    CTaxDataYear2004 single;
    StartTaxpayer(single, PROV_ON);
    single.ChangeProvince(PROV_ON, PROV_MB, true);
    EXPECT_EQ(single.Taxpayer().GetProvince(), PROV_MB);
    EXPECT_EQ(single.Spouse().GetProvince(), 0);
    EXPECT_EQ(single.Spouse().GetFormCount(0), 0);

    CTaxDataYear2004 couple;
    StartCouple(couple, PROV_ON);
    couple.SetSpouseCurrent(true);
    couple.ChangeProvince(PROV_ON, PROV_MB, true);
    EXPECT_EQ(couple.Taxpayer().GetProvince(), PROV_MB);
    EXPECT_EQ(couple.Spouse().GetProvince(), PROV_MB);
    couple.ChangeProvince(PROV_MB, PROV_AB, false);
    EXPECT_EQ(couple.Taxpayer().GetProvince(), PROV_MB);
    EXPECT_EQ(couple.Spouse().GetProvince(), PROV_AB);
}

TEST_F(CoupledRequestsTest, ReCoupleSettlesTheMaritalStatus) {
    struct Case {
        int first, second, expected;
    };
    const Case cases[] = {
        {MARITAL_SINGLE, MARITAL_COMMON_LAW, MARITAL_COMMON_LAW},
        {MARITAL_MARRIED, MARITAL_SINGLE, MARITAL_MARRIED},
        {MARITAL_COMMON_LAW, MARITAL_MARRIED, MARITAL_COMMON_LAW},
        {MARITAL_WIDOWED, MARITAL_WIDOWED, MARITAL_MARRIED},
    };
    for (const Case& c : cases) {
        CTaxDataYear2004 a, b, couple;
        StartTaxpayer(a, PROV_ON, c.first);
        StartTaxpayer(b, PROV_ON, c.second);
        couple.ReCouple(a, b);
        EXPECT_TRUE(couple.IsCoupled());
        EXPECT_EQ(T1(couple.Taxpayer()).GetInt(T1F::MaritalStatus), c.expected) << c.first << "+" << c.second;
        EXPECT_EQ(T1(couple.Spouse()).GetInt(T1F::MaritalStatus), c.expected) << c.first << "+" << c.second;
        EXPECT_TRUE(couple.Spouse().IsCoupledReturn());
        for (const auto& e : couple.Taxpayer().Forms()) EXPECT_TRUE(e->form->isCoupledReturn());
    }
}

TEST_F(CoupledRequestsTest, ReCoupleAndDecoupleCarryThePasswordIntoTheFileAndDropLinksToOtherPartners) {
    CTaxDataYear2004 a, b, couple;
    StartTaxpayer(a, PROV_ON);
    StartTaxpayer(b, PROV_ON);
    a.SetPassword("pw-a");
    // a's rental was shared with an earlier partner whose return is not here.
    a.Taxpayer().InsertForm(kT776, a.Taxpayer().NewId(), true, 7, true);
    b.Taxpayer().InsertForm(kT776, 7, true, 1, true);
    couple.ReCouple(a, b);
    for (const auto& e : couple.Taxpayer().Forms()) EXPECT_EQ(e->shareId, 0) << e->formType;

    CTaxDataYear2004 loaded;
    ASSERT_EQ(SealedRoundTrip(couple, loaded, "pw-a"), 0);
    loaded.SetPassword("pw-a");  // as the document keeps the password that opened it

    CTaxData_Form* rental = loaded.Taxpayer().GetForm(kT776);
    loaded.ShareForm(rental, 0);
    for (bool spouse : {false, true}) {
        CTaxDataYear2004 part, reread;
        part.Decouple(loaded, spouse);
        ASSERT_EQ(SealedRoundTrip(part, reread, "pw-a"), 0) << spouse;
        EXPECT_FALSE(reread.IsCoupled());
        for (const auto& e : part.Taxpayer().Forms()) EXPECT_EQ(e->shareId, 0) << spouse << " " << e->formType;
    }
}

TEST_F(CoupledRequestsTest, ReCoupleKeepsTheSecondReturnsPasswordWhenTheFirstHasNone) {
    CTaxDataYear2004 a, b, couple;
    StartTaxpayer(a, PROV_ON);
    StartTaxpayer(b, PROV_ON);
    b.SetPassword("pw-b");
    couple.ReCouple(a, b);
    EXPECT_TRUE(couple.CheckPassword("PW-B"));
    a.SetPassword("pw-a");
    couple.ReCouple(a, b);
    EXPECT_TRUE(couple.CheckPassword("pw-a"));
}

TEST_F(CoupledRequestsTest, FamilySummaryNetsTheTwoBalances) {
    struct Case {
        double taxpayer, spouse;
        UINT id;
        const char* tail;
    };
    const Case cases[] = {
        {500, -700, IDS_SUMMARY_REFUND, "[Refund]=200.00"},
        {700, -500, IDS_SUMMARY_BALANCE_DUE, "[Balance Due]=200.00"},
        {500, -500, IDS_SUMMARY_BALANCE_DUE, "[Balance Due]=0.00"},
    };
    for (const Case& c : cases) {
        CTaxDataYear2004 ret;
        StartCouple(ret, PROV_ON);
        SetBalance(ret.Taxpayer(), c.taxpayer);
        SetBalance(ret.Spouse(), c.spouse);
        const std::string text = ret.GetFamilySummaryText().ToUtf8();
        EXPECT_NE(text.find(c.tail), std::string::npos) << text;
        double t = 0, s = 0, total = 0;
        ret.GetRefundOrBalance(&t, &s, &total);
        EXPECT_DOUBLE_EQ(total, c.taxpayer + c.spouse);
    }
}

TEST_F(CoupledRequestsTest, PersonSummaryShowsRefundUnlessABalanceIsOwing) {
    CTaxDataYear2004 ret;
    EXPECT_EQ(ret.GetSummaryText().ToUtf8(), "No tax return is opened.");
    StartTaxpayer(ret, PROV_ON);
    SetBalance(ret.Taxpayer(), 0.0);
    EXPECT_NE(ret.GetSummaryText().ToUtf8().find("[Refund]=0.00"), std::string::npos);
    SetBalance(ret.Taxpayer(), 12.5);
    EXPECT_NE(ret.GetSummaryText().ToUtf8().find("[Balance Due]=12.50"), std::string::npos);
    EXPECT_EQ(ret.GetFamilySummaryText(), ret.GetSummaryText()) << "a single return's family text";
}

TEST_F(CoupledRequestsTest, NamesHaveNoLeadingBlankAndTheSpouseNameOnlyOnACoupledReturn) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, PROV_ON);
    T1(ret.Taxpayer()).SetText(T1F::FirstName, "");
    EXPECT_EQ(ret.GetTaxpayerName().ToUtf8(), "Payer");
    EXPECT_EQ(ret.GetSpouseName().ToUtf8(), "");
    ret.Spouse().SetBasicInfo(Identity(PROV_ON, "Sam", "Payer", MARITAL_MARRIED));
    ret.SetSpouseCurrent(true);
    EXPECT_EQ(ret.GetTaxpayerName().ToUtf8(), "Payer");
    EXPECT_EQ(ret.GetSpouseName().ToUtf8(), "Sam Payer");
}

TEST_F(CoupledRequestsTest, SpouseRequestsAnswerOneWithoutTheSpousesForm) {
    CTaxDataYear2004 ret;
    StartTaxpayer(ret, PROV_ON);
    ret.Taxpayer().GetForm(kT778, true);
    EXPECT_EQ(ret.SyncT778WithSpouse(), 1);
    EXPECT_EQ(ret.CopyMailingAddressToSpouse(), 1);
    ret.Spouse().SetBasicInfo(Identity(PROV_ON, "Sam", "Payer", MARITAL_MARRIED));
    EXPECT_EQ(ret.CopyMailingAddressToSpouse(), 0);
    ret.Spouse().GetForm(kT778, true);
    EXPECT_EQ(ret.SyncT778WithSpouse(), 0);
}

TEST_F(CoupledRequestsTest, SampleReturnHoldsTheStatementsTheProvincesFormsAndTwelveDependants) {
    CTaxDataYear2004 ret;
    ret.CreateSampleReturn(1, PROV_ON);
    EXPECT_EQ(T1(ret.Taxpayer()).GetText(T1F::SIN).ToUtf8(), "527000210");
    EXPECT_EQ(T1(ret.Taxpayer()).GetText(T1F::SpouseFirstName).ToUtf8(), "SpouseFirstName");
    for (int i = 0; i < SFD_Forms_Num; ++i) EXPECT_TRUE(ret.Taxpayer().HasForm(SFD_Forms_Info[i])) << SFD_Forms_Info[i];
    const auto& prov = Province_Forms_Info[PROV_ON];
    for (int i = 0; i < prov.count; ++i) EXPECT_TRUE(ret.Taxpayer().HasForm(prov.items[i].formType));
    EXPECT_EQ(ret.Dependants().m_count, 12);
    EXPECT_FALSE(ret.IsCoupled());
}

}  // namespace
