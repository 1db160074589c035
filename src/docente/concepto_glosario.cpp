/*
 * Finds which glossary term a review question tests, and reads a whole glossary file. Plegado
 * folds both the text and each term to upper-case alphanumerics between single blanks.
 * ConceptoPregunta then keeps the longest folded term found as a substring of the folded question
 * and answer.
 */
#include "docente/concepto_glosario.h"

#include <cctype>

#include "contenidos/texto_contenido.h"
#include "shell/cp1252.h"

namespace {

// Measured on the folded term, which carries a blank at each end; hence the + 2 in the check.
constexpr size_t LargoMinimo = 4;

// Windows-1252 letters without accents, upper case, any run of other characters one blank,
// between blanks, so that a search for " TERM " finds whole words.
std::string Plegado(const std::string& utf8) {
    static const char Base[] = "AAAAAAACEEEEIIIIDNOOOOO OUUUUYTsAAAAAAACEEEEIIIIDNOOOOO OUUUUYTY";
    std::string r = " ";
    for (unsigned char c : Utf8ACp1252(utf8)) {
        // Bytes 0xC0 and above are replaced by the Base character at their offset from 0xC0; lower
        // bytes pass unchanged.
        char p = c >= 0xC0 ? Base[c - 0xC0] : char(c);
        p = char(std::toupper(static_cast<unsigned char>(p)));
        if (std::isalnum(static_cast<unsigned char>(p)))
            r += p;
        else if (r.back() != ' ')
            r += ' ';
    }
    // Ensures a closing blank. Example: "Coste-fijo" folds to " COSTE FIJO ".
    return r.back() == ' ' ? r : r + " ";
}

}  // namespace

int ConceptoPregunta(const std::vector<RegistroGlosario>& glosario, const std::string& pregunta,
                     const std::string& correcta) {
    // The join leaves two blanks between the parts, and folded terms hold single blanks, so no
    // term matches across question and answer.
    const std::string donde = Plegado(pregunta) + Plegado(correcta);
    int mejor = -1;
    size_t largo = 0;
    for (size_t k = 0; k < glosario.size(); ++k) {
        const std::string termino = Plegado(SinEspacios(glosario[k].Termino));
        // Only a strictly longer term replaces the best, so among equal lengths the first in the
        // glossary wins.
        if (termino.size() < LargoMinimo + 2 || termino.size() <= largo) continue;
        if (donde.find(termino) != std::string::npos) {
            mejor = int(k);
            largo = termino.size();
        }
    }
    return mejor;
}

std::vector<RegistroGlosario> LeerGlosarioEntero(const std::string& ruta) {
    FicheroGlosario f(ruta);
    std::vector<RegistroGlosario> registros;
    RegistroGlosario r;
    // Stops at the first record that fails to read. A file that does not open gives an empty list.
    for (int k = 1; f.Abierto() && k <= f.NumTerminos() && f.Leer(k, r); ++k) registros.push_back(r);
    return registros;
}
