// The number reading of typed fields.
#include "shell/valor_numerico.h"

#include <cstdint>
#include <string_view>

// Runs the same bytes through both number readers; neither result is checked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const std::string_view texto(reinterpret_cast<const char*>(datos), largo);
    ValorNumerico(texto);
    double valor;
    NumeroPlano(texto, valor);
    return 0;
}
