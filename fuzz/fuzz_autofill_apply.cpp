// A stored download applied to the open return, as the Auto-Fill Return
// view does it: the stored item text is read, and its data goes into a new
// single return under the choices the first bytes make. Applying the same
// download again replaces what the first apply made (the same slips and
// forms, none twice); the return then recalculates, stores and opens again.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "autofill/AutoFillReturnChoices.h"
#include "autofill/TDDPersonDownload.h"
#include "autofill/TDDTaxDataOnePerson.h"
#include "autofill/tests/TddTestData.h"
#include "fuzz/RecalcSupport.h"
#include "platform/control/XmlRead.h"

namespace {

AutoFillReturnChoices ChoicesOf(const uint8_t* bits) {
    AutoFillReturnChoices c;
    int* kinds[] = {&c.capitalGainsDeduction, &c.capitalGainsLosses, &c.instalments, &c.nonCapitalLosses, &c.rc210,
                    &c.t3, &c.rc62, &c.rrspReceipt, &c.rrspLimit, &c.hbpLlp, &c.t4, &c.t4a, &c.t4ap, &c.t4e,
                    &c.t4oas, &c.t4rif, &c.t4rsp, &c.t5, &c.t5007, &c.t5008, &c.tuitionCarryover, &c.t1204,
                    &c.t2202, &c.prpp, &c.mbShelter};
    c.choice = bits[0] & 1;
    int bit = 1;
    for (int* kind : kinds) {
        *kind = (bits[bit / 8] >> (bit % 8)) & 1;
        ++bit;
    }
    return c;
}

std::map<int, int> SlipsByType(const CIndividualTaxData2004& person) {
    std::map<int, int> count;
    for (const auto& e : person.Slips()) ++count[e->slipType];
    return count;
}
std::map<int, int> FormsByType(const CIndividualTaxData2004& person) {
    std::map<int, int> count;
    for (const auto& e : person.Forms()) ++count[e->formType];
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::UseRecalculation();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) return 0;
    const AutoFillReturnChoices choices = ChoicesOf(data);
    // The view reads the stored text whole and takes its root as the item.
    TiXmlDocument doc;
    if (!ParseXmlText(doc, std::string_view(reinterpret_cast<const char*>(data + 4), size - 4))) return 0;
    TDDTaxDataOnePerson person(2019);
    person.ParseXml(doc.RootElement());

    CTaxDataYear2004 ret;
    tddtest::NewReturn(ret);
    TDDPersonDownload download(person);
    AutoFillReturnChoiceOptions chosen(choices);
    ret.ApplyAutoFillData(&download, &chosen);
    const auto slips = SlipsByType(ret.Taxpayer());
    const auto forms = FormsByType(ret.Taxpayer());
    ret.ApplyAutoFillData(&download, &chosen);
    fuzz::Require(SlipsByType(ret.Taxpayer()) == slips, "applying a download again gives the same slips");
    fuzz::Require(FormsByType(ret.Taxpayer()) == forms, "applying a download again gives the same forms");

    ret.Recalculate(-1, nullptr);
    std::vector<BYTE> stored = fuzz::Store(ret);
    CTaxDataYear2004 reopened;
    fuzz::Require(fuzz::Load(reopened, stored), "the return with the download opens again");
    return 0;
}
