#pragma once
// Whether an entry (or the object a page shows) still belongs to the
// current person's lists. The tree's items and the page shown keep raw
// pointers and ids; a recalculation, the planner or a form command can
// remove the entry behind them, so each use checks here first.

#include "document/MainFrameServices.h"
#include "model/TaxDataItems.h"

class CTaxDataYear2004;

class CReturnMembership {
public:
    explicit CReturnMembership(CTaxDataYear2004& ret) : m_return(ret) {}

    bool HasFormEntry(const STRUCT_FORM_ITEM* entry) const;
    bool HasSlipEntry(const STRUCT_SLIP_ITEM* entry) const;
    bool HasNoteEntry(const STRUCT_NOTE_ITEM* entry) const;
    bool HasWizardEntry(const STRUCT_WIZARD_ITEM* entry) const;

    // The current person's entries by type and id (null: none).
    STRUCT_FORM_ITEM* FindForm(int formType, int id) const;
    STRUCT_SLIP_ITEM* FindSlip(int slipType, int id) const;
    STRUCT_NOTE_ITEM* FindNote(int id) const;
    STRUCT_WIZARD_ITEM* FindWizard(int wizardType) const;

    // False when the page names a form, slip, note or wizard form (or the
    // result page's summary form) that the current person no longer has.
    // Html pages and "no page" always answer true.
    bool PageObjectExists(const CCurrentStatusView& page) const;

    // Number of the current person's forms that get a tree item.
    int TreeFormCount() const;

private:
    CTaxDataYear2004& m_return;
};
