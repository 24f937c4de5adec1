// Share links after a load that renumbered entries (repeated ids, ids
// below 1, or every id when the counter had no room left). A link is a
// pair of entries of one type on the two persons, each naming the other's
// id; the pairs are found with the ids as the file had them and then point
// at the new ids. A link that paired nothing is left for RepairShareLinks.

#include <map>
#include <utility>

#include "model/TaxDataYear2004.h"

namespace {

int TypeOf(const STRUCT_FORM_ITEM& e) { return e.formType; }
int TypeOf(const STRUCT_SLIP_ITEM& e) { return e.slipType; }

// The ids entries of one kind had in the file, by (type, new id).
class OldIds {
public:
    OldIds(const CIndividualTaxData2004& side, int kind) {
        for (const RenumberedEntry& r : side.RenumberedEntries())
            if (r.kind == kind) m_old[{r.type, r.newId}] = r.oldId;
    }
    template <class Entry>
    int Of(const Entry& e) const {
        const auto it = m_old.find({TypeOf(e), e.id});
        return it == m_old.end() ? e.id : it->second;
    }

private:
    std::map<std::pair<int, int>, int> m_old;
};

template <class Entry>
void Relink(const std::vector<std::unique_ptr<Entry>>& mine, const CIndividualTaxData2004& mySide,
            const std::vector<std::unique_ptr<Entry>>& theirs, const CIndividualTaxData2004& theirSide, int kind) {
    const OldIds myOld(mySide, kind), theirOld(theirSide, kind);
    // Their entries by (type, old id), each paired at most once.
    std::map<std::pair<int, int>, std::vector<Entry*>> byOldId;
    for (const auto& t : theirs)
        if (t->shareId > 0) byOldId[{TypeOf(*t), theirOld.Of(*t)}].push_back(t.get());
    std::vector<std::pair<Entry*, Entry*>> pairs;
    std::map<Entry*, bool> paired;
    for (const auto& m : mine) {
        if (m->shareId <= 0) continue;
        const auto it = byOldId.find({TypeOf(*m), m->shareId});
        if (it == byOldId.end()) continue;
        const int myOldId = myOld.Of(*m);
        for (Entry* t : it->second) {
            if (t->shareId == myOldId && !paired[t]) {
                paired[t] = true;
                pairs.push_back({m.get(), t});
                break;
            }
        }
    }
    for (auto& [m, t] : pairs) {
        m->shareId = t->id;
        t->shareId = m->id;
    }
}

}  // namespace

void CTaxDataYear2004::RelinkRenumberedEntries() {
    if (m_taxpayer.RenumberedEntries().empty() && m_spouse.RenumberedEntries().empty()) return;
    Relink(m_taxpayer.Forms(), m_taxpayer, m_spouse.Forms(), m_spouse, 0);
    Relink(m_taxpayer.Slips(), m_taxpayer, m_spouse.Slips(), m_spouse, 1);
}
