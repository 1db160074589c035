// The format patterns: the first 8 bytes are the value (any double, NaN and infinities included),
// the rest the pattern; the value also goes through the plain and print-style texts.
#include "shell/formato.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    if (largo < sizeof(double)) return 0;
    double valor;
    std::memcpy(&valor, datos, sizeof valor);
    const std::string patron(reinterpret_cast<const char*>(datos) + sizeof valor, largo - sizeof valor);
    Formato(valor, patron);
    Formato(valor, patron, Separadores{".", ","});
    FormatoTexto(patron, patron);
    TextoNumero(valor);
    TextoImpreso(valor);
    return 0;
}
