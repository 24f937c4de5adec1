// The printable return of the coupled fixture: the engine reads the saved
// file, recalculates it and writes the taxpayer's line listing as a PDF.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "bench/BenchReturn.h"
#include "calc/CalcEnvironment.h"
#include "document/PdfJavaBridge.h"
#include "document/TabWndApp.h"
#include "document/TabWndDoc.h"

namespace {

void BM_PrintCoupledReturnToPdf(benchmark::State& state) {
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
        CPdfJavaBridge engine;
        if (!bench::MakeCoupledFixture(doc.GetReturn()) || !doc.DoSave(path) || engine.Start() != 0) {
            state.SkipWithError("the fixture return could not be made");
        } else {
            CString written;
            for (auto _ : state)
                if (engine.Run(path, 0, 0, 0, 12, CString(folder), written) != 0) state.SkipWithError("run failed");
            state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(written.c_str()));
        }
    }
    std::filesystem::remove_all(folder);
    SetCalcEnvironment(previous);
}
BENCHMARK(BM_PrintCoupledReturnToPdf)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
