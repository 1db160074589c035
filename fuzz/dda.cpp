// The ".dda" reader, and the writer over what it read.
#include <cstdint>
#include <string>

#include "demand/datos_demanda.h"
#include "shell/formato.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const LecturaDemanda l = LeerDatosDemanda(std::string(reinterpret_cast<const char*>(datos), largo));
    DatosDemanda d;
    d.OtroInstrumento = l.OtroInstrumento;
    d.Nombre = l.Nombre;
    // Rows are paired by index, so only as many rows as the shorter of X and Q are rebuilt. Each
    // number is turned back into text before the writer runs.
    for (size_t i = 0; i < l.X.size() && i < l.Q.size(); ++i)
        d.Filas.push_back({TextoNumero(l.X[i]), TextoNumero(l.Q[i])});
    EscribirDatosDemanda(d);
    return 0;
}
