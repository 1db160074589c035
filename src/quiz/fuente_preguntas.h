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

// A chapter is passed with this many right answers out of ten.
constexpr int AciertosParaAprobar = 5;

// Checks over the whole bank (chapter n is `capitulos[n - 1]`) that keep it from being passed
// without knowing the subject, adding one message per fault to `errores`:
// - no two questions whose texts are nearly the same once lower-cased and stripped of accents and
//   punctuation (a copied or barely reworded question);
// - the correct answer is strictly the longest one in at most a third of the questions, and in no
//   chapter can always choosing a longest answer reach the pass mark;
// - no chapter can be passed by always giving the same answer number, no two chapters share the
//   sequence of correct answers, and at most a quarter of the chapters have questions 1 to 4
//   answered by the four positions in some order;
// - no question has an explanation («, porque…») in one of its answers only, and the correct
//   answers hold between a sixth and a half of the answers with an absolute word («siempre»,
//   «único», «todos»…), where a word with no bias would give a quarter.
bool ComprobarBanco(const std::vector<RegistroCapitulo>& capitulos, std::vector<std::string>& errores);
