#pragma once
// What the calculation reads from outside the return: the preparer's
// settings, the configuration's software code and the clock. The
// application installs its implementation at start-up; tests install a
// fixed one. The preparer's EFILER password is deliberately not here: it
// never goes into a client's return, the filing clients read it from the
// settings when they send.

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"

class CalcEnvironment {
public:
    virtual ~CalcEnvironment() = default;
    virtual CString BusinessName() const = 0;       // setting BusinessName
    virtual CString BusinessZEdevID() const = 0;    // setting BusinessZEdevID (EFILE number)
    virtual CString BusinessDsntCode() const = 0;   // setting BusinessDsntCode (discounter code)
    virtual CString ZedevSoftwareCode() const = 0;  // configuration key ZedevSoftwareCode
    virtual COleDateTime Now() const = 0;
    // Setting IsCorporation: 0 corporation, 1 proprietorship.
    virtual int IsCorporation() const { return 1; }
    // Setting DocCtrlNum: the document control number a new T183 takes
    // (0 none).
    virtual int DocCtrlNum() const { return 0; }
};

// The installed environment: empty settings and the system clock until the
// application installs its own.
CalcEnvironment& GetCalcEnvironment();
// Installs `env` (not owned; null restores the default) and answers the
// one it replaces.
CalcEnvironment* SetCalcEnvironment(CalcEnvironment* env);

// Plain values, for tests and batch runs.
class FixedCalcEnvironment : public CalcEnvironment {
public:
    CString businessName, zedevId, discounterCode, softwareCode;
    COleDateTime now;
    int isCorporation = 1, docCtrlNum = 0;

    CString BusinessName() const override { return businessName; }
    CString BusinessZEdevID() const override { return zedevId; }
    CString BusinessDsntCode() const override { return discounterCode; }
    CString ZedevSoftwareCode() const override { return softwareCode; }
    COleDateTime Now() const override { return now; }
    int IsCorporation() const override { return isCorporation; }
    int DocCtrlNum() const override { return docCtrlNum; }
};
