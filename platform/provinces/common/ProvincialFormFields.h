#pragma once
// Field tables of the forms a provincial module makes: the tax form (428)
// keyed by its 2019 line codes, the tuition (S11) and spouse-transfer (S2)
// forms, the province's other forms, and the provincial wizard data.

#include "platform/forms/FormField.h"

// Ids of fields that are not lines of the form.
namespace Prov428F {
constexpr DWORD TaxableIncome = 1;
constexpr DWORD BracketTax = 2;
constexpr DWORD BasicTax = 3;
constexpr DWORD Surtax = 4;
constexpr DWORD TaxReduction = 5;
constexpr DWORD HealthPremium = 6;
constexpr DWORD AgeTaxCredit = 7;
}  // namespace Prov428F

namespace ProvTuitionF {
constexpr DWORD CarriedForward = 1;  // unused provincial amounts of earlier years
constexpr DWORD ThisYear = 2;
constexpr DWORD Claimed = 58560;
}  // namespace ProvTuitionF

constexpr DWORD kProvTransferFromSpouse = 58640;
constexpr DWORD kProvWizardTuitionCarryForward = 11001;

const FieldTable& FieldsProvincial428();
const FieldTable& FieldsProvincialTuition();
const FieldTable& FieldsProvincialTransfer();
const FieldTable& FieldsProvincialOther();
const FieldTable& FieldsProvincialWizard();
