#pragma once
// One person's return: the taxpayer's or the spouse's. Owns every form,
// slip, note and wizard-data object of the person in four ordered lists of
// heap entries, hands out the ids that tell objects of one type apart, finds
// objects by type (creating them on demand), copies and compares persons,
// and applies the rules that decide which forms the return holds.

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <vector>

#include "model/LastYearImportOptions.h"
#include "model/MultiProvsTaxMgr.h"
#include "model/ReservedArea.h"
#include "model/TaxpayerBasicInfo.h"
#include "model/TaxDataItems.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/Types.h"

struct _DependantInfoStruct;
class CEnumTaxFormObj;
class CEnumTaxSlipObj;
class CEnumTaxNoteObj;
class CEnumTaxWizardObj;
struct STRUCT_SLIPS_TOTAL;
class DownloadedTaxData;
class AutoFillApplyOptions;

// Warning shown before a T5013 form is added.
constexpr UINT IDS_CONFIRM_ADD_T5013 = 62647;

// The person block of the return file: the version this program writes,
// the tax year, the key handed to every object's Serialize.
constexpr DWORD PW_RETURN_FILE_VERSION = 66048;  // 0x10200
constexpr int PW_TAX_YEAR = 2019;
extern const char* const kSerializationKey;

// Results of CIndividualTaxData2004::Serialize besides the version.
constexpr int PERSON_FILE_INVALID = -1;       // not a return file, or a newer one
constexpr int PERSON_FILE_BAD_FORM = -3;      // a form type that cannot be made
constexpr int PERSON_FILE_BAD_SLIP = -4;
constexpr int PERSON_FILE_BAD_NOTE = -5;

// Messages of the loader.
constexpr UINT IDS_NOT_A_RETURN_FILE = 54092;
constexpr UINT IDS_FILE_OF_LATER_VERSION = 61452;

// Ids of a person's entries. The counter never passes kIdLimit and the
// loader accepts every id below it and a counter up to it, so a save never
// writes ids its own loader refuses. A load that finds ids or a counter
// above kIdRoomLimit numbers the entries again from 1, so an opened return
// always has room to grow.
constexpr int kIdLimit = 1 << 30;
constexpr int kIdRoomLimit = kIdLimit - (1 << 20);

// An entry the loader gave a new id (a repeated id, an id below 1, or all
// of them when the ids had no room left). kind: 0 form, 1 slip, 2 note.
struct RenumberedEntry {
    int kind;
    int type;
    int oldId;
    int newId;
};

class CIndividualTaxData2004;
// Writes a person's barcode section when the return is saved. The filing
// layer installs it at start-up; until then the section is written empty.
using BarcodeSectionWriter = std::function<void(CIndividualTaxData2004& person, CArchive& ar)>;
void SetBarcodeSectionWriter(BarcodeSectionWriter writer);

class CIndividualTaxData2004 {
public:
    CIndividualTaxData2004(BOOL routeByFormProvince, _DependantInfoStruct* deps);
    virtual ~CIndividualTaxData2004();
    CIndividualTaxData2004(const CIndividualTaxData2004&) = delete;

    // Deep copy of the forms, slips and notes, the province, version and id
    // counter; wizard data, password and the coupled flag are not copied.
    CIndividualTaxData2004& operator=(const CIndividualTaxData2004& other);
    // The return data are equal (forms, slips, notes; not province or ids).
    bool operator==(const CIndividualTaxData2004& other) const;
    bool operator!=(const CIndividualTaxData2004& other) const { return !(*this == other); }

    void FreeAllData();
    // The next free id. At kIdLimit no id is left: the user is told (save
    // and open the return again, which numbers its entries anew) and 0 is
    // answered, an id no lookup finds and the next load renumbers.
    int NewId();

    // ---- forms
    bool HasForm(int type) const;
    int GetFormCount(int type) const;  // 0 counts every form
    // The one form of the type; null when there are several (whatever the
    // type), or when there is none and create is false.
    CTaxData_Form* GetForm(int type, bool create = false);
    STRUCT_FORM_ITEM* GetFormItem(int type, bool create = false);
    CTaxData_Form* GetFormById(int type, int id) const;
    void GetFormsOfType(int type, FormItemRefs& out) const;
    // Creates a form and its entry. With addToList the entry joins the form
    // list; without, the caller owns the returned entry (see CreateFormEntry).
    STRUCT_FORM_ITEM* InsertForm(int type, int id, bool addToList, int shareId, bool init);
    std::unique_ptr<STRUCT_FORM_ITEM> CreateFormEntry(int type, int id, int shareId, bool init);
    void RemoveForm(CTaxData_Form* form, bool withPair);
    void ReplaceForm(int type);
    int GetFormId(const CTaxData_Form* form) const;
    int GetFormShareId(const CTaxData_Form* form) const;
    void SetFormShareId(const CTaxData_Form* form, int shareId);
    const std::vector<std::unique_ptr<STRUCT_FORM_ITEM>>& Forms() const { return m_forms; }

    // ---- slips
    int GetSlipCount(int type) const;  // 0 counts every slip
    void GetSlipsOfType(int type, SlipItemRefs& out) const;
    CTaxData_Form* GetSlip(int type, int id, bool create = false);
    STRUCT_SLIP_ITEM* InsertSlip(int type, int id, int shareId);
    void RemoveSlip(CTaxData_Form* slip);
    int GetSlipId(const CTaxData_Form* slip) const;
    int GetSlipShareId(const CTaxData_Form* slip) const;
    void SetSlipShareId(const CTaxData_Form* slip, int shareId);
    bool HasSharedSlip() const;
    const std::vector<std::unique_ptr<STRUCT_SLIP_ITEM>>& Slips() const { return m_slips; }

    // ---- notes
    STRUCT_NOTE_ITEM* InsertNote(int id);
    CTaxData_Form* GetNote(int id, bool create = false);
    void RemoveNote(CTaxData_Form* note);
    int GetNoteCount() const { return static_cast<int>(m_notes.size()); }
    const std::vector<std::unique_ptr<STRUCT_NOTE_ITEM>>& Notes() const { return m_notes; }

    // ---- wizard data
    CTaxData_Form* GetWizardData(int wizardType, bool create = false);
    STRUCT_WIZARD_ITEM* CreateWizardData(int wizardType);
    int GetWizardDataCount() const { return static_cast<int>(m_wizardData.size()); }

    // ---- visiting
    void VisitForms(CEnumTaxFormObj& visitor, void* arg);
    void VisitSlips(CEnumTaxSlipObj& visitor, void* arg);
    void VisitNotes(CEnumTaxNoteObj& visitor, void* arg);
    void VisitWizardData(CEnumTaxWizardObj& visitor, void* arg);

    // ---- form set rules
    bool IsFormRequired(int type);
    void EnsureDefaultForms(BYTE flags, int province);
    void SetProvince(int oldProvince, int newProvince);
    void AddProvincialTuitionForm();
    void AddProvincialTransferForm();
    int GetPairFormType(int type);
    CTaxData_Form* GetPairForm(const CTaxData_Form* form);
    bool UpdateProvincialForms(FormItemList& add, FormItemList& remove);
    // 2 when the user cancelled, else 1 with both lists filled.
    int BuildManageFormsList(FormItemList& keep, FormItemList& remove);
    void ApplyManageFormsList(FormItemList& keep, FormItemList& remove);
    int ConfirmAddForm(int type);
    bool IsNonResident() const { return m_province > 13; }
    bool IsProvinceActiveByBusinessIncome(int province);

    // ---- slip totals
    // Fills a freshly constructed totals record and appends the form types
    // the slips call for (creating those forms when absent).
    void CalculateSlipsTotal(STRUCT_SLIPS_TOTAL& totals, std::vector<int>& requiredForms);

    // ---- the person block of the return file
    // Stores or loads according to the archive. Returns the file version
    // (>= 0) or a PERSON_FILE_ code; archive errors throw CArchiveException.
    int Serialize(BYTE flags, CArchive& ar);
    bool IsObsoleteFormType(int type) const;
    void RestoreWizardData(DWORD version, BYTE flags, int province);
    void WriteBarcodeData(CArchive& ar);
    static void SkipBarcodeData(CArchive& ar);

    // ---- fills the defaults of a newly created form from the person's data
    void InitNewForm(CTaxData_Form* form);
    // ---- fills the defaults of a slip the preparer adds (not one read or shared)
    void InitNewSlip(CTaxData_Form* slip);

    // ---- coupled flag and scalar members
    void SetCoupledReturn(bool coupled);
    bool IsCoupledReturn() const { return m_coupled; }
    void SetCoupledFlagOnly(bool coupled) { m_coupled = coupled; }
    int GetProvince() const { return m_province; }
    void SetProvinceValue(int province) { m_province = province; }
    DWORD GetFileVersion() const { return m_fileVersion; }
    int GetTaxYear() const { return m_taxYear; }
    int GetReservedValue() const { return m_reservedValue; }
    int GetIdCounter() const { return m_idCounter; }
    // Ids from `from` on that no form, slip or note holds any more (a what-if
    // that took its forms back) are handed out again, so the return is
    // numbered as before it.
    void ReleaseUnusedIds(int from);
    // The entries the last load gave new ids (empty when none); the couple
    // layer repairs the spouse's share links with it.
    const std::vector<RenumberedEntry>& RenumberedEntries() const { return m_renumbered; }
    const CString& GetPassword() const { return m_password; }
    // The file keeps at most CReservedArea::kMaxText characters, up to the
    // first zero byte; a password it could not keep whole is refused
    // (false, nothing changed) rather than cut, which would lock the owner
    // out.
    bool SetPassword(const CString& password);
    _DependantInfoStruct* GetDepInfo() const { return m_depInfo; }
    CMultiProvsTaxMgr& GetProvsTaxMgr() { return m_provs; }

    // ---- person queries (PersonQueries.cpp)
    void GetFirstName(CString& out) const;
    void GetLastName(CString& out) const;
    void GetSIN(CString& out) const;
    void GetBirthDate(COleDateTime& out) const;
    bool GetSpouseSIN(CString& out) const;
    bool GetSpouseFirstName(CString& out) const;
    bool GetSpouseLastName(CString& out) const;
    void GetSpouseBirthDate(COleDateTime& out) const;
    void SplitName(CString& first, CString& rest) const;
    void GetFilingIdentity(CString& sin, CString& first, CString& rest, CString& lastName, CString& email,
                           COleDateTime& birthDate, double& line483) const;
    // The NETFILE request keys of the person (sin, bod, agreement,
    // firsttime, and for a first-time filer givenname, secondname and
    // familyname; testcaseID when testCaseId is above 0). The e-mail
    // address and the line 483 amount are handed back.
    void AddIdentityTemplateKeys(std::map<std::string, std::string>& keys, int agreement, CString& email,
                                 double& balance, int testCaseId) const;
    CTaxData_Form* GetMainForm() const;
    CTaxData_Form* GetT1013Form() const;
    CTaxData_Form* GetT2203Form() const;
    void GetT1Amount(int lineCode, double& out) const;
    void GetStatusValue(int code, int& out) const;
    void SetStatusValue(int code, int flag, double value);
    bool GetDisabilityMark() const;
    void GetSummaryText(CString& out) const;
    bool HasRentalIncome() const;
    bool HasBusinessIncome() const;
    bool HasProfessionalIncome() const;
    bool HasCommissionIncome() const;
    bool HasFarmingIncome() const;
    bool HasFishingIncome() const;
    int GetBusinessFormCount() const;
    int GetSFDRecordCount() const;
    int GetCPPMonths(int ignored, int excludedMonths) const;
    int GetCPPMonthsFromAge18(int ignored, int excludedMonths) const;

    // ---- requests of form pages to a provincial module (ProvincialRequests.cpp)
    // The code and the T1 to that province's module, loaded when needed.
    void ProvincialT1Request(int code, int province);
    // Form 81 only: the request and the dependants to province 12's module.
    void ProvincialFormRequest(int formType);

    // ---- preparer details into forms (NewFormDefaults.cpp)
    void ApplyEfilerInfo();
    void ApplyRepresentativeInfo();

    // ---- may this return be filed electronically (FilingEligibility.cpp);
    // each answers the message id of the first objection, 0 for none
    // An amended return: refused for a bankruptcy (54169) or a date of
    // entry into or departure from Canada (54073). The filing type is not read.
    int CheckRefileEligibility(int filingType) const;
    int CheckRefileRestrictions() const;
    // filingType 1 ZEDEV, 2 NETFILE.
    int CheckNetfileEligibility(int filingType);

    // ---- filing outcome and file names (FilingConfirmations.cpp, ReturnFileNames.cpp)
    void StoreFilingConfirmation(int kind, int status, const CString& text);
    bool GetReturnFileBaseName(CString& out) const;
    bool GetDefaultFileName(CString& out) const;
    bool CanPrintWithEfilerId() const { return true; }

    // ---- request documents of the online submissions (RequestDocuments.cpp)
    // The T1013 authorisation (form 117), the T183 pre-authorised debit
    // agreement (form 96) and the T1135 statement (form 101), written into an
    // open file from the template parts of the template folder and the
    // form's own body. 0 on success, REQUEST_DOC_NO_FORM without the form,
    // else the first non-zero result of a template part or body writer (the
    // file then holds what was written so far).
    int WriteT1013Part1(FILE* file);
    int WriteT1013PartEnd(FILE* file);
    int WriteT1013Document(FILE* file);
    int WriteT183PadDocument(FILE* file);
    int WriteT1135Part1(FILE* file);
    int WriteT1135PartEnd(FILE* file);
    int WriteT1135Document(FILE* file);
    // The form's own validation: the number of errors. With errors, page
    // becomes the error page (numbered entries in the validation's order);
    // without errors or without the form (0) page stays as it was.
    int ValidateT1013(BYTE mode, CString& page);
    int ValidatePadAgreement(BYTE mode, CString& page);
    int ValidateT1135(BYTE mode, CString& page);
    // A T183 whose debit amount is at least 0.009.
    bool HasPadAmount();
    // The requests the person's T183 page made while the return is open; the
    // calculation hands the count to the T183. Neither stored nor copied.
    void CountT183Request() { ++m_t183RequestCount; }
    int GetT183RequestCount() const { return m_t183RequestCount; }

    // ---- starting a return and carrying last year's forward (StartReturn.cpp, CarryForward.cpp)
    void SetBasicInfo(STRUCT_TAXPAYER_BASICINFO info);
    void UpdateSpouseClaim();
    int PrepareReFile();
    void ImportLastYearForms(const LastYearImportOptions* options);

    // Values carried from an older return file into this year's forms.
    double m_carriedMovingAmount = 0.0;
    bool m_carriedOldSch1Flag = false;
    LONG m_carriedOldSch1Values[3] = {0, 0, 0};

    // ---- downloaded CRA data (ApplyDownloadedData.cpp)
    // Takes the selected parts of one person's download into the return,
    // first removing what an earlier download made. 0, or -1 without data.
    int ApplyAutoFillData(DownloadedTaxData* data, AutoFillApplyOptions* options);
    // ---- end of downloaded CRA data

    // ---- wizard data and the forms (WizardDataTransfer.cpp)
    // Pushes the answers of one wizard-data object (types 1 to 6) into the
    // forms; a missing object skips the step.
    void WizardDataToForms(int wizardType);
    // Last year's amounts of the interview into a Schedule 7, Schedule 11 or
    // T1212 (any other form, or no interview: nothing).
    void LastYearAmountsToForm(CTaxData_Form* form);
    // Refreshes every wizard-data object from the forms.
    void FormsToWizardData(bool isSpouse);
    // The federal wizard-data types (1 to 5) whose answers changed since the
    // forms were last copied into them: typed on a page whose own
    // recalculation has not run yet. An object never refreshed counts as
    // unchanged (a loaded return's pages start empty).
    std::vector<int> EditedWizardDataTypes() const;
    // ---- end of wizard data

private:
    // The one form of a type, or null (none, or several); never creates.
    CTaxData_Form* FindSingleForm(int type) const;
    std::unique_ptr<STRUCT_FORM_ITEM> MakeFormEntry(int type, int id, int shareId, bool addToList);
    STRUCT_FORM_ITEM* FindFormEntry(const CTaxData_Form* form) const;
    STRUCT_SLIP_ITEM* FindSlipEntry(const CTaxData_Form* slip) const;
    // Deletes a form object unless a provincial module disposes of it.
    void DisposeFormObject(CTaxData_Form* form, bool withPair);
    void TakeFormEntryOut(const STRUCT_FORM_ITEM* entry);
    bool IsFormRequiredWithoutSlips(int type);
    bool IsFormRequiredBySlips(int type, const std::vector<int>& slipForms);
    bool IsFormRequiredGiven(int type, const std::vector<int>& slipForms);
    std::vector<int> FormsRequiredBySlips();
    void CreateFormIfMissing(int type);

    CMultiProvsTaxMgr m_provs;
    int m_province = 0;
    DWORD m_fileVersion = PW_RETURN_FILE_VERSION;
    int m_taxYear = 0;
    int m_reservedValue = -100;
    int m_idCounter = 1;
    int m_t183RequestCount = 0;
    std::vector<std::unique_ptr<STRUCT_FORM_ITEM>> m_forms;
    // The form list by type, kept in step with every change of the list:
    // the first entry of the type in list order and how many there are.
    // Types from kIndexedFormTypes on are looked up by walking the list.
    struct FormTypeIndex {
        STRUCT_FORM_ITEM* first = nullptr;
        int count = 0;
    };
    static constexpr int kIndexedFormTypes = 256;
    std::vector<FormTypeIndex> m_formsByType = std::vector<FormTypeIndex>(kIndexedFormTypes);
    // The index entry of a type, or null for a type the index does not cover.
    const FormTypeIndex* IndexOfFormType(int type) const {
        return type >= 0 && type < kIndexedFormTypes ? &m_formsByType[static_cast<size_t>(type)] : nullptr;
    }
    void AppendFormEntry(std::unique_ptr<STRUCT_FORM_ITEM> entry);
    void IndexForms();
    // GetFormItem for a type the index does not cover, or one to create.
    STRUCT_FORM_ITEM* FindOrCreateFormItem(int type, bool create);
    std::vector<std::unique_ptr<STRUCT_SLIP_ITEM>> m_slips;
    std::vector<std::unique_ptr<STRUCT_NOTE_ITEM>> m_notes;
    std::vector<std::unique_ptr<STRUCT_WIZARD_ITEM>> m_wizardData;
    // What each federal wizard-data object held after its last refresh from
    // the forms (by wizard type).
    std::map<int, std::unique_ptr<CTaxData_Form>> m_wizardRefreshed;
    // The dependants record as the last refresh gave it to the pages, and
    // the pages it fed then (bits by wizard type).
    std::unique_ptr<_DependantInfoStruct> m_dependantsRefreshed;
    unsigned m_pagesFedByDependants = 0;
    // The page still holds what the last refresh left in it, after that
    // refresh fed it from the dependants record: fed again from the same
    // record, it would take the same values.
    bool HoldsRefreshedDependants(int wizardType, const CTaxData_Form* page) const;
    int StoreBlock(CArchive& ar);
    int LoadBlock(BYTE flags, CArchive& ar);
    int LoadForms(DWORD version, const CString& key, CArchive& ar);
    void RaiseIdCounter();
    void SettleLoadedIds();
    void CarryRequiredRepayments();
    std::vector<RenumberedEntry> m_renumbered;

    CReservedArea m_reservedArea;
    CString m_password;
    _DependantInfoStruct* m_depInfo;
    bool m_coupled = false;
};

// The calculation asks for forms by type hundreds of times a recalculation:
// the index answers in the caller.
inline STRUCT_FORM_ITEM* CIndividualTaxData2004::GetFormItem(int type, bool create) {
    const FormTypeIndex* index = IndexOfFormType(type);
    if (index && (index->first || !create))
        return index->count > 1 ? nullptr : index->first;  // several: lookup by type alone cannot choose
    return FindOrCreateFormItem(type, create);
}

inline CTaxData_Form* CIndividualTaxData2004::GetForm(int type, bool create) {
    STRUCT_FORM_ITEM* e = GetFormItem(type, create);
    return e ? e->form : nullptr;
}
