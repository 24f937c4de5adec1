// A person's downloaded tax data and Express NOA notices over arbitrary
// delivered XML: every element is read as an item and as a notice, the
// report is written and every count stays within its list.

#include <cstdint>
#include <string_view>

#include "autofill/NOATaxDataOnePerson.h"
#include "autofill/TDDTaxDataOnePerson.h"
#include "fuzz/FuzzSupport.h"
#include "platform/control/XmlRead.h"

namespace {

void ReadItems(TiXmlElement* e, int depth) {
    for (; e && depth < 64; e = e->NextSiblingElement()) {
        TDDTaxDataOnePerson person(2019);
        if (person.ParseXml(e) == 0) {
            CString report;
            person.MakeHtml(report, "046454286", "2019-05-01T12:30:00");
            fuzz::Require(person.slipCount >= 0 && person.slipCount <= TDDTaxDataOnePerson::kMaxSlips, "slips in range");
            fuzz::Require(person.summary.rrspHistoryCount <= TDDSummaryInfo::kMaxRrspHistory, "history in range");
            fuzz::Require(person.client.setoffCount <= TDDClientInfo::kMaxSetoffs, "set-offs in range");
            fuzz::Require(person.carryOver.federalTuitionCount <= TDDCarryOverInfo::kMaxTuitionRows, "tuition in range");
            person.carryOver.GetFederalTuitionCarryForward("2018");
        }
        NOATaxDataOnePerson notice(nullptr, nullptr, 2019);
        notice.ParseXml(e, true);
        ReadItems(e->FirstChildElement(), depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TiXmlDocument doc;
    std::string error;
    if (ParseXmlText(doc, std::string_view(reinterpret_cast<const char*>(data), size), &error))
        ReadItems(doc.RootElement(), 0);
    return 0;
}
