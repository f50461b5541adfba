// Cost of one friction-loss evaluation and of one whole calculation run.
#include "calc/calculation_run.h"
#include "calc/friction_loss.h"

#include <benchmark/benchmark.h>

namespace {

// The worked example: 27.6 mm, 10 m, 0.001 mm roughness, 1 cP, 2 m³/h.
void FrictionLossTurbulent(benchmark::State& state)
{
    float V = 2.0f, D = 0.0276f, rho = 1000.0f, mu = 0.001f, e = 1e-6f, L = 10.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(V);
        float Re = 0, u = 0, f = 0;
        benchmark::DoNotOptimize(calc::FrictionLoss(V, D, rho, mu, e, Re, u, L, f));
        benchmark::DoNotOptimize(f);
    }
}
BENCHMARK(FrictionLossTurbulent);

// The same pipe at 50 cP and 0.05 m³/h: Re ≈ 12.8.
void FrictionLossLaminar(benchmark::State& state)
{
    float V = 0.05f, D = 0.0276f, rho = 1000.0f, mu = 0.05f, e = 1e-6f, L = 10.0f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(V);
        float Re = 0, u = 0, f = 0;
        benchmark::DoNotOptimize(calc::FrictionLoss(V, D, rho, mu, e, Re, u, L, f));
    }
}
BENCHMARK(FrictionLossLaminar);

// Reading the texts, checking, computing and building the report and list entry.
void CalculationRunWorkedExample(benchmark::State& state)
{
    calc::RunInput in;
    in.roughness = QStringLiteral("0.001");
    in.diameter = QStringLiteral("27.6");
    in.density = QStringLiteral("1000");
    in.viscosity = QStringLiteral("1");
    in.flow = QStringLiteral("2");
    in.length = QStringLiteral("10");
    in.tubes = QStringLiteral("1");
    in.height = QStringLiteral("0");
    for (auto _ : state) {
        calc::RunResult result = calc::CalculationRun(in);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(CalculationRunWorkedExample);

}  // namespace

BENCHMARK_MAIN();
