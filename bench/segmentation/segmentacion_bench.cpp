// The recount a click runs: the shipped 2,000-person sample with a two-variable segment
// ("Norte" or "Sur", and "Mujer"), and the grid texts it produces.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "segmentation/segmentacion.h"
#include "shell/secuencial.h"

namespace {

Muestra MuestraEnviada() {
    std::string bytes, error;
    Muestra m;
    // A read or parse failure of SEG.DAT aborts the run, since every benchmark below needs the
    // sample.
    if (!LeerFichero(TALVERA_BUILD "/SEG.DAT", bytes) || !LeerMuestra(bytes, m, error)) std::abort();
    return m;
}

Seleccion NorteOSurMujeres() {
    Seleccion s{};
    // The masks set bits 1 and 4 in the first variable's entry and bit 2 in the third's.
    // Seleccion{} leaves every other entry at zero.
    s[0] = 1 << 1 | 1 << 4;
    s[2] = 1 << 2;
    return s;
}

void BM_Segmentar(benchmark::State& estado) {
    const Muestra m = MuestraEnviada();
    const Seleccion s = NorteOSurMujeres();
    // Only the segmentation is timed; the sample is loaded and the selection built before the
    // loop.
    for (auto _ : estado) benchmark::DoNotOptimize(m.Segmentar(s));
}
BENCHMARK(BM_Segmentar)->Unit(benchmark::kMicrosecond);

void BM_SegmentarYPerfil(benchmark::State& estado) {
    const Muestra m = MuestraEnviada();
    const Seleccion s = NorteOSurMujeres();
    // This adds the profile grid with default separators to the same segmentation, so the
    // difference from BM_Segmentar is the cost of Perfil.
    for (auto _ : estado) benchmark::DoNotOptimize(Perfil(m, m.Segmentar(s), Separadores{}));
}
BENCHMARK(BM_SegmentarYPerfil)->Unit(benchmark::kMicrosecond);

void BM_LeerMuestra(benchmark::State& estado) {
    std::string bytes, error;
    // The file is read once outside the loop, and each pass parses the same bytes into a fresh
    // Muestra, so only parsing is timed.
    LeerFichero(TALVERA_BUILD "/SEG.DAT", bytes);
    for (auto _ : estado) {
        Muestra m;
        benchmark::DoNotOptimize(LeerMuestra(bytes, m, error));
    }
}
BENCHMARK(BM_LeerMuestra)->Unit(benchmark::kMicrosecond);

}  // namespace
