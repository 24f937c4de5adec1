// The coupled-return optimiser (see CoupledOptimiser.h).
#include "calc/CoupledOptimiser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/LaterStages.h"
#include "calc/PersonCalcAdapter.h"
#include "calc/PersonCalcSupport.h"
#include "model/TaxDataYear2004.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/T1Fields.h"

namespace OF = OptimiserFields;

// ---- the threshold list

void IncomeThresholdList::Insert(double value) {
    m_values.insert(std::upper_bound(m_values.begin(), m_values.end(), value), value);
}

int IncomeThresholdList::CountAtOrBelow(double x) const {
    return static_cast<int>(std::upper_bound(m_values.begin(), m_values.end(), x) - m_values.begin());
}

void IncomeThresholdList::Dump() const {
    std::printf("print array - begin\n");
    for (double v : m_values)
        std::printf("%0.2f ", v);
    std::printf("\nprint array - end\n");
}

double IncomeThresholdList::SplitTransfer(IncomePosition taxpayer, IncomePosition spouse) const {
    const int cT = CountAtOrBelow(taxpayer.income), cS = CountAtOrBelow(spouse.income);
    // A is the person in the lower bracket; income moves from B to A.
    const bool taxpayerGives = cT > cS;
    IncomePosition a = taxpayerGives ? spouse : taxpayer;
    IncomePosition b = taxpayerGives ? taxpayer : spouse;
    const double sign = taxpayerGives ? 1.0 : -1.0;
    int nA = taxpayerGives ? cS : cT, nB = taxpayerGives ? cT : cS;
    double moved = 0;
    auto move = [&](double d) {
        a.income += d;
        a.movable += d;
        b.income -= d;
        b.movable -= d;
        moved += d;
    };
    while (nA != nB) {
        const double dA = ThresholdAt(nA) - a.income, dB = b.income - ThresholdAt(nB - 1);
        if (dB > dA) {
            if (dA > b.movable)
                return sign * (moved + b.movable);
            ++nA;
            move(dA);
        } else {
            if (dB > b.movable)
                return sign * (moved + b.movable);
            --nB;
            move(dB);
        }
    }
    if (nA == 0)
        return sign * moved;
    double back = a.income - ThresholdAt(nA - 1);
    if (nA < Size())
        back = std::min(back, ThresholdAt(nA) - b.income);
    back = std::min(back, a.movable);
    return sign * (moved - back);
}

// ---- helpers on the return

namespace {

CFieldForm* FormOf(CIndividualTaxData2004& p, int type, bool create) {
    return dynamic_cast<CFieldForm*>(p.GetForm(type, create));
}

double TaxableIncome(CIndividualTaxData2004& p) {
    CFieldForm* t1 = FormOf(p, 1, false);
    return t1 ? t1->GetAmount(26000) : 0.0;
}

// Writes the elected split into both persons' T1032, the taxpayer's first.
void WriteElectedSplit(CTaxDataYear2004& ret, double split) {
    for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()})
        FormOf(*p, OF::kT1032, true)->SetAmount(OF::kT1032ElectedSplit, split);
}

void WriteDonationShares(CFieldForm& taxpayerSch9, CFieldForm& spouseSch9, double taxpayerShare, double spouseShare) {
    taxpayerSch9.SetAmount(OF::kSch9SharedDonation, taxpayerShare);
    spouseSch9.SetAmount(OF::kSch9SharedDonation, spouseShare);
}

// The grid search both searches share: write(v) puts a candidate in place
// and answers the form to recalculate as the changed one.
template <class Write>
double GridSearch(CTaxDataYear2004& ret, double lower, double upper, double start, Write write) {
    double best = start;
    double bestTotal = FamilyRefundOrBalance(ret);
    double lo = lower, hi = upper;
    for (double step = 100; step > 0.01; step /= 10) {
        // Candidates counted by index so that a long pass does not drift.
        for (long i = 0;; ++i) {
            const double v = lo + static_cast<double>(i) * step;
            if (!(v < hi))
                break;
            CTaxData_Form* changed = write(v);
            ret.Recalculate(-1, changed);
            const double total = FamilyRefundOrBalance(ret);
            if (total < bestTotal) {
                bestTotal = total;
                best = v;
            }
        }
        lo = std::max(best - step, lower);
        hi = std::min(best + step, upper);
    }
    return best;
}

}  // namespace

double FamilyRefundOrBalance(CTaxDataYear2004& ret) {
    double taxpayer = 0, spouse = 0, total = 0;
    ret.GetRefundOrBalance(&taxpayer, &spouse, &total);
    return total;
}

// ---- the T1032 checks

bool GetT1032Warnings(CTaxDataYear2004& ret, CString& html) {
    CFieldForm* mine = FormOf(ret.Taxpayer(), OF::kT1032, false);
    CFieldForm* theirs = FormOf(ret.Spouse(), OF::kT1032, false);
    int n = 0;
    CString items;
    auto add = [&](const char* message) {
        ++n;
        CString item;
        item.Format("<h1 color=\"000000\">%0d) %s</h1><br>", n, message);
        items += item;
    };
    if ((mine == nullptr) != (theirs == nullptr))
        add("Please add form T1032 in both tax returns.");
    auto noMonths = [](CFieldForm* f) { return f && std::fabs(f->GetAmount(OF::kT1032Months)) < 0.009; };
    if (noMonths(mine) || noMonths(theirs))
        add("Please enter number of month in field 6803 in both T1032 forms.");
    if (n == 0)
        return true;
    const char* title = GetFormTitle(OF::kT1032);
    html = CString("<body face=DEFAULT_GUI_FONT bgcolor=COLOR_WHITE><br><h2 color=\"800000\">[") +
           CString(title ? title : "") + CString("]</h2><br>") + items + CString("</body>");
    return false;
}

// ---- the searches

void SearchPensionSplit(CTaxDataYear2004& ret, double maximum, double& split) {
    split = GridSearch(ret, 0.0, maximum, split, [&](double v) {
        WriteElectedSplit(ret, v);
        return ret.Taxpayer().GetForm(OF::kT1032, true);
    });
}

void SearchDonationSplit(CTaxDataYear2004& ret, double low, double high, double total, double& share) {
    CFieldForm& mine = *FormOf(ret.Taxpayer(), OF::kSch9, true);
    CFieldForm& theirs = *FormOf(ret.Spouse(), OF::kSch9, true);
    WriteDonationShares(mine, theirs, share, total - share);
    share = GridSearch(ret, low, high, share, [&](double v) {
        WriteDonationShares(mine, theirs, v, total - v);
        return static_cast<CTaxData_Form*>(&mine);
    });
}

// ---- the optimisation

namespace {

// A family total must drop by a cent to count as lower.
constexpr double kCent = 0.009;

// The optimiser's own fields on both returns: what a move changes and what
// taking it back restores.
struct AdjustmentState {
    double interest[2] = {}, gain[2] = {}, donation[2] = {}, split[2] = {};
    LONG election[2] = {};

    static AdjustmentState Take(CTaxDataYear2004& ret) {
        AdjustmentState s;
        int i = 0;
        for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()}) {
            if (CFieldForm* t1 = FormOf(*p, 1, false)) {
                s.interest[i] = t1->GetAmount(T1F::SharedInterestAdjustment);
                s.gain[i] = t1->GetAmount(T1F::SharedGainAdjustment);
            }
            if (CFieldForm* sch9 = FormOf(*p, OF::kSch9, false))
                s.donation[i] = sch9->GetAmount(OF::kSch9SharedDonation);
            if (CFieldForm* t1032 = FormOf(*p, OF::kT1032, false)) {
                s.split[i] = t1032->GetAmount(OF::kT1032ElectedSplit);
                s.election[i] = t1032->GetInt(OF::kT1032Election);
            }
            ++i;
        }
        return s;
    }
    // Writes the state back into the forms that exist (it creates none).
    void Put(CTaxDataYear2004& ret) const {
        int i = 0;
        for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()}) {
            if (CFieldForm* t1 = FormOf(*p, 1, false)) {
                t1->SetAmount(T1F::SharedInterestAdjustment, interest[i]);
                t1->SetAmount(T1F::SharedGainAdjustment, gain[i]);
            }
            if (CFieldForm* sch9 = FormOf(*p, OF::kSch9, false))
                sch9->SetAmount(OF::kSch9SharedDonation, donation[i]);
            if (CFieldForm* t1032 = FormOf(*p, OF::kT1032, false)) {
                t1032->SetAmount(OF::kT1032ElectedSplit, split[i]);
                t1032->SetInt(OF::kT1032Election, election[i]);
            }
            ++i;
        }
    }
};

// Makes a move on the recalculated copy and keeps it only when the family
// total, after a full recalculation, is lower by a cent at least; otherwise
// the move is taken back. Answers whether it was kept.
template <class Move>
bool KeepIfLower(CTaxDataYear2004& ret, Move move) {
    const AdjustmentState before = AdjustmentState::Take(ret);
    const double totalBefore = FamilyRefundOrBalance(ret);
    move();
    ret.Recalculate(-1, nullptr);
    if (FamilyRefundOrBalance(ret) <= totalBefore - kCent)
        return true;
    before.Put(ret);
    ret.Recalculate(-1, nullptr);
    return false;
}

}  // namespace

OptimiserOutcome OptimizeCoupledReturn(CTaxDataYear2004& ret, const OptimiserAmounts& in) {
    OptimiserOutcome outcome;
    if (!ret.IsCoupled())
        return outcome;
    CIndividualTaxData2004& tp = ret.Taxpayer();
    CIndividualTaxData2004& sp = ret.Spouse();
    CFieldForm* tpT1 = FormOf(tp, 1, true);
    CFieldForm* spT1 = FormOf(sp, 1, true);
    if (!tpT1 || !spT1)
        return outcome;

    IncomeThresholdList thresholds;
    {
        PersonCalcAdapter adapter(tp);
        std::vector<double> values;
        GetIncomeThresholds(adapter, values);
        for (double v : values)
            thresholds.Insert(v);
    }

    // Unclaimed interest, gains and donations start half on each return:
    // that start is the figure every move must beat.
    const double tpInterestAdj = in.unclaimedInterest / 2, spInterestAdj = in.unclaimedInterest - tpInterestAdj;
    const double tpGainAdj = in.unclaimedGain / 2, spGainAdj = in.unclaimedGain - tpGainAdj;
    tpT1->SetAmount(T1F::SharedInterestAdjustment, tpInterestAdj);
    spT1->SetAmount(T1F::SharedInterestAdjustment, spInterestAdj);
    tpT1->SetAmount(T1F::SharedGainAdjustment, tpGainAdj);
    spT1->SetAmount(T1F::SharedGainAdjustment, spGainAdj);
    CFieldForm& tpSch9 = *FormOf(tp, OF::kSch9, true);
    CFieldForm& spSch9 = *FormOf(sp, OF::kSch9, true);
    const double tpDonationAdj = in.unclaimedDonation / 2;
    WriteDonationShares(tpSch9, spSch9, tpDonationAdj, in.unclaimedDonation - tpDonationAdj);
    ret.Recalculate(-1, nullptr);
    const AdjustmentState start = AdjustmentState::Take(ret);
    outcome.familyBefore = FamilyRefundOrBalance(ret);

    const double TI = in.taxpayerInterest + tpInterestAdj, SI = in.spouseInterest + spInterestAdj;
    const double TG = in.taxpayerGain + tpGainAdj, SG = in.spouseGain + spGainAdj;
    double tpMovable = TI + TG, spMovable = SI + SG;

    // The pension that can be split counts as movable for its pensioner.
    double TP = 0, SP = 0;
    CFieldForm* tpT1032 = FormOf(tp, OF::kT1032, false);
    CFieldForm* spT1032 = FormOf(sp, OF::kT1032, false);
    const bool bothT1032 = tpT1032 && spT1032;
    if (bothT1032) {
        if (tpT1032->GetInt(OF::kT1032Role) == 0) {
            TP = tpT1032->GetAmount(OF::kT1032MaxSplit);
            tpMovable += TP;
        } else if (spT1032->GetInt(OF::kT1032Role) == 0) {
            SP = spT1032->GetAmount(OF::kT1032MaxSplit);
            spMovable += SP;
        }
        // A split typed but not elected counts as none.
        for (CFieldForm* f : {tpT1032, spT1032}) {
            if (f->GetInt(OF::kT1032Election) != 1)
                f->SetAmount(OF::kT1032ElectedSplit, 0);
            f->SetInt(OF::kT1032Election, 1);
        }
        ret.Recalculate(-1, nullptr);
    }
    const double donations = (in.taxpayerDonation + in.spouseDonation) + in.unclaimedDonation;

    // Bring both incomes into one bracket: the giver hands over interest,
    // then capital gains, then pension. The walk only looks at brackets, so
    // each hand-over is tried on the whole return and kept when the family
    // pays less (an age amount or OAS recovery can make it cost more).
    const double r = thresholds.SplitTransfer({TaxableIncome(tp), tpMovable}, {TaxableIncome(sp), spMovable});
    const bool taxpayerGives = r > 0;
    CFieldForm& giver = taxpayerGives ? *tpT1 : *spT1;
    CFieldForm& receiver = taxpayerGives ? *spT1 : *tpT1;
    double remaining = std::fabs(r);
    const double interest = taxpayerGives ? TI : SI, gain = taxpayerGives ? TG : SG, pension = taxpayerGives ? TP : SP;
    auto hand = [&](DWORD field, double held) {
        const double x = std::min(remaining, held);
        remaining -= x;
        if (x < kCent)
            return;
        KeepIfLower(ret, [&] {
            giver.SetAmount(field, giver.GetAmount(field) - x);
            receiver.SetAmount(field, receiver.GetAmount(field) + x);
        });
    };
    hand(T1F::SharedInterestAdjustment, interest);
    if (remaining > 0)
        hand(T1F::SharedGainAdjustment, gain);
    if (remaining > 0 && std::min(remaining, pension) >= kCent)
        KeepIfLower(ret, [&] { WriteElectedSplit(ret, std::min(remaining, pension)); });

    // The searches keep a candidate only when it beats the total before them.
    if (bothT1032) {
        double split = tpT1032->GetAmount(OF::kT1032ElectedSplit);
        SearchPensionSplit(ret, tpT1032->GetAmount(OF::kT1032MaxSplit), split);
        WriteElectedSplit(ret, split);
        ret.Recalculate(-1, tpT1032);
    }

    if (donations >= kCent) {
        // Every donation goes first to the person with the higher taxable income.
        const bool spouseReceives = TaxableIncome(tp) <= TaxableIncome(sp) - kCent;
        const bool pooled = KeepIfLower(ret, [&] {
            if (spouseReceives)
                WriteDonationShares(tpSch9, spSch9, -in.taxpayerDonation, in.unclaimedDonation + in.taxpayerDonation);
            else
                WriteDonationShares(tpSch9, spSch9, in.unclaimedDonation + in.spouseDonation, -in.spouseDonation);
        });
        bool allUsed = false;
        if (pooled) {
            PersonCalcAdapter adapter(spouseReceives ? sp : tp);
            allUsed = PersonCalcSupport(adapter).IsNonRefTaxCreditAllUsed();
        }
        if (!allUsed) {
            double share = tpSch9.GetAmount(OF::kSch9SharedDonation);
            SearchDonationSplit(ret, -in.taxpayerDonation, in.unclaimedDonation + in.spouseDonation,
                                in.unclaimedDonation, share);
            WriteDonationShares(tpSch9, spSch9, share, in.unclaimedDonation - share);
            ret.Recalculate(-1, &tpSch9);
        }
    }

    // Never worse than the start: where nothing lowered the family total by
    // a cent, the copy goes back to it.
    outcome.familyBest = FamilyRefundOrBalance(ret);
    if (!outcome.Improved()) {
        start.Put(ret);
        ret.Recalculate(-1, nullptr);
        outcome.familyBest = FamilyRefundOrBalance(ret);
    }
    const AdjustmentState end = AdjustmentState::Take(ret);
    outcome.interestMoved = start.interest[0] - end.interest[0];
    outcome.gainMoved = start.gain[0] - end.gain[0];
    outcome.donationMoved = start.donation[0] - end.donation[0];
    return outcome;
}

double BestPensionSplitAsItStands(CTaxDataYear2004& ret) {
    CFieldForm* tpT1032 = FormOf(ret.Taxpayer(), OF::kT1032, false);
    CFieldForm* spT1032 = FormOf(ret.Spouse(), OF::kT1032, false);
    if (!tpT1032 || !spT1032)
        return 0;
    CFieldForm* pensioner = tpT1032->GetInt(OF::kT1032Role) == 0 ? tpT1032 : spT1032;
    // The split the return uses now is the start: none unless elected.
    double split = pensioner->GetInt(OF::kT1032Election) == 1 ? pensioner->GetAmount(OF::kT1032ElectedSplit) : 0.0;
    for (CFieldForm* f : {tpT1032, spT1032}) {
        f->SetInt(OF::kT1032Election, 1);
        f->SetAmount(OF::kT1032ElectedSplit, split);
    }
    ret.Recalculate(-1, nullptr);
    SearchPensionSplit(ret, pensioner->GetAmount(OF::kT1032MaxSplit), split);
    WriteElectedSplit(ret, split);
    ret.Recalculate(-1, tpT1032);
    return split;
}
