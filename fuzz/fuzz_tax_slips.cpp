// Downloaded slips over arbitrary delivered XML: every element that names a
// slip is read, shown and applied to a fresh slip form of its type, never
// reading past what was delivered; what is read is a field of the slip
// table's rows of its type, and its repeated group holds no more entries
// than those rows hold.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "autofill/TaxSlips.h"
#include "fuzz/FuzzSupport.h"
#include "platform/control/XmlRead.h"
#include "platform/forms/FormFactory.h"
#include "platform/forms/SlipTable.h"

namespace {

void ReadSlips(const TiXmlElement* e, int depth) {
    for (; e && depth < 64; e = e->NextSiblingElement()) {
        if (std::unique_ptr<TaxSlip> slip = ReadTaxSlip(e)) {
            CString report;
            slip->WriteHtmlHeader(report, 1);
            slip->WriteHtml(report, 1);
            for (const auto& [box, text] : slip->boxes)
                fuzz::Require(slip->GetBoxText(box.c_str()) == text, "every box reads back as delivered");
            const auto rows = SlipDeliveredRowsOf(slip->type);
            for (const auto& field : slip->fields) {
                const DWORD id = field.first;
                fuzz::Require(std::any_of(rows.begin(), rows.end(), [id](const SlipBox* r) { return r->field.id == id; }),
                              "every field read is a row of its slip");
            }
            for (const SlipBox* row : rows)
                if (row->field.rows > 1)
                    fuzz::Require(slip->EntryCount() <= row->field.rows, "no more entries than the fields hold");
            std::unique_ptr<CTaxData_Form> form(NewSlipObject(slip->type));
            slip->ApplyToForm(form.get());
        }
        ReadSlips(e->FirstChildElement(), depth + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TiXmlDocument doc;
    std::string error;
    if (ParseXmlText(doc, std::string_view(reinterpret_cast<const char*>(data), size), &error))
        ReadSlips(doc.RootElement(), 0);
    return 0;
}
