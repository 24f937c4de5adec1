#pragma once
// A return protected by a password is written sealed (platform/control/
// PasswordSeal.h): the whole return file, encrypted under a key derived
// from the password. Neither the password nor anything equal to it is
// stored. The file begins as every return file does, with a file version
// and the tax year, but its version is one past every version a program
// of this year opens: an older program refuses it as a file of a later
// version instead of misreading it. The sealed bytes follow.
//
// Return files of earlier versions kept the password itself, scrambled,
// in the person block's reserved area; they still open (the password is
// checked without regard to letter case, as it always was for them), and
// their next save writes them sealed.

#include <vector>

#include "platform/control/PasswordSeal.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CTaxDataYear2004;

constexpr DWORD kSealedReturnFileVersion = 66049;

// True when the bytes are a sealed return file (whatever their state past
// the header).
bool IsSealedReturnFile(const std::vector<BYTE>& bytes);

// Seals the plain return file `bytes` in place when `ret` has a password;
// nothing otherwise. False (with `error`) when sealing failed: nothing may
// then be written.
bool SealReturnFileIfProtected(const CTaxDataYear2004& ret, std::vector<BYTE>& bytes, CString* error = nullptr);

// Opens a sealed return file into the plain return file.
UnsealResult UnsealReturnFile(const std::vector<BYTE>& bytes, const CString& password, std::vector<BYTE>& plain);
