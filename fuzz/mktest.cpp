// A chapter of "MKTEST.DAT": the first two records, the last whole one and the one past it.
#include <cstdint>

#include "fichero_temporal.h"
#include "quiz/banco_preguntas.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const std::string ruta = FicheroTemporal(datos, largo);
    const int ultimo = int(largo / LargoRegistroCapitulo);
    RegistroCapitulo registro;
    for (int capitulo : {0, 1, 2, ultimo, ultimo + 1}) LeerCapitulo(ruta, capitulo, registro);
    return 0;
}
