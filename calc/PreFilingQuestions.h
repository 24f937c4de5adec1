#pragma once
// The questions asked before a return is filed: things that are legal but
// often wrong (missing income, unclaimed credits, forms that may be
// wanted). Each question goes through the prompt handler and either lets
// the user go on or stops the whole series; a stop sends the user back to
// editing and the caller does not file.

#include "calc/Validation.h"

// Flags bit of the person-level questions: the return goes by NETFILE, so
// the changed-information notice adds what NETFILE cannot carry.
constexpr BYTE PREFILING_FLAG_NETFILE = 0x02;

// The couple-level facts the questions read.
struct FilingQuestionsView {
    bool coupled = false;
    const PersonReturnView* taxpayer = nullptr;
    const PersonReturnView* spouse = nullptr;   // coupled returns only
    const PersonReturnView* current = nullptr;  // the person being filed
    const _DependantInfoStruct* dependants = nullptr;
    bool familyEligibleForCWB = false;
};

// The couple-level questions, then the current person's. 0 as soon as the
// user stops, else the person-level result (1 when every question passed).
int ConfirmReturnBeforeFiling(const FilingQuestionsView& view, BYTE mode, bool skipDcnQuestion);

// The person-level questions: 1 when every question passed, 0 when the user
// stopped or a slip, a form or a provincial module refused.
int ConfirmPersonBeforeFiling(const PersonReturnView& person, BYTE flags);
