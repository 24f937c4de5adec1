// Sharing forms and slips between the spouses of a coupled return. A link is
// the share id of a list entry naming the twin's id on the other person's
// return; every operation here leaves links that point both ways, or none.

#include "model/TaxDataYear2004.h"
#include "platform/forms/FormTypes.h"

#include <algorithm>

#include "platform/forms/FormsInfo.h"

namespace {

int TypeOf(const STRUCT_FORM_ITEM& e) { return e.formType; }
int TypeOf(const STRUCT_SLIP_ITEM& e) { return e.slipType; }
CTaxData_Form* ObjectOf(const STRUCT_FORM_ITEM& e) { return e.form; }
CTaxData_Form* ObjectOf(const STRUCT_SLIP_ITEM& e) { return e.slip; }

template <class Entry>
Entry* FindByObject(const std::vector<std::unique_ptr<Entry>>& list, const CTaxData_Form* object) {
    if (!object) return nullptr;
    for (const auto& e : list)
        if (ObjectOf(*e) == object) return e.get();
    return nullptr;
}

template <class Entry>
Entry* FindByTypeAndId(const std::vector<std::unique_ptr<Entry>>& list, int type, int id) {
    if (id <= 0) return nullptr;
    for (const auto& e : list)
        if (TypeOf(*e) == type && e->id == id) return e.get();
    return nullptr;
}

const auto& ListOf(const CIndividualTaxData2004& p, const STRUCT_FORM_ITEM*) { return p.Forms(); }
const auto& ListOf(const CIndividualTaxData2004& p, const STRUCT_SLIP_ITEM*) { return p.Slips(); }

// The entry on the other side that the entry's share id names and that
// names the entry back; null for no link or a one-sided one.
template <class Entry>
Entry* TwinOf(const Entry& e, const CIndividualTaxData2004& otherSide) {
    Entry* twin = FindByTypeAndId(ListOf(otherSide, &e), TypeOf(e), e.shareId);
    return twin && twin->shareId == e.id ? twin : nullptr;
}

// Ends the entry's link on both sides.
template <class Entry>
void Unlink(Entry& e, const CIndividualTaxData2004& otherSide) {
    if (Entry* twin = TwinOf(e, otherSide)) twin->shareId = 0;
    e.shareId = 0;
}

// Links two entries both ways, ending the links either held before.
template <class Entry>
void Link(Entry& mine, const CIndividualTaxData2004& mySide, Entry& theirs, const CIndividualTaxData2004& theirSide) {
    Unlink(mine, theirSide);
    Unlink(theirs, mySide);
    mine.shareId = theirs.id;
    theirs.shareId = mine.id;
}

template <class Entry>
void ClearOneSidedLinks(const CIndividualTaxData2004& side, const CIndividualTaxData2004& otherSide) {
    const Entry* tag = nullptr;
    for (const auto& e : ListOf(side, tag))
        if (e->shareId != 0 && !TwinOf(*e, otherSide)) e->shareId = 0;
}

}  // namespace

bool CTaxDataYear2004::IsFormShared(const CTaxData_Form* form) const {
    const auto& me = m_currentPerson == 0 ? m_taxpayer : m_spouse;
    return IsCoupled() && me.GetFormShareId(form) > 0;
}

bool CTaxDataYear2004::IsSlipShared(const CTaxData_Form* slip) const {
    const auto& me = m_currentPerson == 0 ? m_taxpayer : m_spouse;
    return IsCoupled() && me.GetSlipShareId(slip) > 0;
}

void CTaxDataYear2004::ShareForm(CTaxData_Form* form, int spouseFormId) {
    CIndividualTaxData2004& me = Current();
    CIndividualTaxData2004& spouse = Other();
    STRUCT_FORM_ITEM* mine = FindByObject(me.Forms(), form);
    if (!mine || !IsFormSharable(mine->formType) || mine->id <= 0) return;
    const int type = mine->formType;

    if (!IsSFDForm(type)) {
        // One form of the type a return: the spouse's, made when absent.
        // Several of a type the library says is single give no twin, and
        // no one-sided link may remain.
        STRUCT_FORM_ITEM* twin = spouse.GetFormItem(type, true);
        if (!twin || !twin->form) {
            Unlink(*mine, spouse);
            return;
        }
        Link(*mine, me, *twin, spouse);
        return;
    }
    if (spouseFormId != 0) {
        if (STRUCT_FORM_ITEM* twin = FindByTypeAndId(spouse.Forms(), type, spouseFormId)) Link(*mine, me, *twin, spouse);
        return;
    }
    STRUCT_FORM_ITEM* copy = spouse.InsertForm(type, spouse.NewId(), true, 0, true);
    if (!copy || !copy->form) return;  // nothing could be made: no link
    *copy->form = *form;
    Link(*mine, me, *copy, spouse);
}

void CTaxDataYear2004::ShareSlip(CTaxData_Form* slip, int spouseSlipId) {
    CIndividualTaxData2004& me = Current();
    CIndividualTaxData2004& spouse = Other();
    STRUCT_SLIP_ITEM* mine = FindByObject(me.Slips(), slip);
    if (!mine || !IsSlipSharable(mine->slipType) || mine->id <= 0) return;
    if (spouseSlipId != 0) {
        if (STRUCT_SLIP_ITEM* twin = FindByTypeAndId(spouse.Slips(), mine->slipType, spouseSlipId))
            Link(*mine, me, *twin, spouse);
        return;
    }
    STRUCT_SLIP_ITEM* copy = spouse.InsertSlip(mine->slipType, spouse.NewId(), 0);
    if (!copy || !copy->slip) return;
    *copy->slip = *slip;
    Link(*mine, me, *copy, spouse);
}

void CTaxDataYear2004::UnshareForm(CTaxData_Form* form) {
    if (STRUCT_FORM_ITEM* mine = FindByObject(Current().Forms(), form)) Unlink(*mine, Other());
}

void CTaxDataYear2004::UnshareSlip(CTaxData_Form* slip) {
    if (STRUCT_SLIP_ITEM* mine = FindByObject(Current().Slips(), slip)) Unlink(*mine, Other());
}

void CTaxDataYear2004::GetSpouseFormsOfType(int formType, FormItemRefs& out) { Other().GetFormsOfType(formType, out); }

void CTaxDataYear2004::GetSpouseSlipsOfType(int slipType, SlipItemRefs& out) { Other().GetSlipsOfType(slipType, out); }

void CTaxDataYear2004::RepairShareLinks() {
    ClearOneSidedLinks<STRUCT_FORM_ITEM>(m_taxpayer, m_spouse);
    ClearOneSidedLinks<STRUCT_FORM_ITEM>(m_spouse, m_taxpayer);
    ClearOneSidedLinks<STRUCT_SLIP_ITEM>(m_taxpayer, m_spouse);
    ClearOneSidedLinks<STRUCT_SLIP_ITEM>(m_spouse, m_taxpayer);
}

void CTaxDataYear2004::SyncSharedTwin(CTaxData_Form* edited) {
    if (!edited || !IsCoupled()) return;
    for (CIndividualTaxData2004* side : {&m_taxpayer, &m_spouse}) {
        const CIndividualTaxData2004& otherSide = side == &m_taxpayer ? m_spouse : m_taxpayer;
        if (STRUCT_FORM_ITEM* e = FindByObject(side->Forms(), edited)) {
            if (STRUCT_FORM_ITEM* twin = TwinOf(*e, otherSide); twin && twin->form) twin->form->SyncSharedData(edited);
            return;
        }
        if (STRUCT_SLIP_ITEM* e = FindByObject(side->Slips(), edited)) {
            if (STRUCT_SLIP_ITEM* twin = TwinOf(*e, otherSide); twin && twin->slip) twin->slip->SyncSharedData(edited);
            return;
        }
    }
}

void CTaxDataYear2004::ApplyManageFormsList(FormItemList& added, FormItemList& removed) {
    const bool coupled = IsCoupled();
    CIndividualTaxData2004& me = Current();
    CIndividualTaxData2004& spouse = Other();
    // The removed entries' links, read before the forms go.
    struct RemovedLink {
        int type, id, shareId;
    };
    std::vector<RemovedLink> links;
    for (const auto& e : removed)
        if (e && e->shareId > 0) links.push_back({e->formType, e->id, e->shareId});
    // The person takes the added entries over: read them first too.
    const bool addsPensionSplit =
        std::any_of(added.begin(), added.end(), [](const auto& e) { return e && e->formType == kFormT1032; });

    me.ApplyManageFormsList(added, removed);

    if (coupled) {
        for (const RemovedLink& l : links) {
            STRUCT_FORM_ITEM* twin = FindByTypeAndId(spouse.Forms(), l.type, l.shareId);
            if (twin && twin->shareId == l.id && !FindByTypeAndId(me.Forms(), l.type, l.id)) twin->shareId = 0;
        }
        // The pension split is a joint election: both spouses file it.
        if (addsPensionSplit) spouse.GetFormItem(kFormT1032, true);
    }
    Recalculate(-1, nullptr);
}
