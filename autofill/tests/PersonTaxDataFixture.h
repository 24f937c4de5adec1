#pragma once
// A delivered Auto-Fill Return item holding every block the person's data
// reads, and helpers to build and read items.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/CSqliteDBManager.h"
#include "app/tests/TempFolder.h"
#include "autofill/TDDTaxDataOnePerson.h"
#include "platform/control/XmlRead.h"

inline const char* const kFullItem = R"(<ZEdevIndividualIncomeTaxDataItem>
  <IndividualTaxpayerIdentifier>a3f1digest</IndividualTaxpayerIdentifier>
  <Summary>
    <InstalmentAmount>1200.00</InstalmentAmount>
    <UnfiledReturn><TaxYear>2016</TaxYear><TaxYear>2017</TaxYear></UnfiledReturn>
    <RRSPContributionHistory>
      <RRSPContribution>
        <TaxYear>2018</TaxYear><UndeductedContributionsAmount>100.00</UndeductedContributionsAmount>
        <CurrentYearContributionsAmount>2500.00</CurrentYearContributionsAmount>
        <TotalAvailableContributionsAmount>2600.00</TotalAvailableContributionsAmount>
        <RepaymentToHBPorLLPAmount>0.00</RepaymentToHBPorLLPAmount>
        <ContributionsDeductedAmount>2000.00</ContributionsDeductedAmount>
        <TotalUnclaimedRRSPContributionsAmount>600.00</TotalUnclaimedRRSPContributionsAmount>
      </RRSPContribution>
      <RRSPContribution>
        <TaxYear>2017</TaxYear><UndeductedContributionsAmount>0.00</UndeductedContributionsAmount>
        <CurrentYearContributionsAmount>0</CurrentYearContributionsAmount>
      </RRSPContribution>
    </RRSPContributionHistory>
    <HomeBuyerPlan>
      <HomeBuyerPlanOutstandingBalanceAmount>9000.00</HomeBuyerPlanOutstandingBalanceAmount>
      <HomeBuyerPlanRequiredRepaymentAmount updatedDate="2019-02-01">1000.00</HomeBuyerPlanRequiredRepaymentAmount>
    </HomeBuyerPlan>
    <LifeLongLearningPlan>
      <LifeLongLearningPlanOutstandingBalanceAmount>3000.00</LifeLongLearningPlanOutstandingBalanceAmount>
      <LifeLongLearningPlanRequiredRepaymentAmount updatedDate="2019-02-02"></LifeLongLearningPlanRequiredRepaymentAmount>
    </LifeLongLearningPlan>
    <RegisteredRetirementSavingsPlan updatedDate="2019-03-01">
      <DeductionLimitAmount>15432.00</DeductionLimitAmount>
      <UnusedContributionAmount>600.00</UnusedContributionAmount>
    </RegisteredRetirementSavingsPlan>
    <GSTHSTReturnIndicator>true</GSTHSTReturnIndicator>
    <ManageOnlineMailIndicator>1</ManageOnlineMailIndicator>
    <ReturnedMailIndicator>false</ReturnedMailIndicator>
    <ForeignPropertyDeclaredIndicator>Y</ForeignPropertyDeclaredIndicator>
  </Summary>
  <Client>
    <NonResidentSourceDeductionIndicator>true</NonResidentSourceDeductionIndicator>
    <BankruptIndicator>false</BankruptIndicator>
    <CanadaWorkersBenefitIndicator>true</CanadaWorkersBenefitIndicator>
    <RefundExaminationIndicator>true</RefundExaminationIndicator>
    <EmigrationDate>2019-08-31</EmigrationDate>
    <ImmigrationDate></ImmigrationDate>
    <DisabilityEligibilities><DisabilityAmountEligibilityCode>Y</DisabilityAmountEligibilityCode></DisabilityEligibilities>
    <Reassessments>
      <Reassessment><TaxYear>2017</TaxYear><ReassessmentDate>2018-11-02</ReassessmentDate></Reassessment>
      <Reassessment><TaxYear>2016</TaxYear><ReassessmentDate>2017-10-01</ReassessmentDate></Reassessment>
    </Reassessments>
    <RefundSetoffCode>RS1</RefundSetoffCode>
    <RefundSetOffs>
      <RefundSetoff><RefundSetoffProgramCode>P01</RefundSetoffProgramCode>
        <RefundSetoffProgramNumber>7788</RefundSetoffProgramNumber>
        <RefundSetoffProgramAmount>250.75</RefundSetoffProgramAmount></RefundSetoff>
      <RefundSetoff><RefundSetoffProgramCode>P99</RefundSetoffProgramCode>
        <RefundSetoffProgramAmount>10.00</RefundSetoffProgramAmount></RefundSetoff>
    </RefundSetOffs>
    <ReassessmentInProgress>
      <ReassessmentInProgressIndicator>true</ReassessmentInProgressIndicator>
      <ReassessmentTaxYear>2015</ReassessmentTaxYear><ReassessmentTaxYear>2016</ReassessmentTaxYear>
      <ReassessmentTaxYear>2017</ReassessmentTaxYear><ReassessmentTaxYear>2018</ReassessmentTaxYear>
    </ReassessmentInProgress>
    <UnfiledReturn><TaxYear>2014</TaxYear></UnfiledReturn>
  </Client>
  <CarryOver>
    <NonCapitalLosses>
      <NonCapitalLoss><TaxYear>2015</TaxYear><CurrentYearNonCapitalLossAmount>500.00</CurrentYearNonCapitalLossAmount>
        <PriorYearNonCapitalLossAmount>100.00</PriorYearNonCapitalLossAmount>
        <SubsequentYearNonCapitalLossAmount>50.00</SubsequentYearNonCapitalLossAmount></NonCapitalLoss>
    </NonCapitalLosses>
    <CapitalGainLosses>
      <CapitalGainLoss><TaxYear>2016</TaxYear><InclusionRate>50</InclusionRate>
        <TaxableCapitalGainAmount>800.00</TaxableCapitalGainAmount><UnappliedNetLossAmount>300.00</UnappliedNetLossAmount>
        <PriorYearNetLossAmount>20.00</PriorYearNetLossAmount><SubsequentYearNetLossAmount>10.00</SubsequentYearNetLossAmount></CapitalGainLoss>
    </CapitalGainLosses>
    <CapitalGainDeductions>
      <CapitalGainDeduction><TaxYear>2014</TaxYear><CapitalGainDeductionAmount>4000.00</CapitalGainDeductionAmount>
        <NetCapitalGainLossAmount>-100.00</NetCapitalGainLossAmount>
        <NetFarmPropertyDispositionAmount>0.00</NetFarmPropertyDispositionAmount>
        <NetSmallBusinessShareDispositionAmount>12.00</NetSmallBusinessShareDispositionAmount></CapitalGainDeduction>
    </CapitalGainDeductions>
    <FederalTuitionEducationTextBookAmounts>
      <Amount><TaxYear>2018</TaxYear><CarryForwardAvailableAmount>1,234.50</CarryForwardAvailableAmount></Amount>
      <Amount><TaxYear>2018</TaxYear><CarryForwardAvailableAmount>99.00</CarryForwardAvailableAmount></Amount>
    </FederalTuitionEducationTextBookAmounts>
    <ProvincialTuitionEducationTextBookAmounts>
      <Amount><TaxYear>2017</TaxYear><CarryForwardAvailableAmount>700.00</CarryForwardAvailableAmount></Amount>
    </ProvincialTuitionEducationTextBookAmounts>
  </CarryOver>
  <Slips>
    <T4Slip><TaxYear>2019</TaxYear><SlipVersionDescription>Original</SlipVersionDescription>
      <EmployerName>Maple Works</EmployerName>
      <EmploymentIncomeAmount boxNumber="14">52000.00</EmploymentIncomeAmount></T4Slip>
    <ns:t5slip><TaxYear>2019</TaxYear><InterestAmount boxNumber="13">42.10</InterestAmount></ns:t5slip>
    <T4SlipX><TaxYear>2019</TaxYear></T4SlipX>
  </Slips>
</ZEdevIndividualIncomeTaxDataItem>)";

// The item text parsed; the person read from its root element.
inline int ReadItem(TDDTaxDataOnePerson& person, const std::string& xml) {
    TiXmlDocument doc;
    std::string error;
    EXPECT_TRUE(ParseXmlText(doc, xml, &error)) << error;
    return person.ParseXml(doc.RootElement());
}

// An item holding only the identifier and the given blocks.
inline std::string ItemWith(const std::string& blocks) {
    return "<ZEdevIndividualIncomeTaxDataItem><IndividualTaxpayerIdentifier>id</IndividualTaxpayerIdentifier>" +
           blocks + "</ZEdevIndividualIncomeTaxDataItem>";
}

// The refund set-off codes of these tests: P01 has a contact text with an
// extension, P99 none.
class RefundCodesFile {
public:
    explicit RefundCodesFile(const std::string& text) {
        ResetRefundSetOffCodes();
        refundSetOffCodesPath = folder.WriteFile("cde-elements-19b.csv", text);
    }
    ~RefundCodesFile() {
        ResetRefundSetOffCodes();
        refundSetOffCodesPath = "";
    }
    TempFolder folder;
};

inline const char* const kTestCodes =
    "Element,Description,ProgramCode,ProgramName,Jurisdiction,Department,Address,City,Fax,Contact\n"
    "e,d,P01,Student loans,Federal,Dept,Addr,City,Fax,1-800-555-0100 Ext 12\n"
    "e,d,P01,Duplicate,Federal,Dept,Addr,City,Fax,1-800-555-0199\n";

// A database with the application's schema in a fresh folder.
class PersonDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(manager.Open(folder.Path("data.db")));
        db = manager.getDB();
        db->execDML("pragma synchronous=off");
    }
    int Count(const char* sql) { return db->execScalar(sql); }

    TempFolder folder;
    CSqliteDBManager manager;
    CppSQLite3DB* db = nullptr;
};
