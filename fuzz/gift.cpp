// A teacher's GIFT file; a file accepted is written back and must read back the same.
#include "docente/gift.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const LecturaGift l = LeerGift(std::string(reinterpret_cast<const char*>(datos), largo));
    if (!l.Errores.empty()) return 0;
    const LecturaGift otra = LeerGift(BancoAGift(l.Capitulos));
    if (!otra.Errores.empty() || CodificarBanco(otra.Capitulos) != CodificarBanco(l.Capitulos)) std::abort();
    return 0;
}
