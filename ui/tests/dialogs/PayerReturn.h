#pragma once
// The return the dialog tests start from: Pat Payer, single, in Ontario,
// made as the new-return wizard makes one.

#include "model/TaxDataYear2004.h"
#include "platform/forms/FormsInfo.h"

inline void NewPayerReturn(CTaxDataYear2004& ret) {
    CNewTaxDataBasicInfo holder;
    holder.province = PROV_ON;
    NewReturnIdentityAnswers id;
    id.firstName = "Pat";
    id.lastName = "Payer";
    id.sin = "046454286";
    id.birthDate = COleDateTime(1980, 3, 4, 0, 0, 0);
    id.maritalStatus = MARITAL_SINGLE;
    NewReturnDependantAnswers deps;
    NewReturnFormOptions options;
    ret.CreateFromWizard(holder, id, nullptr, deps, options);
}
