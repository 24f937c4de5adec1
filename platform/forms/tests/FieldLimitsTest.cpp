// What a CRA form cannot hold, named by every federal form's and slip's
// own Validate from its field table: an entered amount below zero where
// the form has no room for one, a text longer than the form takes.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormFactory.h"

namespace {

// The messages that speak of the field: "<label>: ...".
std::vector<CString> MessagesOf(CFieldForm& form, const FieldDef& f) {
    CStringList messages;
    form.Validate(0, messages);
    std::vector<CString> out;
    for (const CString& m : messages)
        if (const char* named = form.FieldNamedBy(m); named && std::string(named) == f.name) out.push_back(m);
    return out;
}

// Every entered amount of every federal form and slip: a negative one is
// named with its box or line and the reason, unless the table lets it go
// below zero (a loss, an adjustment either way); the field keeps what was
// entered.
TEST(FieldLimits, ANegativeEnteredAmountIsNamedUnlessTheFormAllowsIt) {
    int checked = 0, allowed = 0;
    auto checkAll = [&](const char* kind, int type, CTaxData_Form* made) {
        std::unique_ptr<CTaxData_Form> object(made);
        auto* form = dynamic_cast<CFieldForm*>(object.get());
        if (!form) return;
        const FieldTable& table = form->GetFieldTable();
        for (size_t i = 0; i < table.Count(); ++i) {
            const FieldDef& f = table.At(i);
            if (f.kind != FieldKind::Amount || f.Is(FieldCalc)) continue;
            SCOPED_TRACE(std::string(kind) + " " + std::to_string(type) + " " + f.name);
            const std::vector<CString> before = MessagesOf(*form, f);
            form->SetAmount(f.id, -1234.5, f.rows - 1);
            const std::vector<CString> after = MessagesOf(*form, f);
            EXPECT_DOUBLE_EQ(form->GetAmount(f.id, f.rows - 1), -1234.5);
            if (f.Is(FieldSigned)) {
                ++allowed;
                EXPECT_EQ(after.size(), before.size());
            } else {
                ++checked;
                ASSERT_EQ(after.size(), before.size() + 1);
                const std::string m = after.back().ToUtf8();
                EXPECT_NE(m.find("cannot be negative (-1,234.50)"), std::string::npos) << m;
                if (f.line > 0) {
                    const std::string where = (form->GetKind() == TAXOBJ_SLIP ? "box " : "line ") + std::to_string(f.line);
                    EXPECT_NE(m.find(where), std::string::npos) << m;
                }
            }
            form->SetAmount(f.id, 0.0, f.rows - 1);
        }
    };
    for (int type : RegisteredSlipTypes()) checkAll("slip", type, NewSlipObject(type));
    for (int type : RegisteredFormTypes()) checkAll("form", type, NewFormObject(type));
    // Both kinds occur: the rule is applied, and the exceptions are read.
    EXPECT_GT(checked, 0);
    EXPECT_GT(allowed, 0);
}

// The amounts the CRA's rules let go below zero stay allowed.
TEST(FieldLimits, LossesAndRefundsMayBeNegative) {
    struct Case {
        const char* what;
        bool slip;
        int type;
        const char* field;
    };
    const Case cases[] = {
        {"T1 line 13000 (a T4A-RCA refund)", false, 1, "OtherIncome"},
        {"T5013 business income (loss)", true, 13, "BusinessIncome"},
        {"T5013 rental income (loss)", true, 13, "RentalIncome"},
        {"T4PS capital gains or losses", true, 14, "CapitalGains"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CTaxData_Form> object(c.slip ? NewSlipObject(c.type) : NewFormObject(c.type));
        auto* form = dynamic_cast<CFieldForm*>(object.get());
        ASSERT_NE(form, nullptr);
        const int index = form->GetFieldTable().IndexOfName(c.field);
        ASSERT_GE(index, 0);
        const FieldDef& f = form->GetFieldTable().At(static_cast<size_t>(index));
        EXPECT_TRUE(f.Is(FieldSigned));
        form->SetAmount(f.id, -500.0);
        EXPECT_TRUE(MessagesOf(*form, f).empty());
    }
}

// A text longer than the form takes is named with its limit; one at the
// limit is not.
TEST(FieldLimits, TextsLongerThanTheFormHoldsAreNamed) {
    std::unique_ptr<CTaxData_Form> object(NewFormObject(1));
    auto* t1 = dynamic_cast<CFieldForm*>(object.get());
    ASSERT_NE(t1, nullptr);
    int limited = 0;
    const FieldTable& table = t1->GetFieldTable();
    for (size_t i = 0; i < table.Count(); ++i) {
        const FieldDef& f = table.At(i);
        if (f.kind != FieldKind::Text || f.maxLength == 0) continue;
        ++limited;
        SCOPED_TRACE(f.name);
        t1->SetText(f.id, CString(std::string(f.maxLength, 'A').c_str()));
        EXPECT_TRUE(MessagesOf(*t1, f).empty());
        t1->SetText(f.id, CString(std::string(f.maxLength + 1u, 'A').c_str()));
        const std::vector<CString> named = MessagesOf(*t1, f);
        ASSERT_EQ(named.size(), 1u);
        EXPECT_NE(named[0].Find(("the " + std::to_string(f.maxLength) + " characters").c_str()), -1)
            << named[0].ToUtf8();
        t1->SetText(f.id, CString("A"));
    }
    EXPECT_GT(limited, 0);
    const int first = table.IndexOfName("FirstName");
    ASSERT_GE(first, 0);
    EXPECT_EQ(table.At(static_cast<size_t>(first)).maxLength, 30);
}

}  // namespace
