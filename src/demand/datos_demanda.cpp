/*
 * Writes and reads the demand data file. Saving normalizes each cell with TextoCeldaGuardada and
 * writes kind, optional name, count and pairs in that order. Reading follows the same order
 * through LectorSecuencial and records how far it got. FilasLeidas and AvisoLectura turn that
 * record into table rows and a warning.
 */
#include "demand/datos_demanda.h"

#include <algorithm>

#include "shell/formato.h"
#include "shell/redondeo.h"
#include "shell/secuencial.h"
#include "shell/valor_numerico.h"

std::string TextoCeldaGuardada(const std::string& celda) {
    std::string t;
    for (char c : celda)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') t += c;
    double leido = 0;
    // The stripped text is kept only if the reader parses it back to the same value the
    // computations read. Otherwise, including for an empty cell, the value itself is written.
    if (!t.empty() && LectorSecuencial(t).LeerNumero(leido) && leido == ValorNumerico(t)) return t;
    return TextoNumero(ValorNumerico(celda));
}

std::string EscribirDatosDemanda(const DatosDemanda& datos) {
    EscritorSecuencial e;
    e.Numero(datos.OtroInstrumento ? 1 : 0).FinLinea();
    // The name line exists only for another instrument, and LeerDatosDemanda reads it under the
    // same condition.
    if (datos.OtroInstrumento) e.Texto(datos.Nombre).FinLinea();
    e.Numero((double)datos.Filas.size()).FinLinea();
    for (const FilaDemanda& f : datos.Filas)
        e.Texto(TextoCeldaGuardada(f.X)).Zona().Texto(TextoCeldaGuardada(f.Q)).FinLinea();
    return e.Contenido();
}

namespace {

// The name runs over its whole line, from the first non-blank character: a comma or a leading
// quote is part of the name, so every name the window writes reads back.
bool LeerNombre(LectorSecuencial& l, std::string& nombre) {
    if (!l.LeerLinea(nombre)) return false;
    size_t ini = nombre.find_first_not_of(" \t");
    size_t fin = nombre.find_last_not_of(" \t");
    // An all-blank line gives an empty name. fin − ini + 1 keeps the last non-blank character.
    nombre = ini == std::string::npos ? "" : nombre.substr(ini, fin - ini + 1);
    return true;
}

}  // namespace

LecturaDemanda LeerDatosDemanda(const std::string& bytesCp1252) {
    LecturaDemanda r;
    LectorSecuencial l(bytesCp1252);
    double v = 0;
    if (!l.LeerNumero(v)) return r;
    r.TipoLeido = true;
    // Any value that RedondeoPar takes to nonzero means another instrument.
    r.OtroInstrumento = RedondeoPar(v) != 0;
    if (r.OtroInstrumento) {
        if (!LeerNombre(l, r.Nombre)) return r;
        r.NombreLeido = true;
    }
    if (!l.LeerNumero(v)) return r;
    double n = RedondeoPar(v);
    // An out-of-range count stops reading with NumObservaciones still −1.
    if (n < 0 || n > MaxObservaciones) return r;
    r.NumObservaciones = (int)n;
    for (int i = 0; i < r.NumObservaciones; ++i) {
        double x = 0, q = 0;
        // A pair is stored only once both numbers are read, so X and Q always have equal length.
        if (!l.LeerNumero(x) || !l.LeerNumero(q)) return r;
        r.X.push_back(x);
        r.Q.push_back(q);
    }
    r.Completa = true;
    return r;
}

std::vector<FilaDemanda> FilasLeidas(const LecturaDemanda& l) {
    // There are n rows even when fewer pairs were read; the remaining rows stay empty. A count of
    // −1 gives no rows.
    std::vector<FilaDemanda> filas(size_t(std::max(l.NumObservaciones, 0)));
    for (size_t i = 0; i < l.X.size() && i < filas.size(); ++i)
        filas[i] = {TextoNumero(l.X[i]), TextoNumero(l.Q[i])};
    return filas;
}

std::string AvisoLectura(const LecturaDemanda& l) {
    if (l.Completa) return std::string();
    if (l.NumObservaciones < 0) return MensajeIncompleto();
    // For example, 3 pairs read out of 5 declared reports 3 of 5 observations.
    return MensajeIncompleto(int(l.X.size()), l.NumObservaciones, "observaciones");
}
