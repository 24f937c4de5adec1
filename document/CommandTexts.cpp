#include "document/CommandTexts.h"

#include "app/SupportUpload.h"
#include "document/DocumentCommands.h"
#include "document/ImportNetfileFile.h"
#include "document/ReturnFileCommands.h"
#include "document/SubmissionCommands.h"
#include "document/TabWndApp.h"
#include "platform/control/StringTable.h"

const std::vector<CommandText>& CommandTexts() {
    static const std::vector<CommandText> rows = {
        // File
        {ID_NEW_TAX_RETURN, "Create &New Tax Return ...", "Ctrl+N"},
        {ID_FILE_OPEN, "&Open Existing Tax Return ...", "Ctrl+O"},
        {ID_IMPORT_NETFILE_FILE, kImportNetfileFileText, ""},
        {ID_FILE_SAVE, "&Save Return File", "Ctrl+S"},
        {ID_FILE_SAVE_AS, "Save Return File &As ...", ""},
        {ID_CLOSE_RETURN, "&Close Tax Return", ""},
        {ID_SAVE_BY_PASSWORD, "Save Return File By Password ...", ""},
        {ID_IMPORT_LAST_YEAR_RETURN, "&Import Year 2018 Tax Return File ...", ""},
        {ID_REFILE, "Set Tax Return for Re-File (Amendment) ", ""},
        {ID_CHANGE_PROVINCE, "&Tax Return Province Change ...", ""},
        {ID_RECOUPLE_RETURNS, "&Re-Couple Tax Returns ...", ""},
        {ID_DECOUPLE_RETURN, "&De-Couple Tax Return", ""},
        {ID_VALIDATE_TAX_RETURN, "&Validate Tax Return", "F2"},
        // The dialog bar's button says "ZEdev"; the row names the service.
        {ID_NETFILE_TAX_RETURN, "ZEdev to CRA", "F3"},
        {ID_NETFILE_OWN_RETURN, kNetfileOwnReturnText, ""},
        {ID_AUTHORIZE_REPRESENTATIVE, kAuthorizeRepresentativeText, ""},
        {ID_SUBMIT_PAD_AGREEMENT, kSubmitPadAgreementText, ""},
        {ID_SUBMIT_T1135, kSubmitT1135Text, ""},
        {ID_GENERATE_PDF, "&Generate Printable Tax Return (.pdf file)", "F4"},
        {ID_PREFERENCES, "&Preference ...", ""},
        {ID_FILING_STATUS, "Filing Status ...", ""},
        {ID_AUTOFILL_RETURN, "Auto-Fill Return", ""},
        {ID_EXPRESS_NOA, "Express NOA", ""},
        {ID_APP_EXIT, "E&xit", ""},
        // Forms, slips, notes
        {ID_ADD_REMOVE_MULTIPLE_FORMS, "Add/Remove Multiple Tax Forms ...", ""},
        {ID_ADD_TAX_FORM, "Add a Tax Form/Schedule ...", ""},
        {ID_REMOVE_CURRENT_FORM, "&Remove Current Form", ""},
        {ID_SHARE_FORM, "&Share Form With Spouse", ""},
        {ID_UNSHARE_FORM, "Un-share Form With Spouse", ""},
        {ID_REMOVE_TAX_SLIP, "&Remove Tax Slip", ""},
        {ID_SHARE_TAX_SLIP, "&Share Tax Slip With Spouse", ""},
        {ID_UNSHARE_TAX_SLIP, "Un-share Tax Slip With Spouse", ""},
        {ID_ADD_TAX_NOTE, "Add Tax Note", ""},
        {ID_DELETE_NOTE, "Delete Selected Note", ""},
        // Planning
        {ID_PLAN, "Plan", ""},
        {ID_OPTIMIZE_COUPLED, "Optimize Coupled Return", ""},
        // View
        {ID_VIEW_FONT_SMALL, "Small", ""},
        {ID_VIEW_FONT_MEDIUM, "Medium", ""},
        {ID_VIEW_FONT_LARGE, "Large", ""},
        // The row says what the next choice does; restored, it reads
        // kRestoreViewText.
        {ID_MAXIMIZE_TAX_FORM_VIEW, "&Maximize View", ""},
        // Help
        {ID_ONLINE_HELP_MANUAL, "Online &Help Manual", ""},
        {ID_SEND_RETURN_FOR_HELP, "&Send Return to Pennywhistle for Help", ""},
        {ID_SEND_FILING_LOG, "Send Netfile/Zedev Log File to Pennywhistle", ""},
        {ID_CHECK_SOFTWARE_UPDATE, "Chec&k for Software Update", ""},
        {ID_APP_ABOUT, "&About Pennywhistle ...", ""},
    };
    // The add-form and add-slip rows, from their own tables.
    static const std::vector<CommandText> all = [] {
        std::vector<CommandText> out = rows;
        for (const AddItemCommand& c : kAddFormCommands) out.push_back({c.id, c.text, ""});
        for (const AddItemCommand& c : kAddSlipCommands) out.push_back({c.id, c.text, ""});
        return out;
    }();
    return all;
}

const std::vector<MainMenu>& MainMenus() {
    static const std::vector<MainMenu> menus = [] {
        std::vector<UINT> forms = {ID_ADD_REMOVE_MULTIPLE_FORMS, ID_ADD_TAX_FORM, 0};
        for (const AddItemCommand& c : kAddFormCommands) forms.push_back(c.id);
        forms.insert(forms.end(), {0, ID_REMOVE_CURRENT_FORM, ID_SHARE_FORM, ID_UNSHARE_FORM, 0, ID_ADD_TAX_NOTE,
                                   ID_DELETE_NOTE});
        std::vector<UINT> slips;
        for (const AddItemCommand& c : kAddSlipCommands) slips.push_back(c.id);
        slips.insert(slips.end(), {0, ID_REMOVE_TAX_SLIP, ID_SHARE_TAX_SLIP, ID_UNSHARE_TAX_SLIP});
        return std::vector<MainMenu>{
            {"&File",
             {ID_NEW_TAX_RETURN, ID_FILE_OPEN, ID_IMPORT_NETFILE_FILE, ID_FILE_SAVE, ID_FILE_SAVE_AS, ID_CLOSE_RETURN,
              ID_SAVE_BY_PASSWORD, ID_IMPORT_LAST_YEAR_RETURN, ID_REFILE, 0, ID_CHANGE_PROVINCE, ID_RECOUPLE_RETURNS,
              ID_DECOUPLE_RETURN, 0, ID_VALIDATE_TAX_RETURN, ID_NETFILE_TAX_RETURN, ID_AUTHORIZE_REPRESENTATIVE,
              ID_SUBMIT_PAD_AGREEMENT, ID_SUBMIT_T1135, ID_GENERATE_PDF, 0, ID_PREFERENCES, ID_FILING_STATUS, 0,
              ID_AUTOFILL_RETURN, ID_EXPRESS_NOA, 0, ID_APP_EXIT}},
            {"F&orms", forms},
            {"&Slips", slips},
            {"&Planning", {ID_PLAN, ID_OPTIMIZE_COUPLED}},
            {"&View", {ID_MAXIMIZE_TAX_FORM_VIEW}},
            {"&Help", {ID_ONLINE_HELP_MANUAL, ID_SEND_RETURN_FOR_HELP, ID_SEND_FILING_LOG, ID_CHECK_SOFTWARE_UPDATE, 0,
                       ID_APP_ABOUT}},
        };
    }();
    return menus;
}

namespace {
// A menu text as a sentence names it: no letter mark, no trailing dots.
std::string Spoken(const char* text) {
    std::string out;
    for (const char* c = text; *c; ++c)
        if (*c != '&') out += *c;
    while (!out.empty() && (out.back() == '.' || out.back() == ' ')) out.pop_back();
    return out;
}

// Messages spell menu rows through this table from the start.
const bool kMenuPathsInstalled = (SetMenuPathSource(&MenuPathOf), true);
}  // namespace

CString MenuPathOf(UINT id) {
    (void)kMenuPathsInstalled;
    const CommandText* row = FindCommandText(id);
    if (!row) return CString();
    for (const MainMenu& menu : MainMenus())
        for (const UINT r : menu.rows)
            if (r == id) return CString(Spoken(menu.title) + " | " + Spoken(row->text));
    return CString();
}

const CommandText* FindCommandText(UINT id) {
    for (const CommandText& row : CommandTexts())
        if (row.id == id) return &row;
    return nullptr;
}

CString CommandTextOf(UINT id) {
    const CommandText* row = FindCommandText(id);
    return row ? CString(row->text) : CString();
}
