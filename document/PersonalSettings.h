#pragma once
// The page the user was on, saved with the return so that an open shows
// it again: whose return (0 taxpayer, 1 spouse), the page kind, the two
// ids of the page, and a spare value (always 0).

#include "platform/mfc/CArchive.h"

class CPersonalSettings {
public:
    void SetValues(int spouseCurrent, int pageKind, int firstId, int secondId, int spare);
    void GetValues(int& spouseCurrent, int& pageKind, int& firstId, int& secondId, int& spare) const;
    // Storing writes the layout number 1 and the five values; loading
    // reads the layout number (ignored) and the five values.
    void Serialize(CArchive& ar);
    bool operator==(const CPersonalSettings&) const = default;

    static constexpr int kFormPage = 9;  // page kind of a tax-form page
    static constexpr int kT1FormType = 1;

private:
    int m_spouseCurrent = 0;
    int m_pageKind = kFormPage;
    int m_firstId = kT1FormType;
    int m_secondId = 0;
    int m_spare = 0;
};
