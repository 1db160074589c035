#pragma once
#include <string>
#include <vector>

#include "quiz/banco_preguntas.h"

// The question bank in Moodle's GIFT text format: a "$CATEGORY:" line per chapter, then each
// question as "::C01-P01::text {" with its four answers on their own lines, "=" before the
// correct one and "~" before the others, and "}". The characters ~ = # { } : and \ of a text
// are written after a "\", and a line break as "\n".

std::string BancoAGift(const std::vector<RegistroCapitulo>& capitulos);

// A teacher's GIFT file turned into the 22 chapters of the bank. Every fault is refused with its
// line: questions must be multiple choice with four answers and exactly one correct, texts must
// fit their fields in Windows-1252, and there must be 22 chapters of 10 questions (either one
// "$CATEGORY:" per chapter, or no category and the 220 questions in order). Answer feedback
// ("#...") and format marks ("[html]") are dropped.
struct LecturaGift {
    std::vector<RegistroCapitulo> Capitulos;
    std::vector<std::string> Errores;  // "línea N: ..."
};
LecturaGift LeerGift(const std::string& texto);

// "01".."22", and the category path of a chapter in Moodle ("Talvera/Capítulo 01").
std::string DosCifras(int n);
std::string CategoriaCapitulo(int capitulo);

// The whole MKTEST.DAT of 22 chapters.
std::string CodificarBanco(const std::vector<RegistroCapitulo>& capitulos);
// Reads the 22 chapters of a bank file; "" when read, otherwise the reason.
std::string LeerBanco(const std::string& ruta, std::vector<RegistroCapitulo>& capitulos);
