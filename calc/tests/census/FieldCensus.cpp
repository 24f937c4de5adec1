#include "calc/tests/census/FieldCensus.h"

#include "calc/LaterStages.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <functional>
#include <memory>
#include <sstream>

#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"
#include "calc/ValidationPerson.h"
#include "model/MultiProvsTaxMgr.h"
#include "model/PreparerSettings.h"
#include "model/TaxDataYear2004.h"
#include "platform/control/Prompt.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormFactory.h"
#include "platform/forms/FormTypes.h"
#include "platform/forms/FormsInfo.h"
#include "platform/forms/SummaryFields.h"
#include "platform/forms/T1Fields.h"
#include "platform/forms/WizardData.h"

namespace census {

namespace {

constexpr int kSection216 = 15;

bool IsSummaryType(int kind, int type) {
    return kind == TAXOBJ_FORM && (type == 93 || type == 159 || type == 165);
}

COleDateTime DateOf(double yyyymmdd) {
    const int v = static_cast<int>(yyyymmdd);
    return COleDateTime(v / 10000, v / 100 % 100, v % 100, 0, 0, 0);
}

STRUCT_TAXPAYER_BASICINFO Identity(int province, const char* first, const char* sin, int marital, int birthYear) {
    STRUCT_TAXPAYER_BASICINFO id;
    id.province = province;
    id.firstName = first;
    id.sin = sin;
    id.lastName = "Census";
    id.maritalStatus = marital;
    id.birthDate = COleDateTime(birthYear, 6, 1, 0, 0, 0);
    id.spouseBirthDate = COleDateTime(birthYear + 2, 6, 1, 0, 0, 0);
    return id;
}

CFieldForm* AsFields(CTaxData_Form* obj) { return dynamic_cast<CFieldForm*>(obj); }

void AddT4(CIndividualTaxData2004& p, double income, double cpp, double ei, double tax) {
    auto* t4 = AsFields(p.InsertSlip(1, p.NewId(), 0)->slip);
    // A Quebec employer deducts QPP (box 17) rather than CPP (box 16).
    const bool quebec = p.GetProvince() == 11;
    t4->SetInt(10, p.GetProvince() <= 13 ? p.GetProvince() : 9);
    for (auto [box, amount] : {std::pair{14, income}, {quebec ? 17 : 16, cpp}, {18, ei}, {22, tax}, {24, income}, {26, income}})
        t4->SetLineAmount(box, amount);
}

// The base return of a province: an Ontario-style couple born 1970 and
// 1972, each with a T4, and a son born 2012; a non-resident alone.
// The households the calculated-field census also runs every type on, so
// that the amounts of seniors, low incomes, single parents and Quebec get
// their chance: the filled returns of the typed-field census use the first.
enum class Household { Standard, Seniors, SingleParent, Quebec };
Household g_household = Household::Standard;

// The base return of a province: a couple born 1970 and 1972 with a T4 each
// and a son born 2012 (seniors: born 1950 and 1952 on small T4s; a single
// parent: the taxpayer alone with the son, who is eligible for the
// disability amount; Quebec: the couple there); a non-resident alone.
void StartBase(CTaxDataYear2004& ret, int province, TypeFixture::Shape shape) {
    if (g_household == Household::Quebec && province == 9) province = 11;
    const bool resident = province <= 13;
    const bool couple = resident && shape != TypeFixture::SpouseFilesApart && g_household != Household::SingleParent;
    const bool seniors = g_household == Household::Seniors;
    const int marital = resident && g_household != Household::SingleParent ? 0 : 5;
    ret.Taxpayer().SetBasicInfo(Identity(province, "Pat", "046454286", marital, seniors ? 1950 : 1970));
    ret.Dependants().AllocData(12);
    if (couple) ret.Spouse().SetBasicInfo(Identity(province, "Sam", "130692544", 0, seniors ? 1952 : 1972));
    if (resident) {
        DependantRecord& child = *ret.Dependants().GetAt(0);
        DependantRecord::SetName(child.firstName, "Kim");
        DependantRecord::SetName(child.lastName, "Census");
        child.birthDate = COleDateTime(2012, 3, 1, 0, 0, 0);
        child.relationship = DEPREL_SON;
        child.infirm = DEPINFIRM_NO;
        // The single parent's son is eligible for the disability amount,
        // so the transfer of line 31800 has its chance.
        if (g_household == Household::SingleParent) child.disability = DEPDISABILITY_TAXPAYER_CLAIMS;
    }
    if (province == kSection216) {
        // The rents the section 216 return is about.
        auto* t776 = AsFields(ret.Taxpayer().InsertForm(12, ret.Taxpayer().NewId(), true, 0, true)->form);
        t776->SetAmount(8141, 18000);
        t776->SetAmount(9180, 2500);
        return;
    }
    if (seniors) {
        AddT4(ret.Taxpayer(), 14000, 519.75, 226.80, 300);
        if (couple) AddT4(ret.Spouse(), 6000, 126.75, 97.20, 0);
    } else {
        AddT4(ret.Taxpayer(), 60000.05, 2748.90, 860.22, 11000);
        if (couple) AddT4(ret.Spouse(), 25000, 1063.65, 405.00, 3000);
    }
    // Last year's notice of assessment: RRSP room.
    if (auto* lastYear = AsFields(ret.Taxpayer().GetWizardData(WIZARD_LAST_YEAR, true)))
        lastYear->SetAmount(WizLastYear::RRSPDeductionLimit, 15000);
}

// The person the type is added to.
CIndividualTaxData2004& Holder(CTaxDataYear2004& ret, const TypeFixture* fx) {
    return fx && fx->shape == TypeFixture::OnSpouse ? ret.Spouse() : ret.Taxpayer();
}

// The taxpayer's object of the type, added as the preparer adds it.
CFieldForm* AddSubject(CIndividualTaxData2004& p, const Subject& s, int& id) {
    CTaxData_Form* obj = nullptr;
    if (s.kind == TAXOBJ_FORM) {
        obj = p.GetForm(s.type);
        if (!obj || p.GetFormCount(s.type) > 1) {
            STRUCT_FORM_ITEM* item = p.InsertForm(s.type, p.NewId(), true, 0, true);
            obj = item ? item->form : nullptr;
        }
        id = obj ? p.GetFormId(obj) : 0;
    } else if (s.kind == TAXOBJ_SLIP) {
        STRUCT_SLIP_ITEM* item = p.InsertSlip(s.type, p.NewId(), 0);
        obj = item ? item->slip : nullptr;
        id = item ? item->id : 0;
    } else {
        obj = p.GetWizardData(s.type, true);
        id = 0;
    }
    return AsFields(obj);
}

CFieldForm* FindSubject(CIndividualTaxData2004& p, const Subject& s, int id) {
    if (s.kind == TAXOBJ_FORM) return AsFields(p.GetFormById(s.type, id));
    if (s.kind == TAXOBJ_SLIP) return AsFields(p.GetSlip(s.type, id));
    return AsFields(p.GetWizardData(s.type));
}


// Every amount the preparer types gets a plausible figure (a few hundred to
// a few thousand dollars, not all alike); what the base return or the new
// form's defaults already hold stays.
void FillPlausibly(CFieldForm& f) {
    const auto& fields = f.GetFieldTable().Fields();
    for (size_t i = 0; i < fields.size(); ++i) {
        const FieldDef& d = fields[i];
        if (d.Is(FieldCalc) || d.kind != FieldKind::Amount || !f.IsFieldEmpty(d.id)) continue;
        f.SetAmount(d.id, 400.0 + 150.0 * static_cast<double>(i % 9));
    }
}

// ---- what a change can reach

// A slot of the return: person, kind, type, entry id, field id, row.
using SlotKey = std::tuple<int, int, int, int, DWORD, int>;

// Whether a change of the field counts as reaching something: a calculated
// field or a line of any form, slip or interview data. The summary's copies
// of the T1's lines and identity are left out: they only mirror the T1, so
// a T1 field that reaches nothing else would otherwise pass.
bool IsObserved(int kind, int type, const FieldDef& d) {
    if (IsSummaryType(kind, type)) {
        if (d.line != 0) return false;
        if (d.id >= T1KSF::Province && d.id <= T1KSF::TaxYear && d.id != T1KSF::SpouseAmount) return false;
        return true;
    }
    return d.Is(FieldCalc) || d.line != 0;
}

double ValueOf(const CFieldForm& f, const FieldDef& d, int row) {
    switch (d.kind) {
    case FieldKind::Amount: return f.GetAmount(d.id, row);
    case FieldKind::Integer: return f.GetInt(d.id, row);
    case FieldKind::Flag: return f.GetFlag(d.id, row) ? 1 : 0;
    case FieldKind::Date: {
        const COleDateTime dt = f.GetDate(d.id, row);
        return dt.GetStatus() == COleDateTime::valid ? dt.m_dt : -1e9 - static_cast<int>(dt.GetStatus());
    }
    case FieldKind::Text: return static_cast<double>(std::hash<std::string>{}(f.GetText(d.id, row).c_str()) >> 12);
    }
    return 0;
}

struct Snapshot {
    std::map<SlotKey, double> values;
    std::vector<std::string> checks;
};

// Default values of a type's fields (a new object of the type).
class Defaults {
public:
    const CFieldForm* Of(int kind, int type) {
        auto key = std::pair{kind, type};
        auto it = m_objects.find(key);
        if (it != m_objects.end()) return it->second.get();
        CTaxData_Form* made = kind == TAXOBJ_FORM ? NewFormObject(type)
                              : kind == TAXOBJ_SLIP ? NewSlipObject(type)
                                                    : NewWizardDataObject(type);
        auto& slot = m_objects[key];
        slot.reset(AsFields(made));
        if (!slot) delete made;
        return slot.get();
    }

private:
    std::map<std::pair<int, int>, std::unique_ptr<CFieldForm>> m_objects;
};

struct Observer {
    Defaults defaults;
    std::set<std::tuple<int, int, DWORD>> calcSet;  // calculated fields seen away from their default

    void Object(Snapshot& snap, int person, int kind, int type, int id, const CFieldForm& f) {
        const CFieldForm* fresh = defaults.Of(kind, type);
        for (const FieldDef& d : f.GetFieldTable().Fields()) {
            for (int row = 0; row < d.rows; ++row) {
                const double v = ValueOf(f, d, row);
                if (d.Is(FieldCalc) && fresh && &fresh->GetFieldTable() == &f.GetFieldTable() &&
                    v != ValueOf(*fresh, d, row))
                    calcSet.insert({kind, type, d.id});
                if (IsObserved(kind, type, d)) snap.values[{person, kind, type, id, d.id, row}] = v;
            }
        }
    }

    void Person(Snapshot& snap, int person, CIndividualTaxData2004& p) {
        for (const auto& item : p.Forms())
            if (auto* f = AsFields(item->form)) Object(snap, person, TAXOBJ_FORM, item->formType, item->id, *f);
        for (const auto& item : p.Slips())
            if (auto* f = AsFields(item->slip)) Object(snap, person, TAXOBJ_SLIP, item->slipType, item->id, *f);
        for (int w = 1; w <= 6; ++w)
            if (auto* f = AsFields(p.GetWizardData(w))) Object(snap, person, TAXOBJ_WIZARD, w, 0, *f);
    }

    // The return's fields, then its checks (building the checks' view may
    // add the forms the slips call for, so the fields come first).
    Snapshot Take(CTaxDataYear2004& ret) {
        Snapshot snap;
        const bool coupled = ret.IsCoupled();
        Person(snap, 0, ret.Taxpayer());
        if (coupled) Person(snap, 1, ret.Spouse());
        for (int person = 0; person < (coupled ? 2 : 1); ++person) {
            ValidationErrorList errors;
            ValidateIndividual(person ? ret.Spouse() : ret.Taxpayer(), 0, {}, errors);
            for (const auto& e : errors)
                for (const CString& m : e->messages)
                    snap.checks.push_back(std::to_string(person) + "/" + std::to_string(e->kind) + "/" +
                                          std::to_string(e->type) + ": " + m.c_str());
        }
        if (coupled) {
            CStringList messages;
            ret.ValidateCouple(0, messages, false);
            for (const CString& m : messages) snap.checks.push_back(std::string("couple: ") + m.c_str());
        }
        return snap;
    }
};

// Whether anything but the changed field itself differs.
bool Reached(const Snapshot& before, const Snapshot& after, const SlotKey& changed) {
    if (before.checks != after.checks) return true;
    if (before.values.size() != after.values.size()) return true;
    auto a = before.values.begin();
    auto b = after.values.begin();
    for (; a != before.values.end(); ++a, ++b) {
        if (a->first != b->first) return true;
        if (a->first == changed) continue;
        const double x = a->second, y = b->second;
        if (x != y && !(std::fabs(x - y) < 0.0005)) return true;
    }
    return false;
}

// The values a field is changed to, one after another until one reaches
// something: for an amount a larger figure, nil and a large one; for a
// choice the first few answers; for a date one in 2019 and one long ago;
// for a text a few of the kinds a box holds.
std::vector<FixtureValue> Changes(const CFieldForm& f, const FieldDef& d) {
    std::vector<FixtureValue> out;
    switch (d.kind) {
    case FieldKind::Amount: {
        const double v = f.GetAmount(d.id);
        for (double c : {v * 2 + 1234.56, 0.0, 85000.0, 12.5})
            if (c != v) out.push_back({d.name, c});
        break;
    }
    case FieldKind::Integer: {
        const LONG v = f.GetInt(d.id);
        for (LONG c : {1, 0, 2, 3, 5, 11, 12})
            if (c != v) out.push_back({d.name, static_cast<double>(c)});
        break;
    }
    case FieldKind::Flag: out.push_back({d.name, f.GetFlag(d.id) ? 0.0 : 1.0}); break;
    case FieldKind::Date:
        for (double c : {20190715.0, 19450301.0, 20190102.0}) out.push_back({d.name, c});
        break;
    case FieldKind::Text:
        // A postal code, nothing, codes of the slips (employment code 11, NR4
        // income code 39) and a social insurance number.
        for (const char* c : {"A1B 2C3", "", "11", "39", "046454286"}) out.push_back({d.name, 0, c});
        break;
    }
    return out;
}

int Recalculate(CTaxDataYear2004& ret, CTaxData_Form* changed, Findings& findings,
                std::set<std::string>& disagreements) {
    const int r = ret.Recalculate(-1, changed);
    ++findings.recalculations;
    for (const std::string& d : PageFigureDisagreements(ret)) disagreements.insert(d);
    return r;
}

std::vector<Subject> AllSubjects() {
    std::vector<Subject> out;
    for (int t : RegisteredFormTypes()) out.push_back({TAXOBJ_FORM, t});
    for (int t : RegisteredSlipTypes()) out.push_back({TAXOBJ_SLIP, t});
    for (int t : RegisteredWizardTypes()) out.push_back({TAXOBJ_WIZARD, t});
    return out;
}

const char* KindWord(FieldKind k) {
    static const char* words[] = {"", "amount", "integer", "text", "date", "flag"};
    return words[static_cast<int>(k)];
}

const char* KindName(int kind) { return kind == TAXOBJ_FORM ? "form" : kind == TAXOBJ_SLIP ? "slip" : "interview"; }

// Builds the filled return of a type; the subject's entry id comes back.
void BuildFixture(CTaxDataYear2004& ret, const Subject& s, int& id) {
    const TypeFixture* fx = FindFixture(s);
    StartBase(ret, fx ? fx->province : 9, fx ? fx->shape : TypeFixture::Couple);
    CIndividualTaxData2004& p = Holder(ret, fx);
    ret.SetSpouseCurrent(&p == &ret.Spouse());
    CFieldForm* f = AddSubject(p, s, id);
    if (!f) return;
    FillPlausibly(*f);
    if (fx)
        for (const FixtureValue& v : fx->values) SetFixtureValue(*f, v);
}

class CensusPreparer : public IPreparerSettings {
public:
    PreparerDetails GetPreparerDetails() const override {
        PreparerDetails d;
        d.BusinessName = "Census Tax Service";
        d.BusinessAddr = "1 Main Street";
        d.BusinessCity = "Ottawa";
        d.BusinessProv = "ON";
        d.BusinessPostcode = "K1A 0B1";
        d.BusinessPhone = "613-555-0199";
        d.BusinessZEdevID = "A1B2C";
        d.BusinessDsntCode = "D1234";
        d.BusinessTimeExpiry = COleDateTime(2020, 12, 31, 0, 0, 0);
        d.T1013RepID = "RP1234";
        d.T1013RepFName = "Rae";
        d.T1013RepLName = "Preparer";
        d.T1013BNumber = "123456789RC0001";
        d.T1013BName = "Census Tax Service";
        d.T1013MailAddr = "1 Main Street, Ottawa ON K1A 0B1";
        d.T1013RepPhone = "613-555-0199";
        return d;
    }
};

class QuietPrompt : public HeadlessPromptHandler {
public:
    int MessageBox(UINT, const CString&, UINT, const CString&) override { return IDOK; }
};

}  // namespace

void SetFixtureValue(CFieldForm& f, const FixtureValue& v) {
    const int index = f.GetFieldTable().IndexOfName(v.field);
    if (index < 0) throw std::logic_error(std::string("census fixture names no field ") + v.field);
    const FieldDef& d = f.GetFieldTable().At(index);
    switch (d.kind) {
    case FieldKind::Amount: f.SetAmount(d.id, v.number); break;
    case FieldKind::Integer: f.SetInt(d.id, static_cast<LONG>(v.number)); break;
    case FieldKind::Flag: f.SetFlag(d.id, v.number != 0); break;
    case FieldKind::Date: f.SetDate(d.id, DateOf(v.number)); break;
    case FieldKind::Text: f.SetText(d.id, v.text ? v.text : ""); break;
    }
}

std::string DescribeSubject(TaxObjectKind kind, int type) {
    std::ostringstream os;
    os << KindName(kind) << " " << type;
    const char* title = kind == TAXOBJ_FORM ? GetFormTitle(type) : kind == TAXOBJ_SLIP ? GetSlipName(type) : nullptr;
    if (kind == TAXOBJ_WIZARD)
        if (const STRUCT_TAXWIZARD_INFO* w = GetTaxWizardInfo(type)) title = w->title;
    if (title && *title) os << " (" << title << ")";
    return os.str();
}

namespace {

void Disagree(std::vector<std::string>& out, const char* who, const std::string& figure, double shown, double home) {
    if (std::fabs(shown - home) < 0.005) return;
    std::ostringstream os;
    os.setf(std::ios::fixed);
    os.precision(2);
    os << who << ": " << figure << " shows " << shown << ", its home holds " << home;
    out.push_back(os.str());
}

// The figures of one person's summary page and status-bar text against the
// T1 and the forms they come from.
void PersonFigures(std::vector<std::string>& out, const char* who, CIndividualTaxData2004& p,
                   CIndividualTaxData2004* partner, CTaxDataYear2004& ret, bool spouse) {
    CFieldForm* t1 = AsFields(p.GetForm(1));
    CFieldForm* summary = AsFields(p.GetForm(93));
    if (!t1) return;
    if (summary) {
        for (const FieldDef& f : t1->GetFieldTable().Fields())
            if (f.line != 0 && f.kind == FieldKind::Amount)
                Disagree(out, who, "summary line " + std::to_string(f.line), summary->GetAmount(f.id),
                         t1->GetAmount(f.id));
        for (const T1KSF::ScheduleCopy& c : T1KSF::kSummaryScheduleCopies) {
            const CFieldForm* source = AsFields(p.GetForm(c.formType));
            if (!source) continue;
            const int index = source->GetFieldTable().IndexOfId(c.sourceId);
            if (index < 0 || source->GetFieldTable().At(index).kind != FieldKind::Amount) continue;
            Disagree(out, who, "summary field " + std::to_string(c.summaryId) + " (form " + std::to_string(c.formType) + ")",
                     summary->GetAmount(c.summaryId), source->GetAmount(c.sourceId));
        }
        Disagree(out, who, "summary spouse amount claimed", summary->GetAmount(T1KSF::SpouseAmount),
                 t1->GetAmount(30300));
        Disagree(out, who, "summary refund flag", summary->GetInt(T1KSF::RefundFlag),
                 t1->GetAmount(48500) >= 0.009 ? 0 : 1);
        if (partner && ret.IsCoupled()) {
            if (CFieldForm* other = AsFields(partner->GetForm(1))) {
                Disagree(out, who, "summary spouse's net income", summary->GetAmount(T1KSF::SpouseNetIncome),
                         other->GetAmount(23600));
                Disagree(out, who, "summary spouse's taxable income",
                         summary->GetAmount(T1KSF::SpouseTaxableIncome), other->GetAmount(26000));
            }
        }
    }
    // The status bar's text: total, net and taxable income, then the balance
    // owing or the refund of the T1.
    const double owing = t1->GetAmount(48500);
    char expected[256];
    std::snprintf(expected, sizeof expected, owing >= 0.009 ? "[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Balance Due]=%.2f"
                                                            : "[Total Income]=%.2f [Net Income]=%.2f [Taxable Income]=%.2f [Refund]=%.2f",
                  t1->GetAmount(15000), t1->GetAmount(23600), t1->GetAmount(26000),
                  owing >= 0.009 ? owing : t1->GetAmount(48400));
    const CString shown = ret.GetPersonSummaryText(spouse);
    if (std::string(shown.c_str()) != expected)
        out.push_back(std::string(who) + ": status bar shows \"" + shown.c_str() + "\", the T1 holds \"" + expected + "\"");
}

}  // namespace

std::vector<std::string> PageFigureDisagreements(CTaxDataYear2004& ret) {
    std::vector<std::string> out;
    const bool coupled = ret.IsCoupled();
    if (ret.Taxpayer().GetProvince() == kSection216) return out;
    PersonFigures(out, "taxpayer", ret.Taxpayer(), coupled ? &ret.Spouse() : nullptr, ret, false);
    if (coupled) PersonFigures(out, "spouse", ret.Spouse(), &ret.Taxpayer(), ret, true);
    // The result pane: each person's refund (negative) or balance owing, and
    // the family's, against the T1s.
    double taxpayer = 0, spouse = 0, family = 0;
    ret.GetRefundOrBalance(&taxpayer, &spouse, &family);
    auto balance = [](CIndividualTaxData2004& p) {
        CFieldForm* t1 = AsFields(p.GetForm(1));
        return t1 ? t1->GetAmount(48500) - t1->GetAmount(48400) : 0.0;
    };
    Disagree(out, "result pane", "taxpayer's refund or balance", taxpayer, balance(ret.Taxpayer()));
    if (coupled) {
        Disagree(out, "result pane", "spouse's refund or balance", spouse, balance(ret.Spouse()));
        Disagree(out, "result pane", "family's refund or balance", family,
                 balance(ret.Taxpayer()) + balance(ret.Spouse()));
    }
    return out;
}

const Findings& RunCensus() {
    static const Findings findings = [] {
        Findings out;
        CMultiProvsTaxMgr::SetModuleFolder(PW_MODULE_DIR);
        CMultiProvsTaxMgr::SetModuleLoader({});
        QuietPrompt prompt;
        PromptHandler* previousPrompt = SetPromptHandler(&prompt);
        FixedCalcEnvironment env;
        env.now = COleDateTime(2020, 4, 1, 9, 0, 0);
        CalcEnvironment* previousEnv = SetCalcEnvironment(&env);
        InstallRecalculation();

        Observer observer;
        // The filled return of a type, recalculated twice as the page does
        // after an edit, so that it holds what it will hold; null when the
        // type cannot stay on it.
        auto settled = [&](CTaxDataYear2004& ret, const Subject& s, int& id) -> CFieldForm* {
            BuildFixture(ret, s, id);
            for (int pass = 0; pass < 2; ++pass) {
                CFieldForm* subject = FindSubject(Holder(ret, FindFixture(s)), s, id);
                if (!subject) return nullptr;
                Recalculate(ret, subject, out, out.disagreements);
            }
            return FindSubject(Holder(ret, FindFixture(s)), s, id);
        };
        for (const Subject& s : AllSubjects()) {
            CTaxDataYear2004 base;
            int id = 0;
            CFieldForm* subject = settled(base, s, id);
            if (!subject) {
                out.unreached[{s.kind, s.type, "(type)"}] =
                    DescribeSubject(s.kind, s.type) + ": cannot stay on its filled return";
                continue;
            }
            const Snapshot before = observer.Take(base);

            for (const FieldDef& d : subject->GetFieldTable().Fields()) {
                if (d.Is(FieldCalc)) continue;
                ++out.inputsByKind[static_cast<int>(d.kind)];
                bool reached = false;
                for (const FixtureValue& change : Changes(*subject, d)) {
                    CTaxDataYear2004 work;
                    int workId = 0;
                    CFieldForm* target = settled(work, s, workId);
                    if (!target || workId != id) break;
                    SetFixtureValue(*target, change);
                    Recalculate(work, target, out, out.disagreements);
                    const Snapshot after = observer.Take(work);
                    // CENSUS_TRACE=<field name> shows what each change of that field moved.
                    if (const char* trace = std::getenv("CENSUS_TRACE"); trace && d.name == std::string(trace)) {
                        std::cerr << "TRACE " << DescribeSubject(s.kind, s.type) << " " << d.name << " -> "
                                  << change.number << " checks " << before.checks.size() << "/" << after.checks.size() << "\n";
                        for (const auto& [k, v] : before.values) {
                            auto it = after.values.find(k);
                            if (it == after.values.end() || it->second != v)
                                std::cerr << "  p" << std::get<0>(k) << " k" << std::get<1>(k) << " t" << std::get<2>(k)
                                          << " f" << std::get<4>(k) << " " << v << " -> "
                                          << (it == after.values.end() ? -1 : it->second) << "\n";
                        }
                    }
                    const int person = &Holder(work, FindFixture(s)) == &work.Spouse() ? 1 : 0;
                    if (Reached(before, after, SlotKey{person, s.kind, s.type, id, d.id, 0})) {
                        reached = true;
                        break;
                    }
                }
                if (!reached) {
                    std::ostringstream os;
                    os << DescribeSubject(s.kind, s.type) << ", field " << d.id << " " << d.name << " ("
                       << KindWord(d.kind) << ", \"" << d.label << "\")";
                    out.unreached[{s.kind, s.type, d.name}] = os.str();
                }
            }
        }

        // The other households, for the calculated fields only.
        for (Household h : {Household::Seniors, Household::SingleParent, Household::Quebec}) {
            g_household = h;
            for (const Subject& s : AllSubjects()) {
                CTaxDataYear2004 ret;
                int id = 0;
                if (settled(ret, s, id)) observer.Take(ret);
            }
        }
        g_household = Household::Standard;

        // The whole returns of situations, each once, prepared by a preparer
        // whose settings hold every detail the forms take from them.
        env.businessName = "Census Tax Service";
        env.zedevId = "A1B2C";
        env.discounterCode = "D1234";
        env.softwareCode = "PW19";
        CensusPreparer preparer;
        IPreparerSettings* previousPreparer = SetPreparerSettings(&preparer);
        for (const Scenario& scenario : Scenarios()) {
            CTaxDataYear2004 ret;
            scenario.build(ret);
            for (int pass = 0; pass < 2; ++pass) Recalculate(ret, nullptr, out, out.disagreements);
            observer.Take(ret);
        }
        SetPreparerSettings(previousPreparer);

        // Calculated fields: some filled return gives each a value. The
        // summary's copies of the T1's lines are the T1's lines' business.
        for (const Subject& s : AllSubjects()) {
            std::unique_ptr<CTaxData_Form> made(s.kind == TAXOBJ_FORM   ? NewFormObject(s.type)
                                                : s.kind == TAXOBJ_SLIP ? NewSlipObject(s.type)
                                                                        : NewWizardDataObject(s.type));
            const CFieldForm* f = AsFields(made.get());
            if (!f) continue;
            for (const FieldDef& d : f->GetFieldTable().Fields()) {
                if (!d.Is(FieldCalc) || (IsSummaryType(s.kind, s.type) && d.line != 0)) continue;
                ++out.calculatedByKind[static_cast<int>(d.kind)];
                if (observer.calcSet.count({s.kind, s.type, d.id})) continue;
                std::ostringstream os;
                os << DescribeSubject(s.kind, s.type) << ", field " << d.id << " " << d.name << " (\"" << d.label
                   << "\")";
                out.neverSet[{s.kind, s.type, d.name}] = os.str();
            }
        }

        SetCalcEnvironment(previousEnv);
        SetPromptHandler(previousPrompt);
        return out;
    }();
    return findings;
}

}  // namespace census
