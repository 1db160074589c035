#pragma once
// A CSV reader as a spreadsheet reads the program's exports: optional byte-order mark, ";"
// between fields, quoted fields with doubled quotes, rows ending in CR LF.
#include <string>
#include <vector>

inline std::vector<std::vector<std::string>> LeerCsv(std::string texto) {
    if (texto.rfind("\xEF\xBB\xBF", 0) == 0) texto.erase(0, 3);
    std::vector<std::vector<std::string>> filas;
    std::vector<std::string> fila;
    std::string campo;
    bool citado = false;
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (citado) {
            if (c != '"')
                campo += c;
            else if (i + 1 < texto.size() && texto[i + 1] == '"')
                campo += texto[++i];
            else
                citado = false;
        } else if (c == '"') {
            citado = true;
        } else if (c == ';') {
            fila.push_back(campo);
            campo.clear();
        } else if (c == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
            fila.push_back(campo);
            filas.push_back(fila);
            fila.clear();
            campo.clear();
            ++i;
        } else {
            campo += c;
        }
    }
    if (!campo.empty() || !fila.empty()) {
        fila.push_back(campo);
        filas.push_back(fila);
    }
    return filas;
}
