#include "zedev/ZedevReturnClient.h"

#include <cstdlib>
#include <string>

#include "app/CT1AppConfig.h"
#include "model/FormFieldAccess.h"
#include "model/IndividualTaxData2004.h"
#include "platform/control/DateUtil.h"
#include "platform/control/MemoryBlock.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "zedev/ServiceCallLog.h"
#include "zedev/WebServiceClient.h"

using namespace FormFieldAccess;

namespace {

constexpr const char* kZedevPath = "/ebci/pfeo/ws/services/EolService";

// The RC71's registration number of the discounter.
constexpr const char* kDiscounterNumber = "DesignationCode";

CString TextNamed(const CTaxData_Form* form, const char* name) {
    const DWORD id = IdOfName(form, name);
    return id != 0 ? Text(form, id) : CString();
}

// A contact answer of the T183 as the service's code: 2 the tax preparer,
// 3 the client. The field holds the index of the preferences' choice as
// text; anything but "1" is the first choice.
std::string ContactCode(const CTaxData_Form* t183, DWORD id) {
    CString index = Text(t183, id);
    index.Trim();
    return index == "1" ? "3" : "2";
}

CTaxData_Form* SingleForm(const CIndividualTaxData2004& person, int type) {
    FormItemRefs items;
    person.GetFormsOfType(type, items);
    return items.size() == 1 ? items[0]->form : nullptr;
}

}  // namespace

void AddEfilerTemplateKeys(const CIndividualTaxData2004& person, const CString& efilerPassword,
                           const CString& efilerId, bool testMode, TemplateKeyMap& keys) {
    CTaxData_Form* t183 = SingleForm(person, kFormT183);
    CTaxData_Form* t1 = SingleForm(person, kFormT1);
    keys["efpasd"] = efilerPassword.str();
    keys["efilerID"] = efilerId.str();
    keys["dcn"] = t183 ? Text(t183, T183F::DCN).str() : std::string();
    if (testMode) {
        const std::string& testId = keys["testid"];
        const int testCase = std::atoi(testId.c_str());
        if (testCase > 0) keys["testcaseID"] = std::to_string(testCase);
    }
    // The first-time answer: 1 yes, 2 no, 0 not answered.
    keys["firsttime"] = Number(t1, T1F::FirstTimeFiler) == 1 ? "1" : "0";
    if (CTaxData_Form* rc71 = SingleForm(person, kFormRC71)) keys["discounterRegNum"] = TextNamed(rc71, kDiscounterNumber).str();
    if (Number(t183, T183F::PreparerRepresents) != 0) {
        keys["preparerRepresent"] = "1";
        if (IsDateSet(Date(t183, T183F::FilerExpiry)))
            keys["preparerRepresentExpDate"] = GetDateStr(Date(t183, T183F::FilerExpiry), 2).str();
    }
    keys["ENOAFlag"] = Number(t183, T183F::ExpressNOA) != 0 ? "1" : "0";
    keys["precntctcode"] = ContactCode(t183, T183F::Contact1);
    keys["postcntctcode"] = ContactCode(t183, T183F::Contact2);
}

int SendZedevReturn(TemplateKeyMap& keys, const char* xmlPath, ZedevResultInfoStruct& result) {
    const WebServiceHost& host = InstalledWebServiceHost();
    zedev_log::CallLog log(host.zedevLogPath, zedev_log::Secret(keys, "efpasd"));
    CString envelope;
    if (!StartZedevCall(true, keys, xmlPath, log, envelope)) {
        result.failure = {SoapFailure::RequestNotBuilt, CString(xmlPath ? xmlPath : "")};
        log.Write(result.failure.Message().str() + "\n");
        return ZEDEV_CALL_FAILED;
    }
    CMemoryBlock reply;
    const SoapError sent = PostSoapLogged(log, host.config->EOLSERVER, kZedevPath, envelope, reply);
    if (sent.Failed()) {
        result.failure = sent;
        return TransportFailureCode(sent);
    }
    const int rc = ParseZedevResponse(log.Stream(), reply, true, result);
    if (rc != 0) result.failure = {SoapFailure::ReplyUnreadable, CString()};
    return rc;
}
