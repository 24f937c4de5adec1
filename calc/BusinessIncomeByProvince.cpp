#include "calc/BusinessIncomeByProvince.h"

#include "calc/CalcAmounts.h"
#include "platform/control/PostCodeInfo.h"

namespace calc {

bool IsAllocatedByPostalCode(int formType) {
    // The commission variant of the T2125 (131) and partnerships (T5013)
    // are allocated elsewhere.
    return formType == 125 || formType == 21 || formType == 51;
}

std::vector<ProvinceAllocation> AllocateBusinessIncome(int personProvince, double t1BusinessAmount,
                                                       std::span<const BusinessStatement> statements) {
    std::vector<ProvinceAllocation> out;
    out.push_back({personProvince, IsPositive(t1BusinessAmount) ? t1BusinessAmount : 0.0});
    for (const BusinessStatement& s : statements) {
        if (!IsAllocatedByPostalCode(s.formType))
            continue;
        int province = CPostCodeInfo::GetInstance().ProvFromPostCode(s.postalCode.c_str());
        if (province == 0)
            province = personProvince;
        out.push_back({province, s.netIncome});
    }
    return out;
}

}  // namespace calc
