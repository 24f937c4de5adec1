#include "zedev/ReturnLines.h"

#include <cmath>
#include <initializer_list>

#include "model/IndividualTaxData2004.h"
#include "model/TaxObjVisitors.h"
#include "platform/fedcalc/Money.h"
#include "platform/forms/FederalForms.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/T1Fields.h"
#include "zedev/FormValues.h"

namespace {

bool Present(double v) { return fedcalc::isPresent(v); }
bool Absent(double v) { return !fedcalc::isPresent(v); }
bool AboveOne(double v) { return std::fabs(v) > 0.99999999; }

bool InMap(const NetfileGenObjParamStru& p, int code) { return p.m_collected && p.m_collected->count(code) != 0; }
bool AnyInMap(const NetfileGenObjParamStru& p, std::initializer_list<int> codes) {
    for (int c : codes)
        if (InMap(p, c)) return true;
    return false;
}

// Whole dollars rounded when the amount is above 1, else the literal 1.
void WriteRoundedOrOne(NetfileGenObjParamStru& p, int code, double amount) {
    if (AboveOne(amount))
        WriteDollarsLine(p, code, RoundHalfAwayFromZero(amount), amount);
    else
        WriteLiteralOneLine(p, code);
}

// Whole dollars from the nudge and truncation; the map keeps the amount.
void WriteTruncated(NetfileGenObjParamStru& p, int code, double amount) {
    WriteDollarsLine(p, code, TruncateToInt32(NudgeAwayFromZero(amount)), amount);
}

void WritePair(NetfileGenObjParamStru& p, const TaxData_T1New& t1, int gross, int net) {
    WriteRoundedOrOne(p, gross, FieldAmount(t1, gross));
    WriteRoundedOrOne(p, net, FieldAmount(t1, net));
}

// The four tables of the multiple-jurisdiction step, indexed by province
// (0 the federal entry).
constexpr int kT2203Codes[4][14] = {
    {0, 5620, 0, 5686, 5931, 5615, 5617, 5676, 5677, 0, 5616, 0, 5619, 0},
    {0, 5627, 0, 5687, 5932, 5622, 5624, 5678, 5679, 0, 5623, 0, 5626, 0},
    {318, 5641, 5642, 5689, 5934, 5636, 5638, 5682, 5683, 5639, 5637, 0, 5640, 5944},
    {324, 5779, 5780, 5690, 0, 5774, 5776, 5796, 5797, 0, 5775, 0, 0, 5945},
};

}  // namespace

int32_t RoundWholeAmount(double x) {
    if (x < -0.5 && (-0.5 - x) >= 0.009) return TruncateToInt32(x - 0.5);
    if (x >= 1.0 || (1.0 - x) < 0.009) return TruncateToInt32(x + 0.5);
    return 1;
}

void WriteT2203ProvinceLines(CIndividualTaxData2004& person, NetfileGenObjParamStru& p) {
    if (!person.GetForm(kFormT2203, false)) return;
    for (const auto& table : kT2203Codes) {
        bool formWroteOne = false;
        for (int code : table)
            if (code != 0 && InMap(p, code)) formWroteOne = true;
        if (!formWroteOne) continue;
        for (int i = 0; i < 14; ++i) {
            const int code = table[i];
            if (code == 0 || InMap(p, code)) continue;
            if (i == 0 || person.IsProvinceActiveByBusinessIncome(i)) WriteLiteralOneLine(p, code);
        }
    }
}

void WriteReturnLines(CIndividualTaxData2004& person, BYTE flags, NetfileGenObjParamStru& p) {
    CNetfileGenObj forms;
    person.VisitForms(forms, &p);
    if (!person.IsNonResident()) WriteT2203ProvinceLines(person, p);

    auto* t1 = dynamic_cast<TaxData_T1New*>(person.GetForm(kFormT1, false));
    if (t1) {
        const double employment = FieldAmount(*t1, 10100);
        // 1-3: the CPP marks of a low-earning self-employed person.
        const int age = t1->GetAge();
        if (Present(FieldAmount(*t1, T1F::CPPAmounts, 4)) && Absent(FieldAmount(*t1, T1F::CPPAmounts, 0)) && Present(employment) &&
            employment <= 3500.0 - 0.009 && t1->HasSelfEmploymentIncome() && age >= 18 && age <= 70) {
            WriteCentsLine(p, 22215, 0.01);
            WriteCentsLine(p, FieldFlag(*t1, T1F::CPPNotQPP) ? 30800 : 50310, 0.01);
            if (Absent(FieldAmount(*t1, T1F::T2204Remainder)) && Present(FieldAmount(*t1, T1F::T2204Amount)))
                WriteCentsLine(p, 31200, 0.01);
        }
        // 4: employment income without a CPP schedule.
        if (employment >= 0.009 && !person.HasForm(kFormRC381) && !person.HasForm(kFormSch8)) {
            WriteLiteralOneLine(p, 50340);
            WriteLiteralOneLine(p, 50339);
        }
        // 5-10: the self-employment pairs.
        if (person.HasRentalIncome()) WritePair(p, *t1, 12599, 12600);
        if (person.HasBusinessIncome()) WritePair(p, *t1, 13499, 13500);
        if (person.HasFishingIncome()) WritePair(p, *t1, 14299, 14300);
        if (person.HasFarmingIncome()) WritePair(p, *t1, 14099, 14100);
        if (person.HasCommissionIncome()) WritePair(p, *t1, 13899, 13900);
        if (person.HasProfessionalIncome()) WritePair(p, *t1, 13699, 13700);
        // 11: no income at all.
        if (Absent(FieldAmount(*t1, 15000)) &&
            !AnyInMap(p, {10100, 10400, 11300, 11400, 11500, 11600, 11700, 11900, 12000, 12100, 12200, 12500, 12600,
                          12700, 12800, 12900, 13000, 13010, 13500, 13700, 13900, 14100, 14300, 14700}))
            WriteIntegerLine(p, 9915, 1);
        // 12-14: spouse marks.
        const bool hasSpouse = t1->HasSpouse();
        bool wrote55220 = false;
        if (hasSpouse && AnyInMap(p, {30400, 58160})) WriteIntegerLine(p, 55290, 1);
        if (!hasSpouse && (FieldFlag(*t1, T1F::SpouseSelfEmployed) ||
                           AnyInMap(p, {30300, 52300, 52630, 52670, 53680, 55370, 55380, 58120, 60900, 61580, 61880,
                                        61970, 9918}))) {
            WriteIntegerLine(p, 55220, 1);
            wrote55220 = true;
        }
        if (!hasSpouse && AnyInMap(p, {32600, 58640, 68020})) WriteIntegerLine(p, 57730, 1);
        // 15: taxable capital gains a form did not write.
        if (Present(FieldAmount(*t1, 12700)) && !InMap(p, 12700)) WriteRoundedOrOne(p, 12700, FieldAmount(*t1, 12700));
        // 16: the widowed person's Canada workers benefit mark.
        auto* sch6 = dynamic_cast<TaxData_Sch6*>(person.GetForm(kFormSch6, false));
        if (!wrote55220 && sch6 && sch6->isInNetfile() && FieldInt(*t1, T1F::MaritalStatus) == MARITAL_WIDOWED &&
            FormInt(*sch6, "EligibleSpouse") == 0)
            WriteIntegerLine(p, 55220, 1);
        // 17-18: line 55320.
        const double line55320 = FieldAmount(*t1, 55320);
        if (Present(FieldAmount(*t1, T1F::Cond55320A))) {
            if (FieldInt(*t1, T1F::Line55320Flag) != 0 && sch6 && FormInt(*sch6, "NoSpouseFlag") != 0)
                WriteLiteralOneLine(p, 55320);
            else if (AboveOne(line55320))
                WriteTruncated(p, 55320, line55320);
        } else if (Present(FieldAmount(*t1, T1F::Cond55320B)) && AboveOne(line55320)) {
            WriteTruncated(p, 55320, line55320);
        }
        // 19: child care expenses.
        if (person.HasForm(kFormT778) && FieldAmount(*t1, T1F::ChildCareCondition) >= 0.009) {
            const double earned = ChildCareOtherEarnedIncome(person);
            if (AboveOne(earned)) WriteTruncated(p, 55300, earned);
        }
        // 20: tax shelter.
        if (!person.HasForm(kFormT5004) && AboveOne(FieldAmount(*t1, 67650))) WriteTruncated(p, 67650, FieldAmount(*t1, 67650));
        // 21-22: minimum tax lines when no T691 is present.
        if (!person.HasForm(kFormT691)) {
            auto optional = [&](int code) {
                if (AboveOne(FieldAmount(*t1, code))) WriteTruncated(p, code, FieldAmount(*t1, code));
            };
            optional(67830);
            const double other = FieldAmount(*t1, 23200) - FieldAmount(*t1, T1F::Line23200Companion);
            if (other >= 0.009 || FieldAmount(*t1, 22100) > 0.99999999) {
                for (int code : {67820, 67860}) {
                    if (AboveOne(FieldAmount(*t1, code)))
                        WriteTruncated(p, code, FieldAmount(*t1, code));
                    else
                        WriteLiteralOneLine(p, code);
                }
            } else {
                optional(67820);
                optional(67860);
            }
            optional(67840);
            optional(67890);
        }
        // 23: cumulative net investment loss when no T936 is present.
        if (!person.HasForm(kFormT936)) {
            for (int code : {68080, 68100, 68110})
                if (AboveOne(FieldAmount(*t1, code))) WriteTruncated(p, code, FieldAmount(*t1, code));
            const double v5365 = FieldAmount(*t1, 5365);
            if (v5365 >= 0.009 && AboveOne(v5365)) WriteTruncated(p, 5365, v5365);
        }
        // 24: restricted farm loss.
        const double farmLoss = FieldAmount(*t1, T1F::FarmingLossAmount);
        if (person.HasFarmingIncome() && FieldInt(*t1, T1F::FarmingLossFlag) != 0 && farmLoss < 0.0 &&
            std::trunc(farmLoss) != 0.0)
            WriteTruncated(p, 54950, -std::trunc(farmLoss));
    }
    // 25: who prepared the return for a fee.
    if ((flags & 0x02) == 0) {
        int value = 1;
        if (person.HasForm(kFormRC71))
            value = 3;
        else if (t1 && FieldInt(*t1, 49000) == 2)
            value = 2;
        WriteIntegerLine(p, 49000, value);
    }
}
