#pragma once
// A person's return for the validation and question tests: real form and
// slip objects in list order behind a PersonReturnView, plus stand-in
// objects whose answer to the pre-filing question and own messages a test
// chooses.

#include <memory>
#include <vector>

#include "calc/Validation.h"
#include "calc/ValidationForms.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormFactory.h"
#include "platform/forms/Slips.h"

// A form or slip of any type over a test table, with a chosen answer to
// the pre-filing question and an optional own validation message.
class TestTaxObject : public CFieldForm {
public:
    TestTaxObject(TaxObjectKind kind, WORD type, const FieldTable& table) : CFieldForm(kind, type, table) {}
    int Warning() override {
        ++warningCalls;
        return warningAnswer;
    }
    int Validate(BYTE mode, CStringList& messages) override {
        for (const CString& m : ownMessages) messages.push_back(m);
        return CFieldForm::Validate(mode, messages) != 0 || !ownMessages.empty() ? 1 : 0;
    }
    int warningAnswer = 1;
    int warningCalls = 0;
    CStringList ownMessages;
};

inline const FieldTable& TestFields() {
    using namespace FieldCols;
    static const FieldTable table{
        {1, "CPPOrQPP", Int, 0, In, "CPP or QPP", 1, 1},
        {2, "SharingPercent", Amt, 0, In, "Sharing percentage", 1, 1},
        {3, "PartnershipAccount", Txt, 0, In, "Partnership id", 1, 1},
        {4, "TaxShelterId", Txt, 0, In, "Tax shelter id", 1, 1},
        {5, "PrincipalResidenceAnswer", Int, 0, In, "Field 179", 1, 1},
        {6, "AccumulatedCapitalLoss", Amt, 0, In, "Accumulated capital loss", 1, 1},
        {7, "HigherIncome", Flg, 0, In, "Higher net income", 1, 1},
        {8, "OverrideHigherIncome", Flg, 0, In, "Override", 1, 1},
        {9, "EligibleSpouse", Flg, 0, In, "First flag", 1, 1},
    };
    return table;
}

// Sets a numeric field whatever its kind (the library moves fields between
// integer and amount as it grows).
inline void SetNumber(CFieldForm* form, DWORD id, double value) {
    const FieldTable& table = form->GetFieldTable();
    switch (table.At(static_cast<size_t>(table.IndexOfId(id))).kind) {
        case FieldKind::Integer: form->SetInt(id, static_cast<LONG>(value)); break;
        case FieldKind::Flag: form->SetFlag(id, value != 0); break;
        default: form->SetAmount(id, value); break;
    }
}

inline void SetNamed(CFieldForm* form, const char* name, double value) {
    const FieldTable& table = form->GetFieldTable();
    SetNumber(form, table.At(static_cast<size_t>(table.IndexOfName(name))).id, value);
}

class PersonFixture {
public:
    PersonFixture() {
        t1 = Own(std::make_unique<TaxData_T1New>());
        t1->SetText(T1F::FirstName, "Ann");
        t1->SetText(T1F::LastName, "Lee");
        t1->SetText(T1F::SIN, "130692544");
        t1->SetDate(T1F::BirthDate, COleDateTime(1970, 5, 1, 0, 0, 0));
        t1->SetText(T1F::Address, "1 Main Street");
        t1->SetText(T1F::City, "Ottawa");
        t1->SetText(T1F::MailProvince, "ON");
        t1->SetText(T1F::PostalCode, "K1A0B1");
        t1->SetInt(T1F::MaritalStatus, MARITAL_SINGLE);
        t1->SetInt(T1F::Province, 9);
        view.province = 9;
        deps.AllocData(12);
        view.dependants = &deps;
    }

    // A form of the library's own class for the type.
    CTaxData_Form* AddForm(int type) { return Own(std::unique_ptr<CTaxData_Form>(NewFormObject(type))); }
    CTaxData_Form* AddSlip(int type) { return OwnSlip(std::unique_ptr<CTaxData_Form>(NewSlipObject(type))); }
    TestTaxObject* AddTestForm(int type) {
        return Own(std::make_unique<TestTaxObject>(TAXOBJ_FORM, static_cast<WORD>(type), TestFields()));
    }
    TestTaxObject* AddTestSlip(int type) {
        return OwnSlip(std::make_unique<TestTaxObject>(TAXOBJ_SLIP, static_cast<WORD>(type), TestFields()));
    }
    CFieldForm* Field(CTaxData_Form* form) { return dynamic_cast<CFieldForm*>(form); }

    void MakeMarried() {
        t1->SetInt(T1F::MaritalStatus, MARITAL_MARRIED);
        t1->SetText(T1F::SpouseSIN, "130692551");
    }

    PersonReturnView view;
    TaxData_T1New* t1 = nullptr;
    _DependantInfoStruct deps;

private:
    template <class T>
    T* Own(std::unique_ptr<T> object) {
        return Keep(std::move(object), view.forms);
    }
    template <class T>
    T* OwnSlip(std::unique_ptr<T> object) {
        return Keep(std::move(object), view.slips);
    }
    template <class T>
    T* Keep(std::unique_ptr<T> object, std::vector<CTaxData_Form*>& list) {
        T* raw = object.get();
        list.push_back(raw);
        m_owned.push_back(std::move(object));
        return raw;
    }
    std::vector<std::unique_ptr<CTaxData_Form>> m_owned;
};
