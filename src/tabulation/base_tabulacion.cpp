/*
 * Reads and writes the tabulation database as sequential text: the variable and case counts, then
 * the quoted question texts, the answer counts, the quoted answer texts, and one line per case
 * with one code character per variable. Reading checks both counts first, sizes the case list,
 * then fills the rest, accepting a file that simply ends early but rejecting an answer count out
 * of range. A short read becomes a warning, and writing produces the same layout back.
 */
#include "tabulation/base_tabulacion.h"

#include <algorithm>

#include "shell/cp1252.h"
#include "shell/secuencial.h"

// Questions and answers are numbered from 1, so index 0 of each table is unused; the answer-text
// table is indexed first by answer number, then by variable, and every question starts with the
// minimum number of answers.
BaseTabulacion::BaseTabulacion()
    : TextoPregunta(MaxVariables + 1),
      NumRespuestas(MaxVariables + 1, MinRespuestas),
      TextoRespuesta(MaxRespuestas + 1, std::vector<std::string>(MaxVariables + 1)) {}

// A case or variable outside the data, or a case line shorter than `v`, reads as a space: for case
// line "12", variable 3 gives ' '.
char BaseTabulacion::Codigo(int c, int v) const {
    if (c < 1 || c > int(Casos.size()) || v < 1) return ' ';
    const std::string& linea = Casos[size_t(c - 1)];
    return size_t(v) <= linea.size() ? linea[size_t(v - 1)] : ' ';
}

namespace {

const std::string Invalido = "El fichero no es una base de datos de tabulación válida: ";

enum class Cuenta { Leida, FinFichero, Invalida };

// A whole number from minimo to maximo; the end of the file is told apart from a bad value.
Cuenta LeerCuenta(LectorSecuencial& l, int minimo, int maximo, int& valor) {
    // The end is checked before reading so a missing count is told apart from a bad one.
    if (l.Fin()) return Cuenta::FinFichero;
    double v = 0;
    // Fractions are rejected: 2.5 passes the range test but int gives 2, and 2.0 differs from 2.5.
    if (!l.LeerNumero(v) || !(v >= minimo && v <= maximo) || v != double(int(v))) return Cuenta::Invalida;
    valor = int(v);
    return Cuenta::Leida;
}

// Reads the texts, answer counts, answer texts and cases that follow the two counts, stopping
// quietly where the file ends; false when an answer count is out of range.
bool LeerResto(LectorSecuencial& l, LecturaTabulacion& r) {
    BaseTabulacion& b = r.Base;
    const int n = b.NumVariables;
    // A file that ends here is still accepted; the remaining texts, counts and cases keep their
    // defaults.
    for (int q = 1; q <= n; ++q)
        if (!l.LeerTexto(b.Pregunta(q))) return true;
    for (int q = 1; q <= n; ++q) {
        switch (LeerCuenta(l, MinRespuestas, MaxRespuestas, b.NumRespuestas[size_t(q)])) {
            case Cuenta::Leida:
                break;
            case Cuenta::FinFichero:
                return true;
            case Cuenta::Invalida:
                r.Error = Invalido + "la pregunta " + std::to_string(q) + " tiene que tener entre " +
                          std::to_string(MinRespuestas) + " y " + std::to_string(MaxRespuestas) +
                          " respuestas.";
                return false;
        }
    }
    // The answer counts just read decide how many answer texts each question takes.
    for (int q = 1; q <= n; ++q)
        for (int k = 1; k <= b.Respuestas(q); ++k)
            if (!l.LeerTexto(b.Respuesta(k, q))) return true;
    size_t c = 0;
    // Stops at the declared case count or the end of the file, whichever comes first; with 5 cases
    // declared and 3 lines present, 3 are read and the base is marked incomplete.
    for (std::string linea; c < b.Casos.size() && l.LeerLinea(linea); ++c) b.Casos[c] = Utf8ACp1252(linea);
    r.CasosLeidos = int(c);
    r.Completa = c == b.Casos.size();
    return true;
}

}  // namespace

LecturaTabulacion LeerTabulacion(const std::string& bytes) {
    LecturaTabulacion r;
    BaseTabulacion& b = r.Base;
    LectorSecuencial l(bytes);
    if (LeerCuenta(l, 0, MaxVariables, b.NumVariables) != Cuenta::Leida) {
        r.Error = Invalido + "el número de variables tiene que estar entre 0 y " +
                  std::to_string(MaxVariables) + ".";
        return r;
    }
    if (LeerCuenta(l, 0, MaxCasos, b.NumCasos) != Cuenta::Leida) {
        r.Error = Invalido + "el número de casos tiene que estar entre 0 y 2.000.";
        return r;
    }
    // The case list is sized before the rest is read so the reading loop knows how many lines to
    // take.
    b.Casos.assign(size_t(b.NumCasos), std::string());
    // A bad answer count discards everything read so far, leaving an empty base with only the
    // error message.
    if (!LeerResto(l, r)) r.Base = BaseTabulacion();
    return r;
}

std::string AvisoLectura(const LecturaTabulacion& l) {
    // A complete read needs no warning, and a failed one already carries its own error.
    if (l.Completa || !l.Error.empty()) return std::string();
    return MensajeIncompleto(l.CasosLeidos, l.Base.NumCasos, "casos");
}

std::string EscribirTabulacion(const BaseTabulacion& b) {
    // A double quote would end a quoted text early; the window never lets one in.
    const auto texto = [](std::string t) {
        // Each double quote is replaced with an apostrophe.
        std::replace(t.begin(), t.end(), '"', '\'');
        return t;
    };
    EscritorSecuencial w;
    w.Numero(b.NumVariables).Zona().Numero(b.NumCasos).FinLinea();
    for (int q = 1; q <= b.NumVariables; ++q) w.TextoEntreComillas(texto(b.Pregunta(q))).FinLinea();
    for (int q = 1; q <= b.NumVariables; ++q) w.Numero(b.Respuestas(q)).FinLinea();
    for (int q = 1; q <= b.NumVariables; ++q)
        for (int k = 1; k <= b.Respuestas(q); ++k) w.TextoEntreComillas(texto(b.Respuesta(k, q))).FinLinea();
    // Case lines are appended raw after the writer's content, and Codigo fills short lines with
    // spaces, so each line has exactly one character per variable.
    std::string s = w.Contenido();
    for (int c = 1; c <= b.NumCasos; ++c) {
        for (int v = 1; v <= b.NumVariables; ++v) s += b.Codigo(c, v);
        s += "\r\n";
    }
    return s;
}
