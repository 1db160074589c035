// The ".pos" reader, the correspondence analysis of the table read, and the writer over it.
#include <cstdint>
#include <string>

#include "positioning/analisis_correspondencias.h"
#include "positioning/tabla_posicionamiento.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const LecturaPosicionamiento l =
        LeerPosicionamiento(std::string(reinterpret_cast<const char*>(datos), largo));
    if (!l.Error.empty()) return 0;
    // What opening the file leaves in the window.
    TablaPosicionamiento t;
    t.NumMarcas = l.NumMarcas ? l.NumMarcas : MinMarcas;
    t.NumAtributos = l.NumAtributos ? l.NumAtributos : MinAtributos;
    for (size_t i = 0; i < l.NombreMarca.size(); ++i) t.NombreMarca[i] = l.NombreMarca[i];
    for (size_t j = 0; j < l.NombreAtributo.size(); ++j) t.NombreAtributo[j] = l.NombreAtributo[j];
    t.Valoracion = l.Valoracion;
    AnalisisCorrespondencias(t);
    EscribirPosicionamiento(t);
    return 0;
}
