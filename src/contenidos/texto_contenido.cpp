/*
 * Text helpers: line splitting, space trimming, and a check that a UTF-8 text fits a Windows-1252
 * field.
 */
#include "contenidos/texto_contenido.h"

#include <sstream>

#include "shell/cp1252.h"

std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> lineas;
    std::istringstream in(texto);
    std::string linea;
    while (std::getline(in, linea)) {
        // Drops the CR left by a CR LF line end; getline has already removed the LF.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        lineas.push_back(linea);
    }
    return lineas;
}

std::string SinEspacios(const std::string& texto) {
    const size_t inicio = texto.find_first_not_of(' ');
    return inicio == std::string::npos ? "" : SinEspaciosFinales(texto.substr(inicio));
}

std::string SinEspaciosFinales(const std::string& texto) {
    // On an empty or all-space text find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // result is empty.
    return texto.substr(0, texto.find_last_not_of(' ') + 1);
}

std::string ProblemaTexto(const std::string& utf8, int maximo) {
    const std::string bytes = Utf8ACp1252(utf8);
    // A round trip that changes the text means some character had no Windows-1252 byte.
    if (Cp1252AUtf8(bytes) != utf8) return "tiene caracteres que no existen en Windows-1252";
    if ((int)bytes.size() > maximo)
        return "tiene " + std::to_string(bytes.size()) + " caracteres (máximo " + std::to_string(maximo) +
               ")";
    return "";
}
