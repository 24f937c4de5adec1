#include "platform/mfc/CArchive.h"

#include <bit>
#include <cstring>

static_assert(std::endian::native == std::endian::little, "the return file is little-endian; port the archive first");

void CArchive::Require(size_t count) const {
    if (!IsLoading()) throw CArchiveException(CArchiveException::writeOnly, "archive is storing");
    if (count > m_size - m_pos) throw CArchiveException(CArchiveException::endOfFile, "unexpected end of file");
}

void CArchive::Skip(size_t count) {
    Require(count);
    m_pos += count;
}

void CArchive::Write(const void* buf, size_t count) {
    if (!IsStoring()) throw CArchiveException(CArchiveException::readOnly, "archive is loading");
    const auto* p = static_cast<const BYTE*>(buf);
    m_sink->insert(m_sink->end(), p, p + count);
}

void CArchive::Read(void* buf, size_t count) {
    Require(count);
    if (count) std::memcpy(buf, m_data + m_pos, count);
    m_pos += count;
}

CArchive& CArchive::operator>>(bool& v) {
    BYTE b = 0;
    get(b);
    v = b != 0;
    return *this;
}

// MFC: below 255 one byte; else 0xFF and a WORD below 0xFFFE; else 0xFF,
// 0xFFFF and a DWORD. 0xFFFE after 0xFF marks a Unicode string, which this
// program never writes.
void CArchive::WriteStringLength(size_t length) {
    if (length > 0xFFFFFFFEu) throw CArchiveException(CArchiveException::generic, "string too long to store");
    if (length < 255) {
        *this << static_cast<BYTE>(length);
    } else if (length < 0xFFFE) {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(length);
    } else {
        *this << static_cast<BYTE>(0xFF) << static_cast<WORD>(0xFFFF) << static_cast<DWORD>(length);
    }
}

size_t CArchive::ReadStringLength() {
    BYTE b = 0;
    *this >> b;
    if (b < 0xFF) return b;
    WORD w = 0;
    *this >> w;
    if (w == 0xFFFE) throw CArchiveException(CArchiveException::badSchema, "Unicode string in an ANSI archive");
    if (w < 0xFFFF) return w;
    DWORD d = 0;
    *this >> d;
    return d;
}

CArchive& CArchive::operator<<(const CString& s) {
    WriteStringLength(s.str().size());
    Write(s.str().data(), s.str().size());
    return *this;
}

CArchive& CArchive::operator>>(CString& s) {
    const size_t length = ReadStringLength();
    Require(length);  // checked before allocating: a hostile length fails here
    s = CString(std::string(reinterpret_cast<const char*>(m_data + m_pos), length));
    m_pos += length;
    return *this;
}

CArchive& CArchive::operator<<(const COleDateTime& d) {
    // What the reader would take for invalid is written as invalid.
    LONG status = d.m_status;
    if (status == COleDateTime::valid && !IsInDateRange(d.m_dt)) status = COleDateTime::invalid;
    const DATE value = status == COleDateTime::valid ? d.m_dt : 0.0;
    return *this << status << value;
}

CArchive& CArchive::operator>>(COleDateTime& d) {
    LONG status = 0;
    double dt = 0;
    *this >> status >> dt;
    if (status < COleDateTime::valid || status > COleDateTime::null)
        throw CArchiveException(CArchiveException::badSchema, "bad date status");
    // A null or invalid date carries no value; a "valid" DATE that is not a
    // finite number in the calendar's range is invalid. Either way the date
    // read is one the writer reproduces.
    d.m_status = static_cast<COleDateTime::DateTimeStatus>(status);
    d.m_dt = dt;
    if (d.m_status == COleDateTime::valid && !IsInDateRange(dt)) d.m_status = COleDateTime::invalid;
    if (d.m_status != COleDateTime::valid) d.m_dt = 0.0;
    return *this;
}

LONG CArchive::ReadCount(LONG maxCount, size_t minBytesEach) {
    LONG n = 0;
    *this >> n;
    if (n < 0 || n > maxCount) throw CArchiveException(CArchiveException::badIndex, "count out of range");
    if (minBytesEach && static_cast<size_t>(n) > GetRemaining() / minBytesEach)
        throw CArchiveException(CArchiveException::endOfFile, "count larger than the data left");
    return n;
}
