// Every field the preparer can type on a form, slip or interview page reaches
// a line, a calculated field or a check of the return; every calculated
// field gets a value on some filled return; the figures the result pane,
// the status bar and the summary show agree with their other home.
#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <sstream>

#include "calc/tests/census/FieldCensus.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/FormFactory.h"

namespace census {
namespace {

const char* KindNames[] = {"", "amount", "integer", "text", "date", "flag"};

std::string Counts(const int (&byKind)[6]) {
    std::ostringstream os;
    int total = 0;
    for (int k = 1; k <= 5; ++k) {
        os << (k > 1 ? ", " : "") << byKind[k] << " " << KindNames[k];
        total += byKind[k];
    }
    return std::to_string(total) + " (" + os.str() + ")";
}

// Whether the table names a field of its type.
bool NamesAField(const Exemption& e) {
    std::unique_ptr<CTaxData_Form> made(e.kind == TAXOBJ_FORM   ? NewFormObject(e.type)
                                        : e.kind == TAXOBJ_SLIP ? NewSlipObject(e.type)
                                                                : NewWizardDataObject(e.type));
    auto* f = dynamic_cast<CFieldForm*>(made.get());
    return f && (std::string(e.field) == "*" || f->GetFieldTable().IndexOfName(e.field) >= 0);
}

// Checks one finding list against its exemption tables: every finding is
// let off, and every row lets off a finding (a row whose field now reaches
// something, or names no field, is out of date).
void ExpectExactlyExempt(const std::map<FieldRef, std::string>& found,
                         const std::vector<const std::vector<Exemption>*>& tables, const char* what) {
    std::set<FieldRef> exempt;
    std::set<std::pair<int, int>> wholeTypes;
    std::ostringstream stale;
    for (const auto* table : tables)
        for (const Exemption& e : *table) {
            FieldRef ref{e.kind, e.type, e.field};
            exempt.insert(ref);
            if (!NamesAField(e)) {
                stale << "\n  " << DescribeSubject(e.kind, e.type) << " has no field " << e.field;
            } else if (ref.name == "*") {
                wholeTypes.insert({e.kind, e.type});
                const bool any = std::any_of(found.begin(), found.end(), [&](const auto& f) {
                    return f.first.kind == e.kind && f.first.type == e.type;
                });
                if (!any) stale << "\n  " << DescribeSubject(e.kind, e.type) << ", *: nothing left to let off";
            } else if (!found.count(ref))
                stale << "\n  " << DescribeSubject(e.kind, e.type) << ", " << e.field
                      << ": now reached; delete its row";
        }
    std::ostringstream missing;
    int n = 0;
    for (const auto& [ref, text] : found)
        if (!exempt.count(ref) && !wholeTypes.count({ref.kind, ref.type})) {
            missing << "\n  " << text;
            ++n;
        }
    EXPECT_EQ(n, 0) << n << " " << what << ":" << missing.str();
    EXPECT_TRUE(stale.str().empty()) << "exemption rows out of date:" << stale.str();
}

TEST(FieldCensus, EveryTypedFieldReachesALineACalculatedFieldOrACheck) {
    const Findings& f = RunCensus();
    std::cout << "census: " << Counts(f.inputsByKind) << " typed fields, " << Counts(f.calculatedByKind)
              << " calculated fields, " << f.recalculations << " recalculations; " << f.unreached.size()
              << " typed fields reach nothing, " << f.neverSet.size() << " calculated fields never set\n";
    if (!InputsFoundNotMended().empty()) {
        std::cout << "typed fields found reaching nothing, not mended yet:\n";
        for (const Exemption& e : InputsFoundNotMended())
            std::cout << "  " << DescribeSubject(e.kind, e.type) << ", " << e.field << ": " << e.reason << "\n";
    }
    ExpectExactlyExempt(f.unreached, {&InputExemptions(), &InputsFoundNotMended()},
                        "typed fields reach nothing");
}

TEST(FieldCensus, EveryCalculatedFieldGetsAValueOnSomeFilledReturn) {
    const Findings& f = RunCensus();
    std::cout << CalculatedNotYetShown().size() << " calculated fields no filled return of the census sets yet\n";
    ExpectExactlyExempt(f.neverSet, {&CalculatedExemptions(), &CalculatedNotYetShown()},
                        "calculated fields keep their default on every return");
}

TEST(FieldCensus, PageFiguresAgreeWithTheReturnAfterEveryRecalculation) {
    const Findings& f = RunCensus();
    std::ostringstream os;
    for (const std::string& d : f.disagreements) os << "\n  " << d;
    EXPECT_TRUE(f.disagreements.empty()) << f.disagreements.size() << " figures disagree:" << os.str();
}

}  // namespace
}  // namespace census
