// A clave.csv as a teacher may have edited it, and the marking of a file against it.
#include <cstdint>
#include <string>

#include "docente/correccion.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const std::string texto(reinterpret_cast<const char*>(datos), largo);
    Clave clave;
    const EjercicioDocente& e = *BuscarEjercicio("punto-muerto");
    if (LeerClaveCsv(texto, e, clave).empty())
        Corregir(e, clave, {{"entregas/ana/datos.txt", "Precio: 10\r\nCoste: 6\r\nFijos: 1000\r\n"}});
    return 0;
}
