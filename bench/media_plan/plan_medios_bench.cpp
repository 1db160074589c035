#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <random>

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

// Ordinary plans as students type them: 2 to 10 media, non-round costs, budgets in the millions,
// a minimum or a maximum on some media.
std::vector<DatosPlan> PlanesAlAzar() {
    std::mt19937 azar(21);
    auto entre = [&azar](int a, int b) { return double(std::uniform_int_distribution<int>(a, b)(azar)); };
    std::vector<DatosPlan> planes;
    while (planes.size() < 1000) {
        DatosPlan d{entre(1000000, 10000000), {}};
        double minimos = 0;
        for (int j = 0, n = int(entre(2, 10)); j < n; ++j) {
            Medio m{entre(1, 2000), entre(1001, 50000), 0, 0};
            if (entre(0, 3) == 0) m.MinInserciones = entre(1, 3);
            if (entre(0, 3) == 0) m.MaxInserciones = entre(int(std::max(1.0, m.MinInserciones)), 20);
            minimos += m.CosteInsercion * m.MinInserciones;
            d.Medios.push_back(m);
        }
        if (minimos <= d.Presupuesto) planes.push_back(d);
    }
    return planes;
}

// CPU time of one solve, so that other programs on a shared machine do not count.
double Milisegundos(const DatosPlan& d) {
    auto ahora = [] {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
    };
    const double inicio = ahora();
    benchmark::DoNotOptimize(ResolverPlan(d));
    return ahora() - inicio;
}

// Each pass solves the thousand plans; the counters give the median and the slowest plan's time.
void BM_MilPlanesAlAzar(benchmark::State& estado) {
    const std::vector<DatosPlan> planes = PlanesAlAzar();
    std::vector<double> tiempos(planes.size());
    int ramificados = 0;
    for (auto _ : estado) {
        ramificados = 0;
        for (size_t i = 0; i < planes.size(); ++i) {
            tiempos[i] = Milisegundos(planes[i]);
            ramificados += ResolverPlan(planes[i]).PorRamificacion;
        }
    }
    std::sort(tiempos.begin(), tiempos.end());
    estado.counters["mediana_ms"] = tiempos[tiempos.size() / 2];
    estado.counters["peor_ms"] = tiempos.back();
    estado.counters["ramificados"] = ramificados;
}
BENCHMARK(BM_MilPlanesAlAzar)->Unit(benchmark::kMillisecond)->Iterations(3);

// The slowest of the thousand plans on its own.
void BM_PlanMasLento(benchmark::State& estado) {
    const std::vector<DatosPlan> planes = PlanesAlAzar();
    std::vector<double> tiempos;
    for (const DatosPlan& d : planes) tiempos.push_back(std::min(Milisegundos(d), Milisegundos(d)));
    const DatosPlan& lento =
        planes[size_t(std::max_element(tiempos.begin(), tiempos.end()) - tiempos.begin())];
    for (auto _ : estado) benchmark::DoNotOptimize(ResolverPlan(lento));
    estado.counters["medios"] = double(lento.Medios.size());
}
BENCHMARK(BM_PlanMasLento)->Unit(benchmark::kMillisecond);

}  // namespace
