#pragma once
// A growable byte buffer: web-service replies are collected in it and the
// return file's barcode blocks and reserved area are built in it. Its
// records in a CArchive are a 32-bit length followed by the bytes.

#include <cstddef>
#include <vector>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CMemoryBlock {
public:
    // Largest record ReadFromReturnArchive accepts unless told otherwise.
    static constexpr LONG kMaxRecordLength = 16 * 1024 * 1024;

    CMemoryBlock() { m_bytes.push_back(0); }

    // Empties the block.
    void Init();
    void Append(const void* data, size_t size);
    void Append(const char* text);
    void Append(const CString& text) { Append(text.c_str(), static_cast<size_t>(text.GetLength())); }

    const BYTE* GetData() const { return m_bytes.data(); }
    size_t GetLength() const { return m_bytes.size() - 1; }
    // The bytes as a zero-terminated text (valid until the block changes).
    const char* GetContent() const { return reinterpret_cast<const char*>(m_bytes.data()); }

    // Length-prefixed record of the return file's barcode section.
    void WriteToT1BarcodeArchive(CArchive& ar) const { WriteRecord(ar); }
    // Length-prefixed record (the reserved area of the person block).
    void WriteToReturnArchive(CArchive& ar) const { WriteRecord(ar); }
    // Reads a record written by WriteToReturnArchive into the block. A
    // length below 0, above maxLength or beyond the data left throws
    // CArchiveException and leaves the block as it was.
    void ReadFromReturnArchive(CArchive& ar, LONG maxLength = kMaxRecordLength);

private:
    void WriteRecord(CArchive& ar) const;
    std::vector<BYTE> m_bytes;  // the data followed by one 0 byte
};

// Scrambles `length` bytes of `buffer` in place with the key; the same
// call restores them. A zero byte stays zero and no other byte becomes
// zero, so a scrambled text keeps its length as a C string.
void abcTwo(char* buffer, int length, const char* key, int keyLength);
