#pragma once
// Base of every form, slip, note and wizard-data object of a return.
//
// The virtual operations keep the order of the original form-library
// interface (destructor first, SetDepInfo last); callers rely on what each
// one does, not on the order, but keeping it makes the classes easy to
// compare with the form library's documentation.

#include <vector>

#include "platform/mfc/CArchive.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CFieldForm;
struct _DependantInfoStruct;
struct NetfileGenObjParamStru;

using CStringList = std::vector<CString>;

// What kind of return object this is.
enum TaxObjectKind : BYTE {
    TAXOBJ_FORM = 0,
    TAXOBJ_SLIP = 1,
    TAXOBJ_WIZARD = 2,
};

// Bits of CTaxData_Form::m_flags.
constexpr WORD TAXOBJ_FLAG_AUTOFILL = 0x0001;  // made or filled from downloaded CRA data

class CTaxData_Form {
public:
    CTaxData_Form(TaxObjectKind kind, WORD typeId) : m_kind(kind), m_typeId(typeId) {}
    CTaxData_Form(const CTaxData_Form&) = default;

    // 0
    virtual ~CTaxData_Form() = default;
    // 1: deep copy from an object of the same class.
    virtual CTaxData_Form& operator=(const CTaxData_Form& other);
    // 2: true when the data differ.
    virtual bool operator!=(const CTaxData_Form& other) const;
    // 3: whether the object is carried into the new year (flag 1, province).
    virtual bool ShouldBeImported(BYTE flag, int province);
    // 4: converts last year's data; keepValues keeps last year's amounts.
    virtual void ChangeToNewYearData(bool keepValues);
    // 5: copies the shared part from the spouse's twin.
    virtual void SyncSharedData(CTaxData_Form* twin);
    // 6
    virtual bool IsShared() const;
    // 7: reads or writes the object's own data.
    virtual void Serialize(DWORD version, const CString& key, CArchive& ar);
    // 8: the instance name (a payer, a business) or empty.
    virtual void GetDisplayName(CString& name) const;
    // 9: refreshes derived fields.
    virtual int Calculate02();
    // 10: never called by the program.
    virtual int ReFileCompareFields();
    // 11: asks the pre-filing questions; non-zero to go on.
    virtual int Warning();
    // 12: appends messages; non-zero when it added any.
    virtual int Validate(BYTE mode, CStringList& messages);
    // 13: corrects fields.
    virtual int ValidateAndCorrect();
    // 14: writes the object's return lines.
    virtual int WriteNetfile(BYTE flags, NetfileGenObjParamStru* param);
    // 15: the couple's dependants record (kept, not owned).
    virtual void SetDepInfo(_DependantInfoStruct* depInfo);

    // Not of the form library: the object as a form of field tables, or
    // null. The calculation asks it on every step; a cast to the base class
    // would walk the class tree each time.
    virtual CFieldForm* FieldForm() { return nullptr; }
    virtual const CFieldForm* FieldForm() const { return nullptr; }

    void setCoupledReturn(bool coupled) { m_coupledReturn = coupled; }
    bool isCoupledReturn() const { return m_coupledReturn; }
    void setMainTaxProvince(int province) { m_mainTaxProvince = province; }
    int getMainTaxProvince() const { return m_mainTaxProvince; }

    TaxObjectKind GetKind() const { return m_kind; }
    WORD GetTypeId() const { return m_typeId; }
    WORD GetFlags() const { return m_flags; }
    void SetFlags(WORD flags) { m_flags = flags; }
    bool IsAutoFilled() const { return (m_flags & TAXOBJ_FLAG_AUTOFILL) != 0; }

protected:
    _DependantInfoStruct* m_depInfo = nullptr;

private:
    TaxObjectKind m_kind;
    WORD m_typeId;
    WORD m_flags = 0;
    bool m_coupledReturn = false;
    int m_mainTaxProvince = 0;
};
