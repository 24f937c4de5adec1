#pragma once
// The couple's dependants record: up to twelve dependants with the counts
// by age band that the credits and benefits need. Ages are the ages
// reached in 2019 (2019 minus the year of birth, as the CRA counts them
// on 31 December); a dependant without a valid birth date is in no age
// band.

#include <vector>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/COleDateTime.h"
#include "platform/mfc/CString.h"

// Relationship list of the dependants page (the index stored).
enum DependantRelationship : int {
    DEPREL_NONE = 0,
    DEPREL_SON = 1,
    DEPREL_DAUGHTER = 2,
    DEPREL_GRANDCHILD = 3,
    DEPREL_PARENT = 4,
    DEPREL_GRANDPARENT = 5,
    DEPREL_SIBLING = 6,
    DEPREL_AUNT_UNCLE = 7,
    DEPREL_NIECE_NEPHEW = 8,
    DEPREL_OTHER = 9,
};

// Infirmity answer of the dependants page.
enum DependantInfirm : int {
    DEPINFIRM_NO_ANSWER = 0,
    DEPINFIRM_YES = 1,
    DEPINFIRM_NO = 2,
};

// Disability answer of the dependants page: whether the dependant is
// eligible for the disability amount (an approved Form T2201) and which
// spouse claims the transfer on line 31800. A person without a spouse
// claims it on either eligible answer.
enum DependantDisability : int {
    DEPDISABILITY_NOT_ELIGIBLE = 0,
    DEPDISABILITY_TAXPAYER_CLAIMS = 1,
    DEPDISABILITY_SPOUSE_CLAIMS = 2,
};

struct DependantRecord {
    static constexpr int kNameSize = 80;  // 79 characters and the terminating zero

    char firstName[kNameSize] = {};
    char lastName[kNameSize] = {};
    COleDateTime birthDate = NullDate();
    int relationship = DEPREL_NONE;
    double netIncome = 0.0;
    int infirm = DEPINFIRM_NO_ANSWER;
    CString text1;
    CString text2;
    double wholeNumber = 0.0;
    int disability = DEPDISABILITY_NOT_ELIGIBLE;
    double careExpenses = 0.0;  // child care and attendant care claimed for the dependant

    static COleDateTime NullDate() {
        COleDateTime d;
        d.SetStatus(COleDateTime::null);
        return d;
    }
    // Copies at most 79 characters.
    static void SetName(char (&target)[kNameSize], const CString& value);
    // A slot holds a dependant once a name or a valid birth date is in it.
    bool IsUsed() const {
        return firstName[0] != 0 || lastName[0] != 0 || birthDate.GetStatus() == COleDateTime::valid;
    }
    bool IsChild() const { return relationship == DEPREL_SON || relationship == DEPREL_DAUGHTER; }
    bool IsInfirm() const { return infirm == DEPINFIRM_YES; }
    bool IsDisabilityEligible() const { return disability != DEPDISABILITY_NOT_ELIGIBLE; }
    int AgeAtYearEnd() const;  // -1 without a valid birth date
    bool operator==(const DependantRecord& other) const;
};

struct _DependantInfoStruct {
    static constexpr int kMaxSlots = 12;

    int m_count = 0;
    std::vector<DependantRecord> m_data;

    // Empty slots; a count outside 0 to 12 is clamped into it.
    void AllocData(int count);
    void FreeData();
    DependantRecord* GetAt(int index);
    const DependantRecord* GetAt(int index) const;

    // Reads or writes the record: an int32 byte length, then LONG count and
    // the slots, then tagged blocks of later answers (LONG tag, LONG byte
    // length, the block), which an older record lacks and a reader skips
    // when it does not know the tag (bytes that make no block are left
    // unread). Tag 1: per slot the disability answer (LONG) and the care
    // expenses (double). A short or oversized record, or a tag 1 block with
    // an answer outside the list, throws CArchiveException and leaves the
    // record as it was.
    void serilize(DWORD version, CArchive& ar);

    _DependantInfoStruct& operator=(const _DependantInfoStruct& other) = default;
    bool operator==(const _DependantInfoStruct& other) const;

    // The slot of the used dependant whose first name, or first and last
    // names joined by a blank, is the name given (blanks around it and case
    // aside); -1 when none is, or the name is blank.
    int FindByName(const CString& name) const;

    // Counts over the used slots.
    int GetDepNumberBetweenAges(int fromAge, int toAge) const;
    int GetDepChildrenNumberBetweenAges(int fromAge, int toAge) const;
    int GetDepChildrenNumberBetweenAges_Infirm(int fromAge, int toAge) const;
    // Infirm dependants aged `age` or more; age -1 counts every infirm one.
    int GetInfirmDependantsNumberNotUnderAge(int age) const;
    int GetInfirmDependentNumberUnderAge18() const;
    // Children under 18, who can make a parent without a spouse eligible
    // for the amount for an eligible dependant (line 30400).
    int GetDepChildrenNumberForLine305() const;
    // Other relatives who can be an eligible dependant: a parent or
    // grandparent, or an infirm relative.
    int GetDepOtherThanChildrenNumberForLine305() const;
    // Qualified dependants of the climate action incentive (Schedule 14):
    // the family's dependants under 19 at the end of the year (born in 2001
    // or later) -- the ones on the dependants page live with the family and
    // depend on it.
    int GetQualifiedDependantsForSch14() const;

private:
    template <class Pred>
    int CountIf(Pred pred) const;
};
