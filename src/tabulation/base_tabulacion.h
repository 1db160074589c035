#pragma once
#include <string>
#include <vector>

// The database of the cross-tabulation exercise: a questionnaire of up to 20 questions with 2 to 9
// coded answers each, the answers of up to 2,000 respondents, and its ".tab" file.
constexpr int MaxVariables = 20;
constexpr int MinRespuestas = 2;
constexpr int MaxRespuestas = 9;
constexpr int MaxCasos = 2000;

struct BaseTabulacion {
    BaseTabulacion();

    // Texts are UTF-8; indexes are 1-based as the window numbers them.
    std::string& Pregunta(int q) { return TextoPregunta[size_t(q)]; }
    const std::string& Pregunta(int q) const { return TextoPregunta[size_t(q)]; }
    std::string& Respuesta(int k, int q) { return TextoRespuesta[size_t(k)][size_t(q)]; }
    const std::string& Respuesta(int k, int q) const { return TextoRespuesta[size_t(k)][size_t(q)]; }
    int Respuestas(int q) const { return NumRespuestas[size_t(q)]; }
    // The code of question v in case c, as one byte of the file ("1".."9"; a space when empty).
    char Codigo(int c, int v) const;

    int NumVariables = 0;
    int NumCasos = 0;
    std::vector<std::string> TextoPregunta;                // 0..20, [0] unused
    std::vector<int> NumRespuestas;                        // 0..20, all 2 at first
    std::vector<std::vector<std::string>> TextoRespuesta;  // [answer 0..9][question 0..20]
    // One line a case (NumCasos of them), character v − 1 the code of question v, read by
    // position; a line may be shorter than NumVariables (the missing answers are empty).
    std::vector<std::string> Casos;
};

// The file's reading: `Base` holds what was read, as far as the file goes. A file whose counts
// are out of range (or not whole numbers) is refused: `Error` explains why and `Base` is unused.
struct LecturaTabulacion {
    BaseTabulacion Base;
    std::string Error;
    bool Completa = false;
    int CasosLeidos = 0;
};
LecturaTabulacion LeerTabulacion(const std::string& bytes);
// The message for a file that ended before its last case (the "incompleto" message), or "".
std::string AvisoLectura(const LecturaTabulacion& l);

// The ".tab" file: Windows-1252, CR LF lines, case lines exactly NumVariables wide.
std::string EscribirTabulacion(const BaseTabulacion& base);

inline const char* const FiltroTabulacion = "Tabulación  (*.tab) |*.tab";
