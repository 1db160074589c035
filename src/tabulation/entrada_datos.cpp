/*
 * Filters keys typed into answer cells and checks the finished cell, counting UTF-8 characters
 * rather than bytes.
 */
#include "tabulation/entrada_datos.h"

namespace {

constexpr int Retroceso = 8;

// Counts every byte that is not a continuation byte (10xxxxxx), so "ñ" counts 1.
size_t Caracteres(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

TeclaRespuesta FiltroRespuesta(int codigo, int numRespuestas, const std::string& textoCelda) {
    // Codes 33 to '0' and all above '9' are dropped. Space and controls such as Backspace (8) give
    // negative digits and pass the range check.
    if ((codigo >= 33 && codigo <= '0') || codigo > '9') return {0, {}};
    const int digito = codigo - '0';
    if (digito > numRespuestas)
        return {codigo, std::to_string(digito) + " es superior a " + std::to_string(numRespuestas) +
                            ",  máximo de categorías de la variable."};
    if (Caracteres(textoCelda) > 1 && codigo != Retroceso)
        return {0, "Solo se pueden introducir códigos de un dígito (del 1 al 9)"};
    return {codigo, {}};
}

bool CeldaValida(const std::string& textoCelda) { return Caracteres(textoCelda) <= 1; }
