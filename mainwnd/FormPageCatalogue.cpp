#include "mainwnd/FormPageCatalogue.h"

#include <algorithm>
#include <map>

#include "platform/forms/FormsInfo.h"

namespace {

struct CatalogueTab {
    const char* title;
    const char* viewClass;
};

// One form type: tabbed (a tab window) or one view (a single tab whose
// title is the form's).
struct CatalogueRow {
    int formType;
    bool tabbed;
    std::vector<CatalogueTab> tabs;
};

// "Page 1" to "Page n" over <stem>1 to <stem>n.
std::vector<CatalogueTab> Pages(const char* const* classes, int count) {
    std::vector<CatalogueTab> tabs;
    for (int i = 0; i < count; ++i) {
        static const char* const kTitles[] = {"Page 1", "Page 2",  "Page 3",  "Page 4",  "Page 5",
                                              "Page 6", "Page 7",  "Page 8",  "Page 9",  "Page 10",
                                              "Page 11", "Page 12", "Page 13", "Page 14"};
        tabs.push_back({kTitles[i], classes[i]});
    }
    return tabs;
}

#define PAGES(...)                                             \
    [] {                                                       \
        static const char* const c[] = {__VA_ARGS__};          \
        return Pages(c, static_cast<int>(std::size(c)));       \
    }()

// The form page catalogue (the T1 is chosen in code, below).
const std::vector<CatalogueRow>& Catalogue() {
    static const std::vector<CatalogueRow> rows{
        {3, false, {{"", "TaxForm_Sch2_tab1"}}},
        {4, true, {{"Page 1", "TaxForm_Sch3_tab1"}, {"Page 2", "CTaxForm_Schedule3_Part2"}, {"Page 3", "TaxForm_Sch3_tab3"}}},
        {5, false, {{"", "TaxForm_Sch4_tab1"}}},
        {6, false, {{"", "TaxForm_Sch5_tab1"}}},
        {7, true, PAGES("TaxForm_Sch7_tab1", "TaxForm_Sch7_tab2", "TaxForm_Sch7_tab3")},
        {9, false, {{"", "TaxForm_Sch9_tab1"}}},
        {11, false, {{"", "TaxForm_Sch11_tab1"}}},
        {12, true, {{"Identification, Partners, Income and Expenses", "CTaxForm_T776_Part1"}, {"Details", "TaxForm_T776New_tab2"}}},
        {13, true, {{"Part A/B", "TaxForm_T778New_tab1"}, {"Part C/D", "TaxForm_T778New_tab2"}}},
        {14, false, {{"", "TaxForm_T929New_tab1"}}},
        {15, true, {{"General", "CTaxForm_T1163_Part1"}, {"Income", "CTaxForm_T1163_Part2"}, {"Expense", "CTaxForm_T1163_Part4"},
                    {"Summary", "CTaxForm_T1163_Part5"}, {"T1175-CCA Page 1", "TaxForm_T1175_CCA01"},
                    {"T1175-CCA Page 2", "CTaxForm_T1175_Part2"}}},
        {17, false, {{"", "TaxForm_T1172New_tab1"}}},
        {18, false, {{"", "TaxForm_T1212New_tab1"}}},
        {20, true, PAGES("TaxForm_T2038New_tab1", "TaxForm_T2038New_tab2", "TaxForm_T2038New_tab3")},
        {21, true, PAGES("CTaxForm_T2042_Part1", "CTaxForm_T2042_Part2", "TaxForm_T2042New_CCA01", "TaxForm_T2042New_CCA02",
                         "CTaxForm_T2042_Part4", "TaxForm_T2125_New_tab6", "TaxForm_T2125_New_tab7")},
        {23, false, {{"", "TaxForm_T2204_New_tab2"}}},
        {28, true, {{"GST/HST Rebate Calculation", "CTaxForm_GST370_Part1"}, {"GST Detail @ 5%", "CTaxForm_GST370_Part2"},
                    {"HST Detail @ 13%", "CTaxForm_GST370_Part4"}, {"HST Detail @ 14%", "CTaxForm_GST370_HST14"},
                    {"HST Detail @ 15%", "CTaxForm_GST370_Part5"}}},
        {29, true, {{"Page 1", "TaxForm_T1206New_tab1"}, {"Federal Tax on Split Income", "TaxForm_T1206New_tab2"},
                    {"Provincial Tax on Split Income", "TaxForm_T1206New_tab3"}}},
        {30, true, PAGES("TaxForm_T626_New_tab1", "TaxForm_T626_New_tab2")},
        {31, true, PAGES("TaxForm_T691New_tab1", "TaxForm_T691New_tab2", "TaxForm_T691New_tab3", "TaxForm_T691New_tab4",
                         "TaxForm_T691New_tab5", "TaxForm_T691New_tab6", "TaxForm_T691New_tab7", "TaxForm_T691New_tab8")},
        {32, true, PAGES("TaxForm_T936New_tab1", "TaxForm_T936New_tab2")},
        {35, true, {{"Federal Foreign Tax Credit", "TaxForm_T2209_2036_tab1"}, {"Provincial Foreign Tax Credit", "TaxForm_T2209_2036_tab2"}}},
        {37, false, {{"", "TaxForm_T2017New_tab1"}}},
        {38, false, {{"", "CTaxForm_T5013"}}},
        {39, true, PAGES("TaxForm_T1ANew_tab1", "TaxForm_T1ANew_tab2")},
        {40, true, PAGES("TaxForm_T657New_tab1", "TaxForm_T657New_tab2", "TaxForm_T657New_tab3", "TaxForm_T657New_tab4",
                         "TaxForm_T657New_tab5", "TaxForm_T657New_tab6", "TaxForm_T657New_tab7", "TaxForm_T657New_tab8",
                         "TaxForm_T657New_tab9", "TaxForm_T657New_tab10", "TaxForm_T657New_tab11", "TaxForm_T657New_tab12",
                         "TaxForm_T657New_tab13", "TaxForm_T657New_tab14")},
        {49, true, {{"Residence Amount", "CTaxForm_T2222_Part1"}, {"Trips Amount", "CTaxForm_T2222_Part2"}}},
        {51, true, {{"Identification, Income/Expenses", "CTaxForm_T2121_Part1"}, {"Business-use-of-home/Partner", "CTaxForm_T2121_Part2"},
                    {"CCA", "TaxForm_T2121New_CCAPage1"}, {"CCA", "TaxForm_T2121New_CCAPage2"},
                    {"Vehicle", "TaxForm_T2125_New_tab6"}, {"Vehicle", "TaxForm_T2125_New_tab7"}}},
        {52, false, {{"", "CTaxForm_T1DD"}}},
        {53, false, {{"", "CTaxForm_RC71"}}},
        {55, false, {{"", "CTaxForm_T5004"}}},
        {57, true, PAGES("TaxForm_CPT20_New_tab1", "TaxForm_CPT20_New_tab2")},
        {59, true, PAGES("TaxForm_T777New_tab1", "TaxForm_T777New_tab2")},
        {89, true, PAGES("CTaxForm_T1219_Part1", "CTaxForm_T1219_Part2")},
        {92, true, PAGES("TaxForm_TL2_New_tab1", "TaxForm_TL2_New_tab2", "TaxForm_TL2_New_tab3")},
        {96, false, {{"", "TaxForm_T183New_tab1"}}},
        {97, false, {{"", "CTaxForm_T1153"}}},
        {101, true, PAGES("TaxForm_T1135New_tab1", "TaxForm_T1135New_tab2", "TaxForm_T1135New_tab3")},
        {102, true, PAGES("CTaxForm_T1M_Part1", "CTaxForm_T1M_Part2")},
        {103, true, PAGES("CTaxForm_T1223_Part1", "CTaxForm_T1223_Part2")},
        {105, false, {{"", "TaxForm_T746New_tab1"}}},
        {107, false, {{"", "CTaxForm_T1229"}}},
        {113, false, {{"", "CTaxForm_T1170"}}},
        {116, false, {{"", "CTaxForm_T1ADJ"}}},
        {117, false, {{"", "TaxForm_T1013New_tab1"}}},
        {118, true, PAGES("TaxForm_T1032_New_tab1", "TaxForm_T1032_New_tab2")},
        {119, true, PAGES("TaxForm_Sch6_tab1", "TaxForm_Sch6_tab2")},
        {124, false, {{"", "CTaxForm_T2205"}}},
        {125, true, {{"Identification, Income", "TaxForm_T2125_New_tab1"}, {"Expenses", "TaxForm_T2125_New_tab2"},
                     {"Misc.", "TaxForm_T2125_New_tab3"}, {"CCA 1", "TaxForm_T2125_New_tab4"}, {"CCA 2", "TaxForm_T2125_New_tab5"},
                     {"Vehicle", "TaxForm_T2125_New_tab6"}, {"Vehicle", "TaxForm_T2125_New_tab7"},
                     {"Reconciliation for Tax Purposes", "TaxForm_T2125_New_tab8"}}},
        {136, false, {{"", "TaxForm_RC267New_tab1"}}},
        {137, false, {{"", "TaxForm_RC268New_tab1"}}},
        {138, true, PAGES("TaxForm_RC269_tab1", "TaxForm_RC269_tab2")},
        {139, false, {{"", "TaxForm_Sch13_tab1"}}},
        {145, false, {{"", "TaxForm_RC359_tab1"}}},
        {147, true, {{"Page 1", "TaxForm_T2091_tab1"}, {"Page 2", "TaxForm_T2091_tab2"}, {"Worksheet page 1", "TaxForm_T2091_tab3"},
                     {"Worksheet page 2", "TaxForm_T2091_tab4"}}},
        {148, true, PAGES("TaxForm_RC381_tab1", "TaxForm_RC381_tab2", "TaxForm_RC381_tab3", "TaxForm_RC381_tab4", "TaxForm_RC381_tab5")},
        {149, false, {{"", "TaxForm_RC383_tab1"}}},
        {150, true, PAGES("TaxForm_Sch8_14_tab1", "TaxForm_Sch8_14_tab2", "TaxForm_Sch8_14_tab3", "TaxForm_Sch8_14_tab4")},
        {151, true, PAGES("TaxForm_Sch1A_tab1", "TaxForm_Sch1A_tab2")},
        {156, true, {{"Page 1", "TaxForm_T2203_tab1"}, {"Page 2", "TaxForm_T2203_tab2"}, {"Page 3", "TaxForm_T2203_LastPage"}}},
        {157, false, {{"", "TaxForm_Sch12_2016_tab1"}}},
        {161, true, {{"Page 1", "TaxForm_T1159_Page1"}, {"Page 2", "TaxForm_T1159_Page2"}}},
        {166, false, {{"", "TaxForm_Sch14_tab1"}}},
        {167, true, {{"World Income", "TaxForm_SchA_B_tab1"}, {"Allowable Non-refundable Tax Credit", "TaxForm_SchA_B_tab2"}}},
        {168, false, {{"", "TaxForm_SchC_tab1"}}},
        {171, false, {{"", "TaxForm_T90_tab1"}}},
        {173, false, {{"", "TaxForm_T224_tab1"}}},
        {174, false, {{"", "TaxForm_T225_tab1"}}},
    };
    return rows;
}

// Types that open the same page as another type.
int SamePageAs(int formType) {
    switch (formType) {
        case 131: return 125;  // commission income: the business form's tabs
        case 160: return 147;  // the T2091 of a deceased person
        default: return formType;
    }
}

const CatalogueRow* FindRow(int formType) {
    const int type = SamePageAs(formType);
    for (const CatalogueRow& row : Catalogue())
        if (row.formType == type) return &row;
    return nullptr;
}

std::string FormTitle(int formType) {
    const STRUCT_FORMS_INFO* info = GetFormInfo(formType);
    return info && info->title ? info->title : "";
}

// The T1's six tabs by the person's province.
std::vector<CatalogueTab> T1Tabs(int province) {
    if (province >= PROV_NONRESIDENT)
        return {{"Identification", "TaxForm_NonResi_T1_tab1"},
                {"Total Income", "TaxForm_NonResi_T1_tab2"},
                {"Net/Taxable Income", "TaxForm_NonResi_T1_tab3"},
                {"NonRef Credit", "TaxForm_T1New_NonResi_Sch1_NonRefCredit"},
                {"Fed. Tax", "TaxForm_T1New_NonResi_Sch1_FedTax"},
                {"Refund or Balance Owing", "TaxForm_NonResi_T1_tab4"}};
    const char* identification = "TaxForm_T1New_tab1";
    switch (province) {
        case PROV_NL: identification = "TaxForm_T1New_NL_tab1"; break;
        case PROV_NT: identification = "TaxForm_T1New_NT_tab1"; break;
        case PROV_YT: identification = "TaxForm_T1New_YT_tab1"; break;
        case PROV_BC: identification = "TaxForm_T1New_BC_tab1"; break;
        default: break;
    }
    return {{"Identification", identification},
            {"Total Income", "TaxForm_T1New_tab2"},
            {"Net/Taxable Income", "TaxForm_T1New_tab3"},
            {"NonRef Credit", "TaxForm_T1New_Sch1_NonRefCredit"},
            {"Fed. Tax", "TaxForm_T1New_Sch1_FedTax"},
            {"Refund or Balance Owing", province == PROV_QC ? "TaxForm_T1New_Page4QC" : "TaxForm_T1New_tab4"}};
}

PagePlan MakePlan(bool tabbed, std::string title, const std::vector<CatalogueTab>& tabs) {
    PagePlan plan;
    plan.tabbed = tabbed;
    plan.title = std::move(title);
    for (const CatalogueTab& t : tabs) plan.tabs.push_back({tabbed ? t.title : plan.title, t.viewClass, 0, 0});
    AssignTabPages(plan.tabs);
    return plan;
}

// ---- Descriptors ---------------------------------------------------------

const PageAction kT1IdentificationActions[] = {
    {"Copy mailing address to spouse", 112, 0, 0},
    {"Dependants...", 104, 3, 0},
    {"General questions...", 104, 1, 0},
};
const PageAction kT1ProvinceIdentificationActions[] = {
    {"Copy mailing address to spouse", 112, 0, 0},
    {"Dependants...", 104, 3, 0},
    {"General questions...", 104, 1, 0},
    {"Update provincial questions", 118, 1, kArgProvince},
};
const PageAction kT1CreditActions[] = {
    {"Last year's amounts...", 104, 2, 0},
    {"Medical expenses...", 104, 4, 0},
};
const PageAction kT1RefundActions[] = {{"Apply e-filer details", 113, 0, 0}};
const PageAction kSch7Actions[] = {{"RRSP contributions...", 104, 5, 0}};
const PageAction kT778Actions[] = {{"Synchronise with spouse's T778", 111, 0, 0}};
const PageAction kT183Actions[] = {{"Record a signature request", 110, 0, 0}, {"Apply e-filer details", 113, 0, 0}};
const PageAction kT1013Actions[] = {{"Apply representative defaults", 115, 0, 0}, {"Look up the T1013", 116, 0, 0}};
const PageAction kSlipActions[] = {{"Remove this slip", 107, 0, 0}};
const PageAction kCommitActions[] = {{"Save this page", 106, 0, 0}};

struct ExtraDescriptor {
    const char* className;
    PageViewKind kind;
    int type;
    int variant;
    std::span<const PageAction> actions;
};

// Views outside the form catalogue: the T1 variants, slips, wizard data,
// the note and the result page.
const std::vector<ExtraDescriptor>& Extras() {
    static const std::vector<ExtraDescriptor> rows{
        {"TaxForm_T1New_tab1", PageViewKind::Form, 1, kVariantAny, kT1IdentificationActions},
        {"TaxForm_T1New_BC_tab1", PageViewKind::Form, 1, PROV_BC, kT1ProvinceIdentificationActions},
        {"TaxForm_T1New_NL_tab1", PageViewKind::Form, 1, PROV_NL, kT1ProvinceIdentificationActions},
        {"TaxForm_T1New_NT_tab1", PageViewKind::Form, 1, PROV_NT, kT1ProvinceIdentificationActions},
        {"TaxForm_T1New_YT_tab1", PageViewKind::Form, 1, PROV_YT, kT1ProvinceIdentificationActions},
        {"TaxForm_T1New_tab2", PageViewKind::Form, 1, kVariantAny, {}},
        {"TaxForm_T1New_tab3", PageViewKind::Form, 1, kVariantAny, {}},
        {"TaxForm_T1New_Sch1_NonRefCredit", PageViewKind::Form, 1, kVariantAny, kT1CreditActions},
        {"TaxForm_T1New_Sch1_FedTax", PageViewKind::Form, 1, kVariantAny, {}},
        {"TaxForm_T1New_tab4", PageViewKind::Form, 1, kVariantAny, kT1RefundActions},
        {"TaxForm_T1New_Page4QC", PageViewKind::Form, 1, PROV_QC, kT1RefundActions},
        {"TaxForm_NonResi_T1_tab1", PageViewKind::Form, 1, kVariantNonResident, kT1IdentificationActions},
        {"TaxForm_NonResi_T1_tab2", PageViewKind::Form, 1, kVariantNonResident, {}},
        {"TaxForm_NonResi_T1_tab3", PageViewKind::Form, 1, kVariantNonResident, {}},
        {"TaxForm_T1New_NonResi_Sch1_NonRefCredit", PageViewKind::Form, 1, kVariantNonResident, kT1CreditActions},
        {"TaxForm_T1New_NonResi_Sch1_FedTax", PageViewKind::Form, 1, kVariantNonResident, {}},
        {"TaxForm_NonResi_T1_tab4", PageViewKind::Form, 1, kVariantNonResident, kT1RefundActions},
        // Slips
        {"TaxForm_Slip_T4_tab1", PageViewKind::Slip, 1, kVariantAny, kSlipActions},
        {"TaxForm_Slip_T4A_tab1", PageViewKind::Slip, 2, kVariantAny, kSlipActions},
        {"CTaxSlip_T4AP", PageViewKind::Slip, 3, kVariantAny, kSlipActions},
        {"TaxForm_Slip_T4RSP_tab1", PageViewKind::Slip, 4, kVariantAny, kSlipActions},
        {"CTaxSlip_T4E", PageViewKind::Slip, 5, kVariantAny, kSlipActions},
        {"CTaxSlip_T4AOAS", PageViewKind::Slip, 6, kVariantAny, kSlipActions},
        {"CTaxSlip_T4RIF", PageViewKind::Slip, 7, kVariantAny, kSlipActions},
        {"TaxForm_Slip_T5_tab1", PageViewKind::Slip, 8, kVariantAny, kSlipActions},
        {"CTaxSlip_T3", PageViewKind::Slip, 9, kVariantAny, kSlipActions},
        {"CTaxSlip_T5003", PageViewKind::Slip, 10, kVariantAny, kSlipActions},
        {"CTaxSlip_T5007", PageViewKind::Slip, 11, kVariantAny, kSlipActions},
        {"TaxForm_Slip_T5013_tab1", PageViewKind::Slip, 13, kVariantAny, kSlipActions},
        {"TaxForm_Slip_T4PS_tab1", PageViewKind::Slip, 14, kVariantAny, kSlipActions},
        {"TaxForm_Slip_T4ARCA_tab1", PageViewKind::Slip, 15, kVariantAny, kSlipActions},
        {"TaxForm_Slip_T5006_tab1", PageViewKind::Slip, 16, kVariantAny, kSlipActions},
        {"TaxForm_Slip_RC62_tab1", PageViewKind::Slip, 17, kVariantAny, kSlipActions},
        {"CTaxSlip_RC210", PageViewKind::Slip, 18, kVariantAny, kSlipActions},
        {"TaxForm_Slip_MBShelterAssist_tab1", PageViewKind::Slip, 21, kVariantAny, kSlipActions},
        {"TaxForm_Slip_PRPP_tab1", PageViewKind::Slip, 22, kVariantAny, kSlipActions},
        {"TaxForm_Slip_T1204_tab1", PageViewKind::Slip, 23, kVariantAny, kSlipActions},
        {"TaxForm_Slip_NR4_tab1", PageViewKind::Slip, 24, kVariantAny, kSlipActions},
        {"TaxForm_Slip_T2202_tab1", PageViewKind::Slip, 25, kVariantAny, kSlipActions},
        // Wizard data
        {"TaxForm_Wizard_General_tab1", PageViewKind::Wizard, 1, kVariantAny, kCommitActions},
        {"TaxForm_LastYearAmounts_tab1", PageViewKind::Wizard, 2, kVariantAny, kCommitActions},
        {"TaxForm_Wizard_Dependant_tab1", PageViewKind::Wizard, 3, kVariantAny, kCommitActions},
        {"CWizard_MedExp_ON", PageViewKind::Wizard, 4, kVariantAny, kCommitActions},
        {"TaxForm_RRSPContrib_tab1", PageViewKind::Wizard, 5, kVariantAny, kCommitActions},
        // The note and the result page
        {"CTaxNote_General", PageViewKind::Note, 0, kVariantAny, kCommitActions},
        {"CTaxForm_Summary", PageViewKind::Result, 93, kVariantAny, {}},
        {"TaxForm_T1KSNew_T1KSNewPage2", PageViewKind::Result, 93, kVariantAny, {}},
    };
    return rows;
}

// Actions of catalogue views, by class.
std::span<const PageAction> CatalogueActions(const std::string& viewClass) {
    if (viewClass == "TaxForm_Sch7_tab1") return kSch7Actions;
    if (viewClass == "TaxForm_T778New_tab1") return kT778Actions;
    if (viewClass == "TaxForm_T183New_tab1") return kT183Actions;
    if (viewClass == "TaxForm_T1013New_tab1") return kT1013Actions;
    return {};
}

std::vector<PageViewDescriptor> BuildDescriptors() {
    std::vector<PageViewDescriptor> out;
    std::map<std::string, size_t> seen;
    auto add = [&](const PageViewDescriptor& d) {
        if (seen.count(d.className)) return;  // a class shared by several forms keeps its first row
        seen[d.className] = out.size();
        out.push_back(d);
    };
    for (const ExtraDescriptor& e : Extras()) {
        int first = 0, last = 0;
        if (e.kind == PageViewKind::Form && e.type == 1) {
            // The T1's tab pages: the class's place among the six tabs.
            const auto tabs = T1Tabs(e.variant == kVariantNonResident ? PROV_NONRESIDENT
                                     : e.variant > 0                  ? e.variant
                                                                      : PROV_ON);
            for (size_t i = 0; i < tabs.size(); ++i)
                if (std::string(tabs[i].viewClass) == e.className) first = last = static_cast<int>(i) + 1;
            if (first == 0) first = last = 1;
        } else if (e.kind == PageViewKind::Result) {
            first = last = std::string(e.className) == "CTaxForm_Summary" ? 1 : 2;
        }
        add({e.className, e.kind, e.type, first, last, e.variant, e.actions});
    }
    for (const CatalogueRow& row : Catalogue()) {
        std::vector<PageTab> tabs;
        for (const CatalogueTab& t : row.tabs) tabs.push_back({t.title, t.viewClass, 0, 0});
        if (row.tabbed) AssignTabPages(tabs);
        for (size_t i = 0; i < tabs.size(); ++i)
            add({row.tabs[i].viewClass, PageViewKind::Form, row.formType, tabs[i].firstPage, tabs[i].lastPage, kVariantAny,
                 CatalogueActions(tabs[i].viewClass)});
    }
    return out;
}

}  // namespace

void AssignTabPages(std::vector<PageTab>& tabs) {
    if (tabs.size() == 1) {
        tabs[0].firstPage = tabs[0].lastPage = 0;
        return;
    }
    for (size_t i = 0; i < tabs.size(); ++i) {
        tabs[i].firstPage = static_cast<int>(i) + 1;
        tabs[i].lastPage = i + 1 == tabs.size() ? 255 : static_cast<int>(i) + 1;
    }
}

std::span<const PageViewDescriptor> PageViewDescriptors() {
    static const std::vector<PageViewDescriptor> descriptors = BuildDescriptors();
    return descriptors;
}

const PageViewDescriptor* FindPageViewDescriptor(const std::string& className) {
    static const std::map<std::string, const PageViewDescriptor*> byName = [] {
        std::map<std::string, const PageViewDescriptor*> m;
        for (const PageViewDescriptor& d : PageViewDescriptors()) m[d.className] = &d;
        return m;
    }();
    auto it = byName.find(className);
    return it == byName.end() ? nullptr : it->second;
}

bool IsFormWithoutPage(int formType) { return formType == 0 || formType == 2 || formType == 8; }

bool HasFormPageRow(int formType) { return formType == 1 || FindRow(formType) != nullptr; }

PagePlan FormPagePlan(int formType, int province) {
    if (formType == 1) return MakePlan(true, FormTitle(1), T1Tabs(province));
    const CatalogueRow* row = FindRow(formType);
    if (!row) return {};
    return MakePlan(row->tabbed, FormTitle(formType), row->tabs);
}

PagePlan SlipPagePlan(int slipType) {
    for (const PageViewDescriptor& d : PageViewDescriptors())
        if (d.kind == PageViewKind::Slip && d.type == slipType) {
            const STRUCT_SLIPS_INFO* info = GetSlipInfo(slipType);
            return MakePlan(false, info && info->name ? info->name : "", {{"", d.className}});
        }
    return {};
}

PagePlan WizardPagePlan(int wizardType) {
    for (const PageViewDescriptor& d : PageViewDescriptors())
        if (d.kind == PageViewKind::Wizard && d.type == wizardType) {
            const STRUCT_TAXWIZARD_INFO* info = GetTaxWizardInfo(wizardType);
            return MakePlan(false, info && info->pageTitle ? info->pageTitle : "", {{"", d.className}});
        }
    return {};
}

PagePlan NotePagePlan() { return MakePlan(false, "Tax Note", {{"", "CTaxNote_General"}}); }

PagePlan ResultPagePlan() {
    return MakePlan(true, FormTitle(93), {{"Page 1", "CTaxForm_Summary"}, {"Invoice", "TaxForm_T1KSNew_T1KSNewPage2"}});
}

std::span<const HelpPage> HelpPages() {
    static const HelpPage pages[] = {
        {1, "Start Your Tax Return Here", "pnws_start.html"},
        {2, "Add/Remove Tax Slips", "pnws_slip.html"},
        {6, "Whistle Tax Wizard", "pnws_wiz.html"},
        {8, "Manage Tax Forms", "pnws_form.html"},
    };
    return pages;
}

const HelpPage* FindHelpPage(int kind) {
    for (const HelpPage& p : HelpPages())
        if (p.kind == kind) return &p;
    return nullptr;
}
