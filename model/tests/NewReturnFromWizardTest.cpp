// A new return built from a fixture of the wizard's answers.

#include "model/tests/CoupleTestSupport.h"
#include "platform/forms/T1Fields.h"

namespace {

class NewReturnFromWizardTest : public CoupleTest {
protected:
    void SetUp() override {
        CoupleTest::SetUp();
        identity.firstName = "Pat";
        identity.lastName = "Payer";
        identity.sin = "046454286";
        identity.birthDate = COleDateTime(1980, 3, 4, 0, 0, 0);
        identity.maritalStatus = MARITAL_SINGLE;
        identity.spouseFirstName = "Sam";
        identity.spouseLastName = "Payer";
        identity.spouseSin = "527000210";
        identity.spouseBirthDate = COleDateTime(1981, 5, 6, 0, 0, 0);
        deps.rows[0].firstName = "Kim";
        deps.rows[0].lastName = "Payer";
        deps.rows[0].birthDate = COleDateTime(2015, 1, 2, 0, 0, 0);
        deps.rows[0].relationship = DEPREL_DAUGHTER;
        deps.rows[0].netIncome = 120.5;
        deps.rows[0].infirm = DEPINFIRM_NO;
        deps.rows[11].lastName = CString(std::string(85, 'x').c_str());
    }
    void Create(int province, const NewReturnCoupleAnswers* coupling = nullptr) {
        holder.province = province;
        ret.CreateFromWizard(holder, identity, coupling, deps, options);
    }
    static CFieldForm& T1(CIndividualTaxData2004& p) { return Fields(p.GetForm(1)); }

    CNewTaxDataBasicInfo holder;
    NewReturnIdentityAnswers identity;
    NewReturnDependantAnswers deps;
    NewReturnFormOptions options;
    CTaxDataYear2004 ret;
    RecordingRecalculator recalc;
};

TEST_F(NewReturnFromWizardTest, ASinglePersonGetsTheDefaultFormsTwelveDependantsAndOneRecalculation) {
    Create(PROV_ON);
    CTaxDataYear2004 defaults;
    StartTaxpayer(defaults, PROV_ON);
    EXPECT_EQ(FormTypes(ret.Taxpayer()), FormTypes(defaults.Taxpayer())) << "no option forms without options";
    EXPECT_EQ(T1(ret.Taxpayer()).GetText(T1F::SIN).ToUtf8(), "046454286");
    EXPECT_EQ(T1(ret.Taxpayer()).GetText(T1F::SpouseFirstName).ToUtf8(), "") << "no spouse block when single";
    ASSERT_EQ(ret.Dependants().m_count, 12);
    const DependantRecord& kim = *ret.Dependants().GetAt(0);
    EXPECT_STREQ(kim.firstName, "Kim");
    EXPECT_EQ(kim.relationship, DEPREL_DAUGHTER);
    EXPECT_DOUBLE_EQ(kim.netIncome, 120.5);
    EXPECT_EQ(kim.infirm, DEPINFIRM_NO);
    EXPECT_EQ(kim.birthDate.GetYear(), 2015);
    EXPECT_STREQ(ret.Dependants().GetAt(5)->firstName, "") << "empty rows still make records";
    EXPECT_EQ(std::string(ret.Dependants().GetAt(11)->lastName), std::string(79, 'x'));
    EXPECT_FALSE(ret.IsCoupled());
    ASSERT_EQ(recalc.calls.size(), 1u);
    EXPECT_EQ(recalc.calls[0].first, -1);
}

TEST_F(NewReturnFromWizardTest, OptionFormsAreAddedWithTheirProvincialPairs) {
    options = {1, 1, 1, 1, 1};
    Create(PROV_ON);
    for (int type : {7, 12, 11, kFormSch2, 119, TuitionFormOf(PROV_ON), TransferFormOf(PROV_ON)})
        EXPECT_TRUE(ret.Taxpayer().HasForm(type)) << type;
}

TEST_F(NewReturnFromWizardTest, AMarriedTaxpayerPreparingAloneCarriesTheSpouseBlockButStaysSingle) {
    identity.maritalStatus = MARITAL_MARRIED;
    NewReturnCoupleAnswers alone{1};
    Create(PROV_BC, &alone);
    EXPECT_EQ(T1(ret.Taxpayer()).GetText(T1F::SpouseFirstName).ToUtf8(), "Sam");
    EXPECT_EQ(T1(ret.Taxpayer()).GetText(T1F::SpouseSIN).ToUtf8(), "527000210");
    EXPECT_FALSE(ret.IsCoupled());
    EXPECT_EQ(ret.Spouse().GetFormCount(0), 0);
}

TEST_F(NewReturnFromWizardTest, ACoupleTogetherStartsBothReturnsLinkedByTheirSpouseBlocks) {
    identity.maritalStatus = MARITAL_COMMON_LAW;
    NewReturnCoupleAnswers together{0};
    Create(PROV_NS, &together);
    ASSERT_TRUE(ret.IsCoupled());
    EXPECT_EQ(ret.Spouse().GetProvince(), PROV_NS) << "the taxpayer's province when the spouse's is not given";
    EXPECT_EQ(T1(ret.Spouse()).GetText(T1F::FirstName).ToUtf8(), "Sam");
    EXPECT_EQ(T1(ret.Spouse()).GetText(T1F::SpouseSIN).ToUtf8(), "046454286");
    EXPECT_EQ(T1(ret.Spouse()).GetInt(T1F::MaritalStatus), MARITAL_COMMON_LAW);
    EXPECT_TRUE(ret.Taxpayer().IsCoupledReturn());
    EXPECT_TRUE(ret.Spouse().IsCoupledReturn());
}

TEST_F(NewReturnFromWizardTest, EveryProvinceKindGetsItsMainFormAndSavesAndLoads) {
    for (int province : {int(PROV_ON), int(PROV_QC), int(PROV_NU), 14, 15}) {
        CTaxDataYear2004 r;
        holder.province = province;
        r.CreateFromWizard(holder, identity, nullptr, deps, options);
        EXPECT_NE(r.GetMainForm(), nullptr) << province;
        CTaxDataYear2004 loaded;
        EXPECT_EQ(RoundTrip(r, loaded), 0) << province;
        EXPECT_TRUE(loaded == r) << province;
    }
}

}  // namespace
