/*
 * Tests the tabulation file format through its two entry points. EscribirTabulacion turns a
 * BaseTabulacion into the file's bytes, and LeerTabulacion parses bytes back into a
 * LecturaTabulacion that holds the base, an error message and whether the read finished. Most
 * tests round-trip the Encuesta survey. A parameterised suite feeds malformed counts and checks
 * the exact refusal, and the last test cuts a written file at several points to see what a partial
 * read keeps.
 */
#include "tabulation/base_tabulacion.h"

#include <gtest/gtest.h>

#include "encuesta.h"
#include "shell/secuencial.h"

namespace {

// Reads a file from TALVERA_DATOS_TEST. A missing file fails the test but still returns an empty
// string, so the comparison that uses it fails too.
std::string Fixture(const char* nombre) {
    std::string bytes;
    EXPECT_TRUE(LeerFichero(std::string(TALVERA_DATOS_TEST) + "/" + nombre, bytes));
    return bytes;
}

// Counts CRLF-terminated lines; a trailing fragment without CRLF is not counted.
size_t Lineas(const std::string& s) {
    size_t n = 0;
    for (size_t p = 0; (p = s.find("\r\n", p)) != std::string::npos; p += 2) ++n;
    return n;
}

// Compares field by field, so a failure names the field that differs.
void EsperarIguales(const BaseTabulacion& a, const BaseTabulacion& b) {
    EXPECT_EQ(a.NumVariables, b.NumVariables);
    EXPECT_EQ(a.NumCasos, b.NumCasos);
    EXPECT_EQ(a.TextoPregunta, b.TextoPregunta);
    EXPECT_EQ(a.NumRespuestas, b.NumRespuestas);
    EXPECT_EQ(a.TextoRespuesta, b.TextoRespuesta);
    EXPECT_EQ(a.Casos, b.Casos);
}

}  // namespace

TEST(FicheroTab, TresPreguntasYCincoCasosDan19LineasEnWindows1252) {
    const std::string bytes = EscribirTabulacion(Encuesta());
    // The header line, then the 3 question texts and their 3 answer counts (6 lines), then the 2 +
    // 3 + 2 answer texts (7 lines), then the 5 cases.
    EXPECT_EQ(Lineas(bytes), 1u + 6 + 7 + 5);
    EXPECT_EQ(bytes.substr(0, 19), " 3             5 \r\n");  // the second count at column 15
    // The byte \xF1 shows the text is written as Windows-1252, one byte per character, rather than
    // UTF-8.
    EXPECT_NE(bytes.find("\"De 18 a 30 a\xF1os\"\r\n"), std::string::npos);
    // The whole output must match the stored fixture byte for byte.
    EXPECT_EQ(bytes, Fixture("tabulacion-encuesta.tab"));
}

TEST(FicheroTab, UnCasoConLasDosPrimerasRespuestasVaciasLasConservaAlReabrir) {
    const LecturaTabulacion l = LeerTabulacion(EscribirTabulacion(Encuesta()));
    ASSERT_TRUE(l.Error.empty());
    EXPECT_TRUE(l.Completa);
    EsperarIguales(l.Base, Encuesta());
    // Case 3 is "  1": its leading spaces come back as blank codes instead of being trimmed.
    EXPECT_EQ(l.Base.Codigo(3, 1), ' ');
    EXPECT_EQ(l.Base.Codigo(3, 2), ' ');
    EXPECT_EQ(l.Base.Codigo(3, 3), '1');
}

TEST(FicheroTab, LineasDeCasoCortasOLargasSeLeenPorPosicionYSeEscribenDelAnchoJusto) {
    BaseTabulacion b = Encuesta();
    // Each case is written exactly three wide, one per question: "21345" becomes "213", "" becomes
    // three spaces, and "1" is padded to "1  ".
    b.Casos = {"1", "21345", "", " 2", "2 2"};
    const std::string bytes = EscribirTabulacion(b);
    EXPECT_NE(bytes.find("\"No\"\r\n1  \r\n213\r\n   \r\n 2 \r\n2 2\r\n"), std::string::npos);
    const BaseTabulacion r = LeerTabulacion(bytes).Base;
    EXPECT_EQ(r.Codigo(1, 1), '1');
    EXPECT_EQ(r.Codigo(1, 3), ' ');
    EXPECT_EQ(r.Codigo(2, 4), ' ');  // beyond the questions
    EXPECT_EQ(r.Codigo(4, 2), '2');
}

TEST(FicheroTab, UnaComillaNuncaLlegaAlFichero) {
    BaseTabulacion b = Encuesta();
    // A double quote inside a text would end the quoted field early, so the writer turns it into a
    // single quote; the next question still reads whole.
    b.Pregunta(1) = "El \"sexo\"";
    const LecturaTabulacion l = LeerTabulacion(EscribirTabulacion(b));
    EXPECT_TRUE(l.Completa);
    EXPECT_EQ(l.Base.Pregunta(1), "El 'sexo'");
    EXPECT_EQ(l.Base.Pregunta(2), "Edad");
}

TEST(FicheroTab, SinPreguntasNiCasos) {
    const std::string bytes = EscribirTabulacion(BaseTabulacion());
    // Zero counts still produce the header line, with its second number at the same column.
    EXPECT_EQ(bytes, " 0             0 \r\n");
    const LecturaTabulacion l = LeerTabulacion(bytes);
    EXPECT_TRUE(l.Error.empty());
    EXPECT_TRUE(l.Completa);
    EXPECT_EQ(l.Base.NumVariables, 0);
}

// A malformed input, the test name used for it, and the reason expected after the fixed error
// prefix.
struct Rechazado {
    const char* Nombre;
    std::string Bytes;
    const char* Motivo;
};

class FicheroRechazado : public testing::TestWithParam<Rechazado> {};

TEST_P(FicheroRechazado, ConUnMensajeClaro) {
    const LecturaTabulacion l = LeerTabulacion(GetParam().Bytes);
    EXPECT_EQ(l.Error,
              std::string("El fichero no es una base de datos de tabulación válida: ") + GetParam().Motivo);
    // A refused file is never marked complete.
    EXPECT_FALSE(l.Completa);
}

const char* const Variables = "el número de variables tiene que estar entre 0 y 20.";
const char* const Casos = "el número de casos tiene que estar entre 0 y 2.000.";
// A valid start with two questions and three cases; the answer-count cases below append their
// faulty counts to it.
const std::string DosPreguntas = " 2  3\r\n\"A\"\r\n\"B\"\r\n";

// Counts must be integers in range: 0–20 variables, 0–2000 cases and 2–9 answers per question.
// Text, decimals, negatives and values beyond int are refused, and the message names the first
// question whose count is bad.
INSTANTIATE_TEST_SUITE_P(Cuentas, FicheroRechazado,
                         testing::Values(Rechazado{"Vacio", "", Variables},
                                         Rechazado{"VeintiunaPreguntas", "21 5\r\n", Variables},
                                         Rechazado{"PreguntasNegativas", "-1 5\r\n", Variables},
                                         Rechazado{"PreguntasNoNumericas", "\"A\" 5\r\n", Variables},
                                         Rechazado{"PreguntasNoEnteras", "2.5 5\r\n", Variables},
                                         Rechazado{"SinCasos", " 3\r\n", Casos},
                                         Rechazado{"DemasiadosCasos", " 3  2001\r\n", Casos},
                                         Rechazado{"CasosFueraDeInt", " 3  1E+28\r\n", Casos},
                                         Rechazado{"CasosNegativos", " 3  -2\r\n", Casos},
                                         Rechazado{"UnaRespuesta", DosPreguntas + " 2\r\n 1\r\n",
                                                   "la pregunta 2 tiene que tener entre 2 y 9 respuestas."},
                                         Rechazado{"DiezRespuestas", DosPreguntas + " 10\r\n",
                                                   "la pregunta 1 tiene que tener entre 2 y 9 respuestas."},
                                         Rechazado{"RespuestasComoTexto", DosPreguntas + "\"Hombre\"\r\n",
                                                   "la pregunta 1 tiene que tener entre 2 y 9 respuestas."}),
                         [](const auto& info) { return std::string(info.param.Nombre); });

TEST(FicheroTab, UnFicheroCortadoConservaLoLeido) {
    const std::string entero = EscribirTabulacion(Encuesta());
    // Cut after the second answer count: texts read, the third count stays 2, no answer texts.
    LecturaTabulacion l = LeerTabulacion(entero.substr(0, entero.find(" 3 \r\n") + 5));
    ASSERT_TRUE(l.Error.empty());
    EXPECT_FALSE(l.Completa);
    // A partial read carries no error; the header's case count still holds, and the cases that
    // never arrived come back as 5 empty strings.
    EXPECT_EQ(l.Base.NumCasos, 5);
    EXPECT_EQ(l.Base.Pregunta(3), "¿Usa el producto?");
    EXPECT_EQ(l.Base.Respuestas(2), 3);
    // A count that was never read keeps the default of 2, the same default Encuesta relies on for
    // questions 1 and 3.
    EXPECT_EQ(l.Base.Respuestas(3), 2);
    EXPECT_EQ(l.Base.Respuesta(1, 1), "");
    EXPECT_EQ(l.Base.Casos, std::vector<std::string>(5));
    // Cut inside the cases: the cases read are kept, the others are empty.
    l = LeerTabulacion(entero.substr(0, entero.size() - 9));
    EXPECT_FALSE(l.Completa);
    EXPECT_EQ(l.Base.Casos, (std::vector<std::string>{"121", "213", "  1", "1", ""}));
    // A quoted text that never closes ends the reading there.
    l = LeerTabulacion(" 2  1\r\n\"A\"\r\n\"B\r\n 2\r\n 2\r\n");
    EXPECT_FALSE(l.Completa);
    EXPECT_EQ(l.Base.Pregunta(1), "A");
    EXPECT_EQ(l.Base.Pregunta(2), "");
}
