#pragma once
#include <string>
#include <vector>

#include "glossary/glosario.h"

// The glossary term a review question tests: the longest term (of four letters or more) that
// appears as whole words in the question or in its correct answer, comparing without case or
// accents. -1 when none appears.
int ConceptoPregunta(const std::vector<RegistroGlosario>& glosario, const std::string& pregunta,
                     const std::string& correcta);

// Every record of a glossary file, in order; empty when it cannot be read.
std::vector<RegistroGlosario> LeerGlosarioEntero(const std::string& ruta);
