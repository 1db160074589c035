/*
 * Tests the positioning table's file format and its ratings-entry rules, independent of any
 * window. EscribirPosicionamiento and LeerPosicionamiento are checked as a round trip, and against
 * fixed files in the test data directory. These include a complete file, a short file, one with
 * ratings of 10 or more, and ones rejected for out-of-range counts. TeclaValoracion and
 * SiguienteCelda are the key filter and the Enter movement that the grid uses.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "positioning/tabla_posicionamiento.h"

namespace {

// Reads the file in binary, so CR LF and Windows-1252 bytes reach the parser unchanged.
std::string Fichero(const std::string& nombre) {
    std::ifstream f(std::string(TALVERA_DATOS_TEST) + "/" + nombre, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Splits on CR LF only. A trailing piece without CR LF fails the check and is dropped.
std::vector<std::string> Lineas(const std::string& bytes) {
    std::vector<std::string> l;
    for (size_t pos = 0; pos < bytes.size();) {
        const size_t fin = bytes.find("\r\n", pos);
        EXPECT_NE(fin, std::string::npos) << "cada línea acaba en CR LF";
        if (fin == std::string::npos) break;
        l.push_back(bytes.substr(pos, fin - pos));
        pos = fin + 2;
    }
    return l;
}

}  // namespace

TEST(FicheroPosicionamiento, LaDemostracionOcupa46LineasYSeReabreIgual) {
    TablaPosicionamiento t = DemostracionPosicionamiento();
    t.Valoracion[7][3] = "";  // an empty cell is an empty line
    // A name beyond the 4-brand count is not written, and it does not come back on reading.
    t.NombreMarca[5] = "fuera de la cuenta";
    const std::string bytes = EscribirPosicionamiento(t);
    const std::vector<std::string> l = Lineas(bytes);
    // The demonstration has 4 brands and 8 attributes, so the file is 2 + 4 + 8 × 5 = 46 lines.
    ASSERT_EQ(l.size(), 46u);
    // Counts are written with a blank on either side. Names are quoted, and ratings are bare.
    const std::vector<std::string> inicio = {
        " 4 ", " 8 ", "\"IDEAL\"", "\"HENO DE PRAVIA\"", "\"SANEX\"", "\"TACTO\"", "\"Hidratante\"", "9",
        "3",   "4",   "6",         "\"Natural\""};
    EXPECT_EQ(std::vector<std::string>(l.begin(), l.begin() + 12), inicio);
    EXPECT_EQ(l[41], "\"Econ\xF3mico\"");  // Windows-1252
    // The last line is the emptied rating of attribute 8, brand 4.
    EXPECT_EQ(l[45], "");

    const LecturaPosicionamiento r = LeerPosicionamiento(bytes);
    EXPECT_TRUE(r.Completa);
    EXPECT_EQ(r.Error, "");
    EXPECT_EQ(r.NumMarcas, 4);
    EXPECT_EQ(r.NumAtributos, 8);
    EXPECT_EQ(r.NombreMarca, std::vector<std::string>(t.NombreMarca.begin(), t.NombreMarca.begin() + 4));
    EXPECT_EQ(r.NombreAtributo,
              std::vector<std::string>(t.NombreAtributo.begin(), t.NombreAtributo.begin() + 8));
    EXPECT_EQ(r.Valoracion, t.Valoracion);
}

TEST(FicheroPosicionamiento, UnaComillaEnUnNombreSeGuardaComoApostrofo) {
    TablaPosicionamiento t = DemostracionPosicionamiento();
    t.NombreMarca[0] = "La \"buena\"";
    t.NombreAtributo[0] = "\"";
    const LecturaPosicionamiento r = LeerPosicionamiento(EscribirPosicionamiento(t));
    ASSERT_TRUE(r.Completa);
    // The reader only sees apostrophes, because the writer has already replaced the quotes.
    EXPECT_EQ(r.NombreMarca[0], "La 'buena'");
    EXPECT_EQ(r.NombreAtributo[0], "'");
    EXPECT_EQ(r.Valoracion, t.Valoracion);
}

TEST(FicheroPosicionamiento, LeeValoracionesComoTextoYBlancosAlrededorDeLasCuentas) {
    const LecturaPosicionamiento r = LeerPosicionamiento(Fichero("posicionamiento-diez.pos"));
    ASSERT_TRUE(r.Completa);
    EXPECT_EQ(r.NumMarcas, 3);
    EXPECT_EQ(r.NombreMarca[0], "Uno, dos");
    EXPECT_EQ(r.NombreAtributo[2], "Diseño");
    // Ratings stay as text, so "10" and "12" are not cut or rejected.
    EXPECT_EQ(r.Valoracion[0], (std::vector<std::string>{"10", "3", "12"}));
}

TEST(FicheroPosicionamiento, FicherosDefectuosos) {
    // A short file: what was read stays, and the reading stops there.
    const LecturaPosicionamiento corto = LeerPosicionamiento(Fichero("posicionamiento-corto.pos"));
    EXPECT_FALSE(corto.Completa);
    EXPECT_EQ(corto.Error, "");
    EXPECT_EQ(corto.NumAtributos, 4);
    EXPECT_EQ(corto.NombreAtributo, (std::vector<std::string>{"Precio", "Calidad"}));
    // The reader stops mid-attribute, leaving a partial last row.
    EXPECT_EQ(corto.Valoracion, (std::vector<std::vector<std::string>>{{"1", "2", "3"}, {"4"}}));

    struct Caso {
        const char* Nombre;
        std::string Bytes;
        std::string Error;
    };
    const std::string marcas =
        "El fichero no es válido: el número de productos/marcas debe estar entre 3 y 8";
    const std::string atributos = "El fichero no es válido: el número de atributos debe estar entre 3 y 10";
    // Each case must fail. An error about a count also zeroes both counts, while an empty or
    // truncated header gives no error text.
    const Caso casos[] = {
        {"nueve marcas", Fichero("posicionamiento-nueve.pos"), marcas},
        {"dos marcas", "2\r\n3\r\n", marcas},
        {"marcas no enteras", "3.5\r\n3\r\n", marcas},
        {"marcas no numéricas", "\"A\"\r\n3\r\n", marcas},
        {"marcas fuera de int", "1E+28\r\n3\r\n", marcas},
        {"once atributos", "3\r\n11\r\n", atributos},
        {"atributos negativos", "3\r\n-3\r\n", atributos},
        {"vacío", "", ""},
        {"sólo la primera cuenta", "3\r\n", ""},
    };
    for (const Caso& c : casos) {
        const LecturaPosicionamiento r = LeerPosicionamiento(c.Bytes);
        EXPECT_EQ(r.Error, c.Error) << c.Nombre;
        EXPECT_FALSE(r.Completa) << c.Nombre;
        EXPECT_TRUE(r.NombreMarca.empty()) << c.Nombre;
        if (!c.Error.empty()) {
            EXPECT_EQ(r.NumMarcas + r.NumAtributos, 0) << c.Nombre;
        }
    }
}

TEST(EntradaValoraciones, TeclasYMovimientoDeIntro) {
    // The accepted keys are the digits 1 to 9, the space, Enter, Backspace and Escape.
    for (char c : std::string("123456789 \r\b\x1b")) EXPECT_TRUE(TeclaValoracion(c)) << int(c);
    for (char c : std::string("0a,.!-/:Z")) EXPECT_FALSE(TeclaValoracion(c)) << c;
    EXPECT_FALSE(TeclaValoracion(0xF1));  // ñ
    // With 4 columns and 8 rows, Enter moves right, wraps to column 1 of the next row, and goes
    // from the last cell back to (1, 1).
    EXPECT_EQ(SiguienteCelda({1, 1}, 4, 8), (Celda{1, 2}));
    EXPECT_EQ(SiguienteCelda({1, 4}, 4, 8), (Celda{2, 1}));
    EXPECT_EQ(SiguienteCelda({8, 4}, 4, 8), (Celda{1, 1}));
}
