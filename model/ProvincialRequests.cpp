// Requests that a form page sends straight to a provincial module: the
// module is loaded when needed and the others stay loaded, since the forms
// they made are their objects.

#include "model/IndividualTaxData2004.h"
#include "model/Section216Fields.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"

namespace {
// The one form whose page asks its module for something (Saskatchewan's).
constexpr int kFormWithModuleRequest = 81;
}  // namespace

void CIndividualTaxData2004::ProvincialT1Request(int code, int province) {
    if (CProvincialTaxManager* module = m_provs.LoadProvince(province, false))
        module->T1Request(code, FindSingleForm(kFormT1));
}

void CIndividualTaxData2004::ProvincialFormRequest(int formType) {
    if (formType != kFormWithModuleRequest) return;
    if (CProvincialTaxManager* module = m_provs.LoadProvince(PROV_SK, false)) module->FormRequest(formType, m_depInfo);
}
