// Every type id the factories know gives an object of the right class that
// survives a save and a load; damaged records fail cleanly.
#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <typeinfo>

#include "platform/forms/FederalForms.h"
#include "platform/forms/FormFactory.h"
#include "platform/forms/FormRecord.h"
#include "platform/forms/Slips.h"
#include "platform/forms/WizardData.h"

namespace {

struct Expected {
    int type;
    std::type_index cls;
};

#define ROW(t, C) Expected{t, std::type_index(typeid(C))}

// The form factory's table, as the CRA form list assigns classes to types.
const Expected kFormClasses[] = {
    ROW(1, TaxData_T1New), ROW(2, TaxData_Sch1_Old), ROW(3, TaxData_Sch2), ROW(4, CTaxData_Schedule_3),
    ROW(5, TaxData_Sch4), ROW(6, TaxData_Sch5), ROW(7, TaxData_Sch7), ROW(8, TaxData_Sch8), ROW(9, TaxData_Sch9),
    ROW(10, CTaxData_Schedule_10), ROW(11, TaxData_Sch11), ROW(12, CTaxData_T776), ROW(13, TaxData_T778New),
    ROW(14, TaxData_T929New), ROW(15, CTaxData_T1163), ROW(17, TaxData_T1172New), ROW(18, TaxData_T1212New),
    ROW(20, TaxData_T2038New), ROW(21, CTaxData_T2042), ROW(22, CTaxData_T2124), ROW(23, TaxData_T2204_New),
    ROW(28, CTaxData_GST370), ROW(29, TaxData_T1206New), ROW(30, TaxData_T626_New), ROW(31, TaxData_T691New),
    ROW(32, TaxData_T936New), ROW(34, CTaxData_T2036), ROW(35, TaxData_T2209_2036), ROW(37, TaxData_T2017New),
    ROW(38, CTaxData_T5013), ROW(39, TaxData_T1ANew), ROW(40, TaxData_T657New), ROW(49, CTaxData_T2222),
    ROW(51, CTaxData_T2121), ROW(52, CTaxData_T1DD), ROW(53, CTaxData_RC71), ROW(55, CTaxData_T5004),
    ROW(57, TaxData_CPT20_New), ROW(59, TaxData_T777New), ROW(89, CTaxData_T1219), ROW(92, TaxData_TL2_New),
    ROW(93, TaxData_T1KSNew), ROW(96, TaxData_T183New), ROW(97, CTaxData_T1153), ROW(101, TaxData_T1135New),
    ROW(102, CTaxData_T1M), ROW(103, CTaxData_T1223), ROW(105, TaxData_T746New), ROW(107, CTaxData_T1229),
    ROW(109, CTaxData_T1273), ROW(113, CTaxData_T1170), ROW(116, CTaxData_T1ADJ), ROW(117, TaxData_T1013New),
    ROW(118, TaxData_T1032_New), ROW(119, TaxData_Sch6), ROW(124, CTaxData_T2205), ROW(125, TaxData_T2125_New),
    ROW(131, TaxData_T2125_New), ROW(136, TaxData_RC267New), ROW(137, TaxData_RC268New), ROW(138, TaxData_RC269),
    ROW(139, TaxData_Sch13), ROW(145, TaxData_RC359), ROW(147, TaxData_T2091), ROW(148, TaxData_RC381),
    ROW(149, TaxData_RC383), ROW(150, TaxData_Sch8_14), ROW(151, TaxData_Sch1A), ROW(156, TaxData_T2203),
    ROW(157, TaxData_Sch12_2016), ROW(159, TaxData_T1KSNew), ROW(160, TaxData_T2091), ROW(161, TaxData_T1159),
    ROW(165, TaxData_T1KSNew), ROW(166, TaxData_Sch14), ROW(167, TaxData_SchA_B), ROW(168, TaxData_SchC),
    ROW(171, TaxData_T90), ROW(173, TaxData_T224), ROW(174, TaxData_T225),
};

const Expected kSlipClasses[] = {
    ROW(1, CSlipData_T4), ROW(2, TaxData_Slip_T4A), ROW(3, CSlipData_T4AP), ROW(4, TaxData_Slip_T4RSP),
    ROW(5, CSlipData_T4E), ROW(6, CSlipData_T4AOAS), ROW(7, CSlipData_T4RIF), ROW(8, TaxData_Slip_T5),
    ROW(9, CSlipData_T3), ROW(10, CSlipData_T5003), ROW(11, CSlipData_T5007), ROW(13, TaxData_Slip_T5013),
    ROW(14, TaxData_Slip_T4PS), ROW(15, TaxData_Slip_T4ARCA), ROW(16, TaxData_Slip_T5006), ROW(17, TaxData_Slip_RC62),
    ROW(18, CSlipData_RC210), ROW(21, TaxData_Slip_MBShelterAssist), ROW(22, TaxData_Slip_PRPP),
    ROW(23, TaxData_Slip_T1204), ROW(24, TaxData_Slip_NR4), ROW(25, TaxData_Slip_T2202),
};

const Expected kWizardClasses[] = {
    ROW(1, TaxData_Wizard_General), ROW(2, TaxData_LastYearAmounts), ROW(3, CWizData_Dependant),
    ROW(4, CWizData_MedExp), ROW(5, TaxData_RRSPContrib),
};
#undef ROW

// Fills every row of every field with a value that differs by field and row.
void FillAll(CFieldForm& form) {
    const FieldTable& t = form.GetFieldTable();
    for (size_t i = 0; i < t.Count(); ++i) {
        const FieldDef& f = t.At(i);
        for (int r = 0; r < f.rows; ++r) {
            const int n = static_cast<int>(i) * 100 + r + 1;
            switch (f.kind) {
            case FieldKind::Amount: form.SetAmount(f.id, n + 0.25, r); break;
            case FieldKind::Integer: form.SetInt(f.id, n, r); break;
            case FieldKind::Text: form.SetText(f.id, CString("v") + CString(std::to_string(n)), r); break;
            case FieldKind::Date: form.SetDate(f.id, COleDateTime(2019, 1 + n % 12, 1 + n % 28, 0, 0, 0), r); break;
            case FieldKind::Flag: form.SetFlag(f.id, true, r); break;
            }
        }
    }
    form.SetFlags(TAXOBJ_FLAG_AUTOFILL);
}

std::vector<BYTE> Store(CTaxData_Form& obj) {
    std::vector<BYTE> bytes;
    CArchive ar(bytes, CArchive::store);
    obj.Serialize(66048, CString("key"), ar);
    return bytes;
}

void Load(CTaxData_Form& obj, const std::vector<BYTE>& bytes, size_t length) {
    CArchive ar(bytes.data(), length);
    obj.Serialize(66048, CString("key"), ar);
}

// Round trip, copy, compare and truncation over one freshly made object.
void CheckObjectLifecycle(const std::function<CTaxData_Form*()>& make) {
    std::unique_ptr<CTaxData_Form> filled(make());
    auto* data = dynamic_cast<CFieldForm*>(filled.get());
    ASSERT_NE(data, nullptr);
    FillAll(*data);
    const std::vector<BYTE> bytes = Store(*filled);

    std::unique_ptr<CTaxData_Form> loaded(make());
    Load(*loaded, bytes, bytes.size());
    EXPECT_FALSE(*loaded != *filled);
    EXPECT_TRUE(loaded->IsAutoFilled());

    std::unique_ptr<CTaxData_Form> empty(make());
    EXPECT_TRUE(*empty != *filled);
    *empty = *filled;
    EXPECT_FALSE(*empty != *filled);

    // Every cut of the record fails with an archive error and leaves the
    // object as it was.
    std::unique_ptr<CTaxData_Form> target(make());
    std::unique_ptr<CTaxData_Form> pristine(make());
    const size_t step = bytes.size() > 400 ? 7 : 1;
    for (size_t cut = 0; cut < bytes.size(); cut += (cut < 64 ? 1 : step)) {
        EXPECT_THROW(Load(*target, bytes, cut), CArchiveException) << "cut at " << cut;
        EXPECT_FALSE(*target != *pristine) << "cut at " << cut;
    }
}

TEST(FormFactory, EveryFormTypeGivesItsClassAndType) {
    EXPECT_EQ(RegisteredFormTypes().size(), std::size(kFormClasses));
    for (const Expected& e : kFormClasses) {
        std::unique_ptr<CTaxData_Form> obj(NewFormObject(e.type));
        ASSERT_NE(obj, nullptr) << "form type " << e.type;
        EXPECT_EQ(std::type_index(typeid(*obj)), e.cls) << "form type " << e.type;
        EXPECT_EQ(obj->GetTypeId(), e.type);
        EXPECT_EQ(obj->GetKind(), TAXOBJ_FORM);
    }
}

TEST(FormFactory, TypesWithoutFederalClassGiveNothing) {
    // 19 and 33 have no class; 26, 27 and 48 are provincial forms; 0 and
    // 177 lie outside the list.
    for (int type : {-1, 0, 16, 19, 24, 26, 27, 33, 48, 111, 177, 1000})
        EXPECT_EQ(NewFormObject(type), nullptr) << "form type " << type;
}

TEST(FormFactory, SharedClassesKnowTheirOwnType) {
    for (auto [a, b] : {std::pair{125, 131}, std::pair{147, 160}, std::pair{93, 165}}) {
        std::unique_ptr<CTaxData_Form> x(NewFormObject(a)), y(NewFormObject(b));
        EXPECT_EQ(typeid(*x), typeid(*y));
        EXPECT_EQ(x->GetTypeId(), a);
        EXPECT_EQ(y->GetTypeId(), b);
    }
}

TEST(FormFactory, EverySlipTypeGivesItsClass) {
    EXPECT_EQ(RegisteredSlipTypes().size(), std::size(kSlipClasses));
    for (const Expected& e : kSlipClasses) {
        std::unique_ptr<CTaxData_Form> obj(NewSlipObject(e.type));
        ASSERT_NE(obj, nullptr) << "slip type " << e.type;
        EXPECT_EQ(std::type_index(typeid(*obj)), e.cls) << "slip type " << e.type;
        EXPECT_EQ(obj->GetTypeId(), e.type);
        EXPECT_EQ(obj->GetKind(), TAXOBJ_SLIP);
    }
    for (int type : {0, 12, 19, 20, 26, -3})
        EXPECT_EQ(NewSlipObject(type), nullptr) << "slip type " << type;
}

TEST(FormFactory, WizardDataAndNotes) {
    for (const Expected& e : kWizardClasses) {
        std::unique_ptr<CTaxData_Form> obj(NewWizardDataObject(e.type));
        ASSERT_NE(obj, nullptr);
        EXPECT_EQ(std::type_index(typeid(*obj)), e.cls);
        EXPECT_EQ(obj->GetKind(), TAXOBJ_WIZARD);
    }
    EXPECT_EQ(NewWizardDataObject(6), nullptr);  // the provincial module's
    EXPECT_EQ(NewWizardDataObject(0), nullptr);
    std::unique_ptr<CTaxData_Form> note(NewNoteObject());
    EXPECT_NE(dynamic_cast<CNoteData_General*>(note.get()), nullptr);
}

TEST(FormFactory, EveryFormSurvivesStoreLoadCopyAndTruncation) {
    for (const Expected& e : kFormClasses) {
        SCOPED_TRACE("form type " + std::to_string(e.type));
        CheckObjectLifecycle([&] { return NewFormObject(e.type); });
    }
}

TEST(FormFactory, EverySlipWizardAndNoteSurvivesStoreLoadCopyAndTruncation) {
    for (const Expected& e : kSlipClasses) {
        SCOPED_TRACE("slip type " + std::to_string(e.type));
        CheckObjectLifecycle([&] { return NewSlipObject(e.type); });
    }
    for (const Expected& e : kWizardClasses) {
        SCOPED_TRACE("wizard type " + std::to_string(e.type));
        CheckObjectLifecycle([&] { return NewWizardDataObject(e.type); });
    }
    CheckObjectLifecycle([] { return NewNoteObject(); });
}

}  // namespace
