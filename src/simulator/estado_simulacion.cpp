/*
 * Converts the simulation state to and from the file's text, one number per CR LF line. The period
 * count comes first, then the real and estimated indices, then decisions and results for periods
 * 0..Periodo. Writing and reading walk the same order (period, then slot, then company), which
 * lets each read what the other writes.
 */
#include "simulator/estado_simulacion.h"

#include <cmath>
#include <limits>

#include "shell/formato.h"
#include "shell/redondeo.h"
#include "shell/secuencial.h"

int32_t DecisionEntera(double valor) {
    // NaN becomes 0 and values past the 32-bit range are clamped. 2.5 rounds to 2, 3.5 to 4, and
    // 3e9 to INT32_MAX.
    if (std::isnan(valor)) return 0;
    const double v = RedondeoPar(valor);
    if (v <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    if (v >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    return int32_t(v);
}

std::string TextoSimulacion(const EstadoSimulacion& e) {
    std::string t;
    auto linea = [&t](const std::string& s) { t += s + "\r\n"; };
    const int p = e.Periodo;
    linea(std::to_string(p));
    for (int k = 0; k <= p; ++k) linea(TextoNumero(e.IndiceReal[k]));
    for (int k = 0; k <= p; ++k) linea(TextoNumero(e.IndiceEstimado[k]));
    for (int k = 0; k <= p; ++k)
        for (int s = 1; s <= NumDecisiones; ++s)
            for (int c = 1; c <= NumEmpresas; ++c) linea(std::to_string(e.Decisiones[c][s][k]));
    for (int k = 0; k <= p; ++k)
        for (int s = 1; s <= NumResultados; ++s)
            for (int c = 1; c <= NumEmpresas; ++c) linea(TextoNumero(e.Resultados[c][s][k]));
    return t;
}

Lectura LeerSimulacion(const std::string& texto, EstadoSimulacion& e) {
    e = EstadoSimulacion{};
    LectorSecuencial lector(texto);
    double v = 0;
    // The period must be a whole number from 1 to MaxPeriodos, since it sets how many values
    // follow.
    if (!lector.LeerNumero(v) || v != std::floor(v) || v < 1 || v > MaxPeriodos) return Lectura::Danada;
    const int p = int(v);
    auto leer = [&lector, &v] { return lector.LeerNumero(v); };
    // A failed read only skips the store and leaves the zero. The single Fallo check after all
    // loops decides the outcome.
    for (int k = 0; k <= p; ++k)
        if (leer()) e.IndiceReal[k] = v;
    for (int k = 0; k <= p; ++k)
        if (leer()) e.IndiceEstimado[k] = v;
    for (int k = 0; k <= p; ++k)
        for (int s = 1; s <= NumDecisiones; ++s)
            for (int c = 1; c <= NumEmpresas; ++c)
                if (leer()) e.Decisiones[c][s][k] = DecisionEntera(v);
    for (int k = 0; k <= p; ++k)
        for (int s = 1; s <= NumResultados; ++s)
            for (int c = 1; c <= NumEmpresas; ++c)
                if (leer()) e.Resultados[c][s][k] = v;
    if (lector.Fallo()) return Lectura::Danada;
    // Periodo is set only on success, so a damaged file leaves it at 0.
    e.Periodo = int16_t(p);
    return Lectura::Correcta;
}

Lectura CargarSimulacion(const std::string& ruta, EstadoSimulacion& e) {
    std::string texto;
    if (!LeerFichero(ruta, texto)) return Lectura::Ilegible;
    return LeerSimulacion(texto, e);
}

bool GuardarSimulacion(const std::string& ruta, const EstadoSimulacion& e, int* error) {
    return GuardarAtomico(ruta, TextoSimulacion(e), error);
}

const char* MensajeLectura(Lectura l) {
    switch (l) {
        case Lectura::Ilegible:
            return MensajeSinSimulacion;
        case Lectura::Danada:
            return MensajeSimulacionDanada;
        case Lectura::Correcta:
            break;
    }
    // Correcta has no message, so it gets an empty string.
    return "";
}
