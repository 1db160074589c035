/*
 * Builds Moodle XML quiz text. Each question element is put together from Comun, which writes the
 * name, statement, feedback and grading fields that both kinds share. Multiple adds the four
 * answers of a bank question, taking its feedback from the glossary. Categoria writes the category
 * pseudo-question that files the questions after it. BancoAMoodle and NumericasAMoodle put these
 * between Cabecera and Pie.
 */
#include "docente/moodle_xml.h"

#include "docente/concepto_glosario.h"
#include "docente/gift.h"
#include "contenidos/texto_contenido.h"
#include "shell/formato.h"

namespace {

// An element holding text; `html` puts it in a CDATA section (escaped HTML cannot hold "]]>").
std::string Texto(const std::string& texto, bool html = true) {
    // Plain texts, such as names and category paths, are escaped with entities instead of using
    // CDATA.
    if (!html) return "<text>" + TextoHtml(texto) + "</text>";
    return "<text><![CDATA[" + texto + "]]></text>";
}

std::string Parrafo(const std::string& texto) { return "<p>" + TextoHtml(texto) + "</p>"; }

std::string Categoria(const std::string& ruta) {
    return "  <question type=\"category\">\n    <category>" + Texto("$course$/" + ruta, false) +
           "</category>\n  </question>\n";
}

// Every question is worth 1 point, with a penalty of one third.
std::string Comun(const std::string& nombre, const std::string& enunciado, const std::string& comentario) {
    return "    <name>" + Texto(nombre, false) + "</name>\n    <questiontext format=\"html\">" +
           Texto(enunciado) + "</questiontext>\n    <generalfeedback format=\"html\">" + Texto(comentario) +
           "</generalfeedback>\n    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n"
           "    <hidden>0</hidden>\n";
}

std::string Multiple(const RegistroCapitulo& r, int capitulo, int q,
                     const std::vector<RegistroGlosario>& glosario) {
    const int correcta = r.Correcta[size_t(q - 1)];
    const std::string pregunta = SinEspaciosFinales(r.Pregunta[size_t(q - 1)]);
    std::string respuestas[4];
    for (int a = 1; a <= 4; ++a)
        respuestas[a - 1] = SinEspaciosFinales(r.Respuesta[size_t(IndiceRespuesta(q, a))]);
    std::string comentario;
    // The glossary is searched only when the correct answer is a number from 1 to 4; otherwise
    // concepto is -1 and the question has no general feedback.
    const int concepto =
        correcta >= 1 && correcta <= 4 ? ConceptoPregunta(glosario, pregunta, respuestas[correcta - 1]) : -1;
    if (concepto >= 0)
        comentario = "<p><strong>" + TextoHtml(SinEspacios(glosario[size_t(concepto)].Termino)) +
                     "</strong>: " + TextoHtml(SinEspacios(glosario[size_t(concepto)].Definicion)) + "</p>";
    std::string x = "  <question type=\"multichoice\">\n" +
                    Comun("Capítulo " + std::to_string(capitulo) + ", pregunta " + std::to_string(q),
                          Parrafo(pregunta), comentario) +
                    "    <single>true</single>\n    <shuffleanswers>true</shuffleanswers>\n"
                    "    <answernumbering>abc</answernumbering>\n";
    for (int a = 1; a <= 4; ++a)
        x += "    <answer fraction=\"" + std::string(a == correcta ? "100" : "0") + "\" format=\"html\">" +
             Texto(Parrafo(respuestas[a - 1])) + "<feedback format=\"html\">" + Texto("") +
             "</feedback></answer>\n";
    return x + "  </question>\n";
}

constexpr const char* Cabecera = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
constexpr const char* Pie = "</quiz>\n";

}  // namespace

std::string TextoHtml(const std::string& texto) {
    std::string r;
    // Only &, < and > are replaced; quotes are kept, because the result is used in element content
    // and not in attributes.
    for (char c : texto) r += c == '&' ? "&amp;" : c == '<' ? "&lt;" : c == '>' ? "&gt;" : std::string(1, c);
    return r;
}

std::string BancoAMoodle(const std::vector<RegistroCapitulo>& capitulos,
                         const std::vector<RegistroGlosario>& glosario) {
    std::string x = Cabecera;
    for (size_t c = 0; c < capitulos.size(); ++c) {
        x += Categoria(CategoriaCapitulo(int(c + 1)));
        for (int q = 1; q <= PreguntasPorCapitulo; ++q) x += Multiple(capitulos[c], int(c + 1), q, glosario);
    }
    return x + Pie;
}

std::string NumericasAMoodle(const std::string& categoria, const std::vector<PreguntaNumerica>& preguntas) {
    // The category path is "$course$/Talvera/" followed by `categoria`.
    std::string x = std::string(Cabecera) + Categoria("Talvera/" + categoria);
    for (const PreguntaNumerica& p : preguntas)
        x += "  <question type=\"numerical\">\n" + Comun(p.Nombre, p.Texto, "") +
             "    <answer fraction=\"100\" format=\"moodle_auto_format\"><text>" + TextoNumero(p.Respuesta) +
             "</text><tolerance>" + TextoNumero(p.Tolerancia) + "</tolerance><feedback format=\"html\">" +
             Texto("") +
             "</feedback></answer>\n    <unitgradingtype>0</unitgradingtype>\n    "
             "<unitpenalty>0.1</unitpenalty>\n"
             "    <showunits>3</showunits>\n    <unitsleft>0</unitsleft>\n  </question>\n";
    return x + Pie;
}
