#pragma once
// What the document and the application ask of the main window and of its
// navigation tree. The Qt main window implements both; tests install
// recording doubles. Nothing here knows Qt.

#include "document/PersonalSettings.h"
#include "model/TaxDataItems.h"

class CTaxData_Form;

// The page shown in the page area: page id (-1 none), kind, two ids, tab.
// Kinds: 1 start page, 2 slips page, 3 slip, 5 note, 6 wizard help page,
// 7 wizard form, 8 forms help page, 9 form, 10 result.
struct CCurrentStatusView {
    int pageId = -1;
    int kind = 0;
    int id1 = 0;
    int id2 = 0;
    int tab = 0;
    void Set(int page, int pageKind, int first, int second) {
        pageId = page;
        kind = pageKind;
        id1 = first;
        id2 = second;
    }
    // No page: id -1 and kind 0; the ids and the tab stay.
    void Reset() {
        pageId = -1;
        kind = 0;
    }
    bool IsShown() const { return pageId >= 0; }
    bool IsFormPage() const { return IsShown() && kind == 9; }
    bool IsFormPage(int type, int id) const { return IsFormPage() && id1 == type && id2 == id; }
    bool IsSlipPage() const { return IsShown() && kind == 3; }
    bool IsSlipPage(int type, int id) const { return IsSlipPage() && id1 == type && id2 == id; }
    bool IsNotePage() const { return IsShown() && kind == 5; }
    bool IsNotePage(int id) const { return IsNotePage() && id2 == id; }
    bool IsWizardPage() const { return IsShown() && kind == 7; }
    bool IsWizardPage(int type) const { return IsWizardPage() && id1 == type; }
    int GetFormType() const { return IsFormPage() ? id1 : 0; }
    int GetSlipType() const { return IsSlipPage() ? id1 : 0; }
    bool operator==(const CCurrentStatusView&) const = default;
};

class IMainFrame {
public:
    virtual ~IMainFrame() = default;
    // Passes the pending edits of the page shown into the form's data.
    virtual void UpdateCurrentFormData() = 0;
    // Every view of the page shown reloads its data from the return.
    virtual void RefreshAllPages() = 0;
    virtual bool IsFormPageShown() = 0;
    virtual bool IsSlipPageShown() = 0;
    virtual bool IsNotePageShown() = 0;
    // Close the page only when it shows that object (type and id).
    virtual void CloseFormPage(int formType, int id) = 0;
    virtual void CloseSlipPage(int slipType, int id) = 0;
    virtual void CloseNotePage(int id) = 0;
    virtual void OpenStartPage() = 0;
    // (spouse current 0/1, page kind, first id, second id, 0) of the page shown.
    virtual void StoreViewState(CPersonalSettings& state) = 0;
    // Builds the navigation tree, the result view (single or coupled) and
    // the page area; hides the start page.
    virtual void CreateLayout(bool coupled) = 0;
    // Destroys the layout and forgets the current page; shows the start page.
    virtual void DestroyLayout() = 0;
    // Enables Save and the person list and fills it (the spouse too on a
    // coupled return).
    virtual void FillPersonCombo() = 0;
    // Empties the person list and disables it and Save.
    virtual void ClearPersonCombo() = 0;
    virtual void SelectPersonInCombo(bool spouse) = 0;
    // True when the page area shows the wizard form of that wizard-data type.
    virtual bool IsWizardPageShown(int wizardType) = 0;
    // Shows that person's slip or form page with the focus in the field
    // (the page alone when it names none or does not show it); false when
    // the return holds no such slip or form. Windows without pages show
    // nothing.
    virtual bool ShowCheckMessagePlace(bool /*spouse*/, const CheckMessagePlace& /*place*/) { return false; }
};

class IFolderView {
public:
    virtual ~IFolderView() = default;
    // Selects the item the record names, which opens its page.
    virtual void RestorePage(const CCurrentStatusView& page) = 0;
    // Retitles the notes and re-runs the slip enumeration.
    virtual void RefreshSlipAndNoteTitles() = 0;
    // Rebuilds the children of "Tax Forms" from the current person's forms.
    virtual void RefreshFormItems() = 0;
    // Adds the form under "Tax Forms" unless it is there; select opens its page.
    virtual void AddFormItem(const STRUCT_FORM_ITEM& form, bool select) = 0;
    virtual void RemoveFormItem(int formType, int id) = 0;
    // The selected form when a child of "Tax Forms" is selected.
    virtual bool GetSelectedForm(CTaxData_Form*& form) = 0;
    virtual bool RemoveSelectedFormItem() = 0;
    virtual bool GetSelectedSlip(STRUCT_SLIP_ITEM*& slip) = 0;
    virtual bool RemoveSelectedSlip(STRUCT_SLIP_ITEM*& slip) = 0;
    // "<slip name> - New" under the slips, selected.
    virtual void AddNewSlipItem(const STRUCT_SLIP_ITEM& slip) = 0;
    // "New" under "Notes", selected.
    virtual void AddNewNoteItem(const STRUCT_NOTE_ITEM& note) = 0;
    virtual bool RemoveSelectedNote(STRUCT_NOTE_ITEM*& note) = 0;
    // Selects the "Whistle Wizard" child of that type, which opens its page.
    virtual void SelectWizardItem(int wizardType) = 0;
};
