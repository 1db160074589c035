// The line of "MUS.DAT".
#include "quiz/musica.h"

#include <cstdint>
#include <string>

// Passes the whole input, null bytes included, to the MUS.DAT line parser and discards the result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    ValorMusica(std::string(reinterpret_cast<const char*>(datos), largo));
    return 0;
}
