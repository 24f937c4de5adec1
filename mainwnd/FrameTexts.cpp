#include "mainwnd/FrameTexts.h"

#include <cmath>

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
    switch (branch) {
        case TreeBranch::Slip:
            return {{32791, "Delete Tax Slip"}, {32844, "Share Tax Slip With Spouse"}, {32847, "Un-share Tax Slip With Spouse"}};
        case TreeBranch::SlipsRoot:
            return {{32873, "Add PRPP Slip"},     {32796, "Add T3 Slip"},       {32788, "Add T4 Slip"},
                    {32790, "Add T4A Slip"},      {32799, "Add T4A(OAS) Slip"}, {32794, "Add T4A(P) Slip"},
                    {32817, "Add T4ARCA Slip"},   {32798, "Add T4E Slip"},      {32811, "Add T4PS Slip"},
                    {32810, "Add T4RIF Slip"},    {32795, "Add T4RSP Slip"},    {32797, "Add T5 Slip"},
                    {32871, "Add T1204 Slip"},    {32800, "Add T2202 Slip"},    {32802, "Add T5003 Slip"},
                    {32816, "Add T5006 Slip"},    {32801, "Add T5007 Slip"},    {32859, "Add T5008 Slip"},
                    {32804, "Add T5013 Slip"},    {32845, "Add RC62 Slip"},     {32850, "Add RC210 Slip"},
                    {32872, "Add Manitoba Shelter Benefit Slip"}};
        case TreeBranch::Note: return {{32836, "Delete This Note"}};
        case TreeBranch::NotesRoot: return {{32835, "Add Tax Note"}};
        case TreeBranch::Form:
            return {{32828, "Delete This Form"}, {32843, "Share Tax Form With Spouse"}, {32846, "Un-share Tax Form With Spouse"}};
        default: return {};
    }
}

bool LeavingFormUpdatesProvincialForms(int formType) { return formType == 1 || formType == 156 || IsSFDForm(formType); }
