// The summary form (types 93, 159 and 165): its own fields, then every
// return line of the T1 (same id, same line, same label), taken from the
// T1's table so the two cannot drift apart.
#include <vector>

#include "platform/forms/FormTables.h"
#include "platform/forms/SummaryFields.h"

using namespace FieldCols;
using namespace T1KSF;

namespace {

const FieldDef kSummaryOwn[] = {
    //  id                 name                 kind line attrs  label                                            page tab rows
    {Province,            "Province",            Int, 0, Calc, "Province or territory of residence",              1, 1},
    {FirstName,           "FirstName",           Txt, 0, Calc, "First name",                                      1, 1},
    {LastName,            "LastName",            Txt, 0, Calc, "Last name",                                       1, 1},
    {FullName,            "FullName",            Txt, 0, Calc, "Name",                                            1, 1},
    {AddressLine,         "AddressLine",         Txt, 0, Calc, "Mailing address",                                 1, 1},
    {AddressExtra,        "AddressExtra",        Txt, 0, Calc, "Mailing address (continued)",                     1, 1},
    {City,                "City",                Txt, 0, Calc, "City",                                            1, 1},
    {MailProvince,        "MailProvince",        Txt, 0, Calc, "Prov./Terr.",                                     1, 1},
    {PostalCode,          "PostalCode",          Txt, 0, Calc, "Postal code",                                     1, 1},
    {Phone,               "Phone",               Txt, 0, Calc, "Telephone number",                                1, 1},
    {Email,               "Email",               Txt, 0, Calc, "Email address",                                   1, 1},
    {ProvinceName,        "ProvinceName",        Txt, 0, Calc, "Province or territory of residence (name)",       1, 1},
    {SIN,                 "SIN",                 Txt, 0, Calc, "Social insurance number",                         1, 1},
    {Language,            "Language",            Int, 0, Calc, "Language of correspondence",                      1, 1},
    {MaritalStatus,       "MaritalStatus",       Int, 0, Calc, "Marital status on December 31, 2019",             1, 1},
    {BirthDate,           "BirthDate",           Dat, 0, Calc, "Date of birth",                                   1, 1},
    {DeceasedDate,        "DeceasedDate",        Dat, 0, Calc, "Date of death",                                   1, 1},
    {SpouseSIN,           "SpouseSIN",           Txt, 0, Calc, "Spouse's or common-law partner's SIN",            1, 1},
    {SpouseFirstName,     "SpouseFirstName",     Txt, 0, Calc, "Spouse's or common-law partner's first name",     1, 1},
    {SpouseBirthDate,     "SpouseBirthDate",     Dat, 0, Calc, "Spouse's or common-law partner's date of birth",  1, 1},
    {SpouseNetIncome,     "SpouseNetIncome",     Amt, 0, Calc, "Spouse's or common-law partner's net income",     1, 1},
    {SpouseTaxableIncome, "SpouseTaxableIncome", Amt, 0, Calc, "Spouse's or common-law partner's taxable income", 1, 1},
    {SpouseAmount,        "SpouseClaim",         Amt, 0, Calc, "Spouse amount claimed",                           1, 1},
    {TaxYear,             "TaxYear",             Txt, 0, Calc, "Tax year",                                        1, 1},
    {RefundFlag,          "RefundFlag",          Int, 0, Calc, "Refund or balance owing",                         1, 1},
    {AverageRate,         "AverageRate",         Amt, 0, Calc, "Average tax rate (%)",                            1, 1},
    {MarginalRate,        "MarginalRate",        Amt, 0, Calc, "Marginal tax rate (%)",                           1, 1},
    {RRSPLimitNextYear,   "RRSPLimitNextYear",   Amt, 0, Calc, "RRSP deduction limit for 2020",                   1, 1},
    {CapitalLoss,         "CapitalLoss",         Amt, 0, Calc, "Net capital loss available",                      1, 1},
    {GSTCreditEstimate,   "GSTCreditEstimate",   Amt, 0, Calc, "Estimated GST/HST credit",                        1, 1},
    {CCBEstimate,         "CCBEstimate",         Amt, 0, Calc, "Estimated Canada child benefit",                  1, 1},
    {OtherBenefit1,       "OtherBenefit1",       Amt, 0, Calc, "Other benefit estimate",                          1, 1},
    {OtherBenefit2,       "OtherBenefit2",       Amt, 0, Calc, "Other benefit estimate",                          1, 1},
    {OverrideEstimates,   "OverrideEstimates",   Flg, 0, In,   "Give the benefit estimates to the other spouse",  1, 1},
    {T1MRemainder,        "T1MRemainder",        Amt, 0, Calc, "Moving expenses to carry forward",                1, 1},
    {NetCapitalLossCarryForward, "NetCapitalLossCarryForward", Amt, 0, Calc, "Net capital losses of other years to carry forward (not claimed on line 25300)", 1, 1},
    {ProvincialAmounts,   "ProvincialAmounts",   Amt, 0, Calc, "Provincial amount",                               2, 1, 20},
    {ProvincialSelector,  "ProvincialSelector",  Int, 0, Calc, "Provincial selection",                            2, 1},
    {ProvincialText,      "ProvincialText",      Txt, 0, Calc, "Provincial text",                                 2, 1},
    {Sch11Unused,         "Sch11Unused",         Amt, 0, Calc, "Unused federal tuition amount to carry forward",  2, 2},
    {T1ADate,             "T1ADate",             Dat, 0, Calc, "T1A date",                                        2, 2},
    {T2038Date,           "T2038Date",           Dat, 0, Calc, "T2038(IND) date",                                 2, 2},
    {T778Expenses,        "T778Expenses",        Amt, 0, Calc, "Child care expenses",                             2, 2},
    {Sch2Transferred,     "Sch2Transferred",     Amt, 0, Calc, "Amounts transferred from your spouse (Schedule 2)", 2, 2},
    {Sch3TotalGains,      "Sch3TotalGains",      Amt, 0, Calc, "Total capital gains (or losses) (Schedule 3)",   2, 2},
    {Sch3TaxableGains,    "Sch3TaxableGains",    Amt, 0, Calc, "Taxable capital gains (Schedule 3)",             2, 2},
    {Sch7UnusedLastYear,  "Sch7UnusedLastYear",  Amt, 0, Calc, "Unused RRSP/PRPP contributions from previous years (Schedule 7)", 2, 2},
    {Sch7DeductionLimit,  "Sch7DeductionLimit",  Amt, 0, Calc, "RRSP/PRPP deduction limit for 2019 (Schedule 7)", 2, 2},
    {Sch7Deduction,       "Sch7Deduction",       Amt, 0, Calc, "RRSP/PRPP deduction (Schedule 7)",               2, 2},
    {Sch9Allowable,       "Sch9Allowable",       Amt, 0, Calc, "Allowable charitable donations (Schedule 9)",    2, 2},
    {Sch9Total,           "Sch9Total",           Amt, 0, Calc, "Total donations and gifts (Schedule 9)",         2, 2},
    {Sch11Claimed,        "Sch11Claimed",        Amt, 0, Calc, "Tuition amount claimed (Schedule 11)",           2, 2},
    {Sch11Transferred,    "Sch11Transferred",    Amt, 0, Calc, "Tuition amount transferred (Schedule 11)",       2, 2},
    {T1ANonCapitalLoss,   "T1ANonCapitalLoss",   Amt, 0, Calc, "Non-capital loss carried back (T1A)",            2, 2},
    {T1ANetCapitalLoss,   "T1ANetCapitalLoss",   Amt, 0, Calc, "Net capital loss carried back (T1A)",            2, 2},
    {T1DDBranch,          "T1DDBranch",          Txt, 0, Calc, "Direct deposit: branch number (T1-DD(1))",      2, 2},
    {T1DDInstitution,     "T1DDInstitution",     Txt, 0, Calc, "Direct deposit: institution number (T1-DD(1))", 2, 2},
    {T1DDAccount,         "T1DDAccount",         Txt, 0, Calc, "Direct deposit: account number (T1-DD(1))",     2, 2},
    {T626Income,          "T626Income",          Amt, 0, Calc, "Qualifying foreign employment income (T626)",    2, 2},
    {T691MinimumTax,      "T691MinimumTax",      Amt, 0, Calc, "Minimum tax (T691)",                             2, 2},
    {T691CarryOver,       "T691CarryOver",       Amt, 0, Calc, "Minimum tax carryover from previous years (T691)", 2, 2},
    {T691CarryOverApplied, "T691CarryOverApplied", Amt, 0, Calc, "Minimum tax carryover applied (T691)",         2, 2},
    {T778Claimant,        "T778Claimant",        Amt, 0, Calc, "Child care expenses: claim of the higher-income spouse (T778)", 2, 2},
    {T936CNIL,            "T936CNIL",            Amt, 0, Calc, "Cumulative net investment loss at the end of 2019 (T936)", 2, 2},
    {T1172Tax,            "T1172Tax",            Amt, 0, Calc, "Additional tax on accumulated income payments (T1172)", 2, 2},
    {T1206Tax,            "T1206Tax",            Amt, 0, Calc, "Federal tax on split income (T1206)",            2, 2},
    {T1212CarryForward,   "T1212CarryForward",   Amt, 0, Calc, "Deferred security options benefits carried forward (T1212)", 2, 2},
    {T1212Benefit,        "T1212Benefit",        Amt, 0, Calc, "Deferred security options benefit this year (T1212)", 2, 2},
    {T2017Reserves,       "T2017Reserves",       Amt, 0, Calc, "Reserves on dispositions of capital property (T2017)", 2, 2},
    {GST370Rebate,        "GST370Rebate",        Amt, 0, Calc, "Employee and partner GST/HST rebate (GST370)",   2, 2},
    {T2038Credit,         "T2038Credit",         Amt, 0, Calc, "Investment tax credit (T2038(IND))",             2, 2},
    {T2038Refund,         "T2038Refund",         Amt, 0, Calc, "Refund of investment tax credit (T2038(IND))",   2, 2},
    {T5004ShelterNumber,  "T5004ShelterNumber",  Txt, 0, Calc, "Tax shelter identification number (T5004)",      2, 2},
    {T5004Loss,           "T5004Loss",           Amt, 0, Calc, "Tax shelter loss or deduction claimed (T5004)",  2, 2},
    {T2222Deduction,      "T2222Deduction",      Amt, 0, Calc, "Northern residents deductions (T2222)",          2, 2},
    {ExemptIncomeAnswer,  "ExemptIncomeAnswer",  Int, 0, Calc, "Reports income exempt under the Indian Act",      2, 2},
    {ExemptIncome,        "ExemptIncome",        Amt, 0, Calc, "Income exempt under the Indian Act",              2, 2},
    {InvoiceFee,          "InvoiceFee",          Amt, 0, In,   "Fee for preparing this return",                   2, 1},
};

std::vector<FieldDef> SummaryRows() {
    std::vector<FieldDef> rows(std::begin(kSummaryOwn), std::end(kSummaryOwn));
    for (const FieldDef& f : FieldsT1().Fields()) {
        if (f.line == 0)
            continue;
        FieldDef copy = f;
        copy.attrs = FieldCalc;
        copy.page = 3;
        copy.tab = 1;
        rows.push_back(copy);
    }
    return rows;
}

}  // namespace

const FieldTable& FieldsT1KS() {
    static const std::vector<FieldDef> rows = SummaryRows();
    static const FieldTable table(rows.data(), rows.size());
    return table;
}
