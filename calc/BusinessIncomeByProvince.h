#pragma once
// Which province each self-employment statement's income belongs to, for
// the multiple-jurisdictions form T2203: the person's own province takes
// the T1's business amount, each business, professional, farming and
// fishing statement goes to the province of the postal code it holds.

#include <span>
#include <vector>

#include "platform/mfc/CString.h"

namespace calc {

struct BusinessStatement {
    int formType = 0;    // 125 business/professional, 131 commission, 21 farming, 51 fishing, 38 T5013...
    CString postalCode;  // the business address's postal code
    double netIncome = 0;
};

struct ProvinceAllocation {
    int province = 0;
    double amount = 0;
    bool operator==(const ProvinceAllocation&) const = default;
};

// Statement types whose income is allocated by postal code.
bool IsAllocatedByPostalCode(int formType);

// The allocations in the order the T2203 receives them: first the person's
// province with the T1 business amount (0 unless positive), then every
// allocated statement in list order. A postal code that names no province
// leaves the income with the person's province rather than dropping it.
std::vector<ProvinceAllocation> AllocateBusinessIncome(int personProvince, double t1BusinessAmount,
                                                       std::span<const BusinessStatement> statements);

}  // namespace calc
