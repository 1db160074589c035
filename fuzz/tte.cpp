// The ".tte" reader.
#include <cstdint>
#include <string>

#include "transport/datos_transporte.h"

// Passes the whole input, null bytes included, to the .tte reader and discards what it returns.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    LeerTransporte(std::string(reinterpret_cast<const char*>(datos), largo));
    return 0;
}
