#pragma once
// The frame around each object's own data in the return file: an int32
// byte length, then the body. The length lets a reader detect a damaged
// record (it must fit in what is left) and skip one it does not know.

#include <vector>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/Types.h"

// Largest body a record may declare; far above any real form.
constexpr LONG kMaxFormRecordBytes = 16 * 1024 * 1024;

void WriteFormRecord(CArchive& ar, const std::vector<BYTE>& body);
// Reads the length and the body; throws CArchiveException when the length
// is negative, above the cap or beyond the bytes left.
std::vector<BYTE> ReadFormRecord(CArchive& ar);
void SkipFormRecord(CArchive& ar);
