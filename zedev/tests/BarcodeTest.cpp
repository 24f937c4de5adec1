// The barcode section: the fixed headers field by field, the tokens, the
// preconditions, the SFD blocks and their count, and the section in the
// return file.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>

#include "platform/forms/T1PreparerFields.h"
#include "zedev/BarcodeData.h"
#include "zedev/tests/ZedevFixtures.h"

namespace {

constexpr int kMainWidths[45] = {2, 4, 8, 9, 8, 2, 2, 1, 9, 4, 30, 30, 26, 60, 50, 2, 6, 75, 8, 1, 10, 1, 9,
                                 9, 9, 1, 8, 1, 9, 9, 2, 3, 1, 37, 8, 1, 1, 2, 1, 1, 1, 5, 1, 2, 1};

std::string Pad(const std::string& s, size_t width, char pad = ' ') { return s + std::string(width - s.size(), pad); }

std::string Text(const CMemoryBlock& b) { return std::string(b.GetContent(), b.GetLength()); }

TEST(BarcodeHeader, MainHeaderFieldByFieldAtItsOffsets) {
    TestPerson tp;
    TaxData_T1New& t1 = *tp.T1();
    t1.SetInt(T1F::MaritalStatus, MARITAL_MARRIED);
    t1.SetText(T1F::SpouseSIN, "046 454 286");
    t1.SetText(T1F::SpouseFirstName, "Jean-Paul");
    t1.SetAmount(T1F::SpouseNetIncome, 45678.9);
    t1.SetText(T1F::RuralRoute, "4");
    t1.SetText(T1F::Phone, "(613) 555-0199");
    t1.SetDate(T1F::BankruptcyDate, Date(2019, 3, 1));
    t1.SetInt(T1F::HomeAddressSame, 1);
    T1ReturnBarcodeFixedData h("ZZ5");
    FillT1BarcodeHeader(*tp.person, h);
    const std::string text = h.GetText().c_str();
    ASSERT_EQ(h.GetCount(), 45);
    ASSERT_EQ(text.size(), 470u);
    const std::map<int, std::string> expected = {
        {1, "01"}, {2, "2019"}, {3, "00000000"}, {4, "130692544"}, {5, "19790402"}, {6, "ON"}, {7, "MJ"}, {8, "1"},
        {9, "046454286"}, {10, "Jean"}, {11, Pad("Marie", 30)}, {12, Pad("Tremblay", 30)}, {13, std::string(26, ' ')},
        {14, Pad("12 Main St RR 4", 60)}, {15, Pad("Ottawa", 50)}, {16, "ON"}, {17, "K1A0B1"}, {18, std::string(75, ' ')},
        {19, "00000000"}, {20, "1"}, {21, "6135550199"}, {22, "1"}, {23, "000045678"}, {24, "000000000"},
        {25, "000000000"}, {26, "0"}, {27, "00000000"}, {28, "1"}, {29, "000000001"}, {30, "000000000"}, {31, "00"},
        {32, "ZZ5"}, {33, "F"}, {34, std::string(37, ' ')}, {35, "20200403"}, {36, "0"}, {37, "1"}, {38, "01"},
        {39, "0"}, {40, "0"}, {41, "0"}, {42, "00000"}, {43, "0"}, {44, "  "}, {45, "0"},
    };
    size_t offset = 0;
    for (int n = 1; n <= 45; ++n) {
        const size_t width = static_cast<size_t>(kMainWidths[n - 1]);
        EXPECT_EQ(h.Field(n).GetWidth(), static_cast<int>(width)) << n;
        auto it = expected.find(n);
        ASSERT_NE(it, expected.end()) << "every field is checked: " << n;
        EXPECT_EQ(text.substr(offset, width), it->second) << "field " << n << " at " << offset;
        offset += width;
    }
    EXPECT_EQ(t1.GetText(T1F::SpouseSIN), CString("046 454 286")) << "the header reads a copy";
}

// Fields 39 to 43 follow the First Nation answers the return XML carries:
// the identification answer, never a fixed "1", and the Yukon First
// Nation's code in field 42, never a cut name.
TEST(BarcodeHeader, FirstNationFieldsFollowTheAnswers) {
    struct Case {
        const char* what;
        int province;
        std::function<void(TaxData_T1New&)> answer;
        const char* fields39to43;  // "39 40 41 42 43" run together
    };
    const Case cases[] = {
        {"Yukon settlement land, citizen, code", 13,
         [](TaxData_T1New& t) {
             t.SetInt(T1F::LandResidenceYT, 1);
             t.SetInt(T1F::FirstNationYT, 1);
             t.SetText(T1F::FirstNationNameYT, " 113 ");
         },
         "100001131"},
        {"Yukon settlement land, not a citizen", 13,
         [](TaxData_T1New& t) {
             t.SetInt(T1F::LandResidenceYT, 1);
             t.SetInt(T1F::FirstNationYT, 2);
             t.SetText(T1F::FirstNationNameYT, "11001");
         },
         "100110012"},
        {"Yukon First Nation given by name", 13,
         [](TaxData_T1New& t) {
             t.SetInt(T1F::LandResidenceYT, 1);
             t.SetInt(T1F::FirstNationYT, 1);
             t.SetText(T1F::FirstNationNameYT, "Kluane First Nation");
         },
         "100000001"},
        {"Yukon, not on settlement land", 13, [](TaxData_T1New& t) { t.SetInt(T1F::FirstNationYT, 1); }, "200000000"},
        {"Deline, first First Nation", 7,
         [](TaxData_T1New& t) {
             t.SetInt(T1F::DelineNT, 1);
             t.SetInt(T1F::TlichoNT, 1);
         },
         "011000001"},
        {"Deline, second First Nation", 7,
         [](TaxData_T1New& t) {
             t.SetInt(T1F::DelineNT, 1);
             t.SetInt(T1F::FirstNationIndexNT, 1);
         },
         "021000002"},
        {"not in the Deline area", 7, [](TaxData_T1New& t) { t.SetInt(T1F::FirstNationIndexNT, 1); }, "022000000"},
    };
    for (const Case& c : cases) {
        TestPerson tp(c.province);
        c.answer(*tp.T1());
        T1ReturnBarcodeFixedData h("ZZ5");
        FillT1BarcodeHeader(*tp.person, h);
        std::string fields;
        for (int n = 39; n <= 43; ++n) fields += h.Field(n).GetValue().str();
        EXPECT_EQ(fields, c.fields39to43) << c.what;
        EXPECT_EQ(h.GetText().GetLength(), 470) << c.what;
    }
}

TEST(BarcodeHeader, SfdHeaderWidthsAndPercentages) {
    SFDBarcodeFixedData h;
    EXPECT_EQ(h.GetCount(), 33);
    EXPECT_EQ(h.GetTotalWidth(), 564);
    struct Case { double pct; const char* four; const char* partner; } cases[] = {
        {100.0, "0000", "00    "}, {12.5, "1250", "125000"}, {33.3333, "3333", "333333"}, {99.99, "9999", "00    "},
        {-5.0, "0000", "000000"},
    };
    for (const auto& c : cases) {
        SetBarcodePercent(h.Field(14), c.pct);
        SetBarcodePartnerPercent(h.Field(25), c.pct);
        EXPECT_EQ(h.Field(14).GetValue(), CString(c.four)) << c.pct;
        EXPECT_EQ(h.Field(25).GetValue(), CString(c.partner)) << c.pct;
        EXPECT_EQ(h.GetTotalWidth(), 564);
    }
}

TEST(BarcodeHeader, NumbersThatDoNotFitKeepTheWidth) {
    T1ReturnBarcodeFixedData h("ZZ5");
    const std::pair<int64_t, const char*> cases[] = {
        {45678, "000045678"}, {0, "000000000"}, {-12, "000000000"}, {999999999, "999999999"}, {1234567890, "999999999"}};
    for (const auto& [v, text] : cases) {
        SetBarcodeNumber(h.Field(23), v);
        EXPECT_EQ(h.Field(23).GetValue(), CString(text)) << v;
    }
    TestPerson tp;
    tp.T1()->SetInt(T1F::MaritalStatus, MARITAL_MARRIED);
    tp.T1()->SetAmount(T1F::SpouseNetIncome, -500.0);
    tp.T1()->SetAmount(T1F::SpouseUCCB, 12345678901.0);
    tp.T1()->SetText(T1F::FirstName, CString(std::string(80, 'F').c_str()));
    FillT1BarcodeHeader(*tp.person, h);
    EXPECT_EQ(h.GetText().GetLength(), 470);
}

TEST(BarcodeTokens, ThePartsExamplesAndLargeAmounts) {
    NetfileLineMap map;
    map.emplace(10100, NetfileLineValue{NETLINE_DOLLARS, 1234.56});
    map.emplace(43700, NetfileLineValue{NETLINE_CENTS, -12.5});
    NetfileLineValue count;
    count.kind = NETLINE_INTEGER;
    count.number = 3;
    map.emplace(49000, count);
    map.emplace(15000, NetfileLineValue{NETLINE_CENTS, 30000000.01});
    map.emplace(15100, NetfileLineValue{NETLINE_CENTS, 0.29});
    NetfileLineValue text;
    text.kind = NETLINE_TEXT;
    text.text = "A-1&B";
    map.emplace(48900, text);
    CMemoryBlock block;
    AppendBarcodeTokens(map, block);
    EXPECT_EQ(Text(block), "101001234-150003000000001-1510029-43700&1250-48900A1B-490003");
}

TEST(BarcodeBlocks, EmptyMainBlockAndTheEfilerNumber) {
    struct Case { const char* efiler; bool token; } cases[] = {{"AB123", true}, {"A123", false}, {"", false}};
    for (const auto& c : cases) {
        TestPerson tp;
        tp.T1()->SetText(T1P::EfileNumber, c.efiler);
        CMemoryBlock block;
        BuildT1BarcodeBlock(*tp.person, block, "ZZ5");
        const std::string text = Text(block);
        // A return without income carries 9915; the EFILER number token sorts between.
        EXPECT_EQ(text.substr(470), c.token ? "99151-48900AB123-490001-EOD" : "99151-490001-EOD") << c.efiler;
    }
    // No lines at all (the 49000 line left out): the header and "-EOD".
    NetfileLineMap none;
    CMemoryBlock block;
    T1ReturnBarcodeFixedData("ZZ5").OutputToMemoryBlock(block);
    AppendBarcodeTokens(none, block);
    block.Append("-EOD");
    EXPECT_EQ(block.GetLength(), 474u);
}

TEST(BarcodeSection, Preconditions) {
    struct Case {
        const char* what;
        std::function<void(TestPerson&)> setup;
        bool ok;
    } cases[] = {
        {"valid", [](TestPerson&) {}, true},
        {"blank SIN", [](TestPerson& p) { p.T1()->SetText(T1F::SIN, "   "); }, false},
        {"zeros", [](TestPerson& p) { p.T1()->SetText(T1F::SIN, "000000000"); }, false},
        {"bad check digit", [](TestPerson& p) { p.T1()->SetText(T1F::SIN, "130692545"); }, false},
        {"leading zero", [](TestPerson& p) { p.T1()->SetText(T1F::SIN, "046454286"); }, false},
        {"immigrant", [](TestPerson& p) { p.T1()->SetDate(T1F::EntryDate, Date(2019, 3, 3)); }, false},
        {"emigrant", [](TestPerson& p) { p.T1()->SetDate(T1F::DepartureDate, Date(2019, 3, 3)); }, false},
    };
    for (const auto& c : cases) {
        TestPerson tp;
        c.setup(tp);
        EXPECT_EQ(CanWriteBarcode(*tp.person), c.ok) << c.what;
        std::vector<BYTE> bytes;
        CArchive ar(bytes, CArchive::store);
        WriteBarcodeData(*tp.person, ar, "ZZ5");
        if (!c.ok) {
            EXPECT_EQ(bytes, std::vector<BYTE>(4, 0)) << c.what << ": the single integer 0";
            continue;
        }
        // A return that may carry the barcode gets its main block: the
        // header (470 characters) and at least "-EOD".
        ASSERT_GE(bytes.size(), 4u + 474u) << c.what;
        LONG length = 0;
        std::memcpy(&length, bytes.data(), 4);
        EXPECT_GE(length, 474) << c.what;
        EXPECT_EQ(std::string(bytes.begin() + 4, bytes.begin() + 10), "012019") << c.what;
    }
    _DependantInfoStruct deps;
    deps.AllocData(12);
    CIndividualTaxData2004 noT1(FALSE, &deps);
    EXPECT_FALSE(CanWriteBarcode(noT1));
}

struct Section {
    std::string main;
    LONG count = -1;
    std::vector<std::string> blocks;
};

Section ReadSection(const std::vector<BYTE>& bytes) {
    Section s;
    CArchive ar(bytes.data(), bytes.size());
    LONG n = 0;
    ar >> n;
    if (n <= 0) return s;
    s.main.resize(static_cast<size_t>(n));
    ar.Read(s.main.data(), s.main.size());
    ar >> s.count;
    for (LONG i = 0; i < s.count; ++i) {
        LONG m = 0;
        ar >> m;
        std::string b(static_cast<size_t>(m), '\0');
        ar.Read(b.data(), b.size());
        s.blocks.push_back(b);
    }
    EXPECT_EQ(ar.GetRemaining(), 0u);
    return s;
}

Section WriteSection(TestPerson& tp) {
    std::vector<BYTE> bytes;
    CArchive ar(bytes, CArchive::store);
    WriteBarcodeData(*tp.person, ar, "ZZ5");
    return ReadSection(bytes);
}

TEST(BarcodeSection, StatementsInSectionOrderWhateverTheListOrder) {
    TestPerson tp;
    tp.Add(kFormT2125)->SetAmount(8299, 100.0);
    auto* t776 = tp.Add(kFormT776);
    t776->SetAmount(8141, 1200.0);
    t776->SetAmount(3, 12.5);  // ownership percentage
    const Section s = WriteSection(tp);
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(s.blocks[0].substr(0, 6), "030101");
    EXPECT_EQ(s.blocks[1].substr(0, 6), "030202");
    EXPECT_EQ(s.blocks[0].substr(2 + 2 + 2 + 2 + 1 + 6 + 9 + 30 + 30 + 6 + 8 + 8 + 9, 4), "1250");
    EXPECT_EQ(s.blocks[0].substr(564), "8141120000-EOD");
    EXPECT_EQ(s.blocks[1].substr(564), "829910000-EOD");
}

TEST(BarcodeSection, ThreeStatementsGiveAMainBlockOnly) {
    TestPerson tp;
    tp.Add(kFormT2125);
    auto* t5013 = tp.Add<CTaxData_T5013>(kFormT5013);
    t5013->SetInt(T5013F::PartnershipKind, T5013F::KindRental, 0);
    t5013->SetInt(T5013F::PartnershipKind, T5013F::KindBusiness, 2);
    EXPECT_EQ(CountBarcodeSFDBlocks(*tp.person), 3);
    const Section s = WriteSection(tp);
    EXPECT_EQ(s.main.size() > 470, true);
    EXPECT_EQ(s.count, 0);
    EXPECT_TRUE(s.blocks.empty());
}

TEST(BarcodeSection, PartnershipRecordsNumberedAndKinded) {
    TestPerson tp;
    auto* t5013 = tp.Add<CTaxData_T5013>(kFormT5013);
    t5013->SetInt(T5013F::PartnershipKind, T5013F::KindFarming, 1);
    t5013->SetInt(T5013F::PartnershipKind, 9, 2);  // not a statement kind: no block, no number
    t5013->SetInt(T5013F::PartnershipKind, T5013F::KindProfessional, 3);
    t5013->SetText(T5013F::PartnershipName, "Farm Co", 1);
    const Section s = WriteSection(tp);
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(s.blocks[0].substr(0, 6), "030105");
    EXPECT_EQ(s.blocks[1].substr(0, 6), "030203");
    EXPECT_EQ(s.blocks[0].substr(2 + 2 + 2 + 2 + 1 + 6 + 9, 30), Pad("Farm Co", 30));
}

TEST(BarcodeSection, BankruptPersonHasNoStatementBlocks) {
    TestPerson tp;
    tp.T1()->SetDate(T1F::BankruptcyDate, Date(2019, 3, 1));
    tp.Add(kFormT776);
    const Section s = WriteSection(tp);
    EXPECT_EQ(s.count, 0);
    EXPECT_EQ(s.main.substr(470 - 1 - 2 - 1 - 1 - 1 - 1 - 5 - 1 - 2 - 1 - 1 - 1 - 8 - 37 - 1 - 3 - 2, 2), "00");
}

// Random form sets: the section is always readable, its count matches
// the blocks, and the skipper stops exactly at what follows.
TEST(BarcodeSection, PropertyAnySectionIsSkippedToTheSentinel) {
    std::mt19937 rng(20191231);
    const int types[] = {kFormT776, kFormT2042, kFormT2121, kFormT2125, kFormT2125Commission, kFormT5013, kFormT777, kFormTL2,
                         kFormT2091, kFormT2091Other, kFormRC71, kFormSch13};
    for (int round = 0; round < 150; ++round) {
        TestPerson tp;
        if (rng() % 5 == 0) tp.T1()->SetText(T1F::SIN, rng() % 2 ? "000000000" : "046454286");
        if (rng() % 7 == 0) tp.T1()->SetDate(T1F::BankruptcyDate, Date(2019, 3, 1));
        tp.T1()->SetAmount(10100, static_cast<double>(rng() % 100000000) / 3.0);
        tp.T1()->SetAmount(15000, -static_cast<double>(rng() % 1000000000) / 7.0);
        const int forms = static_cast<int>(rng() % 5);
        for (int i = 0; i < forms; ++i) {
            auto* f = tp.Add(types[rng() % std::size(types)]);
            if (auto* t5013 = dynamic_cast<CTaxData_T5013*>(f))
                for (int r = 0; r < 4; ++r) t5013->SetInt(T5013F::PartnershipKind, static_cast<LONG>(rng() % 9) - 1, r);
        }
        std::vector<BYTE> bytes;
        CArchive ar(bytes, CArchive::store);
        WriteBarcodeData(*tp.person, ar, "ZZ5");
        const LONG sentinel = 0x5A5AA5A5;
        ar << sentinel;

        std::vector<BYTE> section(bytes.begin(), bytes.end() - 4);
        const Section s = ReadSection(section);
        // The main block is there exactly when the person may carry one.
        EXPECT_EQ(s.main.empty(), !CanWriteBarcode(*tp.person)) << "round " << round;
        if (!s.main.empty()) {
            EXPECT_EQ(s.main.rfind("-EOD"), s.main.size() - 4);
            const int counted = CountBarcodeSFDBlocks(*tp.person);
            EXPECT_EQ(s.count, counted >= 1 && counted <= 2 ? counted : 0) << "round " << round;
            for (const auto& b : s.blocks) EXPECT_EQ(b.rfind("-EOD"), b.size() - 4);
        }
        CArchive in(bytes.data(), bytes.size());
        CIndividualTaxData2004::SkipBarcodeData(in);
        LONG after = 0;
        in >> after;
        EXPECT_EQ(after, sentinel) << "round " << round;
    }
}

std::vector<BYTE> Store(CIndividualTaxData2004& p) {
    std::vector<BYTE> bytes;
    CArchive ar(bytes, CArchive::store);
    p.Serialize(1, ar);
    return bytes;
}

TEST(BarcodeSection, SaveLoadSaveGivesIdenticalBytesAndLeavesTheReturnAlone) {
    InstallBarcodeSectionWriter([] { return CString("ZZ5"); });
    TestPerson tp;
    tp.T1()->SetInt(T1F::MaritalStatus, MARITAL_MARRIED);
    tp.T1()->SetText(T1F::SpouseSIN, "046 454 286");
    tp.T1()->SetText(T1P::EfileNumber, "AB123");
    tp.T1()->SetAmount(10100, 25000000.37);
    tp.Add(kFormT776)->SetAmount(8141, 900.0);
    _DependantInfoStruct deps;
    deps.AllocData(12);
    CIndividualTaxData2004 before(FALSE, &deps);
    before = *tp.person;

    std::vector<BYTE> first = Store(*tp.person);
    EXPECT_TRUE(before == *tp.person) << "a save never changes the return";
    EXPECT_EQ(tp.T1()->GetText(T1F::SpouseSIN), CString("046 454 286"));

    // A return as the program holds it after opening a file (a load adds
    // the default forms and orders the list), saved, opened and saved again.
    auto load = [&](CIndividualTaxData2004& p, std::vector<BYTE> bytes) {
        CArchive ar(bytes, CArchive::load);
        return p.Serialize(1, ar);
    };
    CIndividualTaxData2004 opened(FALSE, &deps), loaded(FALSE, &deps);
    ASSERT_GE(load(opened, first), 0);
    first = Store(opened);
    ASSERT_GE(load(loaded, first), 0);
    const std::vector<BYTE> second = Store(loaded);
    // The barcode section lies between the block's last two marker runs.
    auto section = [](const std::vector<BYTE>& b) {
        const std::string text(b.begin(), b.end());
        const std::string marker(8, 'b');
        const size_t last = text.rfind(marker);
        const size_t before = text.rfind(marker, last - 1);
        return text.substr(before + 8, last - before - 8);
    };
    EXPECT_EQ(section(second), section(first));
    EXPECT_GT(section(first).size(), 474u);
    const std::string bytes(first.begin(), first.end());
    EXPECT_NE(bytes.find("101002500000037"), std::string::npos) << "64-bit cents in the token";
    EXPECT_NE(bytes.find("48900AB123"), std::string::npos);
    SetBarcodeSectionWriter(nullptr);
}

}  // namespace

namespace {

constexpr int kSfdWidths[33] = {2, 2, 2, 2, 1, 6, 9, 30, 30, 6, 8, 8, 9, 4, 8, 1, 15,
                                4, 96, 96, 3, 30, 30, 8, 6, 30, 30, 8, 6, 30, 30, 8, 6};

// Field n (1-based) of an SFD header.
std::string SfdField(const std::string& block, int n) {
    size_t offset = 0;
    for (int i = 0; i < n - 1; ++i) offset += kSfdWidths[i];
    return block.substr(offset, kSfdWidths[n - 1]);
}

// Writes a value into the statement's row of that name; a statement whose
// table lacks the row fails the test (its header place would stay blank).
DWORD RowId(CFieldForm& form, const char* name) {
    const int index = form.GetFieldTable().IndexOfName(name);
    EXPECT_GE(index, 0) << "form " << form.GetTypeId() << " has no row " << name;
    return index < 0 ? 0 : form.GetFieldTable().At(index).id;
}

// What the preparer types in a statement's identification area reaches its
// place in the statement's header, on every kind of statement.
TEST(BarcodeSection, StatementHeadersCarryTheStatementsIdentification) {
    struct Case {
        int type;
        const char* kind;
        const char* addressRow;  // null: the header has no address
        const char* firstIndicator;
        bool shelter;
    };
    const Case cases[] = {
        {kFormT776, "01", "PropertyAddress", "0", true},
        {kFormT2042, "05", "Address", "1", false},
        {kFormT2121, "04", nullptr, "1", true},
        {kFormT2125, "03", "Address", "1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TestPerson tp;
        CFieldForm& f = *tp.Add(c.type);
        f.SetText(RowId(f, "Industry"), "111000");
        if (c.addressRow) f.SetText(RowId(f, c.addressRow), "9 Farm Rd");
        f.SetText(RowId(f, "PostalCode"), "k0a 1b0");
        f.SetDate(RowId(f, "PeriodStart"), Date(2019, 1, 1));
        f.SetDate(RowId(f, "PeriodEnd"), Date(2019, 12, 31));
        f.SetText(RowId(f, "PartnershipId"), "123456789");
        f.SetAmount(RowId(f, "OwnershipPercent"), 50.0);
        f.SetText(RowId(f, "TaxShelterId"), "TS123456");
        f.SetFlag(RowId(f, "Partnership"), true);
        f.SetText(RowId(f, "GSTNumber"), "123456789RT0001");
        if (std::strcmp(c.firstIndicator, "1") == 0) {
            if (c.type != kFormT2125) f.SetFlag(RowId(f, "FirstIndicator"), true);
        }
        f.SetText(RowId(f, "PartnerLastName"), "Smith");
        f.SetText(RowId(f, "PartnerFirstName"), "Ann");
        f.SetAmount(RowId(f, "PartnerPercent"), 25.0);
        if (c.type == kFormT2125) f.SetInt(RowId(f, "Kind"), 1);
        const Section s = WriteSection(tp);
        ASSERT_EQ(s.count, 1);
        const std::string& b = s.blocks[0];
        EXPECT_EQ(SfdField(b, 3), c.kind);
        EXPECT_EQ(SfdField(b, 5), c.firstIndicator);
        EXPECT_EQ(SfdField(b, 6), "111000");
        EXPECT_EQ(SfdField(b, 9), Pad(c.addressRow ? "9 Farm Rd" : "", 30));
        EXPECT_EQ(SfdField(b, 10), c.addressRow ? "K0A1B0" : "      ");
        EXPECT_EQ(SfdField(b, 11), "20190101");
        EXPECT_EQ(SfdField(b, 12), "20191231");
        EXPECT_EQ(SfdField(b, 13), "123456789");
        EXPECT_EQ(SfdField(b, 14), "5000");
        EXPECT_EQ(SfdField(b, 15), c.shelter ? "TS123456" : "        ");
        EXPECT_EQ(SfdField(b, 16), "1");
        EXPECT_EQ(SfdField(b, 17), "123456789RT0001");
        EXPECT_EQ(SfdField(b, 22), Pad("Smith", 30));
        EXPECT_EQ(SfdField(b, 23), Pad("Ann", 30));
        EXPECT_EQ(SfdField(b, 25), "250000");
    }
}

TEST(BarcodeSection, BusinessStatementsWebsiteCountsAndTexts) {
    TestPerson tp;
    CFieldForm& f = *tp.Add(kFormT2125);
    f.SetAmount(RowId(f, "Count1"), 3.0);
    f.SetText(RowId(f, "Description"), "Widgets");
    f.SetText(RowId(f, "Description2"), "www.example.ca");
    f.SetAmount(RowId(f, "Count2"), 40.0);
    const Section s = WriteSection(tp);
    ASSERT_EQ(s.count, 1);
    EXPECT_EQ(SfdField(s.blocks[0], 18), "3   ");
    EXPECT_EQ(SfdField(s.blocks[0], 19), Pad("Widgets", 96));
    EXPECT_EQ(SfdField(s.blocks[0], 20), Pad("www.example.ca", 96));
    EXPECT_EQ(SfdField(s.blocks[0], 21), " 40");
}

// A partnership record carries its own identification and the lines of the
// statement of its kind: a farming record's gross income under 9659.
TEST(BarcodeSection, PartnershipRecordsCarryTheirHeaderAndTheirKindsLines) {
    TestPerson tp;
    auto* t5013 = tp.Add<CTaxData_T5013>(kFormT5013);
    struct Record { int row; LONG kind; const char* tokens; };
    const Record records[] = {{0, T5013F::KindFarming, "9659500000-9946120000-EOD"},
                              {2, T5013F::KindRental, "8299500000-9946120000-EOD"}};
    for (const Record& r : records) {
        t5013->SetInt(T5013F::PartnershipKind, r.kind, r.row);
        t5013->SetAmount(T5013F::GrossIncome, 5000.0, r.row);
        t5013->SetAmount(T5013F::NetIncome, 1200.0, r.row);
    }
    t5013->SetText(T5013F::Address, "1 Bay St", 2);
    t5013->SetText(T5013F::PostalCode, "m5j 2n8", 2);
    t5013->SetDate(T5013F::PeriodStart, Date(2019, 1, 1), 2);
    t5013->SetDate(T5013F::PeriodEnd, Date(2019, 12, 31), 2);
    t5013->SetText(T5013F::PartnershipId, "987654321", 2);
    t5013->SetAmount(T5013F::OwnershipPercent, 10.0, 2);
    t5013->SetFlag(T5013F::LastYear, true, 2);
    t5013->SetText(T5013F::GSTNumber, "987654321RT0001", 2);
    const Section s = WriteSection(tp);
    ASSERT_EQ(s.count, 2);
    for (int i = 0; i < 2; ++i) EXPECT_EQ(s.blocks[i].substr(564), records[i].tokens) << i;
    const std::string& rental = s.blocks[1];
    EXPECT_EQ(SfdField(rental, 5), "1");
    EXPECT_EQ(SfdField(rental, 16), "1");
    EXPECT_EQ(SfdField(rental, 9), Pad("1 Bay St", 30));
    EXPECT_EQ(SfdField(rental, 10), "M5J2N8");
    EXPECT_EQ(SfdField(rental, 11) + SfdField(rental, 12), "2019010120191231");
    EXPECT_EQ(SfdField(rental, 13) + SfdField(rental, 14), "9876543211000");
    EXPECT_EQ(SfdField(rental, 17), "987654321RT0001");
    EXPECT_EQ(SfdField(s.blocks[0], 5) + SfdField(s.blocks[0], 16), "22") << "a record without its flag";
}

TEST(BarcodeSection, IdentityOnlyBlocksOfEmploymentExpensesAndPrincipalResidence) {
    TestPerson tp;
    tp.Add(kFormT2091Other);
    tp.Add(kFormT777)->SetAmount(9060, 400.0);
    const Section s = WriteSection(tp);
    ASSERT_EQ(s.count, 2);
    EXPECT_EQ(s.blocks[0].substr(0, 6), "030107") << "the T777 first, whatever the list order";
    EXPECT_EQ(s.blocks[1].substr(0, 6), "030212");
    for (const std::string& b : s.blocks) {
        EXPECT_EQ(b.substr(8, 1 + 6 + 9), "0000000130692544");
        EXPECT_EQ(b.substr(8 + 1 + 6 + 9, 30 + 30 + 6), std::string(66, ' '));
        EXPECT_EQ(b.substr(8 + 1 + 6 + 9 + 66, 8 + 8 + 9 + 4), "00000000000000000000000000000");
    }
    EXPECT_EQ(s.blocks[0].substr(564), "906040000-EOD");
}

}  // namespace
