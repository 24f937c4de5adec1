#pragma once
// One return-line pass: where each line a form writes goes (the return XML,
// the segment text, the map the 2D barcode reads) and the pass's counters.

#include <cstdio>
#include <map>

#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

// Kinds of a collected return line.
enum NetfileLineKind : int {
    NETLINE_DOLLARS = 0,  // whole dollars
    NETLINE_CENTS = 1,    // dollars and cents
    NETLINE_INTEGER = 2,
    NETLINE_TEXT = 3,
};

struct NetfileLineValue {
    int kind = NETLINE_DOLLARS;
    double amount = 0.0;  // kinds 0 and 1: the amount before conversion
    int number = 0;       // kind 2
    CString text;         // kind 3
};

// Field code -> value; the first line written for a code keeps its value.
using NetfileLineMap = std::map<int, NetfileLineValue>;

struct NetfileGenObjParamStru {
    NetfileGenObjParamStru(BYTE flags, BYTE mode) : m_flags(flags), m_mode(mode) {}

    BYTE m_flags;                          // bit 0: ZEDEV pass (clear: NETFILE); bit 1: line 49000 not written
    BYTE m_mode;                           // 0 the return XML pass, 2 the barcode pass
    FILE* m_segmentStream = nullptr;       // segment records, or null
    FILE* m_xmlStream = nullptr;           // ReturnLine elements, or null (barcode pass)
    int* m_lineCounter = nullptr;          // incremented once per line written
    NetfileLineMap* m_collected = nullptr; // every line written is inserted
    int m_t2209Count = 0;                  // T2209 forms already written in this pass

    bool IsZedev() const { return (m_flags & 0x01) != 0; }
};

constexpr BYTE NETFILE_MODE_XML = 0;
constexpr BYTE NETFILE_MODE_BARCODE = 2;
