// The reference tables and the predicates over them.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "platform/forms/FormFactory.h"
#include "platform/forms/FormsInfo.h"

namespace {

std::set<int> TypesWhere(bool (*pred)(int)) {
    std::set<int> out;
    for (int t = -5; t < 400; ++t)
        if (pred(t))
            out.insert(t);
    return out;
}

TEST(FormsInfo, SfdFormsAreExactlyTheStatementTypes) {
    const std::set<int> expected{12, 15, 21, 38, 51, 59, 92, 109, 125, 131, 147, 160};
    EXPECT_EQ(TypesWhere(IsSFDForm), expected);
    EXPECT_EQ(std::set<int>(SFD_Forms_Info, SFD_Forms_Info + SFD_Forms_Num), expected);
}

TEST(FormsInfo, MultipleFormsAreExactlyTheListedTypes) {
    const std::set<int> expected{12, 15, 21, 35, 38, 51, 59, 92, 102, 109, 125, 131, 147, 160};
    EXPECT_EQ(TypesWhere(IsMultipleForm), expected);
}

TEST(FormsInfo, SharableTypes) {
    for (int t : {12, 125, 131, 21, 15, 51, 38, 147, 160, 118})
        EXPECT_TRUE(IsFormSharable(t)) << t;
    for (int t : {1, 93, 3, 11, 59, 92, 102, 35, 0, -1})
        EXPECT_FALSE(IsFormSharable(t)) << t;
    for (int t : {8, 9, 13})
        EXPECT_TRUE(IsSlipSharable(t)) << t;
    for (int t : {1, 2, 25, 0, 99})
        EXPECT_FALSE(IsSlipSharable(t)) << t;
}

TEST(FormsInfo, ProvinceRowsAndModuleFiles) {
    struct Row { int p; const char* code; const char* module; };
    const Row rows[] = {
        {1, "AB", "libpw_prov_ab.so"}, {2, "BC", "libpw_prov_bc.so"}, {3, "MB", "libpw_prov_mb.so"},
        {4, "NB", "libpw_prov_nb.so"}, {5, "NL", "libpw_prov_nl.so"}, {6, "NS", "libpw_prov_ns.so"},
        {7, "NT", "libpw_prov_nt.so"}, {8, "NU", "libpw_prov_nu.so"}, {9, "ON", "libpw_prov_on.so"},
        {10, "PE", "libpw_prov_pe.so"}, {11, "QC", "libpw_prov_qc.so"}, {12, "SK", "libpw_prov_sk.so"},
        {13, "YT", "libpw_prov_yt.so"},
    };
    for (const Row& r : rows) {
        const STRUCT_PROVINCE_INFO* info = GetProvinceInfo(r.p);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->province, r.p);
        EXPECT_STREQ(info->code, r.code);
        EXPECT_STREQ(info->moduleFile, r.module);
        EXPECT_TRUE(IsProvinceSupported(r.p));
        EXPECT_EQ(getProvince(r.code), r.p);
    }
    EXPECT_STREQ(Global_Provs_Info[9].name, "Ontario");
    for (int p : {0, 14, 15, 16, -1, 17})
        EXPECT_FALSE(IsProvinceSupported(p)) << p;
    for (int p : {14, 15, 16})
        EXPECT_STREQ(Global_Provs_Info[p].moduleFile, "");
    EXPECT_EQ(GetProvinceInfo(17), nullptr);
    EXPECT_EQ(GetProvinceInfo(-1), nullptr);
}

TEST(FormsInfo, ProvinceCodesReadLeniently) {
    EXPECT_EQ(getProvince(" on "), 9);
    EXPECT_EQ(getProvince("qc"), 11);
    EXPECT_EQ(getProvince("XX"), 0);
    EXPECT_EQ(getProvince(""), 0);
    EXPECT_EQ(getProvince(nullptr), 0);
}

TEST(FormsInfo, ProvincialPairFormsBelongToTheirProvince) {
    // Tuition and spouse-transfer forms by province (Quebec has neither).
    struct Row { int p, tuition, transfer; };
    const Row rows[] = {{1, 48, 47}, {2, 44, 43}, {3, 91, 90}, {4, 95, 94}, {5, 65, 64}, {6, 73, 72},
                        {7, 69, 68}, {8, 77, 76}, {9, 27, 26}, {10, 80, 79}, {12, 83, 82}, {13, 111, 110}};
    for (const Row& r : rows) {
        EXPECT_EQ(getFormProv(r.tuition), r.p);
        EXPECT_EQ(getFormProv(r.transfer), r.p);
        EXPECT_EQ(NewFormObject(r.tuition), nullptr);  // made by the province's module
        EXPECT_NE(std::strlen(GetFormTitle(r.tuition)), 0u);
    }
    EXPECT_EQ(Province_Forms_Info[11].items, nullptr);
    EXPECT_EQ(getFormProv(1), 0);
    EXPECT_EQ(getFormProv(500), 0);
}

TEST(FormsInfo, EveryTypeWithAClassHasATitleAndIsFederal) {
    for (int t : RegisteredFormTypes()) {
        EXPECT_NE(std::strlen(GetFormTitle(t)), 0u) << t;
        EXPECT_EQ(getFormProv(t), 0) << t;
        EXPECT_EQ(Global_Forms_Info[t].type, t);
    }
    for (int t : RegisteredSlipTypes())
        EXPECT_NE(std::strlen(GetSlipName(t)), 0u) << t;
    EXPECT_STREQ(GetFormTitle(-1), "");
    EXPECT_STREQ(GetFormTitle(Global_Forms_Num), "");
    // Every provincial item is a provincial type of its own province.
    for (int p = 1; p < 14; ++p)
        for (int i = 0; i < Province_Forms_Info[p].count; ++i)
            EXPECT_EQ(getFormProv(Province_Forms_Info[p].items[i].formType), p);
}

TEST(FormsInfo, MandatoryForms) {
    EXPECT_TRUE(IsFormMandatory(1, 9, 1));
    EXPECT_TRUE(IsFormMandatory(1, 9, 93));
    EXPECT_TRUE(IsFormMandatory(1, 9, 24));    // ON428
    EXPECT_FALSE(IsFormMandatory(1, 9, 25));   // ON479 comes with the province but may be removed
    EXPECT_FALSE(IsFormMandatory(1, 9, 45));   // AB428 on an Ontario return
    EXPECT_FALSE(IsFormMandatory(1, 11, 24));
    EXPECT_TRUE(IsFormMandatory(1, 15, 161));
    EXPECT_FALSE(IsFormMandatory(1, 15, 1));
    EXPECT_FALSE(IsFormMandatory(1, 9, 3));
}

TEST(FormsInfo, AgriStabilityFormByProvince) {
    for (int p : {1, 9, 10, 12})
        EXPECT_EQ(GetCAISFormTypeFromProv(p), 109) << p;
    for (int p : {2, 3, 4, 5, 6, 7, 8, 13})
        EXPECT_EQ(GetCAISFormTypeFromProv(p), 15) << p;
    for (int p : {0, 11, 14, 15, 16})
        EXPECT_EQ(GetCAISFormTypeFromProv(p), 0) << p;
}

TEST(FormsInfo, WizardRows) {
    for (int t = 1; t <= 6; ++t) {
        EXPECT_EQ(Global_TaxWizard_Info[t].type, t);
        EXPECT_NE(std::strlen(Global_TaxWizard_Info[t].title), 0u);
    }
    EXPECT_EQ(GetTaxWizardInfo(7), nullptr);
}

TEST(FormsInfo, FederalListHoldsOnlyFederalFormsWithClasses) {
    for (int i = 0; i < Federal_Forms_Num; ++i) {
        const int t = Federal_Forms_Info[i].formType;
        std::unique_ptr<CTaxData_Form> obj(NewFormObject(t));
        EXPECT_NE(obj, nullptr) << t;
    }
}

}  // namespace

#include "platform/provinces/common/ProvinceTable.h"

namespace {

// The provincial modules keep their own table of codes, module files and
// form types; the library's tables must say the same, or a module's form
// would be titled and routed wrongly.
TEST(FormsInfo, ProvincesAgreeWithTheModulesTable) {
    for (const ProvinceTableRow& row : kProvinceTable) {
        const STRUCT_PROVINCE_INFO* info = GetProvinceInfo(row.province);
        ASSERT_NE(info, nullptr);
        EXPECT_STREQ(info->code, row.code);
        EXPECT_STREQ(info->moduleFile, row.module);
        for (int type : {row.form428, row.tuitionForm, row.transferForm, row.form479}) {
            if (type == 0)
                continue;
            EXPECT_EQ(getFormProv(type), row.province) << type;
        }
        if (row.form428 != 0) {
            EXPECT_TRUE(IsFormMandatory(1, row.province, row.form428)) << row.code;
        }
    }
}

}  // namespace

namespace {

// A type that may be shared must have a shared part to copy, and only those.
TEST(FormsInfo, SharableTypesAreTheObjectsWithSharedFields) {
    for (int t : RegisteredFormTypes()) {
        std::unique_ptr<CTaxData_Form> obj(NewFormObject(t));
        EXPECT_EQ(obj->IsShared(), IsFormSharable(t)) << "form type " << t;
    }
    for (int t : RegisteredSlipTypes()) {
        std::unique_ptr<CTaxData_Form> obj(NewSlipObject(t));
        EXPECT_EQ(obj->IsShared(), IsSlipSharable(t)) << "slip type " << t;
    }
}

}  // namespace
