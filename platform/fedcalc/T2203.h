#pragma once
// T2203, Provincial and Territorial Taxes for Multiple Jurisdictions, for a
// person whose income is earned in one jurisdiction only: the federal tax is
// passed through unchanged and a Quebec resident gets the abatement.
//
// The allocation of tax between several provinces (business income earned
// through permanent establishments in more than one) is not worked out here:
// with several jurisdictions the result carries multipleJurisdictions and the
// federal tax is passed through as if all income were earned in the province
// of residence.

namespace fedcalc {

struct T2203Input {
    double federalTax = 0;          // the tax of Schedule 1 (line 40600 side)
    double basicFederalTax = 0;     // line 42900
    double splitIncomeTax = 0;      // T1206, already in the federal tax
    bool quebec = false;            // the jurisdiction is Quebec
    int jurisdictions = 1;          // provinces with income allocated
};

struct T2203 {
    bool multipleJurisdictions = false;
    double federalTax = 0;
    double l44000 = 0;  // refundable Quebec abatement
};

T2203 CalculateT2203(const T2203Input& in);

}  // namespace fedcalc
