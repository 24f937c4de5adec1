#pragma once
// Construction of return objects from their type id alone. Each factory
// returns a new object the caller owns, or null for a type without a class
// here: provincial form types are made by the provincial modules, and
// provincial wizard data (type 6) likewise.

#include <vector>

#include "platform/forms/CTaxData_Form.h"

// Form types 19 and 33, and every type not federal: null.
CTaxData_Form* NewFormObject(int formType);
// Slip types 1 to 25 except 12, 19 and 20; anything else: null.
CTaxData_Form* NewSlipObject(int slipType);
// Every note is a CNoteData_General.
CTaxData_Form* NewNoteObject();
// Wizard-data types 1 to 5; 6 and anything else: null (type 6 is the
// first loaded provincial module's).
CTaxData_Form* NewWizardDataObject(int wizardType);

// Every type that has a class here, by kind, in ascending order.
std::vector<int> RegisteredFormTypes();
std::vector<int> RegisteredSlipTypes();
std::vector<int> RegisteredWizardTypes();
