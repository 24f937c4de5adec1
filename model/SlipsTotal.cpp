// Folding a person's slips into STRUCT_SLIPS_TOTAL, and the forms that
// the totals call for.

#include "model/SlipsTotal.h"

#include <algorithm>
#include <map>
#include <string>
#include <string_view>

#include "model/IndividualTaxData2004.h"
#include "platform/fedcalc/Money.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/Slips.h"

namespace {
// The forms' one present rule (platform/fedcalc/Money.h).
bool Present(double v) { return fedcalc::isPresent(v); }
bool Positive(double v) { return fedcalc::isPositive(v); }
double PositivePart(double v) { return v > 0 ? v : 0; }

constexpr int kProvinceQuebec = 11;

// Where a slip class keeps the values the totals name by role rather than
// by box: computed amounts ("a"), runs of repeated amounts ("rep3"), marks
// ("flag1") and selectors. A key not listed here reads as the box of that
// number ("14") when the slip has it; anything else the slip does not hold
// reads as 0 (a selector as -1, none chosen).
struct SlipFieldRef {
    DWORD id;
    int row;
};
using SlipKeyMap = std::map<std::string, SlipFieldRef, std::less<>>;

// The key of a slot of a repeated run ("rep1" is slot 0) or of a numbered
// amount ("amt1" is slot 0).
std::string RepKey(int slot) { return "rep" + std::to_string(slot + 1); }
std::string AmtKey(int slot) { return "amt" + std::to_string(slot + 1); }

const SlipKeyMap& KeysOf(int slipType) {
    using namespace SlipSlot;
    static const std::map<int, SlipKeyMap> maps = {
        {kSlipT4, {{"province", {10, 0}}, {"cppExempt", {4, 0}}, {"eiExempt", {5, 0}}, {"amt2", {31, 0}},
                   {"amt3", {32, 0}}}},
        {kSlipT5, {{"c10", {10, 0}}, {"c11", {11, 0}}, {"c12", {12, 0}}, {"c18", {18, 0}}, {"c24", {24, 0}},
                   {"c25", {25, 0}}, {"c26", {26, 0}}, {RepKey(T5Box13), {13, 0}}, {RepKey(T5Box14), {14, 0}},
                   {RepKey(T5Box15), {15, 0}}, {RepKey(T5Box16), {16, 0}}, {"h", {17, 0}}, {"j", {19, 0}}}},
        {kSlipT3, {{"a", {21, 0}}, {"b", {49, 0}}, {"c", {50, 0}}, {"d", {51, 0}}, {"e", {32, 0}}, {"f", {26, 0}},
                   {RepKey(T3Box30), {30, 0}}, {RepKey(T3Box31), {31, 0}}, {RepKey(T3Box23), {23, 0}},
                   {RepKey(T3Box25), {25, 0}}, {RepKey(T3Box34), {34, 0}}, {RepKey(T3Box35), {35, 0}},
                   {RepKey(T3Box37), {37, 0}}, {RepKey(T3Box38), {38, 0}}, {RepKey(T3Box39), {39, 0}},
                   {RepKey(T3Box42), {42, 0}}, {RepKey(T3Box24), {24, 0}}, {RepKey(T3Box33), {33, 0}},
                   {RepKey(T3Box22), {22, 0}}}},
        {kSlipT5003, {{"amt1", {3, 0}}}},
        {kSlipT5006, {{"amt5", {10, 0}}}},  // the net cost of the shares
        {kSlipT5013, {{"a", {128, 0}}, {"m", {151, 0}}}},
        {kSlipT4PS, {{AmtKey(T4PSBox25), {25, 0}}, {AmtKey(T4PSBox26), {26, 0}}, {AmtKey(T4PSBox27), {27, 0}},
                     {AmtKey(T4PSBox31), {31, 0}}, {AmtKey(T4PSBox32), {32, 0}}, {AmtKey(T4PSBox33), {33, 0}},
                     {AmtKey(T4PSBox30), {30, 0}}, {AmtKey(T4PSBox34), {34, 0}}, {AmtKey(T4PSBox35), {35, 0}},
                     {AmtKey(T4PSBox37), {37, 0}}, {AmtKey(T4PSBox40), {40, 0}}, {AmtKey(T4PSBox41), {41, 0}}}},
        {kSlipT4ARCA, {{AmtKey(RCABox14), {14, 0}}, {AmtKey(RCABox16), {16, 0}}, {AmtKey(RCABox22), {22, 0}}}},
        {kSlipMBShelter, {{"amt1", {10, 0}}}},
        {kSlipPRPP, {{AmtKey(PRPPCurrent), {4, 0}}, {AmtKey(PRPPCurrentExempt), {5, 0}}, {AmtKey(PRPPPrior), {6, 0}},
                     {AmtKey(PRPPPriorExempt), {7, 0}}, {AmtKey(PRPPEmployer), {8, 0}}}},
        {kSlipNR4, {{AmtKey(NR4Box16), {16, 0}}, {AmtKey(NR4Box17), {17, 0}}}},
        {kSlipT2202, {{"partTimeMonths1", {21, 0}}, {"partTimeMonths2", {21, 1}}, {"partTimeMonths3", {21, 2}},
                      {"partTimeMonths4", {21, 3}}, {"fullTimeMonths1", {22, 0}}, {"fullTimeMonths2", {22, 1}},
                      {"fullTimeMonths3", {22, 2}}, {"fullTimeMonths4", {22, 3}}, {"fees1", {23, 0}},
                      {"fees2", {23, 1}}, {"fees3", {23, 2}}, {"fees4", {23, 3}}}},
    };
    static const SlipKeyMap none;
    auto it = maps.find(slipType);
    return it == maps.end() ? none : it->second;
}

class SlipReader {
public:
    SlipReader(int slipType, const CTaxData_Form& slip)
        : m_keys(KeysOf(slipType)), m_slip(dynamic_cast<const CFieldForm*>(&slip)) {}

    bool Has(std::string_view key) const { return Resolve(key).id != 0; }
    double operator()(std::string_view key) const { return Read(Resolve(key), 0.0); }
    double Rep(int n) const { return (*this)("rep" + std::to_string(n)); }
    double Rep2(int n) const { return (*this)("rep2_" + std::to_string(n)); }
    double Amount(int n) const { return (*this)("amt" + std::to_string(n)); }
    bool Flag(int n) const { return Mark("flag" + std::to_string(n)); }
    bool Mark(std::string_view key) const { return Present((*this)(key)); }
    int Selector(std::string_view key) const { return static_cast<int>(Read(Resolve(key), -1.0)); }

private:
    SlipFieldRef Resolve(std::string_view key) const {
        if (!m_slip) return {0, 0};
        SlipFieldRef ref{0, 0};
        if (auto it = m_keys.find(key); it != m_keys.end())
            ref = it->second;
        else if (!key.empty() && std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; }))
            ref.id = static_cast<DWORD>(std::stoul(std::string(key)));
        const int index = ref.id ? m_slip->GetFieldTable().IndexOfId(ref.id) : -1;
        if (index < 0 || ref.row >= m_slip->GetFieldTable().At(static_cast<size_t>(index)).rows) return {0, 0};
        return ref;
    }
    double Read(SlipFieldRef ref, double missing) const {
        if (ref.id == 0) return missing;
        const FieldDef& def = m_slip->GetFieldTable().At(static_cast<size_t>(m_slip->GetFieldTable().IndexOfId(ref.id)));
        switch (def.kind) {
        case FieldKind::Amount: return m_slip->GetAmount(ref.id, ref.row);
        case FieldKind::Integer: return m_slip->GetInt(ref.id, ref.row);
        case FieldKind::Flag: return m_slip->GetFlag(ref.id, ref.row) ? 1.0 : 0.0;
        case FieldKind::Text: {
            // A province of employment given by its code; other texts count as set.
            CString text = m_slip->GetText(ref.id, ref.row);
            if (int p = getProvince(text); p != 0) return p;
            text.Trim();
            return text.IsEmpty() ? missing : 1.0;
        }
        case FieldKind::Date: return m_slip->IsFieldEmpty(ref.id, ref.row) ? missing : 1.0;
        }
        return missing;
    }

    const SlipKeyMap& m_keys;
    const CFieldForm* m_slip;
};

void AddT3(STRUCT_SLIPS_TOTAL& t, const SlipReader& s) {
    const double a = s("a"), f = s("f");
    t.t3A += a;
    if (Present(a)) t.t3APresent = 1;
    t.t3ALessRep1 += a - s.Rep(1);
    if (s.Flag(1)) t.t3AFlag1 += a;
    t.t3B += s("b");
    t.t3C += s("c");
    t.t3D += s("d");
    if (!s.Flag(2)) t.t3DNotFlag2 += s("d");
    t.t3E += s("e");
    t.t3F += f;
    t.t3FLessRep2 += PositivePart(f - s.Rep(2));
    for (int i = 0; i < SlipSlot::T3Slots; ++i) t.t3Rep[i] += s.Rep(i + 1);
}

// The income kind of a T4's employment code (box 29): 11, a placement or
// employment agency worker, is kind 0; 12, a driver of a taxi or other
// passenger vehicle, kind 1; 13, a barber or hairdresser, kind 2. Any other
// code, or none, is no kind (-1).
int T4IncomeKind(const CTaxData_Form& slip) {
    constexpr DWORD kEmploymentCode = 29;
    const auto* fields = dynamic_cast<const CFieldForm*>(&slip);
    if (!fields || !fields->HasField(kEmploymentCode)) return -1;
    CString code = fields->GetText(kEmploymentCode);
    code.Trim();
    if (code == "11") return 0;
    if (code == "12") return 1;
    if (code == "13") return 2;
    return -1;
}

void AddT4(STRUCT_SLIPS_TOTAL& t, const SlipReader& s, const CTaxData_Form& slip) {
    const double b14 = s("14"), b16 = s("16"), b22 = s("22"), b26 = s("26");
    const bool quebec = s.Selector("province") == kProvinceQuebec;
    const bool quebecNoCpp = quebec && !Positive(b16);
    const bool eiExempt = s.Mark("eiExempt");
    const bool cppExempt = s.Mark("cppExempt");

    t.t4Box14 += b14;
    if (quebecNoCpp)
        ++t.t4CountQuebecNoCpp;
    else
        ++t.t4CountOthers;
    if (quebec) {
        t.t4Box14Quebec += b14;
        if (Positive(s("r"))) {
            t.t4QuebecRBox14 += b14;
            t.t4QuebecRBox66 += s("66");
            t.t4QuebecRBox67 += s("67");
        }
    } else {
        t.t4Box14Others += b14;
    }
    if (!Present(b16) && quebec) {
        t.t4Box26QuebecNoCpp += b26;
        if (cppExempt) t.t4CppExemptAmongQuebecNoCpp = 1;
    } else {
        t.t4Box26Others += b26;
        if (cppExempt) t.t4CppExemptAmongOthers = 1;
    }
    if (eiExempt) {
        t.t4Box14EiExempt += b14;
        t.t4Box55EiExempt += s("55");
    } else {
        t.t4AllEiExempt = 0;
    }
    if (s.Mark("t4f")) {
        t.t4FishingSeen = 1;
        if (Positive(b22)) t.t4FishingBox14Taxed += b14;
    }
    if (Positive(b22) && !Present(b14)) t.t4Box6667NoIncomeTaxed += PositivePart(s("66")) + PositivePart(s("67"));
    if (!t.exemptIncome) {
        auto* t4 = dynamic_cast<const CSlipData_T4*>(&slip);
        t.exemptIncome = t4 && t4->containIndianItem() ? 1 : 0;
    }

    t.t4Box16 += b16;
    t.t4Box18 += s("18");
    t.t4Box20 += s("20");
    t.t4Box22 += b22;
    // Insurable earnings: box 24, or box 14 when box 24 is blank on a slip
    // whose employment is not exempt from EI (the employer leaves it blank
    // when they equal the employment income).
    const double b24 = s("24");
    t.t4Box24 += b24;
    t.t4InsurableEarnings += Present(b24) ? b24 : eiExempt ? 0.0 : b14;
    if (int kind = T4IncomeKind(slip); kind >= 0) {
        t.t4IncomeKindSeen[kind] = 1;
        t.t4IncomeKindAmount[kind] += b14;
    }
    t.t4Amount1 += s.Amount(1);
    if (int sel = s.Selector("splitKind"); sel == 0 || sel == 1) t.t4SplitAmount[sel] += s("splitAmount");
    t.t4Amount2 += s.Amount(2);
    t.t4Amount3 += s.Amount(3);
    t.t4Box42 += s("42");
    t.t4Box39 += s("39");
    t.t4Box44 += s("44");
    t.t4Box46 += s("46");
    t.t4Box41 += s("41");
    t.t4Box52 += s("52");
    t.t4Box55 += s("55");
    t.t4Box17 += s("17");
    t.t4Box26 += b26;
    t.t4R += s("r");
    t.t4Box66 += s("66");
    t.t4Box67 += s("67");
    t.t4Box71 += s("71");
    t.t4Box30 += s("30");
    t.t4Box43 += s("43");
    for (int i = 0; i < 3; ++i) t.t4Further[i] += s.Amount(7 + i);
}

void AddT5(STRUCT_SLIPS_TOTAL& t, const SlipReader& s, bool senior) {
    t.t5After10 += s("c10");
    t.t5After11 += s("c11");
    t.t5After12 += s("c12");
    for (int i = 0; i < 8; ++i) t.t5Rep[i] += s.Rep(i + 1);
    (s.Flag(1) ? t.t5HFlagSet : t.t5HFlagClear) += s("h");
    t.t5I += s("c18");
    // Amount j counts as the first total unless flag 2 is clear and the
    // person is under 65.
    ((s.Flag(2) || senior) ? t.t5JSeniorOrFlag2 : t.t5JOther) += s("j");
    t.t5After24 += s("c24");
    t.t5After25 += s("c25");
    t.t5After26 += s("c26");
}

void AddT4E(STRUCT_SLIPS_TOTAL& t, const SlipReader& s) {
    const double b14 = s("14"), b18 = s("18");
    if (Positive(s("7"))) t.t4eBox7 = s("7");
    t.t4eBox14LessBox18 += PositivePart(b14 - b18);
    if (Present(s("23"))) t.t4eBox14LessBox18Box23 += PositivePart(b14 - b18);
    t.t4eBox15 += s("15");
    if (Positive(s("7"))) t.t4eBox15Repayable += s("15");
    t.t4eBox17 += s("17");
    t.t4eBox18 += b18;
    t.t4eBox20 += s("20");
    t.t4eBox21 += s("21");
    t.t4eBox22 += s("22");
    t.t4eBox23 += s("23");
    t.t4eAmount1 += s.Amount(1);
    // Box 30, the total repayment, is the sum of boxes 26 (benefits
    // overpaid and recovered) and 27 (the tax deducted on them reversed): a
    // slip typed with the parts only still repays their total.
    t.t4eBox30 += Present(s("30")) ? s("30") : s("26") + s("27");
    t.t4eBox33 += s("33");
    t.t4eAmount2 += s.Amount(2);
    if (Present(s("22"))) t.t4eBox14WithBox22 += b14;
    if (s.Mark("exempt")) {
        t.t4eBox18Exempt += b18;
        t.exemptIncome = 1;
    }
}

void AddT4RSP(STRUCT_SLIPS_TOTAL& t, const SlipReader& s) {
    (s.Flag(1) ? t.t4rspBox16Flag1 : t.t4rspBox16Others) += s("16");
    t.t4rspBox18 += s("18");
    t.t4rspBox20 += s("20");
    t.t4rspBox22 += s("22");
    t.t4rspBox25 += s("25");
    t.t4rspBox26 += s("26");
    t.t4rspBox27 += s("27");
    const double b28 = s("28");
    if (b28 > 0) t.t4rspBox28Positive += b28;
    if (b28 < 0) t.t4rspBox28Negative -= b28;
    t.t4rspBox30 += s("30");
    t.t4rspBox34 += s("34");
    if (s.Mark("24")) t.t4rspBox24Set += s("20") + s("22") + s("26");
}

// Keeps the greater value when the slip's exceeds it by a cent or more.
void KeepGreatest(double& kept, double value) {
    if (fedcalc::exceeds(value, kept)) kept = value;
}

void AddT4AP(STRUCT_SLIPS_TOTAL& t, const SlipReader& s) {
    const double b14 = s("14"), b18 = s("18");
    t.t4apBox14 += b14;
    if (Positive(b14) && s.Mark("mark14")) t.t4apBox14Marked = 1;
    t.t4apBox15 += s("15");
    t.t4apBox16 += s("16");
    t.t4apBox17 += s("17");
    t.t4apBox18 += b18;
    t.t4apBox19 += s("19");
    t.t4apBox20LessBox18 += s("20") - b18;
    if (Present(b14) || Present(s("16"))) {
        KeepGreatest(t.t4apMaxBox21, s("21"));
        if (!s.Flag(2)) KeepGreatest(t.t4apMaxBox21NotFlag2, s("21"));
        KeepGreatest(t.t4apMaxBox23, s("23"));
        if (!s.Flag(2)) KeepGreatest(t.t4apMaxBox23NotFlag2, s("23"));
    }
    t.t4apBox22 += s("22");
    if (s.Mark("exempt")) {
        t.t4apBox20Exempt += s("20");
        t.exemptIncome = 1;
    }
    if (Present(b18) || Present(s("22"))) t.t4apBox18With18Or22 += b18;
}

void AddT4A(STRUCT_SLIPS_TOTAL& t, const SlipReader& s, bool senior) {
    const bool seniorRule = s.Flag(1) || senior;
    t.t4aBox16 += s("16");
    t.t4aBox18 += s("18");
    t.t4aBox20 += s("20");
    t.t4aBox22 += s("22");
    (seniorRule ? t.t4aBox24Senior : t.t4aBox24Other) += s("24");
    if (s.Flag(2)) t.t4aBox24Flag2 += s("24");
    if (!s.Flag(3)) t.t4aBox28 += s("28");
    t.t4aBox32 += s("32");
    t.t4aAmount1 += s.Amount(1);
    t.t4aAmount2 += s.Amount(2);
    t.t4aBox104Less += PositivePart(s("104") - s("104less"));
    t.t4aAmount3 += s.Amount(3);
    if (!s.Flag(4)) t.t4aBox30 += s("30");
    t.t4aBox34 += s("34");
    if (!s.Flag(5)) t.t4aAmount4 += s.Amount(4);
    t.t4aBox40 += s("40");
    t.t4aBox42 += s("42");
    t.t4aBox46 += s("46");
    const double b105 = s("105");
    if (Positive(s("22")) && (!s.Flag(7) || !Present(s("16")))) {
        double withheld = s("18");
        if (Positive(b105) && !s.Flag(6)) withheld += PositivePart(b105 - 500);
        withheld += s("28") + s("30") + s("40") + s("107") + s("127");
        t.t4aIncomeTaxWithheld += withheld;
    }
    if (int sel = s.Selector("box124Kind"); sel == 0 || sel == 1) t.t4aBox124[sel] += s("124");
    t.t4aBox48 += s("48");
    (s.Flag(6) ? t.t4aBox105Flag6 : t.t4aBox105Others) += b105;
    t.t4aBox196 += s("196");
    // In the order of SlipSlot::T4ABox106 ... T4ABox131.
    static const char* const from106[14] = {"106", "107", "109", "amt5", "118", "119", "amt6",
                                            "125", "127", "128", "amt7", "amt8", "131", "amt9"};
    for (int i = 0; i < 14; ++i) t.t4aFrom106[i] += s(from106[i]);
    (seniorRule ? t.t4aSSenior : t.t4aSOther) += s("s");
    for (int i = 0; i < 6; ++i) t.t4aFurther[i] += s.Amount(10 + i);
    (seniorRule ? t.t4aTSenior : t.t4aTOther) += s("t");
    if (s.Mark("exempt")) t.exemptIncome = 1;
}

void AddT2202(STRUCT_SLIPS_TOTAL& t, const SlipReader& s) {
    bool sessions = false;
    for (int p = 1; p <= 4; ++p) {
        const std::string n = std::to_string(p);
        const double partTime = s("partTimeMonths" + n), fullTime = s("fullTimeMonths" + n), fees = s("fees" + n);
        sessions = sessions || Present(partTime) || Present(fullTime) || Present(fees);
        t.t2202PartTimeMonths[p - 1] += partTime;
        t.t2202FullTimeMonths[p - 1] += fullTime;
        (Present(partTime) ? t.t2202FeesPartTime : t.t2202FeesOther) += fees;
    }
    if (sessions) return;
    // A slip typed from its totals alone (boxes 24, 25 and 26): one period.
    const double partTime = s("24");
    t.t2202PartTimeMonths[0] += partTime;
    t.t2202FullTimeMonths[0] += s("25");
    (Present(partTime) ? t.t2202FeesPartTime : t.t2202FeesOther) += s("26");
}

void AddT5007(STRUCT_SLIPS_TOTAL& t, const SlipReader& s) {
    if (s.Mark("exempt")) {
        t.t5007Box10Exempt += s("10");
        t.exemptIncome = 1;
    } else {
        t.t5007Box10 += s("10");
    }
    t.t5007Box11 += s("11");
    if (s.Selector("kind") == 3) {
        const double ratio = s("ratio");
        if (fedcalc::exceeds(t.t5007MinRatio, ratio)) t.t5007MinRatio = ratio;
        if (Present(s("11"))) t.t5007Kind3Box11 = 1;
    }
}

// Where the boxes of the 2019 T5013 slip go (the slip's instructions to the
// recipient, T5013-INST, and the 2019 guide, lines 12200 to 14300): a
// limited partner's business income (104) on line 12200, rental income
// (107, 110; gross 117) on line 12600 (12599), business, professional,
// commission, farming and fishing income (116, 120, 122, 124, 126; a
// limited partner's farming and fishing 101, 103) on lines 13500 to 14300
// and their gross amounts (118, 121, 123, 125, 127) on lines 13499 to
// 14299; the taxable dividends (133 eligible, 130 other) and the foreign
// dividend and interest income (135) through Schedule 4, the foreign tax
// paid on it (171) to T2209. Interest (128) and capital gains (151) have
// slots of their own.
// Federal political contributions (184) are claimed on line 40900 (CRA,
// "Federal political contributions, line 40900 - total contributions and
// line 41000 - tax credit", 2019: no receipt is needed for the amounts in
// box 184 of the T5013 slip); the Part XII.2 tax credit (209) on line 45600
// beside T3 box 38 (CRA, "Line 45600 - Part XII.2 trust tax credit": the
// total of box 38 of the T3 slips and box 209 of the T5013 slips).
// Information only, posted nowhere: boxes 001 to 006 and the totals 010 to
// 040, which the CRA uses to reconcile the amounts reported (T5013-INST,
// "Identification"), and the functional currency code (205). The other
// boxes stay unposted: no 2019 source at hand names their line, so the
// preparer enters them where they go.
struct T5013BoxSlot {
    int box;
    int slot;
};
constexpr T5013BoxSlot kT5013Boxes[] = {
    {104, SlipSlot::T5013Line12200}, {117, SlipSlot::T5013Line12599}, {107, SlipSlot::T5013Line12600},
    {110, SlipSlot::T5013Line12600}, {118, SlipSlot::T5013Line13499}, {116, SlipSlot::T5013Line13500},
    {121, SlipSlot::T5013Line13699}, {120, SlipSlot::T5013Line13700}, {123, SlipSlot::T5013Line13899},
    {122, SlipSlot::T5013Line13900}, {125, SlipSlot::T5013Line14099}, {124, SlipSlot::T5013Line14100},
    {101, SlipSlot::T5013Line14100}, {127, SlipSlot::T5013Line14299}, {126, SlipSlot::T5013Line14300},
    {103, SlipSlot::T5013Line14300}, {133, SlipSlot::T5013EligibleDividends},
    {130, SlipSlot::T5013OtherDividends}, {135, SlipSlot::T5013ForeignIncome}, {171, SlipSlot::T5013ForeignTax},
    {184, SlipSlot::T5013PoliticalContributions}, {209, SlipSlot::T5013PartXII2Credit},
};

// A T5013 box: the slip's own field of that number, plus every "other
// information" row that names the box.
double T5013Box(const CFieldForm& slip, int box) {
    constexpr DWORD kOtherCode = 900, kOtherAmount = 901;
    double amount = slip.HasField(static_cast<DWORD>(box)) ? slip.GetAmount(static_cast<DWORD>(box)) : 0.0;
    const FieldTable& table = slip.GetFieldTable();
    const int codeIndex = table.IndexOfId(kOtherCode);
    if (codeIndex >= 0 && slip.HasField(kOtherAmount))
        for (int row = 0; row < table.At(static_cast<size_t>(codeIndex)).rows; ++row)
            if (SlipCodeNumber(slip.GetText(kOtherCode, row)) == box) amount += slip.GetAmount(kOtherAmount, row);
    return amount;
}

void AddT5013(STRUCT_SLIPS_TOTAL& t, const SlipReader& s, const CTaxData_Form& form) {
    const double share = (s.Has("share") ? s("share") : 100.0) / 100.0;
    if (const auto* slip = dynamic_cast<const CFieldForm*>(&form)) {
        for (const T5013BoxSlot& b : kT5013Boxes) t.t5013Line[b.slot] += T5013Box(*slip, b.box) * share;
        // Interest and capital gains entered as other information join
        // the slip's own boxes 128 and 151.
        t.t5013A += (T5013Box(*slip, 128) - slip->GetAmount(128)) * share;
        t.t5013M += (T5013Box(*slip, 151) - slip->GetAmount(151)) * share;
    }
    auto v = [&](const char* key) { return s(key) * share; };
    t.t5013A += v("a");
    t.t5013B += v("b");
    t.t5013C += v("c");
    t.t5013D += v("d");
    t.t5013E += v("e");
    t.t5013F += v("f");
    t.t5013G += v("g");
    for (int i = 0; i < 7; ++i) t.t5013Rep[i] += s.Rep(i + 1) * share;
    t.t5013H += v("h");
    t.t5013I += v("i");
    t.t5013J += v("j");
    (s.Flag(1) ? t.t5013KFlagSet : t.t5013KFlagClear) += v("k");
    t.t5013L += v("l");
    t.t5013M += v("m");
    t.t5013N += v("n");
    for (int i = 0; i < 3; ++i) t.t5013Rep2[i] += s.Rep2(i + 1) * share;
}

// The NR4 gross income's slot by the T1 line of its income code; -1 when
// the code names no line.
int NR4IncomeCodeSlot(int code) {
    switch (NR4IncomeCodeLine(code)) {
    case 11500: return SlipSlot::NR4Line11500;
    case 12900: return SlipSlot::NR4Line12900;
    case 13000: return SlipSlot::NR4Line13000;
    default: return -1;
    }
}

void AddT4RIF(STRUCT_SLIPS_TOTAL& t, const SlipReader& s, bool senior) {
    const bool seniorRule = s.Flag(1) || senior;
    const double b16 = s("16"), b22 = s("22"), b28 = s("28");
    (seniorRule ? t.t4rifBox16Senior : t.t4rifBox16Other) += b16;
    t.t4rifBox18 += s("18");
    (seniorRule ? t.t4rifBox20Senior : t.t4rifBox20Other) += s("20");
    if (Positive(b22)) {
        if (s.Flag(1) || (s.Flag(2) && senior)) {
            t.t4rifBox22NotEligible += b22;
        } else {
            t.t4rifBox22Eligible += b22;
            if (Positive(b28)) t.t4rifWithBox28 += b22;
        }
    } else if (b22 < 0) {
        t.t4rifBox22Negative -= b22;
    }
    if (!seniorRule && Positive(b28)) t.t4rifWithBox28 += b16;
    t.t4rifBox24 += s("24");
    t.t4rifBox28 += b28;
    if (Present(b16)) t.pensionTaxWithheld += b28;
}

void AddSlip(STRUCT_SLIPS_TOTAL& t, int type, const CTaxData_Form& slip, bool senior) {
    const SlipReader s(type, slip);
    switch (type) {
    case kSlipT4: AddT4(t, s, slip); break;
    case kSlipT4A:
        AddT4A(t, s, senior);
        if (Present(s("16"))) t.pensionTaxWithheld += s("22");
        break;
    case kSlipT4AP: AddT4AP(t, s); break;
    case kSlipT4RSP: AddT4RSP(t, s); break;
    case kSlipT4E: AddT4E(t, s); break;
    case kSlipT4AOAS:
        for (int i = 0; i < 6; ++i) t.t4aoasBox[SlipSlot::OasBox18 + i] += s(std::to_string(18 + i));
        break;
    case kSlipT4RIF: AddT4RIF(t, s, senior); break;
    case kSlipT5: AddT5(t, s, senior); break;
    case kSlipT3: AddT3(t, s); break;
    case kSlipT5003: t.t5003Amount += s.Amount(1); break;
    case kSlipT5007: AddT5007(t, s); break;
    case kSlipT5013: AddT5013(t, s, slip); break;
    case kSlipT4PS:
        for (int i = 0; i < 13; ++i) t.t4psAmount[i] += s.Amount(i + 1);
        break;
    case kSlipT4ARCA:
        for (int i = 0; i < 7; ++i) t.t4arcaAmount[i] += s.Amount(i + 1);
        break;
    case kSlipT5006:
        t.t5006Difference[0] += PositivePart(s.Amount(1) - s.Amount(2));
        t.t5006Difference[1] += PositivePart(s.Amount(3) - s.Amount(4));
        t.t5006Amount += s.Amount(5);
        break;
    case kSlipRC62:
        t.rc62Box10 += s("10");
        t.rc62Box12 += s("12");
        break;
    case kSlipRC210: t.rc210Box10 += s("10"); break;
    case kSlipMBShelter: t.mbShelterAmount += s.Amount(1); break;
    case kSlipPRPP:
        for (int i = 0; i < 5; ++i) t.prppAmount[i] += s.Amount(i + 1);
        break;
    case kSlipT1204:
        t.t1204Box82 += s("82");
        t.t1204Box84 += s("84");
        ++t.t1204Count;
        break;
    case kSlipNR4: {
        const double rate = s.Has("rate") ? s("rate") : 1.0;
        for (int i = 0; i < 4; ++i) t.nr4Amount[i] += s.Amount(i + 1) * rate;
        const CFieldForm* nr4 = dynamic_cast<const CFieldForm*>(&slip);
        constexpr DWORD kIncomeCode = 14;
        const int slot = NR4IncomeCodeSlot(nr4 && nr4->HasField(kIncomeCode) ? SlipCodeNumber(nr4->GetText(kIncomeCode)) : 0);
        (slot < 0 ? t.nr4GrossUnplaced : t.nr4GrossByLine[slot]) += s.Amount(SlipSlot::NR4Box16 + 1) * rate;
        break;
    }
    case kSlipT2202:
        if (dynamic_cast<const TaxData_Slip_T2202*>(&slip)) AddT2202(t, s);
        break;
    default: break;  // 12, 19, 20 and unknown types add nothing
    }
}

template <class... D>
bool AnyPresent(D... values) {
    return (Present(values) || ...);
}

}  // namespace

void CIndividualTaxData2004::CalculateSlipsTotal(STRUCT_SLIPS_TOTAL& t, std::vector<int>& requiredForms) {
    if (m_slips.empty()) return;
    // A section 216 return has no T1: its person counts as under 65.
    const CTaxData_Form* t1 = GetForm(1, false);
    auto* t1New = dynamic_cast<const TaxData_T1New*>(t1);
    const bool senior = t1New && t1New->IsAgeNotUnder65();

    for (auto& e : m_slips)
        if (e->slip) e->slip->Calculate02();
    for (auto& e : m_slips)
        if (e->slip) AddSlip(t, e->slipType, *e->slip, senior);

    // The first 500 of the T4A box 105 amounts is taken once from the sum.
    t.t4aBox105Over500 = PositivePart(t.t4aBox105Others - 500);
    if (t.t4aFrom106[0] > 10000) t.t4aBox28 += t.t4aFrom106[0] - 10000;

    auto require = [&](int type) {
        GetForm(type, true);
        requiredForms.push_back(type);
    };
    const bool hasT4 = GetSlipCount(kSlipT4) > 0;

    if (AnyPresent(t.t3A, t.t3Rep[SlipSlot::T3Box30], t.t3Rep[SlipSlot::T3Box37])) {
        require(kFormSch3);
        GetForm(kFormT936, true);  // comes with Schedule 3, not listed
    }
    if (AnyPresent(t.t3E, t.t3Rep[SlipSlot::T3Box23])) require(kFormSch4);
    if (AnyPresent(t.t3Rep[SlipSlot::T3Box25], t.t3Rep[SlipSlot::T3Box34], t.t3Rep[SlipSlot::T3Box24],
                   t.t3Rep[SlipSlot::T3Box33]))
        require(kFormT2209);
    if (hasT4 && (Positive(t.t4Box17) || Positive(t.t4Box26QuebecNoCpp)))
        require(kFormRC381);
    else if (hasT4 && (Positive(t.t4Box16) || Positive(t.t4Box26Others)))
        require(kFormSch8);
    if (hasT4 && (Positive(t.t4Box18) || Positive(t.t4Box24) || Positive(t.t4Box55))) require(kFormT2204);
    if (Present(t.t4Box46)) require(kFormSch9);
    if (AnyPresent(t.t5After11, t.t5After25, t.t5Rep[SlipSlot::T5Box13], t.t5Rep[SlipSlot::T5Box14], t.t5Rep[SlipSlot::T5Box15], t.t5HFlagClear, t.t5JOther))
        require(kFormSch4);
    if (Present(t.t5I)) require(kFormSch3);
    bool t2202Any = Present(t.t2202FeesPartTime) || Present(t.t2202FeesOther);
    for (int i = 0; i < 4; ++i) t2202Any = t2202Any || Present(t.t2202PartTimeMonths[i]) || Present(t.t2202FullTimeMonths[i]);
    if (t2202Any) require(kFormSch11);
    if (Present(t.t5Rep[SlipSlot::T5Box16])) require(kFormT2209);
    if (AnyPresent(t.t4rspBox25, t.t4rspBox27)) require(kFormSch7);
    if (Present(t.t4aBox40)) require(kFormT1172);
    if (Present(t.t4aBox46)) require(kFormSch9);
    if (Present(t.t5013M)) require(kFormSch3);
    if (AnyPresent(t.t5013A, t.t5013B, t.t5013D, t.t5013Rep[0], t.t5013Rep[2], t.t5013Rep[5], t.t5013H, t.t5013J,
                   t.t5013KFlagClear, t.t5013KFlagSet, t.t5013L))
        require(kFormSch4);
    if (AnyPresent(t.t5013Line[SlipSlot::T5013EligibleDividends], t.t5013Line[SlipSlot::T5013OtherDividends],
                   t.t5013Line[SlipSlot::T5013ForeignIncome]))
        require(kFormSch4);
    if (Present(t.t5013Line[SlipSlot::T5013ForeignTax])) require(kFormT2209);
    if (std::any_of(t.t4psAmount, t.t4psAmount + 6, Present)) require(kFormSch4);
    if (Present(t.t4psAmount[SlipSlot::T4PSBox30])) require(kFormSch3);
    if (Present(t.t4psAmount[SlipSlot::T4PSBox40])) require(kFormT2209);
    if (t.exemptIncome) require(kFormT90);
}
