#pragma once
// The coupled fixture return of the benchmarks: both persons in Ontario
// with their provincial module, five slips and a dozen forms each.

#include <climits>
#include <set>
#include <string>
#include <unistd.h>

#include "model/MultiProvsTaxMgr.h"
#include "model/TaxDataYear2004.h"
#include "platform/forms/CFieldForm.h"
#include "platform/forms/T1Fields.h"

namespace bench {

// The modules are built beside the benchmark's folder (build/modules).
inline void UseBuildModules() {
    char path[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
    std::string dir = n > 0 ? std::string(path, static_cast<size_t>(n)) : std::string(".");
    dir = dir.substr(0, dir.find_last_of('/'));
    CMultiProvsTaxMgr::SetModuleFolder((dir + "/../modules").c_str());
}

inline STRUCT_TAXPAYER_BASICINFO Person(const char* first, int birthYear) {
    STRUCT_TAXPAYER_BASICINFO id;
    id.province = 9;
    id.firstName = first;
    id.lastName = "Bench";
    id.maritalStatus = MARITAL_MARRIED;
    id.birthDate = COleDateTime(birthYear, 3, 1, 0, 0, 0);
    id.spouseBirthDate = DependantRecord::NullDate();
    return id;
}

inline void AddSlip(CIndividualTaxData2004& p, int type, std::initializer_list<std::pair<int, double>> boxes) {
    auto* slip = dynamic_cast<CFieldForm*>(p.InsertSlip(type, p.NewId(), 0)->slip);
    for (auto [box, amount] : boxes)
        if (slip->HasLine(box))
            slip->SetLineAmount(box, amount);
}

inline void FillPerson(CIndividualTaxData2004& p, double salary) {
    AddSlip(p, 1, {{14, salary}, {16, 2748.90}, {18, 860.22}, {22, salary * 0.18}, {24, salary}, {26, salary}});
    AddSlip(p, 1, {{14, 8000}, {16, 230}, {18, 130}, {22, 900}, {24, 8000}, {26, 8000}});
    AddSlip(p, 1, {{14, 4000}, {16, 40}, {18, 65}, {22, 400}, {24, 4000}, {26, 4000}});
    AddSlip(p, 8, {{13, 420}});
    AddSlip(p, 8, {{13, 180}});
    for (int type : {3, 4, 5, 6, 7, 9, 11, 13, 93, 96, 118, 119})
        p.GetForm(type, true);
}

// Builds the fixture into ret; false when the Ontario module did not load.
inline bool MakeCoupledFixture(CTaxDataYear2004& ret) {
    UseBuildModules();
    ret.Taxpayer().SetBasicInfo(Person("Pat", 1975));
    ret.Spouse().SetBasicInfo(Person("Sam", 1977));
    ret.Dependants().AllocData(12);
    std::set<int> loaded;
    if (ret.Taxpayer().GetProvsTaxMgr().GetLoadedProvinces(loaded) == 0) return false;
    FillPerson(ret.Taxpayer(), 72000);
    FillPerson(ret.Spouse(), 31000);
    return true;
}
}  // namespace bench
