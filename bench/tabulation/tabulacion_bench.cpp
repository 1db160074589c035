// Opening the shipped 2,000-case database SEG.TAB and tabulating two of its questions (social
// class against ownership of C), as "&Abrir" and "T A B U L A R" do, and the printed table text.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "shell/secuencial.h"
#include "tabulation/tabular.h"

namespace {

std::string BytesSeg() {
    std::string bytes;
    if (!LeerFichero(TALVERA_BUILD "/SEG.TAB", bytes)) std::abort();
    return bytes;
}

void BM_LeerSegTab(benchmark::State& estado) {
    for (auto _ : estado) {
        std::string bytes;
        LeerFichero(TALVERA_BUILD "/SEG.TAB", bytes);
        benchmark::DoNotOptimize(LeerTabulacion(bytes));
    }
}
BENCHMARK(BM_LeerSegTab)->Unit(benchmark::kMicrosecond);

void BM_Tabular(benchmark::State& estado) {
    const BaseTabulacion base = LeerTabulacion(BytesSeg()).Base;
    for (auto _ : estado) benchmark::DoNotOptimize(Tabular(base, 4, 8));
}
BENCHMARK(BM_Tabular)->Unit(benchmark::kMicrosecond);

void BM_TabularYTextoTabla(benchmark::State& estado) {
    const BaseTabulacion base = LeerTabulacion(BytesSeg()).Base;
    for (auto _ : estado) {
        const CeldasTabla celdas = Celdas(base, Tabular(base, 4, 8), Separadores{});
        benchmark::DoNotOptimize(TextoTabla(celdas, base.Pregunta(4), base.Pregunta(8)));
    }
}
BENCHMARK(BM_TabularYTextoTabla)->Unit(benchmark::kMicrosecond);

}  // namespace
