// The printable return of the coupled fixture: the engine reads the saved
// file, recalculates it and writes the taxpayer's line listing (with the
// client letter and invoice pages) as a PDF.
#include "bench/BenchDocument.h"
#include "document/PdfJavaBridge.h"

namespace {

void BM_PrintCoupledReturnToPdf(benchmark::State& state) {
    bench::WithSavedFixture(state, [&](CTabWndApp&, CTabWndDoc&, const CString& path, const CString& folder) {
        CPdfJavaBridge engine;
        if (engine.Start() != 0) {
            state.SkipWithError("the engine did not start");
            return;
        }
        CString written;
        for (auto _ : state)
            if (engine.Run(path, 0, 0, 0, 12, folder, written) != 0) state.SkipWithError("run failed");
        state.counters["pdf_bytes"] = static_cast<double>(std::filesystem::file_size(written.c_str()));
    });
}
BENCHMARK(BM_PrintCoupledReturnToPdf)->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
