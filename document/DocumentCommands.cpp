// The document's commands that add, remove and share forms, slips and
// notes, and the operations that keep the navigation tree and the page
// area in step with the return.

#include "document/DocumentCommands.h"
#include "document/SubmissionCommands.h"

#include "document/DocumentDialogs.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "platform/control/Prompt.h"
#include "platform/control/StringTable.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"

const AddItemCommand kAddFormCommands[12] = {
    {32826, "Add Employment Expense Form (T777)", kFormT777},
    {32827, "Add TL2 Form (TL2)", kFormTL2},
    {32819, "Add Rental Form (T776)", kFormT776},
    {ID_ADD_FORM_AGRISTABILITY,
     "Add AgriStability and AgriInvest Farming Programs Information and Statement of Farming Activity Form(T1163)", 0},
    {32820, "Add Farming Form (T2042)", kFormT2042},
    {32824, "Add Fishing Form (T2121)", kFormT2121},
    {32832, "Add Business/Professional Form (T2125)", kFormT2125},
    {32823, "Add Commission Form", kFormT2125Commission},
    {32829, "Add T5013 Form (T5013)", kFormT5013},
    {32851, "Add Moving Expense Form (T1-M)", kFormT1M},
    {32875, "Add T2091 Form (T2091)", kFormT2091},
    {32857, "Add Foreign Tax Credit Form (T2209/T2036)", kFormT2209},
};

const AddItemCommand kAddSlipCommands[23] = {
    {32788, "Add T4 Slip", 1},
    {32790, "Add T4A Slip", 2},
    {32794, "Add T4A(P) Slip", 3},
    {32795, "Add T4RSP Slip", 4},
    {32798, "Add T4E Slip", 5},
    {32799, "Add T4A(OAS) Slip", 6},
    {32810, "Add T4RIF Slip", 7},
    {32797, "Add T5 Slip", 8},
    {32796, "Add T3 Slip", 9},
    {32802, "Add T5003 Slip", 10},
    {32801, "Add T5007 Slip", 11},
    {ID_ADD_SLIP_T5008, "Add T5008 Slip", 0},
    {ID_ADD_SLIP_T5013, "Add T5013 Slip", 13},
    {32811, "Add T4PS Slip", 14},
    {32817, "Add T4A-RCA Slip", 15},
    {32816, "Add T5006 Slip", 16},
    {32845, "Add RC62 Slip", 17},
    {32850, "Add RC210 Slip", 18},
    {32872, "Add Manitoba Shelter Benefit Slip", 21},
    {32873, "Add PRPP Slip", 22},
    {32871, "Add T1204 Slip", 23},
    {32877, "Add NR4 Slip", 24},
    {32800, "Add T2202 Slip", 25},
};

UINT AddSlipCommandOf(int slipType) {
    if (slipType <= 0) return 0;
    for (const AddItemCommand& c : kAddSlipCommands)
        if (c.type == slipType) return c.id;
    return 0;
}

namespace {
STRUCT_FORM_ITEM* FindFormEntry(CIndividualTaxData2004& person, const CTaxData_Form* form) {
    for (const auto& e : person.Forms())
        if (e->form == form && form) return e.get();
    return nullptr;
}

STRUCT_SLIP_ITEM* FindSlipEntry(CIndividualTaxData2004& person, const CTaxData_Form* slip) {
    for (const auto& e : person.Slips())
        if (e->slip == slip && slip) return e.get();
    return nullptr;
}

// "<type title>-<display name>", or the title alone without a name.
CString ItemTitle(const char* typeTitle, const CTaxData_Form* object) {
    CString title = typeTitle, name;
    if (object) object->GetDisplayName(name);
    if (!name.IsEmpty()) title += "-" + name;
    return title;
}
// The spouse's item to share with after the share dialog: 0 for a new
// twin ("Share New"), the chosen item's id ("Share Selected", only an item
// the dialog offered), or -1 to share nothing.
int ShareTarget(int result, const ShareTaxFormRequest& request, const ShareTaxFormAnswer& answer) {
    if (result == kShareNew) return 0;
    if (result == kShareSelected)
        for (const ShareCandidate& c : request.candidates)
            if (c.id == answer.chosenId && c.id > 0) return c.id;
    return -1;
}
}  // namespace

// ---- the command map

void CTabWndDoc::RegisterCommands() {
    RegisterReturnFileCommands();
    RegisterPrintCommands();
    CommandRegistry& r = m_app.Commands();
    const auto level = CommandLevel::Document;
    auto withMainForm = [this](CommandState& s) { s.enabled = HasMainForm(); };
    auto withT1 = [this](CommandState& s) { s.enabled = m_return.HasForm(kFormT1); };

    RegisterSubmissionCommands();
    r.Register(level, ID_VALIDATE_TAX_RETURN, [this] { OnValidateTaxReturn(); }, withT1);
    // The row reads as the main window names it ("ZEdev to CRA"); its key F3 is the action's.
    r.Register(level, ID_NETFILE_TAX_RETURN, [this] { OnNetfileTaxReturn(); }, withT1);
    r.Register(level, ID_NETFILE_OWN_RETURN, [this] { OnNetfileOwnReturn(); }, withT1);
    r.Register(level, ID_OPTIMIZE_COUPLED, [this] { OnOptimizeCoupled(); }, withT1);
    r.Register(level, ID_PLAN, [this] { OnPlan(); }, withT1);
    r.Register(level, ID_ADD_TAX_FORM, [this] { OnAddTaxForm(); }, withMainForm);
    r.Register(level, ID_ADD_REMOVE_MULTIPLE_FORMS, [this] { OnAddRemoveMultipleForms(); }, withMainForm);
    r.Register(level, ID_ADD_TAX_NOTE, [this] { OnAddTaxNote(); }, withMainForm);
    // The Auto-Fill Return and Express NOA dialogs exist (autofill/), but
    // these two commands do not open them: both are shown disabled.
    auto never = [](CommandState& s) { s.enabled = false; };
    r.Register(level, ID_AUTOFILL_RETURN, [] {}, never);
    r.Register(level, ID_EXPRESS_NOA, [] {}, never);

    r.Register(level, ID_REMOVE_CURRENT_FORM, [this] { OnRemoveCurrentForm(); },
               [this](CommandState& s) {
                   STRUCT_FORM_ITEM* e = nullptr;
                   s.enabled = SelectedForm(e);
                   if (s.enabled) s.text = CString("Remove Current Form (") + GetFormTitle(e->formType) + ")";
               });
    r.Register(level, ID_SHARE_FORM, [this] { OnShareForm(); }, [this](CommandState& s) {
        STRUCT_FORM_ITEM* e = nullptr;
        s.enabled = CanShareForm(e);
        if (s.enabled) s.text = "Share Form (" + ItemTitle(GetFormTitle(e->formType), e->form) + ") With Spouse";
    });
    r.Register(level, ID_UNSHARE_FORM, [this] { OnUnshareForm(); },
               [this](CommandState& s) {
                   STRUCT_FORM_ITEM* e = nullptr;
                   s.enabled = CanUnshareForm(e);
               });

    for (const AddItemCommand& c : kAddFormCommands) {
        if (c.id == ID_ADD_FORM_AGRISTABILITY) continue;
        const int type = c.type;
        r.Register(level, c.id, c.text, [this, type] { AddFormOfType(type); }, withT1);
    }
    r.Register(level, ID_ADD_FORM_AGRISTABILITY, kAddFormCommands[3].text,
               [this] {
                   // The item adds the province's own AgriStability form.
                   const int type = m_return.GetCAISFormType();
                   if (type == kFormT1163 || type == kFormT1273) AddFormOfType(type);
               },
               [this](CommandState& s) {
                   s.enabled = false;
                   if (!m_return.HasForm(kFormT1)) return;
                   const int type = m_return.GetCAISFormType();
                   if (type == kFormT1163) {
                       s.enabled = true;
                       s.text = LoadString(IDS_ADD_CAIS_T1163);
                   } else if (type == kFormT1273) {
                       s.text = LoadString(IDS_ADD_CAIS_T1273);
                   }
               });

    r.Register(level, ID_REMOVE_TAX_SLIP, [this] { OnRemoveTaxSlip(); }, [this](CommandState& s) {
        IMainFrame* frame = m_app.GetMainFrame();
        s.enabled = frame && frame->IsSlipPageShown();
        STRUCT_SLIP_ITEM* e = nullptr;
        if (s.enabled && SelectedSlip(e)) s.text = CString("Remove Selected Slip [") + GetSlipName(e->slipType) + "]";
    });
    r.Register(level, ID_SHARE_TAX_SLIP, [this] { OnShareTaxSlip(); },
               [this](CommandState& s) {
                   STRUCT_SLIP_ITEM* e = nullptr;
                   s.enabled = CanShareSlip(e);
                   if (s.enabled) s.text = CString("Share Tax Slip [") + GetSlipName(e->slipType) + "] With Spouse";
               });
    r.Register(level, ID_UNSHARE_TAX_SLIP, [this] { OnUnshareTaxSlip(); },
               [this](CommandState& s) {
                   STRUCT_SLIP_ITEM* e = nullptr;
                   s.enabled = CanUnshareSlip(e);
               });
    for (const AddItemCommand& c : kAddSlipCommands) {
        if (c.id == ID_ADD_SLIP_T5008) {
            r.Register(level, c.id, c.text, [this] { OnAddT5008Slip(); }, [](CommandState& s) { s.enabled = true; });
        } else if (c.id == ID_ADD_SLIP_T5013) {
            r.Register(level, c.id, c.text, [this] { OnAddT5013Slip(); }, withT1);
        } else {
            const int type = c.type;
            r.Register(level, c.id, c.text, [this, type] { AddSlipOfType(type); }, withT1);
        }
    }
    r.Register(level, ID_DELETE_NOTE, [this] { OnDeleteNote(); }, [this](CommandState& s) {
        IMainFrame* frame = m_app.GetMainFrame();
        s.enabled = frame && frame->IsNotePageShown();
    });
}

void CTabWndDoc::UnregisterCommands() {
    UnregisterReturnFileCommands();
    UnregisterPrintCommands();
    CommandRegistry& r = m_app.Commands();
    const auto level = CommandLevel::Document;
    for (UINT id : {ID_VALIDATE_TAX_RETURN, ID_NETFILE_TAX_RETURN, ID_NETFILE_OWN_RETURN, ID_ADD_TAX_FORM, ID_ADD_REMOVE_MULTIPLE_FORMS, ID_ADD_TAX_NOTE,
                    ID_REMOVE_CURRENT_FORM, ID_SHARE_FORM, ID_UNSHARE_FORM, ID_REMOVE_TAX_SLIP, ID_SHARE_TAX_SLIP,
                    ID_UNSHARE_TAX_SLIP, ID_DELETE_NOTE, ID_OPTIMIZE_COUPLED, ID_PLAN})
        r.Unregister(level, id);
    for (const AddItemCommand& c : kAddFormCommands) r.Unregister(level, c.id);
    for (const AddItemCommand& c : kAddSlipCommands) r.Unregister(level, c.id);
    for (UINT id : {ID_AUTHORIZE_REPRESENTATIVE, ID_SUBMIT_PAD_AGREEMENT, ID_SUBMIT_T1135}) r.Unregister(level, id);
}

// ---- what the commands test

bool CTabWndDoc::HasMainForm() { return m_return.GetMainForm() != nullptr; }

bool CTabWndDoc::SelectedForm(STRUCT_FORM_ITEM*& entry) {
    IMainFrame* frame = m_app.GetMainFrame();
    CTaxData_Form* form = nullptr;
    if (!frame || !m_pTreeView || !frame->IsFormPageShown() || !m_pTreeView->GetSelectedForm(form)) return false;
    entry = FindFormEntry(m_return.Current(), form);
    return entry != nullptr;
}

bool CTabWndDoc::SelectedSlip(STRUCT_SLIP_ITEM*& entry) {
    STRUCT_SLIP_ITEM* selected = nullptr;
    if (!m_pTreeView || !m_pTreeView->GetSelectedSlip(selected) || !selected) return false;
    // Only an entry the current person holds.
    entry = FindSlipEntry(m_return.Current(), selected->slip);
    return entry != nullptr && entry == selected;
}

bool CTabWndDoc::CanShareForm(STRUCT_FORM_ITEM*& entry) {
    return m_return.IsCoupled() && SelectedForm(entry) && !m_return.IsFormShared(entry->form) &&
           IsFormSharable(entry->formType);
}

bool CTabWndDoc::CanUnshareForm(STRUCT_FORM_ITEM*& entry) {
    return m_return.IsCoupled() && SelectedForm(entry) && m_return.IsFormShared(entry->form);
}

bool CTabWndDoc::CanShareSlip(STRUCT_SLIP_ITEM*& entry) {
    IMainFrame* frame = m_app.GetMainFrame();
    return m_return.IsCoupled() && frame && frame->IsSlipPageShown() && SelectedSlip(entry) &&
           !m_return.IsSlipShared(entry->slip) && IsSlipSharable(entry->slipType);
}

bool CTabWndDoc::CanUnshareSlip(STRUCT_SLIP_ITEM*& entry) {
    IMainFrame* frame = m_app.GetMainFrame();
    return m_return.IsCoupled() && frame && frame->IsSlipPageShown() && SelectedSlip(entry) &&
           m_return.IsSlipShared(entry->slip);
}

// ---- adding

void CTabWndDoc::AddFormOfType(int formType) {
    if (formType == 0) return;
    STRUCT_FORM_ITEM* entry = m_return.InsertForm(formType, m_return.NewId(), 0, true);
    if (entry && entry->form && m_pTreeView) m_pTreeView->AddFormItem(*entry, true);
}

void CTabWndDoc::AddSlipOfType(int slipType) {
    STRUCT_SLIP_ITEM* entry = m_return.InsertSlip(slipType, m_return.NewId());
    if (entry && entry->slip) m_return.Current().InitNewSlip(entry->slip);
    if (entry && entry->slip && m_pTreeView) m_pTreeView->AddNewSlipItem(*entry);
}

void CTabWndDoc::OnAddT5008Slip() { AfxMessageBox(IDS_T5008_NOT_USED, MB_OK | MB_ICONINFORMATION); }

void CTabWndDoc::OnAddT5013Slip() {
    if (AfxMessageBox(IDS_CONFIRM_T5013_SLIP, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK) AddSlipOfType(13);
}

void CTabWndDoc::OnAddTaxNote() {
    if (!HasMainForm()) return;
    STRUCT_NOTE_ITEM* entry = m_return.InsertNote(m_return.NewId());
    if (entry && entry->note && m_pTreeView) m_pTreeView->AddNewNoteItem(*entry);
}

void CTabWndDoc::OnAddTaxForm() {
    if (!HasMainForm()) return;
    AddTaxFormRequest request;
    request.option = 1;
    m_return.GetLoadedProvinces(request.loadedProvinces);
    AddTaxFormAnswer answer;
    if (!GetDocumentDialogs().RunAddTaxForm(request, answer) || answer.formType <= 0) return;
    if (!IsMultipleForm(answer.formType) && m_return.HasForm(answer.formType)) {
        AfxMessageBox(IDS_RETURN_HAS_FORM, MB_OK | MB_ICONINFORMATION);
        return;
    }
    AddFormOfType(answer.formType);
}

void CTabWndDoc::OnAddRemoveMultipleForms() {
    if (!HasMainForm()) return;
    FormItemList added, removed;
    if (m_return.ManageForms(added, removed) == IDCANCEL) return;
    ApplyFormChanges(added, removed);
}

void CTabWndDoc::CloseFormPages(int formType, int id) {
    IMainFrame* frame = m_app.GetMainFrame();
    if (!frame) return;
    frame->CloseFormPage(formType, id);
    // The provincial pair goes with the form.
    if (const int pairType = m_return.GetProvincialPairFormType(formType))
        if (STRUCT_FORM_ITEM* pair = m_return.Current().GetFormItem(pairType, false))
            frame->CloseFormPage(pair->formType, pair->id);
}

void CTabWndDoc::ApplyFormChanges(FormItemList& added, FormItemList& removed) {
    for (const auto& e : removed) {
        if (!e) continue;
        CloseFormPages(e->formType, e->id);
        if (m_pTreeView) m_pTreeView->RemoveFormItem(e->formType, e->id);
    }
    m_return.ApplyManageFormsList(added, removed);
    if (m_pTreeView) m_pTreeView->RefreshFormItems();
    if (IMainFrame* frame = m_app.GetMainFrame()) frame->RefreshAllPages();
}

void CTabWndDoc::UpdateProvincialForms() {
    FormItemList added, removed;
    if (m_return.UpdateProvincialForms(added, removed)) ApplyFormChanges(added, removed);
}

// ---- removing

void CTabWndDoc::OnRemoveCurrentForm() {
    if (!m_pTreeView) return;
    CTaxData_Form* form = nullptr;
    if (!m_pTreeView->GetSelectedForm(form)) return;
    STRUCT_FORM_ITEM* entry = FindFormEntry(m_return.Current(), form);
    if (!entry) return;
    const int type = entry->formType;
    const int id = entry->id;
    if (m_return.IsFormRequired(type)) {
        AfxMessageBox(IDS_FORM_IS_REQUIRED, MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (m_return.IsFormShared(form)) {
        if (AfxMessageBox(IDS_UNSHARE_FORM_TO_REMOVE, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
        m_return.UnshareForm(form);
    }
    if (m_pTreeView->RemoveSelectedFormItem()) {
        // The page goes before its form: it must never show freed data.
        CloseFormPages(type, id);
        m_return.RemoveForm(form);
        Recalculate(-1, nullptr);
    }
    m_pTreeView->RefreshFormItems();
}

void CTabWndDoc::OnRemoveTaxSlip() {
    STRUCT_SLIP_ITEM* entry = nullptr;
    if (!SelectedSlip(entry)) return;
    CTaxData_Form* slip = entry->slip;
    if (m_return.IsSlipShared(slip)) {
        if (AfxMessageBox(IDS_UNSHARE_SLIP_TO_REMOVE, MB_YESNO | MB_ICONQUESTION) != IDYES) return;
        m_return.UnshareSlip(slip);
    }
    const int type = entry->slipType;
    const int id = entry->id;
    STRUCT_SLIP_ITEM* removed = nullptr;
    if (!m_pTreeView->RemoveSelectedSlip(removed)) return;
    if (IMainFrame* frame = m_app.GetMainFrame()) frame->CloseSlipPage(type, id);
    m_return.RemoveSlip(slip);
    if (Recalculate(-1, nullptr) != 0) RefreshViews(true, true);
}

void CTabWndDoc::OnDeleteNote() {
    STRUCT_NOTE_ITEM* entry = nullptr;
    if (!m_pTreeView || !m_pTreeView->RemoveSelectedNote(entry) || !entry) return;
    const int id = entry->id;
    CTaxData_Form* note = entry->note;
    if (IMainFrame* frame = m_app.GetMainFrame()) frame->CloseNotePage(id);
    m_return.RemoveNote(note);
}

// ---- sharing with the spouse

void CTabWndDoc::OnShareTaxSlip() {
    STRUCT_SLIP_ITEM* entry = nullptr;
    if (!CanShareSlip(entry)) return;
    CTaxData_Form* slip = entry->slip;
    ShareTaxFormRequest request;
    request.kind = 0;
    request.type = entry->slipType;
    SlipItemRefs spouseSlips;
    m_return.GetSpouseSlipsOfType(entry->slipType, spouseSlips);
    for (const STRUCT_SLIP_ITEM* s : spouseSlips)
        if (s->shareId == 0) request.candidates.push_back({s->id, ItemTitle(GetSlipName(s->slipType), s->slip)});
    ShareTaxFormAnswer answer;
    // With nothing to choose from the dialog would end at once: "Share New".
    const int result =
        request.candidates.empty() ? kShareNew : GetDocumentDialogs().RunShareTaxForm(request, answer);
    if (const int twin = ShareTarget(result, request, answer); twin >= 0) m_return.ShareSlip(slip, twin);
    Recalculate(1, slip);
    RefreshViews(true, true);
}

void CTabWndDoc::OnShareForm() {
    STRUCT_FORM_ITEM* entry = nullptr;
    if (!CanShareForm(entry)) return;
    CTaxData_Form* form = entry->form;
    int result = kShareNew;
    ShareTaxFormRequest request;
    ShareTaxFormAnswer answer;
    if (IsSFDForm(entry->formType)) {
        request.kind = 1;
        request.type = entry->formType;
        FormItemRefs spouseForms;
        m_return.GetSpouseFormsOfType(entry->formType, spouseForms);
        for (const STRUCT_FORM_ITEM* f : spouseForms)
            if (f->shareId == 0) request.candidates.push_back({f->id, ItemTitle(GetFormTitle(f->formType), f->form)});
        if (!request.candidates.empty()) result = GetDocumentDialogs().RunShareTaxForm(request, answer);
    }
    if (const int twin = ShareTarget(result, request, answer); twin >= 0) m_return.ShareForm(form, twin);
    Recalculate(0, form);
    RefreshViews(true, true);
}

void CTabWndDoc::OnUnshareForm() {
    STRUCT_FORM_ITEM* entry = nullptr;
    if (!CanUnshareForm(entry)) return;
    m_return.UnshareForm(entry->form);
    Recalculate(-1, nullptr);
    RefreshViews(true, true);
}

void CTabWndDoc::OnUnshareTaxSlip() {
    STRUCT_SLIP_ITEM* entry = nullptr;
    if (!CanUnshareSlip(entry)) return;
    m_return.UnshareSlip(entry->slip);
    Recalculate(-1, nullptr);
    RefreshViews(true, true);
}

// ---- showing and refreshing

void CTabWndDoc::RefreshViews(bool rebuildForms, bool refreshPages) {
    if (!refreshPages)
        if (IMainFrame* frame = m_app.GetMainFrame()) frame->OpenStartPage();
    m_editor.Announce({ReturnChange::Fields | (rebuildForms ? ReturnChange::Forms : 0u), nullptr});
}

void CTabWndDoc::ShowFormItem(int formType) {
    STRUCT_FORM_ITEM* entry = m_return.GetFormItem(formType, true);
    if (!entry || !entry->form) return;
    CTaxData_Form* form = entry->form;
    Recalculate(0, form);
    // The calculation may have changed the form list: find the entry again.
    entry = FindFormEntry(m_return.Current(), form);
    if (entry && m_pTreeView) m_pTreeView->AddFormItem(*entry, true);
}

void CTabWndDoc::OpenFormByType(int formType) {
    if (formType == 0) return;
    if (const int pair = m_return.GetProvincialPairFormType(formType))
        if (!m_return.GetFormItem(pair, true)) return;
    if (!m_return.GetFormItem(formType, true)) return;
    RefreshViews(true, true);
    ShowFormItem(formType);
}

void CTabWndDoc::OpenWizardPage(int wizardType) {
    if (m_pTreeView) m_pTreeView->SelectWizardItem(wizardType);
}

// ---- requests passed to the return

int CTabWndDoc::SyncT778WithSpouse() {
    const int result = m_return.SyncT778WithSpouse();
    AfxMessageBox(result == 0 ? IDS_T778_SYNCHRONIZED : IDS_SPOUSE_HAS_NO_T778, MB_OK | MB_ICONINFORMATION);
    return result;
}

int CTabWndDoc::CopyMailingAddressToSpouse() {
    const int result = m_return.CopyMailingAddressToSpouse();
    if (result == 0) AfxMessageBox(CString("Mailing address information is copied."), MB_OK);
    return result;
}

void CTabWndDoc::ApplyEfilerInfo() { m_return.ApplyEfilerInfo(); }

void CTabWndDoc::ApplyRepresentativeInfo() { m_return.ApplyRepresentativeInfo(); }

void CTabWndDoc::GetT1013Form() { m_return.GetT1013Form(); }

void CTabWndDoc::ProvincialFormRequest(int formType, int argument) { m_return.ProvincialFormRequest(formType, argument); }

void CTabWndDoc::ProvincialT1Request(int code, int province) { m_return.ProvincialT1Request(code, province); }
