#include "app/AppPreparerSettings.h"

PreparerDetails CAppPreparerSettings::GetPreparerDetails() const {
    const CAppSettings& s = m_settings;
    PreparerDetails d;
    d.BusinessName = s.BusinessName;
    d.BusinessAddr = s.BusinessAddr;
    d.BusinessCity = s.BusinessCity;
    d.BusinessProv = s.BusinessProv;
    d.BusinessPostcode = s.BusinessPostcode;
    d.BusinessPhone = s.BusinessPhone;
    d.BusinessZEdevID = s.BusinessZEdevID;
    d.BusinessDsntCode = s.BusinessDsntCode;
    d.BusinessTimeExpiry = s.BusinessTimeExpiry;
    d.IsCorporation = s.IsCorporation;
    d.DefContact = s.DefContact;
    d.T1013RepID = s.T1013RepID;
    d.T1013RepFName = s.T1013RepFName;
    d.T1013RepLName = s.T1013RepLName;
    d.T1013GrpID = s.T1013GrpID;
    d.T1013GrpName = s.T1013GrpName;
    d.T1013BNumber = s.T1013BNumber;
    d.T1013BName = s.T1013BName;
    d.T1013MailAddr = s.T1013MailAddr;
    d.T1013RepPhone = s.T1013RepPhone;
    return d;
}
