// The download reader driven by the slip table: every row that names a
// delivered element, its element written into a slip as the service
// delivers it, is read into the slip's field of the row's id and nowhere
// else; and a read slip's report shows the rows the table labels, in the
// table's order. The cases come from the table itself, so a row added with
// a delivered element is tested by being added.
#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "autofill/tests/SlipTestSupport.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/SlipTable.h"

namespace {

std::vector<const SlipBox*> ReadRows() {
    std::vector<const SlipBox*> rows;
    for (const SlipBox& box : SlipTable())
        if (box.download.element) rows.push_back(&box);
    return rows;
}

bool SameElement(const SlipBox& a, const SlipBox& b) {
    return a.download.element && b.download.element && std::strcmp(a.download.element, b.download.element) == 0;
}

class SlipTableReading : public ::testing::TestWithParam<const SlipBox*> {};

TEST_P(SlipTableReading, DeliveredElementIsReadToItsFieldAndNoOther) {
    const SlipBox& box = *GetParam();
    ASSERT_NE(SlipElementName(box.slipType), nullptr) << "the service delivers the slip";
    // A value no other text of the slip carries.
    const std::string value = "v" + std::to_string(box.field.id) + "-" + std::to_string(box.slipType);
    std::unique_ptr<TaxSlip> slip = SlipFromXml(DeliveredSlipXml(box, value));
    ASSERT_TRUE(slip);
    EXPECT_EQ(slip->type, box.slipType);
    EXPECT_TRUE(slip->HasField(box.field.id));
    EXPECT_EQ(slip->FieldText(box.field.id), value);
    EXPECT_EQ(slip->EntryCount(), box.field.rows > 1 ? 1 : 0) << "an entry of the group only for a group's field";

    // Every other row of the slip stays unread, but those naming the same
    // element (a PRPP's contract number is the slip's name too); the other
    // fields of a group's entry are empty.
    for (const SlipBox* other : SlipBoxesOf(box.slipType)) {
        if (other == &box) continue;
        if (box.field.rows > 1 && other->field.rows > 1) {
            EXPECT_EQ(slip->FieldText(other->field.id), "") << other->field.name << ": a child the entry lacks";
            continue;
        }
        const bool same = SameElement(*other, box) && other->field.rows == box.field.rows;
        EXPECT_EQ(slip->HasField(other->field.id), same) << other->field.name;
        if (same) EXPECT_EQ(slip->FieldText(other->field.id), value) << other->field.name;
    }
    // The return's apply step reads named elements by their names.
    if (!box.download.IsBox() && box.field.rows == 1)
        EXPECT_EQ(slip->GetNamedText(box.download.element), CString::FromUtf8(value));
}

INSTANTIATE_TEST_SUITE_P(EveryDeliveredRow, SlipTableReading, ::testing::ValuesIn(ReadRows()), SlipRowCaseName);

// A box delivered that no row of the slip names stays in the box map only,
// and a named element no row names is not read at all.
TEST(SlipTableReadingOfUnnamed, ElementsNoRowNamesInventNoField) {
    for (int type = 1; type < Global_Slips_Num; ++type) {
        const char* element = SlipElementName(type);
        if (!element) continue;
        const std::string xml = std::string("<") + element +
                                "><Odd boxNumber=\"999\">7</Odd><NotDeliveredByAnyone>8</NotDeliveredByAnyone></" +
                                element + ">";
        std::unique_ptr<TaxSlip> slip = SlipFromXml(xml);
        ASSERT_TRUE(slip) << element;
        EXPECT_TRUE(slip->fields.empty()) << element;
        EXPECT_EQ(slip->EntryCount(), 0) << element;
        EXPECT_STREQ(slip->GetBoxText("999"), "7") << element;
        EXPECT_EQ(slip->GetNamedText("NotDeliveredByAnyone"), CString()) << element;
    }
}

// Every slip the service delivers, with every element its rows name: its
// report body is the table's labels with the values read, in the table's
// report order, the group's entry after the slip's own rows.
TEST(SlipTableReport, RowsComeFromTheTableLabelsInItsOrder) {
    for (int type = 1; type < Global_Slips_Num; ++type) {
        const char* element = SlipElementName(type);
        if (!element) continue;
        const DeliveredSlipKind* kind = DeliveredSlipKindOf(type);
        ASSERT_TRUE(kind);
        std::string children, group;
        for (const SlipBox* box : SlipDeliveredRowsOf(type)) {
            // One child per element (rows sharing one read it once).
            const std::string value = "v" + std::to_string(box->field.id);
            const std::string one = DeliveredSlipXml(*box, value);
            const size_t open = one.find("</SlipTaxYear>") + std::strlen("</SlipTaxYear>");
            std::string child = one.substr(open, one.rfind("</") - open);
            if (box->field.rows > 1) {
                const std::string entryOpen = std::string("<") + kind->entry + ">";
                const std::string entryClose = std::string("</") + kind->entry + ">";
                const size_t from = child.find(entryOpen) + entryOpen.size();
                group += child.substr(from, child.find(entryClose) - from);
            } else if (children.find(std::string("<") + box->download.element + ">") == std::string::npos) {
                children += child;
            }
        }
        if (!group.empty())
            children += std::string("<") + kind->group + "><" + kind->entry + ">" + group + "</" + kind->entry + "></" +
                        kind->group + ">";
        std::unique_ptr<TaxSlip> slip = SlipFromXml(std::string("<") + element + ">" + children + "</" + element + ">");
        ASSERT_TRUE(slip) << element;

        // What the body must read: each row the table labels, its value the
        // text delivered for it (rows sharing an element show the first).
        std::string body = "<h1 color=\"000000\">", entry;
        for (const SlipBox* box : SlipReportRowsOf(type)) {
            std::string value = "v" + std::to_string(box->field.id);
            for (const SlipBox* first : SlipDeliveredRowsOf(type))
                if (SameElement(*first, *box)) {
                    value = "v" + std::to_string(first->field.id);
                    break;
                }
            std::string row = SlipReportLabel(*box) + ": " + value + "<br>\n";
            (box->field.rows > 1 ? entry : body) += row;
        }
        if (!entry.empty()) body += "<br>\n" + std::string(kind->entryHeading) + ": 1<br>\n" + entry;
        body += "</h1>";

        CString out;
        slip->WriteHtml(out, 1);
        EXPECT_EQ(out.ToUtf8(), body) << element;
    }
}

}  // namespace
