#include "platform/control/MemoryBlock.h"

#include <cstring>

void CMemoryBlock::Init() {
    m_bytes.assign(1, 0);
}

void CMemoryBlock::Append(const void* data, size_t size) {
    if (!data || size == 0) return;
    const BYTE* p = static_cast<const BYTE*>(data);
    m_bytes.pop_back();
    m_bytes.insert(m_bytes.end(), p, p + size);
    m_bytes.push_back(0);
}

void CMemoryBlock::Append(const char* text) {
    if (text) Append(text, std::strlen(text));
}

void CMemoryBlock::WriteRecord(CArchive& ar) const {
    ar << static_cast<LONG>(GetLength());
    ar.Write(GetData(), GetLength());
}

void CMemoryBlock::ReadFromReturnArchive(CArchive& ar, LONG maxLength) {
    const LONG n = ar.ReadCount(maxLength, 1);
    std::vector<BYTE> bytes(static_cast<size_t>(n) + 1, 0);
    ar.Read(bytes.data(), static_cast<size_t>(n));
    m_bytes.swap(bytes);
}

void abcTwo(char* buffer, int length, const char* key, int keyLength) {
    if (!buffer || length <= 0 || !key || keyLength <= 0) return;
    for (int i = 0; i < length; ++i) {
        const BYTE b = static_cast<BYTE>(buffer[i]);
        // XOR is its own inverse; the two bytes it would swap with 0 (0 and
        // the mask itself) are left alone, so 0 never appears or vanishes.
        const BYTE mask = static_cast<BYTE>(static_cast<BYTE>(key[i % keyLength]) + 31 * i);
        if (b != 0 && b != mask) buffer[i] = static_cast<char>(b ^ mask);
    }
}
