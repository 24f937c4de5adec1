#include "platform/control/PostCodeInfo.h"

#include <cctype>

CPostCodeInfo& CPostCodeInfo::GetInstance() {
    static CPostCodeInfo instance;
    return instance;
}

int CPostCodeInfo::ProvFromPostCode(const char* postcode) const {
    if (!postcode) return 0;
    while (*postcode == ' ') ++postcode;
    char fsa[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) {
        if (!postcode[i]) break;
        fsa[i] = static_cast<char>(std::toupper(static_cast<unsigned char>(postcode[i])));
    }
    // First letters of the forward sortation areas (Canada Post).
    switch (fsa[0]) {
    case 'A': return 5;                                   // NL
    case 'B': return 6;                                   // NS
    case 'C': return 10;                                  // PE
    case 'E': return 4;                                   // NB
    case 'G': case 'H': case 'J': return 11;              // QC
    case 'K': case 'L': case 'M': case 'N': case 'P': return 9;  // ON
    case 'R': return 3;                                   // MB
    case 'S': return 12;                                  // SK
    case 'T': return 1;                                   // AB
    case 'V': return 2;                                   // BC
    case 'Y': return 13;                                  // YT
    case 'X':
        // X0A, X0B and X0C are Nunavut; the other X areas the Northwest Territories.
        if (fsa[1] == '0' && (fsa[2] == 'A' || fsa[2] == 'B' || fsa[2] == 'C')) return 8;
        return fsa[1] ? 7 : 0;
    default: return 0;
    }
}
