#pragma once
// The page area of the main window: shows one page at a time under the
// frame's page pane (a help page, a wizard item's data, a slip, a note,
// the result page or a tax form). The frame owns one CPageArea over its
// pane framework, the id of the pane that holds the pages and the frame's
// page-id counter; the tree, the document and the frame's own requests
// reach the openers and closers through the frame.
//
// Every page is one framework node under the page pane: a single view, or
// a tab window whose tabs are views. A page takes its id from the counter,
// its tabs the following ids, and the counter ends past the last id used;
// ids are never reused. The page pane must be a splitter node (it holds
// the one page node at a time).
//
// Opening a page that is already shown does nothing; otherwise the page
// shown is closed first. An opener that finds nothing to show leaves the
// area empty and the record reset.

#include <QColor>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "document/MainFrameServices.h"
#include "document/ReturnEditor.h"
#include "mainwnd/FormPageCatalogue.h"
#include "model/TaxDataItems.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

class CTaxDataYear2004;
class QObject;
class CTaxFormView;
class TTabWnd;
class TVisualFramework;
class TVisualObject;
class QWidget;

// The tint of every page of the spouse's return.
QColor SpousePageColor();

// Registers the view classes of every form, slip, note, wizard and result
// page (the generic form view under each class name). Idempotent; the page
// area calls it when it is constructed.
void RegisterFormPageViews();

// The page area listens to the open return's announcements: changed
// fields reload the page shown, and a page whose object left the current
// person's lists closes instead of showing freed data.
class CPageArea : public IReturnObserver {
public:
    struct Services {
        // The open return (null when none): current person, province,
        // provincial modules.
        std::function<CTaxDataYear2004*()> returnData;
        // The tree opens the page of its selected item again.
        std::function<void()> reopenSelectedItem;
        // Where the pages' edits go (null: the views write alone).
        std::function<ReturnEditor*()> editor = {};
        // Where the pages post their return-level requests (the frame).
        QObject* requestTarget = nullptr;
    };

    // `pagePaneId` is the framework node the pages go under; `pageIdCounter`
    // is the frame's counter (starts at 10, only grows).
    CPageArea(TVisualFramework& framework, DWORD pagePaneId, int& pageIdCounter, Services services);
    CPageArea(const CPageArea&) = delete;
    CPageArea& operator=(const CPageArea&) = delete;

    // The folder of the help pages (the configuration's HTMLPATH).
    void SetHelpFolder(const CString& folder) { m_helpFolder = folder; }
    const CString& GetHelpFolder() const { return m_helpFolder; }

    // Help pages (kinds 1, 2, 6, 8).
    void OpenStartPage();
    void OpenSlipsStartPage();
    void OpenWizardStartPage();
    void OpenFormsStartPage();
    // Data pages.
    void OpenWizardPage(const STRUCT_WIZARD_ITEM& item);
    void OpenSlipPage(const STRUCT_SLIP_ITEM& item);
    void OpenNotePage(const STRUCT_NOTE_ITEM& item);
    // The summary form's entry (form type 93).
    void OpenResultPage(const STRUCT_FORM_ITEM& item);
    // A tax form, on the tab of that index (the last tab when past it).
    void OpenFormPage(const STRUCT_FORM_ITEM& item, int tabIndex);

    void CloseCurrentPage();
    // Close the page only when it shows that object.
    void CloseFormPage(const STRUCT_FORM_ITEM& item) { CloseFormPage(item.formType, item.id); }
    void CloseFormPage(int formType, int id);
    void CloseSlipPage(const STRUCT_SLIP_ITEM& item) { CloseSlipPage(item.slipType, item.id); }
    void CloseSlipPage(int slipType, int id);
    void CloseNotePage(const STRUCT_NOTE_ITEM& item) { CloseNotePage(item.id); }
    void CloseNotePage(int noteId);
    // After a font-size change: slip, wizard, form and result pages are
    // closed and the tree opens its selected item again.
    void ReopenCurrentPage();
    // Every view of the page shown reloads from its data (the editor being
    // typed in keeps its text).
    void RefreshAllPages();
    // Closes the page shown when the object it shows has left the current
    // person's lists (a recalculation can remove forms). True when closed.
    bool CloseStalePage();
    // Hears the announcements of this editor (none: null).
    void ListenTo(ReturnEditor* editor);
    void OnReturnChanged(const ReturnChange& change) override;
    // Every view of the page shown, of any kind, writes its pending edit.
    // False when a typed value was refused (its message was shown, the
    // data kept its value).
    bool UpdateCurrentFormData();

    // The record of the page shown.
    const CCurrentStatusView& Current() const { return m_current; }
    CCurrentStatusView& Current() { return m_current; }
    // Forgets the page without touching the framework (the frame calls it
    // when it destroys the whole layout).
    void ForgetPage() { m_current.pageId = -1; m_current.kind = PAGE_NONE; }

    // The page shown: its window (a view, a tab window or the help view),
    // its tab window when it has one, and its form views in tab order.
    QWidget* CurrentPageWnd() const;
    TTabWnd* CurrentTabWnd() const;
    std::vector<CTaxFormView*> CurrentViews() const;

private:
    TVisualObject* PagePane() const;
    CTaxDataYear2004* Return() const;
    bool SpouseCurrent() const;
    void OpenHelpPage(int kind);
    // Creates the plan's node(s) under the page pane: id base, tabs
    // base+1...; null when nothing was made.
    TVisualObject* CreatePlan(const PagePlan& plan, int base);
    // Binds the data to every view of the page and tints it for the spouse.
    void Bind(TVisualObject* page, const PagePlan& plan, CTaxData_Form* data);
    // The generic page of a provincial object: a tab per page of its table.
    PagePlan ProvincialPlan(const CTaxData_Form* data, const std::string& title) const;

    TVisualFramework& m_framework;
    DWORD m_pagePaneId;
    int& m_counter;
    Services m_services;
    CString m_helpFolder;
    CCurrentStatusView m_current;
    ReturnEditor* m_listening = nullptr;
    ReturnSubscription m_subscription;
};
