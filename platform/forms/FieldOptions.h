#pragma once
// Two process-wide options of the form library's fields, set once by
// start-up: whether amount fields behave as in the companion T2 product
// (off here) and from which file version long texts are stored with a
// larger size and up to which length. The record layout of this program
// stores every value by kind and length, so neither changes what is saved.

#include "platform/mfc/Types.h"

struct FormFieldOptions {
    bool floatForT2Product = true;
    DWORD largeTextVersion = 0;  // 0: not set
    int largeTextLength = 0;
};

const FormFieldOptions& GetFormFieldOptions();
void SetFloatFieldForT2Product(bool on);
void SetLargeTextSerializeOption(DWORD fileVersion, int length);
