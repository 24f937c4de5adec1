#include "model/ReservedArea.h"

#include <cstring>

#include "platform/control/MemoryBlock.h"

namespace {
// The fixed key the slots are scrambled with.
constexpr char kSlotKey[] = "~7(&w]pzae";
constexpr int kSlotKeyLength = 10;
}  // namespace

CReservedArea::CReservedArea() = default;

void CReservedArea::SetString(int slot, const CString& text) {
    char* s = Slot(slot);
    std::memset(s, 0, kSlotBytes);
    const int n = text.GetLength() < kMaxText ? text.GetLength() : kMaxText;
    std::memcpy(s, text.c_str(), static_cast<size_t>(n));
    // A zero byte inside the text ends it, as it would in the slot.
    abcTwo(s, static_cast<int>(std::strlen(s)), kSlotKey, kSlotKeyLength);
}

// The slot stays scrambled: the text is unscrambled in a copy, so every
// call reads the same text.
void CReservedArea::GetString(int slot, CString& text) const {
    char copy[kSlotBytes];
    std::memcpy(copy, Slot(slot), kSlotBytes);
    copy[kMaxText] = 0;
    const int n = static_cast<int>(std::strlen(copy));
    if (n > 0) abcTwo(copy, n, kSlotKey, kSlotKeyLength);
    text = CString(copy, n);
}

void CReservedArea::Write(CArchive& ar) const {
    CMemoryBlock block;
    LONG version = kVersion;
    block.Append(&version, sizeof(version));
    block.Append(m_slot1, kSlotBytes);
    block.Append(m_slot2, kSlotBytes);
    block.WriteToReturnArchive(ar);
}

void CReservedArea::Read(CArchive& ar) {
    CMemoryBlock block;
    // Nothing longer than a few records is accepted from the file.
    block.ReadFromReturnArchive(ar, 4096);
    LONG version = 0;
    if (block.GetLength() == static_cast<size_t>(kRecordBytes)) std::memcpy(&version, block.GetData(), sizeof(version));
    if (version != kVersion) {
        m_version = kVersion;
        std::memset(m_slot1, 0, kSlotBytes);
        std::memset(m_slot2, 0, kSlotBytes);
        return;
    }
    m_version = version;
    std::memcpy(m_slot1, block.GetData() + 4, kSlotBytes);
    std::memcpy(m_slot2, block.GetData() + 4 + kSlotBytes, kSlotBytes);
}
