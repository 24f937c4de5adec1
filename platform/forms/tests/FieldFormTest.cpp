// The data-driven form: accessors, record reading of damaged or newer
// records, year-end carry, spouse sync and validation.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormRecord.h"

namespace {

using namespace FieldCols;

const FieldTable& TestTable() {
    static const FieldTable table{
        {1, "Name",    Txt, 0,     Req | Carry, "Name",           1, 1},
        {2, "SIN",     Txt, 0,     Sin,         "SIN",            1, 1},
        {3, "Income",  Amt, 10100, In,          "Income",         1, 1},
        {4, "Count",   Int, 0,     Calc,        "Count",          1, 1},
        {5, "Born",    Dat, 0,     Share,       "Born",           1, 1},
        {6, "Married", Flg, 0,     Carry,       "Married",        1, 1},
        {7, "Rows",    Amt, 0,     Share,       "Rows",           1, 1, 3},
    };
    return table;
}

class TestForm : public CFieldForm {
public:
    TestForm() : CFieldForm(TAXOBJ_FORM, 500, TestTable()) { SetDisplayNameField(1); }
};

class OtherForm : public CFieldForm {
public:
    OtherForm() : CFieldForm(TAXOBJ_FORM, 501, TestTable()) {}
};

// Builds a record body by hand: layout, flags, then the given values.
struct RecordBuilder {
    std::vector<BYTE> body;
    CArchive ar{body, CArchive::store};
    RecordBuilder(LONG count, WORD layout = 1) { ar << layout << WORD(0) << count; }
    RecordBuilder& Amount(DWORD id, WORD row, double v) { ar << id << row << BYTE(1) << v; return *this; }
    RecordBuilder& Text(DWORD id, WORD row, const char* v) { ar << id << row << BYTE(3) << CString(v); return *this; }
    std::vector<BYTE> Framed(LONG declaredExtra = 0) {
        std::vector<BYTE> out;
        CArchive o(out, CArchive::store);
        o << static_cast<LONG>(body.size() + declaredExtra);
        o.Write(body.data(), body.size());
        return out;
    }
};

void Load(CTaxData_Form& f, const std::vector<BYTE>& bytes) {
    CArchive ar(bytes.data(), bytes.size());
    f.Serialize(66048, CString(), ar);
}

TEST(FieldForm, TypedAccessorsAndLineLookup) {
    TestForm f;
    f.SetAmount(3, 1234.56);
    f.AddAmount(3, 0.44);
    EXPECT_DOUBLE_EQ(f.GetLineAmount(10100), 1235.0);
    f.SetLineAmount(10100, 5.0);
    EXPECT_DOUBLE_EQ(f.GetAmount(3), 5.0);
    f.SetAmount(7, 9.0, 2);
    EXPECT_DOUBLE_EQ(f.GetAmount(7, 2), 9.0);
    EXPECT_EQ(f.GetDate(5).GetStatus(), COleDateTime::null);
    EXPECT_TRUE(f.IsFieldEmpty(5));
    CString name;
    f.SetText(1, "Acme Ltd.");
    f.GetDisplayName(name);
    EXPECT_EQ(name, "Acme Ltd.");
}

TEST(FieldForm, WrongFieldRowOrKindIsAnError) {
    TestForm f;
    EXPECT_THROW(f.GetAmount(99), FieldAccessError);   // no such field
    EXPECT_THROW(f.GetAmount(1), FieldAccessError);    // a text field
    EXPECT_THROW(f.GetAmount(7, 3), FieldAccessError); // rows 0 to 2
    EXPECT_THROW(f.GetAmount(7, -1), FieldAccessError);
    EXPECT_THROW(f.GetLineAmount(15000), FieldAccessError);
}

// What an access that fails says, or "" when it succeeds.
std::string AccessError(const std::function<void()>& access) {
    try {
        access();
    } catch (const FieldAccessError& e) {
        return e.what();
    }
    return "";
}

// Access by line refuses what access by id refuses, with the same words: a
// line no field carries, and a line carried by a field that is not an amount.
TEST(FieldForm, LineAccessRefusesAsAccessByIdDoes) {
    static const FieldTable table{
        {1, "Amount", Amt, 10100, In, "Amount", 1, 1},
        {2, "Code", Txt, 10200, In, "Code", 1, 1},
    };
    CFieldForm f(TAXOBJ_FORM, 500, table);
    f.SetLineAmount(10100, 7.5);
    EXPECT_EQ(f.GetAmount(1), 7.5);
    EXPECT_EQ(f.GetLineAmount(10100), 7.5);
    const std::string noLine = "form type 500 has no line 15000";
    EXPECT_EQ(AccessError([&] { f.GetLineAmount(15000); }), noLine);
    EXPECT_EQ(AccessError([&] { f.SetLineAmount(15000, 1); }), noLine);
    EXPECT_EQ(AccessError([&] { f.GetLineAmount(0); }), "form type 500 has no line 0");
    const std::string byId = AccessError([&] { f.GetAmount(2); });
    EXPECT_EQ(byId, "field Code is text, not amount");
    EXPECT_EQ(AccessError([&] { f.GetLineAmount(10200); }), byId);
    EXPECT_EQ(AccessError([&] { f.SetLineAmount(10200, 1); }), byId);
    EXPECT_EQ(f.GetText(2), "");
}

// Every typed accessor checks the field's kind and row, reading and writing.
TEST(FieldForm, EveryAccessorChecksKindAndRow) {
    TestForm f;
    const std::vector<std::pair<const char*, std::function<void()>>> refused = {
        {"GetInt of a flag", [&] { f.GetInt(6); }},
        {"SetInt of an amount", [&] { f.SetInt(3, 1); }},
        {"GetFlag of an integer", [&] { f.GetFlag(4); }},
        {"SetFlag of a date", [&] { f.SetFlag(5, true); }},
        {"GetText of an amount", [&] { f.GetText(3); }},
        {"TextRef beyond the rows", [&] { f.TextRef(1, 1); }},
        {"SetText of a date", [&] { f.SetText(5, CString("x")); }},
        {"SetText of characters into an integer", [&] { f.SetText(4, "x"); }},
        {"GetDate of a text", [&] { f.GetDate(1); }},
        {"SetDate beyond the rows", [&] { f.SetDate(5, COleDateTime(2019, 1, 1, 0, 0, 0), 1); }},
        {"AddAmount of a missing field", [&] { f.AddAmount(99, 1); }},
    };
    for (const auto& [what, access] : refused)
        EXPECT_NE(AccessError(access), "") << what;
    // Nothing was written by a refused access.
    EXPECT_FALSE(f != TestForm());
}

// A text given as characters is stored as a CString of them; a null
// pointer stores an empty text.
TEST(FieldForm, TextFromCharactersIsStoredWhole) {
    TestForm f;
    char name[80] = "Marie-Josee Tremblay-Lavoie of Trois-Rivieres";
    f.SetText(1, name);
    EXPECT_EQ(f.GetText(1), CString(name));
    f.SetText(1, static_cast<const char*>(nullptr));
    EXPECT_TRUE(f.TextRef(1).IsEmpty());
}

TEST(FieldForm, TextAndDateFieldsReadTheFormsOwnValue) {
    TestForm f;
    const CStringField name(f, 1);
    const struct {
        const char* text;
        bool empty, emptyWithoutBlanks;
    } texts[] = {
        {"", true, true},
        {"   ", false, true},      // cleared with the space bar
        {" Acme ", false, false},
        {"\t", false, false},      // only blanks count as nothing
    };
    for (const auto& c : texts) {
        f.SetText(1, c.text);
        EXPECT_EQ(name.GetValue(), CString(c.text));  // the field follows the form, it keeps no copy
        EXPECT_EQ(name.IsEmpty(), c.empty) << '"' << c.text << '"';
        EXPECT_EQ(name.IsEmptyIfRemoveBlank(), c.emptyWithoutBlanks) << '"' << c.text << '"';
    }

    const CDateField born(f, 5);
    COleDateTime unreadable;
    unreadable.SetStatus(COleDateTime::invalid);
    const struct {
        const char* what;
        COleDateTime date;
        bool valid;
    } dates[] = {
        {"a real date", COleDateTime(2019, 6, 30, 0, 0, 0), true},
        {"typed but unreadable", unreadable, false},
        {"the zero date", COleDateTime(), false},
    };
    EXPECT_FALSE(born.IsValid()) << "never set";
    for (const auto& c : dates) {
        f.SetDate(5, c.date);
        EXPECT_EQ(born.IsValid(), c.valid) << c.what;
    }

    // A field of another kind, or none, is refused when the view is made.
    EXPECT_THROW(CStringField(f, 5), FieldAccessError);
    EXPECT_THROW(CStringField(f, 99), FieldAccessError);
    EXPECT_THROW(CDateField(f, 1), FieldAccessError);
}

TEST(FieldForm, BadTablesAreRefused) {
    EXPECT_THROW((FieldTable{{1, "A", Amt, 0, In, "a", 1, 1}, {1, "B", Amt, 0, In, "b", 1, 1}}), std::logic_error);
    EXPECT_THROW((FieldTable{{1, "A", Amt, 0, In, "a", 1, 1}, {2, "A", Amt, 0, In, "b", 1, 1}}), std::logic_error);
    EXPECT_THROW((FieldTable{{1, "A", Amt, 5, In, "a", 1, 1}, {2, "B", Amt, 5, In, "b", 1, 1}}), std::logic_error);
    EXPECT_THROW((FieldTable{{1, "A", Amt, 0, In, "a", 1, 1, 0}}), std::logic_error);
}

// Tables of every shape the lookups meet: a slip's few dense box numbers,
// the return's sparse line codes, keys that crowd the same hash buckets,
// keys at the ends of the range, none at all. Every id and line finds its
// own field and nothing else does.
TEST(FieldForm, IdsAndLinesResolveInEveryShapeOfTable) {
    struct Shape {
        const char* what;
        std::vector<DWORD> ids;
    };
    std::vector<Shape> shapes = {{"empty", {}}, {"one field", {7}}, {"dense with gaps", {}},
                                 {"sparse line codes", {}}, {"crowded buckets", {}}, {"range ends", {}}};
    for (DWORD id = 10; id <= 60; ++id)
        if (id % 7 != 0) shapes[2].ids.push_back(id);
    for (DWORD k = 0; k < 700; ++k) shapes[3].ids.push_back(10000 + 131 * k);
    for (DWORD k = 1; k <= 300; ++k) shapes[4].ids.push_back(k << 22);
    shapes[5].ids = {0, 1, 0x7FFFFFFFu, 0xFFFFFFFEu, 0xFFFFFFFFu};

    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.what);
        std::vector<std::string> names;
        names.reserve(shape.ids.size());
        std::vector<FieldDef> rows;
        for (size_t i = 0; i < shape.ids.size(); ++i) {
            names.push_back("F" + std::to_string(i));
            // Every third field is a return line, whose code differs from its id.
            const int line = i % 3 == 0 ? static_cast<int>(20000 + 17 * i) : 0;
            rows.push_back({shape.ids[i], names.back().c_str(), Amt, line, In, "label", 1, 1,
                            static_cast<WORD>(1 + i % 4)});
        }
        const FieldTable table(rows.data(), rows.size());
        const std::set<DWORD> members(shape.ids.begin(), shape.ids.end());

        std::vector<DWORD> strangers = {0, 1, 2, 9, 61, 9999, 0x7FFFFFFEu, 0xFFFFFFFFu};
        for (size_t i = 0; i < shape.ids.size(); ++i) {
            ASSERT_EQ(table.IndexOfId(shape.ids[i]), static_cast<int>(i)) << shape.ids[i];
            if (i % 3 == 0) EXPECT_EQ(table.IndexOfLine(static_cast<int>(20000 + 17 * i)), static_cast<int>(i));
            strangers.push_back(shape.ids[i] - 1);
            strangers.push_back(shape.ids[i] + 1);
            strangers.push_back(shape.ids[i] + (1u << 21));
        }
        for (DWORD id : strangers)
            if (!members.count(id)) EXPECT_EQ(table.IndexOfId(id), -1) << id;
        EXPECT_EQ(table.IndexOfLine(0), -1);
        EXPECT_EQ(table.IndexOfLine(20001), -1);
        EXPECT_EQ(table.IndexOfLine(-1), -1);

        // Each row of each field has a slot of its own.
        CFieldForm form(TAXOBJ_FORM, 500, table);
        for (size_t i = 0; i < rows.size(); ++i)
            for (int r = 0; r < rows[i].rows; ++r)
                form.SetAmount(rows[i].id, static_cast<double>(i * 10 + r), r);
        for (size_t i = 0; i < rows.size(); ++i) {
            for (int r = 0; r < rows[i].rows; ++r)
                ASSERT_EQ(form.GetAmount(rows[i].id, r), static_cast<double>(i * 10 + r)) << rows[i].id << " row " << r;
            EXPECT_THROW(form.GetAmount(rows[i].id, rows[i].rows), FieldAccessError);
        }
        for (DWORD id : strangers)
            if (!members.count(id)) EXPECT_THROW(form.GetAmount(id), FieldAccessError) << id;
    }
}

// The error says what was wrong, in the same words whichever check fails.
TEST(FieldForm, AccessErrorsNameTheFieldAndTheFault) {
    TestForm f;
    const struct {
        std::function<void()> access;
        const char* message;
    } cases[] = {
        {[&] { f.GetAmount(99); }, "form type 500 has no field 99"},
        {[&] { f.SetText(99, "x"); }, "form type 500 has no field 99"},
        {[&] { f.GetAmount(1); }, "field Name is text, not amount"},
        {[&] { f.SetFlag(3, true); }, "field Income is amount, not flag"},
        {[&] { f.GetAmount(7, 3); }, "field Rows has no row 3"},
        {[&] { f.AddAmount(7, 1.0, -1); }, "field Rows has no row -1"},
        {[&] { f.GetAmount(3, 1); }, "field Income has no row 1"},
    };
    for (const auto& c : cases) {
        try {
            c.access();
            ADD_FAILURE() << "no error: " << c.message;
        } catch (const FieldAccessError& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

TEST(FieldForm, UnknownFieldsAndRowsAreSkippedWhenReading) {
    RecordBuilder b(4);
    b.Amount(777, 0, 1.5)     // a field this build does not know
        .Amount(3, 0, 42.0)
        .Amount(7, 5, 3.0)    // a row beyond the table
        .Text(3, 0, "text");  // a known id stored with another kind
    TestForm f;
    Load(f, b.Framed());
    EXPECT_DOUBLE_EQ(f.GetAmount(3), 42.0);
    EXPECT_DOUBLE_EQ(f.GetAmount(7, 0), 0.0);
}

TEST(FieldForm, LongerRecordOfANewerLayoutReadsAndTheNextRecordFollows) {
    RecordBuilder b(1);
    b.Amount(3, 0, 7.0);
    b.ar << DWORD(0xDEADBEEF);  // extra data a later layout appends
    std::vector<BYTE> bytes = b.Framed();
    CArchive tail(bytes, CArchive::store);
    tail << LONG(12345);
    TestForm f;
    CArchive ar(bytes.data(), bytes.size());
    f.Serialize(66048, CString(), ar);
    EXPECT_DOUBLE_EQ(f.GetAmount(3), 7.0);
    LONG next = 0;
    ar >> next;
    EXPECT_EQ(next, 12345);
}

TEST(FieldForm, DamagedRecordsFailWithoutChangingTheForm) {
    struct Case { const char* what; std::vector<BYTE> bytes; };
    std::vector<Case> cases;
    {
        RecordBuilder b(1);
        b.ar << DWORD(3) << WORD(0) << BYTE(9);  // unknown kind
        cases.push_back({"unknown kind", b.Framed()});
    }
    {
        RecordBuilder b(1000);  // more values than the record holds
        b.Amount(3, 0, 1.0);
        cases.push_back({"count too large", b.Framed()});
    }
    {
        RecordBuilder b(-1);
        cases.push_back({"negative count", b.Framed()});
    }
    {
        RecordBuilder b(1, 0);
        b.Amount(3, 0, 1.0);
        cases.push_back({"layout 0", b.Framed()});
    }
    {
        RecordBuilder b(1);
        b.Amount(3, 0, 1.0);
        cases.push_back({"length beyond the file", b.Framed(100)});
    }
    {
        RecordBuilder b(1);
        b.Amount(3, 0, std::nan(""));
        cases.push_back({"amount not a number", b.Framed()});
    }
    {
        RecordBuilder b(1);
        b.Amount(3, 0, HUGE_VAL);
        cases.push_back({"infinite amount", b.Framed()});
    }
    {
        std::vector<BYTE> huge;
        CArchive o(huge, CArchive::store);
        o << LONG(0x7FFFFFFF);
        cases.push_back({"huge length", huge});
    }
    {
        std::vector<BYTE> neg;
        CArchive o(neg, CArchive::store);
        o << LONG(-4);
        cases.push_back({"negative length", neg});
    }
    for (const Case& c : cases) {
        TestForm f;
        f.SetAmount(3, 99.0);
        EXPECT_THROW(Load(f, c.bytes), CArchiveException) << c.what;
        EXPECT_DOUBLE_EQ(f.GetAmount(3), 99.0) << c.what;
    }
}

TEST(FieldForm, SkippingARecordOfAnUnknownType) {
    TestForm f;
    f.SetAmount(3, 1.0);
    std::vector<BYTE> bytes;
    CArchive out(bytes, CArchive::store);
    f.Serialize(66048, CString(), out);
    out << LONG(77);
    CArchive in(bytes.data(), bytes.size());
    SkipFormRecord(in);
    LONG next = 0;
    in >> next;
    EXPECT_EQ(next, 77);
}

TEST(FieldForm, NewYearKeepsOnlyCarriedFieldsUnlessAskedToKeepAll) {
    TestForm f;
    f.SetText(1, "Acme");
    f.SetAmount(3, 500.0);
    f.SetFlag(6, true);
    TestForm kept = f;
    kept.ChangeToNewYearData(true);
    EXPECT_DOUBLE_EQ(kept.GetAmount(3), 500.0);
    f.ChangeToNewYearData(false);
    EXPECT_EQ(f.GetText(1), "Acme");
    EXPECT_TRUE(f.GetFlag(6));
    EXPECT_DOUBLE_EQ(f.GetAmount(3), 0.0);
    EXPECT_TRUE(f.ShouldBeImported(1, 9));
}

TEST(FieldForm, SpouseSyncCopiesOnlySharedFields) {
    TestForm mine, twin;
    twin.SetDate(5, COleDateTime(1970, 5, 1, 0, 0, 0));
    twin.SetAmount(7, 3.0, 1);
    twin.SetAmount(3, 800.0);
    mine.SetAmount(3, 100.0);
    mine.SyncSharedData(&twin);
    EXPECT_EQ(mine.GetDate(5).GetYear(), 1970);
    EXPECT_DOUBLE_EQ(mine.GetAmount(7, 1), 3.0);
    EXPECT_DOUBLE_EQ(mine.GetAmount(3), 100.0);
    EXPECT_TRUE(mine.IsShared());
    OtherForm other;
    mine.SyncSharedData(&other);  // another class: nothing copied
    EXPECT_EQ(mine.GetDate(5).GetYear(), 1970);
    mine.SyncSharedData(nullptr);
}

TEST(FieldForm, CopyAndCompare) {
    TestForm a, b;
    a.SetAmount(7, 1.0, 2);
    EXPECT_TRUE(a != b);
    b = a;
    EXPECT_FALSE(a != b);
    OtherForm other;
    EXPECT_TRUE(a != other);
    EXPECT_THROW(static_cast<CTaxData_Form&>(a) = static_cast<const CTaxData_Form&>(other), FieldAccessError);
}

// Each kind lives in its own block of the form; a copy and a comparison
// must see a value of every kind in every row, and keep forms apart.
TEST(FieldForm, CopyAndCompareSeeEveryKindAndRow) {
    const std::vector<std::pair<const char*, std::function<void(TestForm&)>>> changes = {
        {"text", [](TestForm& f) { f.SetText(1, "Ada"); }},
        {"amount", [](TestForm& f) { f.SetAmount(3, 0.01); }},
        {"integer", [](TestForm& f) { f.SetInt(4, -2); }},
        {"date", [](TestForm& f) { f.SetDate(5, COleDateTime(1980, 2, 29, 0, 0, 0)); }},
        {"flag", [](TestForm& f) { f.SetFlag(6, true); }},
        {"last row", [](TestForm& f) { f.SetAmount(7, -4.5, 2); }},
        {"flags word", [](TestForm& f) { f.SetFlags(1); }},
    };
    for (const auto& [what, change] : changes) {
        SCOPED_TRACE(what);
        TestForm a, b;
        change(a);
        EXPECT_TRUE(a != b);
        b = a;
        EXPECT_FALSE(a != b);
        EXPECT_FALSE(b != a);
        TestForm cleared;
        b = cleared;
        EXPECT_TRUE(a != b);
        EXPECT_FALSE(b != cleared);
    }
    // A copied text is the copy's own.
    TestForm a, b;
    a.SetText(1, "Ada Lovelace");
    b = a;
    b.SetText(1, "Grace");
    EXPECT_EQ(a.GetText(1), "Ada Lovelace");
    // Zero is zero whatever its sign, as the amounts compare everywhere else.
    a.SetAmount(3, 0.0);
    b = a;
    b.SetAmount(3, -0.0);
    EXPECT_FALSE(a != b);
}

TEST(FieldForm, ValidationNamesMissingAndBadFields) {
    struct Case { const char* name; const char* sin; size_t messages; };
    const Case cases[] = {
        {"Acme", "", 0},
        {"", "", 1},                  // required name missing
        {"Acme", "130 692 544", 0},   // valid (Luhn)
        {"Acme", "130692545", 1},     // check digit off by one
        {"Acme", "13069254", 1},      // eight digits
        {"Acme", "130-692-54A", 1},
        {"", "123456789", 2},
    };
    for (const Case& c : cases) {
        TestForm f;
        f.SetText(1, c.name);
        f.SetText(2, c.sin);
        CStringList messages;
        const int result = f.Validate(1, messages);
        EXPECT_EQ(messages.size(), c.messages) << c.name << " / " << c.sin;
        EXPECT_EQ(result != 0, c.messages > 0);
    }
}

TEST(FieldForm, SinCheck) {
    EXPECT_TRUE(IsValidSinNumber("130-692-544"));
    EXPECT_TRUE(IsValidSinNumber("130 692 544"));
    EXPECT_FALSE(IsValidSinNumber("870000021"));
    EXPECT_FALSE(IsValidSinNumber(""));
    EXPECT_FALSE(IsValidSinNumber("1306925440"));
}

}  // namespace

namespace {

TEST(FieldForm, NewYearClearsThisYearsFieldsEvenWhenValuesAreKept) {
    static const FieldTable table{
        {1, "Amount", FieldCols::Amt, 0, FieldCols::In,       "Amount", 1, 1},
        {2, "Status", FieldCols::Int, 0, FieldCols::ThisYear, "Filing status", 1, 1},
        {3, "Name",   FieldCols::Txt, 0, FieldCols::Carry,    "Name", 1, 1},
    };
    struct Form : CFieldForm {
        Form() : CFieldForm(TAXOBJ_FORM, 502, table) {}
    };
    for (bool keep : {true, false}) {
        Form f;
        f.SetAmount(1, 10.0);
        f.SetInt(2, 1);
        f.SetText(3, "x");
        f.ChangeToNewYearData(keep);
        EXPECT_EQ(f.GetAmount(1), keep ? 10.0 : 0.0);
        EXPECT_EQ(f.GetInt(2), 0);
        EXPECT_EQ(f.GetText(3), "x");
    }
}

}  // namespace

#include "platform/forms/FormFactory.h"

namespace {

// A slip carried into the new year without its values keeps its payer, so
// the preparer sees which slips to expect.
TEST(FieldForm, CarriedSlipsKeepTheirPayer) {
    for (int type : RegisteredSlipTypes()) {
        std::unique_ptr<CTaxData_Form> slip(NewSlipObject(type));
        auto* data = dynamic_cast<CFieldForm*>(slip.get());
        ASSERT_NE(data, nullptr);
        data->SetText(1, "Payer Inc.");
        slip->ChangeToNewYearData(false);
        EXPECT_EQ(data->GetText(1), "Payer Inc.") << "slip type " << type;
    }
}

}  // namespace
