/*
 * Times the correspondence analysis on the largest positioning table, MaxMarcas brands by
 * MaxAtributos attributes, filled with random ratings from a fixed seed. It reports the rotation
 * count of the last run as a counter.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "positioning/analisis_correspondencias.h"

// "&Obtener mapa" on the largest table: 8 brands rated on 10 attributes.
static void AnalisisOchoPorDiez(benchmark::State& estado) {
    std::mt19937 azar(7);
    TablaPosicionamiento t;
    t.NumMarcas = MaxMarcas;
    t.NumAtributos = MaxAtributos;
    t.Valoracion.assign(MaxAtributos, std::vector<std::string>(MaxMarcas, ""));
    // Rows are attributes and cells are brands. Each cell holds a rating as text from 1 to 9, the
    // generator's output modulo 9 plus one.
    for (auto& fila : t.Valoracion)
        for (auto& celda : fila) celda = std::to_string(1 + azar() % 9);
    int rotaciones = 0;
    for (auto _ : estado) {
        const ResultadoAnalisis r = AnalisisCorrespondencias(t);
        rotaciones = r.Rotaciones;
        benchmark::DoNotOptimize(r.CoordMarcas.data());
    }
    estado.counters["rotaciones"] = rotaciones;
}
BENCHMARK(AnalisisOchoPorDiez);
