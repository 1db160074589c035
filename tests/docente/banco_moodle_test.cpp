// The question bank to GIFT and Moodle XML and back, and the numerical variants; the XML is read
// with a real parser (Qt's stream reader).
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <set>

#include "comun_docente.h"
#include "docente/calc_docente.h"
#include "docente/concepto_glosario.h"
#include "docente/gift.h"
#include "docente/variantes_moodle.h"
#include "contenidos/texto_contenido.h"

namespace {

// The bank file sits in the build folder, and every test here compares against it.
const std::string Banco = TALVERA_BUILD "/MKTEST.DAT";

// Reading the bank must give no error text; an empty string means success.
std::vector<RegistroCapitulo> BancoEntregado() {
    std::vector<RegistroCapitulo> c;
    EXPECT_EQ(LeerBanco(Banco, c), "");
    return c;
}

// What a parsed Moodle XML file holds: categories, and per question its type, name, text, the
// answers in order with their fractions, tolerances and the general feedback.
struct PreguntaLeida {
    // Tipo is the type attribute of the question element. The category entries of Moodle XML also
    // arrive as questions of their own.
    QString Tipo, Nombre, Texto, Comentario;
    // Answers keep the order in which they appear in the file.
    std::vector<std::pair<QString, QString>> Respuestas;  // fraction, text
    QString Tolerancia;
};
// Categories are kept apart from the questions, in file order.
struct QuizLeido {
    QStringList Categorias;
    std::vector<PreguntaLeida> Preguntas;
};

// Walks the XML with a stack of open element names. The parent of each text or tolerance element
// then tells which field its text belongs to.
QuizLeido LeerQuiz(const std::string& xml) {
    QuizLeido q;
    // The reader is built from a copy of the bytes, so it does not depend on the lifetime of the
    // caller's string.
    QXmlStreamReader r(QByteArray::fromStdString(xml));
    QStringList ruta;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ruta << r.name().toString();
            // Answers and texts are attached to the last question opened, so a question must come
            // before its answers.
            if (r.name() == u"question") {
                q.Preguntas.push_back({r.attributes().value("type").toString(), {}, {}, {}, {}, {}});
            } else if (r.name() == u"answer") {
                // Only the fraction attribute is stored here; the answer's text is filled in when
                // its text child is read.
                q.Preguntas.back().Respuestas.push_back({r.attributes().value("fraction").toString(), {}});
            } else if (r.name() == u"text" || r.name() == u"tolerance") {
                // ruta's last entry is this element itself, so the entry before it is the parent.
                // readElementText moves on to the matching end element.
                const QString padre = ruta[ruta.size() - 2], t = r.readElementText();
                // The end element was already used up by readElementText, so the end branch below
                // never sees it, and the name is popped by hand.
                ruta.removeLast();
                auto& p = q.Preguntas.back();
                if (padre == u"category") q.Categorias << t;
                if (padre == u"name") p.Nombre = t;
                if (padre == u"questiontext") p.Texto = t;
                if (padre == u"generalfeedback") p.Comentario = t;
                // After readElementText, r.name() is the name of the end element, which is the
                // same as the start element's name.
                if (padre == u"answer" && r.name() == u"text") p.Respuestas.back().second = t;
                if (r.name() == u"tolerance") p.Tolerancia = t;
            }
        } else if (r.isEndElement()) {
            // Every other element pops its own name here, which keeps ruta equal to the path from
            // the root.
            ruta.removeLast();
        }
    }
    // Any parse error fails the test and reports the line where it was found.
    EXPECT_FALSE(r.hasError()) << r.errorString().toStdString() << " en la línea " << r.lineNumber();
    return q;
}

// Wraps text the way the exporter is expected to write it: HTML-escaped inside a paragraph, with
// double quotes left literal. toHtmlEscaped turns them into &quot;, and the replace turns them
// back.
QString Html(const std::string& texto) {
    return "<p>" + QString::fromStdString(texto).toHtmlEscaped().replace("&quot;", "\"") + "</p>";
}

// Goes from the bank to GIFT and back: the re-encoded chapters must match the bank file byte for
// byte, and writing GIFT again must give the same text.
TEST(BancoGift, IdaYVueltaSinPerdidas) {
    std::string dat;
    ASSERT_TRUE(LeerFichero(Banco, dat));
    const std::string gift = BancoAGift(BancoEntregado());
    const LecturaGift l = LeerGift(gift);
    ASSERT_TRUE(l.Errores.empty()) << l.Errores[0];
    EXPECT_EQ(CodificarBanco(l.Capitulos), dat);
    EXPECT_EQ(BancoAGift(l.Capitulos), gift);
}

TEST(BancoGift, LosCaracteresDeGiftYLosSaltosDeLineaVuelvenIguales) {
    // 22 chapters of 10 questions each, which is the shape the reader requires.
    std::vector<RegistroCapitulo> banco(22);
    for (RegistroCapitulo& r : banco)
        for (int q = 1; q <= 10; ++q) {
            // Every GIFT special character, a backslash and a line break go into each question so
            // that escaping is tested both ways.
            r.Pregunta[size_t(q - 1)] = "Primera línea\nsegunda {=~#:} \\ fin";
            for (int a = 1; a <= 4; ++a)
                r.Respuesta[size_t(IndiceRespuesta(q, a))] = "[html] no es formato " + std::to_string(a);
            // The correct answer cycles through 2, 3, 4, 1, so every position gets tested.
            r.Correcta[size_t(q - 1)] = int16_t(q % 4 + 1);
        }
    // Round-tripping this way must keep "[html]" at the start of an answer as plain text.
    const LecturaGift l = LeerGift(BancoAGift(banco));
    ASSERT_TRUE(l.Errores.empty()) << l.Errores[0];
    EXPECT_EQ(CodificarBanco(l.Capitulos), CodificarBanco(banco));
}

// The same round trip through the subcommand, with files on disk, in two separate runs.
TEST(BancoGift, LaOrdenImportaYEscribeMktest) {
    CarpetaTemporal c("gift");
    ASSERT_EQ(Ejecutar(CalcPreguntasDocente, {Banco, "--gift", "--salida", c.Ruta("banco.gift")}).Estado,
              SalidaBien);
    const Ejecucion e = Ejecutar(CalcPreguntasDocente,
                                 {"--importar", c.Ruta("banco.gift"), "--salida", c.Ruta("MKTEST.DAT")});
    ASSERT_EQ(e.Estado, SalidaBien) << e.Errores;
    std::string original, importado;
    ASSERT_TRUE(LeerFichero(Banco, original) && LeerFichero(c.Ruta("MKTEST.DAT"), importado));
    EXPECT_EQ(importado, original);
}

// A GIFT file of 220 questions, the first one replaced by `primera`.
std::string GiftCon(const std::string& primera) {
    std::string t = "// un comentario\n";
    for (int k = 0; k < 220; ++k)
        t += (k ? "¿Pregunta " + std::to_string(k) + "? {=sí ~no ~tal vez ~nunca}" : primera) + "\n\n";
    // The tail questions are valid, so each case changes only the first question.
    return t;
}

// The first file must be accepted. It has a title, an escaped brace, answers on separate lines,
// per-answer feedback after "#" and general feedback after "####".
TEST(BancoGift, RechazaLoQueNoCabeConSuLinea) {
    EXPECT_TRUE(LeerGift(GiftCon("::T1:: [html]Una \\{llave\\} {\n~a#mal\n=b\n~c\n~d\n####general\n}"))
                    .Errores.empty());
    // Each error is matched by prefix and may be any of the errors reported, so a case still
    // passes when further errors follow.
    struct Caso {
        std::string Gift, Error;
    } casos[] = {
        {GiftCon("Dos buenas {=a =b ~c ~d}"), "línea 2: tiene más de una respuesta correcta («=»)."},
        {GiftCon("Ninguna {~a ~b ~c ~d}"), "línea 2: no tiene respuesta correcta («=»)."},
        {GiftCon("Tres {=a ~b ~c}"), "línea 2: tiene 3 respuestas; deben ser 4"},
        {GiftCon("Pesos {=a ~%50%b ~c ~d}"), "línea 2: las respuestas con porcentaje de nota no se admiten."},
        {GiftCon("Sin llaves"), "línea 2: la pregunta no tiene sus respuestas entre «{» y «}»."},
        {GiftCon(std::string(201, 'x') + " {=a ~b ~c ~d}"),
         "línea 2: la pregunta tiene 201 caracteres (máximo 200)."},
        {GiftCon("Euro ok {=a ~b ~c ~\u4e2d}"),
         "línea 2: la respuesta 4 tiene caracteres que no existen en Windows-1252."},
        {GiftCon("Faltan {=a ~b ~c ~d}").substr(0, 120),
         "línea 6: el fichero tiene 3 preguntas; deben ser 220"},
        {"$CATEGORY: uno\n\nP {=a ~b ~c ~d}\n", "línea 1: la categoría tiene 1 preguntas; deben ser 10."},
        {"Suelta {=a ~b ~c ~d}\n\n$CATEGORY: uno\n",
         "línea 1: la pregunta está antes de la primera línea «$CATEGORY:»."},
    };
    for (const Caso& c : casos) {
        const LecturaGift l = LeerGift(c.Gift);
        ASSERT_FALSE(l.Errores.empty()) << c.Error;
        EXPECT_TRUE(std::any_of(l.Errores.begin(), l.Errores.end(), [&](const std::string& e) {
            return e.rfind(c.Error, 0) == 0;
        })) << l.Errores.back();
    }
}

// Runs the subcommand and checks the Moodle XML it prints against the bank itself.
TEST(BancoMoodle, ElXmlSeLeeConUnaCategoriaPorCapituloYLasRespuestasCorrectas) {
    const std::vector<RegistroCapitulo> banco = BancoEntregado();
    const Ejecucion e = Ejecutar(CalcPreguntasDocente, {Banco, "--moodle"});
    ASSERT_EQ(e.Estado, SalidaBien) << e.Errores;
    const QuizLeido q = LeerQuiz(e.Salida);
    // One category for each of the 22 chapters, named by chapter number under the course path.
    ASSERT_EQ(q.Categorias.size(), 22);
    EXPECT_EQ(q.Categorias[21], u"$course$/Talvera/Capítulo 22");
    std::vector<PreguntaLeida> multiples;
    int conComentario = 0;
    // Only multiple-choice questions are kept, so the category entries are dropped from the list.
    for (const PreguntaLeida& p : q.Preguntas)
        if (p.Tipo == u"multichoice") {
            multiples.push_back(p);
            conComentario += !p.Comentario.isEmpty();
        }
    ASSERT_EQ(multiples.size(), 220u);
    for (int c = 0; c < 22; ++c)
        for (int k = 1; k <= 10; ++k) {
            // The questions must come in chapter order and then in question order, 10 to a
            // chapter.
            const PreguntaLeida& p = multiples[size_t(c * 10 + k - 1)];
            const RegistroCapitulo& r = banco[size_t(c)];
            EXPECT_EQ(p.Texto, Html(SinEspaciosFinales(r.Pregunta[size_t(k - 1)])));
            ASSERT_EQ(p.Respuestas.size(), 4u);
            for (int a = 1; a <= 4; ++a) {
                // The correct answer scores 100 and each of the other three scores 0. Weighted
                // fractions are never used.
                EXPECT_EQ(p.Respuestas[size_t(a - 1)].first, r.Correcta[size_t(k - 1)] == a ? u"100" : u"0");
                EXPECT_EQ(p.Respuestas[size_t(a - 1)].second,
                          Html(SinEspaciosFinales(r.Respuesta[size_t(IndiceRespuesta(k, a))])));
            }
        }
    // The glossary beside the bank explains many of the tested concepts.
    EXPECT_GT(conComentario, 50);
}

// A numerical quiz for the break-even exercise with five variants from a fixed seed.
TEST(VariantesMoodle, CadaVarianteTraeSusDatosYSuRespuesta) {
    const Ejecucion e = Ejecutar(CalcMoodle, {"punto-muerto", "--variantes", "5", "--semilla", "9"});
    ASSERT_EQ(e.Estado, SalidaBien) << e.Errores;
    // The order of the arguments does not change the output.
    EXPECT_EQ(Ejecutar(CalcMoodle, {"punto-muerto", "--semilla", "9", "--variantes", "5"}).Salida, e.Salida);
    const QuizLeido q = LeerQuiz(e.Salida);
    // Index 0 is the category entry, so the loop starts at 1.
    ASSERT_EQ(q.Preguntas.size(), 6u);  // the category and five questions
    std::set<QString> textos;
    // Dots are stripped so that thousands separators do not split a figure. The test then expects
    // exactly three numbers, read as price, unit cost and fixed costs.
    for (size_t k = 1; k < q.Preguntas.size(); ++k) {
        const PreguntaLeida& p = q.Preguntas[k];
        EXPECT_EQ(p.Tipo, u"numerical");
        textos.insert(p.Texto);
        // The statement's three figures give the answer: fixed costs over the unit margin.
        const QStringList n =
            QString(p.Texto).remove('.').split(QRegularExpression("[^0-9]+"), Qt::SkipEmptyParts);
        ASSERT_EQ(n.size(), 3);
        // For example, a price of 50, a cost of 30 and fixed costs of 1000 give 1000 / (50 − 30) =
        // 50.
        EXPECT_NEAR(p.Respuestas[0].second.toDouble(), n[2].toDouble() / (n[0].toDouble() - n[1].toDouble()),
                    1e-9);
        EXPECT_EQ(p.Tolerancia, u"0.5");
    }
    // Five different statement texts show that each variant draws its own data.
    EXPECT_EQ(textos.size(), 5u);
    // These exercises also support variants: 3 variants plus the category give 4 entries.
    for (const char* ejercicio : {"demanda", "transporte", "plan-medios"}) {
        const QuizLeido otro =
            LeerQuiz(Ejecutar(CalcMoodle, {ejercicio, "--variantes", "3", "--semilla", "1"}).Salida);
        EXPECT_EQ(otro.Preguntas.size(), 4u) << ejercicio;
    }
    // Positioning has no variants, and a count of 0 is refused.
    EXPECT_EQ(Ejecutar(CalcMoodle, {"posicionamiento", "--variantes", "3", "--semilla", "1"}).Estado,
              SalidaError);
    EXPECT_EQ(Ejecutar(CalcMoodle, {"transporte", "--variantes", "0", "--semilla", "1"}).Estado, SalidaError);
}

}  // namespace

namespace {

// ConceptoPregunta returns the index of the glossary term found in the question or in the correct
// answer, or -1 when none is found.
TEST(ConceptoGlosario, ElTerminoMasLargoComoPalabrasEnterasSinMayusculasNiTildes) {
    // "Marketing mix" contains "Marketing", so the order of the entries does not decide which term
    // wins; the longer term does.
    const std::vector<RegistroGlosario> g = {
        {"Marketing", ""}, {"Marketing mix", ""}, {"Precio", ""}, {"Mix", ""}};
    // The first case has an accented capital and a doubled space, and it still matches index 1.
    struct Caso {
        const char* Pregunta;
        const char* Correcta;
        int Concepto;
    } casos[] = {
        {"¿Qué forma el MÁRKETING  mix?", "Cuatro variables.", 1},
        {"¿Qué es el marketing?", "Fijar el precio.", 0},  // the longer term wins, in either text
        {"¿Cómo se fijan los precios?", "Con márgenes.",
         -1},  // "precios" is not "precio"; "mix" is too short
    };
    // The question text is added to the failure message so the failing case can be told apart.
    for (const Caso& c : casos)
        EXPECT_EQ(ConceptoPregunta(g, c.Pregunta, c.Correcta), c.Concepto) << c.Pregunta;
}

}  // namespace
