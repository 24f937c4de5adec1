#include "platform/forms/FormRecord.h"

void WriteFormRecord(CArchive& ar, const std::vector<BYTE>& body) {
    if (body.size() > static_cast<size_t>(kMaxFormRecordBytes))
        throw CArchiveException(CArchiveException::generic, "form record too large to store");
    ar << static_cast<LONG>(body.size());
    ar.Write(body.data(), body.size());
}

std::vector<BYTE> ReadFormRecord(CArchive& ar) {
    const LONG length = ar.ReadCount(kMaxFormRecordBytes, 1);
    std::vector<BYTE> body(static_cast<size_t>(length));
    ar.Read(body.data(), body.size());
    return body;
}

void SkipFormRecord(CArchive& ar) {
    const LONG length = ar.ReadCount(kMaxFormRecordBytes, 1);
    ar.Skip(static_cast<size_t>(length));
}
