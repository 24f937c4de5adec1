// Reading downloaded slips from the delivered XML: the box map every slip
// keeps, each class's own fields, and the slip's report.
#include <string>
#include <vector>

#include "autofill/tests/SlipTestSupport.h"
#include "platform/forms/FormTypes.h"

namespace {

TEST(TaxSlipReading, CommonReadingKeepsTextsAsDeliveredAndTheLastOfRepeatedBoxes) {
    auto slip = SlipFromXml(
        "<T5Slip>"
        "<ns:SlipTaxYear>2019</ns:SlipTaxYear>"
        "<ReportedTaxYear>2018</ReportedTaxYear>"  // a later name ending in TaxYear wins
        "<InterestAmount boxNumber=\"13\">1,234.50</InterestAmount>"
        "<Other boxNumber=\"14\">1</Other><Other boxNumber=\"14\">2.75</Other>"
        "<Empty boxNumber=\"15\"></Empty>"
        "<Padded boxNumber=\"018\">9</Padded>"
        "<!-- a comment --><SlipVersionDescription>Original</SlipVersionDescription>"
        "</T5Slip>");
    ASSERT_TRUE(slip);
    EXPECT_EQ(slip->type, kSlipT5);
    EXPECT_EQ(slip->taxYear, "2018");
    EXPECT_EQ(slip->version, "Original");
    EXPECT_STREQ(slip->GetBoxText("13"), "1,234.50");
    EXPECT_DOUBLE_EQ(slip->GetBoxAmount("13"), 1234.50);
    EXPECT_STREQ(slip->GetBoxText("14"), "2.75");
    // A box without text is not entered; box numbers are exact texts.
    EXPECT_EQ(slip->boxes.count("15"), 0u);
    EXPECT_STREQ(slip->GetBoxText("18"), "");
    EXPECT_STREQ(slip->GetBoxText("018"), "9");
    // A box the slip lacks.
    EXPECT_STREQ(slip->GetBoxText("99"), "");
    EXPECT_DOUBLE_EQ(slip->GetBoxAmount("99"), 0.0);
    EXPECT_STREQ(slip->GetBoxText(nullptr), "");
    // The return's view of the same slip.
    EXPECT_DOUBLE_EQ(slip->GetBoxAmount(13), 1234.50);
    EXPECT_EQ(slip->GetBoxText(13), CString("1,234.50"));
    EXPECT_EQ(slip->GetSlipType(), kSlipT5);
}

TEST(TaxSlipReading, ASlipWithoutTextsHasOnlyItsHeading) {
    auto slip = SlipFromXml("<T4Slip><A/><B boxNumber=\"14\"/><SlipVersionDescription/></T4Slip>");
    ASSERT_TRUE(slip);
    EXPECT_TRUE(slip->taxYear.empty());
    EXPECT_TRUE(slip->version.empty());
    EXPECT_TRUE(slip->boxes.empty());
    CString header;
    slip->WriteHtmlHeader(header, 1);
    EXPECT_EQ(header.ToUtf8(), std::string("<h2 color=\"ff00ff\">01 - ") + slip->GetName() + "</h2><br>");
}

TEST(TaxSlipReading, HeadingNumbersTheSlipWithAtLeastTwoDigits) {
    auto slip = SlipFromXml("<T5Slip><TaxYear>2019</TaxYear><SlipVersionDescription>Amended</SlipVersionDescription></T5Slip>");
    ASSERT_TRUE(slip);
    for (auto [index, shown] : {std::pair{1, "01"}, {12, "12"}, {100, "100"}}) {
        CString header;
        slip->WriteHtmlHeader(header, index);
        EXPECT_EQ(header.ToUtf8(), std::string("<h2 color=\"ff00ff\">") + shown + " - " + slip->GetName() +
                                       "</h2><br>Tax Year: 2019<br>\nVersion: Amended<br>\n");
    }
}

// Every delivered slip element selects its class, whatever its prefix and
// letter case; anything else selects none.
TEST(TaxSlipReading, TheElementNameSelectsTheSlipClass) {
    const std::vector<std::pair<const char*, int>> elements = {
        {"T4Slip", kSlipT4},          {"T4ASlip", kSlipT4A},
        {"T4APSlip", kSlipT4AP},      {"T4RSPSlip", kSlipT4RSP},
        {"T4ESlip", kSlipT4E},        {"T4AOASSlip", kSlipT4AOAS},
        {"T4RIFSlip", kSlipT4RIF},    {"T5Slip", kSlipT5},
        {"T3Slip", kSlipT3},          {"T5007Slip", kSlipT5007},
        {"RC62Slip", kSlipRC62},      {"RC210Slip", kSlipRC210},
        {"T5008Slip", kSlipT5008},    {"RRSPContributionReceiptSlip", kSlipRRSPReceipt},
        {"ManitobaRentAssistSlip", kSlipMBShelter},
        {"PRPPSlip", kSlipPRPP},      {"T1204Slip", kSlipT1204},
        {"T2202Slip", kSlipT2202},    {"ns:t4slip", kSlipT4},
        {"a:T5SLIP", kSlipT5},
    };
    for (const auto& [name, type] : elements) {
        std::unique_ptr<TaxSlip> slip(NewTaxSlipForElement(name));
        ASSERT_TRUE(slip) << name;
        EXPECT_EQ(slip->type, type) << name;
        EXPECT_STRNE(slip->GetName(), "") << name;
    }
    for (const char* name : {"T4SlipX", "T4", "", "NR4Slip", "ns:", "Slips"})
        EXPECT_EQ(std::unique_ptr<TaxSlip>(NewTaxSlipForElement(name)), nullptr) << name;
    EXPECT_EQ(NewTaxSlipForElement(nullptr), nullptr);
}

TEST(TaxSlipReading, T4SplitsBox28ByElementNameAndMendsApostrophes) {
    auto t4 = SlipOf(kSlipT4,
        "<T4Slip>"
        "<EmployerName>O\x19" "Brien Ltd</EmployerName>"
        "<ProvinceOfEmploymentCode boxNumber=\"10\">ON</ProvinceOfEmploymentCode>"
        "<EmploymentIncomeAmount boxNumber=\"14\">52000.00</EmploymentIncomeAmount>"
        "<CPPQPPExemptCode boxNumber=\"28\">1</CPPQPPExemptCode>"
        "<EmploymentInsurancePremiumExemptCode boxNumber=\"28\">0</EmploymentInsurancePremiumExemptCode>"
        "<ProvincialParentalInsurancePlanExemptCode boxNumber=\"28\">1</ProvincialParentalInsurancePlanExemptCode>"
        "<SomethingElse boxNumber=\"28\">7</SomethingElse>"
        "<UnionDuesAmount boxNumber=\"44\">300</UnionDuesAmount>"
        "</T4Slip>");
    ASSERT_TRUE(t4);
    EXPECT_EQ(t4->FieldText(1), "O'Brien Ltd");
    EXPECT_EQ(t4->FieldText(10), "ON");
    EXPECT_EQ(t4->FieldText(14), "52000.00");
    EXPECT_EQ(t4->FieldText(4), "1");
    EXPECT_EQ(t4->FieldText(5), "0");
    EXPECT_EQ(t4->FieldText(6), "1");
    // The map keeps only the last child of box 28; box 44 has no field.
    EXPECT_STREQ(t4->GetBoxText("28"), "7");
    EXPECT_STREQ(t4->GetBoxText("44"), "300");

    const std::string report = Report(*t4);
    EXPECT_NE(report.find("Employer: O'Brien Ltd<br>\n"), std::string::npos);
    EXPECT_NE(report.find("Box 28 - CPP/QPP exempt: 1<br>\n"), std::string::npos);
    EXPECT_EQ(report.find("Box 28 - EI exempt"), std::string::npos) << "code 0 is not shown";
    EXPECT_NE(report.find("Box 28 - PPIP exempt: 1<br>\n"), std::string::npos);
    EXPECT_NE(report.find("Box 44 - Union Due: 300<br>\n"), std::string::npos);

    // The same byte in another slip's name stays as delivered.
    auto t5 = SlipOf(kSlipT5, "<T5Slip><PayerName>O\x19" "Brien Bank</PayerName></T5Slip>");
    ASSERT_TRUE(t5);
    EXPECT_EQ(t5->FieldText(1), "O\x19" "Brien Bank");
}

TEST(TaxSlipReading, T4AKeepsItsBoxesOnlyInTheMap) {
    auto t4a = SlipOf(kSlipT4A,
        "<T4ASlip><PayerName boxNumber=\"1\">Boxed Name</PayerName><x:PayerName>Pension Co</x:PayerName>"
        "<PensionAmount boxNumber=\"16\">800</PensionAmount></T4ASlip>");
    ASSERT_TRUE(t4a);
    EXPECT_EQ(t4a->FieldText(1), "Pension Co");
    EXPECT_STREQ(t4a->GetBoxText("16"), "800");
}

TEST(TaxSlipReading, T2202KeepsAtMostFourSessions) {
    std::string xml = "<T2202Slip><SchoolName boxNumber=\"10\">Coll&#232;ge Nord</SchoolName><TuitionSessionPeriods>";
    for (int i = 1; i <= 6; ++i)
        xml += "<TuitionSessionPeriod><FromPeriod>2019-0" + std::to_string(i) + "</FromPeriod><ToPeriod>2019-0" +
               std::to_string(i) + "</ToPeriod><PartTimeMonthCount>0</PartTimeMonthCount><FullTimeMonthCount>" +
               std::to_string(i) + "</FullTimeMonthCount><TuitionSessionEligibleFeesAmount>" + std::to_string(i * 100) +
               "</TuitionSessionEligibleFeesAmount></TuitionSessionPeriod>";
    xml += "</TuitionSessionPeriods><TotalFees boxNumber=\"26\">2100</TotalFees></T2202Slip>";
    auto t2202 = SlipOf(kSlipT2202, xml);
    ASSERT_TRUE(t2202);
    EXPECT_EQ(t2202->EntryCount(), 4);
    EXPECT_EQ(t2202->FieldText(19, 3), "2019-04");
    EXPECT_EQ(t2202->FieldText(23, 3), "400");
    const std::string report = Report(*t2202);
    EXPECT_NE(report.find("Box 10 - School Name: Coll\xc3\xa8ge Nord<br>\n"), std::string::npos) << report;
    EXPECT_NE(report.find("<br>\nSession: 4<br>\nBox 19 - From (YYYY-MM): 2019-04<br>\nBox 20 - To (YYYY-MM): "
                          "2019-04<br>\nBox 22 - Number of months full-time: 4<br>\nBox 23 - Eligible tuition fee: "
                          "400<br>\n"),
              std::string::npos)
        << "part-time 0 is left out";
    EXPECT_EQ(report.find("Session: 5"), std::string::npos);
    EXPECT_TRUE(report.ends_with("Box 23 - Eligible tuition fee: 400<br>\n</h1>"));

    auto none = SlipOf(kSlipT2202, "<T2202Slip><TuitionSessionPeriod><FromPeriod>x</FromPeriod></TuitionSessionPeriod></T2202Slip>");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->EntryCount(), 0);
    EXPECT_EQ(Report(*none).find("Session:"), std::string::npos);
}

// Rows whose skip value is "0" disappear for the code 0 (in any case) only.
TEST(TaxSlipReading, CodeRowsDisappearForZero) {
    struct Case {
        const char* xml;
        const char* row;
        bool shown;
    };
    const Case cases[] = {
        {"<T4RIFSlip><S boxNumber=\"26\">0</S></T4RIFSlip>", "Box 26 - Spousal RRIF", false},
        {"<T4RIFSlip><S boxNumber=\"26\">1</S></T4RIFSlip>", "Box 26 - Spousal RRIF: 1", true},
        {"<RRSPContributionReceiptSlip><RRSPSpouseContributionIndicator>0</RRSPSpouseContributionIndicator>"
         "</RRSPContributionReceiptSlip>",
         "Spouse RRSP Contribution Indicator", false},
        {"<RRSPContributionReceiptSlip><RRSPSpouseContributionIndicator>1</RRSPSpouseContributionIndicator>"
         "</RRSPContributionReceiptSlip>",
         "Spouse RRSP Contribution Indicator: 1", true},
        // An amount of 0 is still a delivered value.
        {"<T4ESlip><A boxNumber=\"14\">0</A></T4ESlip>", "Box 14 - EI Benefit Payment Amount: 0", true},
    };
    for (const Case& c : cases) {
        auto slip = SlipFromXml(c.xml);
        ASSERT_TRUE(slip) << c.xml;
        EXPECT_EQ(Report(*slip).find(c.row) != std::string::npos, c.shown) << c.xml;
    }
}

TEST(TaxSlipReading, NameKeyedSlipsMatchElementEndings) {
    auto prpp = SlipOf(kSlipPRPP,
        "<PRPPSlip><SlipVersionDescription>Amended</SlipVersionDescription>"
        "<p:EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount>100</p:EmployeeCurrentYearPooledRegisteredPensionPlanContributionAmount>"
        "<EmployeeCurrentYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount>20</EmployeeCurrentYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount>"
        "<EmployeePriorYearPooledRegisteredPensionPlanContributionAmount>30</EmployeePriorYearPooledRegisteredPensionPlanContributionAmount>"
        "<EmployeePriorYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount>4</EmployeePriorYearTaxExemptIncomePooledRegisteredPensionPlanContributionAmount>"
        "<EmployerPooledRegisteredPensionPlanContributionAmount>500</EmployerPooledRegisteredPensionPlanContributionAmount>"
        "<PooledRegisteredPensionPlanContractNumber>C-77</PooledRegisteredPensionPlanContractNumber>"
        "</PRPPSlip>");
    ASSERT_TRUE(prpp);
    EXPECT_EQ(prpp->version, "Amended");
    EXPECT_EQ(prpp->FieldText(3), "Amended");
    EXPECT_EQ(prpp->FieldText(4), "100");
    EXPECT_EQ(prpp->FieldText(5), "20");
    EXPECT_EQ(prpp->FieldText(6), "30");
    EXPECT_EQ(prpp->FieldText(7), "4");
    EXPECT_EQ(prpp->FieldText(8), "500");
    EXPECT_EQ(prpp->FieldText(2), "C-77");

    auto receipt = SlipOf(kSlipRRSPReceipt,
        "<RRSPContributionReceiptSlip><IssuerName>Bank</IssuerName><RRSPNumber>N1</RRSPNumber>"
        "<RRSPContractNumber>K2</RRSPContractNumber><RRSPSpouseContributionIndicator>1</RRSPSpouseContributionIndicator>"
        "<PriorYearRRSPContributionAmount>250</PriorYearRRSPContributionAmount>"
        "<CurrentYearRRSPContributionAmount>1000</CurrentYearRRSPContributionAmount></RRSPContributionReceiptSlip>");
    ASSERT_TRUE(receipt);
    EXPECT_EQ(receipt->FieldText(2), "N1");
    EXPECT_EQ(receipt->FieldText(3), "K2");
    // The return's apply step reads the receipt by element name.
    EXPECT_EQ(receipt->GetNamedText("CurrentYearRRSPContributionAmount"), CString("1000"));
    EXPECT_EQ(receipt->GetNamedText("PriorYearRRSPContributionAmount"), CString("250"));
    EXPECT_EQ(receipt->GetNamedText("RRSPSpouseContributionIndicator"), CString("1"));
    EXPECT_EQ(receipt->GetNamedText("Unknown"), CString());
}

TEST(TaxSlipReading, BoxesOutsideTheClassListAreReachableOnlyThroughTheMap) {
    auto t4e = SlipOf(kSlipT4E, "<T4ESlip><X boxNumber=\"99\">5</X><Y boxNumber=\"7\">30</Y></T4ESlip>");
    ASSERT_TRUE(t4e);
    EXPECT_EQ(t4e->FieldText(7), "30");
    EXPECT_STREQ(t4e->GetBoxText("99"), "5");
    EXPECT_EQ(Report(*t4e).find(": 5<br>"), std::string::npos) << "box 99 has no row";
    EXPECT_NE(Report(*t4e).find("Box 7 - Repayment Rate (%25): 30<br>\n"), std::string::npos);
}

// The whole report of a T4 as the preparer reads it, row for row.
TEST(TaxSlipReading, T4ReportRowsInOrder) {
    auto t4 = SlipFromXml(
        "<T4Slip><TaxYear>2019</TaxYear><EmployerName>Acme</EmployerName>"
        "<P boxNumber=\"10\">ON</P><I boxNumber=\"14\">60000.05</I><C boxNumber=\"16\">2748.90</C>"
        "<E boxNumber=\"18\">860.22</E><T boxNumber=\"22\">11000</T><U boxNumber=\"24\">53100</U>"
        "<V boxNumber=\"26\">57400</V><CPPQPPExemptCode boxNumber=\"28\">0</CPPQPPExemptCode>"
        "<D boxNumber=\"46\">120</D><W boxNumber=\"56\">1</W></T4Slip>");
    ASSERT_TRUE(t4);
    EXPECT_EQ(Report(*t4, 3),
              std::string("<h2 color=\"ff00ff\">03 - ") + t4->GetName() +
                  "</h2><br>Tax Year: 2019<br>\n"
                  "<h1 color=\"000000\">"
                  "Employer: Acme<br>\n"
                  "Box 10 - Province: ON<br>\n"
                  "Box 14 - Employment Income: 60000.05<br>\n"
                  "Box 16 - CPP Contribution: 2748.90<br>\n"
                  "Box 18 - EI Premium Amount: 860.22<br>\n"
                  "Box 22 - Income Tax Deducted: 11000<br>\n"
                  "Box 24 - EI Insurable Earning: 53100<br>\n"
                  "Box 26 - CPP/QPP Pensionable Earning: 57400<br>\n"
                  "Box 46 - Charitable Donation: 120<br>\n"
                  "Box 56 - Quebec PPIP insurable earning: 1<br>\n"
                  "</h1>");
}

// Every class shows each text it reads under its own label.
TEST(TaxSlipReading, EveryClassShowsWhatItReads) {
    struct Case {
        const char* xml;
        std::vector<const char*> rows;
    };
    const Case cases[] = {
        {"<T4APSlip><a boxNumber=\"13\">2019-03</a><b boxNumber=\"14\">9000</b><c boxNumber=\"23\">10</c></T4APSlip>",
         {"Box 13 - Effective Date: 2019-03", "Box 14 - Retirement Benefit Amount: 9000",
          "Box 23 - Number of Retirement Month: 10"}},
        {"<T4RSPSlip><PayerName>Trust</PayerName><a boxNumber=\"35\">5</a></T4RSPSlip>",
         {"Payer:: Trust", "Box 35 - Transfers on Breakdown of Marriage or Common-law part: 5"}},
        {"<T4AOASSlip><a boxNumber=\"18\">7000</a><b boxNumber=\"23\">1</b></T4AOASSlip>",
         {"Box 18 - Net OAS Payment: 7000", "Box 23 - Quebec Income Tax Deducted: 1"}},
        {"<T5Slip><PayerName>Bank</PayerName><a boxNumber=\"14\">3</a><b boxNumber=\"27\">USD</b></T5Slip>",
         {"Payer:: Bank", "Box 14 - Other income from Canadian sources: 3", "Box 27 - Currency: USD"}},
        {"<T3Slip><TrustName>Fund</TrustName><a boxNumber=\"51\">8</a></T3Slip>",
         {"Trust Name: Fund", "Box 51 - Federal Dividend Tax Credit From Eligible Dividend: 8"}},
        {"<T5007Slip><PayerName>WSIB</PayerName><a boxNumber=\"11\">400</a></T5007Slip>",
         {"Payer: WSIB", "Box 11 - Social Assistance Payments of Provincial or Territorial Supplements: 400"}},
        {"<RC62Slip><a boxNumber=\"10\">1</a><b boxNumber=\"12\">2</b></RC62Slip>",
         {"Box 10 - UCCB Payment Amount: 1", "Box 12 - UCCB Repayment Amount: 2"}},
        {"<RC210Slip><a boxNumber=\"10\">300</a></RC210Slip>", {"Box 10 - WITB Advance Payment Amount: 300"}},
        {"<T5008Slip><IssuerName>Broker</IssuerName><a boxNumber=\"17\">ACME</a><b boxNumber=\"23\">9</b></T5008Slip>",
         {"Issuer Name: Broker", "Box 17 - Identification of securities: ACME",
          "Box 23 - Quantify of securities received on settlement: 9"}},
        {"<ManitobaRentAssistSlip><PayerName>MB</PayerName><ManitobaShelterBenefitAmount>900</ManitobaShelterBenefitAmount>"
         "</ManitobaRentAssistSlip>",
         {"Payer Name: MB", "Allowance Amount: 900"}},
        {"<T1204Slip><PayerName>PWGSC</PayerName><a boxNumber=\"82\">1500</a><b boxNumber=\"84\">250</b></T1204Slip>",
         {"Payer Name: PWGSC", "Contract Service Payment: 1500", "Service and Goods Payment: 250"}},
        {"<T4ASlip><PayerName>P</PayerName><a boxNumber=\"127\">1</a><b boxNumber=\"131\">2</b></T4ASlip>",
         {"Box 131 - RDSP Income: 2<br>\nBox 127 - Veteran's benefit: 1"}},
        {"<PRPPSlip><SlipVersionDescription>V</SlipVersionDescription><PooledRegisteredPensionPlanContractNumber>C"
         "</PooledRegisteredPensionPlanContractNumber></PRPPSlip>",
         {"Contract Number: C"}},
    };
    for (const Case& c : cases) {
        auto slip = SlipFromXml(c.xml);
        ASSERT_TRUE(slip) << c.xml;
        const std::string report = Report(*slip);
        EXPECT_TRUE(report.find("<h1 color=\"000000\">") != std::string::npos && report.ends_with("</h1>")) << report;
        for (const char* row : c.rows) EXPECT_NE(report.find(row), std::string::npos) << row << "\n" << report;
    }
}

}  // namespace
