#pragma once
// A small return for the stage tests: real form-library objects in lists,
// a log of every form method the calculation runs and of every request to
// the provincial modules, and slip totals the test sets.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "calc/CalcPerson.h"
#include "calc/FormMethodCalls.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormFactory.h"

class CallLog {
public:
    void Add(std::string entry) { m_entries.push_back(std::move(entry)); }
    const std::vector<std::string>& Entries() const { return m_entries; }
    void Clear() { m_entries.clear(); }

private:
    std::vector<std::string> m_entries;
};

// Logs "<type>:<method>" and runs the method, unless told to skip the
// bodies so a test can check what a step reads back from fields it set.
class RecordingFormCalls : public FormMethodCalls {
public:
    explicit RecordingFormCalls(CallLog& log, bool runBodies = true) : m_log(log), m_runBodies(runBodies) {}
    void Run(CTaxData_Form* form, const char* method, const std::function<void()>& body) override {
        m_log.Add(std::to_string(form->GetTypeId()) + ":" + method);
        if (m_runBodies)
            body();
    }

private:
    CallLog& m_log;
    bool m_runBodies;
};

class TestPerson : public CalcPerson {
public:
    explicit TestPerson(CallLog& log, int province = 9) : m_log(log), m_province(province) { m_deps.AllocData(12); }

    template <class T = CFieldForm>
    T* Add(int type) {
        m_forms.emplace_back(NewFormObject(type));
        return dynamic_cast<T*>(m_forms.back().get());
    }
    CFieldForm* AddSlip(int type) {
        m_slips.emplace_back(NewSlipObject(type));
        return dynamic_cast<CFieldForm*>(m_slips.back().get());
    }
    TaxData_T1New* T1() { return dynamic_cast<TaxData_T1New*>(GetForm(1, false)); }
    // The first form of a type.
    CFieldForm* Form(int type) {
        for (auto& f : m_forms)
            if (f->GetTypeId() == type)
                return dynamic_cast<CFieldForm*>(f.get());
        return nullptr;
    }
    bool Has(int type) {
        for (auto& f : m_forms)
            if (f->GetTypeId() == type)
                return true;
        return false;
    }

    STRUCT_SLIPS_TOTAL totals;
    std::map<int, int> pairs;  // what the provincial modules answer for Schedules 2 and 11
    int nonResidentRuns = 0;
    int t183Requests = 0;
    _DependantInfoStruct m_deps;

    // CalcPerson
    int GetProvince() const override { return m_province; }
    int T183RequestCount() const override { return t183Requests; }
    void SetProvince(int p) { m_province = p; }
    CTaxData_Form* GetForm(int type, bool create) override {
        CTaxData_Form* found = nullptr;
        int n = 0;
        for (auto& f : m_forms)
            if (f->GetTypeId() == type) {
                found = f.get();
                ++n;
            }
        if (n == 1)
            return found;
        if (n == 0 && create) {
            m_log.Add("create " + std::to_string(type));
            CTaxData_Form* made = NewFormObject(type);
            if (!made)
                made = new CFieldForm(TAXOBJ_FORM, static_cast<WORD>(type), PairTable());
            m_forms.emplace_back(made);
            return made;
        }
        return nullptr;
    }
    void RemoveForm(CTaxData_Form* form, bool withPair) override {
        if (!form)
            return;
        m_log.Add("remove " + std::to_string(form->GetTypeId()) + (withPair ? " with pair" : ""));
        std::erase_if(m_forms, [&](const auto& f) { return f.get() == form; });
    }
    std::vector<CTaxData_Form*> Forms() override { return Raw(m_forms, 0); }
    std::vector<CTaxData_Form*> FormsOfType(int type) override { return Raw(m_forms, type); }
    std::vector<CTaxData_Form*> Slips() override { return Raw(m_slips, 0); }
    std::vector<CTaxData_Form*> SlipsOfType(int type) override { return Raw(m_slips, type); }
    std::vector<CTaxData_Form*> Notes() override { return Raw(m_notes, 0); }
    std::vector<CTaxData_Form*> WizardData() override { return Raw(m_wizard, 0); }
    _DependantInfoStruct* GetDepInfo() override { return &m_deps; }
    void CalculateSlipTotals(STRUCT_SLIPS_TOTAL& t, std::vector<int>&) override {
        m_log.Add("slip totals");
        t = totals;
    }
    void WizardDataToForms(int changedType) override { m_log.Add("wizard data to forms " + std::to_string(changedType)); }
    void CalculateNonResident(bool, int) override {
        m_log.Add("section 216 calculation");
        ++nonResidentRuns;
    }
    void ProvincesSetTaxFormInfo(CTaxData_Form* t1, CTaxData_Form* sch5) override {
        m_log.Add(std::string("provinces: tax form info") + (sch5 ? " with Schedule 5" : ""));
    }
    void ProvincesStartCalculation(bool changed, int type, CTaxData_Form*) override {
        m_log.Add("provinces: start calculation " + std::to_string(changed) + " " + std::to_string(type));
    }
    int ProvincesGetPairFormType(int type) override {
        m_log.Add("provinces: pair of " + std::to_string(type));
        auto it = pairs.find(type);
        return it == pairs.end() ? 0 : it->second;
    }

    bool ProvincesIsNonRefTaxCreditAllUsed() override {
        m_log.Add("provinces: credits all used");
        return provincesCreditsAllUsed;
    }
    bool provincesCreditsAllUsed = true;

    std::vector<std::unique_ptr<CTaxData_Form>> m_forms, m_slips, m_notes, m_wizard;

private:
    static std::vector<CTaxData_Form*> Raw(const std::vector<std::unique_ptr<CTaxData_Form>>& list, int type) {
        std::vector<CTaxData_Form*> out;
        for (auto& f : list)
            if (type == 0 || f->GetTypeId() == type)
                out.push_back(f.get());
        return out;
    }
    // A provincial pair form stands in as an empty field form.
    static const FieldTable& PairTable() {
        static const FieldTable t{{1, "Amount", FieldKind::Amount, 0, FieldInput, "Amount", 1, 1}};
        return t;
    }

    CallLog& m_log;
    int m_province;
};

// One field a step posts into and the value expected there: amounts to the
// cent, whole numbers and yes/no fields (1 or 0) read by the field's kind.
struct PostedField {
    const char* what;
    const CFieldForm* form;
    DWORD field;
    double expected;
};

inline double ReadPosted(const CFieldForm& form, DWORD field) {
    const FieldTable& table = form.GetFieldTable();
    switch (table.At(static_cast<size_t>(table.IndexOfId(field))).kind) {
    case FieldKind::Integer: return form.GetInt(field);
    case FieldKind::Flag: return form.GetFlag(field) ? 1.0 : 0.0;
    default: return form.GetAmount(field);
    }
}
