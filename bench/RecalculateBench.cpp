// One full recalculation of a typical coupled return: both persons in
// Ontario with their provincial module, five slips and a dozen forms each.
#include <benchmark/benchmark.h>

#include "bench/BenchReturn.h"
#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"

namespace {

void BM_RecalculateCoupledReturn(benchmark::State& state) {
    FixedCalcEnvironment env;
    env.now = COleDateTime(2020, 4, 1, 9, 0, 0);
    CalcEnvironment* previous = SetCalcEnvironment(&env);
    CTaxDataYear2004 ret;
    if (!bench::MakeCoupledFixture(ret)) {
        state.SkipWithError("the Ontario module did not load");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(RecalculateReturn(ret, -1, nullptr));
    SetCalcEnvironment(previous);
}
BENCHMARK(BM_RecalculateCoupledReturn)->Unit(benchmark::kMicrosecond);

}  // namespace
