#pragma once
// The return-file commands of the File menu: last year's return brought
// into this year, the province change, the save with a password, and the
// split and join of coupled return files. Their dialogs are answer records
// behind an interface the user interface installs; without one every
// dialog counts as cancelled.

#include "model/LastYearImportOptions.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

enum ReturnFileCommand : UINT {
    ID_IMPORT_LAST_YEAR_RETURN = 32813,
    ID_DECOUPLE_RETURN = 32818,
    ID_CHANGE_PROVINCE = 32831,
    ID_RECOUPLE_RETURNS = 32841,
    ID_SAVE_BY_PASSWORD = 32864,
};

constexpr UINT IDS_PROVINCE_NOT_CHANGED = 61494;
constexpr UINT IDS_PROVINCE_CHANGED = 61497;
constexpr UINT IDS_ALL_FILES = 61442;

constexpr const char* kLastYearImportFilter =
    "Year 2018 Tax Return (*.r18)|*.r18|"
    "All Prior Year Tax Returns (*.rxx)|*.r12;*.r11;*.r10;*.r09;*.r08;*.r07;*.r06;*.r05;*.r04;*.r03;*.ret|"
    "All Files (*.*)|*.*||";

// The import's option dialog: as it opens every box is clear and each
// radio pair is on its first button ("Without last year data value",
// "Married").
struct ImportLastYearOptionAnswer {
    bool keepNotes = false;            // "Keep all tax notes from last year tax return."
    bool keepSelfEmployment = false;   // "Keep all tax data in the self-employment activity, ..."
    bool keepAllForms = false;         // "Keep all tax forms/slips used in last year tax return, no carryforward."
    int valueChoice = 0;               // 0 "Without last year data value", 1 "With last year data value"
    bool makeCoupled = false;          // "Make a spouse-coupled return file, if previous tax return is not coupled."
    int maritalChoice = 0;             // 0 "Married", 1 "Living with common-law partner"

    // A radio pair can be changed only while its box is ticked; its value
    // is handed back whatever the box says.
    bool ValueChoiceEnabled() const { return keepAllForms; }
    bool MaritalChoiceEnabled() const { return makeCoupled; }
};
LastYearImportOptions MakeLastYearImportOptions(const ImportLastYearOptionAnswer& answer);

// The province dialog: the chosen province number and whether both
// persons of a coupled return move.
struct ChangeProvinceAnswer {
    int province = 0;
    bool both = false;
};
// The province list's position is the province number; "Change Province"
// closes the dialog only on a province (position 0 is no choice).
inline bool ProvinceChoiceEndsDialog(int position) { return position >= 1; }

// The re-couple dialog: the two return files and the output folder
// (empty: the return folder).
struct ReCoupleAnswer {
    CString firstPath;
    CString secondPath;
    CString outputFolder;
};

class IReturnFileDialogs {
public:
    virtual ~IReturnFileDialogs() = default;
    // Each: true on OK with the answer filled.
    virtual bool RunImportLastYearOptions(ImportLastYearOptionAnswer& answer) = 0;
    virtual bool RunChangeProvince(int currentProvince, bool coupled, ChangeProvinceAnswer& answer) = 0;
    virtual bool RunReCouple(const CString& returnDir, ReCoupleAnswer& answer) = 0;
};

class NoReturnFileDialogs : public IReturnFileDialogs {
public:
    bool RunImportLastYearOptions(ImportLastYearOptionAnswer&) override { return false; }
    bool RunChangeProvince(int, bool, ChangeProvinceAnswer&) override { return false; }
    bool RunReCouple(const CString&, ReCoupleAnswer&) override { return false; }
};

// Installs the dialogs (not owned; null: none) and answers the previous ones.
IReturnFileDialogs* SetReturnFileDialogs(IReturnFileDialogs* dialogs);
IReturnFileDialogs& GetReturnFileDialogs();

// The de-couple and re-couple file names: folder/<first name>_2019.r19 and
// folder/<first>_<second>_2019.r19.
CString DecoupledFileName(const CString& folder, const CString& firstName);
CString ReCoupledFileName(const CString& folder, const CString& firstName, const CString& secondFirstName);
