#include <benchmark/benchmark.h>

#include "media_plan/plan_medios.h"

namespace {

// Ten media with minima and maxima whose linear optimum is fractional: the run needs cuts.
const DatosPlan Plan{250000,
                     {{420, 12000, 2, 8},
                      {310, 8500, 0, 10},
                      {150, 4200, 1, 0},
                      {600, 18000, 0, 5},
                      {95, 2600, 3, 12},
                      {270, 7900, 0, 0},
                      {180, 5100, 2, 6},
                      {510, 15500, 1, 4},
                      {75, 2100, 0, 15},
                      {330, 9700, 0, 0}}};

void BM_ResolverPlanDiezMedios(benchmark::State& estado) {
    int cortes = 0;
    bool avisos = false;
    for (auto _ : estado) {
        ResultadoPlan r = ResolverPlan(Plan);
        cortes = r.Cortes;
        avisos = !r.Mensajes.empty();
        benchmark::DoNotOptimize(r);
    }
    estado.counters["cortes"] = cortes;
    estado.counters["avisos"] = avisos;
}
BENCHMARK(BM_ResolverPlanDiezMedios)->Unit(benchmark::kMicrosecond);

}  // namespace
