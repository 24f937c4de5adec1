#include "platform/forms/DependantInfo.h"

#include "platform/forms/CFieldForm.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/forms/FormRecord.h"

namespace {
constexpr int kTaxYear = 2019;
// Smallest stored slot: two empty names, date, two ints, two doubles, two empty texts.
constexpr size_t kMinSlotBytes = 1 + 1 + 12 + 4 + 8 + 4 + 1 + 1 + 8;
// The tagged blocks after the slots.
constexpr LONG kDisabilityBlock = 1;
constexpr size_t kDisabilitySlotBytes = 4 + 8;
constexpr size_t kBlockHeaderBytes = 4 + 4;
}  // namespace

void DependantRecord::SetName(char (&target)[kNameSize], const CString& value) {
    const size_t n = std::min<size_t>(static_cast<size_t>(value.GetLength()), kNameSize - 1);
    std::memcpy(target, value.c_str(), n);
    std::memset(target + n, 0, kNameSize - n);
}

int DependantRecord::AgeAtYearEnd() const {
    if (birthDate.GetStatus() != COleDateTime::valid)
        return -1;
    return kTaxYear - birthDate.GetYear();
}

int _DependantInfoStruct::FindByName(const CString& name) const {
    CString wanted = name;
    wanted.Trim();
    if (wanted.IsEmpty())
        return -1;
    for (size_t i = 0; i < m_data.size(); ++i) {
        const DependantRecord& d = m_data[i];
        if (!d.IsUsed())
            continue;
        CString first(d.firstName), full = CString(d.firstName) + " " + d.lastName;
        first.Trim();
        full.Trim();
        if (wanted.CompareNoCase(first) == 0 || wanted.CompareNoCase(full) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

namespace {
// Two names the same up to their terminating zero (what follows it is not
// part of the name). Names are short: a loop here beats a library call.
bool SameName(const char (&a)[DependantRecord::kNameSize], const char (&b)[DependantRecord::kNameSize]) {
    for (int i = 0; i < DependantRecord::kNameSize; ++i) {
        if (a[i] != b[i])
            return false;
        if (a[i] == 0)
            return true;
    }
    return true;
}
}  // namespace

// The numbers first: records that differ mostly differ there, and they
// cost the least to compare.
bool DependantRecord::operator==(const DependantRecord& o) const {
    return relationship == o.relationship && netIncome == o.netIncome && infirm == o.infirm &&
           wholeNumber == o.wholeNumber && disability == o.disability && careExpenses == o.careExpenses &&
           birthDate == o.birthDate && SameName(firstName, o.firstName) && SameName(lastName, o.lastName) &&
           text1 == o.text1 && text2 == o.text2;
}

void _DependantInfoStruct::AllocData(int count) {
    m_count = std::clamp(count, 0, kMaxSlots);
    m_data.assign(static_cast<size_t>(m_count), DependantRecord());
}

void _DependantInfoStruct::FreeData() {
    m_count = 0;
    m_data.clear();
}

DependantRecord* _DependantInfoStruct::GetAt(int index) {
    return index >= 0 && index < m_count ? &m_data[static_cast<size_t>(index)] : nullptr;
}

const DependantRecord* _DependantInfoStruct::GetAt(int index) const {
    return index >= 0 && index < m_count ? &m_data[static_cast<size_t>(index)] : nullptr;
}

void _DependantInfoStruct::serilize(DWORD, CArchive& ar) {
    if (ar.IsStoring()) {
        std::vector<BYTE> body;
        CArchive out(body, CArchive::store);
        out << static_cast<LONG>(m_count);
        for (const DependantRecord& r : m_data) {
            if (!IsAmountInRange(r.netIncome) || !IsAmountInRange(r.wholeNumber) || !IsAmountInRange(r.careExpenses))
                throw CArchiveException(CArchiveException::badSchema,
                                        "Dependants: an amount is out of range and cannot be saved.");
            out << CString(r.firstName) << CString(r.lastName) << r.birthDate << static_cast<LONG>(r.relationship) << r.netIncome
                << static_cast<LONG>(r.infirm) << r.text1 << r.text2 << r.wholeNumber;
        }
        out << kDisabilityBlock << static_cast<LONG>(m_data.size() * kDisabilitySlotBytes);
        for (const DependantRecord& r : m_data)
            out << static_cast<LONG>(r.disability) << r.careExpenses;
        WriteFormRecord(ar, body);
        return;
    }
    std::vector<BYTE> body = ReadFormRecord(ar);
    CArchive in(body, CArchive::load);
    const LONG count = in.ReadCount(kMaxSlots, kMinSlotBytes);
    std::vector<DependantRecord> data(static_cast<size_t>(count));
    for (DependantRecord& r : data) {
        CString first, last;
        LONG relationship = 0, infirm = 0;
        in >> first >> last >> r.birthDate >> relationship >> r.netIncome >> infirm >> r.text1 >> r.text2 >> r.wholeNumber;
        if (!IsAmountInRange(r.netIncome) || !IsAmountInRange(r.wholeNumber))
            throw CArchiveException(CArchiveException::badSchema,
                                    "Dependants: an amount is out of range; the file is damaged.");
        DependantRecord::SetName(r.firstName, first);
        DependantRecord::SetName(r.lastName, last);
        r.relationship = relationship;
        r.infirm = infirm;
    }
    while (in.GetRemaining() >= kBlockHeaderBytes) {
        LONG tag = 0, length = 0;
        in >> tag >> length;
        // Bytes that do not make a block are left unread, as a reader of the
        // first layout leaves whatever follows the slots.
        if (length < 0 || static_cast<size_t>(length) > in.GetRemaining()) break;
        if (tag != kDisabilityBlock || static_cast<size_t>(length) != data.size() * kDisabilitySlotBytes) {
            in.Skip(static_cast<size_t>(length));
            continue;
        }
        for (DependantRecord& r : data) {
            LONG disability = 0;
            in >> disability >> r.careExpenses;
            if (disability < DEPDISABILITY_NOT_ELIGIBLE || disability > DEPDISABILITY_SPOUSE_CLAIMS ||
                !IsAmountInRange(r.careExpenses))
                throw CArchiveException(CArchiveException::badSchema,
                                        "Dependants: a disability answer is out of range; the file is damaged.");
            r.disability = disability;
        }
    }
    m_count = count;
    m_data.swap(data);
}

bool _DependantInfoStruct::operator==(const _DependantInfoStruct& other) const {
    return m_count == other.m_count && m_data == other.m_data;
}

template <class Pred>
int _DependantInfoStruct::CountIf(Pred pred) const {
    return static_cast<int>(std::count_if(m_data.begin(), m_data.end(), [&](const DependantRecord& r) { return r.IsUsed() && pred(r); }));
}

int _DependantInfoStruct::GetDepNumberBetweenAges(int fromAge, int toAge) const {
    return CountIf([&](const DependantRecord& r) {
        const int age = r.AgeAtYearEnd();
        return age >= 0 && age >= fromAge && age <= toAge;
    });
}

int _DependantInfoStruct::GetDepChildrenNumberBetweenAges(int fromAge, int toAge) const {
    return CountIf([&](const DependantRecord& r) {
        const int age = r.AgeAtYearEnd();
        return r.IsChild() && age >= 0 && age >= fromAge && age <= toAge;
    });
}

int _DependantInfoStruct::GetDepChildrenNumberBetweenAges_Infirm(int fromAge, int toAge) const {
    return CountIf([&](const DependantRecord& r) {
        const int age = r.AgeAtYearEnd();
        return r.IsChild() && r.IsInfirm() && age >= 0 && age >= fromAge && age <= toAge;
    });
}

int _DependantInfoStruct::GetInfirmDependantsNumberNotUnderAge(int age) const {
    return CountIf([&](const DependantRecord& r) {
        if (!r.IsInfirm())
            return false;
        if (age < 0)
            return true;
        return r.AgeAtYearEnd() >= age;
    });
}

int _DependantInfoStruct::GetInfirmDependentNumberUnderAge18() const {
    return CountIf([](const DependantRecord& r) {
        const int age = r.AgeAtYearEnd();
        return r.IsInfirm() && age >= 0 && age < 18;
    });
}

int _DependantInfoStruct::GetDepChildrenNumberForLine305() const {
    return CountIf([](const DependantRecord& r) {
        const int age = r.AgeAtYearEnd();
        return r.IsChild() && age >= 0 && age < 18;
    });
}

int _DependantInfoStruct::GetDepOtherThanChildrenNumberForLine305() const {
    return CountIf([](const DependantRecord& r) {
        if (r.IsChild())
            return false;
        return r.relationship == DEPREL_PARENT || r.relationship == DEPREL_GRANDPARENT || r.IsInfirm();
    });
}

int _DependantInfoStruct::GetQualifiedDependantsForSch14() const {
    constexpr int kUnder = 19;
    return GetDepNumberBetweenAges(0, kUnder - 1);
}
