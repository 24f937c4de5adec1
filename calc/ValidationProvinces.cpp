#include "calc/ValidationProvinces.h"

#include "calc/ValidationForms.h"
#include "model/MultiProvsTaxMgr.h"

void ConnectProvincialModules(PersonReturnView& view, CMultiProvsTaxMgr& provinces,
                              CMultiProvsTaxMgr* spouseProvinces) {
    // The lambdas read the forms when they run: the view's lists may change
    // between the connection and the check.
    const PersonReturnView* person = &view;
    view.provincialValidate = [person, &provinces](BYTE, CStringList& messages) {
        provinces.Validate(messages, person->GetForm(VF_T1), person->GetForm(VF_Sch2), person->GetForm(VF_Sch5),
                           person->GetForm(VF_Sch9), person->GetForm(VF_Sch11), person->GetForm(VF_T691),
                           person->GetForm(VF_T1206));
    };
    view.provincialValidateCouple = [&provinces, spouseProvinces](BYTE, CStringList& messages) {
        if (spouseProvinces)
            provinces.ValidateCouple(messages, spouseProvinces);
    };
    view.provincialConfirm = [person, &provinces] {
        return provinces.ConfirmBeforeFiling(person->GetForm(VF_T1), person->GetForm(VF_Sch11));
    };
}
