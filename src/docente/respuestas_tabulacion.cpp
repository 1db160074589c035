// The tabulation key: chi-square and Cramér's V of question 1 (rows) by question 2 (columns).
#include "docente/azar_docente.h"
#include "docente/ejercicios_docente.h"
#include "shell/formato.h"
#include "tabulation/independencia.h"
#include "tabulation/tabular.h"

// Checks run in order: the reader's error, completeness and at least two questions; then
// ComprobarTabulacion on questions 1 and 2; then the crosstab and its independence test. The first
// failure is returned as Problema.
RespuestasFichero ResponderTabulacion(const std::string& bytes) {
    const LecturaTabulacion l = LeerTabulacion(bytes);
    RespuestasFichero r;
    const BaseTabulacion& b = l.Base;
    if (!l.Error.empty() || !l.Completa || b.NumVariables < 2) {
        r.Problema = !l.Error.empty() ? l.Error : "el fichero está incompleto o dañado";
        return r;
    }
    if (const std::string m = ComprobarTabulacion(b, 1, 2); !m.empty()) {
        r.Problema = m;
        return r;
    }
    const Independencia i = PruebaIndependencia(Tabular(b, 1, 2).Frecuencias);
    // With zero degrees of freedom the test gives no chi-square to ask about, so the file is
    // refused.
    if (i.GradosLibertad == 0) {
        r.Problema = "la tabla de las preguntas 1 y 2 no tiene grados de libertad";
        return r;
    }
    r.Valido = true;
    r.Valores = {Formato(i.Chi2, PatronChi2), Formato(i.VCramer, PatronProbabilidad)};
    // The fingerprint holds what the window keeps: questions, answers and every case's codes.
    std::string datos = "tabulacion\n" + std::to_string(b.NumVariables) + "\n";
    for (int q = 1; q <= b.NumVariables; ++q) {
        datos += b.Pregunta(q) + "\n" + std::to_string(b.Respuestas(q)) + "\n";
        for (int k = 1; k <= b.Respuestas(q); ++k) datos += b.Respuesta(k, q) + "\n";
    }
    for (int c = 1; c <= b.NumCasos; ++c) {
        // A case's codes for all questions are concatenated without separators, giving one line
        // per case.
        for (int q = 1; q <= b.NumVariables; ++q) datos += b.Codigo(c, q);
        datos += "\n";
    }
    r.Huella = HashHex(HashTexto(datos));
    return r;
}
