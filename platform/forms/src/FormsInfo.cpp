#include "platform/forms/FormsInfo.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

// Form titles as the CRA names the 2019 forms. Provincial forms (the
// province column) are made by the provincial modules: 428 tax and
// credits, 479 further credits, (S2) transfers from the spouse, (S11)
// tuition, ON-BEN. The modules' own table
// (platform/provinces/common/ProvinceTable.h) numbers them the same way.
const STRUCT_FORMS_INFO Global_Forms_Info[Global_Forms_Num] = {
    {  0, "", 0,  0},
    {  1, "T1 General 2019 - Income Tax and Benefit Return", 1,  0},
    {  2, "Schedule 1 - Federal Tax (old layout)", 0,  0},
    {  3, "Schedule 2 - Federal Amounts Transferred From Your Spouse or Common-Law Partner", 0,  0},
    {  4, "Schedule 3 - Capital Gains (or Losses) in 2019", 0,  0},
    {  5, "Schedule 4 - Statement of Investment Income", 0,  0},
    {  6, "Schedule 5 - Amounts for Spouse or Common-Law Partner and Dependants", 1,  0},
    {  7, "Schedule 7 - RRSP and PRPP Unused Contributions, Transfers, and HBP or LLP Activities", 0,  0},
    {  8, "Schedule 8 - Canada Pension Plan Contributions (old layout)", 0,  0},
    {  9, "Schedule 9 - Donations and Gifts", 0,  0},
    { 10, "Schedule 10 - Employment Insurance Premiums on Self-Employment (old)", 0,  0},
    { 11, "Schedule 11 - Federal Tuition, Education, and Textbook Amounts and Canada Training Credit Limit", 0,  0},
    { 12, "T776 Statement of Real Estate Rentals", 0,  0},
    { 13, "T778 Child Care Expenses Deduction for 2019", 1,  0},
    { 14, "T929 Disability Supports Deduction", 0,  0},
    { 15, "T1163 Statement A - AgriStability and AgriInvest Programs Information and Statement of Farming Activities for Individuals", 0,  0},
    { 16, "", 0,  0},
    { 17, "T1172 Additional Tax on Accumulated Income Payments from RESPs", 0,  0},
    { 18, "T1212 Statement of Deferred Security Options Benefits", 0,  0},
    { 19, "", 0,  0},
    { 20, "T2038(IND) Investment Tax Credit (Individuals)", 0,  0},
    { 21, "T2042 Statement of Farming Activities", 0,  0},
    { 22, "T2124 Statement of Business Activities (old)", 0,  0},
    { 23, "T2204 Employee Overpayment of 2019 Employment Insurance Premiums", 0,  0},
    { 24, "ON428 Ontario Tax and Credits", 1,  9},
    { 25, "ON479 Ontario Credits", 0,  9},
    { 26, "ON(S2) Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 0,  9},
    { 27, "ON(S11) Provincial Tuition and Education Amounts", 0,  9},
    { 28, "GST370 Employee and Partner GST/HST Rebate Application", 0,  0},
    { 29, "T1206 Tax on Split Income", 0,  0},
    { 30, "T626 Overseas Employment Tax Credit", 0,  0},
    { 31, "T691 Alternative Minimum Tax", 0,  0},
    { 32, "T936 Calculation of Cumulative Net Investment Loss (CNIL)", 0,  0},
    { 33, "", 0,  0},
    { 34, "T2036 Provincial or Territorial Foreign Tax Credit", 0,  0},
    { 35, "T2209 Federal Foreign Tax Credits", 0,  0},
    { 36, "", 0,  0},
    { 37, "T2017 Summary of Reserves on Dispositions of Capital Property", 0,  0},
    { 38, "T5013 Partnership Statement of Income", 0,  0},
    { 39, "T1A Request for Loss Carryback", 0,  0},
    { 40, "T657 Calculation of Capital Gains Deduction for 2019", 0,  0},
    { 41, "BC428 British Columbia Tax and Credits", 1,  2},
    { 42, "BC479 British Columbia Credits", 0,  2},
    { 43, "BC(S2) Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 0,  2},
    { 44, "BC(S11) Provincial Tuition and Education Amounts", 0,  2},
    { 45, "AB428 Alberta Tax and Credits", 1,  1},
    { 46, "", 0,  0},
    { 47, "AB(S2) Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 0,  1},
    { 48, "AB(S11) Provincial Tuition and Education Amounts", 0,  1},
    { 49, "T2222 Northern Residents Deductions - 2019", 0,  0},
    { 50, "", 0,  0},
    { 51, "T2121 Statement of Fishing Activities", 0,  0},
    { 52, "T1-DD(1) Direct Deposit Request - Individuals", 0,  0},
    { 53, "RC71 Discounter's Statement", 0,  0},
    { 54, "ON-BEN Application for the Ontario Trillium Benefit and Ontario Senior Homeowners' Property Tax Grant", 0,  9},
    { 55, "T5004 Claim for Tax Shelter Loss or Deduction", 0,  0},
    { 56, "", 0,  0},
    { 57, "CPT20 Election to Pay Canada Pension Plan Contributions", 0,  0},
    { 58, "", 0,  0},
    { 59, "T777 Statement of Employment Expenses", 0,  0},
    { 60, "", 0,  0},
    { 61, "", 0,  0},
    { 62, "NL428 Newfoundland and Labrador Tax and Credits", 1,  5},
    { 63, "NL479 Newfoundland and Labrador Credits", 0,  5},
    { 64, "NL(S2) Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 0,  5},
    { 65, "NL(S11) Provincial Tuition and Education Amounts", 0,  5},
    { 66, "NT428 Northwest Territories Tax and Credits", 1,  7},
    { 67, "NT479 Northwest Territories Credits", 0,  7},
    { 68, "NT(S2) Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 0,  7},
    { 69, "NT(S11) Provincial Tuition and Education Amounts", 0,  7},
    { 70, "NS428 Nova Scotia Tax and Credits", 1,  6},
    { 71, "", 0,  0},
    { 72, "NS(S2) Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 0,  6},
    { 73, "NS(S11) Provincial Tuition and Education Amounts", 0,  6},
    { 74, "NU428 Nunavut Tax and Credits", 1,  8},
    { 75, "NU479 Nunavut Credits", 0,  8},
    { 76, "NU(S2) Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 0,  8},
    { 77, "NU(S11) Provincial Tuition and Education Amounts", 0,  8},
    { 78, "PE428 Prince Edward Island Tax and Credits", 1, 10},
    { 79, "PE(S2) Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 0, 10},
    { 80, "PE(S11) Provincial Tuition and Education Amounts", 0, 10},
    { 81, "SK428 Saskatchewan Tax and Credits", 1, 12},
    { 82, "SK(S2) Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 0, 12},
    { 83, "SK(S11) Provincial Tuition and Education Amounts", 0, 12},
    { 84, "SK479 Saskatchewan Credits", 0, 12},
    { 85, "NS479 Nova Scotia Credits", 0,  6},
    { 86, "MB428 Manitoba Tax and Credits", 1,  3},
    { 87, "MB479 Manitoba Credits", 0,  3},
    { 88, "", 0,  0},
    { 89, "T1219 Provincial or Territorial Alternative Minimum Tax", 0,  0},
    { 90, "MB(S2) Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 0,  3},
    { 91, "MB(S11) Provincial Tuition and Education Amounts", 0,  3},
    { 92, "TL2 Claim for Meals and Lodging Expenses", 0,  0},
    { 93, "Tax Summary", 1,  0},
    { 94, "NB(S2) Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 0,  4},
    { 95, "NB(S11) Provincial Tuition and Education Amounts", 0,  4},
    { 96, "T183 Information Return for Electronic Filing of an Individual's Income Tax and Benefit Return", 0,  0},
    { 97, "T1153 Joint Election for Tax Payable (deceased)", 0,  0},
    { 98, "NB428 New Brunswick Tax and Credits", 1,  4},
    { 99, "NB479 New Brunswick Credits", 0,  4},
    {100, "", 0,  0},
    {101, "T1135 Foreign Income Verification Statement", 0,  0},
    {102, "T1-M Moving Expenses Deduction", 0,  0},
    {103, "T1223 Clergy Residence Deduction", 0,  0},
    {104, "", 0,  0},
    {105, "T746 Calculating Your Deduction for Refund of Unused RRSP, PRPP, and SPP Contributions", 0,  0},
    {106, "", 0,  0},
    {107, "T1229 Statement of Exploration and Development Expenses and Depletion Allowance", 0,  0},
    {108, "YT479 Yukon Credits", 0, 13},
    {109, "T1273 Statement A - Harmonized AgriInvest and AgriStability Programs Information and Statement of Farming Activities for Individuals", 0,  0},
    {110, "YT(S2) Provincial Amounts Transferred From Your Spouse or Common-Law Partner", 0, 13},
    {111, "YT(S11) Provincial Tuition and Education Amounts", 0, 13},
    {112, "YT428 Yukon Tax and Credits", 1, 13},
    {113, "T1170 Capital Gains on Gifts of Certain Capital Property", 0,  0},
    {114, "", 0,  0},
    {115, "", 0,  0},
    {116, "T1-ADJ T1 Adjustment Request", 0,  0},
    {117, "T1013 Authorizing or Cancelling a Representative", 0,  0},
    {118, "T1032 Joint Election to Split Pension Income", 0,  0},
    {119, "Schedule 6 - Canada Workers Benefit", 1,  0},
    {120, "", 0,  0},
    {121, "", 0,  0},
    {122, "", 0,  0},
    {123, "", 0,  0},
    {124, "T2205 Amounts from a Spousal or Common-Law Partner RRSP, RRIF or SPP to Include in Income for 2019", 0,  0},
    {125, "T2125 Statement of Business or Professional Activities", 0,  0},
    {126, "", 0,  0},
    {127, "", 0,  0},
    {128, "", 0,  0},
    {129, "", 0,  0},
    {130, "", 0,  0},
    {131, "T2125 Statement of Business or Professional Activities - Commission", 0,  0},
    {132, "", 0,  0},
    {133, "", 0,  0},
    {134, "", 0,  0},
    {135, "", 0,  0},
    {136, "RC267 Employee Contributions to a United States Retirement Plan for 2019", 0,  0},
    {137, "RC268 Employee Contributions to a United States Retirement Plan for 2019 - Cross-Border Commuters", 0,  0},
    {138, "RC269 Employee Contributions to a Foreign Pension Plan or Social Security Arrangement for 2019", 0,  0},
    {139, "Schedule 13 - Employment Insurance Premiums on Self-Employment and Other Eligible Earnings", 0,  0},
    {140, "", 0,  0},
    {141, "", 0,  0},
    {142, "", 0,  0},
    {143, "", 0,  0},
    {144, "", 0,  0},
    {145, "RC359 Tax on Excess Employee Profit Sharing Plan Amounts", 0,  0},
    {146, "", 0,  0},
    {147, "T2091(IND) Designation of a Property as a Principal Residence by an Individual", 0,  0},
    {148, "RC381 Inter-Provincial Calculation for CPP and QPP Contributions and Overpayments for 2019", 0,  0},
    {149, "RC383 Tax-Deferred Cooperative Share", 0,  0},
    {150, "Schedule 8 - CPP Contributions on Self-Employment and Other Earnings", 0,  0},
    {151, "Schedule 1-A - Enhanced Dividend Tax Credit", 0,  0},
    {152, "", 0,  0},
    {153, "", 0,  0},
    {154, "", 0,  0},
    {155, "", 0,  0},
    {156, "T2203 Provincial and Territorial Taxes for 2019 - Multiple Jurisdictions", 0,  0},
    {157, "Schedule 12 - Multigenerational Home Renovation Tax Credit", 0,  0},
    {158, "", 0,  0},
    {159, "Tax Summary - Amended Return", 0,  0},
    {160, "T2091(IND)-WS Principal Residence Worksheet", 0,  0},
    {161, "T1159 Income Tax Return for Electing Under Section 216", 0,  0},
    {162, "", 0,  0},
    {163, "", 0,  0},
    {164, "", 0,  0},
    {165, "Tax Summary - 2018", 0,  0},
    {166, "Schedule 14 - Climate Action Incentive", 1,  0},
    {167, "Schedule A - Statement of World Income and Schedule B - Allowable Amount of Non-Refundable Tax Credits", 0,  0},
    {168, "Schedule C - Electing Under Section 217 of the Income Tax Act", 0,  0},
    {169, "", 0,  0},
    {170, "", 0,  0},
    {171, "T90 Income Exempt from Tax under the Indian Act", 0,  0},
    {172, "", 0,  0},
    {173, "T224 Ontario/Provincial Tax Adjustments", 0,  0},
    {174, "T225 Provincial Tax Adjustments", 0,  0},
    {175, "", 0,  0},
    {176, "", 0,  0},
};

const STRUCT_SLIPS_INFO Global_Slips_Info[Global_Slips_Num] = {
    { 0, "", ""},
    { 1, "T4", "T4 Statement of Remuneration Paid"},
    { 2, "T4A", "T4A Statement of Pension, Retirement, Annuity, and Other Income"},
    { 3, "T4A(P)", "T4A(P) Statement of Canada Pension Plan Benefits"},
    { 4, "T4RSP", "T4RSP Statement of RRSP Income"},
    { 5, "T4E", "T4E Statement of Employment Insurance and Other Benefits"},
    { 6, "T4A(OAS)", "T4A(OAS) Statement of Old Age Security"},
    { 7, "T4RIF", "T4RIF Statement of Income From a Registered Retirement Income Fund"},
    { 8, "T5", "T5 Statement of Investment Income"},
    { 9, "T3", "T3 Statement of Trust Income Allocations and Designations"},
    {10, "T5003", "T5003 Statement of Tax Shelter Information"},
    {11, "T5007", "T5007 Statement of Benefits"},
    {12, "", ""},
    {13, "T5013", "T5013 Statement of Partnership Income"},
    {14, "T4PS", "T4PS Statement of Employees Profit Sharing Plan Allocations and Payments"},
    {15, "T4A-RCA", "T4A-RCA Statement of Distributions From a Retirement Compensation Arrangement (RCA)"},
    {16, "T5006", "T5006 Statement of Registered Labour-Sponsored Venture Capital Corporation Class A Shares"},
    {17, "RC62", "RC62 Universal Child Care Benefit Statement"},
    {18, "RC210", "RC210 Canada Workers Benefit Advance Payments Statement"},
    {19, "T5008", "T5008 Statement of Securities Transactions"},
    {20, "RRSP", "RRSP Contribution Receipt"},
    {21, "MB Rent Assist", "Manitoba Rent Assist Benefit Statement"},
    {22, "PRPP", "PRPP Contribution Receipt"},
    {23, "T1204", "T1204 Government Service Contract Payments"},
    {24, "NR4", "NR4 Statement of Amounts Paid or Credited to Non-Residents of Canada"},
    {25, "T2202", "T2202 Tuition and Enrolment Certificate"},
};

const STRUCT_PROVINCE_INFO Global_Provs_Info[kProvinceCount] = {
    { 0, "", "", "", ""},
    { 1, "Alberta", "Alberta", "AB", "libpw_prov_ab.so"},
    { 2, "British Columbia", "Colombie-Britannique", "BC", "libpw_prov_bc.so"},
    { 3, "Manitoba", "Manitoba", "MB", "libpw_prov_mb.so"},
    { 4, "New Brunswick", "Nouveau-Brunswick", "NB", "libpw_prov_nb.so"},
    { 5, "Newfoundland and Labrador", "Terre-Neuve-et-Labrador", "NL", "libpw_prov_nl.so"},
    { 6, "Nova Scotia", "Nouvelle-Ecosse", "NS", "libpw_prov_ns.so"},
    { 7, "Northwest Territories", "Territoires du Nord-Ouest", "NT", "libpw_prov_nt.so"},
    { 8, "Nunavut", "Nunavut", "NU", "libpw_prov_nu.so"},
    { 9, "Ontario", "Ontario", "ON", "libpw_prov_on.so"},
    {10, "Prince Edward Island", "Ile-du-Prince-Edouard", "PE", "libpw_prov_pe.so"},
    {11, "Quebec", "Quebec", "QC", "libpw_prov_qc.so"},
    {12, "Saskatchewan", "Saskatchewan", "SK", "libpw_prov_sk.so"},
    {13, "Yukon", "Yukon", "YT", "libpw_prov_yt.so"},
    {14, "Non-resident", "Non-resident", "NR", ""},
    {15, "Non-resident (section 216)", "Non-resident (article 216)", "NR216", ""},
    {16, "Non-resident (section 217)", "Non-resident (article 217)", "NR217", ""},
};

const STRUCT_TAXWIZARD_INFO Global_TaxWizard_Info[Global_TaxWizard_Num] = {
    {0, "", "", 0},
    {1, "General Information", "General Questions", 1},
    {2, "Last Year's Amounts", "Amounts From Your 2018 Notice of Assessment", 1},
    {3, "Dependants", "Your Dependants", 1},
    {4, "Medical Expenses", "Medical Expenses for You, Your Spouse and Your Dependants", 1},
    {5, "RRSP Contributions", "RRSP and PRPP Contributions", 1},
    {6, "Provincial Information", "Provincial Questions", 1},
};

// Federal forms, in form-type order; the T1 is not listed (every return
// has it). Mask 0: kept by the program itself, not offered to add.
const STRUCT_FEDERAL_FORMS_ITEM Federal_Forms_Info[] = {
    {  2, 0},
    {  3, 1},
    {  4, 1},
    {  5, 1},
    {  6, 1},
    {  7, 1},
    {  8, 0},
    {  9, 1},
    { 10, 0},
    { 11, 1},
    { 12, 1},
    { 13, 1},
    { 14, 1},
    { 15, 1},
    { 17, 1},
    { 18, 1},
    { 20, 1},
    { 21, 1},
    { 22, 0},
    { 23, 1},
    { 28, 1},
    { 29, 1},
    { 30, 1},
    { 31, 1},
    { 32, 1},
    { 34, 1},
    { 35, 1},
    { 37, 1},
    { 38, 1},
    { 39, 1},
    { 40, 1},
    { 49, 1},
    { 51, 1},
    { 52, 1},
    { 53, 1},
    { 55, 1},
    { 57, 1},
    { 59, 1},
    { 89, 1},
    { 92, 1},
    { 93, 0},
    { 96, 1},
    { 97, 1},
    {101, 1},
    {102, 1},
    {103, 1},
    {105, 1},
    {107, 1},
    {109, 1},
    {113, 1},
    {116, 1},
    {117, 1},
    {118, 1},
    {119, 1},
    {124, 1},
    {125, 1},
    {131, 1},
    {136, 1},
    {137, 1},
    {138, 1},
    {139, 1},
    {145, 1},
    {147, 1},
    {148, 0},
    {149, 1},
    {150, 0},
    {151, 1},
    {156, 0},
    {157, 1},
    {160, 1},
    {161, 0},
    {166, 1},
    {167, 0},
    {168, 0},
    {171, 1},
    {173, 1},
    {174, 1},};
const int Federal_Forms_Num = static_cast<int>(std::size(Federal_Forms_Info));

namespace {
// Each province's forms, its tax form (428) first: the tax form comes with
// the province; the credit forms when the user or the module adds them; the
// pair forms of Schedules 2 and 11 with those schedules.
// Types 36, 71 and 114 are obsolete in return files (a form of such a type
// is dropped when a file is read), so no current form may use them.
const STRUCT_REGINAL_FORMS_ITEM kProv1[] = {{45, 1}, {47, 0}, {48, 0}};  // Alberta
const STRUCT_REGINAL_FORMS_ITEM kProv2[] = {{41, 1}, {42, 0}, {43, 0}, {44, 0}};  // British Columbia
const STRUCT_REGINAL_FORMS_ITEM kProv3[] = {{86, 1}, {87, 0}, {90, 0}, {91, 0}};  // Manitoba
const STRUCT_REGINAL_FORMS_ITEM kProv4[] = {{98, 1}, {99, 0}, {94, 0}, {95, 0}};  // New Brunswick
const STRUCT_REGINAL_FORMS_ITEM kProv5[] = {{62, 1}, {63, 0}, {64, 0}, {65, 0}};  // Newfoundland and Labrador
const STRUCT_REGINAL_FORMS_ITEM kProv6[] = {{70, 1}, {85, 0}, {72, 0}, {73, 0}};  // Nova Scotia
const STRUCT_REGINAL_FORMS_ITEM kProv7[] = {{66, 1}, {67, 0}, {68, 0}, {69, 0}};  // Northwest Territories
const STRUCT_REGINAL_FORMS_ITEM kProv8[] = {{74, 1}, {75, 0}, {76, 0}, {77, 0}};  // Nunavut
const STRUCT_REGINAL_FORMS_ITEM kProv9[] = {{24, 1}, {25, 0}, {26, 0}, {27, 0}, {54, 0}};  // Ontario
const STRUCT_REGINAL_FORMS_ITEM kProv10[] = {{78, 1}, {79, 0}, {80, 0}};  // Prince Edward Island
const STRUCT_REGINAL_FORMS_ITEM kProv12[] = {{81, 1}, {84, 0}, {82, 0}, {83, 0}};  // Saskatchewan
const STRUCT_REGINAL_FORMS_ITEM kProv13[] = {{112, 1}, {108, 0}, {110, 0}, {111, 0}};  // Yukon

template <size_t N>
constexpr STRUCT_REGINAL_FORMS_INFO Items(const STRUCT_REGINAL_FORMS_ITEM (&items)[N]) {
    return {items, static_cast<int>(N)};
}
}  // namespace

const STRUCT_REGINAL_FORMS_INFO Province_Forms_Info[14] = {
    {nullptr, 0},    Items(kProv1), Items(kProv2),  Items(kProv3),  Items(kProv4), Items(kProv5),
    Items(kProv6),   Items(kProv7), Items(kProv8),  Items(kProv9),  Items(kProv10),
    {nullptr, 0},  // Quebec: the federal return has no Quebec form
    Items(kProv12),  Items(kProv13),
};

const int SFD_Forms_Info[] = {12, 15, 21, 38, 51, 59, 92, 109, 125, 131, 147, 160};
const int SFD_Forms_Num = static_cast<int>(std::size(SFD_Forms_Info));

namespace {

// T776, T1163, T2042, T2209, T5013, T2121, T777, TL2, T1-M, T1273,
// T2125 business and professional, T2091 and its worksheet.
const int kMultipleForms[] = {12, 15, 21, 35, 38, 51, 59, 92, 102, 109, 125, 131, 147, 160};
// Statements a couple may hold together (jointly owned rental, farm,
// business or partnership; principal residence), child care and the
// pension split.
const int kSharableForms[] = {12, 13, 15, 21, 38, 51, 109, 118, 125, 131, 147, 160};
// Slips of jointly held investments: T5, T3, T5003, T5013, T5006.
const int kSharableSlips[] = {8, 9, 10, 13, 16};

template <size_t N>
bool Contains(const int (&set)[N], int value) {
    return std::find(std::begin(set), std::end(set), value) != std::end(set);
}

}  // namespace

const STRUCT_FORMS_INFO* GetFormInfo(int formType) {
    return formType >= 0 && formType < Global_Forms_Num ? &Global_Forms_Info[formType] : nullptr;
}

const STRUCT_SLIPS_INFO* GetSlipInfo(int slipType) {
    return slipType >= 0 && slipType < Global_Slips_Num ? &Global_Slips_Info[slipType] : nullptr;
}

const STRUCT_PROVINCE_INFO* GetProvinceInfo(int province) {
    return province >= 0 && province < kProvinceCount ? &Global_Provs_Info[province] : nullptr;
}

const STRUCT_TAXWIZARD_INFO* GetTaxWizardInfo(int wizardType) {
    return wizardType >= 0 && wizardType < Global_TaxWizard_Num ? &Global_TaxWizard_Info[wizardType] : nullptr;
}

const char* GetFormTitle(int formType) {
    const STRUCT_FORMS_INFO* info = GetFormInfo(formType);
    return info ? info->title : "";
}

const char* GetSlipName(int slipType) {
    const STRUCT_SLIPS_INFO* info = GetSlipInfo(slipType);
    return info ? info->name : "";
}

bool IsSFDForm(int formType) {
    return std::find(SFD_Forms_Info, SFD_Forms_Info + SFD_Forms_Num, formType) != SFD_Forms_Info + SFD_Forms_Num;
}

bool IsMultipleForm(int formType) { return Contains(kMultipleForms, formType); }
bool IsFormSharable(int formType) { return Contains(kSharableForms, formType); }
bool IsSlipSharable(int slipType) { return Contains(kSharableSlips, slipType); }

bool IsProvinceSupported(int province) { return province >= PROV_AB && province <= PROV_YT; }

int getFormProv(int formType) {
    const STRUCT_FORMS_INFO* info = GetFormInfo(formType);
    return info ? info->province : 0;
}

// Every return holds the T1 and the summary; a resident return the tax form
// of its province (Quebec residents file their provincial return with
// Quebec); a section 216 return the T1159 instead of the T1.
bool IsFormMandatory(BYTE kind, int province, int formType) {
    if (kind != 1)
        return false;
    if (province == PROV_SECTION216)
        return formType == 161 || formType == 93;
    if (formType == 1 || formType == 93)
        return true;
    if (province < 1 || province > PROV_YT || province == PROV_QC)
        return false;
    const STRUCT_REGINAL_FORMS_INFO& forms = Province_Forms_Info[province];
    return forms.items && forms.count > 0 && forms.items[0].formType == formType;
}

int getProvince(const char* code) {
    if (!code)
        return 0;
    std::string text(code);
    const auto notSpace = [](unsigned char c) { return !std::isspace(c); };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (text.empty())
        return 0;
    for (const STRUCT_PROVINCE_INFO& p : Global_Provs_Info)
        if (text == p.code)
            return p.province;
    return 0;
}

int GetCAISFormTypeFromProv(int province) {
    switch (province) {
    case PROV_AB:
    case PROV_ON:
    case PROV_PE:
    case PROV_SK:
        return 109;
    case PROV_QC:
        return 0;
    default:
        return IsProvinceSupported(province) ? 15 : 0;
    }
}
