// The slip table's delivered elements: every field the table names an
// element for takes that element's text when a downloaded slip is applied,
// read from its XML as the person's reader reads it and copied into a new
// slip form of its type. The cases come from the table itself.
#include <memory>
#include <string>
#include <vector>

#include "autofill/tests/SlipTestSupport.h"
#include "platform/control/Prompt.h"
#include "platform/control/TextUtil.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormFactory.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/SlipTable.h"

namespace {

// The rows the apply step writes: those that name a delivered element and
// are not only shown in the report.
std::vector<const SlipBox*> DeliveredRows() {
    std::vector<const SlipBox*> rows;
    for (const SlipBox& box : SlipTable())
        if (box.download.element && box.download.how != SlipDownload::Shown) rows.push_back(&box);
    return rows;
}

// The delivered text of a field of the kind: a name, an amount, a count,
// a yes code or a province code.
std::string DeliveredValue(const SlipBox& box) {
    switch (box.download.how) {
    case SlipDownload::Code: return "1";
    case SlipDownload::Province: return "ON";
    default: break;
    }
    switch (box.field.kind) {
    case FieldKind::Text: return "Maple Leaf Co";
    case FieldKind::Integer: return "7";
    default: return "1234.56";
    }
}

class SlipTableApply : public ::testing::TestWithParam<const SlipBox*> {
protected:
    ScriptedPromptHandler prompts;
    ScopedPromptHandler scope{prompts};
};

TEST_P(SlipTableApply, DeliveredElementReachesItsField) {
    const SlipBox& box = *GetParam();
    ASSERT_NE(SlipElementName(box.slipType), nullptr) << "the service delivers the slip";
    const std::string value = DeliveredValue(box);
    std::unique_ptr<TaxSlip> slip = SlipFromXml(DeliveredSlipXml(box, value));
    ASSERT_TRUE(slip);
    std::unique_ptr<CFieldForm> form(dynamic_cast<CFieldForm*>(NewSlipObject(box.slipType)));
    ASSERT_TRUE(form);
    EXPECT_EQ(slip->ApplyToForm(form.get()), 0);

    const DWORD id = box.field.id;
    switch (box.download.how) {
    case SlipDownload::Code: EXPECT_EQ(form->GetInt(id), 1); break;
    case SlipDownload::Province: EXPECT_EQ(form->GetInt(id), getProvince("ON")); break;
    case SlipDownload::PresentAmount:
    case SlipDownload::MarkedAmount:
        EXPECT_NEAR(form->GetAmount(id), 1234.56, 0.001);
        EXPECT_EQ(form->GetInt(box.download.flag), 1) << "its flag";
        break;
    case SlipDownload::AsField:
        switch (box.field.kind) {
        case FieldKind::Text: EXPECT_EQ(std::string(form->GetText(id).c_str()), value); break;
        case FieldKind::Integer: EXPECT_EQ(form->GetInt(id), 7); break;
        default: EXPECT_NEAR(form->GetAmount(id), 1234.56, 0.001); break;
        }
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryDeliveredRow, SlipTableApply, ::testing::ValuesIn(DeliveredRows()), SlipRowCaseName);

}  // namespace
