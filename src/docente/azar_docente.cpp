/*
 * Implements the teacher's generator and its hashing with fixed constants and 64-bit arithmetic,
 * so results depend only on the inputs. HashHex gives the same 64-bit value as fixed-width
 * hexadecimal text.
 */
#include "docente/azar_docente.h"

#include <cstdio>

namespace {

uint64_t Mezclar(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

uint64_t HashTexto(const std::string& texto) {
    uint64_t h = 0xCBF29CE484222325ULL;
    for (unsigned char c : texto) {
        h ^= c;
        h *= 0x100000001B3ULL;
    }
    return h;
}

std::string HashHex(uint64_t valor) {
    char texto[17];
    std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(valor));
    return texto;
}

AzarDocente::AzarDocente(uint64_t semilla, const std::string& ejercicio, const std::string& alumno)
    : estado_(Mezclar(semilla) ^ HashTexto(ejercicio + '\x1f' + alumno)) {}

uint64_t AzarDocente::Siguiente() {
    estado_ += 0x9E3779B97F4A7C15ULL;
    return Mezclar(estado_);
}

int AzarDocente::Entero(int desde, int hasta) {
    // The width is computed in 64 bits so that hasta − desde + 1 cannot overflow int; Entero(1, 6)
    // gives 1 + (n mod 6).
    const uint64_t amplitud = uint64_t(int64_t(hasta) - desde + 1);
    return int(int64_t(desde) + int64_t(Siguiente() % amplitud));
}

// The top 53 bits scaled by 2^−53 give a multiple of 2^−53 that is at least 0 and below 1.
double AzarDocente::Real() { return double(Siguiente() >> 11) * 0x1.0p-53; }
