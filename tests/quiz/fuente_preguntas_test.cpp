/*
 * Tests two stages of building the bank: LeerFuenteCapitulo, which turns one chapter's text source
 * into a RegistroCapitulo or a list of located errors, and ComprobarBanco, which looks over a set
 * of records for patterns that would give away the correct answer. Each test starts from a sound
 * fixture (Capitulo or Banco), applies one change per table row and compares the exact error list,
 * so the order and wording of the messages are part of what is checked.
 */
#include "quiz/fuente_preguntas.h"

#include <gtest/gtest.h>

#include <functional>

#include "contenidos/texto_contenido.h"

namespace {

using Fuente = std::vector<std::string>;

// A sound chapter of ten questions; the correct answer of question q is (q mod 4) + 1.
Fuente Capitulo() {
    // Source format as built here: a heading line, then for each question a "P:" line and four
    // "n:" lines with the correct one prefixed by "*", and a blank line between questions but none
    // after the last.
    Fuente f{"# Capítulo 7. Comportamiento de compra"};
    for (int q = 1; q <= 10; ++q) {
        f.push_back("P: ¿Pregunta " + std::to_string(q) + "?");
        for (int a = 1; a <= 4; ++a)
            f.push_back((a == q % 4 + 1 ? "*" : "") + std::to_string(a) + ": Respuesta " + std::to_string(q) +
                        "." + std::to_string(a));
        if (q < 10) f.push_back("");
    }
    return f;
}

// Line numbers (from 1) of question q and of its answer a, and the line itself.
int LineaP(int q) { return 6 * q - 4; }
int LineaR(int q, int a) { return LineaP(q) + a; }
// Numbers count from 1, so the vector index is one less.
std::string& Linea(Fuente& f, int numero) { return f[numero - 1]; }

std::string Texto(const Fuente& f) {
    std::string t;
    // Every line, the last one included, ends in CRLF.
    for (const std::string& l : f) t += l + "\r\n";
    return t;
}

TEST(FuentePreguntas, LlenaElRegistro) {
    Fuente f = Capitulo();
    // The correct answer of question 4 is 1, so answer 2 stays unmarked; exactly 200 characters is
    // accepted.
    Linea(f, LineaR(4, 2)) = "2: " + std::string(200, 'x');           // question 4, answer 2 at the limit...
    // Spaces around the text are trimmed, leaving 197 letters plus "¿é?", 200 characters although
    // the UTF-8 bytes are more.
    Linea(f, LineaP(5)) = "P:   " + std::string(197, 'a') + "¿é?  ";  // ...and accents count as one character
    RegistroCapitulo r;
    std::vector<std::string> errores;
    ASSERT_TRUE(LeerFuenteCapitulo(Texto(f), 7, "capitulo07.txt", r, errores)) << errores.front();
    // Unlike LeerCapitulo, these fields hold the trimmed text with no padding.
    EXPECT_EQ(r.Pregunta[0], "¿Pregunta 1?");
    EXPECT_EQ(r.Pregunta[4], std::string(197, 'a') + "¿é?");
    EXPECT_EQ(r.Respuesta[IndiceRespuesta(3, 2)], "Respuesta 3.2");
    EXPECT_EQ(r.Respuesta[IndiceRespuesta(10, 4)], "Respuesta 10.4");
    EXPECT_EQ(r.Respuesta[IndiceRespuesta(4, 2)], std::string(200, 'x'));
    // Fixture keys by example: question 1 → 2, question 4 → 1, question 5 → 2.
    for (int q = 1; q <= 10; ++q) EXPECT_EQ(r.Correcta[q - 1], q % 4 + 1);
}

TEST(FuentePreguntas, RechazaFuentesMalFormadas) {
    struct Caso {
        const char* Nombre;
        std::function<void(Fuente&)> Cambio;
        std::vector<std::string> Errores;
    };
    const std::string c = "capitulo07.txt:";
    // Errors carry the file name and the source line where each was found: a missing answer and
    // none or several marked answers point at the question's line (8 for question 2, 26 for
    // question 5), while a bad answer or question text points at its own line. Count errors carry
    // no line.
    const Caso casos[] = {
        {"falta una respuesta",
         [](Fuente& f) { f.erase(f.begin() + LineaR(2, 4) - 1); },
         {c + "8: capítulo 7, pregunta 2: falta la respuesta 4"}},
        {"respuesta vacia",
         [](Fuente& f) { Linea(f, LineaR(3, 1)) = "1:"; },
         {c + "15: capítulo 7, pregunta 3: la respuesta 1 está vacía"}},
        {"ninguna correcta",
         [](Fuente& f) { Linea(f, LineaR(5, 2)).erase(0, 1); },
         {c + "26: capítulo 7, pregunta 5: ninguna respuesta está marcada con «*» como correcta"}},
        {"varias correctas",
         [](Fuente& f) { Linea(f, LineaR(5, 4)).insert(0, "*"); },
         {c + "26: capítulo 7, pregunta 5: hay varias respuestas marcadas con «*» como correctas"}},
        {"pregunta larga",
         [](Fuente& f) { Linea(f, LineaP(6)) = "P: " + std::string(201, 'x'); },
         {c + "32: capítulo 7, pregunta 6: la pregunta tiene 201 caracteres (máximo 200)"}},
        {"respuesta larga con acentos",
         [](Fuente& f) {
             // "ñóñóñ" counts as five characters, so 150 + 5 + 50 = 205, not the byte count.
             Linea(f, LineaR(6, 4)) = "4: " + std::string(150, 'x') + "ñóñóñ" + std::string(50, 'x');
         },
         {c + "36: capítulo 7, pregunta 6: la respuesta 4 tiene 205 caracteres (máximo 200)"}},
        {"fuera de windows-1252",
         [](Fuente& f) { Linea(f, LineaR(7, 1)) = "1: Oferta → demanda"; },
         {c + "39: capítulo 7, pregunta 7: la respuesta 1 tiene caracteres que no existen en Windows-1252"}},
        {"nueve preguntas",
         [](Fuente& f) { f.resize(f.size() - 6); },
         {"capitulo07.txt: capítulo 7: tiene 9 preguntas (deben ser 10)"}},
        {"once preguntas",
         [](Fuente& f) {
             // The row above drops the last six lines, i.e. question 10 and the blank before it;
             // here the same six lines add an eleventh well-formed question, so only the count is
             // reported.
             f.insert(f.end(), {"", "P: ¿Otra?", "*1: a", "2: b", "3: c", "4: d"});
         },
         {"capitulo07.txt: capítulo 7: tiene 11 preguntas (deben ser 10)"}},
        {"quinta respuesta",
         [](Fuente& f) { f.insert(f.begin() + 6, "5: Otra"); },
         {c + "7: línea no reconocida: «5: Otra»"}},
        {"respuesta repetida",
         [](Fuente& f) { Linea(f, LineaR(8, 3)) = "2: Otra vez"; },
         {c + "47: capítulo 7, pregunta 8: la respuesta 2 está repetida",
          c + "44: capítulo 7, pregunta 8: falta la respuesta 3"}},
        {"respuesta antes de la pregunta",
         [](Fuente& f) { f.insert(f.begin() + 1, "1: Suelta"); },
         {c + "2: línea no reconocida: «1: Suelta»"}},
    };
    for (const Caso& caso : casos) {
        Fuente f = Capitulo();
        caso.Cambio(f);
        RegistroCapitulo r;
        std::vector<std::string> errores;
        // LeerFuenteCapitulo must return false and produce exactly the listed errors, in that
        // order.
        EXPECT_FALSE(LeerFuenteCapitulo(Texto(f), 7, "capitulo07.txt", r, errores)) << caso.Nombre;
        EXPECT_EQ(errores, caso.Errores) << caso.Nombre;
    }
}

// A sound bank of eight chapters: unrelated question texts, a short correct answer, and keys that
// follow no pattern (questions 1 and 2 carry the chapter number in base 4, then "34123412").
std::vector<RegistroCapitulo> Banco() {
    // Eight chapters; each question is 40 letters from a fixed linear congruential sequence, so
    // every run builds the same bank.
    std::vector<RegistroCapitulo> banco(8);
    unsigned semilla = 12345;
    for (size_t c = 1; c <= banco.size(); ++c) {
        RegistroCapitulo& r = banco[c - 1];
        // Chapter c gives the digits (c−1)/4+1 and (c−1)%4+1: chapter 3 → "13", chapter 7 → "23",
        // chapter 8 → "24", each followed by "34123412". Chapter 8's keys 2,4,3,4,1,2,3,4,1,2 hold
        // three 2s, so setting questions 3 and 4 to 2 makes five.
        const std::string claves =
            std::to_string((c - 1) / 4 + 1) + std::to_string((c - 1) % 4 + 1) + "34123412";
        for (int q = 1; q <= 10; ++q) {
            for (int letra = 0; letra < 40; ++letra) {
                semilla = semilla * 1103515245 + 12345;
                r.Pregunta[q - 1] += (char)('a' + (semilla >> 16) % 26);
            }
            r.Correcta[q - 1] = (std::int16_t)(claves[q - 1] - '0');
            for (int a = 1; a <= 4; ++a)
                r.Respuesta[IndiceRespuesta(q, a)] = a == r.Correcta[q - 1] ? "Sí." : "Otra respuesta.";
        }
    }
    return banco;
}

void Correcta(RegistroCapitulo& r, int q, const std::string& texto) {
    r.Respuesta[IndiceRespuesta(q, r.Correcta[q - 1])] = texto;
}

// Answer `a` of question q counted from the correct one: 0 is the correct answer, 1 to 3 the others.
std::string& Opcion(RegistroCapitulo& r, int q, int a) {
    // Example: with correct answer 3 and a = 2, (2 + 2) % 4 + 1 = 1.
    return r.Respuesta[IndiceRespuesta(q, (r.Correcta[q - 1] - 1 + a) % 4 + 1)];
}

// Puts an absolute word in the correct answers of `correctas` questions and in one wrong answer
// of `otras` questions, spread over the chapters.
void Absolutas(std::vector<RegistroCapitulo>& b, int correctas, int otras) {
    // Item i goes to chapter i % 8, question i / 8 + 1; with 12 items that is question 1 of all
    // eight chapters, then question 2 of chapters 1 to 4. Correct answers get "Sí, siempre."; the
    // rest put "Nunca más." in option 2.
    for (int i = 0; i < correctas + otras; ++i)
        Opcion(b[i % 8], i / 8 + 1, i < correctas ? 0 : 2) = i < correctas ? "Sí, siempre." : "Nunca más.";
}

TEST(ComprobarBanco, RechazaLoQueDelataLaRespuesta) {
    struct Caso {
        const char* Nombre;
        std::function<void(std::vector<RegistroCapitulo>&)> Cambio;
        std::vector<std::string> Errores;
    };
    // In the sound bank, questions 1–4 use all four positions in chapter 2 (1,2,3,4) and chapter 5
    // (2,1,3,4); giving chapter 1 the keys 2,1,4,3 makes a third chapter, over the limit of 2.
    const Caso casos[] = {
        {"banco sano", [](std::vector<RegistroCapitulo>&) {}, {}},
        {"pregunta copiada con otras mayúsculas, acentos y signos",
         [](std::vector<RegistroCapitulo>& b) {
             // The two texts differ only in case, accents, punctuation and a leading "Y", and the
             // later question is the one reported.
             b[1].Pregunta[7] =
                 "¿Qué estrategia sigue una empresa que vende sus productos actuales en mercados nuevos?";
             b[4].Pregunta[2] =
                 "Y ¿QUE ESTRATEGIA sigue una empresa que vende sus productos actuales... en mercados nuevos";
         },
         {"capítulo 5, pregunta 3: casi igual que la pregunta 8 del capítulo 2"}},
        {"la más larga, empates incluidos, aprueba un capítulo",
         [](std::vector<RegistroCapitulo>& b) {
             // Questions 1–4 get a longest correct answer; question 5's correct answer now ties
             // the wrong ones in length, and that tie brings the count to 5.
             for (int q = 1; q <= 4; ++q) Correcta(b[2], q, "La respuesta más larga con diferencia.");
             Correcta(b[2], 5, "Otra respuesta.");
         },
         {"capítulo 3: la respuesta correcta es una de las más largas en 5 preguntas; quien elija siempre "
          "la más larga aprueba"}},
        {"la más larga en más de un tercio del banco",
         [](std::vector<RegistroCapitulo>& b) {
             // Four per chapter stays below the chapter limit, but 8 × 4 = 32 of 80 exceeds the
             // bank ceiling of 26.
             for (RegistroCapitulo& r : b)
                 for (int q = 1; q <= 4; ++q) Correcta(r, q, "La respuesta más larga con diferencia.");
         },
         {"la respuesta correcta es la más larga en 32 de 80 preguntas (máximo 26)"}},
        {"dos capítulos con las mismas claves",
         [](std::vector<RegistroCapitulo>& b) { b[6].Correcta = b[2].Correcta; },
         {"capítulos 3 y 7: la misma secuencia de respuestas correctas (1334123412)"}},
        {"siempre el mismo número aprueba",
         [](std::vector<RegistroCapitulo>& b) { b[7].Correcta[2] = b[7].Correcta[3] = 2; },
         {"capítulo 8: la respuesta 2 es la correcta en 5 preguntas; quien conteste siempre 2 aprueba"}},
        {"preguntas 1 a 4 en las cuatro posiciones en demasiados capítulos",
         [](std::vector<RegistroCapitulo>& b) { b[0].Correcta = {2, 1, 4, 3, 1, 2, 3, 4, 1, 2}; },
         {"las preguntas 1 a 4 tienen por respuestas correctas las cuatro posiciones en 3 capítulos (máximo "
          "2)"}},
        {"una sola respuesta con justificación",
         [](std::vector<RegistroCapitulo>& b) {
             // In each question only one option carries ", porque" or ", ya que", a wrong one in
             // chapter 4 and the correct one in chapter 5, and both are reported.
             Opcion(b[3], 6, 2) = "Otra, porque sí.";
             Opcion(b[4], 2, 0) = "Sí, ya que es así.";
         },
         {"capítulo 4, pregunta 6: solo una respuesta lleva una justificación («, porque…»), que la delata",
          "capítulo 5, pregunta 2: solo una respuesta lleva una justificación («, porque…»), que la delata"}},
        {"justificación en todas las respuestas y razones sin coma",
         [](std::vector<RegistroCapitulo>& b) {
             // A justification in all four options, or a reason not introduced by a comma, gives
             // nothing away.
             for (int a = 0; a < 4; ++a) Opcion(b[3], 6, a) = "Sí, porque " + std::to_string(a) + ".";
             Opcion(b[4], 2, 1) = "Porque lo dice la ley.";
         },
         {}},
        {"absolutas en un sexto de las respuestas correctas", [](auto& b) { Absolutas(b, 2, 10); }, {}},
        {"absolutas casi solo en las incorrectas",
         [](auto& b) { Absolutas(b, 1, 11); },
         {"respuestas con palabras absolutas («siempre», «único», «todos»…): 12, de ellas correctas: 1 "
          "(deben "
          "ser entre 2 y 6)"}},
        {"absolutas sobre todo en las correctas",
         [](auto& b) { Absolutas(b, 4, 2); },
         {"respuestas con palabras absolutas («siempre», «único», «todos»…): 6, de ellas correctas: 4 (deben "
          "ser entre 1 y 3)"}},
    };
    // The absolute-word rows rest on these counts: 12 such answers (one "Sí, siempre." and eleven
    // "Nunca más.") allow 2 to 6 correct ones, and 6 allow 1 to 3.
    for (const Caso& caso : casos) {
        std::vector<RegistroCapitulo> banco = Banco();
        caso.Cambio(banco);
        std::vector<std::string> errores;
        // ComprobarBanco returns true exactly when no error is expected.
        EXPECT_EQ(ComprobarBanco(banco, errores), caso.Errores.empty()) << caso.Nombre;
        EXPECT_EQ(errores, caso.Errores) << caso.Nombre;
    }
}

}  // namespace
