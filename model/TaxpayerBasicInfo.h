#pragma once
// Identity data from which a new return is started (the new-return wizard
// or an import collects them).

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"

struct STRUCT_TAXPAYER_BASICINFO {
    int province = 0;  // ENUMTYPE_PROVINCE
    CString firstName;
    CString lastName;
    CString sin;
    COleDateTime birthDate;
    int maritalStatus = 5;  // the T1's index: 0 married, 1 common-law, others without a spouse
    CString spouseFirstName;
    CString spouseLastName;
    CString spouseSin;
    COleDateTime spouseBirthDate;
};
