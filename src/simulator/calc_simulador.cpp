#include "simulator/calc_simulador.h"

#include <cmath>
#include <ostream>
#include <string>

#include "simulator/informe_periodo.h"
#include "simulator/modelo_mercado.h"

namespace {

constexpr const char* Uso = "uso: simulador RVA-03.DAT [--periodo K]";

}  // namespace

int CalcSimulador(const Argumentos& args, std::ostream& out, std::ostream& err) {
    const bool conPeriodo = args.size() == 3 && args[1] == "--periodo";
    if (args.size() != 1 && !conPeriodo) return ErrorUso(err, Uso);
    std::string bytes;
    if (!AbrirFichero(args[0], bytes, err)) return SalidaError;
    EstadoSimulacion e;
    if (LeerSimulacion(bytes, e) != Lectura::Correcta) {
        Mensaje(out, MensajeSimulacionDanada);
        return SalidaMensaje;
    }
    SimularPeriodo(e, e.Periodo);
    double k = e.Periodo;
    if (conPeriodo && (!NumeroArgumento(args[2], k) || k != std::floor(k) || k < 1 || k > e.Periodo))
        return ErrorUso(err,
                        "el período debe ser un número entero de 1 a " + std::to_string(e.Periodo) + ".");
    std::string informe = InformePeriodo(e, int(k));
    std::erase(informe, '\r');
    out << informe;
    return SalidaBien;
}
