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
    {RefundFlag,          "RefundFlag",          Int, 0, Calc, "Refund (1) or balance owing (0)",                 1, 1},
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
    {ProvincialAmounts,   "ProvincialAmounts",   Amt, 0, Calc, "Provincial amount",                               2, 1, 20},
    {ProvincialSelector,  "ProvincialSelector",  Int, 0, Calc, "Provincial selection",                            2, 1},
    {ProvincialText,      "ProvincialText",      Txt, 0, Calc, "Provincial text",                                 2, 1},
    {Sch11Unused,         "Sch11Unused",         Amt, 0, Calc, "Unused federal tuition amount to carry forward",  2, 2},
    {T1ADate,             "T1ADate",             Dat, 0, Calc, "T1A date",                                        2, 2},
    {T2038Date,           "T2038Date",           Dat, 0, Calc, "T2038(IND) date",                                 2, 2},
    {T778Expenses,        "T778Expenses",        Amt, 0, Calc, "Child care expenses",                             2, 2},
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
