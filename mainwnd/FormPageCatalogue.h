#pragma once
// What the page area shows for a form, slip, note, wizard item or the
// result: the shape of the page (one view or a tab window), its tabs with
// their titles and view classes, and for every view class its descriptor
// (what kind of object it edits, which pages of the object's field table
// it shows, the province variant it belongs to and its action buttons).
//
// The tables are plain data; the T1's tabs depend on the person's
// province and are chosen in code. Nothing here knows Qt.

#include <span>
#include <string>
#include <vector>

#include "platform/mfc/Types.h"

// Page kinds of the record (CCurrentStatusView::kind).
enum ENUMTYPE_PAGE : int {
    PAGE_NONE = 0,
    PAGE_START = 1,
    PAGE_SLIPS_START = 2,
    PAGE_SLIP = 3,
    PAGE_NOTE = 5,
    PAGE_WIZARD_START = 6,
    PAGE_WIZARD = 7,
    PAGE_FORMS_START = 8,
    PAGE_FORM = 9,
    PAGE_RESULT = 10,
};

// What a view edits.
enum class PageViewKind { Form, Slip, Note, Wizard, Result };

// A button of a page that asks the main window for a return-level action
// (a request WM_USER + offset with its two arguments). wParam/lParam of
// kArgFormType / kArgProvince are filled from the bound object and the
// person when the button is pressed.
struct PageAction {
    const char* text;
    int offset;  // WM_USER + offset
    int wParam;
    int lParam;
};
constexpr int kArgFormType = -1;  // the bound form's type
constexpr int kArgProvince = -2;  // the person's province

// Province variants of a view.
constexpr int kVariantAny = 0;           // every return
constexpr int kVariantNonResident = -1;  // non-resident returns (province 14 and up)

struct PageViewDescriptor {
    const char* className;
    PageViewKind kind;
    int type;          // form, slip or wizard type; 0 for the note
    int firstPage;     // pages of the field table shown when the view stands alone
    int lastPage;      //   (0, 0: every page)
    int variant;       // kVariantAny, kVariantNonResident or the province of a province's variant
    std::span<const PageAction> actions;
};

// Every view class the page area can make, in one table.
std::span<const PageViewDescriptor> PageViewDescriptors();
// The descriptor of a class, or null.
const PageViewDescriptor* FindPageViewDescriptor(const std::string& className);

// One tab of a page (or the single view of a page without tabs).
struct PageTab {
    std::string title;
    std::string viewClass;
    int firstPage = 0;  // pages of the bound object's field table this tab shows
    int lastPage = 0;   //   (0, 0: every page)
};

// What an opener builds: a tab window (tabbed) or one view, titled, with
// its tabs in order. Empty (no tabs) when there is nothing to show.
struct PagePlan {
    bool tabbed = false;
    std::string title;
    std::vector<PageTab> tabs;
    bool Empty() const { return tabs.empty(); }
};

// The page of a form type for a person of that province. Empty for type 0,
// types 2 and 8 and every type without a row (those go to the provincial
// module of the form's province). The T1's tabs follow the province.
PagePlan FormPagePlan(int formType, int province);
// Types 0, 2 and 8: no page at all (not even a provincial one).
bool IsFormWithoutPage(int formType);
// True when the catalogue has a row for the form type (the T1 included).
bool HasFormPageRow(int formType);
// The page of a slip type; empty for 12, 19, 20 and types outside 1 to 25.
PagePlan SlipPagePlan(int slipType);
// The page of a wizard type 1 to 5; empty otherwise (6 is the provincial
// module's).
PagePlan WizardPagePlan(int wizardType);
PagePlan NotePagePlan();
// The result page: the summary form's two tabs.
PagePlan ResultPagePlan();

// The pages of a field table a tab shows: tab `index` (0-based) of
// `count` shows page index + 1, and the last tab also every later page, so
// that no page of the table goes unseen; a single view shows every page.
void AssignTabPages(std::vector<PageTab>& tabs);

// The help pages.
struct HelpPage {
    int kind;
    const char* title;
    const char* file;
};
std::span<const HelpPage> HelpPages();
const HelpPage* FindHelpPage(int kind);
