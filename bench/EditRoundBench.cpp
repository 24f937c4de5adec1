// One typed amount on the benchmarks' coupled return, from the document's
// editor to the announcement: the value checked and written into the
// taxpayer's T4 box 14, the return recalculated once, the change announced
// to a listener that reads the refund or balance owing, as the totals pane
// does. The windows are left out (the main window's round is in
// mainframe/MainFrameBench.cpp).
#include <benchmark/benchmark.h>

#include "bench/BenchReturn.h"
#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"
#include "document/ReturnEditor.h"
#include "model/TaxDataYear2004.h"

namespace {

constexpr DWORD kT4EmploymentIncome = 14;

// Reads what the totals pane shows when new totals are announced.
struct TotalsListener : IReturnObserver {
    explicit TotalsListener(CTaxDataYear2004& r) : ret(r) {}
    void OnReturnChanged(const ReturnChange& change) override {
        if (!change.Names(ReturnChange::Totals)) return;
        ++announcements;
        ret.GetRefundOrBalance(&taxpayer, &spouse, &family);
    }
    CTaxDataYear2004& ret;
    int announcements = 0;
    double taxpayer = 0, spouse = 0, family = 0;
};

void BM_TypedAmountThroughTheDocumentToTheAnnouncement(benchmark::State& state) {
    FixedCalcEnvironment env;
    env.now = COleDateTime(2020, 4, 1, 9, 0, 0);
    CalcEnvironment* previousEnv = SetCalcEnvironment(&env);
    InstallRecalculation();
    {
        CTaxDataYear2004 ret;
        if (!bench::MakeCoupledFixture(ret)) {
            state.SkipWithError("the Ontario module did not load");
        } else {
            ret.Recalculate(-1, nullptr);
            ReturnEditor editor(ret);
            TotalsListener totals(ret);
            ReturnSubscription listening = editor.Subscribe(totals);
            STRUCT_SLIP_ITEM* t4 = nullptr;
            for (const auto& e : ret.Current().Slips())
                if (e->slipType == 1) t4 = e.get();
            if (!t4) {
                state.SkipWithError("the fixture has no T4");
            } else {
                int round = 0;
                for (auto _ : state) {
                    FieldValue typed;
                    typed.amount = ++round % 2 ? 72100.0 : 72000.0;
                    benchmark::DoNotOptimize(editor.EditField(*t4->slip, kT4EmploymentIncome, 0, typed));
                }
                state.counters["recalculations_per_edit"] = round ? double(editor.RecalculationCount()) / round : 0;
                state.counters["announcements_per_edit"] = round ? double(totals.announcements) / round : 0;
            }
        }
    }
    SetReturnRecalculator({});
    SetCalcEnvironment(previousEnv);
}
BENCHMARK(BM_TypedAmountThroughTheDocumentToTheAnnouncement)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
