#include "platform/forms/FieldOptions.h"

namespace {
FormFieldOptions g_options;
}

const FormFieldOptions& GetFormFieldOptions() { return g_options; }
void SetFloatFieldForT2Product(bool on) { g_options.floatForT2Product = on; }
void SetLargeTextSerializeOption(DWORD fileVersion, int length) {
    g_options.largeTextVersion = fileVersion;
    g_options.largeTextLength = length;
}
