/*
 * Benchmarks the market simulation: a whole game, one period's recomputation, the
 * read-process-write round trip through the saved text, and the period report. Every case first
 * plays a game with Jugar. Jugar resets the state and sets up the initial state, then for each
 * period draws a new index, writes fixed decisions for MiEmpresa and simulates. All runs therefore
 * see the same numbers.
 */
#include <benchmark/benchmark.h>

#include "simulator/informe_periodo.h"
#include "simulator/modelo_mercado.h"

namespace {

// A game with fixed random numbers and decisions that vary from period to period.
void Jugar(EstadoSimulacion& e, int periodos) {
    double r = 0.37;
    // The random source is the logistic map r = 3.9·r·(1−r) starting from 0.37, so every game is
    // the same. Its first value is 3.9·0.37·0.63 ≈ 0.909.
    Aleatorio azar = [&r] { return r = r * 3.9 * (1 - r); };
    // The reset matters because BM_PartidaDeVeintePeriodos reuses one state across passes.
    e = EstadoSimulacion{};
    EstadoInicial(e, azar);
    for (int p = 1; p <= periodos; ++p) {
        e.Periodo = int16_t(p);
        NuevoIndice(e, p, azar);
        e.D(MiEmpresa, CompraA, p) = 150 + 10 * p;
        e.D(MiEmpresa, CompraB, p) = 220;
        e.D(MiEmpresa, PrecioA, p) = 190000 + 1000 * (p % 5);
        e.D(MiEmpresa, PrecioB, p) = 146000;
        // Aperturas is 1 in periods 1, 6, 11 and 16 and 0 otherwise.
        e.D(MiEmpresa, Aperturas, p) = p % 5 == 1;
        e.D(MiEmpresa, Publicidad, p) = 4000000;
        SimularPeriodo(e, p);
    }
}

void BM_SimularPeriodo(benchmark::State& estado) {
    EstadoSimulacion e;
    Jugar(e, 20);
    for (auto _ : estado) {
        // Each pass re-simulates period 20 of the finished game and reads one result so the work
        // is kept.
        SimularPeriodo(e, 20);
        benchmark::DoNotOptimize(e.Resultados[1][BeneficioNeto][20]);
    }
}
BENCHMARK(BM_SimularPeriodo);

void BM_PartidaDeVeintePeriodos(benchmark::State& estado) {
    EstadoSimulacion e;
    for (auto _ : estado) {
        Jugar(e, 20);
        benchmark::DoNotOptimize(e.Resultados[1][BeneficioAcum][20]);
    }
}
BENCHMARK(BM_PartidaDeVeintePeriodos);

// What the results window does on opening with a full file: read, process, write.
void BM_LeerProcesarGuardar(benchmark::State& estado) {
    EstadoSimulacion e;
    Jugar(e, 20);
    const std::string texto = TextoSimulacion(e);
    for (auto _ : estado) {
        EstadoSimulacion leido;
        LeerSimulacion(texto, leido);
        // After reading, the stored last period is recomputed before the text is written again.
        SimularPeriodo(leido, leido.Periodo);
        benchmark::DoNotOptimize(TextoSimulacion(leido));
    }
}
BENCHMARK(BM_LeerProcesarGuardar);

void BM_InformePeriodo(benchmark::State& estado) {
    EstadoSimulacion e;
    Jugar(e, 20);
    for (auto _ : estado) benchmark::DoNotOptimize(InformePeriodo(e, 20));
}
BENCHMARK(BM_InformePeriodo);

}  // namespace
