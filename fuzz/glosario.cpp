// A search in "glosario.dat": the first line is the text typed, the rest the file.
#include "glossary/glosario.h"

#include <cstdint>
#include <string>

#include "fichero_temporal.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t largo) {
    const std::string bytes(reinterpret_cast<const char*>(datos), largo);
    const size_t fin = bytes.find('\n');
    const std::string texto = bytes.substr(0, fin);
    const std::string fichero = fin == std::string::npos ? std::string() : bytes.substr(fin + 1);
    FicheroGlosario glosario(
        FicheroTemporal(reinterpret_cast<const uint8_t*>(fichero.data()), fichero.size()));
    const int r = BuscarTermino(glosario, texto);
    RegistroGlosario registro;
    glosario.Leer(r, registro);
    glosario.Leer(glosario.NumTerminos(), registro);
    return 0;
}
