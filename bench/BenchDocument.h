#pragma once
// The document benchmarks' set-up: an application and its document over a
// temporary folder, the coupled fixture saved at data/fixture.r19, a fixed
// calculation date; the folder is removed afterwards.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "bench/BenchReturn.h"
#include "calc/CalcEnvironment.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"
#include "document/tests/AppServicesForTests.h"

namespace bench {

// body(app, doc, path of the saved fixture, the temporary folder).
template <class Body>
void WithSavedFixture(benchmark::State& state, Body body) {
    FixedCalcEnvironment env;
    env.now = COleDateTime(2020, 4, 1, 9, 0, 0);
    CalcEnvironment* previous = SetCalcEnvironment(&env);
    char folder[] = "/tmp/pwbench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        SetCalcEnvironment(previous);
        return;
    }
    {
        CTabWndApp app;
        app.m_settings.ReturnDir = CString(folder) + "/data";
        app.SetFolders(CString(folder) + "/run", folder, folder);
        app.CreateDocManager(CString(folder) + "/config/2019.ini");
        AppServicesForTests services(app);
        CTabWndDoc doc(app);
        const CString path = app.m_settings.ReturnDir + "/fixture.r19";
        if (!MakeCoupledFixture(doc.GetReturn()) || !doc.DoSave(path))
            state.SkipWithError("the fixture return could not be made");
        else
            body(app, doc, path, CString(folder));
    }
    std::filesystem::remove_all(folder);
    SetCalcEnvironment(previous);
}

}  // namespace bench
