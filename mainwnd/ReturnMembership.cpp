#include "mainwnd/ReturnMembership.h"

#include <functional>

#include "mainwnd/FrameTexts.h"
#include "model/TaxDataYear2004.h"
#include "model/TaxObjVisitors.h"

namespace {
template <class Entry, class Base>
class FindVisitor : public Base {
public:
    explicit FindVisitor(std::function<bool(Entry*)> match) : m_match(std::move(match)) {}
    bool Visit(Entry* entry, void*) override {
        if (m_match(entry)) {
            m_found = entry;
            return false;  // stop: found
        }
        return true;
    }
    Entry* m_found = nullptr;

private:
    std::function<bool(Entry*)> m_match;
};

// The wizard walk never stops, so keep the first match only.
class FindWizardVisitor : public CEnumTaxWizardObj {
public:
    explicit FindWizardVisitor(std::function<bool(STRUCT_WIZARD_ITEM*)> match) : m_match(std::move(match)) {}
    bool Visit(STRUCT_WIZARD_ITEM* entry, void*) override {
        if (!m_found && m_match(entry)) m_found = entry;
        return true;
    }
    STRUCT_WIZARD_ITEM* m_found = nullptr;

private:
    std::function<bool(STRUCT_WIZARD_ITEM*)> m_match;
};

STRUCT_FORM_ITEM* FindFormBy(CTaxDataYear2004& ret, std::function<bool(STRUCT_FORM_ITEM*)> match) {
    FindVisitor<STRUCT_FORM_ITEM, CEnumTaxFormObj> v(std::move(match));
    ret.VisitForms(v, nullptr);
    return v.m_found;
}
STRUCT_SLIP_ITEM* FindSlipBy(CTaxDataYear2004& ret, std::function<bool(STRUCT_SLIP_ITEM*)> match) {
    FindVisitor<STRUCT_SLIP_ITEM, CEnumTaxSlipObj> v(std::move(match));
    ret.VisitSlips(v, nullptr);
    return v.m_found;
}
STRUCT_NOTE_ITEM* FindNoteBy(CTaxDataYear2004& ret, std::function<bool(STRUCT_NOTE_ITEM*)> match) {
    FindVisitor<STRUCT_NOTE_ITEM, CEnumTaxNoteObj> v(std::move(match));
    ret.VisitNotes(v, nullptr);
    return v.m_found;
}
STRUCT_WIZARD_ITEM* FindWizardBy(CTaxDataYear2004& ret, std::function<bool(STRUCT_WIZARD_ITEM*)> match) {
    FindWizardVisitor v(std::move(match));
    ret.VisitWizardData(v, nullptr);
    return v.m_found;
}
}  // namespace

bool CReturnMembership::HasFormEntry(const STRUCT_FORM_ITEM* entry) const {
    return entry && FindFormBy(m_return, [entry](STRUCT_FORM_ITEM* e) { return e == entry; });
}
bool CReturnMembership::HasSlipEntry(const STRUCT_SLIP_ITEM* entry) const {
    return entry && FindSlipBy(m_return, [entry](STRUCT_SLIP_ITEM* e) { return e == entry; });
}
bool CReturnMembership::HasNoteEntry(const STRUCT_NOTE_ITEM* entry) const {
    return entry && FindNoteBy(m_return, [entry](STRUCT_NOTE_ITEM* e) { return e == entry; });
}
bool CReturnMembership::HasWizardEntry(const STRUCT_WIZARD_ITEM* entry) const {
    return entry && FindWizardBy(m_return, [entry](STRUCT_WIZARD_ITEM* e) { return e == entry; });
}

STRUCT_FORM_ITEM* CReturnMembership::FindForm(int formType, int id) const {
    return FindFormBy(m_return, [=](STRUCT_FORM_ITEM* e) { return e->formType == formType && e->id == id; });
}
STRUCT_SLIP_ITEM* CReturnMembership::FindSlip(int slipType, int id) const {
    return FindSlipBy(m_return, [=](STRUCT_SLIP_ITEM* e) { return e->slipType == slipType && e->id == id; });
}
STRUCT_NOTE_ITEM* CReturnMembership::FindNote(int id) const {
    return FindNoteBy(m_return, [=](STRUCT_NOTE_ITEM* e) { return e->id == id; });
}
STRUCT_WIZARD_ITEM* CReturnMembership::FindWizard(int wizardType) const {
    return FindWizardBy(m_return, [=](STRUCT_WIZARD_ITEM* e) { return e->wizardType == wizardType; });
}

bool CReturnMembership::PageObjectExists(const CCurrentStatusView& page) const {
    if (page.pageId < 0) return true;
    switch (page.kind) {
        case 3: return FindSlip(page.id1, page.id2) != nullptr;
        case 5: return FindNote(page.id2) != nullptr;
        case 7: return FindWizard(page.id1) != nullptr;
        case 9: return FindForm(page.id1, page.id2) != nullptr;
        case 10: return m_return.HasForm(93);
        default: return true;
    }
}

int CReturnMembership::TreeFormCount() const {
    int count = 0;
    FindFormBy(m_return, [&count](STRUCT_FORM_ITEM* e) {
        if (FormGetsTreeItem(e->formType)) ++count;
        return false;
    });
    return count;
}
