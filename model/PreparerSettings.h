#pragma once
// The preparer's details that new forms take from the application's
// settings. The application installs its settings object at start-up; the
// model reads through this interface and never depends on the application.
// Without one installed every detail is empty.

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"

struct PreparerDetails {
    // The electronic filer (preference keys Business...).
    CString BusinessName;
    CString BusinessAddr;
    CString BusinessCity;
    CString BusinessProv;
    CString BusinessPostcode;
    CString BusinessPhone;
    CString BusinessZEdevID;  // EFILER number
    CString BusinessDsntCode;
    COleDateTime BusinessTimeExpiry;
    int IsCorporation = 0;  // 0 stands for a corporation
    int DefContact = 0;
    // The representative of the T1013 (preference keys T1013...).
    CString T1013RepID;
    CString T1013RepFName;
    CString T1013RepLName;
    CString T1013GrpID;
    CString T1013GrpName;
    CString T1013BNumber;
    CString T1013BName;
    CString T1013MailAddr;
    CString T1013RepPhone;
};

class IPreparerSettings {
public:
    virtual ~IPreparerSettings() = default;
    virtual PreparerDetails GetPreparerDetails() const = 0;
};

// Installs the settings source (not owned); null removes it. Answers the
// one installed before.
IPreparerSettings* SetPreparerSettings(IPreparerSettings* settings);
PreparerDetails GetPreparerDetails();
