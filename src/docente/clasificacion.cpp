/*
 * Turns each student's simulation file into a Partida and builds the league CSV from them.
 * EvaluarPartida reads the bytes, processes the current period and records the cumulative profit
 * and the sum of efficiency indices. Clasificacion moves the files that failed to the end, orders
 * the rest and writes one row for each file.
 */
#include "docente/clasificacion.h"

#include <algorithm>

#include "docente/clave.h"
#include "shell/formato.h"
#include "simulator/informe_periodo.h"
#include "simulator/modelo_mercado.h"

namespace {

// Display pattern passed to Formato for both the cumulative profit and the sum of indices.
constexpr const char* PatronImporte = "##,###,###,##0";

}  // namespace

// A null `bytes` means the file could not be read. Every failure sets only Problema, so its
// numeric fields stay at zero.
Partida EvaluarPartida(const std::string& fichero, const std::string* bytes) {
    Partida p;
    p.Fichero = fichero;
    EstadoSimulacion e;
    if (!bytes) {
        p.Problema = "no se puede abrir el fichero";
        return p;
    }
    if (LeerSimulacion(*bytes, e) != Lectura::Correcta) {
        p.Problema = MensajeSimulacionDanada;
        return p;
    }
    // The current period is processed before any result is read, so the profit taken at e.Periodo
    // includes that period.
    SimularPeriodo(e, e.Periodo);
    p.Periodo = e.Periodo;
    p.Beneficio = e.R(MiEmpresa, BeneficioAcum, e.Periodo) * FactorEuros;
    // Adds the indices of periods 1..Periodo; when Periodo is 0 the sum stays 0.
    for (int k = 1; k <= e.Periodo; ++k) p.SumaIndices += IndiceEficacia(e, MiEmpresa, k);
    return p;
}

std::string Clasificacion(std::vector<Partida> partidas) {
    auto dentro = [](const Partida& p) { return p.Problema.empty(); };
    // The partition keeps the input order inside each group. `fin` marks where the files out of
    // the league begin.
    std::stable_partition(partidas.begin(), partidas.end(), dentro);
    const auto fin = std::find_if_not(partidas.begin(), partidas.end(), dentro);
    // Only the files in the league are sorted. A full tie on profit and sum keeps the input order,
    // and each row still gets its own place k + 1.
    std::stable_sort(partidas.begin(), fin, [](const Partida& a, const Partida& b) {
        return a.Beneficio != b.Beneficio ? a.Beneficio > b.Beneficio : a.SumaIndices > b.SumaIndices;
    });
    std::string csv = LineaCsv({"puesto", "fichero", "periodo", "año", "trimestre", "beneficio_acumulado",
                                "puesto_eficacia", "suma_indices_eficacia", "observaciones"});
    for (size_t k = 0; k < partidas.size(); ++k) {
        const Partida& p = partidas[k];
        if (!p.Problema.empty()) {
            csv += LineaCsv({"", p.Fichero, "", "", "", "", "", "", p.Problema});
            continue;
        }
        // Equal sums share a place ("1, 2, 2, 4").
        const auto mejores = std::count_if(partidas.begin(), fin,
                                           [&](const Partida& o) { return o.SumaIndices > p.SumaIndices; });
        csv += LineaCsv({std::to_string(k + 1), p.Fichero, std::to_string(p.Periodo),
                         std::to_string(Anio(p.Periodo)), std::to_string(Trimestre(p.Periodo)),
                         Formato(p.Beneficio, PatronImporte), std::to_string(mejores + 1),
                         Formato(p.SumaIndices, PatronImporte), ""});
    }
    return csv;
}
