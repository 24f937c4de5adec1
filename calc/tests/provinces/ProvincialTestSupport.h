#pragma once
// What the provincial tests share: a host with the resident's module, a T1
// of a resident, and the two provincial steps of the calculation.

#include <gtest/gtest.h>

#include <memory>

#include "model/MultiProvsTaxMgr.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/T1Fields.h"

// The resident's module loaded in host; false when it cannot be loaded.
inline bool LoadResidentModule(CMultiProvsTaxMgr& host, int province)
{
    CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
    host.SetMainProvince(province);
    bool loaded = host.LoadProvince(province, true) != nullptr;
    EXPECT_TRUE(loaded) << host.GetLastLoadErrorText();
    return loaded;
}

// A resident of province (single unless marital says otherwise) whose
// taxable and net income are income.
inline void MakeResident(TaxData_T1New& t1, int province, double income, int marital = 5)
{
    t1.SetInt(T1F::Province, province);
    t1.SetInt(T1F::MaritalStatus, marital);
    t1.SetLineAmount(26000, income);
    t1.SetLineAmount(23600, income);
}

// The two provincial steps of stage 5, as the calculation runs them.
inline void RunProvincialSteps(CMultiProvsTaxMgr& host, TaxData_T1New& t1, CTaxData_Form* sch5 = nullptr,
                               CTaxData_Form* sch9 = nullptr, CTaxData_Form* t1206 = nullptr)
{
    ProvincialForeignTaxForms t2209s;
    host.SetTaxFormInfo(&t1, sch5);
    ProvincialCalcRequest request;
    request.t1 = &t1;
    request.sch5 = sch5;
    request.sch9 = sch9;
    request.t1206 = t1206;
    request.t2209s = &t2209s;
    host.CalculateProvincialPart1(request);
    host.CalculateProvincialPart2(&t1, nullptr, sch5, t2209s);
}

// A resident's return with one of the module's forms (none when formType is
// 0): the host, the form, which the module forgets at the end, and the T1.
struct ResidentWithForm {
    ResidentWithForm(int province, int formType, double income, int marital = MARITAL_SINGLE)
    {
        loaded = LoadResidentModule(host, province);
        if (loaded && formType != 0)
            form.reset(dynamic_cast<CFieldForm*>(host.CreateForm(formType, true)));
        MakeResident(t1, province, income, marital);
    }
    ~ResidentWithForm()
    {
        if (form)
            host.DeleteForm(form.get(), true);
    }
    void Born(int year, int month = 6, int day = 1) { t1.SetDate(T1F::BirthDate, COleDateTime(year, month, day, 0, 0, 0)); }
    void Run() { RunProvincialSteps(host, t1); }

    CMultiProvsTaxMgr host{TRUE, nullptr};
    std::unique_ptr<CFieldForm> form;
    TaxData_T1New t1;
    bool loaded = false;
};
