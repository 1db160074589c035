/*
 * Turns a table of UTF-8 cell texts into CSV or into aligned plain text, both ending each row with
 * CR LF.
 */
#include "shell/tabla_texto.h"

#include <algorithm>

namespace {

const std::string Crlf = "\r\n";

std::string CampoCsv(std::string campo) {
    // Only spaces are trimmed. An all-blank field becomes empty, because this erase then takes the
    // whole string.
    campo.erase(0, campo.find_first_not_of(' '));
    campo.erase(campo.find_last_not_of(' ') + 1);
    if (campo.find_first_of(";\"\r\n") == std::string::npos) return campo;
    std::string citado = "\"";
    for (char c : campo) {
        // Quotes are doubled inside the enclosing quotes: a"b becomes "a""b".
        if (c == '"') citado += '"';
        citado += c;
    }
    return citado + '"';
}

// Width of a UTF-8 text in characters (continuation bytes do not count).
size_t Caracteres(const std::string& texto) {
    return size_t(std::count_if(texto.begin(), texto.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

std::string TablaCsv(const FilasTabla& filas) {
    std::string csv = "\xEF\xBB\xBF";
    for (const auto& fila : filas) {
        for (size_t c = 0; c < fila.size(); ++c) csv += (c ? ";" : "") + CampoCsv(fila[c]);
        csv += Crlf;
    }
    return csv;
}

std::string TablaTxt(const FilasTabla& filas) {
    std::vector<size_t> anchos;
    for (const auto& fila : filas) {
        anchos.resize(std::max(anchos.size(), fila.size()), 0);
        for (size_t c = 0; c < fila.size(); ++c) anchos[c] = std::max(anchos[c], Caracteres(fila[c]));
    }
    std::string txt;
    for (const auto& fila : filas) {
        std::string linea;
        for (size_t c = 0; c < fila.size(); ++c) {
            if (c) linea += "  ";
            // Padding uses character counts, so Año (four bytes, three characters) in a column
            // five wide gets two blanks.
            linea += fila[c] + std::string(anchos[c] - Caracteres(fila[c]), ' ');
        }
        while (!linea.empty() && linea.back() == ' ') linea.pop_back();
        txt += linea + Crlf;
    }
    return txt;
}
