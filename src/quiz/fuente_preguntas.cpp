/*
 * Turns the plain-text source of one chapter into a RegistroCapitulo, and checks a whole bank for
 * cues that let a student pass without knowing the subject. LectorCapitulo is fed one line at a
 * time: a "P:" line opens a question, and lines "1:" to "4:" (optionally led by "*" for the
 * correct one) fill its answers. Terminar then checks counts and texts and fills the record only
 * when no error was recorded; every message carries the source name and line. ComprobarBanco runs
 * four bank-wide checks: near-duplicate questions, the length of the correct answer, the positions
 * of the correct answers, and wording cues.
 */
#include "quiz/fuente_preguntas.h"

#include <algorithm>
#include <cctype>

#include "contenidos/texto_contenido.h"
#include "shell/cp1252.h"

namespace {

// A question or an answer as read, with its line for the messages (0: not read).
struct TextoFuente {
    // A zero line number is how missing answers are found in Comprobar and repeated ones in Linea.
    int Linea = 0;
    std::string Texto;
};

struct PreguntaFuente {
    TextoFuente Pregunta;
    std::array<TextoFuente, 4> Respuesta;
    // Correctas counts the starred answers so that none and several can each be reported; Correcta
    // keeps the last starred answer number.
    int Correctas = 0;
    int Correcta = 0;
};

class LectorCapitulo {
public:
    LectorCapitulo(int capitulo, const std::string& origen, std::vector<std::string>& errores)
        : capitulo_(capitulo), origen_(origen), errores_(errores) {}

    void Linea(int numero, const std::string& linea) {
        // Comment and blank lines are skipped; "#" counts only as the very first character of the
        // line.
        if (linea.starts_with("#") || SinEspacios(linea).empty()) return;
        if (linea.starts_with("P:")) {
            // Answer lines that follow belong to the question opened last.
            preguntas_.emplace_back().Pregunta = {numero, SinEspacios(linea.substr(2))};
            return;
        }
        const bool correcta = linea.starts_with("*");
        const std::string resto = linea.substr(correcta ? 1 : 0);
        // Nothing may come between the optional "*", the digit and the colon: "*3: texto" is
        // answer 3 marked correct, while " 3: texto" or "5: texto" is an unrecognized line.
        const bool esRespuesta = resto.size() >= 2 && resto[0] >= '1' && resto[0] <= '4' && resto[1] == ':';
        // An answer line that comes before any "P:" line has no question to belong to.
        if (!esRespuesta || preguntas_.empty()) {
            Error(numero, "línea no reconocida: «" + linea + "»");
            return;
        }
        PreguntaFuente& p = preguntas_.back();
        const int a = resto[0] - '0';
        // A second line for the same answer number is reported and dropped, so the first text
        // stays.
        if (p.Respuesta[a - 1].Linea != 0) {
            Error(numero, Quien(preguntas_.size()) + "la respuesta " + std::to_string(a) + " está repetida");
            return;
        }
        p.Respuesta[a - 1] = {numero, SinEspacios(resto.substr(2))};
        if (correcta) {
            ++p.Correctas;
            p.Correcta = a;
        }
    }

    bool Terminar(RegistroCapitulo& registro) {
        // A wrong question count is reported, but the questions that were read are still checked,
        // so all the messages come out together.
        if (preguntas_.size() != PreguntasPorCapitulo)
            errores_.push_back(origen_ + ": capítulo " + std::to_string(capitulo_) + ": tiene " +
                               std::to_string(preguntas_.size()) + " preguntas (deben ser 10)");
        for (size_t i = 0; i < preguntas_.size(); ++i) Comprobar(i + 1, preguntas_[i]);
        // Getting past this test means no error was recorded, including the count check, so
        // preguntas_ holds exactly 10 entries for the loop below.
        if (!errores_.empty()) return false;
        for (int q = 1; q <= PreguntasPorCapitulo; ++q) {
            const PreguntaFuente& p = preguntas_[q - 1];
            registro.Pregunta[q - 1] = p.Pregunta.Texto;
            for (int a = 1; a <= 4; ++a) registro.Respuesta[IndiceRespuesta(q, a)] = p.Respuesta[a - 1].Texto;
            registro.Correcta[q - 1] = (std::int16_t)p.Correcta;
        }
        return true;
    }

private:
    void Comprobar(size_t q, const PreguntaFuente& p) {
        // Messages about a missing answer or about the stars point at the question's own line,
        // since those problems have no line of their own.
        const int linea = p.Pregunta.Linea;
        ComprobarTexto(p.Pregunta, Quien(q) + "la pregunta ");
        for (int a = 1; a <= 4; ++a) {
            if (p.Respuesta[a - 1].Linea == 0)
                Error(linea, Quien(q) + "falta la respuesta " + std::to_string(a));
            else
                ComprobarTexto(p.Respuesta[a - 1], Quien(q) + "la respuesta " + std::to_string(a) + " ");
        }
        if (p.Correctas == 0) Error(linea, Quien(q) + "ninguna respuesta está marcada con «*» como correcta");
        if (p.Correctas > 1) Error(linea, Quien(q) + "hay varias respuestas marcadas con «*» como correctas");
    }

    void ComprobarTexto(const TextoFuente& t, const std::string& que) {
        const std::string problema =
            t.Texto.empty() ? "está vacía" : ProblemaTexto(t.Texto, LargoTextoPregunta);
        if (!problema.empty()) Error(t.Linea, que + problema);
    }

    std::string Quien(size_t q) const {
        return "capítulo " + std::to_string(capitulo_) + ", pregunta " + std::to_string(q) + ": ";
    }

    void Error(int linea, const std::string& texto) {
        errores_.push_back(origen_ + ":" + std::to_string(linea) + ": " + texto);
    }

    int capitulo_;
    std::string origen_;
    std::vector<std::string>& errores_;
    std::vector<PreguntaFuente> preguntas_;
};

}  // namespace

bool LeerFuenteCapitulo(const std::string& texto, int capitulo, const std::string& origen,
                        RegistroCapitulo& registro, std::vector<std::string>& errores) {
    // The messages are gathered in a fresh vector so that Terminar's empty test sees only this
    // chapter's, not those already in the caller's list; they are appended afterwards.
    std::vector<std::string> propios;
    LectorCapitulo lector(capitulo, origen, propios);
    const std::vector<std::string> lineas = Lineas(texto);
    // Line numbers start at 1, as in an editor.
    for (size_t i = 0; i < lineas.size(); ++i) lector.Linea((int)i + 1, lineas[i]);
    const bool bien = lector.Terminar(registro);
    errores.insert(errores.end(), propios.begin(), propios.end());
    return bien;
}

namespace {

// Two question texts whose similarity reaches this are the same question asked twice.
constexpr double SemejanzaMaxima = 0.75;

// The text lower-cased, without accents, with every run of other characters than letters and
// digits turned into one space.
std::string TextoComparable(const std::string& utf8) {
    // Windows-1252 letters 0xC0..0xFF without their accents, lower case; a blank is no letter.
    static const char Base[] = "aaaaaaaceeeeiiiidnooooo ouuuuytsaaaaaaaceeeeiiiidnooooo ouuuuyty";
    std::string texto;
    for (unsigned char c : Utf8ACp1252(utf8)) {
        char letra = ' ';
        // isalnum and tolower work on the Windows-1252 byte; in the default C locale only ASCII
        // letters and digits pass here.
        if (std::isalnum(c)) letra = (char)std::tolower(c);
        // Bytes from 0xC0 up are looked up in Base instead, and an entry that is a blank acts as a
        // separator.
        if (c >= 0xC0) letra = Base[c - 0xC0];
        // A blank is appended only after a non-blank, so runs collapse and leading ones vanish: "
        // The 4P's!" becomes "the 4p s" once SinEspaciosFinales drops the last blank.
        if (letra != ' ' || (!texto.empty() && texto.back() != ' ')) texto += letra;
    }
    return SinEspaciosFinales(texto);
}

// 1 minus the edit distance over the length of the longer text: 1 for equal texts.
double Semejanza(const std::string& a, const std::string& b) {
    const size_t largo = std::max(a.size(), b.size());
    // Two empty texts count as equal.
    if (largo == 0) return 1;
    // The edit distance is at least the difference in length, so when the shorter text is under
    // 0.75 of the longer one the similarity cannot reach the limit and the table is skipped.
    if ((double)std::min(a.size(), b.size()) / largo < SemejanzaMaxima) return 0;
    // Two rows of the edit-distance table roll along, and after each swap anterior holds the last
    // row computed; "casa" against "cosa" gives distance 1 and similarity 0.75, which counts as a
    // repeat.
    std::vector<size_t> anterior(b.size() + 1), actual(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) anterior[j] = j;
    for (size_t i = 1; i <= a.size(); ++i) {
        actual[0] = i;
        for (size_t j = 1; j <= b.size(); ++j)
            actual[j] =
                std::min({anterior[j] + 1, actual[j - 1] + 1, anterior[j - 1] + (a[i - 1] != b[j - 1])});
        std::swap(anterior, actual);
    }
    return 1 - (double)anterior[b.size()] / largo;
}

void ComprobarRepetidas(const std::vector<RegistroCapitulo>& capitulos, std::vector<std::string>& errores) {
    struct Texto {
        size_t Capitulo;
        int Pregunta;
        std::string Comparable;
    };
    std::vector<Texto> textos;
    for (size_t c = 1; c <= capitulos.size(); ++c)
        for (int q = 1; q <= PreguntasPorCapitulo; ++q)
            textos.push_back({c, q, TextoComparable(capitulos[c - 1].Pregunta[q - 1])});
    // Every pair is compared once, the later question being reported against the earlier one; 22
    // chapters give 220 questions and 24,090 pairs.
    for (size_t i = 0; i < textos.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (Semejanza(textos[i].Comparable, textos[j].Comparable) >= SemejanzaMaxima)
                errores.push_back("capítulo " + std::to_string(textos[i].Capitulo) + ", pregunta " +
                                  std::to_string(textos[i].Pregunta) + ": casi igual que la pregunta " +
                                  std::to_string(textos[j].Pregunta) + " del capítulo " +
                                  std::to_string(textos[j].Capitulo));
}

// How many answers of question q are longer than the correct one, and how many as long.
struct LargoCorrecta {
    int MasLargas = 0;
    int IgualDeLargas = 0;
};

LargoCorrecta CompararLargos(const RegistroCapitulo& r, int q) {
    // Lengths are Windows-1252 bytes of the trimmed answer, so an accented letter counts as one
    // character.
    auto largo = [&](int a) { return Utf8ACp1252(SinEspacios(r.Respuesta[IndiceRespuesta(q, a)])).size(); };
    const int correcta = r.Correcta[q - 1];
    LargoCorrecta l;
    for (int a = 1; a <= 4; ++a) {
        if (a == correcta) continue;
        l.MasLargas += largo(a) > largo(correcta);
        l.IgualDeLargas += largo(a) == largo(correcta);
    }
    return l;
}

void ComprobarLargos(const std::vector<RegistroCapitulo>& capitulos, std::vector<std::string>& errores) {
    int laMasLarga = 0;
    for (size_t c = 1; c <= capitulos.size(); ++c) {
        int entreLasMasLargas = 0;
        for (int q = 1; q <= PreguntasPorCapitulo; ++q) {
            const LargoCorrecta l = CompararLargos(capitulos[c - 1], q);
            // laMasLarga counts questions where the correct answer is strictly the longest;
            // entreLasMasLargas also counts those where it ties for longest.
            laMasLarga += l.MasLargas == 0 && l.IgualDeLargas == 0;
            entreLasMasLargas += l.MasLargas == 0;
        }
        // A student who always picks the longest answer gets this many questions right, which is
        // enough to pass the chapter.
        if (entreLasMasLargas >= AciertosParaAprobar)
            errores.push_back(
                "capítulo " + std::to_string(c) + ": la respuesta correcta es una de las más largas en " +
                std::to_string(entreLasMasLargas) + " preguntas; quien elija siempre la más larga aprueba");
    }
    const int preguntas = (int)capitulos.size() * PreguntasPorCapitulo;
    // Bank-wide, the correct answer may be strictly the longest in at most a third of the
    // questions, rounded down: 73 of 220.
    if (laMasLarga > preguntas / 3)
        errores.push_back("la respuesta correcta es la más larga en " + std::to_string(laMasLarga) + " de " +
                          std::to_string(preguntas) + " preguntas (máximo " + std::to_string(preguntas / 3) +
                          ")");
}

void ComprobarPosiciones(const std::vector<RegistroCapitulo>& capitulos, std::vector<std::string>& errores) {
    std::vector<std::string> secuencias;
    int primerasEnOrdenCualquiera = 0;
    for (size_t c = 1; c <= capitulos.size(); ++c) {
        std::string secuencia;
        // The correct numbers are joined as digits, e.g. "2413132424", both to compare chapters
        // and to count each position.
        for (std::int16_t correcta : capitulos[c - 1].Correcta) secuencia += std::to_string(correcta);
        for (size_t otro = 1; otro < c; ++otro)
            if (secuencias[otro - 1] == secuencia)
                errores.push_back("capítulos " + std::to_string(otro) + " y " + std::to_string(c) +
                                  ": la misma secuencia de respuestas correctas (" + secuencia + ")");
        secuencias.push_back(secuencia);
        for (char posicion : std::string("1234")) {
            const int veces = (int)std::count(secuencia.begin(), secuencia.end(), posicion);
            // Always answering this position gets this many questions of the chapter right, which
            // is enough to pass.
            if (veces >= AciertosParaAprobar)
                errores.push_back("capítulo " + std::to_string(c) + ": la respuesta " + posicion +
                                  " es la correcta en " + std::to_string(veces) +
                                  " preguntas; quien conteste siempre " + posicion + " aprueba");
        }
        // Sorting the first four digits tests whether questions 1 to 4 use each position once:
        // "3142" sorts to "1234".
        std::string primeras = secuencia.substr(0, 4);
        std::sort(primeras.begin(), primeras.end());
        primerasEnOrdenCualquiera += primeras == "1234";
    }
    // At most a quarter of the chapters, rounded down, may show that pattern: 5 of 22.
    const int maximo = (int)capitulos.size() / 4;
    if (primerasEnOrdenCualquiera > maximo)
        errores.push_back("las preguntas 1 a 4 tienen por respuestas correctas las cuatro posiciones en " +
                          std::to_string(primerasEnOrdenCualquiera) + " capítulos (máximo " +
                          std::to_string(maximo) + ")");
}

// An explanation tied to an answer (", porque …"); the comma keeps out answers that are reasons.
bool Justificada(const std::string& respuesta) {
    std::string texto = respuesta;
    // Only ASCII letters change case here, which is enough because every connective is plain
    // ASCII.
    for (char& c : texto) c = (char)std::tolower((unsigned char)c);
    for (const char* nexo : {", porque", ", ya que", ", puesto que"})
        if (texto.find(nexo) != std::string::npos) return true;
    return false;
}

bool ConPalabraAbsoluta(const std::string& respuesta) {
    static const char* const Absolutas[] = {"siempre", "nunca",   "jamas",      "unico",         "unica",
                                            "unicos",  "unicas",  "unicamente", "todos",         "todas",
                                            "ningun",  "ninguno", "ninguna",    "exclusivamente"};
    // Padding with blanks lets a word match at the start and at the end as a whole word only;
    // TextoComparable has already lowered the case and dropped the accents, so "Único" matches
    // "unico".
    const std::string texto = " " + TextoComparable(respuesta) + " ";
    for (const char* palabra : Absolutas)
        if (texto.find(" " + std::string(palabra) + " ") != std::string::npos) return true;
    return false;
}

// Two cues of wording that point to an answer without knowing the subject:
// - an explanation that only one option of a question carries makes that option stand out, so
//   none is allowed;
// - absolute words ("siempre", "único", "todos"…) that sit mostly in wrong answers teach students
//   to discard them: a word with no bias is in a correct answer one time in four, and the correct
//   answers must hold at least one in six (rounded down) and at most one in two (rounded up) of
//   the answers with an absolute word.
void ComprobarPistas(const std::vector<RegistroCapitulo>& capitulos, std::vector<std::string>& errores) {
    int conAbsoluta = 0, correctasConAbsoluta = 0;
    for (size_t c = 1; c <= capitulos.size(); ++c)
        for (int q = 1; q <= PreguntasPorCapitulo; ++q) {
            const RegistroCapitulo& r = capitulos[c - 1];
            int justificadas = 0;
            for (int a = 1; a <= 4; ++a) {
                const std::string& respuesta = r.Respuesta[IndiceRespuesta(q, a)];
                justificadas += Justificada(respuesta);
                if (!ConPalabraAbsoluta(respuesta)) continue;
                ++conAbsoluta;
                correctasConAbsoluta += a == r.Correcta[q - 1];
            }
            // Exactly one answer with an explanation is reported; two or more, or none, pass.
            if (justificadas == 1)
                errores.push_back(
                    "capítulo " + std::to_string(c) + ", pregunta " + std::to_string(q) +
                    ": solo una respuesta lleva una justificación («, porque…»), que la delata");
        }
    // With 30 answers holding an absolute word, between 5 and 15 of them must be correct; with 7,
    // between 1 and 4.
    const int minimo = conAbsoluta / 6, maximo = (conAbsoluta + 1) / 2;
    if (correctasConAbsoluta < minimo || correctasConAbsoluta > maximo)
        errores.push_back(
            "respuestas con palabras absolutas («siempre», «único», «todos»…): " +
            std::to_string(conAbsoluta) + ", de ellas correctas: " + std::to_string(correctasConAbsoluta) +
            " (deben ser entre " + std::to_string(minimo) + " y " + std::to_string(maximo) + ")");
}

}  // namespace

bool ComprobarBanco(const std::vector<RegistroCapitulo>& capitulos, std::vector<std::string>& errores) {
    const size_t antes = errores.size();
    ComprobarRepetidas(capitulos, errores);
    ComprobarLargos(capitulos, errores);
    ComprobarPosiciones(capitulos, errores);
    ComprobarPistas(capitulos, errores);
    // Only the messages added by these four checks count, so errors already in the list do not
    // make the bank fail.
    return errores.size() == antes;
}
