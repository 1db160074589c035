/*
 * Command-line report of a saved simulation. It reads the file named by the first argument and
 * runs SimularPeriodo for its last period. It then prints the history as CSV with --historia,
 * otherwise one period's report as CSV rows or as plain text. Bad usage and a damaged file exit
 * through separate codes.
 */
#include "simulator/calc_simulador.h"

#include <cmath>
#include <ostream>
#include <string>

#include "simulator/historia.h"
#include "simulator/informe_periodo.h"
#include "simulator/modelo_mercado.h"

namespace {

constexpr const char* Uso = "uso: simulador RVA-03.DAT [--periodo K | --historia] [--csv]";

}  // namespace

int CalcSimulador(const Argumentos& argumentos, std::ostream& out, std::ostream& err) {
    Argumentos args = argumentos;
    SalidaTabla tabla(args, out, err, {});
    const bool conPeriodo = args.size() == 3 && args[1] == "--periodo";
    const bool historia = args.size() == 2 && args[1] == "--historia";
    if (args.size() != 1 && !conPeriodo && !historia) return ErrorUso(err, Uso);
    std::string bytes;
    if (!AbrirFichero(args[0], bytes, err)) return SalidaError;
    EstadoSimulacion e;
    if (LeerSimulacion(bytes, e) != Lectura::Correcta) {
        Mensaje(historia ? err : tabla.Texto(), MensajeSimulacionDanada);
        return SalidaMensaje;
    }
    SimularPeriodo(e, e.Periodo);
    double k = e.Periodo;
    // K defaults to the last period and must be whole and between 1 and Periodo. With Periodo 6,
    // "--periodo 2.5" and "--periodo 7" are both refused.
    if (conPeriodo && (!NumeroArgumento(args[2], k) || k != std::floor(k) || k < 1 || k > e.Periodo))
        return ErrorUso(err,
                        "el período debe ser un número entero de 1 a " + std::to_string(e.Periodo) + ".");
    if (historia) {
        out << TablaCsv(TablaHistoria(e));
        return SalidaBien;
    }
    if (tabla.Csv()) {
        for (const auto& fila : TablaInformePeriodo(e, int(k))) tabla.Fila(fila);
        tabla.Fin();
        return SalidaBien;
    }
    std::string informe = InformePeriodo(e, int(k));
    // CRs are removed so that the report's CR LF lines print as plain lines.
    std::erase(informe, '\r');
    out << informe;
    return SalidaBien;
}
