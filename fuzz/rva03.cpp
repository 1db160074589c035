// "RVA-03.DAT": the reader, then what the windows do with a state read: the results window
// processes its period and reports it; the decisions window plays the next period and saves.
#include <cstdint>
#include <string>

#include "simulator/decisiones.h"
#include "simulator/estado_simulacion.h"
#include "simulator/informe_periodo.h"
#include "simulator/modelo_mercado.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    EstadoSimulacion e;
    if (LeerSimulacion(std::string(reinterpret_cast<const char*>(datos), largo), e) != Lectura::Correcta)
        return 0;
    EstadoSimulacion resultados = e;
    SimularPeriodo(resultados, resultados.Periodo);
    InformePeriodo(resultados, resultados.Periodo);
    TextoIndices(resultados, resultados.Periodo, Separadores());
    Ganador(resultados, resultados.Periodo);
    if (e.Periodo >= MaxPeriodos) return 0;
    ++e.Periodo;
    NuevoIndice(e, e.Periodo, [] { return 0.5; });
    if (AplicarDecisiones(e, e.Periodo, {1000, 1000, 200, 150, 10000, 1, 0}).Valida())
        SimularPeriodo(e, e.Periodo);
    TextoSimulacion(e);
    return 0;
}
