#pragma once
// T1 fields the return checks read that are neither return lines of the
// T1 nor kept by the calculation: marks and supporting amounts the
// preparer enters (ids 470-499; line 43800 keeps its line code as id).

#include "platform/mfc/Types.h"

namespace T1K {
constexpr DWORD CaregiverChildCount = 470;     // children claimed at line 30500
constexpr DWORD SpouseDetailsComplete = 471;   // mark: the spouse's details are complete
constexpr DWORD HBPRepayment = 472;            // Schedule 7 line 24600
constexpr DWORD LLPRepayment = 473;            // Schedule 7 line 24620
constexpr DWORD LimitedPartnershipLoss = 474;  // supporting amount 5354
constexpr DWORD QuebecTransfer = 43800;        // line 43800
}  // namespace T1K
