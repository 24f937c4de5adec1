#pragma once
// The document's menu commands for forms, slips and notes and the Validate
// command: their ids, menu texts and the form or slip type of each "Add"
// item. The document registers them in the command registry at its own
// level; the tree's context menu sends the same ids.

#include "platform/mfc/Types.h"

enum DocumentCommand : UINT {
    ID_VALIDATE_TAX_RETURN = 32781,
    ID_NETFILE_TAX_RETURN = 32778,
    ID_NETFILE_OWN_RETURN = 32890,
    ID_OPTIMIZE_COUPLED = 32853,
    ID_PLAN = 32852,
    ID_REMOVE_CURRENT_FORM = 32828,
    ID_SHARE_FORM = 32843,
    ID_UNSHARE_FORM = 32846,
    ID_ADD_TAX_FORM = 32862,
    ID_ADD_REMOVE_MULTIPLE_FORMS = 32780,
    ID_ADD_FORM_AGRISTABILITY = 32825,
    ID_REMOVE_TAX_SLIP = 32791,
    ID_SHARE_TAX_SLIP = 32844,
    ID_UNSHARE_TAX_SLIP = 32847,
    ID_ADD_SLIP_T5008 = 32859,
    ID_ADD_SLIP_T5013 = 32804,
    ID_ADD_TAX_NOTE = 32835,
    ID_DELETE_NOTE = 32836,
};

// The person's own filing by NETFILE (the File menu's row).
constexpr const char* kNetfileOwnReturnText = "File My Return with NET&FILE ...";

// Messages of the commands.
constexpr UINT IDS_ADD_CAIS_T1163 = 61475;
constexpr UINT IDS_ADD_CAIS_T1273 = 61476;
constexpr UINT IDS_T5008_NOT_USED = 61527;
constexpr UINT IDS_CONFIRM_T5013_SLIP = 60008;
constexpr UINT IDS_T778_SYNCHRONIZED = 60059;
constexpr UINT IDS_SPOUSE_HAS_NO_T778 = 60060;
constexpr UINT IDS_RETURN_HAS_FORM = 61532;
constexpr UINT IDS_FORM_IS_REQUIRED = 61446;
constexpr UINT IDS_UNSHARE_FORM_TO_REMOVE = 61491;
constexpr UINT IDS_UNSHARE_SLIP_TO_REMOVE = 61492;
constexpr UINT IDS_FIELD_CALCULATED_BY = 61545;
constexpr UINT IDS_CHECK_RETURN_CAPTION = 60035;
constexpr UINT IDS_RETURN_PASSES_VALIDATION = 60003;

// An "Add" item: its id, menu text and the type it adds (the
// AgriStability item's type comes from the province: 0 here).
struct AddItemCommand {
    UINT id;
    const char* text;
    int type;
};
extern const AddItemCommand kAddFormCommands[12];
// Every add-slip item; T5008 (type 0) only explains, T5013 asks first.
extern const AddItemCommand kAddSlipCommands[23];
// The menu command that adds a slip of the type; 0 when no row adds it.
UINT AddSlipCommandOf(int slipType);

// Sheet captions of the error displays.
constexpr const char* kValidationSheetCaption = "Error(s) Found in Tax Return Validation";
constexpr const char* kT1013SheetCaption = "Errors Found in T1013";
constexpr const char* kPadSheetCaption = "Errors Found in T183 Pre-Authorized Debit Agreement";
constexpr const char* kT1135SheetCaption = "Errors Found in T1135";
constexpr const char* kSchemaErrorSheetCaption = "Please correct these error(s) in tax return";
constexpr const char* kOptimizationSheetCaption = "Correct These Items In Tax Return Before Optimization";
