// CalcSpeed end to end through a recording fake of the window: reading the
// inputs, the lookup, the checks, the messages and the formatted result.

#include <benchmark/benchmark.h>

#include "tests/support/fake_calculator.h"

namespace {

void RunCalculation(benchmark::State& state, const char* material,
                    const char* power, const char* thickness) {
  brevalon::testing::FakeCalculator calc;
  calc.material = material;
  calc.power = power;
  for (auto _ : state) {
    calc.thickness = thickness;
    calc.messages.clear();
    calc.Run();
    benchmark::DoNotOptimize(calc.result);
  }
}

void BM_StartUpDefaults(benchmark::State& state) {
  RunCalculation(state, "ABS", "240", "0.010");
}
void BM_PvcWithWarning(benchmark::State& state) {
  RunCalculation(state, "PVC", "240", "0.010");
}
void BM_AirbagLayers(benchmark::State& state) {
  RunCalculation(state, "Airbag Material", "240", "2.7");
}

BENCHMARK(BM_StartUpDefaults);
BENCHMARK(BM_PvcWithWarning);
BENCHMARK(BM_AirbagLayers);

}  // namespace

BENCHMARK_MAIN();
