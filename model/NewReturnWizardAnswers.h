#pragma once
// The new-return wizard's answers as the return reads them. The wizard's
// pages (ui/) fill these records; the model never sees the pages.

#include "platform/forms/DependantInfo.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"

// The holder the four pages share.
class CNewTaxDataBasicInfo {
public:
    virtual ~CNewTaxDataBasicInfo() = default;
    int hasSpouse = 0;            // 1 for married or common-law
    int provinceIndex = 0;        // selection of the province list
    int spouseProvinceIndex = 0;  // selection of the spouse's province list
    int province = 0;             // ENUMTYPE_PROVINCE
    int spouseProvince = 0;
};

// The identification page.
struct NewReturnIdentityAnswers {
    CString firstName, lastName, sin;
    COleDateTime birthDate = DependantRecord::NullDate();
    int maritalStatus = 5;  // 0 married, 1 common-law, 2 and up the others
    CString spouseFirstName, spouseLastName, spouseSin;
    COleDateTime spouseBirthDate = DependantRecord::NullDate();
};

// The together-or-alone page.
struct NewReturnCoupleAnswers {
    int ownReturnOnly = 0;  // 0: prepare both returns together
};

// One row of the dependants page.
struct NewReturnDependantRow {
    CString firstName, lastName;
    COleDateTime birthDate = DependantRecord::NullDate();
    int relationship = DEPREL_NONE;
    double netIncome = 0.0;
    int infirm = DEPINFIRM_NO_ANSWER;
};

struct NewReturnDependantAnswers {
    NewReturnDependantRow rows[_DependantInfoStruct::kMaxSlots];
};

// The form options page, the taxpayer's column ("For yourself").
struct NewReturnFormOptions {
    int rrspContribution = 0;
    int transferFromSpouse = 0;
    int tuition = 0;
    int rentalIncome = 0;
    int workersBenefit = 0;
};
