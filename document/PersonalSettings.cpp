#include "document/PersonalSettings.h"

void CPersonalSettings::SetValues(int spouseCurrent, int pageKind, int firstId, int secondId, int spare) {
    m_spouseCurrent = spouseCurrent;
    m_pageKind = pageKind;
    m_firstId = firstId;
    m_secondId = secondId;
    m_spare = spare;
}

void CPersonalSettings::GetValues(int& spouseCurrent, int& pageKind, int& firstId, int& secondId, int& spare) const {
    spouseCurrent = m_spouseCurrent;
    pageKind = m_pageKind;
    firstId = m_firstId;
    secondId = m_secondId;
    spare = m_spare;
}

void CPersonalSettings::Serialize(CArchive& ar) {
    int* values[] = {&m_spouseCurrent, &m_pageKind, &m_firstId, &m_secondId, &m_spare};
    if (ar.IsStoring()) {
        ar << LONG(1);
        for (int* v : values) ar << LONG(*v);
        return;
    }
    LONG layout = 0;
    ar >> layout;
    LONG read[5] = {};
    for (LONG& v : read) ar >> v;
    // Only a complete record replaces the values.
    for (int i = 0; i < 5; ++i) *values[i] = static_cast<int>(read[i]);
}
