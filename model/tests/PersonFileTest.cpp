// The person block of the return file: a save read back, and hand-made
// blocks of older versions and of damaged files.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

#include "model/tests/ModelTestSupport.h"
#include "platform/control/MemoryBlock.h"
#include "platform/forms/FormFactory.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"

namespace {

std::vector<BYTE> Store(CIndividualTaxData2004& p) {
    std::vector<BYTE> bytes;
    CArchive ar(bytes, CArchive::store);
    EXPECT_EQ(p.Serialize(1, ar), 66048);
    return bytes;
}

int Load(CIndividualTaxData2004& p, std::vector<BYTE>& bytes) {
    CArchive ar(bytes, CArchive::load);
    int r = p.Serialize(1, ar);
    if (r >= 0) { EXPECT_EQ(ar.GetRemaining(), 0u); }
    return r;
}

// Builds a person block of any version field by field.
class BlockBuilder {
public:
    explicit BlockBuilder(DWORD version, LONG taxYear = 2019) : m_ar(m_bytes, CArchive::store), m_version(version) {
        m_ar << version << taxYear;
        if (version >= 65989) m_ar << LONG(1);
        if (version >= 65866) m_ar << LONG(0);
    }
    BlockBuilder& Reserved(const CString& password, LONG areaVersion = 2) {
        CReservedArea area;
        area.SetString(1, password);
        area.SetString(2, kSerializationKey);
        std::vector<BYTE> raw;
        CArchive tmp(raw, CArchive::store);
        area.Write(tmp);
        if (areaVersion != 2) std::memcpy(raw.data() + 4, &areaVersion, 4);  // after the record length
        m_ar.Write(raw.data(), raw.size());
        return *this;
    }
    BlockBuilder& Head(DWORD idCounter, LONG province, LONG forms) {
        m_ar << idCounter << province << forms;
        return *this;
    }
    // A form record: type, (id, share), the object's data with one amount.
    BlockBuilder& Form(int type, LONG id, double amount, LONG shareId = 0) {
        m_ar << LONG(type);
        if (m_version >= 65856) m_ar << id << shareId;
        std::unique_ptr<CTaxData_Form> f(NewFormObject(type));
        if (!f) {
            m_ar << LONG(0);  // an empty record frame for a type without a class
            return *this;
        }
        if (amount != 0) ModelTest_SetAny(f.get(), amount);
        f->Serialize(m_version, kSerializationKey, m_ar);
        return *this;
    }
    // A form record whose object the caller fills.
    BlockBuilder& FormWith(int type, LONG id, const std::function<void(CFieldForm&)>& fill) {
        m_ar << LONG(type) << id << LONG(0);
        std::unique_ptr<CTaxData_Form> f(NewFormObject(type));
        fill(dynamic_cast<CFieldForm&>(*f));
        f->Serialize(m_version, kSerializationKey, m_ar);
        return *this;
    }
    BlockBuilder& Count(LONG n) {
        m_ar << n;
        return *this;
    }
    BlockBuilder& Slip(int type, LONG id, LONG shareId = 0) {
        m_ar << LONG(type) << id;
        if (m_version >= 65857) m_ar << shareId;
        std::unique_ptr<CTaxData_Form> s(NewSlipObject(type));
        if (s)
            s->Serialize(m_version, kSerializationKey, m_ar);
        else
            m_ar << LONG(0);
        return *this;
    }
    BlockBuilder& Tail(bool withBarcode = true) {
        if (m_version >= 65716) m_ar << LONG(0);  // no notes
        if (m_version >= 65777 && withBarcode) {
            Bytes(8, 'b');
            m_ar << LONG(5);
            Bytes(5, 'x');
            m_ar << LONG(2) << LONG(3);
            Bytes(3, 'y');
            m_ar << LONG(0);
            Bytes(8, 'b');
        }
        return *this;
    }
    BlockBuilder& Long(LONG v) {
        m_ar << v;
        return *this;
    }
    BlockBuilder& Raw(const std::vector<BYTE>& bytes) {
        m_ar.Write(bytes.data(), bytes.size());
        return *this;
    }
    BlockBuilder& Bytes(size_t n, char c) {
        std::vector<BYTE> b(n, static_cast<BYTE>(c));
        m_ar.Write(b.data(), b.size());
        return *this;
    }
    std::vector<BYTE> Done() { return m_bytes; }

    static void (*ModelTest_SetAny)(CTaxData_Form*, double);

private:
    std::vector<BYTE> m_bytes;
    CArchive m_ar;
    DWORD m_version;
};
void (*BlockBuilder::ModelTest_SetAny)(CTaxData_Form*, double) = nullptr;

class PersonFileTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        BlockBuilder::ModelTest_SetAny = &ModelTest::SetAny;
    }
    void TearDown() override {
        SetBarcodeSectionWriter(nullptr);
        ModelTest::TearDown();
    }
    std::unique_ptr<CIndividualTaxData2004> Fresh() { return std::make_unique<CIndividualTaxData2004>(TRUE, &deps); }
};

TEST_F(PersonFileTest, ASavedPersonReadsBackEqual) {
    auto p = MakePerson(9);
    p->EnsureDefaultForms(1, 9);
    Fields(p->GetForm(1)).SetAmount(15000, 61234.56);
    Fields(p->GetForm(1)).SetText(T1F::FirstName, "Anne Marie");
    p->AddProvincialTuitionForm();
    SetAny(p->InsertForm(12, p->NewId(), true, 0, true)->form, 12);
    SetAny(p->InsertForm(12, p->NewId(), true, 3, true)->form, 9);
    Fields(p->InsertSlip(1, p->NewId(), 7)->slip).SetAmount(14, 45000);
    SetAny(p->InsertNote(p->NewId())->note, 1);
    p->SetPassword("S3cret pass");
    auto bytes = Store(*p);

    auto q = Fresh();
    ASSERT_EQ(Load(*q, bytes), 66048);
    EXPECT_TRUE(*q == *p);
    // The file's order: the summary form first, the others as they stood.
    std::vector<int> fileOrder = FormTypes(*p);
    if (auto summary = std::find(fileOrder.begin(), fileOrder.end(), 93); summary != fileOrder.end())
        std::rotate(fileOrder.begin(), summary, summary + 1);
    EXPECT_EQ(FormTypes(*q), fileOrder);
    EXPECT_EQ(q->GetProvince(), 9);
    EXPECT_EQ(q->GetIdCounter(), p->GetIdCounter());
    // The block never holds the password, in clear or scrambled: a protected
    // return is sealed whole under a key derived from it.
    EXPECT_TRUE(q->GetPassword().IsEmpty());
    const std::string stored(bytes.begin(), bytes.end());
    EXPECT_EQ(stored.find("S3cret pass"), std::string::npos);
    EXPECT_EQ(q->GetTaxYear(), 2019);
    EXPECT_EQ(q->GetReservedValue(), 0);
    EXPECT_EQ(q->GetSlipShareId(q->Slips()[0]->slip), 7);
    FormItemRefs rentals;
    q->GetFormsOfType(12, rentals);
    ASSERT_EQ(rentals.size(), 2u);
    EXPECT_EQ(rentals[0]->shareId, 0);
    EXPECT_EQ(rentals[1]->shareId, 3);
    // A later id never repeats one read.
    const int next = q->NewId();
    for (const auto& e : q->Forms()) EXPECT_LT(e->id, next);
    EXPECT_EQ(q->GetWizardDataCount(), 6);  // rebuilt, never stored
    std::set<int> loaded;
    q->GetProvsTaxMgr().GetLoadedProvinces(loaded);
    EXPECT_EQ(loaded, std::set<int>({9}));
}

// A form the form library offers for a province must come back from the
// file: a type on the obsolete list would be dropped on reading.
TEST_F(PersonFileTest, EveryProvincialFormSurvivesASaveAndARead) {
    for (int province = 1; province <= 13; ++province) {
        const STRUCT_REGINAL_FORMS_INFO& offered = Province_Forms_Info[province];
        for (int i = 0; i < offered.count; ++i) {
            const int type = offered.items[i].formType;
            SCOPED_TRACE(testing::Message() << "province " << province << ", form " << type);
            auto p = MakePerson(province);
            ASSERT_NE(p->InsertForm(type, p->NewId(), true, 0, true), nullptr);
            auto bytes = Store(*p);
            auto q = Fresh();
            ASSERT_EQ(Load(*q, bytes), 66048);
            EXPECT_TRUE(q->HasForm(type));
        }
    }
}

// The file holds the summary form first; storing leaves the person's own
// list as it stood, and a second store writes the same bytes.
TEST_F(PersonFileTest, SavingWritesTheSummaryFormFirstAndLeavesThePersonAsItWas) {
    auto p = MakePerson(9);
    p->GetForm(1, true);
    p->GetForm(93, true);
    ASSERT_EQ(FormTypes(*p), std::vector<int>({24, 1, 93}));
    auto bytes = Store(*p);
    EXPECT_EQ(FormTypes(*p), std::vector<int>({24, 1, 93}));
    EXPECT_EQ(Store(*p), bytes);
    auto q = Fresh();
    ASSERT_EQ(Load(*q, bytes), 66048);
    // (Reading adds the default forms the file lacks, after those read.)
    const std::vector<int> read = FormTypes(*q);
    ASSERT_GE(read.size(), 3u);
    EXPECT_EQ(std::vector<int>(read.begin(), read.begin() + 3), std::vector<int>({93, 24, 1}));
}

TEST_F(PersonFileTest, PasswordLongerThanTheFileKeepsIsRefusedNotCut) {
    auto p = MakePerson(9);
    p->GetForm(1, true);
    ASSERT_TRUE(p->SetPassword("old"));
    // 20 characters would be stored as 19: the owner could never open it.
    EXPECT_FALSE(p->SetPassword("abcdefghijklmnopqrst"));
    EXPECT_FALSE(p->SetPassword(CString("ab\0cd", 5)));  // stored only up to the zero
    EXPECT_EQ(p->GetPassword(), "old");
    ASSERT_TRUE(p->SetPassword("abcdefghijklmnopqrs"));
    EXPECT_EQ(p->GetPassword(), "abcdefghijklmnopqrs");
}

TEST_F(PersonFileTest, InstalledBarcodeWriterWritesTheSection) {
    int calls = 0;
    SetBarcodeSectionWriter([&](CIndividualTaxData2004&, CArchive& ar) {
        ++calls;
        CMemoryBlock block;
        block.Append("01T1");
        ar << static_cast<LONG>(block.GetLength());
        ar.Write(block.GetData(), block.GetLength());
        ar << LONG(0);
    });
    auto p = MakePerson(9);
    p->GetForm(1, true);
    auto bytes = Store(*p);
    EXPECT_EQ(calls, 1);
    auto q = Fresh();
    EXPECT_EQ(Load(*q, bytes), 66048);
}

TEST_F(PersonFileTest, OldFileWithoutFormIdsNumbersFormsFromTheCounter) {
    auto bytes = BlockBuilder(65777).Reserved("").Head(1, 9, 3).Form(93, 0, 0).Form(1, 0, 15).Form(6, 0, 0)
                      .Count(0).Tail().Done();
    auto q = Fresh();
    ASSERT_EQ(Load(*q, bytes), 65777);
    ASSERT_GE(q->Forms().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(q->Forms()[i]->id, i + 1);
        EXPECT_EQ(q->Forms()[i]->shareId, 0);
    }
    EXPECT_EQ(q->GetFileVersion(), 65777u);
}

TEST_F(PersonFileTest, PasswordOfAFileBefore66034IsNotTaken) {
    auto bytes = BlockBuilder(66033).Reserved("old pass").Head(5, 9, 1).Form(1, 1, 0).Count(0).Tail().Done();
    auto q = Fresh();
    ASSERT_EQ(Load(*q, bytes), 66033);
    EXPECT_TRUE(q->GetPassword().IsEmpty());
}

TEST_F(PersonFileTest, ReservedAreaOfAnotherVersionGivesNoPassword) {
    auto bytes = BlockBuilder(66048).Reserved("secret", 3).Head(5, 9, 1).Form(1, 1, 0).Count(0).Tail().Done();
    auto q = Fresh();
    ASSERT_EQ(Load(*q, bytes), 66048);
    EXPECT_TRUE(q->GetPassword().IsEmpty());
}

TEST_F(PersonFileTest, ObsoleteFormIsReadAndDropped) {
    auto bytes = BlockBuilder(66048).Reserved("").Head(9, 9, 3).Form(93, 1, 0).Form(8, 2, 0).Form(1, 3, 0)
                      .Count(0).Tail().Done();
    auto q = Fresh();
    ASSERT_EQ(Load(*q, bytes), 66048);
    EXPECT_FALSE(q->HasForm(8));
    EXPECT_TRUE(q->HasForm(93));
    EXPECT_TRUE(q->HasForm(1));
}

TEST_F(PersonFileTest, SecondSummaryFormIsDroppedAndTheFirstKept) {
    auto bytes = BlockBuilder(66048).Reserved("").Head(9, 9, 3).Form(93, 1, 111).Form(93, 2, 222).Form(1, 3, 0)
                      .Count(0).Tail().Done();
    auto q = Fresh();
    ASSERT_EQ(Load(*q, bytes), 66048);
    EXPECT_EQ(q->GetFormCount(93), 1);
    EXPECT_EQ(GetAny(q->GetForm(93)), 111);
}

TEST_F(PersonFileTest, SecondT1RecordFillsTheFirstT1) {
    auto bytes = BlockBuilder(66048).Reserved("").Head(9, 9, 2).Form(1, 4, 100).Form(1, 6, 200).Count(0).Tail().Done();
    auto q = Fresh();
    ASSERT_EQ(Load(*q, bytes), 66048);
    EXPECT_EQ(q->GetFormCount(1), 1);
    EXPECT_EQ(GetAny(q->GetForm(1)), 200);
    EXPECT_EQ(q->GetFormId(q->GetForm(1)), 4);
}

TEST_F(PersonFileTest, IdCounterBelowTheIdsReadIsRaised) {
    auto bytes = BlockBuilder(66048).Reserved("").Head(2, 9, 1).Form(1, 7, 0).Count(0).Tail().Done();
    auto q = Fresh();
    ASSERT_EQ(Load(*q, bytes), 66048);
    EXPECT_GT(q->GetIdCounter(), 7);
    for (const auto& e : q->Forms())
        if (e->formType != 1) { EXPECT_GT(e->id, 7); }
}

TEST_F(PersonFileTest, OldScheduleOneAndMovingFormCarryTheirValues) {
    auto bytes = BlockBuilder(66048)
                     .Reserved("")
                     .Head(9, 9, 3)
                     .Form(1, 1, 0)
                     .FormWith(2, 2, [](CFieldForm& f) {
                         f.SetInt(1, 1);
                         for (DWORD id : {2u, 3u, 4u}) {
                             const double v = 10.0 * (id - 1);
                             if (f.GetFieldTable().At(static_cast<size_t>(f.GetFieldTable().IndexOfId(id))).kind == FieldKind::Integer)
                                 f.SetInt(id, static_cast<LONG>(v));
                             else
                                 f.SetAmount(id, v);
                         }
                     })
                     .FormWith(102, 3, [](CFieldForm& f) { f.SetAmount(8, 1234.5); })
                     .Count(0)
                     .Tail()
                     .Done();
    auto q = Fresh();
    ASSERT_EQ(Load(*q, bytes), 66048);
    EXPECT_FALSE(q->HasForm(2));  // the old layout is dropped
    EXPECT_TRUE(q->HasForm(102));
    EXPECT_TRUE(q->m_carriedOldSch1Flag);
    EXPECT_EQ(q->m_carriedOldSch1Values[0], 10);
    EXPECT_EQ(q->m_carriedOldSch1Values[2], 30);
    EXPECT_EQ(q->m_carriedMovingAmount, 1234.5);
}

struct RejectCase {
    const char* name;
    DWORD version;
    UINT message;
};
// Test names carry the case name; so does a failure message.
void PrintTo(const RejectCase& c, std::ostream* os) { *os << c.name; }


class RejectedVersion : public PersonFileTest, public ::testing::WithParamInterface<RejectCase> {};

TEST_P(RejectedVersion, ShowsItsMessage) {
    const auto& c = GetParam();
    std::vector<BYTE> bytes;
    CArchive ar(bytes, CArchive::store);
    ar << c.version << LONG(2019);
    auto q = Fresh();
    EXPECT_EQ(Load(*q, bytes), PERSON_FILE_INVALID);
    EXPECT_EQ(prompts, std::vector<UINT>({c.message}));
}

INSTANTIATE_TEST_SUITE_P(Cases, RejectedVersion,
                         ::testing::Values(RejectCase{"NotAReturn", 0x20200, IDS_NOT_A_RETURN_FILE},
                                           RejectCase{"Zero", 0, IDS_NOT_A_RETURN_FILE},
                                           RejectCase{"OneLater", 66049, IDS_FILE_OF_LATER_VERSION}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PersonFileTest, UnknownFormOrSlipTypeStopsWithWhatWasRead) {
    auto forms = BlockBuilder(66048).Reserved("").Head(9, 9, 2).Form(1, 1, 5).Form(175, 2, 0).Done();
    auto q = Fresh();
    EXPECT_EQ(Load(*q, forms), PERSON_FILE_BAD_FORM);
    EXPECT_TRUE(q->HasForm(1));

    auto slips = BlockBuilder(66048).Reserved("").Head(9, 9, 1).Form(1, 1, 0).Count(2).Slip(1, 2).Slip(12, 3).Done();
    auto r = Fresh();
    EXPECT_EQ(Load(*r, slips), PERSON_FILE_BAD_SLIP);
    EXPECT_EQ(r->GetSlipCount(1), 1);
}

TEST_F(PersonFileTest, ALoadThatStopsEarlyStillRaisesTheIdCounter) {
    auto bytes = BlockBuilder(66048).Reserved("").Head(1, 9, 1).Form(1, 5, 0).Count(1).Slip(12, 6).Done();
    auto q = Fresh();
    EXPECT_EQ(Load(*q, bytes), PERSON_FILE_BAD_SLIP);
    EXPECT_GT(q->GetIdCounter(), 5);
}

TEST_F(PersonFileTest, DamagedBlocksThrowAndFreeWhatWasRead) {
    auto p = MakePerson(9);
    p->EnsureDefaultForms(1, 9);
    p->InsertSlip(1, p->NewId(), 0);
    auto bytes = Store(*p);
    // Every cut of the block fails cleanly: an exception, nothing leaked.
    for (size_t cut = 0; cut < bytes.size(); cut += 7) {
        std::vector<BYTE> part(bytes.begin(), bytes.begin() + static_cast<long>(cut));
        auto q = Fresh();
        CArchive ar(part, CArchive::load);
        EXPECT_THROW(q->Serialize(1, ar), CArchiveException) << cut;
    }
}

TEST_F(PersonFileTest, HugeCountsAreRefusedBeforeAnythingIsMade) {
    auto bytes = BlockBuilder(66048).Reserved("").Head(9, 9, 0x7FFFFFFF).Done();
    auto q = Fresh();
    CArchive ar(bytes, CArchive::load);
    EXPECT_THROW(q->Serialize(1, ar), CArchiveException);
    EXPECT_EQ(q->GetFormCount(0), 0);
}

TEST(ReservedArea, SlotsKeepTheirTextsApart) {
    CReservedArea area;
    area.SetString(1, "pw");
    area.SetString(2, "3027tax40815396");
    area.SetString(7, "other");  // any slot but 2 is slot 1
    std::vector<BYTE> bytes;
    CArchive out(bytes, CArchive::store);
    area.Write(out);
    ASSERT_EQ(bytes.size(), 4u + 44u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.data()) + 8, 5).find("other"), std::string::npos);

    CReservedArea back;
    CArchive in(bytes, CArchive::load);
    back.Read(in);
    CString one, two;
    back.GetString(1, one);
    back.GetString(2, two);
    EXPECT_EQ(one, "other");
    EXPECT_EQ(two, "3027tax40815396");
    EXPECT_EQ(back.GetVersion(), 2);
    // Reading a slot leaves it scrambled: every read gives the text, and
    // the area writes the same bytes again.
    CString again;
    back.GetString(1, again);
    EXPECT_EQ(again, "other");
    std::vector<BYTE> rewritten;
    CArchive out2(rewritten, CArchive::store);
    back.Write(out2);
    EXPECT_EQ(rewritten, bytes);
}

}  // namespace

namespace {

// Each version gate: the version itself and the one below it.
struct GateCase {
    const char* name;
    DWORD version;
};
void PrintTo(const GateCase& c, std::ostream* os) { *os << c.name; }
class VersionGate : public PersonFileTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(VersionGate, ReadsWhatTheVersionHolds) {
    const DWORD v = GetParam().version;
    auto bytes = BlockBuilder(v).Reserved("pw").Head(3, 9, 2).Form(93, 4, 0, 0).Form(1, 5, 321, 8)
                     .Count(1).Slip(1, 6, 9).Tail().Done();
    auto q = Fresh();
    ASSERT_EQ(Load(*q, bytes), static_cast<int>(v));
    EXPECT_EQ(q->GetFileVersion(), v);
    EXPECT_EQ(q->GetReservedValue(), v >= 65866 ? 0 : -100);
    EXPECT_EQ(q->GetPassword(), v >= 66034 ? "pw" : "");
    EXPECT_EQ(GetAny(q->GetForm(1)), 321);
    // Without ids in the file the forms are numbered from the counter read.
    EXPECT_EQ(q->GetFormId(q->GetForm(93)), v >= 65856 ? 4 : 3);
    EXPECT_EQ(q->GetFormId(q->GetForm(1)), v >= 65856 ? 5 : 4);
    EXPECT_EQ(q->GetFormShareId(q->GetForm(1)), v >= 65856 ? 8 : 0);
    ASSERT_EQ(q->GetSlipCount(0), 1);
    EXPECT_EQ(q->Slips()[0]->shareId, v >= 65857 ? 9 : 0);
    EXPECT_GT(q->GetIdCounter(), 6);
}

INSTANTIATE_TEST_SUITE_P(Gates, VersionGate,
                         ::testing::Values(GateCase{"Notes65715", 65715}, GateCase{"Notes65716", 65716},
                                           GateCase{"Barcode65776", 65776}, GateCase{"Barcode65777", 65777},
                                           GateCase{"FormIds65855", 65855}, GateCase{"FormIds65856", 65856},
                                           GateCase{"SlipShare65857", 65857}, GateCase{"Reserved65865", 65865},
                                           GateCase{"Reserved65866", 65866}, GateCase{"Constant65988", 65988},
                                           GateCase{"Constant65989", 65989}, GateCase{"Password66033", 66033},
                                           GateCase{"Password66034", 66034}, GateCase{"Current66048", 66048}),
                         [](const auto& info) { return std::string(info.param.name); });

// A form record whose text value claims far more bytes than the file has.
std::vector<BYTE> RecordWithHostileText() {
    std::vector<BYTE> body;
    CArchive b(body, CArchive::store);
    b << WORD(1) << WORD(0) << LONG(1) << DWORD(T1F::FirstName) << WORD(0) << BYTE(3);
    b << BYTE(0xFF) << WORD(0xFFFF) << DWORD(0xFFFFFFF0u);
    std::vector<BYTE> record;
    CArchive r(record, CArchive::store);
    r << static_cast<LONG>(body.size());
    r.Write(body.data(), body.size());
    return record;
}

struct HostileCase {
    const char* name;
    std::function<std::vector<BYTE>()> build;
};
void PrintTo(const HostileCase& c, std::ostream* os) { *os << c.name; }
class HostileBlock : public PersonFileTest, public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileBlock, IsRefusedAsDamagedWithoutAllocatingOrLeaking) {
    auto bytes = GetParam().build();
    auto q = Fresh();
    CArchive ar(bytes, CArchive::load);
    EXPECT_THROW(q->Serialize(1, ar), CArchiveException);
}


INSTANTIATE_TEST_SUITE_P(
    Cases, HostileBlock,
    ::testing::Values(
        HostileCase{"ReservedAreaFrame", [] { return BlockBuilder(66048).Long(0x7FFFFFFF).Done(); }},
        HostileCase{"NegativeFormCount", [] { return BlockBuilder(66048).Reserved("").Head(1, 9, -1).Done(); }},
        HostileCase{"FormCountBeyondTheBytes", [] { return BlockBuilder(66048).Reserved("").Head(1, 9, 5000).Form(1, 1, 0).Done(); }},
        HostileCase{"FormRecordLength", [] { return BlockBuilder(66048).Reserved("").Head(1, 9, 1).Long(1).Long(1).Long(0).Long(0x7FFFFFF0).Done(); }},
        HostileCase{"TextLength", [] { return BlockBuilder(66048).Reserved("").Head(1, 9, 1).Long(1).Long(1).Long(0).Raw(RecordWithHostileText()).Done(); }},
        HostileCase{"SlipCount", [] { return BlockBuilder(66048).Reserved("").Head(2, 9, 1).Form(1, 1, 0).Count(0x7FFFFFFF).Done(); }},
        HostileCase{"NoteCount", [] { return BlockBuilder(66048).Reserved("").Head(2, 9, 1).Form(1, 1, 0).Count(0).Count(0x40000000).Done(); }},
        HostileCase{"BarcodeMainLength", [] { return BlockBuilder(66048).Reserved("").Head(2, 9, 1).Form(1, 1, 0).Count(0).Count(0).Bytes(8, 'b').Long(0x7FFFFFFF).Done(); }},
        HostileCase{"BarcodeBlockCount", [] { return BlockBuilder(66048).Reserved("").Head(2, 9, 1).Form(1, 1, 0).Count(0).Count(0).Bytes(8, 'b').Long(1).Bytes(1, 'x').Long(0x7FFFFFFF).Done(); }},
        HostileCase{"BarcodeBlockLength", [] { return BlockBuilder(66048).Reserved("").Head(2, 9, 1).Form(1, 1, 0).Count(0).Count(0).Bytes(8, 'b').Long(1).Bytes(1, 'x').Long(1).Long(0x7FFFFFF0).Done(); }},
        HostileCase{"IdCounterAtTheTop", [] { return BlockBuilder(66048).Reserved("").Head(0xFFFFFFFFu, 9, 1).Form(1, 1, 0).Count(0).Tail().Done(); }},
        HostileCase{"FormIdAtTheTop", [] { return BlockBuilder(66048).Reserved("").Head(2, 9, 1).Form(1, 0x7FFFFFFF, 0).Count(0).Tail().Done(); }},
        HostileCase{"SlipIdAtTheTop", [] { return BlockBuilder(66048).Reserved("").Head(2, 9, 1).Form(1, 1, 0).Count(1).Slip(1, 0x7FFFFFFF).Tail().Done(); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {
TEST_F(PersonFileTest, AProvinceNumberOutOfRangeLoadsWithoutAModule) {
    for (LONG province : {-7, 0, 17, 0x7FFFFFFF}) {
        auto bytes = BlockBuilder(66048).Reserved("").Head(2, province, 1).Form(1, 1, 0).Count(0).Tail().Done();
        auto q = Fresh();
        EXPECT_EQ(Load(*q, bytes), 66048) << province;
        std::set<int> loaded;
        q->GetProvsTaxMgr().GetLoadedProvinces(loaded);
        EXPECT_TRUE(loaded.empty()) << province;
        CString text;
        q->GetSummaryText(text);  // the queries cope as well
        q->GetReturnFileBaseName(text);
        EXPECT_EQ(text, "_unknown");
    }
}
}  // namespace
