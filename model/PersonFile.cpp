// The person block of the return file: the person's scalars, the reserved
// area with the password, every form, slip and note with its own record,
// and the barcode section between two runs of "b" bytes. Older files are
// read through version gates.

#include <algorithm>
#include <cstring>
#include <functional>
#include <set>
#include <tuple>
#include <utility>

#include "model/IndividualTaxData2004.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/control/Prompt.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/T1Fields.h"

const char* const kSerializationKey = "3027tax40815396";

namespace {
// Versions from which a field of the block is present.
constexpr DWORD kSinceConstant = 65989;
constexpr DWORD kSinceReservedValue = 65866;
constexpr DWORD kSincePassword = 66034;
constexpr DWORD kSinceFormIds = 65856;
constexpr DWORD kSinceSlipShareIds = 65857;
constexpr DWORD kSinceNotes = 65716;
constexpr DWORD kSinceBarcode = 65777;

constexpr BYTE kMarkerByte = 0x62;  // "b"
constexpr size_t kMarkerLength = 8;

// Counts read from the file are checked against these before anything is
// made; each record takes at least the bytes given.
constexpr LONG kMaxRecords = 100000;
constexpr size_t kMinFormBytes = 8;   // type and record length
constexpr size_t kMinSlipBytes = 12;  // type, id and record length
constexpr size_t kMinNoteBytes = 12;  // constant, id and record length
constexpr size_t kMinBarcodeBlockBytes = 4;

BarcodeSectionWriter& SectionWriter() {
    static BarcodeSectionWriter writer;
    return writer;
}

void WriteMarker(CArchive& ar) {
    BYTE bytes[kMarkerLength];
    std::memset(bytes, kMarkerByte, sizeof(bytes));
    ar.Write(bytes, sizeof(bytes));
}

LONG ReadLong(CArchive& ar) {
    LONG v = 0;
    ar >> v;
    return v;
}

// An id the counter could never have handed out: the file is damaged.
LONG ReadId(CArchive& ar) {
    const LONG id = ReadLong(ar);
    if (id >= kIdLimit) throw CArchiveException(CArchiveException::badSchema, "person block: id out of range");
    return id;
}

// A Serialize that throws must not leave a half-made object behind.
void DeleteUnless(CTaxData_Form* form, CMultiProvsTaxMgr& provs) {
    if (form && !provs.DeleteForm(form, true)) delete form;
}

// The old layout of Schedule 1 and the T1-M of an older file carry values
// into this year's forms.
double FieldAmount(const CTaxData_Form* form, DWORD id) {
    auto* f = dynamic_cast<const CFieldForm*>(form);
    if (!f || !f->HasField(id)) return 0.0;
    const FieldDef& def = f->GetFieldTable().At(static_cast<size_t>(f->GetFieldTable().IndexOfId(id)));
    if (def.kind == FieldKind::Amount) return f->GetAmount(id);
    if (def.kind == FieldKind::Integer) return f->GetInt(id);
    return 0.0;
}
}  // namespace

void SetBarcodeSectionWriter(BarcodeSectionWriter writer) { SectionWriter() = std::move(writer); }

int CIndividualTaxData2004::Serialize(BYTE flags, CArchive& ar) {
    return ar.IsStoring() ? StoreBlock(ar) : LoadBlock(flags, ar);
}

bool CIndividualTaxData2004::IsObsoleteFormType(int type) const {
    switch (type) {
    case 2: case 8: case 30: case 34: case 36: case 71: case 100: case 114: case 115:
    case 120: case 127: case 134: case 141: case 142: case 151:
        return true;
    case 19: case 22: case 33:
        return m_taxYear >= 2008;
    default:
        return false;
    }
}

void CIndividualTaxData2004::WriteBarcodeData(CArchive& ar) {
    if (SectionWriter())
        SectionWriter()(*this, ar);
    else
        ar << LONG(0);  // an empty section
}

void CIndividualTaxData2004::SkipBarcodeData(CArchive& ar) {
    const LONG mainLength = ReadLong(ar);
    if (mainLength <= 0) return;
    ar.Skip(static_cast<size_t>(mainLength));
    const LONG blocks = ReadLong(ar);
    if (blocks <= 0) return;
    ar.Require(static_cast<size_t>(blocks) * kMinBarcodeBlockBytes);
    for (LONG i = 0; i < blocks; ++i) {
        const LONG length = ReadLong(ar);
        if (length > 0) ar.Skip(static_cast<size_t>(length));
    }
}

void CIndividualTaxData2004::RestoreWizardData(DWORD, BYTE flags, int province) {
    if (!GetForm(1, false)) return;
    EnsureDefaultForms(flags, province);
    for (int type = 1; type <= 6; ++type) {
        const STRUCT_TAXWIZARD_INFO* row = GetTaxWizardInfo(type);
        GetWizardData(type, row && row->createWithEveryReturn);
    }
}

int CIndividualTaxData2004::StoreBlock(CArchive& ar) {
    // Storing changes nothing in the person: the block is written as this
    // version and year write it, the summary form first, whatever the
    // person was read as and in whatever order its forms stand.
    const DWORD version = PW_RETURN_FILE_VERSION;
    const CString key = kSerializationKey;

    ar << version << LONG(PW_TAX_YEAR) << LONG(1) << LONG(0);
    // The password is never written: a protected return is sealed whole
    // under a key derived from it (SealedReturnFile.h).
    CReservedArea reserved = m_reservedArea;
    reserved.SetString(1, CString());
    reserved.SetString(2, key);
    reserved.Write(ar);

    ar << static_cast<DWORD>(m_idCounter) << LONG(m_province);
    // An entry whose object was taken away holds nothing to write.
    const LONG forms = static_cast<LONG>(std::count_if(m_forms.begin(), m_forms.end(), [](const auto& e) { return e->form; }));
    ar << forms;
    auto writeForm = [&](const STRUCT_FORM_ITEM& e) {
        ar << LONG(e.formType) << LONG(e.id) << LONG(e.shareId);
        e.form->Serialize(version, key, ar);
    };
    for (auto& e : m_forms)
        if (e->form && e->formType == kFormSummary) writeForm(*e);
    for (auto& e : m_forms)
        if (e->form && e->formType != kFormSummary) writeForm(*e);
    ar << static_cast<LONG>(m_slips.size());
    for (auto& e : m_slips) {
        ar << LONG(e->slipType) << LONG(e->id) << LONG(e->shareId);
        e->slip->Serialize(version, key, ar);
    }
    ar << static_cast<LONG>(m_notes.size());
    for (auto& e : m_notes) {
        ar << LONG(1) << LONG(e->id);
        e->note->Serialize(version, key, ar);
    }
    WriteMarker(ar);
    WriteBarcodeData(ar);
    WriteMarker(ar);
    return static_cast<int>(PW_RETURN_FILE_VERSION);
}

int CIndividualTaxData2004::LoadBlock(BYTE flags, CArchive& ar) {
    DWORD version = 0;
    ar >> version;
    const LONG taxYear = ReadLong(ar);
    if ((version & 0xFFFF0000u) != 0x10000u) {
        AfxMessageBox(IDS_NOT_A_RETURN_FILE, MB_OK | MB_ICONERROR);
        return PERSON_FILE_INVALID;
    }
    if (version > PW_RETURN_FILE_VERSION) {
        AfxMessageBox(IDS_FILE_OF_LATER_VERSION, MB_OK | MB_ICONERROR);
        return PERSON_FILE_INVALID;
    }
    m_fileVersion = version;
    m_taxYear = taxYear;
    if (version >= kSinceConstant) ReadLong(ar);
    m_reservedValue = -100;
    if (version >= kSinceReservedValue) m_reservedValue = ReadLong(ar);

    m_reservedArea.Read(ar);
    m_reservedArea.GetString(1, m_password);
    if (version < kSincePassword) m_password.Empty();
    CString key;
    m_reservedArea.GetString(2, key);

    DWORD idCounter = 0;
    ar >> idCounter;
    if (idCounter > static_cast<DWORD>(kIdLimit))
        throw CArchiveException(CArchiveException::badSchema, "person block: id counter out of range");
    m_idCounter = static_cast<int>(idCounter);
    m_renumbered.clear();
    m_province = ReadLong(ar);
    m_provs.SetMainProvince(m_province);
    m_provs.LoadProvince(m_province, true);

    // Ids handed out later must not repeat one read from the file, also
    // when the load stops early.
    struct AtExit {
        CIndividualTaxData2004* person;
        ~AtExit() { person->RaiseIdCounter(); }
    } raiseOnExit{this};

    if (int r = LoadForms(version, key, ar); r < 0) return r;

    const LONG slips = ar.ReadCount(kMaxRecords, kMinSlipBytes);
    for (LONG i = 0; i < slips; ++i) {
        const LONG type = ReadLong(ar);
        const LONG id = ReadId(ar);
        const LONG shareId = version >= kSinceSlipShareIds ? ReadLong(ar) : 0;
        STRUCT_SLIP_ITEM* e = InsertSlip(type, id, shareId);
        if (!e) return PERSON_FILE_BAD_SLIP;
        e->slip->Serialize(version, key, ar);
    }
    if (version >= kSinceNotes) {
        const LONG notes = ar.ReadCount(kMaxRecords, kMinNoteBytes);
        for (LONG i = 0; i < notes; ++i) {
            ReadLong(ar);  // constant
            const LONG id = ReadId(ar);
            STRUCT_NOTE_ITEM* e = InsertNote(id);
            if (!e) return PERSON_FILE_BAD_NOTE;
            e->note->Serialize(version, key, ar);
        }
    }
    if (version >= kSinceBarcode) {
        ar.Skip(kMarkerLength);
        SkipBarcodeData(ar);
        ar.Skip(kMarkerLength);
    }
    SettleLoadedIds();
    CarryRequiredRepayments();
    RestoreWizardData(version, flags, m_province);
    return static_cast<int>(version);
}

int CIndividualTaxData2004::NewId() {
    if (m_idCounter >= kIdLimit) {
        AfxMessageBox(CString("This return holds no more room for new forms, slips or notes. Save it, close it and "
                              "open it again: its entries are then numbered anew."),
                      MB_OK | MB_ICONERROR);
        return 0;
    }
    return m_idCounter++;
}

void CIndividualTaxData2004::ReleaseUnusedIds(int from) {
    if (from >= m_idCounter) return;
    m_idCounter = from;
    RaiseIdCounter();
}

// Every id read is below kIdLimit, so the counter stays within it.
void CIndividualTaxData2004::RaiseIdCounter() {
    int highest = 0;
    for (auto& e : m_forms) highest = std::max(highest, e->id);
    for (auto& e : m_slips) highest = std::max(highest, e->id);
    for (auto& e : m_notes) highest = std::max(highest, e->id);
    if (m_idCounter <= highest) m_idCounter = highest + 1;
    if (m_idCounter < 1) m_idCounter = 1;
}

// After a load each entry's id names it alone among the entries of its
// kind and type (lookups, comparisons and share links go by type and id),
// no id is below 1, and the counter has room. Entries are renumbered in
// list order: the first holder of an id keeps it.
void CIndividualTaxData2004::SettleLoadedIds() {
    RaiseIdCounter();
    const bool compact = m_idCounter > kIdRoomLimit;
    if (compact) m_idCounter = 1;
    std::set<std::tuple<int, int, int>> seen;
    auto settle = [&](int kind, int type, int& id) {
        if (compact || id < 1 || !seen.insert({kind, type, id}).second) {
            const int old = id;
            id = m_idCounter++;
            seen.insert({kind, type, id});
            m_renumbered.push_back({kind, type, old, id});
        }
    };
    for (auto& e : m_forms) settle(0, e->formType, e->id);
    for (auto& e : m_slips) settle(1, e->slipType, e->id);
    for (auto& e : m_notes) settle(2, 0, e->id);
}

// Files written before the HBP and LLP repayments required for 2019 had one
// home may hold them on Schedule 7 only: they are carried to the T1, where
// last year's amounts keep them (Schedule 7 shows the T1's from then on).
void CIndividualTaxData2004::CarryRequiredRepayments() {
    auto* t1 = dynamic_cast<CFieldForm*>(GetForm(kFormT1, false));
    auto* sch7 = dynamic_cast<CFieldForm*>(GetForm(kFormSch7, false));
    if (!t1 || !sch7) return;
    constexpr std::pair<DWORD, DWORD> kCarried[] = {{60, T1F::HBPRequired}, {61, T1F::LLPRequired}};
    for (auto [onSch7, onT1] : kCarried) {
        const double stored = sch7->GetAmount(onSch7);
        if (stored >= 0.009 && t1->GetAmount(onT1) < 0.009) t1->SetAmount(onT1, stored);
    }
}

int CIndividualTaxData2004::LoadForms(DWORD version, const CString& key, CArchive& ar) {
    const LONG count = ar.ReadCount(kMaxRecords, kMinFormBytes);
    for (LONG i = 0; i < count; ++i) {
        const LONG type = ReadLong(ar);
        LONG id = 0, shareId = 0;
        if (version >= kSinceFormIds) {
            id = ReadId(ar);
            shareId = ReadLong(ar);
        } else {
            // With no id left the entry is numbered once the load is done.
            id = m_idCounter < kIdLimit ? NewId() : 0;
        }
        // Obsolete forms and a second summary form are read and dropped;
        // the first summary form stays as read.
        const bool keep = !IsObsoleteFormType(type) && !(type == kFormSummary && HasForm(kFormSummary));

        // A single-instance form already held takes the record itself.
        if (keep && !IsMultipleForm(type) && GetFormCount(type) == 1) {
            STRUCT_FORM_ITEM* held = GetFormItem(type, false);
            if (held && held->form) {
                held->form->Serialize(version, key, ar);
                continue;
            }
        }
        std::unique_ptr<STRUCT_FORM_ITEM> entry = MakeFormEntry(type, id, shareId, keep);
        if (!entry) return PERSON_FILE_BAD_FORM;
        try {
            entry->form->Serialize(version, key, ar);
        } catch (...) {
            DeleteUnless(entry->form, m_provs);
            throw;
        }
        if (type == kFormOldSch1) {
            m_carriedOldSch1Flag = FieldAmount(entry->form, 1) != 0.0;
            for (int k = 0; k < 3; ++k) m_carriedOldSch1Values[k] = static_cast<LONG>(FieldAmount(entry->form, 2 + k));
        } else if (type == kFormT1M) {
            m_carriedMovingAmount = FieldAmount(entry->form, 8);
        }
        if (keep)
            AppendFormEntry(std::move(entry));
        else
            DeleteUnless(entry->form, m_provs);
    }
    return 0;
}
