/*
 * Converts MUS.DAT's line to an int and back.
 */
#include "quiz/musica.h"

#include <charconv>

int ValorMusica(const std::string& linea) {
    const char* blancos = " \t\n\v\f\r";
    const size_t inicio = linea.find_first_not_of(blancos);
    if (inicio == std::string::npos) return 0;
    const size_t fin = linea.find_last_not_of(blancos) + 1;
    const char* p = linea.data() + inicio;
    // from_chars rejects a leading '+', so it is skipped when more follows and the next character
    // is not '-': " +1 " gives 1, while "+-1" gives 0.
    if (*p == '+' && fin - inicio > 1 && p[1] != '-') ++p;
    int valor = 0;
    const auto [resto, error] = std::from_chars(p, linea.data() + fin, valor);
    return error == std::errc() && resto == linea.data() + fin ? valor : 0;
}

std::string TextoMusica(int valor) { return std::to_string(valor) + "\r\n"; }
