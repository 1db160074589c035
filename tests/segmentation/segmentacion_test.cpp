// Reading SEG.DAT and the segment recount, checked against an independent count of the same file.
#include "segmentation/segmentacion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/secuencial.h"

namespace {

// These are the default separators; the expected texts below show ',' as the decimal mark and '.'
// grouping thousands.
const Separadores Espanol;

// A failed read is reported with its path but does not stop the test.
std::string Fichero(const std::string& ruta) {
    std::string bytes;
    EXPECT_TRUE(LeerFichero(ruta, bytes)) << ruta;
    return bytes;
}

Muestra Leida(const std::string& ruta) {
    Muestra m;
    std::string error;
    // LeerMuestra's error text is printed with any failed read.
    EXPECT_TRUE(LeerMuestra(Fichero(ruta), m, error)) << error;
    return m;
}

// Categories as (variable 1..8, code): the way a student picks them.
using Categorias = std::vector<std::pair<int, int>>;

// Each variable gets a bitmask with bit k set for code k; bit 0 stays clear because codes start at
// 1. For example, {{1,1},{1,4}} sets s[0] to 0b10010 = 18, and repeating a category sets the same
// bit again.
Seleccion Seleccionar(const Categorias& categorias) {
    Seleccion s{};
    for (auto [v, k] : categorias) s[v - 1] |= 1 << k;
    return s;
}

// The segment counted straight from the file's text, without the reader or the recount.
Segmento ContarAMano(const std::string& bytes, const Categorias& categorias) {
    Segmento s;
    // Each step jumps past the next '\n', so CR LF and LF lines are both read, and only the first
    // 8 characters count.
    for (size_t inicio = 0; inicio < bytes.size(); inicio = bytes.find('\n', inicio) + 1) {
        const std::string linea = bytes.substr(inicio, 8);
        bool pertenece = true;
        for (int v = 1; v <= 8; ++v) {
            std::set<int> elegidas;
            for (auto [cv, k] : categorias)
                if (cv == v) elegidas.insert(k);
            // A variable with no chosen category does not filter anyone. Chosen codes of one
            // variable are alternatives, and all variables must match.
            if (!elegidas.empty() && !elegidas.count(linea[v - 1] - '0')) pertenece = false;
        }
        if (!pertenece) continue;
        ++s.TamanoSegmento;
        // Frequencies are indexed [variable − 1][code], the same layout the reader's
        // FrecuenciaMuestra is compared against.
        for (int v = 1; v <= 8; ++v) ++s.FrecuenciaSegmento[v - 1][linea[v - 1] - '0'];
    }
    return s;
}

TEST(Segmentacion, SampleCountsMatchAnIndependentCount) {
    const Muestra m = Leida(TALVERA_BUILD "/SEG.DAT");
    ASSERT_EQ(m.RegistroMuestra.size(), 2000u);
    // With no categories chosen, the hand count covers everyone, so its frequencies are the whole
    // sample's.
    EXPECT_EQ(m.FrecuenciaMuestra, ContarAMano(Fichero(TALVERA_BUILD "/SEG.DAT"), {}).FrecuenciaSegmento);
}

TEST(Segmentacion, SegmentsMatchAnIndependentCount) {
    const std::string bytes = Fichero(TALVERA_BUILD "/SEG.DAT");
    const Muestra m = Leida(TALVERA_BUILD "/SEG.DAT");
    const struct {
        const char* Nombre;
        Categorias Elegidas;
    } casos[] = {
        {"nothing selected: everyone", {}},
        {"Norte or Sur", {{1, 1}, {1, 4}}},
        {"(Norte or Sur) and Mujer", {{1, 1}, {1, 4}, {3, 2}}},
        {"three variables", {{2, 5}, {2, 6}, {4, 1}, {8, 1}}},
        {"every category of every variable", {{1, 1}, {1, 2}, {1, 3}, {1, 4}, {3, 1}, {3, 2}}},
    };
    for (const auto& c : casos) {
        const Segmento s = m.Segmentar(Seleccionar(c.Elegidas));
        const Segmento esperado = ContarAMano(bytes, c.Elegidas);
        EXPECT_EQ(s.TamanoSegmento, esperado.TamanoSegmento) << c.Nombre;
        EXPECT_EQ(s.FrecuenciaSegmento, esperado.FrecuenciaSegmento) << c.Nombre;
    }
    EXPECT_EQ(m.Segmentar({}).TamanoSegmento, 2000);
    // This keeps the first multi-variable case from passing with an empty segment.
    EXPECT_GT(m.Segmentar(Seleccionar({{1, 1}, {1, 4}, {3, 2}})).TamanoSegmento, 0);
}

TEST(Segmentacion, SelectingBothAnswersOfAVariableIsLikeSelectingNone) {
    const Muestra m = Leida(TALVERA_BUILD "/SEG.DAT");
    // Variable 6 has two codes, so setting both bits leaves only the region filter.
    const Segmento ambas = m.Segmentar(Seleccionar({{1, 2}, {6, 1}, {6, 2}}));
    const Segmento ninguna = m.Segmentar(Seleccionar({{1, 2}}));
    EXPECT_EQ(ambas.TamanoSegmento, ninguna.TamanoSegmento);
    EXPECT_EQ(ambas.FrecuenciaSegmento, ninguna.FrecuenciaSegmento);
}

TEST(Segmentacion, ProfilePercentagesOfEveryVariableAddUpToAHundred) {
    const Muestra m = Leida(TALVERA_BUILD "/SEG.DAT");
    const Segmento s = m.Segmentar(Seleccionar({{1, 1}, {1, 4}, {3, 2}}));
    const std::vector<FilaPerfil> filas = Perfil(m, s, Espanol);
    // The 26 rows are every category of every variable, in order. Rows 0–3 are Región, rows 4–9
    // are Edad, and row 10 starts Sexo.
    ASSERT_EQ(filas.size(), 26u);
    size_t fila = 0;
    for (const VariableMuestra& v : VariablesMuestra()) {
        double muestra = 0, segmento = 0;
        for (size_t k = 0; k < v.Categorias.size(); ++k, ++fila) {
            EXPECT_EQ(filas[fila].Variable, v.Etiqueta);
            EXPECT_EQ(filas[fila].Categoria, v.Categorias[k]);
            // The decimal comma is replaced by '.' so that stod can read the number.
            auto numero = [](std::string t) { return std::stod(t.replace(t.find(','), 1, ".")); };
            muestra += numero(filas[fila].PorcentajeMuestra);
            segmento += numero(filas[fila].PorcentajeSegmento);
        }
        // Each percentage is rounded to two decimals, so each row may be off by up to 0.005; the
        // allowed total drift grows with the category count.
        EXPECT_NEAR(muestra, 100, 0.005 * v.Categorias.size()) << v.Etiqueta;
        EXPECT_NEAR(segmento, 100, 0.005 * v.Categorias.size()) << v.Etiqueta;
    }
    // Only the selected categories of an active variable have persons in the segment.
    EXPECT_EQ(filas[1].NumeroSegmento, "0 ");   // Este
    EXPECT_EQ(filas[2].NumeroSegmento, "0 ");   // Oeste
    EXPECT_EQ(filas[10].NumeroSegmento, "0 ");  // Hombre
}

TEST(Segmentacion, EmptyCategoryShowsBlankInTheSampleAndZeroInTheSegment) {
    const Muestra m = Leida(TALVERA_DATOS_TEST "/segmentacion-sin-oeste.dat");
    const std::vector<FilaPerfil> todos = Perfil(m, m.Segmentar({}), Espanol);
    // Norte: 667 of 2000 = 33,35 %. Number texts end in a space.
    EXPECT_EQ(todos[0].NumeroMuestra, "667 ");  // Norte
    EXPECT_EQ(todos[0].PorcentajeMuestra, "33,35 ");
    // An empty category shows a blank number in the sample column, but "0 " in the segment column.
    EXPECT_EQ(todos[2].NumeroMuestra, " ");  // Oeste: nobody
    EXPECT_EQ(todos[2].PorcentajeMuestra, "0,00 ");
    EXPECT_EQ(todos[2].NumeroSegmento, "0 ");
    EXPECT_EQ(todos[2].PorcentajeSegmento, "0,00 ");
    EXPECT_EQ(todos[10].NumeroMuestra, "1.000 ");  // Hombre: grouped thousands
    EXPECT_EQ(todos[10].NumeroSegmento, "1.000 ");
    EXPECT_EQ(TextoTamano(2000, Espanol), "2.000");
}

// Selecting Oeste, which nobody has, gives an empty segment. Every segment cell must then read
// zero rather than a division result.
TEST(Segmentacion, EmptySegmentShowsZerosWithoutDividingByZero) {
    const Muestra m = Leida(TALVERA_DATOS_TEST "/segmentacion-sin-oeste.dat");
    const Segmento s = m.Segmentar(Seleccionar({{1, 3}}));
    EXPECT_EQ(s.TamanoSegmento, 0);
    for (const FilaPerfil& f : Perfil(m, s, Espanol)) {
        EXPECT_EQ(f.NumeroSegmento, "0 ") << f.Categoria;
        EXPECT_EQ(f.PorcentajeSegmento, "0,00 ") << f.Categoria;
    }
    EXPECT_EQ(TextoTamano(s.TamanoSegmento, Espanol), "0");
}

// Builds n CR LF lines; the default line holds code 1 for all eight variables, which is always
// valid.
std::string Lineas(int n, const std::string& linea = "11111111") {
    std::string bytes;
    for (int i = 0; i < n; ++i) bytes += linea + "\r\n";
    return bytes;
}

TEST(Segmentacion, BadFilesAreRefusedNamingTheFirstBadLine) {
    const struct {
        const char* Nombre;
        std::string Bytes;
        std::string Mensaje;
    } casos[] = {
        {"empty", "", "El fichero SEG.DAT está incompleto: falta la línea 1 de las 2.000 de la muestra."},
        {"short", Lineas(1999),
         "El fichero SEG.DAT está incompleto: falta la línea 2000 de las 2.000 de la muestra."},
        {"short line", Lineas(16) + "1111111\r\n" + Lineas(1983),
         "El fichero SEG.DAT no es válido: la línea 17 tiene menos de 8 códigos."},
        {"line of blanks", Lineas(4) + "\r\n" + Lineas(1995),
         "El fichero SEG.DAT no es válido: la línea 5 tiene menos de 8 códigos."},
        {"age code 7", Lineas(4) + "17111111\r\n" + Lineas(1995),
         "El fichero SEG.DAT no es válido: la línea 5 tiene un código no válido en la variable «Edad»."},
        {"code 0", Lineas(9) + "11111110\r\n",
         "El fichero SEG.DAT no es válido: la línea 10 tiene un código no válido en la variable «Posee C»."},
        {"letter", "x1111111\r\n",
         "El fichero SEG.DAT no es válido: la línea 1 tiene un código no válido en la "
         "variable «Región»."},
        {"sex code 3 with a longer line", Lineas(2) + "11311111abc\r\n",
         "El fichero SEG.DAT no es válido: la línea 3 tiene un código no válido en la variable «Sexo»."},
    };
    for (const auto& c : casos) {
        Muestra m;
        // The record is given 5 entries beforehand, so any change made by a refused read would
        // show.
        m.RegistroMuestra.resize(5);
        std::string error;
        EXPECT_FALSE(LeerMuestra(c.Bytes, m, error)) << c.Nombre;
        EXPECT_EQ(error, c.Mensaje) << c.Nombre;
        EXPECT_EQ(m.RegistroMuestra.size(), 5u) << c.Nombre << ": a refused file changes nothing";
    }
    EXPECT_EQ(MensajeSinMuestra(), "No se puede abrir el fichero SEG.DAT de la muestra.");
}

TEST(Segmentacion, ReadsLfLinesExtraCharactersAndIgnoresLinesAfterTheSample) {
    std::string bytes;
    // Each line holds 8 codes followed by extra text, and variable 8 alternates between 1 and 2.
    // The text after the 2000 lines must be ignored.
    for (int i = 0; i < 2000; ++i) bytes += "4621421" + std::to_string(1 + i % 2) + "  resto\n";
    bytes += "no es parte de la muestra";
    Muestra m;
    std::string error;
    ASSERT_TRUE(LeerMuestra(bytes, m, error)) << error;
    // Variable 1 is code 4 on every line, so all 2000 persons fall under [0][4].
    EXPECT_EQ(m.FrecuenciaMuestra[0][4], 2000);
    EXPECT_EQ(m.FrecuenciaMuestra[7][1], 1000);
    EXPECT_EQ(m.FrecuenciaMuestra[7][2], 1000);
    // The last line needs no line end.
    bytes = Lineas(1999) + "11111111";
    // The same Muestra is reused here.
    EXPECT_TRUE(LeerMuestra(bytes, m, error)) << error;
}

}  // namespace
