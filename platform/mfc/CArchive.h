#pragma once
// The binary record stream of the return file: little-endian, with MFC's
// encodings (CString with its length prefix, COleDateTime as status then
// DATE, bool as one byte). An archive either stores into a byte vector or
// loads from a byte range; files are read whole and written whole by the
// caller, so a save can go to a temporary file and be renamed into place.
//
// Loading is defensive: a read past the end throws CArchiveException, and
// every length read from the stream is checked against the bytes left
// before anything is allocated.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CArchiveException : public std::runtime_error {
public:
    enum Cause { none = 0, generic = 1, readOnly = 2, endOfFile = 3, writeOnly = 4, badIndex = 5, badClass = 6, badSchema = 7 };
    CArchiveException(Cause cause, const std::string& what) : std::runtime_error(what), m_cause(cause) {}
    Cause m_cause;
};

class CArchive {
public:
    enum Mode { store = 0, load = 1 };

    // store: bytes are appended to `buffer`; load: bytes are read from it
    // (it must outlive the archive and not change meanwhile).
    CArchive(std::vector<BYTE>& buffer, Mode mode)
        : m_sink(mode == store ? &buffer : nullptr), m_data(buffer.data()), m_size(mode == load ? buffer.size() : 0) {}
    // Loading from [data, data + size).
    CArchive(const BYTE* data, size_t size) : m_data(data), m_size(size) {}

    bool IsStoring() const { return m_sink != nullptr; }
    bool IsLoading() const { return m_sink == nullptr; }

    // Loading: bytes not yet read; storing: bytes written so far.
    size_t GetRemaining() const { return IsLoading() ? m_size - m_pos : 0; }
    size_t GetPosition() const { return IsLoading() ? m_pos : m_sink->size(); }
    // Throws unless `count` more bytes can be read.
    void Require(size_t count) const;
    void Skip(size_t count);

    void Write(const void* buf, size_t count);
    void Read(void* buf, size_t count);

    CArchive& operator<<(BYTE v) { return put(v); }
    CArchive& operator<<(WORD v) { return put(v); }
    CArchive& operator<<(LONG v) { return put(v); }
    CArchive& operator<<(DWORD v) { return put(v); }
    // `long` is 8 bytes here but 4 in the file format: say LONG.
    CArchive& operator<<(long) = delete;
    CArchive& operator<<(unsigned long) = delete;
    CArchive& operator<<(double v) { return put(v); }
    CArchive& operator<<(float v) { return put(v); }
    CArchive& operator<<(bool v) { return put(static_cast<BYTE>(v ? 1 : 0)); }
    CArchive& operator<<(char v) { return put(static_cast<BYTE>(v)); }
    CArchive& operator<<(short v) { return put(v); }
    CArchive& operator<<(const CString& s);
    CArchive& operator<<(const char* s) { return *this << CString(s); }
    CArchive& operator<<(const COleDateTime& d);

    CArchive& operator>>(BYTE& v) { return get(v); }
    CArchive& operator>>(WORD& v) { return get(v); }
    CArchive& operator>>(LONG& v) { return get(v); }
    CArchive& operator>>(DWORD& v) { return get(v); }
    CArchive& operator>>(long&) = delete;
    CArchive& operator>>(unsigned long&) = delete;
    CArchive& operator>>(double& v) { return get(v); }
    CArchive& operator>>(float& v) { return get(v); }
    CArchive& operator>>(bool& v);
    CArchive& operator>>(char& v) { BYTE b; get(b); v = static_cast<char>(b); return *this; }
    CArchive& operator>>(short& v) { return get(v); }
    CArchive& operator>>(CString& s);
    CArchive& operator>>(COleDateTime& d);

    // Reads a count or length written as a 32-bit int and checks that it is
    // between 0 and `maxCount` and that `count * minBytesEach` bytes are left.
    LONG ReadCount(LONG maxCount, size_t minBytesEach);

    // MFC's string length prefix on its own (also used by other records).
    void WriteStringLength(size_t length);
    size_t ReadStringLength();

private:
    template <typename T>
    CArchive& put(T v) {
        static_assert(sizeof(T) <= 8);
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &v, sizeof(T));  // the build targets little-endian machines only
        Write(bytes, sizeof(T));
        return *this;
    }
    template <typename T>
    CArchive& get(T& v) {
        unsigned char bytes[sizeof(T)];
        Read(bytes, sizeof(T));
        std::memcpy(&v, bytes, sizeof(T));
        return *this;
    }

    std::vector<BYTE>* m_sink = nullptr;
    const BYTE* m_data = nullptr;
    size_t m_size = 0;
    size_t m_pos = 0;
};

static_assert(sizeof(LONG) == 4 && sizeof(DWORD) == 4 && sizeof(WORD) == 2 && sizeof(double) == 8);
