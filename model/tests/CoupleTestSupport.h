#pragma once
// Shared by the coupled-return tests: returns started on the real
// provincial modules, a file round trip, and a recording recalculation.

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/SealedReturnFile.h"
#include "model/TaxDataYear2004.h"
#include "platform/forms/FormTypes.h"
#include "model/tests/ModelTestSupport.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"

constexpr int kT778 = 13;
constexpr int kT776 = 12;
constexpr int kT1032 = 118;
constexpr DWORD kT776GrossRents = 8141;  // a field the spouses share

// Records each recalculation the return asks for.
struct RecordingRecalculator {
    struct Call {
        CTaxDataYear2004* ret;
        int first;
        CTaxData_Form* changed;
    };
    std::vector<Call> calls;
    ReturnRecalculator previous;
    RecordingRecalculator() {
        previous = SetReturnRecalculator([this](CTaxDataYear2004& r, int first, CTaxData_Form* changed) {
            calls.push_back({&r, first, changed});
            return 0;
        });
    }
    ~RecordingRecalculator() { SetReturnRecalculator(previous); }
};

class CoupleTest : public ModelTest {
public:
    static void SetAnyValue(CTaxData_Form* obj, double v) { SetAny(obj, v); }

protected:
    static STRUCT_TAXPAYER_BASICINFO Identity(int province, const char* first, const char* last, int marital) {
        STRUCT_TAXPAYER_BASICINFO id;
        id.birthDate = id.spouseBirthDate = DependantRecord::NullDate();
        id.province = province;
        id.firstName = first;
        id.lastName = last;
        id.maritalStatus = marital;
        return id;
    }
    static void StartTaxpayer(CTaxDataYear2004& ret, int province, int marital = MARITAL_SINGLE) {
        ret.Taxpayer().SetBasicInfo(Identity(province, "Pat", "Payer", marital));
        ret.Dependants().AllocData(12);
    }
    static void StartCouple(CTaxDataYear2004& ret, int province) {
        StartTaxpayer(ret, province, MARITAL_MARRIED);
        ret.Spouse().SetBasicInfo(Identity(province, "Sam", "Payer", MARITAL_MARRIED));
    }
    // The default-forms flags a started return was made with (its T1 keeps
    // them, and a load stores the flags it is given).
    static constexpr BYTE kStartedReturnFlags = 1;
    // Stores the return and loads the bytes into another; the load's result.
    static int RoundTrip(CTaxDataYear2004& from, CTaxDataYear2004& to, BYTE flags = kStartedReturnFlags) {
        std::vector<BYTE> bytes;
        {
            CArchive ar(bytes, CArchive::store);
            if (int stored = from.Serialize(flags, ar); stored < 0) return stored;
        }
        CArchive in(bytes, CArchive::load);
        return to.Serialize(flags, in);
    }
    // The return as a file stores it: sealed under its password, which
    // opens it (and nothing else does, not even the same in another letter
    // case); the opened bytes load into `to`. The load's result, or -100
    // when the file is not sealed as it should be.
    static int SealedRoundTrip(CTaxDataYear2004& from, CTaxDataYear2004& to, const CString& password) {
        std::vector<BYTE> bytes;
        {
            CArchive ar(bytes, CArchive::store);
            if (int stored = from.Serialize(kStartedReturnFlags, ar); stored < 0) return stored;
        }
        if (!SealReturnFileIfProtected(from, bytes) || !IsSealedReturnFile(bytes)) return -100;
        std::vector<BYTE> plain;
        CString otherCase = password;
        otherCase.MakeUpper();
        if (otherCase == password) otherCase.MakeLower();
        if (UnsealReturnFile(bytes, otherCase, plain) != UnsealResult::WrongPassword) return -100;
        if (UnsealReturnFile(bytes, password, plain) != UnsealResult::Opened) return -100;
        CArchive in(plain, CArchive::load);
        return to.Serialize(kStartedReturnFlags, in);
    }
    static std::string ReadWhole(const std::string& path) {
        std::ifstream f(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    }
};
