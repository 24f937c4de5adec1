// Applying one person's downloaded CRA tax data to the person's return.
// Everything made from a download carries the Auto-Fill mark, so that the
// next download of the same kinds first removes it: applying twice gives
// the return of one apply.

#include <algorithm>

#include "model/AutoFillDownload.h"
#include "platform/forms/FormTypes.h"
#include "model/IndividualTaxData2004.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/Prompt.h"
#include "platform/control/TextUtil.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/T1Fields.h"
#include "platform/forms/WizardData.h"

namespace {

constexpr int kProvincialTuitionCarryForward = 11001;
constexpr double kPresent = 0.009;  // amounts below it count as absent

// Schedule 3 equity entries (repeated rows) and their Auto-Fill mark.
namespace Sch3 {
constexpr DWORD EquityCount = 1, Description = 2, Proceeds = 4, Cost = 5, Units = 7, FromAutoFill = 9;
}
// T2125 fields the download fills.
namespace T2125 {
constexpr DWORD Description = 6, GrossIncome = 8299;
}
// Schedule 7 fields the download fills.
namespace Sch7 {
constexpr DWORD UnusedLastYear = 1, DeductionLimit = 2, OwnCurrent = 24500, OwnPrior = 24600, SpousalCurrent = 4,
                SpousalPrior = 5;
}

CFieldForm* AsFields(CTaxData_Form* f) { return dynamic_cast<CFieldForm*>(f); }

void MarkAutoFilled(CTaxData_Form* f) { f->SetFlags(f->GetFlags() | TAXOBJ_FLAG_AUTOFILL); }

double Amount(const CString& text) { return myStringToDouble(text); }

// A downloaded amount beyond what a return can hold is refused with a
// message naming the form and field; the field keeps its value.
void PutDownloaded(CFieldForm* f, DWORD id, double value, int row = 0) {
    CString message;
    if (!f->SetAmountChecked(id, value, row, message)) AfxMessageBox(message, MB_OK | MB_ICONWARNING);
}

// Copies every repeated field of row `from` into row `to`.
void CopyRow(CFieldForm& f, int from, int to) {
    for (const FieldDef& d : f.GetFieldTable().Fields()) {
        if (d.rows <= 1 || from >= d.rows || to >= d.rows) continue;
        switch (d.kind) {
            case FieldKind::Amount: f.SetAmount(d.id, f.GetAmount(d.id, from), to); break;
            case FieldKind::Integer: f.SetInt(d.id, f.GetInt(d.id, from), to); break;
            case FieldKind::Text: f.SetText(d.id, f.GetText(d.id, from), to); break;
            case FieldKind::Date: f.SetDate(d.id, f.GetDate(d.id, from), to); break;
            case FieldKind::Flag: f.SetFlag(d.id, f.GetFlag(d.id, from), to); break;
        }
    }
}

void ClearRow(CFieldForm& f, int row) {
    for (const FieldDef& d : f.GetFieldTable().Fields()) {
        if (d.rows <= 1 || row >= d.rows) continue;
        switch (d.kind) {
            case FieldKind::Amount: f.SetAmount(d.id, 0.0, row); break;
            case FieldKind::Integer: f.SetInt(d.id, 0, row); break;
            case FieldKind::Text: f.SetText(d.id, CString(), row); break;
            case FieldKind::Date: f.SetDate(d.id, DependantRecord::NullDate(), row); break;
            case FieldKind::Flag: f.SetFlag(d.id, false, row); break;
        }
    }
}

int EquityRows(CFieldForm& sch3) {
    const FieldTable& t = sch3.GetFieldTable();
    const int index = t.IndexOfId(Sch3::Description);
    return index < 0 ? 0 : t.At(static_cast<size_t>(index)).rows;
}

// Removes the equity entries an earlier download made, keeping the order
// of the others.
void RemoveDownloadedEquityEntries(CFieldForm& sch3) {
    const int count = std::clamp<int>(sch3.GetInt(Sch3::EquityCount), 0, EquityRows(sch3));
    int kept = 0;
    for (int row = 0; row < count; ++row) {
        if (sch3.GetFlag(Sch3::FromAutoFill, row)) continue;
        if (row != kept) CopyRow(sch3, row, kept);
        ++kept;
    }
    for (int row = kept; row < count; ++row) ClearRow(sch3, row);
    sch3.SetInt(Sch3::EquityCount, kept);
}

}  // namespace

int CIndividualTaxData2004::ApplyAutoFillData(DownloadedTaxData* data, AutoFillApplyOptions* options) {
    if (!data || !options) return -1;

    // 1. What an earlier download made goes first.
    for (bool found = true; found;) {
        found = false;
        for (const auto& e : m_slips) {
            if (e->slip && e->slip->IsAutoFilled() && options->IsSlipTypeSelected(e->slipType)) {
                RemoveSlip(e->slip);
                found = true;
                break;
            }
        }
    }
    if (options->IsSlipTypeSelected(kSlipT1204)) {
        FormItemRefs statements;
        GetFormsOfType(kFormT2125, statements);
        for (STRUCT_FORM_ITEM* e : statements)
            if (e->form && e->form->IsAutoFilled()) RemoveForm(e->form, true);
    }
    if (options->IsSlipTypeSelected(kSlipT5008))
        if (CFieldForm* sch3 = AsFields(GetForm(kFormSch3))) RemoveDownloadedEquityEntries(*sch3);

    // 2. The slips, in download order.
    double ownCurrent = 0, ownPrior = 0, spousalCurrent = 0, spousalPrior = 0;
    std::vector<DownloadedSlip*> t5008s;
    for (int i = 0; i < data->GetSlipCount(); ++i) {
        DownloadedSlip* slip = data->GetSlip(i);
        if (!slip) continue;
        const int type = slip->GetSlipType();
        if (type == kSlipRRSPReceipt) {
            const double current = Amount(slip->GetNamedText("CurrentYearRRSPContributionAmount"));
            const double prior = Amount(slip->GetNamedText("PriorYearRRSPContributionAmount"));
            if (Amount(slip->GetNamedText("RRSPSpouseContributionIndicator")) >= 0.1) {
                spousalCurrent += current;
                spousalPrior += prior;
            } else {
                ownCurrent += current;
                ownPrior += prior;
            }
            continue;
        }
        if (type == kSlipT5008) {
            t5008s.push_back(slip);
            continue;
        }
        if (!options->IsSlipTypeSelected(type)) continue;
        // A type the form library cannot make is skipped, not half made.
        STRUCT_SLIP_ITEM* made = InsertSlip(type, NewId(), 0);
        if (!made || !made->slip) continue;
        slip->ApplyToForm(made->slip);
        MarkAutoFilled(made->slip);
        if (type == kSlipT1204) {
            STRUCT_FORM_ITEM* statement = InsertForm(kFormT2125, NewId(), true, 0, true);
            if (CFieldForm* f = statement ? AsFields(statement->form) : nullptr) {
                MarkAutoFilled(f);
                f->SetText(T2125::Description, "Government Service Contract");
                PutDownloaded(f, T2125::GrossIncome, slip->GetBoxAmount(82) + slip->GetBoxAmount(84));
            }
        }
    }

    // 3. T5008 dispositions become Schedule 3 equity entries.
    if (!t5008s.empty() && options->IsSlipTypeSelected(kSlipT5008)) {
        if (CFieldForm* sch3 = AsFields(GetForm(kFormSch3, true))) {
            const int rows = EquityRows(*sch3);
            int next = std::clamp<int>(sch3->GetInt(Sch3::EquityCount), 0, rows);
            int left = 0;
            for (DownloadedSlip* slip : t5008s) {
                if (next >= rows) {  // the schedule holds no more entries: say so, drop nothing silently
                    ++left;
                    continue;
                }
                sch3->SetText(Sch3::Description, slip->GetBoxText(17), next);
                PutDownloaded(sch3, Sch3::Units, slip->GetBoxAmount(16), next);
                PutDownloaded(sch3, Sch3::Cost, slip->GetBoxAmount(20), next);
                PutDownloaded(sch3, Sch3::Proceeds, slip->GetBoxAmount(21), next);
                sch3->SetFlag(Sch3::FromAutoFill, true, next);
                ++next;
            }
            sch3->SetInt(Sch3::EquityCount, next);
            if (left > 0) {
                CString message;
                message.Format("Schedule 3 holds %d entries of shares and units: %d downloaded T5008 disposition(s) "
                               "were not entered. Enter them yourself.",
                               rows, left);
                AfxMessageBox(message, MB_OK | MB_ICONWARNING);
            }
        }
    }

    CFieldForm* t1 = AsFields(GetForm(1));
    CFieldForm* lastYear = AsFields(GetWizardData(WIZARD_LAST_YEAR));

    // 4. Instalments.
    if (options->IsInstalmentSelected() && t1) PutDownloaded(t1, 47600, Amount(data->GetSummaryText("InstalmentAmount")));

    // 5. Tuition carried forward from 2018.
    if (options->IsTuitionCarryoverSelected()) {
        AddProvincialTuitionForm();
        const double federal = data->GetFederalTuitionCarryForward("2018");
        const double provincial = data->GetProvincialTuitionCarryForward("2018");
        if (lastYear) {
            PutDownloaded(lastYear, WizLastYear::TuitionCarryForward, federal);
            PutDownloaded(lastYear, WizLastYear::ProvincialTuitionCarryForward, provincial);
            if (t1) {
                PutDownloaded(t1, T1F::TuitionCarryForward, federal);
                PutDownloaded(t1, T1F::ProvTuitionCarryForward, provincial);
            }
        }
        m_provs.SetProvincialAmount(kProvincialTuitionCarryForward, provincial);
        if (CFieldForm* sch11 = AsFields(GetForm(kFormSch11))) PutDownloaded(sch11, 1, federal);
    }

    // 6. RRSP contribution receipts.
    if (options->IsRRSPReceiptSelected() &&
        (ownCurrent >= kPresent || ownPrior >= kPresent || spousalCurrent >= kPresent || spousalPrior >= kPresent)) {
        if (CFieldForm* sch7 = AsFields(GetForm(kFormSch7, true))) {
            PutDownloaded(sch7, Sch7::OwnCurrent, ownCurrent);
            PutDownloaded(sch7, Sch7::OwnPrior, ownPrior);
            PutDownloaded(sch7, Sch7::SpousalCurrent, spousalCurrent);
            PutDownloaded(sch7, Sch7::SpousalPrior, spousalPrior);
        }
    }

    // 7. RRSP deduction limit and unused contributions.
    if (options->IsRRSPLimitSelected()) {
        const double limit = Amount(data->GetSummaryText("DeductionLimitAmount"));
        const double unused = Amount(data->GetSummaryText("UnusedContributionAmount"));
        if (limit >= kPresent || unused >= kPresent) {
            if (CFieldForm* sch7 = AsFields(GetForm(kFormSch7, true))) {
                PutDownloaded(sch7, Sch7::DeductionLimit, limit);
                PutDownloaded(sch7, Sch7::UnusedLastYear, unused);
            }
            if (lastYear) {
                PutDownloaded(lastYear, WizLastYear::RRSPDeductionLimit, limit);
                PutDownloaded(lastYear, WizLastYear::UnusedRRSPContributions, unused);
            }
        }
    }

    // 8. Home Buyers' Plan and Lifelong Learning Plan repayments.
    if (options->IsHBPLLPRepaymentSelected() && lastYear) {
        const double hbp = Amount(data->GetSummaryText("HomeBuyerPlanRequiredRepaymentAmount"));
        const double llp = Amount(data->GetSummaryText("LifeLongLearningPlanRequiredRepaymentAmount"));
        if (hbp >= kPresent || llp >= kPresent) {
            PutDownloaded(lastYear, WizLastYear::HBPRequired, hbp);
            PutDownloaded(lastYear, WizLastYear::LLPRequired, llp);
            if (t1) {
                PutDownloaded(t1, T1F::HBPRequired, hbp);
                PutDownloaded(t1, T1F::LLPRequired, llp);
            }
        }
    }

    // 9. The T1 remembers the download.
    if (t1) {
        MarkAutoFilled(t1);
        t1->SetDate(T1F::AutoFillDate, COleDateTime::GetCurrentTime());
    }
    return 0;
}

int CTaxDataYear2004::ApplyAutoFillData(DownloadedTaxData* data, AutoFillApplyOptions* options) {
    const int result = Current().ApplyAutoFillData(data, options);
    // Removed slips may have been shared with the spouse.
    RepairShareLinks();
    Recalculate(-1, nullptr);
    return result;
}
