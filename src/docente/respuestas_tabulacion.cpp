// The tabulation key: chi-square and Cramér's V of questions 1 and 2 of the file.
#include "docente/ejercicios_docente.h"
#include "tabulation/tabular.h"

RespuestasFichero ResponderTabulacion(const std::string& bytes) {
    const LecturaTabulacion l = LeerTabulacion(bytes);
    RespuestasFichero r;
    if (!l.Error.empty()) {
        r.Problema = l.Error;
        return r;
    }
    if (!l.Completa || l.Base.NumVariables < 2) {
        r.Problema = "el fichero está incompleto o dañado";
        return r;
    }
    // Filled in once the chi-square unit is available.
    r.Problema = "sin calcular";
    return r;
}
