#pragma once
// What the user chose when importing last year's return file: six bool
// bytes in this order. The person's carry-forward reads the first four;
// the coupled return the last two.

#include <type_traits>

struct LastYearImportOptions {
    bool keepNotes = false;                // "Keep all tax notes from last year tax return."
    bool keepSelfEmploymentValues = false; // statement forms keep last year's values
    bool keepAllFormsAndSlips = false;     // every form and slip is kept, no carry-forward
    bool keepLastYearValues = false;       // "With last year data value"
    bool makeCoupledReturn = false;
    bool married = false;
};
static_assert(sizeof(LastYearImportOptions) == 6 && std::is_standard_layout_v<LastYearImportOptions>);
