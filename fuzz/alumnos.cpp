// A teacher's class list.
#include <cstdint>
#include <string>

#include "docente/lista_alumnos.h"

// Passes the whole input, embedded null bytes included, to the class-list reader and ignores the
// result.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    LeerListaAlumnos(std::string(reinterpret_cast<const char*>(datos), largo));
    return 0;
}
