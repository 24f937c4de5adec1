// What a downloaded slip copies into the return's slip form of its type:
// every row of the slip table (platform/forms/SlipTable.h) that names a
// delivered element, and is not only shown, takes that element's text,
// converted as the row says.
// Texts become numbers here, and only here, through myStringToDouble.
#include <algorithm>
#include <climits>
#include <cmath>

#include "autofill/TaxSlips.h"
#include "platform/control/Prompt.h"
#include "platform/control/TextUtil.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/SlipTable.h"

namespace {

// Writes one delivered text into its slip form field.
class SlipFormWriter {
public:
    explicit SlipFormWriter(CFieldForm& form) : m_form(form) {}

    void Write(const FieldDef& field, const SlipDelivered& delivered, const std::string& text, int row) {
        switch (delivered.how) {
        case SlipDownload::AsField:
            switch (field.kind) {
            case FieldKind::Text: m_form.SetText(field.id, CString::FromUtf8(text), row); break;
            case FieldKind::Amount: Amount(field.id, myStringToDouble(text.c_str()), row); break;
            case FieldKind::Integer: {
                // A count (months) written as a number: rounded, held within an int.
                const double value = std::round(myStringToDouble(text.c_str()));
                m_form.SetInt(field.id, static_cast<LONG>(std::clamp<double>(value, INT_MIN, INT_MAX)), row);
                break;
            }
            default: break;
            }
            break;
        case SlipDownload::Code:
            m_form.SetInt(field.id, myStringToDouble(text.c_str()) > kAutoFillCodeSet ? 1 : 0, row);
            break;
        case SlipDownload::Shown: break;
        case SlipDownload::Province: m_form.SetInt(field.id, getProvince(text.c_str()), row); break;
        case SlipDownload::PresentAmount: {
            // Below one cent both keep what the new form holds.
            const double value = myStringToDouble(text.c_str());
            if (value < kAutoFillAmountPresent) break;
            Amount(field.id, value, row);
            m_form.SetInt(delivered.flag, 1);
            break;
        }
        case SlipDownload::MarkedAmount:
            Amount(field.id, myStringToDouble(text.c_str()), row);
            m_form.SetInt(delivered.flag, 1);  // the box counts as entered, even when absent
            break;
        }
    }

private:
    // An amount beyond what a return holds is refused with a message naming
    // the slip and the box; the field keeps its value.
    void Amount(DWORD id, double value, int row) {
        CString message;
        if (!m_form.SetAmountChecked(id, value, row, message)) AfxMessageBox(message, MB_OK | MB_ICONWARNING);
    }

    CFieldForm& m_form;
};

}  // namespace

int TaxSlip::ApplyToForm(CTaxData_Form* slipForm) {
    // The slip form of the slip's own type, or nothing is copied.
    auto* form = dynamic_cast<CFieldForm*>(slipForm);
    if (!form || form->GetKind() != TAXOBJ_SLIP || form->GetTypeId() != type) return 0;
    SlipFormWriter writer(*form);
    for (const SlipBox* box : SlipDeliveredRowsOf(type)) {
        if (box->download.how == SlipDownload::Shown) continue;
        // A field of the slip's repeated group takes the entries read; any
        // other field its text, an empty one when the slip lacks it.
        if (box->field.rows > 1) {
            for (int entry = 0; entry < EntryCount() && entry < box->field.rows; ++entry)
                writer.Write(box->field, box->download, FieldText(box->field.id, entry), entry);
        } else {
            writer.Write(box->field, box->download, FieldText(box->field.id), 0);
        }
    }
    if (const DeliveredSlipKind* kind = DeliveredSlipKindOf(type); kind && kind->calculatesWhenApplied)
        form->Calculate02();
    return 0;
}
