// Open, recalculate and save the coupled fixture return through the
// document, as the preparer's open and save commands do.
#include "bench/BenchDocument.h"

namespace {

void BM_OpenRecalculateSaveCoupledReturn(benchmark::State& state) {
    bench::WithSavedFixture(state, [&](CTabWndApp& app, CTabWndDoc& doc, const CString& path, const CString&) {
        for (auto _ : state) {
            app.CloseReturn();
            if (!doc.OnOpenDocument(path)) state.SkipWithError("open failed");
            benchmark::DoNotOptimize(doc.GetReturn().Recalculate(-1, nullptr));
            if (!doc.OnSaveDocument(path)) state.SkipWithError("save failed");
        }
    });
}
BENCHMARK(BM_OpenRecalculateSaveCoupledReturn)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
