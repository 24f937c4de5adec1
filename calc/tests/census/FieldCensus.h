#pragma once
// The field census: for every form, slip and interview type the form
// library makes, a return where that type is filled, then each field the
// preparer types changed on its own and the return recalculated. What a
// change must reach, which fields are let off and why, and which figures a
// page shows twice are declared here; the tables live in
// FieldCensusTables.cpp, the run in FieldCensus.cpp.

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/forms/CTaxData_Form.h"
#include "platform/mfc/Types.h"

class CFieldForm;
class CTaxDataYear2004;

namespace census {

// A type of the form library: a form, a slip or interview data.
struct Subject {
    TaxObjectKind kind;
    int type;
};

// A field of a type, by the name its table gives it.
struct FieldRef {
    TaxObjectKind kind;
    int type;
    std::string name;
    auto operator<=>(const FieldRef&) const = default;
};

// One typed value of a fixture: an amount, an int or flag (as a number), a
// date (yyyymmdd) or a text.
struct FixtureValue {
    const char* field;
    double number = 0;
    const char* text = nullptr;
};

// The filled return of one type: the base return of the province (a
// couple with a child and a T4 each; a single person for a non-resident),
// the type added to the taxpayer, every amount the preparer types set to a
// plausible figure, then these values.
struct TypeFixture {
    TaxObjectKind kind;
    int type;
    std::vector<FixtureValue> values;
    int province = 9;
    // The base return's shape: the couple, a married person whose spouse
    // files apart (the spouse's figures typed on the T1), or the type on
    // the spouse's return (the lower-income spouse).
    enum Shape { Couple, SpouseFilesApart, OnSpouse } shape = Couple;
};
const TypeFixture* FindFixture(const Subject& s);
// Sets a field of a form by the name its table gives it.
void SetFixtureValue(CFieldForm& f, const FixtureValue& v);

// A whole return of a situation the filled returns of single types do not
// reach (a bankrupt, a deceased person, a benefit repayment, ...): built
// once, recalculated twice, its calculated fields counted.
struct Scenario {
    const char* situation;
    void (*build)(CTaxDataYear2004& ret);
};
const std::vector<Scenario>& Scenarios();

// A field let off the census, with the reason.
struct Exemption {
    TaxObjectKind kind;
    int type;
    const char* field;
    const char* reason;
};
// Typed fields that by design change no line, calculated field or check.
const std::vector<Exemption>& InputExemptions();
// Typed fields that reach nothing yet and are not mended here.
const std::vector<Exemption>& InputsFoundNotMended();
// Calculated fields no filled return gives a value, with the reason ("*"
// for every field of the type); those no filled return of the census
// reaches yet.
const std::vector<Exemption>& CalculatedExemptions();
const std::vector<Exemption>& CalculatedNotYetShown();

// What the census saw.
struct Findings {
    int inputsByKind[6] = {};  // index FieldKind
    int calculatedByKind[6] = {};
    int recalculations = 0;
    // Typed fields no change of which reached anything: "form, id, name".
    std::map<FieldRef, std::string> unreached;
    // Calculated fields that kept their default on every filled return.
    std::map<FieldRef, std::string> neverSet;
    // Figures a page shows that disagreed with their other home.
    std::set<std::string> disagreements;
};
// Runs the census once and keeps its findings.
const Findings& RunCensus();

// The figures the result pane, the status bar and the summary page show
// that stand elsewhere on the return too, compared with their other home:
// one text per disagreement.
std::vector<std::string> PageFigureDisagreements(CTaxDataYear2004& ret);

// "<kind> <type> (<title>)" for messages.
std::string DescribeSubject(TaxObjectKind kind, int type);

}  // namespace census
