// "Optimize Coupled Return": the optimiser runs on a working copy between
// the share dialog and the result dialog; only "Set T1032 and Close"
// writes into the user's return (the best pension split).
#include "document/OptimizeCommand.h"
#include "document/InstallPoint.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "document/TabWndDoc.h"
#include "document/WaitCursor.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/StringTable.h"
#include "platform/control/Prompt.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/T1Fields.h"

namespace OF = OptimiserFields;

namespace {

constinit InstallPoint<IOptimiserDialogs> g_dialogs;

constexpr int kSch3 = 4;
constexpr DWORD kSch3TaxableGain = 19900, kSch9Donations = 1, kT1032Eligible = 2;
constexpr int kSetT1032Election = 10322, kSetT1032Split = 10321;

CFieldForm* FormOf(CIndividualTaxData2004& p, int type) { return dynamic_cast<CFieldForm*>(p.GetForm(type, true)); }

double Clamp(double v, double high) { return std::min(std::max(v, 0.0), high); }

}  // namespace

IOptimiserDialogs* SetOptimiserDialogs(IOptimiserDialogs* dialogs) { return g_dialogs.Set(dialogs); }
IOptimiserDialogs* GetOptimiserDialogs() { return g_dialogs.Get(); }

void ShareAmounts::Load(CTaxDataYear2004& copy) {
    taxpayerName = copy.GetTaxpayerName();
    spouseName = copy.GetSpouseName();
    struct Side {
        CIndividualTaxData2004& p;
        double &interest, &gain, &donation;
    };
    for (Side s : {Side{copy.Taxpayer(), taxpayerInterest, taxpayerGain, taxpayerDonation},
                   Side{copy.Spouse(), spouseInterest, spouseGain, spouseDonation}}) {
        s.interest = FormOf(s.p, 1)->GetAmount(12100);
        s.gain = FormOf(s.p, kSch3)->GetAmount(kSch3TaxableGain);
        s.donation = FormOf(s.p, OF::kSch9)->GetAmount(kSch9Donations);
    }
    CFieldForm* mine = FormOf(copy.Taxpayer(), OF::kT1032);
    CFieldForm* theirs = FormOf(copy.Spouse(), OF::kT1032);
    taxpayerPension = taxpayerSharablePension = spousePension = spouseSharablePension = 0;
    if (mine->GetInt(OF::kT1032Role) == 0) {
        taxpayerPension = mine->GetAmount(kT1032Eligible);
        taxpayerSharablePension = mine->GetAmount(OF::kT1032MaxSplit);
    } else if (theirs->GetInt(OF::kT1032Role) == 0) {
        spousePension = theirs->GetAmount(kT1032Eligible);
        spouseSharablePension = theirs->GetAmount(OF::kT1032MaxSplit);
    }
}

void ShareAmounts::Adjust() {
    OptimiserAmounts& a = sharable;
    a.taxpayerInterest = Clamp(a.taxpayerInterest, taxpayerInterest);
    a.spouseInterest = Clamp(a.spouseInterest, spouseInterest);
    a.taxpayerGain = taxpayerGain >= 0.009 ? Clamp(a.taxpayerGain, taxpayerGain) : 0.0;
    a.spouseGain = spouseGain >= 0.009 ? Clamp(a.spouseGain, spouseGain) : 0.0;
    a.taxpayerDonation = Clamp(a.taxpayerDonation, taxpayerDonation);
    a.spouseDonation = Clamp(a.spouseDonation, spouseDonation);
}

bool ShareAmounts::CanOptimize() const {
    auto lossWhileOtherShares = [](double ownGain, double otherGain, double otherSharable) {
        return ownGain <= -0.009 && otherGain >= 0.009 && otherSharable >= 0.009;
    };
    return !lossWhileOtherShares(taxpayerGain, spouseGain, sharable.spouseGain) &&
           !lossWhileOtherShares(spouseGain, taxpayerGain, sharable.taxpayerGain);
}

OptimiserResult OptimiserResult::From(CTaxDataYear2004& copy) {
    OptimiserResult r;
    CFieldForm* tpT1 = FormOf(copy.Taxpayer(), 1);
    CFieldForm* spT1 = FormOf(copy.Spouse(), 1);
    r.taxpayerInterestAdj = tpT1->GetAmount(T1F::SharedInterestAdjustment);
    r.spouseInterestAdj = spT1->GetAmount(T1F::SharedInterestAdjustment);
    r.taxpayerGainAdj = tpT1->GetAmount(T1F::SharedGainAdjustment);
    r.spouseGainAdj = spT1->GetAmount(T1F::SharedGainAdjustment);
    CFieldForm* mine = FormOf(copy.Taxpayer(), OF::kT1032);
    CFieldForm* pensioner = mine->GetInt(OF::kT1032Role) == 0 ? mine : FormOf(copy.Spouse(), OF::kT1032);
    r.pensionSplit = pensioner->GetAmount(OF::kT1032ElectedSplit);
    r.pensionMaximum = pensioner->GetAmount(OF::kT1032MaxSplit);
    r.taxpayerDonationAdj = FormOf(copy.Taxpayer(), OF::kSch9)->GetAmount(OF::kSch9SharedDonation);
    r.spouseDonationAdj = FormOf(copy.Spouse(), OF::kSch9)->GetAmount(OF::kSch9SharedDonation);
    return r;
}

// ---- what the window says of the result

namespace {
CString Money(double v) {
    CString s;
    s.Format("$%.2f", v);
    return s;
}
}  // namespace

CString DescribeOptimiserResult(const OptimiserResult& r, const CString& taxpayer, const CString& spouse) {
    const OptimiserOutcome& o = r.outcome;
    CString text;
    if (!o.Improved()) {
        text = "Nothing the optimiser tried lowers the family's tax: the best result shown leaves every amount "
               "where it started.";
    } else {
        text = "The best result lowers the family's tax by " + Money(o.familyBefore - o.familyBest) + ". It assumes:";
        auto move = [&](double amount, const char* what) {
            if (std::fabs(amount) < 0.005) return;
            const CString& from = amount > 0 ? taxpayer : spouse;
            const CString& to = amount > 0 ? spouse : taxpayer;
            text += CString(" ") + Money(std::fabs(amount)) + " of " + what + " moved from " + from + " to " + to + ";";
        };
        move(o.interestMoved, "bank interest");
        move(o.gainMoved, "capital gains");
        move(o.donationMoved, "donations");
        if (r.pensionSplit >= 0.005) text += " a pension split of " + Money(r.pensionSplit) + ";";
        if (text.Right(1) == ";") text = text.Left(text.GetLength() - 1) + ".";
    }
    if (r.canSplit) {
        text += " \"Set T1032\" writes the best split for the return as it stands, " + Money(r.splitToWrite);
        const double saving = r.familyAsItStands - r.familyWithSplit;
        if (saving >= 0.009)
            text += ", which alone lowers the family's tax by " + Money(saving) + ".";
        else
            text += ", which changes nothing.";
    }
    return text;
}

// ---- the what-if window's logic

namespace {
CString FullName(CIndividualTaxData2004& p) {
    CString first, last;
    p.GetFirstName(first);
    p.GetLastName(last);
    return first + " " + last;
}
CString FirstNameOf(CIndividualTaxData2004& p) {
    CString first;
    p.GetFirstName(first);
    return first;
}
}  // namespace

TaxOptimizeWhatIf::TaxOptimizeWhatIf(CTaxDataYear2004& copy, const ShareAmounts& share)
    : m_copy(copy), m_share(share) {}

void TaxOptimizeWhatIf::Slide(WhatIfRow& row) const {
    row.sliderMax = static_cast<int>(row.total);
    row.sliderPos = static_cast<int>(row.taxpayer);
}

void TaxOptimizeWhatIf::LoadFromCopy() {
    CIndividualTaxData2004& tp = m_copy.Taxpayer();
    CIndividualTaxData2004& sp = m_copy.Spouse();
    const OptimiserAmounts& a = m_share.sharable;
    CFieldForm* tpT1 = FormOf(tp, 1);
    CFieldForm* spT1 = FormOf(sp, 1);
    auto pair = [&](WhatIfRow& row, double tpAmount, double spAmount) {
        row.taxpayer = tpAmount;
        row.spouse = spAmount;
        row.total = tpAmount + spAmount;
        Slide(row);
    };
    pair(m_rows[Interest], a.taxpayerInterest + tpT1->GetAmount(T1F::SharedInterestAdjustment),
         a.spouseInterest + spT1->GetAmount(T1F::SharedInterestAdjustment));
    pair(m_rows[Gain], a.taxpayerGain + tpT1->GetAmount(T1F::SharedGainAdjustment),
         a.spouseGain + spT1->GetAmount(T1F::SharedGainAdjustment));

    CFieldForm* mine = FormOf(tp, OF::kT1032);
    CFieldForm* theirs = FormOf(sp, OF::kT1032);
    WhatIfRow& pension = m_rows[Pension];
    pension = WhatIfRow();
    const LONG role = mine->GetInt(OF::kT1032Role);
    if (role == 0 || role == 1) {
        CFieldForm* pensioner = role == 0 ? mine : theirs;
        pension.total = pensioner->GetAmount(OF::kT1032MaxSplit);
        pension.taxpayer = pensioner->GetAmount(OF::kT1032ElectedSplit);
    }
    mine->SetInt(OF::kT1032Election, 1);
    theirs->SetInt(OF::kT1032Election, 1);
    Slide(pension);

    pair(m_rows[Donation], a.taxpayerDonation + FormOf(tp, OF::kSch9)->GetAmount(OF::kSch9SharedDonation),
         a.spouseDonation + FormOf(sp, OF::kSch9)->GetAmount(OF::kSch9SharedDonation));
    m_rows[Medical330] = m_rows[Medical331] = WhatIfRow();
    m_saved = OptimiserResult::From(m_copy);
}

void TaxOptimizeWhatIf::ShowResults() {
    currentTaxpayer = m_copy.GetPersonSummaryText(false);
    currentSpouse = m_copy.GetPersonSummaryText(true);
    currentFamily = m_copy.GetFamilySummaryText();
}

void TaxOptimizeWhatIf::Load() {
    LoadFromCopy();
    taxpayerFullName = FullName(m_copy.Taxpayer());
    spouseFullName = FullName(m_copy.Spouse());
    taxpayerFirstName = FirstNameOf(m_copy.Taxpayer());
    spouseFirstName = FirstNameOf(m_copy.Spouse());
    ShowResults();
    bestTaxpayer = currentTaxpayer;
    bestSpouse = currentSpouse;
    bestFamily = currentFamily;
}

void TaxOptimizeWhatIf::MoveSlider(Row row, int position) {
    if (m_closing || row == Medical330 || row == Medical331) return;
    WhatIfRow& r = m_rows[row];
    r.taxpayer = position;
    if (row != Pension) r.spouse = r.total - r.taxpayer;
    RecalcWhatIf();
}

void TaxOptimizeWhatIf::Edited(Row row, bool spouseSide) {
    if (m_closing) return;
    WhatIfRow& r = m_rows[row];
    if (row == Medical330 || row == Medical331) {
        r = WhatIfRow();
        return;
    }
    // An amount stays between 0 and what the couple holds, so the two
    // persons together always report the whole of it.
    if (row == Pension) {
        r.taxpayer = Clamp(r.taxpayer, r.total);
    } else if (spouseSide) {
        r.spouse = Clamp(r.spouse, r.total);
        r.taxpayer = r.total - r.spouse;
    } else {
        r.taxpayer = Clamp(r.taxpayer, r.total);
        r.spouse = r.total - r.taxpayer;
    }
    RecalcWhatIf();
}

void TaxOptimizeWhatIf::RecalcWhatIf() {
    if (m_closing) return;
    CIndividualTaxData2004& tp = m_copy.Taxpayer();
    CIndividualTaxData2004& sp = m_copy.Spouse();
    const OptimiserAmounts& a = m_share.sharable;
    CFieldForm* tpT1 = FormOf(tp, 1);
    CFieldForm* spT1 = FormOf(sp, 1);
    tpT1->SetAmount(T1F::SharedInterestAdjustment, m_rows[Interest].taxpayer - a.taxpayerInterest);
    spT1->SetAmount(T1F::SharedInterestAdjustment, m_rows[Interest].spouse - a.spouseInterest);
    tpT1->SetAmount(T1F::SharedGainAdjustment, m_rows[Gain].taxpayer - a.taxpayerGain);
    spT1->SetAmount(T1F::SharedGainAdjustment, m_rows[Gain].spouse - a.spouseGain);
    m_copy.Recalculate(-1, tpT1);

    CFieldForm* tpSch9 = FormOf(tp, OF::kSch9);
    tpSch9->SetAmount(OF::kSch9SharedDonation, m_rows[Donation].taxpayer - a.taxpayerDonation);
    FormOf(sp, OF::kSch9)->SetAmount(OF::kSch9SharedDonation, m_rows[Donation].spouse - a.spouseDonation);
    m_copy.Recalculate(-1, tpSch9);

    CFieldForm* tpT1032 = FormOf(tp, OF::kT1032);
    tpT1032->SetAmount(OF::kT1032ElectedSplit, m_rows[Pension].taxpayer);
    FormOf(sp, OF::kT1032)->SetAmount(OF::kT1032ElectedSplit, m_rows[Pension].taxpayer);
    m_copy.Recalculate(-1, tpT1032);
    for (WhatIfRow& r : m_rows) Slide(r);
    ShowResults();
}

void TaxOptimizeWhatIf::Reset() {
    if (m_closing) return;
    CIndividualTaxData2004& tp = m_copy.Taxpayer();
    CIndividualTaxData2004& sp = m_copy.Spouse();
    const OptimiserResult& r = m_saved;
    FormOf(tp, 1)->SetAmount(T1F::SharedInterestAdjustment, r.taxpayerInterestAdj);
    FormOf(sp, 1)->SetAmount(T1F::SharedInterestAdjustment, r.spouseInterestAdj);
    FormOf(tp, 1)->SetAmount(T1F::SharedGainAdjustment, r.taxpayerGainAdj);
    FormOf(sp, 1)->SetAmount(T1F::SharedGainAdjustment, r.spouseGainAdj);
    for (CIndividualTaxData2004* p : {&tp, &sp}) {
        CFieldForm* t1032 = FormOf(*p, OF::kT1032);
        t1032->SetAmount(OF::kT1032ElectedSplit, r.pensionSplit);
        t1032->SetInt(OF::kT1032Election, 1);
    }
    FormOf(tp, OF::kSch9)->SetAmount(OF::kSch9SharedDonation, r.taxpayerDonationAdj);
    FormOf(sp, OF::kSch9)->SetAmount(OF::kSch9SharedDonation, r.spouseDonationAdj);
    m_copy.Recalculate(-1, nullptr);
    LoadFromCopy();
    ShowResults();
}

void ShowSharingNotice(TaxOptimizeWhatIf::Row row) {
    UINT caption = 0;
    if (row == TaxOptimizeWhatIf::Interest) caption = IDS_NOTICE_INTEREST_CAPTION;
    else if (row == TaxOptimizeWhatIf::Donation) caption = IDS_NOTICE_DONATION_CAPTION;
    else return;
    // The two lines follow the caption in the string table.
    const CString text = LoadString(caption + 1) + "\n\n" + LoadString(caption + 2);
    GetPromptHandler().MessageBox(caption + 1, text, MB_OK | MB_ICONINFORMATION, LoadString(caption));
}

void CTabWndDoc::OnOptimizeCoupled() {
    if (!m_return.IsCoupled()) {
        GetPromptHandler().MessageBox(IDS_OPTIMIZE_COUPLED_ONLY, LoadString(IDS_OPTIMIZE_COUPLED_ONLY),
                                      MB_OK | MB_ICONEXCLAMATION, CString());
        return;
    }
    auto copy = std::make_unique<CTaxDataYear2004>();
    *copy = m_return;
    copy->Recalculate(-1, nullptr);
    CString warnings;
    if (!GetT1032Warnings(*copy, warnings)) {
        ShowOptimizationErrors(warnings);
        return;
    }
    IOptimiserDialogs* dialogs = GetOptimiserDialogs();
    if (!dialogs)
        return;
    ShareAmounts amounts;
    amounts.Load(*copy);
    const int shared = dialogs->RunShareAmounts(*copy, amounts);
    if (shared != kShareOptimize && shared != kShareOptimizeChecked)
        return;
    OptimiserResult result;
    {
        WaitCursor wait(m_app);
        const OptimiserOutcome outcome = OptimizeCoupledReturn(*copy, amounts.sharable);
        copy->Recalculate(-1, nullptr);
        result = OptimiserResult::From(*copy);
        result.outcome = outcome;
        // "Set T1032" writes only the split, so it writes the split that is
        // best for the return as it stands, not the one chosen next to moves
        // of interest, gains or donations the user's return does not have.
        result.canSplit = m_return.Taxpayer().GetForm(OF::kT1032) && m_return.Spouse().GetForm(OF::kT1032);
        if (result.canSplit) {
            auto asItStands = std::make_unique<CTaxDataYear2004>();
            *asItStands = m_return;
            asItStands->Recalculate(-1, nullptr);
            result.familyAsItStands = FamilyRefundOrBalance(*asItStands);
            result.splitToWrite = BestPensionSplitAsItStands(*asItStands);
            result.familyWithSplit = FamilyRefundOrBalance(*asItStands);
        }
        CString taxpayer, spouse;
        copy->Taxpayer().GetFirstName(taxpayer);
        copy->Spouse().GetFirstName(spouse);
        result.verdict = DescribeOptimiserResult(result, taxpayer, spouse);
    }
    if (dialogs->RunTaxOptimize(*copy, amounts, result) != kOptimizeSetT1032)
        return;
    m_return.SetStatusValue(kSetT1032Election, 1, 0);
    m_return.SetStatusValue(kSetT1032Split, 1, result.splitToWrite);
    Recalculate(-1, nullptr);
    RefreshViews(false, true);
}
