// Field tables of the federal forms other than the T1 (FieldsT1.cpp).
// One table per form type, in form-type order. Columns: id (the CRA line
// or code where the form has one, else a small number), name, kind, CRA
// line, attributes, label as worded on the form, page, tab, repeated rows.
#include "platform/forms/FormTables.h"

using namespace FieldCols;

// Schedule 1 - Federal Tax (old layout) (form type 2)
const FieldTable& FieldsSch1Old() {
    static const FieldTable table{
        {1     , "OldLayout",               Int, 0    , In          , "Old layout of the schedule", 1, 1},
        {2     , "Value1",                  Amt, 0    , Carry       , "Carried value 1", 1, 1},
        {3     , "Value2",                  Amt, 0    , Carry       , "Carried value 2", 1, 1},
        {4     , "Value3",                  Amt, 0    , Carry       , "Carried value 3", 1, 1},
    };
    // Returns a const reference to the one static object, not a copy. It stays valid until the
    // program ends, so a caller may keep it across calls. Because it is const, nothing can change
    // the rows after the first call builds them.
    return table;
}

// Schedule 2 - Federal Amounts Transferred From Your Spouse or Common-Law Partner (form type 3)
const FieldTable& FieldsSch2() {
    static const FieldTable table{
        {1     , "SpouseLimit",             Amt, 0    , Calc        , "Spouse's taxable income limit", 1, 1},
        {2     , "SpouseAge65",             Flg, 0    , Calc        , "Spouse was 65 or older", 1, 1},
        {3     , "SpouseAge18",             Flg, 0    , Calc        , "Spouse was 18 or older", 1, 1},
        {4     , "CanClaim",                Flg, 0    , Calc        , "Transfer can be claimed", 1, 1},
        {35200 , "SpouseAgeAmount",         Amt, 35200, Calc        , "Age amount", 1, 1},
        {35500 , "SpousePension",           Amt, 35500, Calc        , "Pension income amount", 1, 1},
        {35700 , "SpouseDisability",        Amt, 35700, Calc        , "Disability amount", 1, 1},
        {36000 , "SpouseTuition",           Amt, 36000, Calc        , "Tuition amount", 1, 1},
        {36100 , "TotalTransferred",        Amt, 36100, Calc        , "Amounts transferred from spouse (line 32600)", 1, 1},
        {10    , "SpouseOwnCredits",        Amt, 0    , Calc        , "Your spouse's own credit amounts (line 8)", 1, 1},
    };
    // The same object comes back on every call after the first, with its ten rows fixed for the
    // rest of the run.
    return table;
}

// Schedule 3 - Capital Gains (or Losses) in 2019 (form type 4)
const FieldTable& FieldsSch3() {
    // Ids 2 to 7 and 9 each end with a repeat count of 200 and sit on tab 2. EquityCount, id 1,
    // has no count and stays on tab 1, so it holds one value beside those 200-entry rows.
    // MortgageForeclosure, id 8, is the only row here marked Signed alone. 17400 and 17600 combine
    // Calc | Signed, and T1170Gifts ends with 6. Ids 179, 10700 and 11000 are entered, while every
    // id from 13200 to 19900 is calculated and equals its CRA line.
    static const FieldTable table{
        // Stored 1 or 2 for one designated property, 3 for several; 0 not answered
        {179   , "PrincipalResidenceAnswer", Int, 0    , In          , "Designation of a principal residence (1 or 2 one property, 3 more than one)", 1, 1},
        {10700 , "Field10700",              Amt, 10700, In          , "Field 10700 of Schedule 3", 1, 1},
        {11000 , "Field11000",              Amt, 11000, In          , "Field 11000 of Schedule 3", 1, 1},
        {1     , "EquityCount",             Int, 0    , In          , "Number of shares and units entries", 1, 1},
        {2     , "EquityDescription",       Txt, 0    , In          , "Number of units and description of shares or units", 1, 2, 200},
        {3     , "EquityYearAcquired",      Int, 0    , In          , "Year of acquisition", 1, 2, 200},
        {4     , "EquityProceeds",          Amt, 0    , In          , "Proceeds of disposition", 1, 2, 200},
        {5     , "EquityCost",              Amt, 0    , In          , "Adjusted cost base", 1, 2, 200},
        {6     , "EquityOutlays",           Amt, 0    , In          , "Outlays and expenses", 1, 2, 200},
        {7     , "EquityUnits",             Amt, 0    , In          , "Number of units", 1, 2, 200},
        {9     , "EquityFromAutoFill",      Flg, 0    , In          , "Entry made from downloaded CRA data", 1, 2, 200},
        {8     , "MortgageForeclosure",     Amt, 0    , Signed          , "Mortgage foreclosures and conditional sales gain (loss)", 1, 1},
        {13200 , "Line13200",               Amt, 13200, Calc        , "Qualified small business corporation shares: gain (loss)", 1, 1},
        {13800 , "Line13800",               Amt, 13800, Calc        , "Shares and units: gain (loss)", 1, 1},
        {15300 , "Line15300",               Amt, 15300, Calc        , "Real estate: gain (loss)", 1, 1},
        {17400 , "Line17400",               Amt, 17400, Calc | Signed, "T5, T5013 and T4PS information slips: capital gains (or losses)", 1, 1},
        {17600 , "Line17600",               Amt, 17600, Calc | Signed, "T3 information slips: capital gains (or losses)", 1, 1},
        {19200 , "Line19200",               Amt, 19200, Calc        , "Total capital gains (or losses)", 1, 1},
        {19700 , "Line19700",               Amt, 19700, Calc        , "Total capital gains (or losses) in 2019", 1, 1},
        {19900 , "Line19900",               Amt, 19900, Calc        , "Taxable capital gains (line 12700)", 1, 1},
        // From the other forms, by the calculation
        {60    , "Deceased",                Flg, 0    , Calc        , "The return is for a deceased person", 1, 1},
        {61    , "PrincipalResidenceGain",  Amt, 0    , Calc        , "Capital gain on the principal residence (Form T2091)", 1, 1},
        {62    , "T2017Reserves",           Amt, 0    , Calc        , "Reserves on dispositions of capital property (Form T2017)", 1, 1},
        {63    , "T1170Gifts",              Amt, 0    , Calc        , "Gifts of certain capital property (Form T1170): proceeds, cost, gain", 1, 1, 6},
    };
    // The rows with counts of 200 and 6 are declared once above. The object returned here is the
    // same one on every call.
    return table;
}

// Schedule 4 - Statement of Investment Income (form type 5)
const FieldTable& FieldsSch4() {
    static const FieldTable table{
        {1     , "SlipDividendsEligible",   Amt, 0    , Calc        , "Eligible dividends from slips", 1, 1},
        {2     , "SlipDividendsOther",      Amt, 0    , Calc        , "Other than eligible dividends from slips", 1, 1},
        {3     , "SlipInterest",            Amt, 0    , Calc        , "Interest from slips", 1, 1},
        {4     , "SlipForeignIncome",       Amt, 0    , Calc        , "Foreign investment income from slips", 1, 1},
        {5     , "SlipCarrying",            Amt, 0    , Calc        , "Carrying charges from slips", 1, 1},
        {6     , "SlipOther",               Amt, 0    , Calc        , "Other investment income from slips", 1, 1},
        {12010 , "OtherDividendsTaxable",   Amt, 12010, Calc        , "Taxable amount of dividends other than eligible dividends", 1, 1},
        {12000 , "TaxableDividends",        Amt, 12000, Calc        , "Taxable amount of dividends", 1, 1},
        {12100 , "Interest",                Amt, 12100, Calc        , "Interest and other investment income", 1, 1},
        {22100 , "CarryingCharges",         Amt, 22100, In          , "Total carrying charges and interest expenses", 1, 1},
        // The T5 slips itemised by the calculation: ten interest lines, four dividend lines and the rest
        {60    , "ItemInterest",            Amt, 0    , Calc        , "Interest and other investment income: amount", 2, 1, 10},
        {61    , "ItemInterestPayer",       Txt, 0    , Calc        , "Interest and other investment income: payer", 2, 1, 10},
        {62    , "ItemDividends",           Amt, 0    , Calc        , "Taxable amount of dividends: amount", 1, 1, 4},
        {63    , "ItemDividendsPayer",      Txt, 0    , Calc        , "Taxable amount of dividends: payer", 1, 1, 4},
        {64    , "InterestOther",           Amt, 0    , Calc        , "Interest and other investment income: other slips", 2, 1},
        {65    , "DividendsOther",          Amt, 0    , Calc        , "Taxable amount of dividends: other slips", 1, 1},
    };
    // Each call returns this one object, so the page 1 and page 2 rows above always come from the
    // same table.
    return table;
}

// Schedule 5 - Amounts for Spouse or Common-Law Partner and Dependants (form type 6)
const FieldTable& FieldsSch5() {
    // SpouseDetailsComplete, id 20, is listed before ids 1 to 7, so listing order follows the
    // form, not the ids. Entered rows are ids 20, 1, 6, 7, 10 and 11, and all other rows are
    // calculated. Only 30300, 30400 and 30425 carry a CRA line, each equal to its id. Line303 is
    // the only row here with page 0 and tab 0, unlike every other row, which has page 1 and tab 1.
    static const FieldTable table{
        {20    , "SpouseDetailsComplete",   Flg, 0    , In          , "The details of your spouse or common-law partner are complete", 1, 1},
        {1     , "SpouseFlag",              Flg, 0    , In          , "Claiming the spouse or common-law partner amount", 1, 1},
        {2     , "SpouseNetIncome",         Amt, 0    , Calc        , "Spouse's net income", 1, 1},
        {3     , "MaritalChange",           Flg, 0    , Calc        , "Marital status changed in 2019", 1, 1},
        {4     , "HasSpouse",               Flg, 0    , Calc        , "Has a spouse", 1, 1},
        {5     , "CanClaimSpouse",          Flg, 0    , Calc        , "Spouse amount can be claimed", 1, 1},
        {6     , "DependantName",           Txt, 0    , In          , "Eligible dependant's name", 1, 1},
        {7     , "DependantNetIncome",      Amt, 0    , In          , "Eligible dependant's net income", 1, 1},
        {30300 , "SpouseAmount",            Amt, 30300, Calc        , "Spouse or common-law partner amount", 1, 1},
        {30400 , "EligibleDependant",       Amt, 30400, Calc        , "Amount for an eligible dependant", 1, 1},
        {30425 , "CaregiverSpouse",         Amt, 30425, Calc        , "Canada caregiver amount for spouse or eligible dependant", 1, 1},
        // The spouse amount's number before 2019, kept in files written then;
        // no page shows it (line 30300 is SpouseAmount)
        {303   , "Line303",                 Amt, 0    , Calc        , "Line 303 amount", 0, 0},
        {10    , "SpouseInfirm",            Flg, 0    , In          , "Your spouse or common-law partner is infirm", 1, 1},
        {11    , "DependantInfirm",         Flg, 0    , In          , "The eligible dependant is infirm", 1, 1},
        {12    , "DependantAdult",          Flg, 0    , Calc        , "The eligible dependant is 18 or older", 1, 1},
        {13    , "ProrationDays",           Int, 0    , Calc        , "Days the amounts are claimed for", 1, 1},
        {14    , "DaysInYear",              Int, 0    , Calc        , "Days in the year", 1, 1},
    };
    // Built on the first call, shared by all later ones, and never changed.
    return table;
}

// Schedule 7 - RRSP and PRPP Unused Contributions, Transfers, and HBP or LLP Activities (form type 7)
const FieldTable& FieldsSch7() {
    static const FieldTable table{
        {1     , "UnusedLastYear",          Amt, 0    , Carry       , "Unused RRSP/PRPP contributions from previous years", 1, 1},
        {2     , "DeductionLimit",          Amt, 0    , Carry       , "RRSP/PRPP deduction limit for 2019", 1, 1},
        {6     , "LLPWithdrawal",           Amt, 0    , Calc        , "Lifelong Learning Plan withdrawals (box 25 of the T4RSP slips)", 1, 1},
        {7     , "HBPWithdrawal",           Amt, 0    , Calc        , "Home Buyers' Plan withdrawals (box 27 of the T4RSP slips)", 1, 1},
        // Ids 24500-24650 are kept as stored in returns; the CRA line column
        // follows the 2019 schedule (24600 and 24620 are the HBP and LLP
        // repayments, 24500 the total of the contributions).
        {24500 , "ContribMarchDec",         Amt, 0    , In          , "Contributions made from March 2, 2019, to December 31, 2019", 1, 1},
        {24600 , "ContribJanMar",           Amt, 0    , In          , "Contributions made from January 1, 2020, to March 2, 2020", 1, 1},
        {4     , "SpousalContribMarchDec",  Amt, 0    , In          , "Contributions to a spousal plan from March 2, 2019, to December 31, 2019", 1, 1},
        {5     , "SpousalContribJanMar",    Amt, 0    , In          , "Contributions to a spousal plan from January 1, 2020, to March 2, 2020", 1, 1},
        {24620 , "PRPPContrib",             Amt, 0    , In          , "PRPP contributions", 1, 1},
        {24640 , "TransfersIn",             Amt, 24640, In          , "Transfers", 1, 1},
        {24630 , "HBPRepayment",            Amt, 24600, In          , "Repayments under the Home Buyers' Plan (HBP)", 1, 1},
        {24650 , "LLPRepayment",            Amt, 24620, In          , "Repayments under the Lifelong Learning Plan (LLP)", 1, 1},
        {24700 , "DeductibleAmount",        Amt, 24700, Calc        , "RRSP/PRPP deduction (line 20800)", 1, 1},
        {3     , "EarnedIncome",            Amt, 0    , Calc        , "Earned income for the RRSP limit", 1, 1},
        // The required repayments are typed once, with last year's amounts
        // (the T1's HBPRequired and LLPRequired); these rows show them here.
        {60    , "HBPRequiredRepayment",    Amt, 0    , Calc        , "Required HBP repayment for 2019 (from last year's amounts)", 1, 1},
        {61    , "LLPRequiredRepayment",    Amt, 0    , Calc        , "Required LLP repayment for 2019 (from last year's amounts)", 1, 1},
        {62    , "RepaymentShortfall",      Amt, 0    , Calc        , "Required repayments not made, included in income (line 12900)", 1, 1},
        // The tax planner's RRSP row: with a planned maximum above 0 the
        // deduction is the planned amounts within it, whatever was contributed.
        {63    , "PlannedMaximum",          Amt, 0    , In          , "Highest RRSP/PRPP deduction planned", 1, 1},
        {64    , "PlannedDeduction",        Amt, 0    , In          , "RRSP/PRPP deduction planned", 1, 1},
        {65    , "PlannedDeductionSecond",  Amt, 0    , In          , "Further RRSP/PRPP deduction planned", 1, 1},
        {66    , "DeductionChosen",         Amt, 0    , In          , "RRSP/PRPP deduction you choose to claim for 2019 (0: as much as allowed)", 1, 1},
        // The PRPP receipts' member contributions, March 2 to December 31,
        // 2019, beside what the preparer types on line 24620.
        {67    , "PRPPFromReceipts",        Amt, 0    , Calc        , "PRPP contributions from the PRPP receipts", 1, 1},
    };
    // One shared, unchanging object: the planner rows and the receipt row come back together with
    // the schedule's own rows.
    return table;
}

// Schedule 8 - Canada Pension Plan Contributions (old layout) (form type 8)
const FieldTable& FieldsSch8Old() {
    // One calculated Int row, id 1, named Months. The Schedule 8 table for form type 150 also has
    // a Months row with id 1, but that is a separate table from a separate function, so the two
    // never clash.
    static const FieldTable table{
        {1     , "Months",                  Int, 0    , Calc        , "Number of months", 1, 1},
    };
    // Same static object on every call.
    return table;
}

// Schedule 9 - Donations and Gifts (form type 9)
const FieldTable& FieldsSch9() {
    // 34000, 34200, 34210 and 34500 use their CRA line as their id. Entered rows are ids 1, 2,
    // 34200, 34210 and 4. The calculated rows are 34000, 34500, 10, 11 and 60.
    // SharedDonationAdjustment, id 3, is marked Signed alone. Ids 3 and 4 come last in the
    // listing, after 60, so the small ids are not grouped at the top.
    static const FieldTable table{
        {1     , "CharitableDonations",     Amt, 0    , In          , "Total eligible amount of charitable donations", 1, 1},
        {2     , "DonationsShared",         Amt, 0    , In          , "Donations claimed by your spouse or common-law partner", 1, 1},
        {34000 , "AllowableDonations",      Amt, 34000, Calc        , "Allowable charitable donations", 1, 1},
        {34200 , "EcologicalGifts",         Amt, 34200, In          , "Total ecological gifts", 1, 1},
        {34210 , "CulturalGifts",           Amt, 34210, In          , "Total cultural gifts", 1, 1},
        {34500 , "Total",                   Amt, 34500, Calc        , "Total donations and gifts (line 34900)", 1, 1},
        {10    , "NetIncome",               Amt, 0    , Calc        , "Net income (line 23600)", 1, 1},
        {11    , "TaxableIncome",           Amt, 0    , Calc        , "Taxable income (line 26000)", 1, 1},
        {60    , "SlipDonations",           Amt, 0    , Calc        , "Charitable donations on T4 and T4A slips (box 46)", 1, 1},
        // Set by the couple's optimiser: donations claimed on top of (or, negative, given up from) this return's own
        {3     , "SharedDonationAdjustment", Amt, 0   , Signed          , "Donations moved from or to your spouse by the optimiser", 1, 1},
        // The tax planner's donation row, added to the donations of the year
        {4     , "PlannedDonation",         Amt, 0    , In          , "Donations planned", 1, 1},
    };
    // Returns the one table, which the couple's optimiser row shares with the rest of the
    // schedule.
    return table;
}

// Schedule 10 - Employment Insurance Premiums on Self-Employment (old) (form type 10)
const FieldTable& FieldsSch10() {
    // A single entered text row, id 1, with no CRA line.
    static const FieldTable table{
        {1     , "Note",                    Txt, 0    , In          , "Notes", 1, 1},
    };
    // Same object on every call.
    return table;
}

// Schedule 11 - Federal Tuition, Education, and Textbook Amounts and Canada Training Credit Limit (form type 11)
const FieldTable& FieldsSch11() {
    static const FieldTable table{
        {1     , "CarryForward",            Amt, 0    , Carry       , "Unused federal tuition, education, and textbook amounts from your 2018 notice of assessment", 1, 1},
        {32000 , "EligibleTuition",         Amt, 32000, In          , "Eligible tuition fees", 1, 1},
        {2     , "FullTimeMonths",          Int, 0    , In          , "Number of months full-time", 1, 1},
        {3     , "PartTimeMonths",          Int, 0    , In          , "Number of months part-time", 1, 1},
        {32300 , "Claimed",                 Amt, 32300, Calc        , "Tuition amount claimed (line 32300)", 1, 1},
        {32700 , "Transferred",             Amt, 32700, In          , "Amount transferred to a spouse, parent or grandparent", 1, 1},
        {59140 , "F59140",                  Amt, 59140, Calc        , "Unused amount carried forward", 1, 1},
        {10    , "IncomeLimit",             Amt, 0    , Calc        , "Income limit for the tuition amount", 1, 1},
        {11    , "CreditBase",              Amt, 0    , Calc        , "Credit amounts claimed before tuition", 1, 1},
        {60    , "TransferAllowed",         Amt, 0    , Calc        , "Amount transferred, at most $5,000 less the 2019 amount claimed", 1, 1},
    };
    // The table is built once; IncomeLimit and CreditBase come from the same object as the lines
    // they feed.
    return table;
}

// T776 Statement of Real Estate Rentals (form type 12)
const FieldTable& FieldsT776() {
    // Identity rows (address, partnership flag, industry, postal code, dates, ids and the three
    // partner rows 50 to 52) are marked Share | Carry. PropertyAddress adds Req. OwnershipPercent
    // is marked Carry alone, unlike in the farming, fishing and business tables, where id 45 is
    // Share | Carry. Income and expense rows from 8141 to 9936 are Share only, and 8299, 9369 and
    // 9946 are calculated. Each of these amount ids equals its CRA line.
    static const FieldTable table{
        {1     , "PropertyAddress",         Txt, 0    , Req | Share | Carry, "Address of property", 1, 1},
        {2     , "Partnership",             Flg, 0    , Share | Carry, "Were you a partner?", 1, 1},
        {3     , "OwnershipPercent",        Amt, 0    , Carry       , "Your percentage of ownership", 1, 1},
        {40    , "Industry",                Txt, 0    , Share | Carry, "Industry code", 1, 1},
        {60    , "PostalCode",              Txt, 0    , Share | Carry, "Postal code of the property", 1, 1},
        {42    , "PeriodStart",             Dat, 0    , Share | Carry, "Fiscal period from", 1, 1},
        {43    , "PeriodEnd",               Dat, 0    , Share | Carry, "Fiscal period to", 1, 1},
        {44    , "PartnershipId",           Txt, 0    , Share | Carry, "Partnership business number", 1, 1},
        {46    , "TaxShelterId",            Txt, 0    , Share | Carry, "Tax shelter identification number", 1, 1},
        {48    , "GSTNumber",               Txt, 0    , Share | Carry, "Business number (GST/HST)", 1, 1},
        {50    , "PartnerLastName",         Txt, 0    , Share | Carry, "Co-owner or partner: last name", 1, 1, 3},
        {51    , "PartnerFirstName",        Txt, 0    , Share | Carry, "Co-owner or partner: first name", 1, 1, 3},
        {52    , "PartnerPercent",          Amt, 0    , Share | Carry, "Co-owner or partner: percentage of ownership", 1, 1, 3},
        {4     , "CarryIn",                 Amt, 0    , Calc        , "Carry amount from the previous statement", 1, 1},
        {5     , "CarryOut",                Amt, 0    , Calc        , "Amount carried to the next statement", 1, 1},
        {8141  , "GrossRents",              Amt, 8141 , Share       , "Gross rents", 1, 1},
        {8230  , "OtherIncome",             Amt, 8230 , Share       , "Other income", 1, 1},
        {8299  , "GrossIncome",             Amt, 8299 , Calc        , "Gross rental income", 1, 1},
        {8521  , "Advertising",             Amt, 8521 , Share       , "Advertising", 1, 1},
        {8690  , "Insurance",               Amt, 8690 , Share       , "Insurance", 1, 1},
        {8710  , "Interest",                Amt, 8710 , Share       , "Interest and bank charges", 1, 1},
        {8960  , "Repairs",                 Amt, 8960 , Share       , "Maintenance and repairs", 1, 1},
        {9180  , "PropertyTaxes",           Amt, 9180 , Share       , "Property taxes", 1, 1},
        {9220  , "Utilities",               Amt, 9220 , Share       , "Utilities", 1, 1},
        {9936  , "CCA",                     Amt, 9936 , Share       , "Capital cost allowance", 1, 1},
        {9369  , "NetBeforeAdj",            Amt, 9369 , Calc        , "Net income (loss) before adjustments", 1, 1},
        {9946  , "NetIncome",               Amt, 9946 , Calc        , "Your net income (loss)", 1, 1},
        {30    , "OwnerName",               Txt, 0    , Calc        , "Your name", 1, 1},
        {31    , "OwnerSIN",                Txt, 0    , Calc        , "Your social insurance number", 1, 1},
    };
    // Each call returns the same rental statement table, whichever statement asks for it.
    return table;
}

// T778 Child Care Expenses Deduction for 2019 (form type 13)
const FieldTable& FieldsT778() {
    // The eight per-child rows (ids 1 to 4, 72, 73, 83 and 84) are all marked Share with a repeat
    // count of 10, so up to ten children share one set of ids. EarnedIncome, Claimant and the part
    // results (ids 80 to 82) are single calculated rows. The two Flg rows, 30 and 31, are listed
    // first and are entered. 21400 is the only row whose id equals its CRA line.
    static const FieldTable table{
        {30    , "OverrideHigherIncome",    Flg, 0    , In          , "Do not check which spouse has the higher net income", 1, 1},
        {31    , "HigherIncome",            Flg, 0    , In          , "You are the spouse or common-law partner with the higher net income", 1, 1},
        {1     , "ChildName",               Txt, 0    , Share       , "Name of child", 1, 1, 10},
        {2     , "ChildBirthDate",          Dat, 0    , Share       , "Child's date of birth", 1, 1, 10},
        {3     , "Expense",                 Amt, 0    , Share       , "Child care expenses paid", 1, 1, 10},
        {4     , "Weeks",                   Int, 0    , Share       , "Number of weeks", 1, 1, 10},
        {5     , "EarnedIncome",            Amt, 0    , Calc        , "Earned income", 1, 1},
        {6     , "Claimant",                Amt, 0    , Calc        , "Net income without the child care expenses deduction", 1, 1},
        {72    , "ChildDisability",         Flg, 0    , Share       , "The disability amount can be claimed for the child", 1, 1, 10},
        {73    , "ChildInfirm",             Flg, 0    , Share       , "The child, born in 2002 or earlier, depends on you because of an impairment", 1, 1, 10},
        {74    , "SpouseWeeks",             Int, 0    , In          , "Part C: weeks the spouse with the lower net income was a student, infirm, confined or separated", 1, 1},
        {75    , "SpouseClaim",             Amt, 0    , In          , "Part C: amount claimed by the spouse with the lower net income (line 21400)", 1, 1},
        {76    , "FullTimeWeeks",           Int, 0    , In          , "Part D: weeks you attended school full time", 1, 1},
        {77    , "PartTimeMonths",          Int, 0    , In          , "Part D: months you attended school part time", 1, 1},
        {78    , "SpouseNetIncome",         Amt, 0    , Calc        , "Net income of your spouse or common-law partner", 1, 1},
        {79    , "HasSpouse",               Flg, 0    , Calc        , "You had a spouse or common-law partner on December 31", 1, 1},
        {80    , "PartB",                   Amt, 0    , Calc        , "Part B: basic limit claim", 1, 1},
        {81    , "PartC",                   Amt, 0    , Calc        , "Part C: claim of the spouse with the higher net income", 1, 1},
        {82    , "PartD",                   Amt, 0    , Calc        , "Part D: claim while in school", 1, 1},
        {21400 , "Deduction",               Amt, 21400, Calc        , "Child care expenses deduction (line 21400)", 1, 1},
        {83    , "CampExpense",             Amt, 0    , Share       , "Of the expenses paid, the part for a boarding school or overnight camp", 1, 1, 10},
        {84    , "CampWeeks",               Int, 0    , Share       , "Number of weeks at the boarding school or overnight camp", 1, 1, 10},
    };
    // Same object on every call, with the ten-entry child rows declared once above.
    return table;
}

// T929 Disability Supports Deduction (form type 14)
const FieldTable& FieldsT929() {
    // Expenses is entered; EarnedIncome and Deduction are calculated. 21500 is the only row whose
    // id equals its CRA line.
    static const FieldTable table{
        {1     , "Expenses",                Amt, 0    , In          , "Disability supports expenses", 1, 1},
        {2     , "EarnedIncome",            Amt, 0    , Calc        , "Earned income", 1, 1},
        {21500 , "Deduction",               Amt, 21500, Calc        , "Disability supports deduction (line 21500)", 1, 1},
    };
    // Returns the shared three-row table.
    return table;
}

// T1163 Statement A - AgriStability and AgriInvest Programs Information and Statement of Farming Activities for Individuals (form type 15)
const FieldTable& FieldsT1163() {
    // FarmName combines Req | Share | Carry. FarmProvince, an Int, and ParticipantPin are Share |
    // Carry. AllowableNet, id 9659, is marked Calc | Share, whereas the T1273 table marks the same
    // id Share only. Ids 9659, 9899 and 9946 equal their CRA lines. The owner rows 20 to 22 are
    // calculated.
    static const FieldTable table{
        {30    , "FarmProvince",            Int, 0    , Share | Carry, "Province or territory of the farming operation", 1, 1},
        {1     , "FarmName",                Txt, 0    , Req | Share | Carry, "Farm name", 1, 1},
        {2     , "ParticipantPin",          Txt, 0    , Share | Carry, "Participant identification number (PIN)", 1, 1},
        {9659  , "AllowableNet",            Amt, 9659 , Calc | Share, "Allowable net sales", 1, 1},
        {9899  , "Net",                     Amt, 9899 , Calc        , "Net income (loss) before adjustments", 1, 1},
        {9946  , "NetIncome",               Amt, 9946 , Calc        , "Your net income (loss)", 1, 1},
        {20    , "OwnerFirstName",          Txt, 0    , Calc        , "First name", 1, 1},
        {21    , "OwnerLastName",           Txt, 0    , Calc        , "Last name", 1, 1},
        {22    , "OwnerSIN",                Txt, 0    , Calc        , "Social insurance number", 1, 1},
    };
    // One object per run, returned by reference.
    return table;
}

// T1172 Additional Tax on Accumulated Income Payments from RESPs (form type 17)
const FieldTable& FieldsT1172() {
    // AIPIncomeOther, id 3, is listed before ids 1 and 2. Ids 1 to 3 are entered, and Tax, id
    // 41800, is calculated with a matching CRA line.
    static const FieldTable table{
        {3     , "AIPIncomeOther",          Amt, 0    , In          , "Accumulated income payments from other plans", 1, 1},
        {1     , "AIPIncome",               Amt, 0    , In          , "Accumulated income payments", 1, 1},
        {2     , "RRSPDeduction",           Amt, 0    , In          , "RRSP deduction for AIP", 1, 1},
        {41800 , "Tax",                     Amt, 41800, Calc        , "Additional tax on AIPs", 1, 1},
    };
    // Same static object on every call.
    return table;
}

// T1212 Statement of Deferred Security Options Benefits (form type 18)
const FieldTable& FieldsT1212() {
    static const FieldTable table{
        {1     , "CarryForward",            Amt, 0    , Carry       , "Deferred security options benefits carried forward", 1, 1},
        {2     , "Benefit",                 Amt, 0    , In          , "Deferred benefit this year", 1, 1},
        {60    , "ClosingBalance",          Amt, 0    , Calc        , "Closing balance of deferred security options benefits: line 1 minus line 2", 1, 1},
        {61    , "Deduction",               Amt, 0    , Calc        , "Security options deduction: 50% of line 2 (line 24900)", 1, 1},
    };
    // Returns the one table built on the first call.
    return table;
}

// T2038(IND) Investment Tax Credit (Individuals) (form type 20)
const FieldTable& FieldsT2038() {
    // Entered rows are ids 1, 3 and 70; all the rest are calculated. Id 70 is listed before 65 to
    // 69 because it follows the form order. Only Credit, id 41200, and Refund, id 45400, carry a
    // CRA line, each equal to its id.
    static const FieldTable table{
        {1     , "CreditAvailable",         Amt, 0    , In          , "Investment tax credit available", 1, 1},
        {2     , "TaxOtherwisePayable",     Amt, 0    , Calc        , "Tax otherwise payable", 1, 1},
        {3     , "ApprenticeCredit",        Amt, 0    , In          , "Apprenticeship job creation credit", 1, 1},
        {70    , "QualifiedCredit",         Amt, 0    , In          , "Credit earned this year on qualified property and qualified expenditures", 1, 1},
        {65    , "CreditAvailableTotal",    Amt, 0    , Calc        , "Total credit available", 1, 1},
        {66    , "CarryForward",            Amt, 0    , Calc        , "Credit left to carry forward", 1, 1},
        {67    , "MinimumTaxApplies",       Flg, 0    , Calc        , "Minimum tax applies (Form T691)", 1, 1},
        {68    , "NetMinimumTax",           Amt, 0    , Calc        , "Net minimum tax payable (Form T691)", 1, 1},
        {69    , "OtherCredits",            Amt, 0    , Calc        , "Political contribution and labour-sponsored funds tax credits (lines 41000 and 41400)", 1, 1},
        {71    , "CreditLimit",             Amt, 0    , Calc        , "Credit that can be claimed this year", 1, 1},
        {41200 , "Credit",                  Amt, 41200, Calc        , "Investment tax credit (line 41200)", 1, 1},
        {45400 , "Refund",                  Amt, 45400, Calc        , "Refund of investment tax credit (line 45400)", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T2042 Statement of Farming Activities (form type 21)
const FieldTable& FieldsT2042() {
    // Shares its identity ids (1 and 40 to 52, including the three partner rows 50 to 52) with the
    // fishing table. Here id 41 is the farm address, and OwnershipPercent, id 45, is Share |
    // Carry. GrossIncome 9659 and Expenses 9898 are Share only; Net 9899 and NetIncome 9946 are
    // calculated. PostalCode, id 60, is entered here, while in the rental table id 60 is Share |
    // Carry.
    static const FieldTable table{
        {1     , "FarmName",                Txt, 0    , Req | Share | Carry, "Farm name", 1, 1},
        {41    , "Address",                 Txt, 0    , Share | Carry, "Farm address", 1, 1},
        {40    , "Industry",                Txt, 0    , Share | Carry, "Industry code", 1, 1},
        {42    , "PeriodStart",             Dat, 0    , Share | Carry, "Fiscal period from", 1, 1},
        {43    , "PeriodEnd",               Dat, 0    , Share | Carry, "Fiscal period to", 1, 1},
        {44    , "PartnershipId",           Txt, 0    , Share | Carry, "Partnership business number", 1, 1},
        {45    , "OwnershipPercent",        Amt, 0    , Share | Carry, "Your percentage of the partnership", 1, 1},
        {46    , "TaxShelterId",            Txt, 0    , Share | Carry, "Tax shelter identification number", 1, 1},
        {48    , "GSTNumber",               Txt, 0    , Share | Carry, "Business number (GST/HST)", 1, 1},
        {47    , "Partnership",             Flg, 0    , Share | Carry, "Were you a partner of the farm?", 1, 1},
        {49    , "FirstIndicator",          Flg, 0    , Share | Carry, "Was 2019 your last year of farming?", 1, 1},
        {50    , "PartnerLastName",         Txt, 0    , Share | Carry, "Partner: last name", 1, 1, 3},
        {51    , "PartnerFirstName",        Txt, 0    , Share | Carry, "Partner: first name", 1, 1, 3},
        {52    , "PartnerPercent",          Amt, 0    , Share | Carry, "Partner: percentage of ownership", 1, 1, 3},
        {9659  , "GrossIncome",             Amt, 9659 , Share       , "Gross income", 1, 1},
        {9898  , "Expenses",                Amt, 9898 , Share       , "Total farm expenses", 1, 1},
        {9899  , "Net",                     Amt, 9899 , Calc        , "Net income (loss) before adjustments", 1, 1},
        {9946  , "NetIncome",               Amt, 9946 , Calc        , "Your net income (loss)", 1, 1},
        {30    , "OwnerName",               Txt, 0    , Calc        , "Your name", 1, 1},
        {31    , "OwnerSIN",                Txt, 0    , Calc        , "Your social insurance number", 1, 1},
        {60    , "PostalCode",              Txt, 0    , In          , "Postal code of the business address", 1, 1},
    };
    // Returns the single shared farming statement table.
    return table;
}

// T2124 Statement of Business Activities (old) (form type 22)
const FieldTable& FieldsT2124() {
    // A single entered text row, id 1.
    static const FieldTable table{
        {1     , "BusinessName",            Txt, 0    , In          , "Business name", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T2204 Employee Overpayment of 2019 Employment Insurance Premiums (form type 23)
const FieldTable& FieldsT2204() {
    static const FieldTable table{
        {1     , "OwnSetting",              Int, 0    , In          , "Self-employment income is not counted", 1, 1},
        {2     , "SelfEmploymentNet",       Amt, 0    , Calc        , "Self-employment net income", 1, 1},
        {3     , "Sch13Amount",             Amt, 0    , Calc        , "Schedule 13 amount", 1, 1},
        {4     , "Insurable",               Amt, 0    , Calc        , "Insurable earnings", 1, 1},
        {5     , "Premiums",                Amt, 0    , Calc        , "Premiums deducted", 1, 1},
        {6     , "PremiumsPayable",         Amt, 0    , Calc        , "Premiums payable", 1, 1},
        {45000 , "Overpayment",             Amt, 45000, Calc        , "Overpayment (line 45000)", 1, 1},
        {10    , "Box55",                   Amt, 0    , Calc        , "PPIP premiums included in the premiums deducted", 1, 1},
        {60    , "AllEIExempt",             Flg, 0    , Calc        , "Every T4 slip is exempt from EI premiums", 1, 1},
        {61    , "InsurableForRate",        Amt, 0    , Calc        , "Insurable earnings (box 24 of all T4 slips) for the premium rate", 1, 1},
        {62    , "QuebecEmployment",        Flg, 0    , Calc        , "Employment in Quebec (Quebec T4 slips or QPP contributions)", 1, 1},
    };
    // Returns the one T2204 table.
    return table;
}

// GST370 Employee and Partner GST/HST Rebate Application (form type 28)
const FieldTable& FieldsGST370() {
    // EmployerName is marked Carry, the two expense amounts are entered, and Rebate, id 45700, is
    // calculated with a matching CRA line.
    static const FieldTable table{
        {1     , "EmployerName",            Txt, 0    , Carry       , "Name of employer or partnership", 1, 1},
        {2     , "ExpensesGST",             Amt, 0    , In          , "Expenses with GST", 1, 1},
        {3     , "ExpensesHST",             Amt, 0    , In          , "Expenses with HST", 1, 1},
        {45700 , "Rebate",                  Amt, 45700, Calc        , "Rebate (line 45700)", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T1206 Tax on Split Income (form type 29)
const FieldTable& FieldsT1206() {
    // Entered rows are ids 1 and 70 to 73. The credits 65 and 66, the T1 amounts 2 to 4 and
    // FederalTOSI are calculated. Only 40424 carries a CRA line, equal to its id.
    static const FieldTable table{
        {1     , "SplitIncome",             Amt, 0    , In          , "Split income", 1, 1},
        {70    , "EligibleDividends",       Amt, 0    , In          , "Taxable amount of eligible dividends included in split income", 1, 1},
        {71    , "OtherDividends",          Amt, 0    , In          , "Taxable amount of other than eligible dividends included in split income", 1, 1},
        {72    , "ForeignIncome",           Amt, 0    , In          , "Foreign income included in split income", 1, 1},
        {73    , "ForeignTax",              Amt, 0    , In          , "Foreign tax paid on that foreign income", 1, 1},
        {65    , "DividendTaxCredit",       Amt, 0    , Calc        , "Federal dividend tax credit on split income", 1, 1},
        {66    , "ForeignTaxCredit",        Amt, 0    , Calc        , "Federal foreign tax credit on split income", 1, 1},
        {2     , "Amount1",                 Amt, 0    , Calc        , "T1 amount 1", 1, 1},
        {3     , "Amount2",                 Amt, 0    , Calc        , "T1 amount 2", 1, 1},
        {4     , "Amount3",                 Amt, 0    , Calc        , "T1 amount 3", 1, 1},
        {40424 , "FederalTOSI",             Amt, 40424, Calc        , "Federal tax on split income (line 40424)", 1, 1},
    };
    // Returns the shared table.
    return table;
}

// T626 Overseas Employment Tax Credit (form type 30)
const FieldTable& FieldsT626() {
    static const FieldTable table{
        {1     , "EmployerName",            Txt, 0    , In          , "Employer", 1, 1},
        {2     , "Income",                  Amt, 0    , In          , "Qualifying foreign employment income", 1, 1},
    };
    // Same static object on every call.
    return table;
}

// T691 Alternative Minimum Tax (form type 31)
const FieldTable& FieldsT691() {
    static const FieldTable table{
        // Part 1: adjusted taxable income
        {100   , "DoesNotApply",            Flg, 0    , Calc        , "Minimum tax does not apply: the person died in 2019", 1, 1},
        {101   , "AddedByCalculation",      Flg, 0    , Calc        , "Added to the return by the calculation: the minimum amount is more than the regular basic federal tax", 1, 1},
        {26000 , "TaxableIncome",           Amt, 26000, Calc        , "Taxable income (line 26000 of your return)", 1, 1},
        {6782  , "Line6782",                Amt, 6782 , Signed          , "Film property: CCA and carrying charges less the net income from it (line 67820)", 1, 1},
        {6783  , "Line6783",                Amt, 6783 , Signed          , "Rental and leasing property: CCA and carrying charges less the net income from it (line 67830)", 1, 1},
        {6784  , "Line6784",                Amt, 6784 , Signed          , "Tax shelters, limited and non-active partners: losses and carrying charges less the income (line 67840)", 1, 1},
        {6786  , "Line6786",                Amt, 6786 , Signed          , "Resource property and flow-through shares: expenditures and depletion less the resource income (line 67860)", 1, 1},
        {63    , "TotalCapitalGains",       Amt, 0    , Calc        , "Total capital gains (line 19700 of Schedule 3)", 2, 1},
        {64    , "ForeclosureGains",        Amt, 0    , Calc        , "Gains from mortgage foreclosures and conditional sales repossessions", 2, 1},
        {67880 , "TreatyExemptGains",       Amt, 67880, In          , "Part of the capital gains exempt under a tax treaty", 2, 1},
        {67870 , "EstateGains",             Amt, 67870, In          , "Certain capital gains from graduated rate estates", 2, 1},
        {65    , "CapitalGainsAddition",    Amt, 0    , Calc        , "Non-taxable part of the capital gains reported in the year x 30%", 2, 1},
        {66    , "GiftGains",               Amt, 0    , Calc        , "Capital gains on gifts of publicly listed securities (Form T1170)", 2, 1},
        {67    , "GiftGainsAddition",       Amt, 0    , Calc        , "Capital gains on gifts of publicly listed securities x 30%", 2, 1},
        {68    , "SecurityOptionsT4",       Amt, 0    , Calc        , "Security options deductions of T4 boxes 39 and 41 included on line 24900", 2, 1},
        {69    , "SecurityOptionsT1212",    Amt, 0    , Calc        , "Security options deduction of Form T1212", 2, 1},
        {70    , "SecurityOptionsAddition", Amt, 0    , Calc        , "Security options deductions x 3/5", 2, 1},
        {97    , "TaxableDividends",        Amt, 0    , Calc        , "Taxable amount of dividends (line 12000)", 3, 1},
        {98    , "OtherTaxableDividends",   Amt, 0    , Calc        , "Taxable amount of other than eligible dividends (line 12010)", 3, 1},
        {99    , "BusinessLossClaimed",     Amt, 0    , Calc        , "Allowable business investment loss (line 21700)", 3, 1},
        {71    , "DividendGrossUp",         Amt, 0    , Calc        , "Gross-up of the dividends (13.0435% of line 12010, 27.5362% of line 12000 minus line 12010)", 3, 1},
        {72    , "BusinessLossPart",        Amt, 0    , Calc        , "Allowable business investment loss (line 21700) x 60%", 3, 1},
        {73    , "NetCapitalLossPart",      Amt, 0    , In          , "Net capital losses of other years: the part minimum tax allows beyond line 25300", 3, 1},
        {74    , "AdjustedTaxableIncome",   Amt, 0    , Calc        , "Adjusted taxable income", 3, 1},
        {75    , "NetAdjustedTaxableIncome", Amt, 0   , Calc        , "Adjusted taxable income minus the $40,000 basic exemption", 3, 1},
        {76    , "GrossMinimumAmount",      Amt, 0    , Calc        , "Gross minimum amount (15%)", 3, 1},
        {77    , "CreditsNotAllowed",       Amt, 0    , Calc        , "Total of lines 31400, 31800, 32400 and 32600 of your return", 3, 1},
        {78    , "BasicMinimumTaxCredit",   Amt, 0    , Calc        , "Basic minimum tax credit: line 35000 minus 15% of those lines", 3, 1},
        {79    , "MinimumAmount",           Amt, 0    , Calc        , "Minimum amount", 3, 1},
        // Part 2: regular basic federal tax
        {80    , "TaxOnTaxableIncome",      Amt, 0    , Calc        , "Federal tax on taxable income (line 40400)", 4, 1},
        {81    , "Credits35000",            Amt, 0    , Calc        , "Federal non-refundable tax credits (line 35000)", 4, 1},
        {82    , "DividendTaxCredit",       Amt, 0    , Calc        , "Federal dividend tax credit (line 40425)", 4, 1},
        {20    , "RegularTax",              Amt, 0    , Calc        , "Basic federal tax worked out the regular way", 4, 1},
        // Part 3: regular net federal tax payable
        {83    , "SurtaxOutsideCanada",     Amt, 0    , Calc        , "Federal surtax on business income earned outside Canada (Form T2203)", 5, 1},
        {84    , "ForeignTaxCredit",        Amt, 0    , Calc        , "Federal foreign tax credit (line 40500)", 5, 1},
        {85    , "PoliticalCredit",         Amt, 0    , Calc        , "Federal political contribution tax credit (line 41000)", 5, 1},
        {86    , "InvestmentTaxCredit",     Amt, 0    , Calc        , "Investment tax credit (Form T2038(IND))", 5, 1},
        {87    , "LabourCredit",            Amt, 0    , Calc        , "Labour-sponsored funds tax credit (line 41400)", 5, 1},
        {88    , "RegularNetFederalTax",    Amt, 0    , Calc        , "Regular net federal tax payable", 5, 1},
        // Part 4: special foreign tax credit
        {89    , "ForeignBusinessIncome",   Amt, 0    , In          , "Foreign business income", 6, 1},
        {90    , "ForeignNonBusinessIncome", Amt, 0   , In          , "Foreign non-business income on which tax was paid to a foreign country", 6, 1},
        {91    , "ForeignNonBusinessTax",   Amt, 0    , In          , "Total non-business income tax paid to a foreign country", 6, 1},
        {92    , "ForeignBusinessTax",      Amt, 0    , In          , "Total business income tax paid to a foreign country", 6, 1},
        {93    , "SpecialForeignTaxCredit", Amt, 0    , Calc        , "Special foreign tax credit", 6, 1},
        // Parts 5 and 6: obligation to pay and federal tax payable
        {94    , "NetMinimumTax",           Amt, 0    , Calc        , "Net minimum tax payable", 7, 1},
        {95    , "AdditionalTax",           Amt, 0    , Calc        , "Net minimum tax payable over the regular net federal tax (0: minimum tax does not apply)", 7, 1},
        {3     , "MinimumTax",              Amt, 0    , Calc        , "Basic federal tax under minimum tax (0 when it does not apply)", 7, 1},
        // Parts 7 and 8: carryforward and carryover
        {4     , "CarryOver",               Amt, 0    , Carry       , "Minimum tax carryover from previous years", 8, 1},
        {40427 , "CarryOverApplied",        Amt, 40427, Calc        , "Minimum tax carryover applied (line 40427)", 8, 1},
        {96    , "CarryForward",            Amt, 0    , Calc        , "Minimum tax to carry forward to later years", 8, 1},
        // Filled by the calculation, not shown
        {1     , "NetIncome",               Amt, 0    , Calc        , "Net income", 0, 0},
        {2     , "Field350",                Amt, 0    , Calc        , "Federal non-refundable credits", 0, 0},
        // Set to 1 by the calculation when the return holds an item minimum tax looks at
        {60    , "CapitalGainsMarker",      Amt, 0    , Calc        , "Taxable capital gains reported", 0, 0},
        {61    , "InvestmentMarker",        Amt, 0    , Calc        , "Rental, carrying-charge or resource items reported", 0, 0},
        {62    , "DeductionMarker",         Amt, 0    , Calc        , "Capital gains or security options deduction claimed", 0, 0},
    };
    return table;
}

// T936 Calculation of Cumulative Net Investment Loss (CNIL) (form type 32)
const FieldTable& FieldsT936() {
    static const FieldTable table{
        {5     , "AccumulatedCapitalLoss",  Amt, 0    , In          , "Accumulated net capital losses", 1, 1},
        {3     , "Amount3",                 Amt, 0    , In          , "Third amount of Form T936", 1, 1},
        {4     , "Amount4",                 Amt, 0    , In          , "Fourth amount of Form T936", 1, 1},
        {68140 , "Field68140",              Amt, 68140, Calc        , "Field 68140 of Form T936", 1, 1},
        {1     , "PriorCNIL",               Amt, 0    , Carry       , "CNIL at the end of 2018", 1, 1},
        {2     , "CNIL",                    Amt, 0    , Calc        , "CNIL at the end of 2019", 1, 1},
        // Part 1: investment expenses claimed on the 2019 return
        {10    , "CarryingCharges",         Amt, 0    , Calc        , "Line 1: carrying charges and interest expenses (line 22100)", 1, 2},
        {11    , "RentalLosses",            Amt, 0    , Calc        , "Line 2: net rental losses (line 12600)", 1, 2},
        {12    , "PartnershipLosses",       Amt, 0    , Calc        , "Line 3: limited or non-active partnership losses (line 12200)", 1, 2},
        {13    , "PartnershipLossesOtherYears", Amt, 0, Calc        , "Line 4: limited partnership losses of other years after 1985 (line 25100)", 1, 2},
        {14    , "ExplorationExpensesHalf", Amt, 0    , Calc        , "Line 5: 50% of exploration and development expenses (line 22400)", 1, 2},
        {15    , "OtherExpenses",           Amt, 0    , In          , "Line 6: any other investment expenses claimed in 2019 to earn property income", 1, 2},
        {16    , "AdditionalExpenses",      Amt, 0    , Calc        , "Line 7: net capital losses of other years applied against gains not eligible for the deduction (Chart A)", 1, 2},
        {17    , "TotalExpenses",           Amt, 0    , Calc        , "Line A: total investment expenses claimed in 2019", 1, 2},
        // Part 2: investment income reported on the 2019 return
        {18    , "InvestmentIncome",        Amt, 0    , Calc        , "Line 8: investment income (lines 12000 and 12100)", 2, 1},
        {19    , "RentalIncome",            Amt, 0    , Calc        , "Line 9: net rental income (line 12600)", 2, 1},
        {20    , "PartnershipIncome",       Amt, 0    , Calc        , "Line 10: limited or non-active partnership income (line 12200)", 2, 1},
        {21    , "OtherPropertyIncome",     Amt, 0    , In          , "Line 11: any other property income reported in 2019", 2, 1},
        {22    , "ExplorationRecovered",    Amt, 0    , In          , "Exploration and development expenses recovered (included on line 13000)", 2, 1},
        {23    , "ExplorationRecoveredHalf", Amt, 0   , Calc        , "Line 12: 50% of the exploration and development expenses recovered", 2, 1},
        {24    , "AdditionalIncome",        Amt, 0    , Calc        , "Line 13: taxable capital gains not eligible for the capital gains deduction (Chart A)", 2, 1},
        {25    , "TotalIncome",             Amt, 0    , Calc        , "Line B: total investment income reported in 2019", 2, 1},
        // Part 3: CNIL
        {26    , "PriorExpenses",           Amt, 0    , Carry       , "Line 15: total investment expenses claimed in previous years after 1987", 2, 2},
        {27    , "PriorIncome",             Amt, 0    , Carry       , "Line 18: total investment income reported in previous years after 1987", 2, 2},
        {28    , "CumulativeExpenses",      Amt, 0    , Calc        , "Line 16: cumulative investment expenses", 2, 2},
        {29    , "CumulativeIncome",        Amt, 0    , Calc        , "Line 19: cumulative investment income", 2, 2},
        // Chart A, from Schedule 3 and the T657
        {30    , "TaxableCapitalGains",     Amt, 0    , Calc        , "Chart A: taxable capital gains (line 19900 of Schedule 3)", 2, 3},
        {31    , "EligibleTaxableGains",    Amt, 0    , Calc        , "Chart A: taxable capital gains eligible for the capital gains deduction", 2, 3},
        {32    , "NetCapitalLosses",        Amt, 0    , Calc        , "Chart A: net capital losses of other years deducted (line 25300)", 2, 3},
        // Amounts of the return the form reads
        {33    , "Line12000",               Amt, 0    , Calc        , "Taxable amount of dividends (line 12000)", 0, 0},
        {34    , "Line12100",               Amt, 0    , Calc        , "Interest and other investment income (line 12100)", 0, 0},
        {35    , "Line12200",               Amt, 0    , Calc        , "Net partnership income (line 12200)", 0, 0},
        {36    , "Line12600",               Amt, 0    , Calc        , "Net rental income (line 12600)", 0, 0},
        {37    , "Line22100",               Amt, 0    , Calc        , "Carrying charges and interest expenses (line 22100)", 0, 0},
        {38    , "Line22400",               Amt, 0    , Calc        , "Exploration and development expenses (line 22400)", 0, 0},
        {39    , "Line25100",               Amt, 0    , Calc        , "Limited partnership losses of other years (line 25100)", 0, 0},
    };
    // One object serves every call, including the hidden page 0 rows.
    return table;
}

// T2036 Provincial or Territorial Foreign Tax Credit (form type 34)
const FieldTable& FieldsT2036() {
    // Two entered rows: country text and the tax amount.
    static const FieldTable table{
        {1     , "Country",                 Txt, 0    , In          , "Country", 1, 1},
        {2     , "NonBusinessTax",          Amt, 0    , In          , "Non-business income tax paid", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T2209 Federal Foreign Tax Credits (form type 35)
const FieldTable& FieldsT2209() {
    static const FieldTable table{
        {1     , "Country",                 Txt, 0    , Req | Carry , "Country", 1, 1},
        {2     , "NonBusinessIncome",       Amt, 0    , In          , "Net foreign non-business income", 1, 1},
        {3     , "NonBusinessTax",          Amt, 0    , In          , "Non-business income tax paid to a foreign country", 1, 1},
        {70    , "OtherNonBusinessIncome",  Amt, 0    , In          , "Net foreign non-business income other than from property (pensions, rents of real property)", 1, 1},
        {71    , "OtherNonBusinessTax",     Amt, 0    , In          , "Foreign tax paid on that other non-business income", 1, 1},
        {61    , "SlipNonBusinessIncome",   Amt, 0    , Calc        , "Foreign non-business income from slips (T5 box 15, T3 box 25, T4PS box 37)", 1, 1},
        {62    , "SlipNonBusinessTax",      Amt, 0    , Calc        , "Foreign tax paid from slips (T5 box 16, T3 box 34, T4PS box 40)", 1, 1},
        {4     , "Adjusted",                Amt, 0    , Calc        , "Amount adjusted for the 15% limit", 1, 1},
        {65    , "DeductibleExcess",        Amt, 0    , Calc        , "Foreign tax on property income above 15% of that income, deductible on line 23200", 1, 1},
        {5     , "Credit",                  Amt, 0    , Calc        , "Federal foreign tax credit on non-business income", 1, 1},
        {6     , "ProvAmount1",             Amt, 0    , Calc        , "Provincial foreign tax credit amount 1", 1, 1},
        {7     , "ProvAmount2",             Amt, 0    , Calc        , "Provincial foreign tax credit amount 2", 1, 1},
        {8     , "ProvAmount3",             Amt, 0    , Calc        , "Provincial foreign tax credit amount 3", 1, 1},
        {20    , "NetIncomeBase",           Amt, 0    , Calc        , "Net income for the credit limit", 1, 1},
        {21    , "BasicFederalTax",         Amt, 0    , Calc        , "Basic federal tax for the credit limit", 1, 1},
        {60    , "ProvMinimumTaxAmount",    Amt, 0    , Calc        , "Provincial foreign tax credit: minimum tax amount", 1, 1},
        {72    , "BusinessIncome",          Amt, 0    , In          , "Net foreign business income (line 43900)", 1, 1},
        {73    , "BusinessTax",             Amt, 0    , In          , "Business income tax paid to a foreign country, with the country's unused credits of other years (line 43400)", 1, 1},
        {63    , "SlipBusinessIncome",      Amt, 0    , Calc        , "Foreign business income from slips (T3 box 24)", 1, 1},
        {64    , "SlipBusinessTax",         Amt, 0    , Calc        , "Foreign business income tax paid from slips (T3 box 33)", 1, 1},
        {66    , "BusinessCredit",          Amt, 0    , Calc        , "Federal foreign tax credit on business income", 1, 1},
    };
    // Returns the one federal foreign tax credit table.
    return table;
}

// T2017 Summary of Reserves on Dispositions of Capital Property (form type 37)
const FieldTable& FieldsT2017() {
    // The five entered ids from 66843 to 66905 each equal their CRA line. ReserveLastYear is
    // Carry, ReserveThisYear is entered, and Result is calculated.
    static const FieldTable table{
        {66843 , "Field66843",              Amt, 66843, In          , "Field 66843 of Form T2017", 1, 1},
        {66844 , "Field66844",              Amt, 66844, In          , "Field 66844 of Form T2017", 1, 1},
        {66850 , "Field66850",              Amt, 66850, In          , "Field 66850 of Form T2017", 1, 1},
        {66883 , "Field66883",              Amt, 66883, In          , "Field 66883 of Form T2017", 1, 1},
        {66905 , "Field66905",              Amt, 66905, In          , "Field 66905 of Form T2017", 1, 1},
        {1     , "ReserveLastYear",         Amt, 0    , Carry       , "Reserve from last year", 1, 1},
        {2     , "ReserveThisYear",         Amt, 0    , In          , "Reserve for this year", 1, 1},
        {3     , "Result",                  Amt, 0    , Calc        , "Net amount to Schedule 3", 1, 1},
    };
    // Same static object on every call.
    return table;
}

// T5013 Partnership Statement of Income (form type 38)
const FieldTable& FieldsT5013() {
    static const FieldTable table{
        {1     , "PartnershipName",         Txt, 0    , Share | Carry, "Partnership name", 1, 1, 4},
        {2     , "PartnershipKind",         Int, 0    , Share | Carry, "Kind of income (-1 none, 1 rental, 2 business, 3 professional, 4 commission, 5 farming, 6 fishing)", 1, 1, 4},
        {3     , "Province",                Int, 0    , Calc        , "Province of residence", 1, 1},
        {4     , "SIN",                     Txt, 0    , Calc        , "Social insurance number", 1, 1},
        {5     , "GrossIncome",             Amt, 8299 , Share       , "Gross income", 1, 1, 4},
        {6     , "NetIncome",               Amt, 9946 , Share | Signed       , "Net income (loss)", 1, 1, 4},
        {7     , "Address",                 Txt, 0    , Share | Carry, "Partnership address", 1, 1, 4},
        {8     , "PostalCode",              Txt, 0    , Share | Carry, "Partnership postal code", 1, 1, 4},
        {9     , "PeriodStart",             Dat, 0    , Share | Carry, "Fiscal period from", 1, 1, 4},
        {10    , "PeriodEnd",               Dat, 0    , Share | Carry, "Fiscal period to", 1, 1, 4},
        {11    , "PartnershipId",           Txt, 0    , Share | Carry, "Partnership business number", 1, 1, 4},
        {12    , "OwnershipPercent",        Amt, 0    , Share | Carry, "Your percentage of the partnership", 1, 1, 4},
        {13    , "TaxShelterId",            Txt, 0    , Share | Carry, "Tax shelter identification number", 1, 1, 4},
        {14    , "FirstIndicator",          Flg, 0    , Share | Carry, "Was 2019 the partnership's last year?", 1, 1, 4},
        {15    , "GSTNumber",               Txt, 0    , Share | Carry, "Business number (GST/HST)", 1, 1, 4},
        {16    , "PartnershipNetIncome",    Amt, 0    , Share | Signed       , "Partnership's net income (loss) before adjustments (line 9369)", 1, 1, 4},
        {17    , "LimitedPartner",          Flg, 0    , Share | Carry, "You were a limited partner, or not actively involved in the partnership", 1, 1, 4},
        {60    , "ReportingLine",           Int, 0    , Calc        , "Line of the return the net income is reported on", 1, 1, 4},
    };
    // Returns the shared table with its four-entry rows.
    return table;
}

// T1A Request for Loss Carryback (form type 39)
const FieldTable& FieldsT1A() {
    // The label of SourceAmount names nine sources, and ids 60, 61 and 70 each repeat 9 times, one
    // row per source. Worked from the labels: with A at 30,000 and deductions at 35,000, C is
    // negative and so becomes 0. With B at 12,000, D is 12,000 minus 0, which is 12,000. All rows
    // except the two entered losses are calculated.
    static const FieldTable table{
        {1     , "NonCapitalLoss",          Amt, 0    , In          , "Non-capital loss to carry back", 1, 1},
        {2     , "NetCapitalLoss",          Amt, 0    , In          , "Net capital loss to carry back", 1, 1},
        {3     , "Date",                    Dat, 0    , Calc        , "Date", 1, 1},
        {70    , "SourceAmount",            Amt, 0    , Calc        , "Income or loss by source (employment, investment, partnership, rental, business, professional, commission, farming, fishing)", 1, 1, 9},
        {71    , "OtherIncome",             Amt, 0    , Calc        , "Taxable capital gains, non-taxable income and income from other sources", 1, 1},
        {72    , "OtherLosses",             Amt, 0    , Calc        , "Net capital losses of other years, capital gains deduction, business investment loss and the deductions of lines 24400 to 25600", 1, 1},
        {73    , "Deductions",              Amt, 0    , Calc        , "Amounts on lines 20800, 21000, 21300, 21400, 21500, 21900, 22000, 22200, 22215, 22300, 23200 and 23500", 1, 1},
        {60    , "SourceIncome",            Amt, 0    , Calc        , "Income", 1, 1, 9},
        {61    , "SourceLoss",              Amt, 0    , Calc        , "Loss", 1, 1, 9},
        {62    , "TotalA",                  Amt, 0    , Calc        , "Subtotal A (income)", 1, 1},
        {63    , "TotalB",                  Amt, 0    , Calc        , "Subtotal B (loss)", 1, 1},
        {64    , "SubtotalC",               Amt, 0    , Calc        , "Subtotal C: amount A minus the deductions (if negative, 0)", 1, 1},
        {65    , "LossD",                   Amt, 0    , Calc        , "Non-capital loss D: amount B minus amount C (if negative, 0)", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T657 Calculation of Capital Gains Deduction for 2019 (form type 40)
const FieldTable& FieldsT657() {
    static const FieldTable table{
        {1     , "Available",               Amt, 0    , Calc        , "Capital gains deduction available", 1, 1},
        {25400 , "Deduction",               Amt, 25400, Calc        , "Capital gains deduction (line 25400)", 1, 1},
        // Part 1: annual gains limit for 2019
        {10    , "QualifiedGains",          Amt, 0    , Calc        , "Line 1: total of lines 10700 and 11000 of Schedule 3", 1, 1},
        {11    , "QualifiedReserves",       Amt, 0    , In          , "Line 2: reserves on qualified property brought into income (Form T2017)", 1, 1},
        {12    , "NetQualifiedGains",       Amt, 0    , Calc        , "Line 3: total net capital gains (line 1 plus line 2)", 1, 1},
        {13    , "TaxableQualifiedGains",   Amt, 0    , Calc        , "Line 4: total taxable capital gains (line 3 x 1/2)", 1, 1},
        {14    , "TaxableCapitalGains",     Amt, 0    , Calc        , "Line 5: taxable capital gains or net capital losses (line 19900 of Schedule 3)", 1, 1},
        {15    , "T3GainsHalf",             Amt, 0    , Calc        , "Line 6: line 17600 of Schedule 3 x 1/2", 1, 1},
        {16    , "Line7",                   Amt, 0    , Calc        , "Line 7: line 5 minus line 6", 1, 1},
        {17    , "EligibleTaxableGains",    Amt, 0    , Calc        , "Line 8: 2019 eligible taxable capital gains", 1, 1},
        {18    , "NetCapitalLosses",        Amt, 0    , Calc        , "Line 9: net capital losses of other years deducted in 2019 (line 25300)", 1, 1},
        {19    , "LossesAgainstOtherGains", Amt, 0    , Calc        , "Line 10: net capital losses applied against gains not eligible for the deduction (Form T936, Chart A)", 1, 1},
        {20    , "Line11",                  Amt, 0    , Calc        , "Line 11: line 9 minus line 10", 1, 1},
        {21    , "BusinessInvestmentLosses", Amt, 0   , Calc        , "Line 12: allowable business investment losses (line 21700)", 1, 1},
        {22    , "Line13",                  Amt, 0    , Calc        , "Line 13: line 11 plus line 12", 1, 1},
        {23    , "AnnualGainsLimit",        Amt, 0    , Calc        , "Line 14: annual gains limit for 2019", 1, 1},
        // Part 2: cumulative gains limit at the end of 2019
        {24    , "PriorAnnualLimits",       Amt, 0    , Carry       , "Total of your annual gains limits for 1985 to 2018", 1, 1},
        {25    , "CumulativeAnnualLimits",  Amt, 0    , Calc        , "Annual gains limits for 1985 to 2019", 1, 1},
        {26    , "PriorDeductions",         Amt, 0    , Carry       , "Capital gains deductions claimed for 1985 to 2018", 1, 1},
        {27    , "CNIL",                    Amt, 0    , Calc        , "Cumulative net investment loss at the end of 2019 (Form T936)", 1, 1},
        {28    , "Subtractions",            Amt, 0    , Calc        , "Earlier deductions plus the CNIL", 1, 1},
        {29    , "CumulativeGainsLimit",    Amt, 0    , Calc        , "Cumulative gains limit at the end of 2019", 1, 1},
        // The lifetime limit
        {30    , "SharesLimit",             Amt, 0    , Calc        , "Capital gains deduction limit for 2019", 1, 1},
        {31    , "SharesRoom",              Amt, 0    , Calc        , "Limit less the deductions of earlier years", 1, 1},
        {32    , "FarmFishLimit",           Amt, 0    , Calc        , "Limit for qualified farm or fishing property", 1, 1},
        {33    , "FarmFishGains",           Amt, 0    , Calc        , "Taxable capital gains on qualified farm or fishing property (line 11000 x 1/2)", 1, 1},
        {34    , "FarmFishRoom",            Amt, 0    , Calc        , "Farm or fishing limit less the deductions of earlier years", 1, 1},
        {35    , "LifetimeLimit",           Amt, 0    , Calc        , "Deduction the lifetime limit leaves", 1, 1},
        {36    , "Claim",                   Amt, 0    , In          , "Capital gains deduction you choose to claim (leave empty to claim the amount available)", 1, 1},
        // Amounts of the return the form reads
        {37    , "Line10700",               Amt, 0    , Calc        , "Schedule 3, line 10700", 0, 0},
        {38    , "Line11000",               Amt, 0    , Calc        , "Schedule 3, line 11000", 0, 0},
        {39    , "Line17600",               Amt, 0    , Calc        , "Schedule 3, line 17600", 0, 0},
        {40    , "Line21700",               Amt, 0    , Calc        , "Allowable business investment losses (line 21700)", 0, 0},
    };
    // Claim, id 36, is the only entered row besides QualifiedReserves. It comes from the same
    // shared object as the rows it overrides.
    return table;
}

// T2222 Northern Residents Deductions - 2019 (form type 49)
const FieldTable& FieldsT2222() {
    // The four residence periods use ids 2, 30, 31 and 32, with the later periods listed first.
    // Zone is 1 for northern and 2 for intermediate, according to its label. Deduction, id 25500,
    // is the only row with a CRA line.
    static const FieldTable table{
        {30    , "Days2",                   Int, 0    , In          , "Days of residence in the zone (second period)", 1, 1},
        {31    , "Days3",                   Int, 0    , In          , "Days of residence in the zone (third period)", 1, 1},
        {32    , "Days4",                   Int, 0    , In          , "Days of residence in the zone (fourth period)", 1, 1},
        {1     , "Zone",                    Int, 0    , In          , "Prescribed zone (1 northern, 2 intermediate)", 1, 1},
        {2     , "Days",                    Int, 0    , In          , "Days of residence in the zone", 1, 1},
        {3     , "TravelBenefits",          Amt, 0    , Calc        , "Travel benefits", 1, 1},
        {4     , "HousingBenefits",         Amt, 0    , Calc        , "Housing benefits", 1, 1},
        {25500 , "Deduction",               Amt, 25500, Calc        , "Northern residents deductions (line 25500)", 1, 1},
        {5     , "AdditionalDays",          Int, 0    , In          , "Days that qualify for the additional residency amount", 1, 1},
        {6     , "TravelCosts",             Amt, 0    , In          , "Travel costs of the trips the benefits are for", 1, 1},
        {7     , "NetIncome",               Amt, 0    , Calc        , "Net income (line 23600)", 1, 1},
        {8     , "ResidencyDeduction",      Amt, 0    , Calc        , "Residency deduction", 1, 1},
        {9     , "TravelDeduction",         Amt, 0    , Calc        , "Travel deduction", 1, 1},
    };
    // Returns the one T2222 table.
    return table;
}

// T2121 Statement of Fishing Activities (form type 51)
const FieldTable& FieldsT2121() {
    // Field5345, id 5345 with a matching CRA line, is entered and listed first. The identity rows
    // reuse the farming table's ids 1 and 40 to 52, with three partner rows. GrossIncome 8000 and
    // Expenses 9368 are Share only; 9369 and 9946 are calculated. PostalCode, id 60, is entered.
    static const FieldTable table{
        {5345  , "Field5345",               Amt, 5345 , In          , "Field 5345 of Form T2121", 1, 1},
        {1     , "BusinessName",            Txt, 0    , Req | Share | Carry, "Name of business", 1, 1},
        {40    , "Industry",                Txt, 0    , Share | Carry, "Industry code", 1, 1},
        {42    , "PeriodStart",             Dat, 0    , Share | Carry, "Fiscal period from", 1, 1},
        {43    , "PeriodEnd",               Dat, 0    , Share | Carry, "Fiscal period to", 1, 1},
        {44    , "PartnershipId",           Txt, 0    , Share | Carry, "Partnership business number", 1, 1},
        {45    , "OwnershipPercent",        Amt, 0    , Share | Carry, "Your percentage of the partnership", 1, 1},
        {46    , "TaxShelterId",            Txt, 0    , Share | Carry, "Tax shelter identification number", 1, 1},
        {48    , "GSTNumber",               Txt, 0    , Share | Carry, "Business number (GST/HST)", 1, 1},
        {47    , "Partnership",             Flg, 0    , Share | Carry, "Were you a partner of the fishing business?", 1, 1},
        {49    , "FirstIndicator",          Flg, 0    , Share | Carry, "Was 2019 your last year of fishing?", 1, 1},
        {50    , "PartnerLastName",         Txt, 0    , Share | Carry, "Partner: last name", 1, 1, 3},
        {51    , "PartnerFirstName",        Txt, 0    , Share | Carry, "Partner: first name", 1, 1, 3},
        {52    , "PartnerPercent",          Amt, 0    , Share | Carry, "Partner: percentage of ownership", 1, 1, 3},
        {8000  , "GrossIncome",             Amt, 8000 , Share       , "Gross fishing income", 1, 1},
        {9368  , "Expenses",                Amt, 9368 , Share       , "Total fishing expenses", 1, 1},
        {9369  , "Net",                     Amt, 9369 , Calc        , "Net income (loss) before adjustments", 1, 1},
        {9946  , "NetIncome",               Amt, 9946 , Calc        , "Your net income (loss)", 1, 1},
        {30    , "OwnerName",               Txt, 0    , Calc        , "Your name", 1, 1},
        {31    , "OwnerSIN",                Txt, 0    , Calc        , "Your social insurance number", 1, 1},
        {60    , "PostalCode",              Txt, 0    , In          , "Postal code of the business address", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T1-DD(1) Direct Deposit Request - Individuals (form type 52)
const FieldTable& FieldsT1DD() {
    // The three bank numbers are entered as text, not Int, so any leading zeros stay as typed.
    // Names, SIN and the request flag are calculated.
    static const FieldTable table{
        {1     , "Branch",                  Txt, 0    , In          , "Branch number", 1, 1},
        {2     , "Institution",             Txt, 0    , In          , "Institution number", 1, 1},
        {3     , "Account",                 Txt, 0    , In          , "Account number", 1, 1},
        {4     , "FirstName",               Txt, 0    , Calc        , "First name", 1, 1},
        {5     , "LastName",                Txt, 0    , Calc        , "Last name", 1, 1},
        {6     , "SIN",                     Txt, 0    , Calc        , "Social insurance number", 1, 1},
        {7     , "DepositRequested",        Flg, 0    , Calc        , "Direct deposit requested", 1, 1},
    };
    // Returns the shared direct deposit table.
    return table;
}

// RC71 Discounter's Statement (form type 53)
const FieldTable& FieldsRC71() {
    // Name and amount are entered; code, address and phone are calculated text.
    static const FieldTable table{
        {1     , "DiscounterName",          Txt, 0    , In          , "Discounter", 1, 1},
        {2     , "Amount",                  Amt, 0    , In          , "Amount paid", 1, 1},
        {3     , "DesignationCode",         Txt, 0    , Calc        , "Discounter's designation code", 1, 1},
        {4     , "DiscounterAddress",       Txt, 0    , Calc        , "Discounter's address", 1, 1},
        {5     , "DiscounterPhone",         Txt, 0    , Calc        , "Discounter's telephone number", 1, 1},
    };
    // Same static object on every call.
    return table;
}

// T5004 Claim for Tax Shelter Loss or Deduction (form type 55)
const FieldTable& FieldsT5004() {
    // Two entered rows: shelter number as text and loss as an amount.
    static const FieldTable table{
        {1     , "ShelterNumber",           Txt, 0    , In          , "Tax shelter identification number", 1, 1},
        {2     , "Loss",                    Amt, 0    , In          , "Loss or deduction claimed", 1, 1},
    };
    // Returns the one T5004 table.
    return table;
}

// CPT20 Election to Pay Canada Pension Plan Contributions (form type 57)
const FieldTable& FieldsCPT20() {
    static const FieldTable table{
        {1     , "Elected",                 Int, 0    , In          , "Election to pay CPP on other employment income (1 yes)", 1, 1},
        {2     , "ElectedF399",             Int, 0    , In          , "Election made on line 399", 1, 1},
        {3     , "CPPForm",                 Int, 0    , Calc        , "CPP form setting (-100 none)", 1, 1},
        {4     , "EntryPensionable",        Amt, 0    , Calc        , "Pensionable earnings", 1, 1, 6},
        {5     , "EntryBox16",              Amt, 0    , Calc        , "Box 16", 1, 1, 6},
        {6     , "EntryBox17",              Amt, 0    , Calc        , "Box 17", 1, 1, 6},
        {7     , "Amount1",                 Amt, 0    , Calc        , "Other employment earnings you elect to pay CPP contributions on (line 50373)", 1, 1},
        {8     , "Amount2",                 Amt, 0    , Calc        , "Employment earnings on T4 slips without CPP or QPP contributions that you elect to pay CPP contributions on (line 50399)", 1, 1},
        {60    , "UnenteredSlips",          Int, 0    , Calc        , "T4 slips beyond the entries of this form", 1, 1},
        {61    , "OtherEarnings",           Amt, 0    , In          , "Other employment earnings not shown on a T4 slip (gross amount earned)", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T777 Statement of Employment Expenses (form type 59)
const FieldTable& FieldsT777() {
    // EmployerName is Req | Carry. The three expense ids 9060, 9200 and 9281 are entered, and
    // Total, id 9368, is calculated, each id equal to its CRA line. Id 9368 also appears in the
    // fishing and business tables as Share expenses; ids only need to differ within a single
    // table.
    static const FieldTable table{
        {1     , "EmployerName",            Txt, 0    , Req | Carry , "Employer", 1, 1},
        {9060  , "Salaries",                Amt, 9060 , In          , "Salaries paid", 1, 1},
        {9200  , "Travel",                  Amt, 9200 , In          , "Travel expenses", 1, 1},
        {9281  , "MotorVehicle",            Amt, 9281 , In          , "Motor vehicle expenses", 1, 1},
        {9368  , "Total",                   Amt, 9368 , Calc        , "Total expenses", 1, 1},
    };
    // Returns the shared T777 table.
    return table;
}

// T1219 Provincial or Territorial Alternative Minimum Tax (form type 89)
const FieldTable& FieldsT1219() {
    // One calculated amount, id 1.
    static const FieldTable table{
        {1     , "Tax",                     Amt, 0    , Calc        , "Provincial minimum tax", 1, 1},
    };
    // Same object on every call.
    return table;
}

// TL2 Claim for Meals and Lodging Expenses (form type 92)
const FieldTable& FieldsTL2() {
    // EmployerName is Req | Carry. Names and SIN are calculated, meals and lodging are entered,
    // and Total is calculated.
    static const FieldTable table{
        {1     , "EmployerName",            Txt, 0    , Req | Carry , "Employer", 1, 1},
        {2     , "FirstName",               Txt, 0    , Calc        , "First name", 1, 1},
        {3     , "LastName",                Txt, 0    , Calc        , "Last name", 1, 1},
        {4     , "SIN",                     Txt, 0    , Calc        , "SIN", 1, 1},
        {5     , "Meals",                   Amt, 0    , In          , "Meals", 1, 1},
        {6     , "Lodging",                 Amt, 0    , In          , "Lodging", 1, 1},
        {7     , "Total",                   Amt, 0    , Calc        , "Total claim", 1, 1},
    };
    // Returns the one TL2 table.
    return table;
}

// T183 Information Return for Electronic Filing of an Individual's Income Tax and Benefit Return (form type 96)
const FieldTable& FieldsT183() {
    // The five ThisYear rows are ids 7, 8, 9, 13 and 14. Ids 13, 14 and 19 are on page 0, tab 0.
    // Ids 1 to 6, 19 and 20 to 27 are calculated, while 10 to 12, 15 to 18 and 28 to 30 are
    // entered. Contact1 and Contact2 are text rows whose labels describe the choice as 0 for the
    // tax preparer and 1 for the client.
    static const FieldTable table{
        {1     , "EmailConsent",            Flg, 0    , Calc        , "Consent to online mail", 1, 1},
        {2     , "Phone",                   Txt, 0    , Calc        , "Telephone number", 1, 1},
        {3     , "BusinessName",            Txt, 0    , Calc        , "Electronic filer's business name", 1, 1},
        {4     , "FilerId",                 Txt, 0    , Calc        , "EFILE number", 1, 1},
        {5     , "FilerPassword",           Txt, 0    , Calc        , "EFILE password", 1, 1},
        {6     , "SoftwareCode",            Txt, 0    , Calc        , "Software code", 1, 1},
        {7     , "DCN",                     Txt, 0    , ThisYear    , "Document control number", 1, 1},
        {8     , "PadAmount",               Amt, 0    , ThisYear    , "Pre-authorized debit amount", 1, 1},
        {9     , "PadDate",                 Dat, 0    , ThisYear    , "Pre-authorized debit date", 1, 1},
        {10    , "PadBranch",               Txt, 0    , In          , "PAD branch number", 1, 1},
        {11    , "PadInstitution",          Txt, 0    , In          , "PAD institution number", 1, 1},
        {12    , "PadAccount",              Txt, 0    , In          , "PAD account number", 1, 1},
        {13    , "AgreementTime",           Dat, 0    , ThisYear    , "Time the debit agreement was sent", 0, 0},
        {14    , "Confirmation",            Txt, 0    , ThisYear    , "Debit agreement confirmation", 0, 0},
        {15    , "Contact1",                Txt, 0    , In          , "Whom the CRA contacts before the assessment (0 tax preparer, 1 client)", 1, 1},
        {16    , "Contact2",                Txt, 0    , In          , "Whom the CRA contacts after the assessment (0 tax preparer, 1 client)", 1, 1},
        {17    , "PreparerCorporation",     Int, 0    , In          , "The electronic filer is a corporation", 1, 1},
        {18    , "FilerExpiry",             Dat, 0    , In          , "Representation expiry date", 1, 1},
        {19    , "RequestCount",            Int, 0    , Calc        , "Requests made in this session", 0, 0},
        {20    , "FirstName",               Txt, 0    , Calc        , "First name", 1, 1},
        {21    , "LastName",                Txt, 0    , Calc        , "Last name", 1, 1},
        {22    , "SIN",                     Txt, 0    , Calc        , "Social insurance number", 1, 1},
        {23    , "TotalIncome",             Amt, 0    , Calc        , "Total income (line 15000)", 1, 1},
        {24    , "TaxableIncome",           Amt, 0    , Calc        , "Taxable income (line 26000)", 1, 1},
        {25    , "Credits",                 Amt, 0    , Calc        , "Federal non-refundable tax credits (line 35000)", 1, 1},
        {26    , "Refund",                  Amt, 0    , Calc        , "Refund (line 48400)", 1, 1},
        {27    , "BalanceOwing",            Amt, 0    , Calc        , "Balance owing (line 48500)", 1, 1},
        {28    , "OwnPadAmount",            Int, 0    , In          , "Debit an amount other than the balance owing", 1, 1},
        {29    , "PreparerRepresents",      Int, 0    , In          , "The electronic filer represents the taxpayer with the CRA", 1, 1},
        {30    , "ExpressNOA",              Int, 0    , In          , "Express NOA: the electronic filer receives the notice of assessment online", 1, 1},
    };
    // Same static object on every call.
    return table;
}

// T1153 Joint Election for Tax Payable (deceased) (form type 97)
const FieldTable& FieldsT1153() {
    // All nine rows are calculated text, so nothing on this form is typed in.
    static const FieldTable table{
        {1     , "Name",                    Txt, 0    , Calc        , "Name", 1, 1},
        {2     , "SIN",                     Txt, 0    , Calc        , "SIN", 1, 1},
        {3     , "BusinessName",            Txt, 0    , Calc        , "Business name", 1, 1},
        {4     , "DesignationCode",         Txt, 0    , Calc        , "Designation code", 1, 1},
        {5     , "BusinessAddress",         Txt, 0    , Calc        , "Address", 1, 1},
        {6     , "FilerId",                 Txt, 0    , Calc        , "EFILE number", 1, 1},
        {7     , "BusinessCity",            Txt, 0    , Calc        , "City", 1, 1},
        {8     , "BusinessProvince",        Txt, 0    , Calc        , "Province", 1, 1},
        {9     , "BusinessPostalCode",      Txt, 0    , Calc        , "Postal code", 1, 1},
    };
    // Returns the shared table.
    return table;
}

// T1135 Foreign Income Verification Statement (form type 101)
const FieldTable& FieldsT1135() {
    // Category is marked Req alone. Country, MaxCost and Income repeat 20 times each, one set per
    // foreign property entry. The submission rows 11, 12 and 14 are ThisYear on page 0, with
    // SubmitStatus 1 for accepted and -1 for failed. The name and address rows 15 to 21 are
    // calculated.
    static const FieldTable table{
        {1     , "Category",                Int, 0    , Req         , "Reporting method (1 simplified, 2 detailed)", 1, 1},
        {2     , "FirstName",               Txt, 0    , Calc        , "First name", 1, 1},
        {3     , "LastName",                Txt, 0    , Calc        , "Last name", 1, 1},
        {4     , "SIN",                     Txt, 0    , Calc        , "SIN", 1, 1},
        {5     , "Country",                 Txt, 0    , In          , "Country code", 1, 1, 20},
        {6     , "MaxCost",                 Amt, 0    , In          , "Maximum cost during the year", 1, 1, 20},
        {7     , "Income",                  Amt, 0    , In          , "Income", 1, 1, 20},
        {11    , "SubmitStatus",            Int, 0    , ThisYear    , "Submission status (1 accepted, -1 failed)", 0, 0},
        {12    , "ConfirmationNumber",      Txt, 0    , ThisYear    , "Confirmation number", 0, 0},
        {14    , "SubmitTime",              Txt, 0    , ThisYear    , "Submission time", 0, 0},
        {15    , "RestOfName",              Txt, 0    , Calc        , "Middle names", 1, 1},
        {16    , "Street",                  Txt, 0    , Calc        , "Street", 1, 1},
        {17    , "City",                    Txt, 0    , Calc        , "City", 1, 1},
        {18    , "PostalCode",              Txt, 0    , Calc        , "Postal code", 1, 1},
        {19    , "Phone",                   Txt, 0    , Calc        , "Telephone number", 1, 1},
        {20    , "CountryCode",             Txt, 0    , Calc        , "Country code", 1, 1},
        {21    , "Date",                    Dat, 0    , Calc        , "Date", 1, 1},
    };
    // One object for every call, holding the twenty-entry rows and the submission state.
    return table;
}

// T1-M Moving Expenses Deduction (form type 102)
const FieldTable& FieldsT1M() {
    static const FieldTable table{
        {1     , "Year",                    Txt, 0    , Calc        , "Year", 1, 1},
        {2     , "LastName",                Txt, 0    , Calc        , "Last name", 1, 1},
        {3     , "FirstName",               Txt, 0    , Calc        , "First name", 1, 1},
        {4     , "SIN",                     Txt, 0    , Calc        , "SIN", 1, 1},
        {5     , "OldAddress",              Txt, 0    , In          , "Old address", 1, 1},
        {6     , "NewAddress",              Txt, 0    , In          , "New address", 1, 1},
        {7     , "Expenses",                Amt, 0    , In          , "Moving expenses", 1, 1},
        {8     , "MovingAmount",            Amt, 0    , Carry       , "Moving expenses carried forward", 1, 1},
        {9     , "Deduction",               Amt, 0    , Calc        , "Allowable moving expenses (line 21900)", 1, 1},
        {10    , "Reimbursements",          Amt, 0    , In          , "Reimbursements and allowances not included in income", 1, 1},
        {11    , "NewLocationIncome",       Amt, 0    , In          , "Net eligible income earned at the new location", 1, 1},
        {12    , "UnusedCarryForward",      Amt, 0    , Calc        , "Moving expenses available to carry forward to 2020", 1, 1},
        {13    , "DistanceOld",             Amt, 0    , In          , "Distance from the old home to the new work or school location (km)", 1, 1},
        {14    , "DistanceNew",             Amt, 0    , In          , "Distance from the new home to the new work or school location (km)", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T1223 Clergy Residence Deduction (form type 103)
const FieldTable& FieldsT1223() {
    // Identity rows 1 to 5 are calculated. Deduction, id 23100, matches its CRA line.
    // ProvidedResidenceSlips, id 60, is calculated from slips and sits beside the entered
    // ProvidedResidence, id 10, so the two sources stay apart.
    static const FieldTable table{
        {1     , "LastName",                Txt, 0    , Calc        , "Last name", 1, 1},
        {2     , "FirstName",               Txt, 0    , Calc        , "First name", 1, 1},
        {3     , "Year",                    Txt, 0    , Calc        , "Year", 1, 1},
        {4     , "SIN",                     Txt, 0    , Calc        , "SIN", 1, 1},
        {5     , "Address",                 Txt, 0    , Calc        , "Address", 1, 1},
        {6     , "Rent",                    Amt, 0    , In          , "Rent paid, or fair rental value, with utilities", 1, 1},
        {23100 , "Deduction",               Amt, 23100, Calc        , "Clergy residence deduction (line 23100)", 1, 1},
        {7     , "Remuneration",            Amt, 0    , In          , "Income from qualifying employment", 1, 1},
        {8     , "EmploymentDeductions",    Amt, 0    , In          , "Deductions claimed against that income", 1, 1},
        {9     , "Months",                  Int, 0    , In          , "Number of months of qualifying employment in 2019", 1, 1},
        {10    , "ProvidedResidence",       Amt, 0    , In          , "Value of the residence provided by the employer, not on a T4 slip", 1, 1},
        {11    , "OtherClaims",             Amt, 0    , In          , "Amounts others claim for the same accommodation", 1, 1},
        {12    , "PartB",                   Amt, 0    , Calc        , "Deduction for a residence owned or rented", 1, 1},
        {60    , "ProvidedResidenceSlips",  Amt, 0    , Calc        , "Value of the residence provided, from the T4 slips (box 30)", 1, 1},
    };
    // Returns the one T1223 table.
    return table;
}

// T746 Calculating Your Deduction for Refund of Unused RRSP, PRPP, and SPP Contributions (form type 105)
const FieldTable& FieldsT746() {
    static const FieldTable table{
        {1     , "Refund",                  Amt, 0    , In          , "Refund of unused contributions received in 2019 (T4RSP, T4RIF or T4A slips)", 1, 1},
        {2     , "Deduction",               Amt, 0    , Calc        , "Deduction (line 23200)", 1, 1},
        {3     , "UnusedContributions",     Amt, 0    , In          , "Unused RRSP, PRPP and SPP contributions the refund is for", 1, 1},
        {4     , "DeductedOrDesignated",    Amt, 0    , In          , "Part of those contributions deducted or designated as a repayment", 1, 1},
    };
    // Same static object on every call.
    return table;
}

// T1229 Statement of Exploration and Development Expenses and Depletion Allowance (form type 107)
const FieldTable& FieldsT1229() {
    // One entered amount feeds three calculated results, ids 2 to 4.
    static const FieldTable table{
        {1     , "Expenses",                Amt, 0    , In          , "Exploration and development expenses", 1, 1},
        {2     , "Result1",                 Amt, 0    , Calc        , "Deduction", 1, 1},
        {3     , "Result2",                 Amt, 0    , Calc        , "Investment tax credit", 1, 1},
        {4     , "Result3",                 Amt, 0    , Calc        , "Other", 1, 1},
    };
    // Returns the shared table.
    return table;
}

// T1273 Statement A - Harmonized AgriInvest and AgriStability Programs Information and Statement of Farming Activities for Individuals (form type 109)
const FieldTable& FieldsT1273() {
    // FarmName is Req | Share | Carry. AllowableNet, id 9659, is Share only here, while the T1163
    // table marks it Calc | Share. NetIncome 9946 is calculated.
    static const FieldTable table{
        {1     , "FarmName",                Txt, 0    , Req | Share | Carry, "Farm name", 1, 1},
        {9659  , "AllowableNet",            Amt, 9659 , Share       , "Allowable net sales", 1, 1},
        {9946  , "NetIncome",               Amt, 9946 , Calc        , "Your net income (loss)", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T1170 Capital Gains on Gifts of Certain Capital Property (form type 113)
const FieldTable& FieldsT1170() {
    // Proceeds and Cost are entered, and Gain is calculated. Schedule 3's T1170Gifts row repeats 6
    // times and names proceeds, cost and gain.
    static const FieldTable table{
        {1     , "Proceeds",                Amt, 0    , In          , "Proceeds", 1, 1},
        {2     , "Cost",                    Amt, 0    , In          , "Adjusted cost base", 1, 1},
        {3     , "Gain",                    Amt, 0    , Calc        , "Capital gain", 1, 1},
    };
    // Returns the one T1170 table.
    return table;
}

// T1-ADJ T1 Adjustment Request (form type 116)
const FieldTable& FieldsT1ADJ() {
    // Line, Previous and Change repeat 10 times, so up to ten line changes can be made, with Line
    // stored as text. Year is an entered Int; date, name and SIN are calculated.
    static const FieldTable table{
        {1     , "Year",                    Int, 0    , In          , "Tax year", 1, 1},
        {2     , "Line",                    Txt, 0    , In          , "Line number", 1, 1, 10},
        {3     , "Previous",                Amt, 0    , In          , "Amount previously assessed", 1, 1, 10},
        {4     , "Change",                  Amt, 0    , In          , "Amount of change", 1, 1, 10},
        {5     , "Date",                    Dat, 0    , Calc        , "Date", 1, 1},
        {6     , "Name",                    Txt, 0    , Calc        , "Name (last name, first name)", 1, 1},
        {7     , "SIN",                     Txt, 0    , Calc        , "Social insurance number", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T1013 Authorizing or Cancelling a Representative (form type 117)
const FieldTable& FieldsT1013() {
    // The submission rows 11 to 14 are ThisYear on page 0, with SubmitStatus 1 for accepted and -1
    // for failed. RepId and Level are Req | Carry, and Level is 1 for view or 2 for view and
    // update. The representative rows 17 to 24 and the access rows 8 and 9 are Carry. Ids 1 to 5,
    // 10, 15 and 16 are calculated.
    static const FieldTable table{
        {1     , "SoftwareId",              Txt, 0    , Calc        , "Software identification", 1, 1},
        {10    , "EfilerNumber",            Txt, 0    , Calc        , "EFILE number", 1, 1},
        {11    , "SubmitStatus",            Int, 0    , ThisYear    , "Submission status (1 accepted, -1 failed)", 0, 0},
        {12    , "ConfirmationNumber",      Txt, 0    , ThisYear    , "Confirmation number", 0, 0},
        {13    , "ErrorText",               Txt, 0    , ThisYear    , "Submission error", 0, 0},
        {14    , "SubmitTime",              Txt, 0    , ThisYear    , "Submission time", 0, 0},
        {2     , "FirstName",               Txt, 0    , Calc        , "First name", 1, 1},
        {3     , "LastName",                Txt, 0    , Calc        , "Last name", 1, 1},
        {4     , "SIN",                     Txt, 0    , Calc        , "SIN", 1, 1},
        {5     , "PostalCode",              Txt, 0    , Calc        , "Postal code", 1, 1},
        {6     , "RepId",                   Txt, 0    , Req | Carry , "RepID, GroupID or business number", 1, 1},
        {7     , "Level",                   Int, 0    , Req | Carry , "Level of authorization (1 view, 2 view and update)", 1, 1},
        {8     , "OnlineAccess",            Flg, 0    , Carry       , "Online access", 1, 1},
        {9     , "ExpiryDate",              Dat, 0    , Carry       , "Expiry date", 1, 1},
        {15    , "Date",                    Dat, 0    , Calc        , "Date", 1, 1},
        {16    , "Phone",                   Txt, 0    , Calc        , "Telephone number", 1, 1},
        // The representative, from the preparer's settings
        {17    , "RepFirstName",            Txt, 0    , Carry       , "Representative's first name", 1, 1},
        {18    , "RepLastName",             Txt, 0    , Carry       , "Representative's last name", 1, 1},
        {19    , "GroupId",                 Txt, 0    , Carry       , "GroupID", 1, 1},
        {20    , "GroupName",               Txt, 0    , Carry       , "Group name", 1, 1},
        {21    , "BusinessNumber",          Txt, 0    , Carry       , "Business number (BN)", 1, 1},
        {22    , "BusinessName",            Txt, 0    , Carry       , "Name of business", 1, 1},
        {23    , "MailAddress",             Txt, 0    , Carry       , "Representative's mailing address", 1, 1},
        {24    , "RepPhone",                Txt, 0    , Carry       , "Representative's telephone number", 1, 1},
    };
    // Returns the shared T1013 table.
    return table;
}

// T1032 Joint Election to Split Pension Income (form type 118)
const FieldTable& FieldsT1032() {
    static const FieldTable table{
        {68026 , "Field68026",              Amt, 68026, In          , "Field 68026 of Form T1032", 1, 1},
        {68040 , "Field68040",              Amt, 68040, In          , "Field 68040 of Form T1032", 1, 1},
        {68050 , "Field68050",              Amt, 68050, In          , "Field 68050 of Form T1032", 1, 1},
        {1     , "Role",                    Int, 0    , In          , "0 pensioner, 1 pension transferee", 1, 1},
        {2     , "EligiblePension",         Amt, 0    , Calc        , "Eligible pension income", 1, 1},
        {3     , "MaxSplit",                Amt, 0    , Calc        , "Maximum split-pension amount", 1, 1},
        {4     , "ElectedSplit",            Amt, 0    , Share       , "Elected split-pension amount", 1, 1},
        {5     , "OtherName",               Txt, 0    , In          , "Spouse's name", 1, 1},
        {6     , "OtherSIN",                Txt, 0    , In          , "Spouse's SIN", 1, 1},
        {7     , "TransferredTax",          Amt, 0    , Calc        , "Tax deducted transferred", 1, 1},
        {8     , "PensionerAmount",         Amt, 0    , Calc        , "Pensioner's pension amount", 1, 1},
        {9     , "TransfereeAmount",        Amt, 0    , Calc        , "Transferee's pension amount", 1, 1},
        {10    , "Election",                Int, 0    , Share       , "Election setting", 1, 1},
        {11    , "TaxAfterSplit",           Amt, 0    , Calc        , "Tax of the return with the split (lines 42000, 42100 and 42800)", 1, 1},
        {12    , "TaxWithoutSplit",         Amt, 0    , Calc        , "Tax of the return without the split (lines 42000, 42100 and 42800)", 1, 1},
        {13    , "SplitSaving",             Amt, 0    , Calc        , "Tax saved by the split", 1, 1},
        {5344  , "F5344",                   Amt, 0    , Calc        , "Amount 5344", 1, 1},
        // The two blocks of the election, filled by the calculation
        {60    , "PensionerLastName",       Txt, 0    , Calc        , "Pensioner: last name", 1, 1},
        {61    , "PensionerFirstName",      Txt, 0    , Calc        , "Pensioner: first name", 1, 1},
        {62    , "PensionerSIN",            Txt, 0    , Calc        , "Pensioner: social insurance number", 1, 1},
        {63    , "PensionerAge",            Int, 0    , Calc        , "Pensioner: age", 1, 1},
        {64    , "PensionerAddress",        Txt, 0    , Calc        , "Pensioner: address", 1, 1},
        {65    , "PensionerPostalCode",     Txt, 0    , Calc        , "Pensioner: postal code", 1, 1},
        {66    , "TransfereeLastName",      Txt, 0    , Calc        , "Pension transferee: last name", 1, 1},
        {67    , "TransfereeFirstName",     Txt, 0    , Calc        , "Pension transferee: first name", 1, 1},
        {68    , "TransfereeSIN",           Txt, 0    , Calc        , "Pension transferee: social insurance number", 1, 1},
        {69    , "TransfereeAge",           Int, 0    , Calc        , "Pension transferee: age", 1, 1},
        {70    , "TransfereeAddress",       Txt, 0    , Calc        , "Pension transferee: address", 1, 1},
        {71    , "TransfereePostalCode",    Txt, 0    , Calc        , "Pension transferee: postal code", 1, 1},
        {72    , "TransfereeEligiblePension", Amt, 0  , Calc        , "Pension transferee: eligible pension income", 1, 1},
        {73    , "PensionerOtherPension",   Amt, 0    , Calc        , "Pensioner: pension income at 65 or over", 1, 1},
        {74    , "SlipPensionT4A",          Amt, 0    , Calc        , "Pension or superannuation (box 16 of all T4A slips)", 1, 1},
        {75    , "SlipPensionRCA",          Amt, 0    , Calc        , "Amounts paid from an RCA (box 14 of all T4A-RCA slips)", 1, 1},
        // The pensioner's income tax deducted on the eligible pension (T4A box 22
        // and T4RIF box 28 of the slips with pension)
        {20    , "TaxDeductedOnPension",    Amt, 0    , Calc        , "Income tax deducted on the eligible pension income", 1, 1},
        {6803  , "Months",                  Amt, 0    , In          , "Number of months married or living common-law in 2019", 1, 1},
    };
    // Same static object on every call.
    return table;
}

// Schedule 6 - Canada Workers Benefit (form type 119)
const FieldTable& FieldsSch6() {
    // 38107 and 38109 are entered with matching CRA lines. Answer and FullTimeStudent use 1 for
    // yes and 2 for no, according to their labels. Benefit is id 45300. Disability, id 14, is
    // calculated, but SpouseDisability, id 15, is entered. NoSpouseFlag is a calculated Int.
    static const FieldTable table{
        {38107 , "Field38107",              Amt, 38107, In          , "Your tax-exempt working income", 1, 1},
        {38109 , "Field38109",              Amt, 38109, In          , "Your eligible spouse's tax-exempt working income", 1, 1},
        {1     , "EligibleSpouse",          Int, 0    , In          , "Eligible spouse answer", 1, 1},
        {2     , "EligibleDependant",       Int, 0    , In          , "Eligible dependant answer", 1, 1},
        {3     , "Answer",                  Int, 0    , In          , "Do you choose to include tax-exempt working income (box 38105)? (1 yes, 2 no)", 1, 1},
        {5     , "FullTimeStudent",         Int, 0    , In          , "Were you enrolled as a full-time student at a designated educational institution for more than 13 weeks in 2019? (1 yes, 2 no)", 1, 1},
        {45300 , "Benefit",                 Amt, 45300, Calc        , "Canada workers benefit (line 45300)", 1, 1},
        {4     , "NoSpouseFlag",            Int, 0    , Calc        , "No eligible spouse", 1, 1},
        {10    , "WorkingIncome",           Amt, 0    , Calc        , "Working income (Part A)", 1, 1},
        {11    , "AdjustedNetIncome",       Amt, 0    , Calc        , "Adjusted net income (Part B)", 1, 1},
        {12    , "SpouseWorkingIncome",     Amt, 0    , Calc        , "Spouse's working income", 1, 1},
        {13    , "SpouseAdjustedNetIncome", Amt, 0    , Calc        , "Spouse's adjusted net income", 1, 1},
        {14    , "Disability",              Flg, 0    , Calc        , "You claim the disability amount", 1, 1},
        {15    , "SpouseDisability",        Flg, 0    , In          , "Your spouse claims the disability amount", 1, 1},
    };
    // Returns the one Schedule 6 table.
    return table;
}

// T2205 Amounts from a Spousal or Common-Law Partner RRSP, RRIF or SPP to Include in Income for 2019 (form type 124)
const FieldTable& FieldsT2205() {
    static const FieldTable table{
        {1     , "Contributor",             Txt, 0    , In          , "Contributor's name", 1, 1},
        {2     , "Withdrawal",              Amt, 0    , Calc        , "Amount withdrawn", 1, 1},
        {3     , "Result",                  Amt, 0    , Calc        , "Amount to include in income", 1, 1},
        {60    , "AnnuitantAmount",         Amt, 0    , Calc        , "Amount the annuitant includes in income", 1, 1},
        {4     , "TransferredPart",         Amt, 0    , In          , "Part of line 1 transferred directly to an RRSP, PRPP, SPP, RRIF or an annuity", 1, 1},
        {5     , "SpouseContributions",     Amt, 0    , In          , "Your spouse's or common-law partner's contributions to your RRSPs and SPPs in the year and the two preceding years", 1, 1},
        {6     , "ContributionsIncluded",   Amt, 0    , In          , "Part of those contributions of the two preceding years already included in your spouse's or common-law partner's income", 1, 1},
        {61    , "NetAmount",               Amt, 0    , Calc        , "Line 1 minus line 2", 1, 1},
        {62    , "ContributionsLeft",       Amt, 0    , Calc        , "Line 4 minus line 5", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T2125 Statement of Business or Professional Activities (form type 125)
const FieldTable& FieldsT2125() {
    // PlacementAgencyT4, id 70, is entered and listed first. BusinessName is Req | Share | Carry,
    // and the other identity rows, including Count1, Description2, Count2 and the three partner
    // rows, are Share | Carry. GrossIncome 8299 and Expenses 9368 are Share only; 9369 and 9946
    // are calculated. Kind is 0 for business and 1 for professional. Count1 and Count2 are Amt
    // rows.
    static const FieldTable table{
        {70    , "PlacementAgencyT4",       Flg, 0    , In          , "Income reported on a T4 slip from a placement or employment agency", 1, 1},
        {1     , "BusinessName",            Txt, 0    , Req | Share | Carry, "Business name", 1, 1},
        {2     , "Industry",                Txt, 0    , Share | Carry, "Industry code", 1, 1},
        {3     , "NameText",                Txt, 0    , Calc        , "Your name", 1, 1},
        {6     , "Description",             Txt, 0    , Share | Carry, "Main product or service", 1, 1},
        {4     , "Partnership",             Flg, 0    , Share | Carry, "Was the business a partnership?", 1, 1},
        {41    , "Address",                 Txt, 0    , Share | Carry, "Business address", 1, 1},
        {42    , "PeriodStart",             Dat, 0    , Share | Carry, "Fiscal period from", 1, 1},
        {43    , "PeriodEnd",               Dat, 0    , Share | Carry, "Fiscal period to", 1, 1},
        {44    , "PartnershipId",           Txt, 0    , Share | Carry, "Partnership business number", 1, 1},
        {45    , "OwnershipPercent",        Amt, 0    , Share | Carry, "Your percentage of the partnership", 1, 1},
        {46    , "TaxShelterId",            Txt, 0    , Share | Carry, "Tax shelter identification number", 1, 1},
        {48    , "GSTNumber",               Txt, 0    , Share | Carry, "Business number (GST/HST)", 1, 1},
        {53    , "Count1",                  Amt, 0    , Share | Carry, "Number of webpages and websites your business earns income from", 1, 1},
        {54    , "Description2",            Txt, 0    , Share | Carry, "Main webpage or website address", 1, 1},
        {55    , "Count2",                  Amt, 0    , Share | Carry, "Percentage of gross income from webpages and websites", 1, 1},
        {50    , "PartnerLastName",         Txt, 0    , Share | Carry, "Partner: last name", 1, 1, 3},
        {51    , "PartnerFirstName",        Txt, 0    , Share | Carry, "Partner: first name", 1, 1, 3},
        {52    , "PartnerPercent",          Amt, 0    , Share | Carry, "Partner: percentage of ownership", 1, 1, 3},
        {5     , "YesNo",                   Flg, 0    , In          , "Include in the self-employment amount", 1, 1},
        {8299  , "GrossIncome",             Amt, 8299 , Share       , "Gross business or professional income", 1, 1},
        {9368  , "Expenses",                Amt, 9368 , Share       , "Total business expenses", 1, 1},
        {9369  , "Net",                     Amt, 9369 , Calc        , "Net income (loss) before adjustments", 1, 1},
        {9946  , "NetIncome",               Amt, 9946 , Calc        , "Your net income (loss)", 1, 1},
        {31    , "OwnerSIN",                Txt, 0    , Calc        , "Your social insurance number", 1, 1},
        {61    , "Kind",                    Int, 0    , In          , "Kind of statement (0 business, 1 professional)", 1, 1},
        {60    , "PostalCode",              Txt, 0    , In          , "Postal code of the business address", 1, 1},
    };
    // Returns the shared business statement table.
    return table;
}

// RC267 Employee Contributions to a United States Retirement Plan for 2019 (form type 136)
const FieldTable& FieldsRC267() {
    // Contributions are entered, and Deduction is calculated; RC268 and RC269 use the same two
    // ids.
    static const FieldTable table{
        {1     , "Contributions",           Amt, 0    , In          , "Contributions", 1, 1},
        {2     , "Deduction",               Amt, 0    , Calc        , "Deduction", 1, 1},
    };
    // Same static object on every call.
    return table;
}

// RC268 Employee Contributions to a United States Retirement Plan for 2019 - Cross-Border Commuters (form type 137)
const FieldTable& FieldsRC268() {
    static const FieldTable table{
        {1     , "Contributions",           Amt, 0    , In          , "Contributions", 1, 1},
        {2     , "Deduction",               Amt, 0    , Calc        , "Deduction", 1, 1},
    };
    // Returns the one RC268 table.
    return table;
}

// RC269 Employee Contributions to a Foreign Pension Plan or Social Security Arrangement for 2019 (form type 138)
const FieldTable& FieldsRC269() {
    // Same two ids and kinds as RC267 and RC268, in a table of its own.
    static const FieldTable table{
        {1     , "Contributions",           Amt, 0    , In          , "Contributions", 1, 1},
        {2     , "Deduction",               Amt, 0    , Calc        , "Deduction", 1, 1},
    };
    // Same object on every call.
    return table;
}

// Schedule 13 - Employment Insurance Premiums on Self-Employment and Other Eligible Earnings (form type 139)
const FieldTable& FieldsSch13() {
    // 54494, 53550, 31217 and 42120 each equal their CRA line. OwnInsurable is an entered Int, 1
    // or 0 according to its label, and it sits beside EmploymentInsurable, id 10, which is also
    // entered.
    static const FieldTable table{
        {54494 , "ExemptSelfEmployment",    Amt, 54494, In          , "Exempt self-employment income (Form T90)", 1, 1},
        {53550 , "Field53550",              Amt, 53550, In          , "Field 53550 of Schedule 13", 1, 1},
        {1     , "SelfEmploymentNet",       Amt, 0    , Calc        , "Self-employment net income", 1, 1},
        {2     , "OtherEarnings",           Amt, 0    , Calc        , "Other eligible earnings", 1, 1},
        {31217 , "Premiums",                Amt, 31217, Calc        , "EI premiums (line 31217)", 1, 1},
        {42120 , "Payable",                 Amt, 42120, Calc        , "EI premiums payable (line 42120)", 1, 1},
        {10    , "EmploymentInsurable",     Amt, 0    , In          , "Insurable earnings from employment", 1, 1},
        {11    , "OwnInsurable",            Int, 0    , In          , "Insurable earnings from employment entered here rather than taken from the T4 slips (1 yes, 0 no)", 1, 1},
    };
    // Returns the shared Schedule 13 table.
    return table;
}

// RC359 Tax on Excess Employee Profit Sharing Plan Amounts (form type 145)
const FieldTable& FieldsRC359() {
    // Three calculated rows: Province as an Int and two results.
    static const FieldTable table{
        {1     , "Province",                Int, 0    , Calc        , "Province", 1, 1},
        {2     , "Result1",                 Amt, 0    , Calc        , "Result 1", 1, 1},
        {3     , "Result2",                 Amt, 0    , Calc        , "Result 2", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T2091(IND) Designation of a Property as a Principal Residence by an Individual (form type 147)
const FieldTable& FieldsT2091() {
    // PropertyAddress is Req | Share | Carry, and YearAcquired is Share | Carry. Proceeds, cost,
    // outlays and the year counts 7 and 8 are Share only. Capital, Gain and ExemptPortion, ids 5,
    // 9 and 10, are calculated.
    static const FieldTable table{
        {1     , "PropertyAddress",         Txt, 0    , Req | Share | Carry, "Address of the property", 1, 1},
        {2     , "YearAcquired",            Int, 0    , Share | Carry, "Year acquired", 1, 1},
        {3     , "Proceeds",                Amt, 0    , Share       , "Proceeds of disposition", 1, 1},
        {4     , "Cost",                    Amt, 0    , Share       , "Adjusted cost base", 1, 1},
        {5     , "Capital",                 Amt, 0    , Calc        , "Capital gain after the principal residence exemption", 1, 1},
        {6     , "Outlays",                 Amt, 0    , Share       , "Outlays and expenses", 1, 1},
        {7     , "YearsDesignated",         Int, 0    , Share       , "Number of tax years after 1971 designated as the principal residence", 1, 1},
        {8     , "YearsOwned",              Int, 0    , Share       , "Number of tax years after 1971 the property was owned", 1, 1},
        {9     , "Gain",                    Amt, 0    , Calc        , "Gain on the property", 1, 1},
        {10    , "ExemptPortion",           Amt, 0    , Calc        , "Exempt portion of the gain", 1, 1},
    };
    // Returns the one T2091 table.
    return table;
}

// RC381 Inter-Provincial Calculation for CPP and QPP Contributions and Overpayments for 2019 (form type 148)
const FieldTable& FieldsRC381() {
    // Shares ids 1 to 8, 30, 31, 60, 61 and 63 to 66 with the form type 150 Schedule 8 table.
    // ElectionFlag differs: it is a calculated id 12 here but an entered id 32 there.
    // CppExemptQuebec, id 62, appears only here. ElectionKind, ElectionAmount and Field372 are the
    // only entered rows.
    static const FieldTable table{
        {30    , "ElectionKind",            Int, 0    , In          , "Kind of election on Form CPT20", 1, 1},
        {31    , "ElectionAmount",          Amt, 0    , In          , "Employment income elected on Form CPT20", 1, 1},
        {1     , "Months",                  Int, 0    , Calc        , "Number of months", 1, 1},
        {2     , "MonthsFrom18",            Int, 0    , Calc        , "Months from age 18", 1, 1},
        {3     , "SelfEmployedA",           Amt, 0    , Calc        , "Self-employment earnings A", 1, 1},
        {4     , "SelfEmployedB",           Amt, 0    , Calc        , "Self-employment earnings B", 1, 1},
        {5     , "Age",                     Int, 0    , Calc        , "Age", 1, 1},
        {6     , "Deceased",                Flg, 0    , Calc        , "Deceased", 1, 1},
        {7     , "CPT30Needed",             Flg, 0    , Calc        , "Form CPT30 answer needed", 1, 1},
        {8     , "Field372",                Int, 0    , In          , "Election to stop contributing", 1, 1},
        {9     , "QPPEarnings",             Amt, 0    , Calc        , "QPP earnings", 1, 1},
        {10    , "QPPCap",                  Amt, 0    , Calc        , "QPP cap", 1, 1},
        {11    , "PensionableEarnings",     Amt, 0    , Calc        , "CPP pensionable earnings", 1, 1},
        {12    , "ElectionFlag",            Flg, 0    , Calc        , "Election flag", 1, 1},
        {20    , "CppDeducted",             Amt, 0    , Calc        , "CPP contributions deducted (T4 box 16)", 1, 1},
        {21    , "QppDeducted",             Amt, 0    , Calc        , "QPP contributions deducted (T4 box 17)", 1, 1},
        {60    , "EmploymentIncome",        Flg, 0    , Calc        , "Employment income reported (line 10100)", 1, 1},
        {61    , "CppExemptOthers",         Flg, 0    , Calc        , "A T4 slip is exempt from CPP/QPP contributions (box 28)", 1, 1},
        {62    , "CppExemptQuebec",         Flg, 0    , Calc        , "A Quebec T4 slip without CPP contributions is exempt from QPP (box 28)", 1, 1},
        {63    , "T4SlipsWithCPP",          Int, 0    , Calc        , "Number of T4 slips with CPP contributions", 1, 1},
        {64    , "T4SlipsOther",            Int, 0    , Calc        , "Number of other T4 slips", 1, 1},
        {65    , "EmploymentCode",          Flg, 0    , Calc        , "A T4 slip shows a placement or employment agency code", 1, 1},
        {66    , "ElectedOtherEarnings",    Amt, 0    , Calc        , "Other employment earnings elected on Form CPT20 (line 50373)", 1, 1},
    };
    // Same static object on every call.
    return table;
}

// RC383 Tax-Deferred Cooperative Share (form type 149)
const FieldTable& FieldsRC383() {
    // One entered amount and one calculated result.
    static const FieldTable table{
        {1     , "Amount",                  Amt, 0    , In          , "Amount", 1, 1},
        {2     , "Result",                  Amt, 0    , Calc        , "Result", 1, 1},
    };
    // Returns the shared RC383 table.
    return table;
}

// Schedule 8 - CPP Contributions on Self-Employment and Other Earnings (form type 150)
const FieldTable& FieldsSch8() {
    static const FieldTable table{
        {50374 , "Field374",                Amt, 0    , In          , "Field 50374: CPP contributions on self-employment and other earnings", 1, 1},
        {32    , "ElectionFlag",            Flg, 0    , In          , "An election on Form CPT20 applies to this schedule", 1, 1},
        {30    , "ElectionKind",            Int, 0    , In          , "Kind of election on Form CPT20", 1, 1},
        {31    , "ElectionAmount",          Amt, 0    , In          , "Employment income elected on Form CPT20", 1, 1},
        {1     , "Months",                  Int, 0    , Calc        , "Number of months for CPP", 1, 1},
        {2     , "MonthsFrom18",            Int, 0    , Calc        , "Months from age 18", 1, 1},
        {3     , "SelfEmployedA",           Amt, 0    , Calc        , "Self-employment earnings A", 1, 1},
        {4     , "SelfEmployedB",           Amt, 0    , Calc        , "Self-employment earnings B", 1, 1},
        {5     , "Age",                     Int, 0    , Calc        , "Age", 1, 1},
        {6     , "Deceased",                Flg, 0    , Calc        , "Deceased", 1, 1},
        {7     , "CPT30Needed",             Flg, 0    , Calc        , "Form CPT30 answer needed", 1, 1},
        {8     , "Field372",                Int, 0    , In          , "Election to stop contributing", 1, 1},
        {9     , "PensionableEarnings",     Amt, 0    , Calc        , "Pensionable earnings", 1, 1},
        {10    , "SlipFlag",                Flg, 0    , Calc        , "T4 slips with CPP contributions", 1, 1},
        {11    , "CPPAmounts",              Amt, 0    , Calc        , "Resulting CPP amounts", 1, 1, 6},
        {20    , "Deducted",                Amt, 0    , Calc        , "CPP contributions deducted (T4 box 16)", 1, 1},
        {60    , "EmploymentIncome",        Flg, 0    , Calc        , "Employment income reported (line 10100)", 1, 1},
        {61    , "CppExemptOthers",         Flg, 0    , Calc        , "A T4 slip is exempt from CPP/QPP contributions (box 28)", 1, 1},
        {63    , "T4SlipsWithCPP",          Int, 0    , Calc        , "Number of T4 slips with CPP contributions", 1, 1},
        {64    , "T4SlipsOther",            Int, 0    , Calc        , "Number of other T4 slips", 1, 1},
        {65    , "EmploymentCode",          Flg, 0    , Calc        , "A T4 slip shows a placement or employment agency code", 1, 1},
        {66    , "ElectedOtherEarnings",    Amt, 0    , Calc        , "Other employment earnings elected on Form CPT20 (line 50373)", 1, 1},
    };
    // Same object on every call.
    return table;
}

// Schedule 1-A - Enhanced Dividend Tax Credit (form type 151)
const FieldTable& FieldsSch1A() {
    // One entered amount, id 1.
    static const FieldTable table{
        {1     , "Amount",                  Amt, 0    , In          , "Amount", 1, 1},
    };
    // Returns the one Schedule 1-A table.
    return table;
}

// T2203 Provincial and Territorial Taxes for 2019 - Multiple Jurisdictions (form type 156)
const FieldTable& FieldsT2203() {
    static const FieldTable table{
        {1     , "NetIncome",               Amt, 0    , Calc        , "Net income", 1, 1},
        {2     , "BusinessIncome",          Amt, 0    , Calc        , "Business income allocated to the jurisdiction", 1, 1, 17},
        {3     , "FederalTax",              Amt, 0    , Calc        , "Federal tax", 1, 1},
        {4     , "T1206Amount",             Amt, 0    , Calc        , "Tax on split income", 1, 1},
        {5     , "Result",                  Amt, 0    , Calc        , "Federal tax result", 1, 1},
        {6     , "Line440",                 Amt, 0    , Calc        , "Line 440 amount", 1, 1},
        {60    , "BusinessIncomeTotal",     Amt, 0    , Calc        , "Self-employment business income", 1, 1},
        {61    , "IncomeEarned",            Amt, 0    , Calc        , "Income earned in the jurisdiction", 1, 1, 17},
        {62    , "Percentage",              Amt, 0    , Calc        , "Percentage of income earned in the jurisdiction", 1, 1, 17},
        {63    , "TaxableIncomeAllocated",  Amt, 0    , Calc        , "Taxable income earned in the jurisdiction", 1, 1, 17},
        {64    , "TaxableIncome",           Amt, 0    , Calc        , "Taxable income (line 26000)", 1, 1},
        {65    , "BusinessIncomeOutsideCanada", Amt, 0, In          , "Business income allocated to permanent establishments outside Canada", 1, 1},
        {66    , "IncomeOutsideCanada",     Amt, 0    , Calc        , "Income earned outside Canada", 1, 1},
        {67    , "PercentageOutsideCanada", Amt, 0    , Calc        , "Percentage of income earned outside Canada", 1, 1},
        {68    , "SurtaxOutsideCanada",     Amt, 0    , Calc        , "Federal surtax on income earned outside Canada (48% of line 42900 x that percentage)", 1, 1},
    };
    // Same static object on every call.
    return table;
}

// Schedule 12 - Multigenerational Home Renovation Tax Credit (form type 157)
const FieldTable& FieldsSch12() {
    // Expenses are entered, and Credit is calculated.
    static const FieldTable table{
        {1     , "Expenses",                Amt, 0    , In          , "Eligible expenses", 1, 1},
        {2     , "Credit",                  Amt, 0    , Calc        , "Credit", 1, 1},
    };
    // Returns the shared Schedule 12 table.
    return table;
}

// T1159 Income Tax Return for Electing Under Section 216 (form type 161)
const FieldTable& FieldsT1159() {
    // FirstName and LastName are Req, and SIN combines Req | Sin. Worked from the Surtax label:
    // federal tax of 5,000 gives a surtax of 48%, which is 2,400. Country, GrossRents and
    // TaxWithheld are entered; every other row is calculated.
    static const FieldTable table{
        {1     , "FirstName",               Txt, 0    , Req         , "First name", 1, 1},
        {2     , "LastName",                Txt, 0    , Req         , "Last name", 1, 1},
        {3     , "SIN",                     Txt, 0    , Req | Sin   , "Individual tax number or SIN", 1, 1},
        {4     , "Country",                 Txt, 0    , In          , "Country of residence", 1, 1},
        {5     , "GrossRents",              Amt, 0    , In          , "Gross rents", 1, 1},
        {6     , "NetIncome",               Amt, 0    , Calc        , "Net income", 1, 1},
        {7     , "Tax",                     Amt, 0    , Calc        , "Tax payable", 1, 1},
        {8     , "CarriedTotal",            Amt, 0    , Calc        , "Amounts carried by the rental statements", 1, 1},
        {9     , "TaxWithheld",             Amt, 0    , In          , "Non-resident tax withheld on the gross rents (NR4 slips)", 1, 1},
        {60    , "TaxableIncome",           Amt, 0    , Calc        , "Taxable income: net rental income", 1, 1},
        {61    , "FederalTax",              Amt, 0    , Calc        , "Federal tax on taxable income", 1, 1},
        {62    , "Surtax",                  Amt, 0    , Calc        , "Federal surtax (48% of federal tax)", 1, 1},
        {63    , "Refund",                  Amt, 0    , Calc        , "Refund", 1, 1},
        {64    , "BalanceOwing",            Amt, 0    , Calc        , "Balance owing", 1, 1},
    };
    // Same object on every call.
    return table;
}

// Schedule 14 - Climate Action Incentive (form type 166)
const FieldTable& FieldsSch14() {
    // SmallCommunity is the only entered row. Incentive, id 44900, matches its CRA line.
    static const FieldTable table{
        {1     , "SmallCommunity",          Flg, 0    , In          , "Resided outside a census metropolitan area", 1, 1},
        {2     , "Children",                Int, 0    , Calc        , "Qualified dependants", 1, 1},
        {44900 , "Incentive",               Amt, 44900, Calc        , "Climate action incentive (line 44900)", 1, 1},
        {10    , "HasSpouse",               Flg, 0    , Calc        , "Eligible spouse or common-law partner", 1, 1},
    };
    // Returns the one Schedule 14 table.
    return table;
}

// Schedule A - Statement of World Income and Schedule B - Allowable Amount of Non-Refundable Tax Credits (form type 167)
const FieldTable& FieldsSchAB() {
    // CanadianIncome is the only entered row. AllowedCredits, id 10, is calculated under the rule
    // its label names.
    static const FieldTable table{
        {1     , "NetIncome",               Amt, 0    , Calc        , "Net world income", 1, 1},
        {2     , "CanadianIncome",          Amt, 0    , In          , "Income from Canadian sources", 1, 1},
        {3     , "Result",                  Amt, 0    , Calc        , "Result", 1, 1},
        {10    , "AllowedCredits",          Amt, 0    , Calc        , "Credits allowed under the 90% rule", 1, 1},
    };
    // Same static object on every call.
    return table;
}

// Schedule C - Electing Under Section 217 of the Income Tax Act (form type 168)
const FieldTable& FieldsSchC() {
    // One entered income amount and one calculated result.
    static const FieldTable table{
        {1     , "Income",                  Amt, 0    , In          , "Section 217 income", 1, 1},
        {2     , "Result",                  Amt, 0    , Calc        , "Result", 1, 1},
    };
    // Returns the shared Schedule C table.
    return table;
}

// T90 Income Exempt from Tax under the Indian Act (form type 171)
const FieldTable& FieldsT90() {
    // Field10026 is entered with a matching CRA line, and Income and Result are calculated.
    static const FieldTable table{
        {10026 , "Field10026",              Amt, 10026, In          , "Field 10026 of Form T90", 1, 1},
        {1     , "Income",                  Amt, 0    , Calc        , "Exempt income", 1, 1},
        {2     , "Result",                  Amt, 0    , Calc        , "Result", 1, 1},
    };
    // Same object on every call.
    return table;
}

// T224 Ontario/Provincial Tax Adjustments (form type 173)
const FieldTable& FieldsT224() {
    // Same two-row shape as the T225 table: id 1 entered, id 2 calculated.
    static const FieldTable table{
        {1     , "Amount",                  Amt, 0    , In          , "Amount", 1, 1},
        {2     , "Result",                  Amt, 0    , Calc        , "Result", 1, 1},
    };
    // Returns the one T224 table.
    return table;
}

// T225 Provincial Tax Adjustments (form type 174)
const FieldTable& FieldsT225() {
    // Same ids, kinds and labels as the T224 table, built as a separate static object.
    static const FieldTable table{
        {1     , "Amount",                  Amt, 0    , In          , "Amount", 1, 1},
        {2     , "Result",                  Amt, 0    , Calc        , "Result", 1, 1},
    };
    // Same object on every call to FieldsT225, separate from the one FieldsT224 returns.
    return table;
}
