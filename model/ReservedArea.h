#pragma once
// The reserved area of a person block: a 44-byte record holding the
// return password and the serialisation key, each in a 20-byte slot of at
// most 19 characters, scrambled in place.

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CReservedArea {
public:
    static constexpr int kVersion = 2;
    static constexpr int kSlotBytes = 20;
    static constexpr int kMaxText = kSlotBytes - 1;
    static constexpr int kRecordBytes = 4 + 2 * kSlotBytes;

    CReservedArea();

    // Slot 2 is the serialisation key; any other number means slot 1, the
    // password.
    void SetString(int slot, const CString& text);
    // The slot's text unscrambled; the slot itself stays as it is.
    void GetString(int slot, CString& text) const;

    void Write(CArchive& ar) const;
    // Reads the record; a record of another version or size reads as
    // version 2 with both slots empty.
    void Read(CArchive& ar);

    LONG GetVersion() const { return m_version; }

private:
    char* Slot(int slot) { return slot == 2 ? m_slot2 : m_slot1; }
    const char* Slot(int slot) const { return slot == 2 ? m_slot2 : m_slot1; }

    LONG m_version = 0;
    char m_slot1[kSlotBytes] = {};
    char m_slot2[kSlotBytes] = {};
};
