#pragma once
// Test doubles shared by the model tests: a provincial module that makes
// the forms of its province and may dispose of them itself, a prompt that
// records what it was asked, and helpers to build persons.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "model/IndividualTaxData2004.h"
#include "platform/control/Prompt.h"
#include "model/PendingPlatform.h"

// Pair forms of Schedule 11 and Schedule 2 by province (1 to 13; 11 none).
inline int TuitionFormOf(int p) {
    static const int t[14] = {0, 48, 44, 91, 95, 65, 73, 69, 77, 27, 80, 0, 83, 111};
    return p >= 0 && p < 14 ? t[p] : 0;
}
inline int TransferFormOf(int p) {
    static const int t[14] = {0, 47, 43, 90, 94, 64, 72, 68, 76, 26, 79, 0, 82, 110};
    return p >= 0 && p < 14 ? t[p] : 0;
}

class FakeProvince : public CProvincialTaxManager {
public:
    // Objects the module keeps and frees itself when asked to delete them.
    static inline bool disposeOwnForms = false;
    static inline int deletedByModule = 0;

    explicit FakeProvince(int p) : m_p(p) {}
    ~FakeProvince() override {
        for (auto* f : m_owned) delete f;
        delete m_wizard;
    }
    int GetProvince() const override { return m_p; }
    CTaxData_Form* CreateForm(int type, bool) override {
        if (getFormProv(type) != m_p) return nullptr;
        auto* f = new CPendingTaxObject(TAXOBJ_FORM, static_cast<WORD>(type));
        if (disposeOwnForms) m_owned.insert(f);
        return f;
    }
    bool DeleteForm(CTaxData_Form* form, bool) override {
        auto it = m_owned.find(form);
        if (it == m_owned.end()) return false;
        m_owned.erase(it);
        delete form;
        ++deletedByModule;
        return true;
    }
    int GetPairFormType(int type) override {
        if (type == 11) return TuitionFormOf(m_p);
        if (type == 3) return TransferFormOf(m_p);
        return 0;
    }
    CTaxData_Form* CreateWizardData() override {
        if (!m_wizard) m_wizard = new CPendingTaxObject(TAXOBJ_WIZARD, 6);
        return m_wizard;
    }
    bool FreeAllData() override {
        delete m_wizard;
        m_wizard = nullptr;
        return true;
    }

private:
    int m_p;
    std::set<CTaxData_Form*> m_owned;
    CTaxData_Form* m_wizard = nullptr;
};

// Records the message ids shown and answers each with one set button.
class RecordingPrompt : public HeadlessPromptHandler {
public:
    int MessageBox(UINT id, const CString&, UINT, const CString&) override {
        shown.push_back(id);
        return answer;
    }
    std::vector<UINT> shown;
    int answer = IDOK;
};

// Installs the fake modules and a recording prompt for one test.
class ModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        FakeProvince::disposeOwnForms = false;
        FakeProvince::deletedByModule = 0;
        SetPendingModuleLoader([](int p) -> CProvincialTaxManager* { return new FakeProvince(p); });
        m_previousPrompt = SetPromptHandler(&prompt);
    }
    void TearDown() override {
        SetPendingModuleLoader(nullptr);
        SetPromptHandler(m_previousPrompt);
    }

    // A person of the province with its module loaded, as a started return.
    std::unique_ptr<CIndividualTaxData2004> MakePerson(int province) {
        auto p = std::make_unique<CIndividualTaxData2004>(TRUE, &deps);
        p->SetProvince(0, province);
        return p;
    }

    static void Set(CTaxData_Form* obj, const char* key, double v) {
        ASSERT_NE(obj, nullptr);
        SetFieldAmount(*obj, key, v);
    }

    static std::vector<int> FormTypes(const CIndividualTaxData2004& p) {
        std::vector<int> types;
        for (const auto& e : p.Forms()) types.push_back(e->formType);
        return types;
    }

    _DependantInfoStruct deps;
    RecordingPrompt prompt;
    std::vector<UINT>& prompts = prompt.shown;
    int& promptAnswer = prompt.answer;

private:
    PromptHandler* m_previousPrompt = nullptr;
};
