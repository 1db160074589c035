/*
 * Reads and writes the .plm file of a media plan: the count of media, the budget, then impacts,
 * cost, minimum and maximum for each medium, one number per line. LeerPlan records how far it got,
 * so that MensajeRechazo and AvisoLectura can say why a file was refused or cut short.
 */
#include "media_plan/fichero_plan.h"

#include <algorithm>
#include <cmath>

#include "shell/secuencial.h"

namespace {

// A value counts only if it parses, is finite and is not negative, so NaN, infinities and
// negatives all stop reading.
bool LeerValor(LectorSecuencial& l, double& v) { return l.LeerNumero(v) && std::isfinite(v) && v >= 0; }

}  // namespace

LecturaPlan LeerPlan(const std::string& bytes) {
    LecturaPlan r;
    LectorSecuencial l(bytes);
    double v;
    if (!l.LeerNumero(v)) return r;
    r.CuentaLeida = true;
    // The count must be a whole number within MinMedios..MaxMedios; 3.5 or 11 leave NumMedios at 0
    // with CuentaLeida true.
    if (v != std::floor(v) || v < MinMedios || v > MaxMedios) return r;
    r.NumMedios = int(v);
    r.Datos.Medios.resize(size_t(r.NumMedios));
    if (!LeerValor(l, v)) return r;
    r.Datos.Presupuesto = v;
    // Leidos 1 stands for the budget, so the value read while Leidos is k goes to medium (k−1)/4,
    // field (k−1)%4; for example Leidos 6 fills medium index 1's CosteInsercion.
    for (r.Leidos = 1; r.Leidos < 1 + 4 * r.NumMedios; ++r.Leidos) {
        Medio& m = r.Datos.Medios[size_t((r.Leidos - 1) / 4)];
        double* campos[] = {&m.Audiencia, &m.CosteInsercion, &m.MinInserciones, &m.MaxInserciones};
        if (!LeerValor(l, v)) return r;
        *campos[(r.Leidos - 1) % 4] = v;
    }
    return r;
}

const char* MensajeRechazo(const LecturaPlan& l) {
    return l.CuentaLeida ? MensajeFicheroNoValido : MensajeNoEsPlan;
}

std::string AvisoLectura(const LecturaPlan& l) {
    // Leidos equal to 1 + 4n means every value was read.
    if (!l.NumMedios || l.Leidos == 1 + 4 * l.NumMedios) return std::string();
    // Counts only whole media read; for example Leidos 7 with 3 media gives (7−1)/4 = 1, and max
    // keeps a file that stopped at the budget (Leidos 0) at 0.
    return MensajeIncompleto(std::max(l.Leidos - 1, 0) / 4, l.NumMedios, "medios");
}

std::string EscribirPlan(const DatosPlan& datos) {
    EscritorSecuencial e;
    // The count comes first, so LeerPlan can size the media before reading them.
    e.Numero(double(datos.Medios.size())).FinLinea().Numero(datos.Presupuesto).FinLinea();
    for (const Medio& m : datos.Medios)
        for (double v : {m.Audiencia, m.CosteInsercion, m.MinInserciones, m.MaxInserciones})
            e.Numero(v).FinLinea();
    return e.Contenido();
}
