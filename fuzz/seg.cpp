// "SEG.DAT": the sample reader, then a segment and its profile. The segment's categories are the
// bits of the file's first eight bytes.
#include <cstdint>
#include <string>

#include "segmentation/segmentacion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    Muestra muestra;
    std::string error;
    if (!LeerMuestra(std::string(reinterpret_cast<const char*>(datos), largo), muestra, error)) return 0;
    Seleccion seleccion{};
    for (size_t v = 0; v < seleccion.size() && v < largo; ++v) seleccion[v] = datos[v];
    Perfil(muestra, muestra.Segmentar(seleccion), Separadores());
    return 0;
}
