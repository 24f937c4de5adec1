#include "mainwnd/FrameTexts.h"

#include <cmath>
#include <utility>

#include "document/DocumentCommands.h"
#include "platform/control/EditText.h"
#include "platform/forms/FormsInfo.h"

ResultPair FormatRefundOrOwing(double amount) {
    // Rounded first: the label and the text must agree on the cents shown.
    double cents = std::round(amount * 100.0) / 100.0;
    ResultPair out;
    if (cents > 0.0) {
        out.label = "Owing";
    } else {
        out.label = "Refund";
        cents = -cents;
    }
    if (cents == 0.0) cents = 0.0;  // no negative zero
    out.amount = CString("$") + CString(FormatNumberText(cents, 2, false).c_str());
    return out;
}

bool FormGetsTreeItem(int formType) { return formType != 93 && formType != 159 && formType != 165; }

CString FormItemLabel(const STRUCT_FORM_ITEM& entry) {
    CString label = GetFormTitle(entry.formType);
    if (IsSFDForm(entry.formType) && entry.form) {
        CString name;
        entry.form->GetDisplayName(name);
        if (!name.IsEmpty()) label = label + " - " + name;
    }
    if (entry.shareId > 0) label = "S - " + label;
    return label;
}

CString NewFormItemLabel(const CTaxData_Form& form) { return GetFormTitle(form.GetTypeId()); }

CString SlipItemLabel(const STRUCT_SLIP_ITEM& entry) {
    CString label = CString(GetSlipName(entry.slipType)) + " - ";
    if (entry.slip) {
        CString name;
        entry.slip->GetDisplayName(name);
        label += name;
        if (entry.slip->IsAutoFilled()) label += " by Auto-Fill Return";
    }
    if (entry.shareId > 0) label = "Shared-" + label;
    return label;
}

CString NewSlipItemLabel(int slipType) { return CString(GetSlipName(slipType)) + " - New"; }

CString NoteItemLabel(const STRUCT_NOTE_ITEM& entry) {
    CString name;
    if (entry.note) entry.note->GetDisplayName(name);
    return name;
}

CString WizardItemLabel(const STRUCT_WIZARD_ITEM& entry) {
    const STRUCT_TAXWIZARD_INFO* info = GetTaxWizardInfo(entry.wizardType);
    return info ? CString(info->title) : CString();
}

std::vector<MenuRow> ContextMenuRows(TreeBranch branch) {
    // The context menu's own words; the ids are the commands' own, so a row
    // runs the command the menu bar runs.
    switch (branch) {
        case TreeBranch::Slip:
            return {{ID_REMOVE_TAX_SLIP, "Delete Tax Slip"},
                    {ID_SHARE_TAX_SLIP, "Share Tax Slip With Spouse"},
                    {ID_UNSHARE_TAX_SLIP, "Un-share Tax Slip With Spouse"}};
        case TreeBranch::SlipsRoot: {
            // (slip type, words); the T5008 row only explains, so it has no type.
            constexpr std::pair<int, const char*> kSlipRows[] = {
                {22, "Add PRPP Slip"},  {9, "Add T3 Slip"},     {1, "Add T4 Slip"},      {2, "Add T4A Slip"},
                {6, "Add T4A(OAS) Slip"}, {3, "Add T4A(P) Slip"}, {15, "Add T4ARCA Slip"}, {5, "Add T4E Slip"},
                {14, "Add T4PS Slip"},  {7, "Add T4RIF Slip"},  {4, "Add T4RSP Slip"},   {8, "Add T5 Slip"},
                {23, "Add T1204 Slip"}, {25, "Add T2202 Slip"}, {10, "Add T5003 Slip"},  {16, "Add T5006 Slip"},
                {11, "Add T5007 Slip"}, {0, "Add T5008 Slip"},  {13, "Add T5013 Slip"},  {17, "Add RC62 Slip"},
                {18, "Add RC210 Slip"}, {21, "Add Manitoba Shelter Benefit Slip"}};
            std::vector<MenuRow> rows;
            for (auto [type, words] : kSlipRows)
                rows.push_back({type == 0 ? UINT(ID_ADD_SLIP_T5008) : AddSlipCommandOf(type), words});
            return rows;
        }
        case TreeBranch::Note: return {{ID_DELETE_NOTE, "Delete This Note"}};
        case TreeBranch::NotesRoot: return {{ID_ADD_TAX_NOTE, "Add Tax Note"}};
        case TreeBranch::Form:
            return {{ID_REMOVE_CURRENT_FORM, "Delete This Form"},
                    {ID_SHARE_FORM, "Share Tax Form With Spouse"},
                    {ID_UNSHARE_FORM, "Un-share Tax Form With Spouse"}};
        default: return {};
    }
}

bool LeavingFormUpdatesProvincialForms(int formType) { return formType == 1 || formType == 156 || IsSFDForm(formType); }

CString FrameTitle(bool returnOpen, const CString& path) {
    if (!returnOpen) return kProgramName;
    CString name = path.Mid(path.ReverseFind('/') + 1);
    if (name.IsEmpty()) name = "Untitled";
    // A "[*]" in the name would take the place of the mark.
    name.Replace("[*]", "[ * ]");
    return name + "[*] - " + kProgramName;
}

CString RecentFileRowText(int index, const CString& path) {
    CString number;
    if (index < 9)
        number.Format("&%d", index + 1);
    else
        number.Format("%d&%d", (index + 1) / 10, (index + 1) % 10);
    CString shown = path;
    shown.Replace("&", "&&");  // an ampersand in a name is not the row's letter
    return number + " " + shown;
}
