#pragma once
// Random returns built through the model's own operations, for the
// round-trip property test and the fuzzing seeds: a taxpayer (and perhaps
// a spouse) on a real province, slips, several-instance forms and notes
// with random values in every kind of field, share links between the
// spouses, dependants and a password. With nearLimits the values sit at
// the edges the file must keep: amounts at the bound, texts at the length
// prefix's steps, ids at the id limit, many entries.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "model/TaxDataYear2004.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/DependantInfo.h"
#include "platform/forms/FormFactory.h"
#include "platform/forms/FormsInfo.h"

namespace random_return {

class Builder {
public:
    Builder(uint32_t seed, bool nearLimits) : m_rng(seed), m_nearLimits(nearLimits) {}

    void Build(CTaxDataYear2004& ret) {
        const int province = Pick(1, 13);
        const bool couple = Pick(0, 1) == 1;
        ret.Taxpayer().SetBasicInfo(Identity(province, couple ? 0 : 5));
        if (couple) ret.Spouse().SetBasicInfo(Identity(Pick(0, 3) == 0 ? Pick(1, 13) : province, 0));
        ret.Dependants().AllocData(12);
        for (int i = 0; i < Pick(0, 4); ++i) FillDependant(*ret.Dependants().GetAt(i));
        ret.SetPassword(Text(Pick(0, 1) ? 19 : Pick(0, 8)));
        FillPerson(ret.Taxpayer());
        if (couple) {
            FillPerson(ret.Spouse());
            ShareSome(ret.Taxpayer(), ret.Spouse());
        }
        // The forms the answers call for, as opening the file would add them.
        for (CIndividualTaxData2004* p : {&ret.Taxpayer(), &ret.Spouse()})
            if (p->GetProvince()) p->RestoreWizardData(PW_RETURN_FILE_VERSION, 1, p->GetProvince());
    }

    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

private:
    STRUCT_TAXPAYER_BASICINFO Identity(int province, int marital) {
        STRUCT_TAXPAYER_BASICINFO id;
        id.province = province;
        id.firstName = Text(Pick(1, 20));
        id.lastName = Text(Pick(1, 20));
        id.birthDate = Date();
        id.spouseBirthDate = Date();
        id.maritalStatus = marital;
        return id;
    }

    // Windows-1252 text of any byte but zero.
    CString Text(int length) {
        std::string s(static_cast<size_t>(length), ' ');
        for (char& c : s) c = static_cast<char>(Pick(1, 255));
        return CString(s);
    }

    double Amount() {
        if (m_nearLimits && Pick(0, 3) == 0) {
            const double edges[] = {kAmountLimit, -kAmountLimit, kAmountLimit - 0.01, 1e-300, -0.0, 0.005};
            return edges[Pick(0, 5)];
        }
        return Pick(-100000000, 100000000) / 100.0;
    }

    COleDateTime Date() {
        switch (Pick(0, 5)) {
        case 0: {
            COleDateTime d;
            d.SetStatus(COleDateTime::null);
            return d;
        }
        case 1: {
            COleDateTime d;
            d.SetStatus(COleDateTime::invalid);
            return d;
        }
        case 2: return m_nearLimits ? COleDateTime(9999, 12, 31, 23, 59, 59) : COleDateTime(1899, 12, 31, 0, 0, 0);
        default: return COleDateTime(Pick(1900, 2019), Pick(1, 12), Pick(1, 28), 0, 0, 0);
        }
    }

    int TextLength() {
        if (m_nearLimits && Pick(0, 4) == 0) {
            const int steps[] = {254, 255, 256, 65534, 65535, 65536};
            return steps[Pick(0, 5)];
        }
        return Pick(0, 40);
    }

public:
    void FillFields(CTaxData_Form* obj) {
        auto* f = dynamic_cast<CFieldForm*>(obj);
        if (!f) return;
        for (const FieldDef& d : f->GetFieldTable().Fields()) {
            if (Pick(0, 3) != 0) continue;
            const int row = d.rows > 1 && Pick(0, 1) ? d.rows - 1 : 0;
            switch (d.kind) {
            case FieldKind::Amount: f->SetAmount(d.id, Amount(), row); break;
            case FieldKind::Integer: f->SetInt(d.id, m_nearLimits && Pick(0, 1) ? INT32_MIN + Pick(0, 1) : Pick(-5, 500), row); break;
            case FieldKind::Text: f->SetText(d.id, Text(TextLength()), row); break;
            case FieldKind::Date: f->SetDate(d.id, Date(), row); break;
            case FieldKind::Flag: f->SetFlag(d.id, Pick(0, 1) == 1, row); break;
            }
        }
    }

private:

    void FillDependant(DependantRecord& r) {
        DependantRecord::SetName(r.firstName, Text(Pick(1, 79)));
        DependantRecord::SetName(r.lastName, Text(Pick(1, 90)));
        r.birthDate = Date();
        r.relationship = Pick(0, 6);
        r.netIncome = Amount();
        r.infirm = Pick(0, 2);
    }

    void FillPerson(CIndividualTaxData2004& p) {
        for (const auto& e : p.Forms()) FillFields(e->form);
        const int slips = m_nearLimits && Pick(0, 3) == 0 ? Pick(200, 400) : Pick(0, 12);
        for (int i = 0; i < slips; ++i) {
            const int type = Pick(1, 25);
            if (STRUCT_SLIP_ITEM* e = p.InsertSlip(type, p.NewId(), 0)) FillFields(e->slip);
        }
        for (int i = 0; i < Pick(0, 4); ++i) {
            const int type = Pick(1, 176);
            if (!IsMultipleForm(type)) continue;
            if (STRUCT_FORM_ITEM* e = p.InsertForm(type, p.NewId(), true, 0, true)) FillFields(e->form);
        }
        for (int i = 0; i < Pick(0, 3); ++i)
            if (STRUCT_NOTE_ITEM* e = p.InsertNote(p.NewId())) FillFields(e->note);
        // Ids as high as the counter may go: the file must keep them.
        if (m_nearLimits && Pick(0, 1)) {
            if (STRUCT_SLIP_ITEM* e = p.InsertSlip(Pick(1, 25), kIdLimit - 1, 0)) FillFields(e->slip);
            if (STRUCT_NOTE_ITEM* e = p.InsertNote(kIdLimit - 2)) FillFields(e->note);
        }
    }

    // Links a few slips of the same type both ways.
    void ShareSome(CIndividualTaxData2004& a, CIndividualTaxData2004& b) {
        for (const auto& mine : a.Slips()) {
            if (Pick(0, 2) != 0 || mine->shareId) continue;
            STRUCT_SLIP_ITEM* theirs = b.InsertSlip(mine->slipType, b.NewId(), 0);
            if (!theirs) continue;
            FillFields(theirs->slip);
            mine->shareId = theirs->id;
            theirs->shareId = mine->id;
        }
    }

    std::mt19937 m_rng;
    bool m_nearLimits;
};

inline void BuildRandomReturn(CTaxDataYear2004& ret, uint32_t seed, bool nearLimits) {
    Builder(seed, nearLimits).Build(ret);
}

}  // namespace random_return
