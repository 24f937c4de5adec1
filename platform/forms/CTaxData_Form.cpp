#include "platform/forms/CTaxData_Form.h"

// Defaults for objects that keep no data of their own beyond the base.

CTaxData_Form& CTaxData_Form::operator=(const CTaxData_Form& other) {
    if (this != &other) {
        m_flags = other.m_flags;
        m_coupledReturn = other.m_coupledReturn;
        m_mainTaxProvince = other.m_mainTaxProvince;
    }
    return *this;
}

bool CTaxData_Form::operator!=(const CTaxData_Form& other) const { return m_typeId != other.m_typeId || m_kind != other.m_kind; }
bool CTaxData_Form::ShouldBeImported(BYTE, int) { return false; }
void CTaxData_Form::ChangeToNewYearData(bool) {}
void CTaxData_Form::SyncSharedData(CTaxData_Form*) {}
bool CTaxData_Form::IsShared() const { return false; }
void CTaxData_Form::Serialize(DWORD, const CString&, CArchive&) {}
void CTaxData_Form::GetDisplayName(CString& name) const { name.Empty(); }
int CTaxData_Form::Calculate02() { return 0; }
int CTaxData_Form::ReFileCompareFields() { return 0; }
int CTaxData_Form::Warning() { return 1; }
int CTaxData_Form::Validate(BYTE, CStringList&) { return 0; }
int CTaxData_Form::ValidateAndCorrect() { return 0; }
int CTaxData_Form::WriteNetfile(BYTE, NetfileGenObjParamStru*) { return 0; }
void CTaxData_Form::SetDepInfo(_DependantInfoStruct* depInfo) { m_depInfo = depInfo; }
