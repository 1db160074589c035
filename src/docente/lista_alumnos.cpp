/*
 * Reads a class list into student ids. Blank and "#" lines are skipped, an optional header line is
 * detected with EsCabecera, and each id is tested with IdentificadorValido. The first line that
 * keeps each id wins; invalid or repeated ids become numbered faults, and the id is not added.
 * LineasTexto, shared with other readers of teacher files, drops a leading UTF-8 byte-order mark
 * before splitting.
 */
#include "docente/lista_alumnos.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "contenidos/texto_contenido.h"

namespace {

constexpr size_t LargoMaximo = 40;

bool EsCabecera(std::string campo) {
    static const char* const Nombres[] = {
        "alumno", "alumna", "alumnos", "estudiante", "id",     "dni",       "nia",       "usuario",
        "login",  "correo", "email",   "código",     "codigo", "matrícula", "matricula", "identificador"};
    // The field is lowercased byte by byte, so "ID" or "Alumno" also match.
    for (char& c : campo) c = char(std::tolower(static_cast<unsigned char>(c)));
    return std::any_of(std::begin(Nombres), std::end(Nombres), [&](const char* n) { return campo == n; });
}

}  // namespace

bool IdentificadorValido(const std::string& id) {
    // For example, ".oculto" and "-x" are refused for their first character, and a 41-character id
    // for its length.
    if (id.empty() || id.size() > LargoMaximo || id[0] == '.' || id[0] == '-') return false;
    return std::all_of(id.begin(), id.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_' || c == '-' || c == '@';
    });
}

std::vector<std::string> LineasTexto(const std::string& texto) {
    // A leading UTF-8 byte-order mark is three bytes long.
    return Lineas(texto.rfind("\xEF\xBB\xBF", 0) == 0 ? texto.substr(3) : texto);
}

ListaAlumnos LeerListaAlumnos(const std::string& texto) {
    ListaAlumnos lista;
    std::map<std::string, int> vistos;
    const std::vector<std::string> lineas = LineasTexto(texto);
    bool primera = true;
    for (size_t k = 0; k < lineas.size(); ++k) {
        const std::string linea = SinEspacios(lineas[k]);
        // Skipped lines do not use up `primera`, so a header may come after blank or "#" lines.
        if (linea.empty() || linea[0] == '#') continue;
        const std::string id = SinEspacios(linea.substr(0, linea.find_first_of(";,\t")));
        // Only the first line that is not skipped may be a header; a later "id" line is tested as
        // an id and refused.
        const bool cabecera = primera && EsCabecera(id);
        primera = false;
        if (cabecera) continue;
        const std::string numero = "línea " + std::to_string(k + 1) + ": ";
        if (!IdentificadorValido(id))
            lista.Errores.push_back(numero + "«" + id +
                                    "» no sirve como identificador de alumno (de 1 a 40 letras sin tilde, "
                                    "cifras, «.», «_», «-» o «@»).");
        else if (auto v = vistos.find(id); v != vistos.end())
            lista.Errores.push_back(numero + "el alumno «" + id + "» ya figura en la línea " +
                                    std::to_string(v->second) + ".");
        else {
            // The line number is kept for the message about a later duplicate.
            vistos[id] = int(k + 1);
            lista.Alumnos.push_back(id);
        }
    }
    // The "no students" fault is added only when no other fault explains why the list is empty.
    if (lista.Alumnos.empty() && lista.Errores.empty())
        lista.Errores.push_back("la lista no tiene ningún alumno.");
    return lista;
}
