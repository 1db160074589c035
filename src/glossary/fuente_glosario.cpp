/*
 * Reads the readable glossary source into entries and checks them before they are ordered.
 * LeerFuenteGlosario walks the lines, pairs each "=" line with the next line as its definition,
 * checks both lengths through ProblemaTexto, and records "origin:line" for each entry.
 * OrdenarGlosario then sorts by ClaveTermino and reports neighbours with equal keys. Both append
 * to errores and succeed only if they added no message.
 */
#include "glossary/fuente_glosario.h"

#include <algorithm>

#include "contenidos/texto_contenido.h"

namespace {

std::string Nombre(const std::string& termino) { return "término «" + SinEspacios(termino) + "»: "; }

}  // namespace

bool LeerFuenteGlosario(const std::string& texto, const std::string& origen,
                        std::vector<EntradaGlosario>& entradas, std::vector<std::string>& errores) {
    const size_t erroresAntes = errores.size();
    auto error = [&](size_t linea, const std::string& mensaje) {
        errores.push_back(origen + ":" + std::to_string(linea) + ": " + mensaje);
    };
    auto comprobar = [&](size_t linea, const std::string& termino, const std::string& que,
                         const std::string& t, int maximo) {
        const std::string problema = t.empty() ? "está vacío" : ProblemaTexto(t, maximo);
        if (!problema.empty()) error(linea, Nombre(termino) + que + problema);
    };

    const std::vector<std::string> lineas = Lineas(texto);
    for (size_t i = 0; i < lineas.size(); ++i) {
        const std::string& linea = lineas[i];
        // Comments and blank lines are skipped anywhere, so the blank line after a definition is
        // not enforced.
        if (linea.starts_with("#") || SinEspacios(linea).empty()) continue;
        if (!linea.starts_with("=")) {
            error(i + 1, "línea fuera de una entrada: «" + linea + "»");
            continue;
        }
        const std::string termino = SinEspacios(linea.substr(1));
        // When the next line is blank, another "=" line or absent, only the term line is reported.
        // That next line is not consumed and is read again on the next pass.
        const bool conDefinicion =
            i + 1 < lineas.size() && !SinEspacios(lineas[i + 1]).empty() && !lineas[i + 1].starts_with("=");
        if (!conDefinicion) {
            error(i + 1, Nombre(termino) + "falta la definición");
            continue;
        }
        const std::string definicion = SinEspacios(lineas[++i]);
        comprobar(i, termino, "el término ", termino, LargoTermino);
        comprobar(i + 1, termino, "la definición ", definicion, LargoDefinicion);
        entradas.push_back({{termino, definicion}, origen + ":" + std::to_string(i)});
    }
    return errores.size() == erroresAntes;
}

bool OrdenarGlosario(std::vector<EntradaGlosario>& entradas, std::vector<std::string>& errores) {
    std::stable_sort(entradas.begin(), entradas.end(),
                     [](const EntradaGlosario& a, const EntradaGlosario& b) {
                         return ClaveTermino(a.Registro.Termino) < ClaveTermino(b.Registro.Termino);
                     });
    bool bien = true;
    // The stable sort puts equal keys next to each other in source order, so each repeat names the
    // earlier place. Three equal terms give two messages.
    for (size_t i = 1; i < entradas.size(); ++i) {
        if (ClaveTermino(entradas[i - 1].Registro.Termino) != ClaveTermino(entradas[i].Registro.Termino))
            continue;
        errores.push_back(entradas[i].Lugar + ": " + Nombre(entradas[i].Registro.Termino) +
                          "repetido (ya en " + entradas[i - 1].Lugar + ")");
        bien = false;
    }
    return bien;
}
