// The ".pos" reader, the correspondence analysis of the table read, and the writer over it.
#include <cstdint>
#include <string>

#include "positioning/analisis_correspondencias.h"
#include "positioning/tabla_posicionamiento.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const LecturaPosicionamiento l =
        LeerPosicionamiento(std::string(reinterpret_cast<const char*>(datos), largo));
    if (!l.Error.empty()) return 0;
    const TablaPosicionamiento t = TablaLeida(l);
    AnalisisCorrespondencias(t);
    EscribirPosicionamiento(t);
    return 0;
}
