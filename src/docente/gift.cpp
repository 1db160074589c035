/*
 * Converts the question bank to and from GIFT text, and to and from the bank file. BancoAGift
 * writes each chapter as a category line followed by its ten questions, escaping every text with
 * Escapar. LeerGift goes the other way: Bloques splits the text into question blocks and records
 * the category each one follows. LeerPregunta parses one block into a text, four answers and the
 * correct one, using Buscar and Desescapar so that backslash escapes are honoured. LeerGift then
 * places each question by category and count, or by running order, and collects every fault with
 * its line. CodificarBanco and LeerBanco move the chapters through CodificarCapitulo and
 * LeerCapitulo.
 */
#include "docente/gift.h"

#include "docente/lista_alumnos.h"
#include "contenidos/texto_contenido.h"

namespace {

// The number of questions a file without any "$CATEGORY:" line must hold, read in order.
constexpr int TotalPreguntas = NumCapitulos * PreguntasPorCapitulo;

std::string Escapar(const std::string& texto) {
    // A text that starts like a format mark ("[html]") is kept whole behind the plain one.
    std::string r = texto.rfind('[', 0) == 0 ? "[moodle]" : "";
    for (char c : texto) {
        // A line break is written as the two characters "\n", so a text stays on one line of its
        // block; Desescapar turns them back into a line break.
        if (c == '\n') {
            r += "\\n";
            continue;
        }
        // For example, "a=b {c}" is written as "a\=b \{c\}", so none of these characters can be
        // taken as GIFT syntax when the file is read back.
        if (std::string("~=#{}:\\").find(c) != std::string::npos) r += '\\';
        r += c;
    }
    return r;
}

// The position of the first `c` not escaped by a backslash at or after `desde`, or npos.
size_t Buscar(const std::string& s, const std::string& caracteres, size_t desde = 0) {
    for (size_t k = desde; k < s.size(); ++k) {
        // A backslash skips the character after it, so an escaped "{" or "=" is never returned; in
        // "a\{b{", Buscar(s, "{") returns 4, not 2.
        if (s[k] == '\\') {
            ++k;
            continue;
        }
        if (caracteres.find(s[k]) != std::string::npos) return k;
    }
    return std::string::npos;
}

std::string Desescapar(const std::string& s) {
    std::string r;
    for (size_t k = 0; k < s.size(); ++k) {
        // "\n" becomes a line break and any other escaped character is kept as itself; a lone
        // backslash at the very end is kept.
        if (s[k] == '\\' && k + 1 < s.size()) {
            ++k;
            r += s[k] == 'n' ? '\n' : s[k];
        } else {
            r += s[k];
        }
    }
    return r;
}

// Only one leading mark is removed. Escapar("[html]x") writes "[moodle][html]x", and this function
// returns "[html]x", so a text that starts with "[" survives the round trip.
std::string SinFormato(std::string s) {
    s = SinEspacios(s);
    for (const char* marca : {"[html]", "[moodle]", "[plain]", "[markdown]"})
        if (s.rfind(marca, 0) == 0) return SinEspacios(s.substr(std::string(marca).size()));
    return s;
}

// A question's block of lines and where it starts.
struct Bloque {
    // The 1-based line of the block's first line, used in the fault messages.
    int Linea;
    std::string Texto;
    int Capitulo;  // 1-based "$CATEGORY:" it follows, 0 when no category came before
};

// One multiple-choice question; "" when it fits the bank, otherwise the fault.
std::string LeerPregunta(const std::string& bloque, std::string& pregunta,
                         std::array<std::string, 4>& respuestas, int& correcta) {
    std::string s = bloque;
    // An optional "::title::" comes before the text and is dropped; the bank does not store it.
    if (s.rfind("::", 0) == 0) {
        const size_t fin = s.find("::", 2);
        if (fin == std::string::npos) return "el título de la pregunta no se cierra con «::».";
        s = s.substr(fin + 2);
    }
    // The first unescaped "{" opens the answers, and the first unescaped "}" after it closes them.
    const size_t abre = Buscar(s, "{");
    const size_t cierra = abre == std::string::npos ? abre : Buscar(s, "}", abre + 1);
    if (abre == std::string::npos || cierra == std::string::npos)
        return "la pregunta no tiene sus respuestas entre «{» y «}».";
    if (!SinEspacios(s.substr(cierra + 1)).empty())
        return "hay texto después de «}»; sólo se admite el texto antes de las respuestas.";
    pregunta = SinEspacios(Desescapar(SinFormato(s.substr(0, abre))));
    if (pregunta.empty()) return "la pregunta no tiene texto.";
    std::string cuerpo = s.substr(abre + 1, cierra - abre - 1);
    // Anything from "####" on is general feedback and is dropped.
    if (const size_t g = cuerpo.find("####"); g != std::string::npos) cuerpo.resize(g);
    std::vector<std::pair<char, std::string>> leidas;
    // Each answer runs from an unescaped "=" or "~" to the next one; "=Sí ~No" yields ('=', "Sí")
    // and ('~', "No").
    for (size_t p = Buscar(cuerpo, "=~"); p != std::string::npos;) {
        const size_t siguiente = Buscar(cuerpo, "=~", p + 1);
        std::string r =
            cuerpo.substr(p + 1, siguiente == std::string::npos ? std::string::npos : siguiente - p - 1);
        // An unescaped "#" starts the answer's own feedback, which is cut off before the answer is
        // stored.
        if (const size_t f = Buscar(r, "#"); f != std::string::npos) r.resize(f);
        if (SinEspacios(r).rfind('%', 0) == 0) return "las respuestas con porcentaje de nota no se admiten.";
        leidas.push_back({cuerpo[p], SinEspacios(Desescapar(SinFormato(r)))});
        p = siguiente;
    }
    if (leidas.size() != 4)
        return "tiene " + std::to_string(leidas.size()) +
               " respuestas; deben ser 4 (una con «=» y tres con «~»).";
    // correcta is 1-based and stays 0 until an answer with "=" is found.
    correcta = 0;
    for (int a = 0; a < 4; ++a) {
        respuestas[size_t(a)] = leidas[size_t(a)].second;
        if (leidas[size_t(a)].first != '=') continue;
        if (correcta) return "tiene más de una respuesta correcta («=»).";
        correcta = a + 1;
    }
    if (!correcta) return "no tiene respuesta correcta («=»).";
    // ProblemaTexto describes a text that does not fit with LargoTextoPregunta; the first fault
    // found, question before answers, is the one returned.
    if (std::string p = ProblemaTexto(pregunta, LargoTextoPregunta); !p.empty())
        return "la pregunta " + p + ".";
    for (int a = 0; a < 4; ++a)
        if (std::string p = ProblemaTexto(respuestas[size_t(a)], LargoTextoPregunta); !p.empty())
            return "la respuesta " + std::to_string(a + 1) + " " + p + ".";
    return "";
}

std::vector<Bloque> Bloques(const std::string& texto, std::vector<int>& lineasCategoria) {
    const std::vector<std::string> lineas = LineasTexto(texto);
    std::vector<Bloque> bloques;
    bool abierto = false;
    for (size_t k = 0; k < lineas.size(); ++k) {
        const std::string l = SinEspacios(lineas[k]);
        // Comment lines are skipped without closing the block, so a "//" line inside a question
        // does not split it.
        if (l.rfind("//", 0) == 0) continue;
        if (l.empty()) {
            abierto = false;
        } else if (l.rfind("$CATEGORY:", 0) == 0) {
            lineasCategoria.push_back(int(k + 1));
            abierto = false;
        } else if (abierto) {
            // Lines that follow without a blank line belong to the same question and are joined
            // with a space.
            bloques.back().Texto += " " + l;
        } else {
            // The chapter is the number of categories seen so far, so questions after the first
            // category get 1, and those before any category get 0.
            bloques.push_back({int(k + 1), l, int(lineasCategoria.size())});
            abierto = true;
        }
    }
    return bloques;
}

}  // namespace

std::string BancoAGift(const std::vector<RegistroCapitulo>& capitulos) {
    std::string t = "// Banco de preguntas de Talvera: " + std::to_string(capitulos.size()) +
                    " capítulos de 10 preguntas con 4 respuestas.\n";
    for (size_t c = 0; c < capitulos.size(); ++c) {
        const RegistroCapitulo& r = capitulos[c];
        t += "\n$CATEGORY: $course$/" + CategoriaCapitulo(int(c + 1)) + "\n";
        for (int q = 1; q <= PreguntasPorCapitulo; ++q) {
            // Each question is named "::Cnn-Pnn::" from its chapter and number, for example
            // "::C03-P07::".
            t += "\n::C" + DosCifras(int(c + 1)) + "-P" + DosCifras(q) +
                 "::" + Escapar(SinEspaciosFinales(r.Pregunta[size_t(q - 1)])) + " {\n";
            for (int a = 1; a <= 4; ++a)
                t += std::string(r.Correcta[size_t(q - 1)] == a ? "=" : "~") +
                     Escapar(SinEspaciosFinales(r.Respuesta[size_t(IndiceRespuesta(q, a))])) + "\n";
            t += "}\n";
        }
    }
    return t;
}

LecturaGift LeerGift(const std::string& texto) {
    LecturaGift l;
    std::vector<int> categorias;
    const std::vector<Bloque> bloques = Bloques(texto, categorias);
    // A single "$CATEGORY:" line switches the whole file to placement by category; otherwise
    // questions are placed by running order.
    const bool conCategorias = !categorias.empty();
    // cuenta[c] counts the questions of category c; slot 0 stays unused, because questions before
    // the first category are refused.
    std::vector<int> cuenta(categorias.size() + 1, 0);
    l.Capitulos.resize(NumCapitulos);
    int orden = 0;
    for (const Bloque& b : bloques) {
        const std::string linea = "línea " + std::to_string(b.Linea) + ": ";
        if (conCategorias && b.Capitulo == 0) {
            l.Errores.push_back(linea + "la pregunta está antes de la primera línea «$CATEGORY:».");
            continue;
        }
        // Without categories, the 23rd question (orden 22) goes to chapter 3 as question 3.
        const int capitulo = conCategorias ? b.Capitulo : orden / PreguntasPorCapitulo + 1;
        // The count and the order advance before the question is parsed, so a faulty question
        // still takes its place and does not also cause a wrong-count fault.
        const int q = conCategorias ? ++cuenta[size_t(b.Capitulo)] : orden % PreguntasPorCapitulo + 1;
        ++orden;
        std::string pregunta;
        std::array<std::string, 4> respuestas;
        int correcta = 0;
        if (const std::string e = LeerPregunta(b.Texto, pregunta, respuestas, correcta); !e.empty()) {
            l.Errores.push_back(linea + e);
            continue;
        }
        // A chapter or question number beyond the bank is not stored; the count checks after the
        // loop report it.
        if (capitulo > NumCapitulos || q > PreguntasPorCapitulo) continue;  // counted below
        RegistroCapitulo& r = l.Capitulos[size_t(capitulo - 1)];
        r.Pregunta[size_t(q - 1)] = pregunta;
        for (int a = 1; a <= 4; ++a) r.Respuesta[size_t(IndiceRespuesta(q, a))] = respuestas[size_t(a - 1)];
        r.Correcta[size_t(q - 1)] = int16_t(correcta);
    }
    for (size_t c = 1; c < cuenta.size(); ++c)
        if (cuenta[c] != PreguntasPorCapitulo)
            l.Errores.push_back("línea " + std::to_string(categorias[c - 1]) + ": la categoría tiene " +
                                std::to_string(cuenta[c]) + " preguntas; deben ser 10.");
    if (conCategorias && categorias.size() != size_t(NumCapitulos))
        l.Errores.push_back("línea " + std::to_string(categorias.back()) + ": el fichero tiene " +
                            std::to_string(categorias.size()) +
                            " categorías; deben ser 22, una por capítulo.");
    if (!conCategorias && orden != TotalPreguntas)
        l.Errores.push_back("línea " + std::to_string(bloques.empty() ? 1 : bloques.back().Linea) +
                            ": el fichero tiene " + std::to_string(orden) +
                            " preguntas; deben ser 220 (22 capítulos de 10).");
    return l;
}

std::string DosCifras(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

std::string CategoriaCapitulo(int capitulo) { return "Talvera/Capítulo " + DosCifras(capitulo); }

std::string CodificarBanco(const std::vector<RegistroCapitulo>& capitulos) {
    std::string bytes;
    for (const RegistroCapitulo& r : capitulos) bytes += CodificarCapitulo(r);
    return bytes;
}

std::string LeerBanco(const std::string& ruta, std::vector<RegistroCapitulo>& capitulos) {
    // Every chapter is reset first, so a failed read leaves no data from an earlier bank.
    capitulos.assign(NumCapitulos, {});
    // Reading stops at the first chapter that cannot be read, and its reason is returned.
    for (int c = 1; c <= NumCapitulos; ++c) switch (LeerCapitulo(ruta, c, capitulos[size_t(c - 1)])) {
            case LecturaCapitulo::SinFichero:
                return "no se puede abrir el fichero «" + ruta + "».";
            case LecturaCapitulo::SinRegistro:
                return "el fichero «" + ruta + "» no contiene el capítulo " + std::to_string(c) + ".";
            case LecturaCapitulo::Leido:
                break;
        }
    return "";
}
