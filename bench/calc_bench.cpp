// Cost of one friction-loss evaluation and of one whole calculation run.
#include "calc/calculation_run.h"
#include "calc/friction_loss.h"
#include "shared/reference_case.h"

#include <benchmark/benchmark.h>

namespace {

// The pipe and flow of the reference case (shared/reference_case.h) in the friction loss's units.
void FrictionLossTurbulent(benchmark::State& state)
{
    float V = 2.0f, D = 0.0276f, rho = 1000.0f, mu = 0.001f, e = 1e-6f, L = 10.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(V);
        benchmark::DoNotOptimize(calc::FrictionLoss({.V = V, .D = D, .rho = rho, .mu = mu, .e = e, .L = L}));
    }
}
BENCHMARK(FrictionLossTurbulent);

// The same pipe at 50 cP and 0.05 m³/h: Re ≈ 12.8.
void FrictionLossLaminar(benchmark::State& state)
{
    float V = 0.05f, D = 0.0276f, rho = 1000.0f, mu = 0.05f, e = 1e-6f, L = 10.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(V);
        benchmark::DoNotOptimize(calc::FrictionLoss({.V = V, .D = D, .rho = rho, .mu = mu, .e = e, .L = L}));
    }
}
BENCHMARK(FrictionLossLaminar);

// Reading the texts, checking, computing and building the report and list entry.
void CalculationRunReferenceCase(benchmark::State& state)
{
    calc::RunInput in = reference_case::RunInput();
    in.tubes = QStringLiteral("1");
    for (auto _ : state) {
        calc::RunResult result = calc::CalculationRun(in);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(CalculationRunReferenceCase);

}  // namespace

BENCHMARK_MAIN();
