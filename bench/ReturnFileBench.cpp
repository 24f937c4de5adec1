// Open, recalculate and save the coupled fixture return through the
// document, as the preparer's open and save commands do.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "bench/BenchReturn.h"
#include "calc/CalcEnvironment.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"

namespace {

void BM_OpenRecalculateSaveCoupledReturn(benchmark::State& state) {
    FixedCalcEnvironment env;
    env.now = COleDateTime(2020, 4, 1, 9, 0, 0);
    CalcEnvironment* previous = SetCalcEnvironment(&env);
    char folder[] = "/tmp/pwbench-XXXXXX";
    if (!mkdtemp(folder)) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        CTabWndApp app;
        app.m_settings.ReturnDir = CString(folder) + "/data";
        app.SetFolders(CString(folder) + "/run", folder, folder);
        app.CreateDocManager(CString(folder) + "/config/2019.ini");
        app.InstallReturnServices();
        CTabWndDoc doc(app);
        const CString path = app.m_settings.ReturnDir + "/fixture.r19";
        if (!bench::MakeCoupledFixture(doc.GetReturn()) || !doc.DoSave(path)) {
            state.SkipWithError("the fixture return could not be made");
        } else {
            for (auto _ : state) {
                app.CloseReturn();
                if (!doc.OnOpenDocument(path)) state.SkipWithError("open failed");
                benchmark::DoNotOptimize(doc.GetReturn().Recalculate(-1, nullptr));
                if (!doc.OnSaveDocument(path)) state.SkipWithError("save failed");
            }
        }
    }
    std::filesystem::remove_all(folder);
    SetCalcEnvironment(previous);
}
BENCHMARK(BM_OpenRecalculateSaveCoupledReturn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
