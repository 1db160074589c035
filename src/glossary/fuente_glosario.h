#pragma once
#include <string>
#include <vector>

#include "glossary/glosario.h"

// A glossary entry read from a readable source, with where it was written ("terminos-1.txt:12").
struct EntradaGlosario {
    RegistroGlosario Registro;
    std::string Lugar;
};

// Reads a glossary source (UTF-8): "#" comment lines; each entry a line "= Term", then its
// definition on one line, then a blank line. Appends the entries to `entradas`; adds one message
// per fault to `errores` ("terminos-1.txt:12: término «Marca»: ...") and returns false if any.
bool LeerFuenteGlosario(const std::string& texto, const std::string& origen,
                        std::vector<EntradaGlosario>& entradas, std::vector<std::string>& errores);

// Puts the entries in the file's order (ClaveTermino) and refuses terms that are the same in
// upper case, naming both places.
bool OrdenarGlosario(std::vector<EntradaGlosario>& entradas, std::vector<std::string>& errores);
