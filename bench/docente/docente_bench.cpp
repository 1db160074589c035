// A class of 60: every student's data drawn and its key computed, as "generar" does before it
// writes the files.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "docente/clave.h"
#include "shell/secuencial.h"

namespace {

void BM_Repartir(benchmark::State& estado, const char* ejercicio) {
    std::string bytes;
    // SEG.TAB is read and parsed once, outside the timed loop. If it cannot be read, the run
    // aborts instead of timing nothing.
    if (!LeerFichero(TALVERA_BUILD "/SEG.TAB", bytes)) std::abort();
    const BaseTabulacion encuesta = LeerTabulacion(bytes).Base;
    std::vector<std::string> alumnos;
    // Sixty student names, "alumno1" to "alumno60".
    for (int k = 1; k <= 60; ++k) alumnos.push_back("alumno" + std::to_string(k));
    // Each pass calls Repartir with the exercise found by name, the 60 names, the number 2026 and
    // a list holding the one parsed survey base.
    for (auto _ : estado)
        benchmark::DoNotOptimize(Repartir(*BuscarEjercicio(ejercicio), alumnos, 2026, {&encuesta}));
}
// Each capture runs the same benchmark for one exercise name and reports it in milliseconds.
BENCHMARK_CAPTURE(BM_Repartir, demanda, "demanda")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Repartir, punto_muerto, "punto-muerto")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Repartir, transporte, "transporte")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Repartir, posicionamiento, "posicionamiento")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Repartir, plan_medios, "plan-medios")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Repartir, tabulacion, "tabulacion")->Unit(benchmark::kMillisecond);

}  // namespace
