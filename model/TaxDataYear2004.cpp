// The coupled return: construction, copy and comparison, password, the
// coupled test and the couple layer of the return file.

#include "model/TaxDataYear2004.h"

#include <tuple>
#include <vector>

#include "model/SealedReturnFile.h"
#include "model/TaxObjVisitors.h"
#include "platform/control/AtomicFile.h"
#include "platform/control/Prompt.h"

namespace {

ReturnRecalculator& InstalledRecalculator() {
    static ReturnRecalculator recalc;
    return recalc;
}

ReturnChecks& InstalledChecks() {
    static ReturnChecks checks;
    return checks;
}

CString& RememberedPassword() {
    static CString password;
    return password;
}

// (kind, type, id, share id) of every shared entry, in list order: what the
// person comparison leaves out of the share links.
using ShareLink = std::tuple<int, int, int, int>;
std::vector<ShareLink> ShareLinksOf(const CIndividualTaxData2004& person) {
    std::vector<ShareLink> links;
    for (const auto& e : person.Forms())
        if (e->shareId != 0) links.emplace_back(0, e->formType, e->id, e->shareId);
    for (const auto& e : person.Slips())
        if (e->shareId != 0) links.emplace_back(1, e->slipType, e->id, e->shareId);
    return links;
}

bool SameOutsidePersonComparison(const CIndividualTaxData2004& a, const CIndividualTaxData2004& b) {
    return a.GetProvince() == b.GetProvince() && a.GetPassword() == b.GetPassword() &&
           ShareLinksOf(a) == ShareLinksOf(b);
}

}  // namespace

void WidenDependants(_DependantInfoStruct& deps) {
    if (deps.m_count >= _DependantInfoStruct::kMaxSlots) return;
    // Allocation empties every slot: keep the dependants an older file held.
    std::vector<DependantRecord> kept(deps.m_data.begin(), deps.m_data.end());
    deps.AllocData(_DependantInfoStruct::kMaxSlots);
    for (size_t i = 0; i < kept.size() && i < deps.m_data.size(); ++i) deps.m_data[i] = kept[i];
}

ReturnChecks SetReturnChecks(ReturnChecks checks) {
    ReturnChecks previous = std::move(InstalledChecks());
    InstalledChecks() = std::move(checks);
    return previous;
}

ReturnRecalculator SetReturnRecalculator(ReturnRecalculator recalc) {
    ReturnRecalculator previous = std::move(InstalledRecalculator());
    InstalledRecalculator() = std::move(recalc);
    return previous;
}

void SetRememberedReturnPassword(const CString& password) { RememberedPassword() = password; }
const CString& GetRememberedReturnPassword() { return RememberedPassword(); }

CTaxDataYear2004::CTaxDataYear2004() : m_taxpayer(TRUE, &m_dependants), m_spouse(TRUE, &m_dependants) {}

CTaxDataYear2004::~CTaxDataYear2004() { FreeAllData(); }

void CTaxDataYear2004::FreeAllData() {
    m_dependants.FreeData();
    for (CIndividualTaxData2004* p : {&m_taxpayer, &m_spouse}) {
        p->FreeAllData();
        // The person keeps these through its own reset; a closed return must
        // not hand its password or provinces to the next one.
        p->SetProvinceValue(0);
        p->SetPassword(CString());
        p->SetCoupledFlagOnly(false);
    }
    m_currentPerson = 0;
}

CTaxDataYear2004& CTaxDataYear2004::operator=(const CTaxDataYear2004& other) {
    if (this == &other) return *this;
    m_taxpayer = other.m_taxpayer;
    m_spouse = other.m_spouse;
    // The person copy leaves the password out; the return's copy must keep
    // it, or a saved copy would lose it and never compare equal again.
    m_taxpayer.SetPassword(other.m_taxpayer.GetPassword());
    m_spouse.SetPassword(other.m_spouse.GetPassword());
    m_dependants = other.m_dependants;
    return *this;
}

bool CTaxDataYear2004::operator==(const CTaxDataYear2004& other) const {
    return m_taxpayer == other.m_taxpayer && m_spouse == other.m_spouse && m_dependants == other.m_dependants &&
           SameOutsidePersonComparison(m_taxpayer, other.m_taxpayer) &&
           SameOutsidePersonComparison(m_spouse, other.m_spouse);
}

bool CTaxDataYear2004::operator!=(const CTaxDataYear2004& other) const {
    return m_taxpayer != other.m_taxpayer || m_spouse != other.m_spouse;
}

bool CTaxDataYear2004::IsCoupled() const {
    return m_taxpayer.HasForm(1) && m_spouse.GetProvince() != 0 && m_spouse.HasForm(1);
}

bool CTaxDataYear2004::HasForm(int type) const {
    return (m_currentPerson == 0 ? m_taxpayer : m_spouse).HasForm(type);
}

int CTaxDataYear2004::Recalculate(int hint, CTaxData_Form* changed) {
    return InstalledRecalculator() ? InstalledRecalculator()(*this, hint, changed) : 0;
}

// ---- checks

int CTaxDataYear2004::GetValidationReport(BYTE mode, CString& report, bool spouse, bool,
                                          CheckMessagePlaces* places) {
    if (places) places->clear();
    if (spouse && !IsCoupled()) return 0;
    const ReturnChecks& checks = InstalledChecks();
    return checks.report ? checks.report(*this, mode, report, spouse, places) : 0;
}

void CTaxDataYear2004::ValidateCouple(BYTE mode, CStringList& messages, bool spouseFirst) {
    const ReturnChecks& checks = InstalledChecks();
    if (!IsCoupled() || !checks.coupleCheck) return;
    if (spouseFirst)
        checks.coupleCheck(m_spouse, m_taxpayer, mode, messages);
    else
        checks.coupleCheck(m_taxpayer, m_spouse, mode, messages);
}

int CTaxDataYear2004::ConfirmBeforeFiling(BYTE mode, bool skipDcnQuestion) {
    const ReturnChecks& checks = InstalledChecks();
    return checks.confirmBeforeFiling ? checks.confirmBeforeFiling(*this, mode, skipDcnQuestion) : 0;
}

// ---- password

void CTaxDataYear2004::SetPassword(const CString& password) {
    // Cut to what the person block keeps, so the password checked after a
    // reload is the one checked now.
    m_taxpayer.SetPassword(password.Left(kReturnPasswordMaxLength));
}

// A password read from the person block is one of a file written before
// returns were sealed; it is checked as it always was for such files,
// without regard to letter case.
bool CTaxDataYear2004::NeedsPassword() {
    const CString& stored = m_taxpayer.GetPassword();
    return GetFileVersion() >= kFirstVersionWithPassword && !stored.IsEmpty() &&
           stored.CompareNoCase(GetRememberedReturnPassword()) != 0;
}

bool CTaxDataYear2004::CheckPassword(const CString& entered) const {
    return m_taxpayer.GetPassword().CompareNoCase(entered) == 0;
}

// ---- the couple layer of the return file

void CTaxDataYear2004::SetCoupledFlags() {
    bool coupled = IsCoupled();
    CSetCoupledFlagObj setFlag;
    m_taxpayer.VisitForms(setFlag, &coupled);
    m_spouse.VisitForms(setFlag, &coupled);
    m_taxpayer.SetCoupledFlagOnly(coupled);
    m_spouse.SetCoupledFlagOnly(coupled);
}

int CTaxDataYear2004::Serialize(BYTE defaultFormFlags, CArchive& ar) {
    // A return without the taxpayer's province cannot be opened again:
    // refuse it before anything is written.
    if (ar.IsStoring() && m_taxpayer.GetProvince() == 0) {
        AfxMessageBox(IDS_NOT_A_RETURN_FILE);
        return -1;
    }
    int result = m_taxpayer.Serialize(defaultFormFlags, ar);
    if (result < 0) return result;
    if (m_taxpayer.GetProvince() == 0) {
        AfxMessageBox(IDS_NOT_A_RETURN_FILE);
        return -1;
    }
    result = m_spouse.Serialize(defaultFormFlags, ar);
    if (result < 0) return result;
    m_dependants.serilize(static_cast<DWORD>(result), ar);
    if (ar.IsLoading()) {
        WidenDependants(m_dependants);
        RelinkRenumberedEntries();
        // Links that do not point both ways would sync into the wrong twin.
        RepairShareLinks();
    }
    SetCoupledFlags();
    return 0;
}

bool CTaxDataYear2004::SaveToFile(const char* path, BYTE defaultFormFlags, CString* error) {
    std::vector<BYTE> bytes;
    int result = -1;
    try {
        CArchive ar(bytes, CArchive::store);
        result = Serialize(defaultFormFlags, ar);
    } catch (const CArchiveException& e) {
        // The writer refuses what the loader would refuse (an amount out of
        // range): the reason names the form and the field.
        if (error) *error = CString("The return could not be stored. ") + e.what();
        return false;
    }
    if (result < 0) {
        if (error) *error = "The return could not be stored.";
        return false;
    }
    if (!SealReturnFileIfProtected(*this, bytes, error)) return false;
    return AtomicSaveFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), error);
}
