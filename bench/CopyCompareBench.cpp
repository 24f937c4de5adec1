// The document copies the return at every open and save, and compares the
// return with that copy whenever it asks whether the return is modified.
#include <benchmark/benchmark.h>

#include "bench/BenchReturn.h"
#include "calc/CalcEnvironment.h"
#include "calc/Recalculate.h"

namespace {

// A recalculated coupled return, so every calculated amount is filled,
// under a fixed calculation date for the life of the object.
struct RecalculatedCouple {
    FixedCalcEnvironment env;
    CalcEnvironment* previous;
    CTaxDataYear2004 ret;
    bool ready = false;

    explicit RecalculatedCouple(benchmark::State& state) {
        env.now = COleDateTime(2020, 4, 1, 9, 0, 0);
        previous = SetCalcEnvironment(&env);
        ready = bench::MakeCoupledFixture(ret);
        if (!ready) {
            state.SkipWithError("the Ontario module did not load");
            return;
        }
        RecalculateReturn(ret, -1, nullptr);
    }
    ~RecalculatedCouple() { SetCalcEnvironment(previous); }
};

void BM_CopyCoupledReturn(benchmark::State& state) {
    RecalculatedCouple couple(state);
    if (!couple.ready)
        return;
    CTaxDataYear2004 copy;
    for (auto _ : state) {
        copy = couple.ret;
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_CopyCoupledReturn)->Unit(benchmark::kMicrosecond);

void BM_CompareCoupledReturn(benchmark::State& state) {
    RecalculatedCouple couple(state);
    if (!couple.ready)
        return;
    CTaxDataYear2004 copy;
    copy = couple.ret;
    if (!(copy == couple.ret)) {
        state.SkipWithError("the copy differs from the return");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(copy == couple.ret);
}
BENCHMARK(BM_CompareCoupledReturn)->Unit(benchmark::kMicrosecond);

}  // namespace
