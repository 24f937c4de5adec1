#pragma once
// The slip classes, one per class name of the slip factory. Each is a
// data-driven slip over its rows of the slip table (SlipTable.h); the
// payer's name is the slip's display name.

#include "platform/forms/CFieldForm.h"

// T4 Statement of Remuneration Paid
class CSlipData_T4 : public CFieldForm {
public:
    CSlipData_T4();
    bool containIndianItem() const;
};

// T4A Statement of Pension, Retirement, Annuity, and Other Income
class TaxData_Slip_T4A : public CFieldForm {
public:
    TaxData_Slip_T4A();
};

// T4A(P) Statement of Canada Pension Plan Benefits
class CSlipData_T4AP : public CFieldForm {
public:
    CSlipData_T4AP();
};

// T4RSP Statement of RRSP Income
class TaxData_Slip_T4RSP : public CFieldForm {
public:
    TaxData_Slip_T4RSP();
};

// T4E Statement of Employment Insurance and Other Benefits
class CSlipData_T4E : public CFieldForm {
public:
    CSlipData_T4E();
};

// T4A(OAS) Statement of Old Age Security
class CSlipData_T4AOAS : public CFieldForm {
public:
    CSlipData_T4AOAS();
    int Calculate02() override;  // SlipsCalc.cpp
};

// T4RIF Statement of Income From a Registered Retirement Income Fund
class CSlipData_T4RIF : public CFieldForm {
public:
    CSlipData_T4RIF();
};

// T5 Statement of Investment Income
class TaxData_Slip_T5 : public CFieldForm {
public:
    TaxData_Slip_T5();
    int Calculate02() override;  // SlipsCalc.cpp
};

// T3 Statement of Trust Income Allocations and Designations
class CSlipData_T3 : public CFieldForm {
public:
    CSlipData_T3();
    int Calculate02() override;  // SlipsCalc.cpp
};

// T5003 Statement of Tax Shelter Information
class CSlipData_T5003 : public CFieldForm {
public:
    CSlipData_T5003();
    int Warning() override;  // SlipWarnings.cpp
};

// T5007 Statement of Benefits
class CSlipData_T5007 : public CFieldForm {
public:
    CSlipData_T5007();
};

// T5013 Statement of Partnership Income
class TaxData_Slip_T5013 : public CFieldForm {
public:
    TaxData_Slip_T5013();
};

// T4PS Statement of Employees Profit Sharing Plan Allocations and Payments
class TaxData_Slip_T4PS : public CFieldForm {
public:
    TaxData_Slip_T4PS();
    int Calculate02() override;  // SlipsCalc.cpp
};

// T4A-RCA Statement of Distributions From a Retirement Compensation Arrangement (RCA)
class TaxData_Slip_T4ARCA : public CFieldForm {
public:
    TaxData_Slip_T4ARCA();
};

// T5006 Statement of Registered Labour-Sponsored Venture Capital Corporation Class A Shares
class TaxData_Slip_T5006 : public CFieldForm {
public:
    TaxData_Slip_T5006();
};

// RC62 Universal Child Care Benefit Statement
class TaxData_Slip_RC62 : public CFieldForm {
public:
    TaxData_Slip_RC62();
};

// RC210 Canada Workers Benefit Advance Payments Statement
class CSlipData_RC210 : public CFieldForm {
public:
    CSlipData_RC210();
};

// Manitoba Rent Assist Benefit Statement
class TaxData_Slip_MBShelterAssist : public CFieldForm {
public:
    TaxData_Slip_MBShelterAssist();
};

// PRPP Contribution Receipt
class TaxData_Slip_PRPP : public CFieldForm {
public:
    TaxData_Slip_PRPP();
};

// T1204 Government Service Contract Payments
class TaxData_Slip_T1204 : public CFieldForm {
public:
    TaxData_Slip_T1204();
};

// NR4 Statement of Amounts Paid or Credited to Non-Residents of Canada
class TaxData_Slip_NR4 : public CFieldForm {
public:
    TaxData_Slip_NR4();
    int Warning() override;  // SlipWarnings.cpp
};

// The number a box code or income code text names ("104", "Box 104",
// "03"): its digits; 0 without any.
int SlipCodeNumber(const CString& text);

// The T1 line of an NR4 income code (box 14): 11500, 12900 or 13000; 0
// for a code the calculation does not place on a line.
DWORD NR4IncomeCodeLine(int code);

// T2202 Tuition and Enrolment Certificate
class TaxData_Slip_T2202 : public CFieldForm {
public:
    TaxData_Slip_T2202();
    int Calculate02() override;  // SlipsCalc.cpp
};
