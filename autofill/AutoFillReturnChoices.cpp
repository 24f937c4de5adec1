#include "autofill/AutoFillReturnChoices.h"

#include "platform/forms/FormTypes.h"

namespace {
bool Chosen(const AutoFillReturnChoices& c, int ticked) { return c.choice == 0 || ticked != 0; }
}  // namespace

bool AutoFillReturnChoices::IsRRSPReceiptSelected() const { return Chosen(*this, rrspReceipt); }
bool AutoFillReturnChoices::IsRRSPLimitSelected() const { return Chosen(*this, rrspLimit); }
bool AutoFillReturnChoices::IsHBPLLPRepaymentSelected() const { return Chosen(*this, hbpLlp); }
bool AutoFillReturnChoices::IsTuitionCarryoverSelected() const { return Chosen(*this, tuitionCarryover); }
bool AutoFillReturnChoices::IsInstalmentSelected() const { return Chosen(*this, instalments); }
bool AutoFillReturnChoices::IsNonCapitalLossSelected() const { return Chosen(*this, nonCapitalLosses); }
bool AutoFillReturnChoices::IsCapitalGainLossSelected() const { return Chosen(*this, capitalGainsLosses); }

bool AutoFillReturnChoices::IsSlipTypeSelected(int slipType) const {
    if (choice == 0) return true;
    switch (slipType) {
        case kSlipT4: return t4 != 0;
        case kSlipT4A: return t4a != 0;
        case kSlipT4AP: return t4ap != 0;
        case kSlipT4RSP: return t4rsp != 0;
        case kSlipT4E: return t4e != 0;
        case kSlipT4AOAS: return t4oas != 0;
        case kSlipT4RIF: return t4rif != 0;
        case kSlipT5: return t5 != 0;
        case kSlipT3: return t3 != 0;
        case kSlipT5007: return t5007 != 0;
        case kSlipRC62: return rc62 != 0;
        case kSlipRC210: return rc210 != 0;
        case kSlipT5008: return t5008 != 0;
        case kSlipMBShelter: return mbShelter != 0;
        case kSlipPRPP: return prpp != 0;
        case kSlipT1204: return t1204 != 0;
        case kSlipT2202: return t2202 != 0;
        default: return false;
    }
}
