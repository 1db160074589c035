#pragma once
#include <string>
#include <vector>

#include "quiz/banco_preguntas.h"

// The readable source of one chapter of the question bank (UTF-8): "#" heading lines, then per
// question a line "P: question" followed by the four lines "1: " … "4: ", the correct one marked
// with a leading "*"; blank lines between questions.
//
// Fills `registro` and returns true; otherwise adds one message per fault to `errores`, each
// starting with `origen` and the line ("capitulo04.txt:12: capítulo 4, pregunta 2: ...").
bool LeerFuenteCapitulo(const std::string& texto, int capitulo, const std::string& origen,
                        RegistroCapitulo& registro, std::vector<std::string>& errores);
