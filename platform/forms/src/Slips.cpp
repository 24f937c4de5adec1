#include "platform/forms/Slips.h"

#include "platform/forms/FormTables.h"

namespace {
constexpr DWORD kSlipSharingPercent = 90;  // SharingPercent of the T3 and T5 tables
}  // namespace

CSlipData_T4::CSlipData_T4() : CFieldForm(TAXOBJ_SLIP, 1, FieldsSlipT4()) { SetDisplayNameField(1); }
TaxData_Slip_T4A::TaxData_Slip_T4A() : CFieldForm(TAXOBJ_SLIP, 2, FieldsSlipT4A()) { SetDisplayNameField(1); }
CSlipData_T4AP::CSlipData_T4AP() : CFieldForm(TAXOBJ_SLIP, 3, FieldsSlipT4AP()) { SetDisplayNameField(1); }
TaxData_Slip_T4RSP::TaxData_Slip_T4RSP() : CFieldForm(TAXOBJ_SLIP, 4, FieldsSlipT4RSP()) { SetDisplayNameField(1); }
CSlipData_T4E::CSlipData_T4E() : CFieldForm(TAXOBJ_SLIP, 5, FieldsSlipT4E()) { SetDisplayNameField(1); }
CSlipData_T4AOAS::CSlipData_T4AOAS() : CFieldForm(TAXOBJ_SLIP, 6, FieldsSlipT4AOAS()) { SetDisplayNameField(1); }
CSlipData_T4RIF::CSlipData_T4RIF() : CFieldForm(TAXOBJ_SLIP, 7, FieldsSlipT4RIF()) { SetDisplayNameField(1); }
TaxData_Slip_T5::TaxData_Slip_T5() : CFieldForm(TAXOBJ_SLIP, 8, FieldsSlipT5()) {
    SetDisplayNameField(1);
    SetAmount(kSlipSharingPercent, 100.0);  // a new slip is wholly the taxpayer's
}
CSlipData_T3::CSlipData_T3() : CFieldForm(TAXOBJ_SLIP, 9, FieldsSlipT3()) {
    SetDisplayNameField(1);
    SetAmount(kSlipSharingPercent, 100.0);  // a new slip is wholly the taxpayer's
}
CSlipData_T5003::CSlipData_T5003() : CFieldForm(TAXOBJ_SLIP, 10, FieldsSlipT5003()) { SetDisplayNameField(1); }
CSlipData_T5007::CSlipData_T5007() : CFieldForm(TAXOBJ_SLIP, 11, FieldsSlipT5007()) { SetDisplayNameField(1); }
TaxData_Slip_T5013::TaxData_Slip_T5013() : CFieldForm(TAXOBJ_SLIP, 13, FieldsSlipT5013()) { SetDisplayNameField(1); }
TaxData_Slip_T4PS::TaxData_Slip_T4PS() : CFieldForm(TAXOBJ_SLIP, 14, FieldsSlipT4PS()) { SetDisplayNameField(1); }
TaxData_Slip_T4ARCA::TaxData_Slip_T4ARCA() : CFieldForm(TAXOBJ_SLIP, 15, FieldsSlipT4ARCA()) { SetDisplayNameField(1); }
TaxData_Slip_T5006::TaxData_Slip_T5006() : CFieldForm(TAXOBJ_SLIP, 16, FieldsSlipT5006()) { SetDisplayNameField(1); }
TaxData_Slip_RC62::TaxData_Slip_RC62() : CFieldForm(TAXOBJ_SLIP, 17, FieldsSlipRC62()) { SetDisplayNameField(1); }
CSlipData_RC210::CSlipData_RC210() : CFieldForm(TAXOBJ_SLIP, 18, FieldsSlipRC210()) { SetDisplayNameField(1); }
TaxData_Slip_MBShelterAssist::TaxData_Slip_MBShelterAssist() : CFieldForm(TAXOBJ_SLIP, 21, FieldsSlipMBShelter()) { SetDisplayNameField(1); }
TaxData_Slip_PRPP::TaxData_Slip_PRPP() : CFieldForm(TAXOBJ_SLIP, 22, FieldsSlipPRPP()) { SetDisplayNameField(1); }
TaxData_Slip_T1204::TaxData_Slip_T1204() : CFieldForm(TAXOBJ_SLIP, 23, FieldsSlipT1204()) { SetDisplayNameField(1); }
TaxData_Slip_NR4::TaxData_Slip_NR4() : CFieldForm(TAXOBJ_SLIP, 24, FieldsSlipNR4()) { SetDisplayNameField(1); }
TaxData_Slip_T2202::TaxData_Slip_T2202() : CFieldForm(TAXOBJ_SLIP, 25, FieldsSlipT2202()) { SetDisplayNameField(1); }

// Box 71: employment income of a registered Indian, exempt under the Indian Act.
bool CSlipData_T4::containIndianItem() const { return GetAmount(71) >= 0.009; }
