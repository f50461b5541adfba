// Cost of one friction-loss evaluation and of one whole calculation run.
#include "calc/calculation_run.h"
#include "calc/friction_loss.h"
#include "shared/reference_case.h"

#include <benchmark/benchmark.h>

namespace {

// The pipe of the reference case (shared/reference_case.h) in the friction
// loss's units, at a flow V (m³/h) and viscosity mu (Pa·s).
void FrictionLoss(benchmark::State& state, float V, float mu)
{
    const float D = 0.0276f, rho = 1000.0f, e = 1e-6f, L = 10.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(V);
        benchmark::DoNotOptimize(calc::FrictionLoss({.V = V, .D = D, .rho = rho, .mu = mu, .e = e, .L = L}));
    }
}
// The reference case's water at 2 m³/h, turbulent.
BENCHMARK_CAPTURE(FrictionLoss, Turbulent, 2.0f, 0.001f);
// The same pipe at 50 cP and 0.05 m³/h: Re ≈ 12.8.
BENCHMARK_CAPTURE(FrictionLoss, Laminar, 0.05f, 0.05f);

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
