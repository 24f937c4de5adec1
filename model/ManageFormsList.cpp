#include "model/ManageFormsList.h"

#include <algorithm>

#include "model/IndividualTaxData2004.h"
#include "platform/forms/FormsInfo.h"
#include "platform/control/Prompt.h"

namespace {
IManageFormsDialog* g_dialog = nullptr;

bool Contains(const std::vector<int>& keys, int key) { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

// Moves the keys named in `selected` from `from` to the end of `to`, in
// the order they stand in `from`.
void MoveKeys(std::vector<int>& from, std::vector<int>& to, const std::vector<int>& selected) {
    std::vector<int> stay;
    for (int k : from) (Contains(selected, k) ? to : stay).push_back(k);
    from.swap(stay);
}
}  // namespace

void SetManageFormsDialog(IManageFormsDialog* dialog) { g_dialog = dialog; }
IManageFormsDialog* GetManageFormsDialog() { return g_dialog; }

const ManageFormsQuickAdd kManageFormsQuickAdds[11] = {
    {1950, " +Business/Professional(T2125) ", 125},
    {1949, " +Rental (T776) ", 12},
    {1951, "+Commission", 131},
    {1952, "+Farming (T2042)", 21},
    {1953, "+AgriStability/AgriInvest (T1163)", 15},
    {1954, " +Fishing (T2121) ", 51},
    {1955, " +Moving (T1-M) ", 102},
    {1956, " +T777 ", 59},
    {1957, " +TL2", 92},
    {1958, "+Foreign Tax Credit (T2209/2036)", 35},
    {1959, " +T2091 ", 147},
};

CManageFormsModel::CManageFormsModel(CIndividualTaxData2004& person, ManageFormItemList& items)
    : m_person(person), m_items(items) {
    for (const auto& r : m_items) (r.chosen ? m_chosen : m_available).push_back(r.key);
}

const STRUCT_MANAGEFORM_ITEM* CManageFormsModel::Record(int key) const {
    for (const auto& r : m_items)
        if (r.key == key) return &r;
    return nullptr;
}

CString CManageFormsModel::Label(int key) const {
    const STRUCT_MANAGEFORM_ITEM* r = Record(key);
    if (!r) return CString();
    CString title = GetFormTitle(r->formType);
    if (!r->chosen || !IsMultipleForm(r->formType)) return title;
    // Several forms of one type are told apart by their names and keys.
    CString name;
    if (r->form) r->form->GetDisplayName(name);
    CString label;
    if (name.IsEmpty())
        label.Format("%s (%d)", title.c_str(), r->key);
    else
        label.Format("%s - %s (%d)", title.c_str(), name.c_str(), r->key);
    return label;
}

bool CManageFormsModel::IsQuickAddEnabled(int commandId) const {
    if (commandId == kQuickAddAgriStabilityCommand) return GetCAISFormTypeFromProv(m_person.GetProvince()) == 15;
    return true;
}

bool CManageFormsModel::MoveToAvailable(const std::vector<int>& keys) {
    for (int k : keys) {
        const STRUCT_MANAGEFORM_ITEM* r = Record(k);
        if (r && r->required) {
            AfxMessageBox(IDS_FORM_CANNOT_BE_REMOVED, MB_OK);
            return false;
        }
    }
    MoveKeys(m_chosen, m_available, keys);
    return true;
}

bool CManageFormsModel::MoveToChosen(const std::vector<int>& keys) {
    for (int k : keys) {
        const STRUCT_MANAGEFORM_ITEM* r = Record(k);
        if (!r) continue;
        int answer = m_person.ConfirmAddForm(r->formType);
        if (answer < 0) return false;
        if (answer > 0) {
            AfxMessageBox(static_cast<UINT>(answer), MB_OK);
            return false;
        }
    }
    MoveKeys(m_available, m_chosen, keys);
    return true;
}

void CManageFormsModel::MoveUp(const std::vector<int>& keys) {
    for (size_t i = 1; i < m_chosen.size(); ++i)
        if (Contains(keys, m_chosen[i]) && !Contains(keys, m_chosen[i - 1])) std::swap(m_chosen[i], m_chosen[i - 1]);
}

void CManageFormsModel::MoveDown(const std::vector<int>& keys) {
    for (size_t i = m_chosen.size(); i-- > 1;)
        if (Contains(keys, m_chosen[i - 1]) && !Contains(keys, m_chosen[i])) std::swap(m_chosen[i], m_chosen[i - 1]);
}

void CManageFormsModel::RewriteRecords() {
    ManageFormItemList rewritten;
    rewritten.reserve(m_items.size());
    for (int k : m_chosen)
        if (const auto* r = Record(k)) rewritten.push_back(*r), rewritten.back().chosen = 1;
    for (int k : m_available)
        if (const auto* r = Record(k)) rewritten.push_back(*r), rewritten.back().chosen = 0;
    m_items.swap(rewritten);
}

int CManageFormsModel::QuickAdd(int commandId) {
    const auto* button = std::find_if(std::begin(kManageFormsQuickAdds), std::end(kManageFormsQuickAdds),
                                      [&](const ManageFormsQuickAdd& b) { return b.commandId == commandId; });
    if (button == std::end(kManageFormsQuickAdds) || !IsQuickAddEnabled(commandId)) return 0;
    RewriteRecords();
    int nextKey = 0;
    for (const auto& r : m_items) nextKey = std::max(nextKey, r.key + 1);
    STRUCT_MANAGEFORM_ITEM added;
    added.key = nextKey;
    added.formType = button->formType;
    added.chosen = 1;
    m_items.push_back(added);
    m_chosen.push_back(nextKey);
    return commandId;
}
