// The ".tab" reader, a table of two of the questions read, and the writer over what was read.
#include <cstdint>
#include <string>

#include "tabulation/base_tabulacion.h"
#include "tabulation/tabular.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const LecturaTabulacion l = LeerTabulacion(std::string(reinterpret_cast<const char*>(datos), largo));
    if (!l.Error.empty()) return 0;
    const BaseTabulacion& base = l.Base;
    // The pair of questions follows from the input's length, so that every pair gets its turn.
    const int n = base.NumVariables > 0 ? base.NumVariables : 1;
    const int fila = 1 + int(largo % size_t(n)), columna = 1 + int(largo / size_t(n) % size_t(n));
    if (ComprobarTabulacion(base, fila, columna).empty()) {
        const CeldasTabla celdas = Celdas(base, Tabular(base, fila, columna), Separadores());
        TextoTabla(celdas, base.Pregunta(fila), base.Pregunta(columna));
    }
    EscribirTabulacion(base);
    return 0;
}
