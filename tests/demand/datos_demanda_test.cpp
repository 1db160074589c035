/*
 * Tests the demand data file. EscribirDatosDemanda writes a type line, a name line only for
 * another instrument, a count line and one X/Q line per pair, each ending in CRLF.
 * LeerDatosDemanda parses text back into LecturaDemanda. Round trips check that writer and reader
 * agree on names that contain commas or quotes, and on cells cleaned by TextoCeldaGuardada. A
 * table of broken inputs checks which flags are set and how many pairs are kept when reading stops
 * early.
 */
#include "demand/datos_demanda.h"

#include <gtest/gtest.h>

namespace {

TEST(DatosDemanda, PrecioConTresObservacionesOcupaCincoLineas) {
    DatosDemanda d;
    d.Filas = {{"1", "10"}, {"2", "8"}, {"3", "6"}};
    // Type 0 is the price case and writes no name line. X is padded to a 14-character field and Q
    // follows it directly.
    EXPECT_EQ(EscribirDatosDemanda(d),
              " 0 \r\n"
              " 3 \r\n"
              "1             10\r\n"
              "2             8\r\n"
              "3             6\r\n");
}

TEST(DatosDemanda, OtroInstrumentoEscribeElNombreEnLaSegundaLinea) {
    DatosDemanda d;
    d.OtroInstrumento = true;
    d.Nombre = "Publicidad en TV (€)";
    // A 14-digit X fills the whole field, and Q then starts a further 14 blanks on instead of
    // touching it.
    d.Filas = {{"1000", "500"}, {"2000.5", "700"}, {"12345678901234", "9"}};
    std::string esperado =
        " 1 \r\n"
        "Publicidad en TV (\x80)\r\n"
        " 3 \r\n"
        "1000          500\r\n"
        "2000.5        700\r\n"
        "12345678901234              9\r\n";
    // The expected text writes the euro sign as a different byte from the one in Nombre, yet
    // reading gives back the name exactly as it was set.
    EXPECT_EQ(EscribirDatosDemanda(d), esperado);

    LecturaDemanda l = LeerDatosDemanda(esperado);
    EXPECT_TRUE(l.Completa);
    EXPECT_TRUE(l.OtroInstrumento);
    EXPECT_EQ(l.Nombre, "Publicidad en TV (€)");
    EXPECT_EQ(l.NumObservaciones, 3);
    EXPECT_EQ(l.X, (std::vector<double>{1000, 2000.5, 12345678901234}));
    EXPECT_EQ(l.Q, (std::vector<double>{500, 700, 9}));
}

TEST(DatosDemanda, CeldasGuardadasSeLeenComoLasLeeElCalculo) {
    struct Caso {
        const char* Celda;
        const char* Guardada;
    } casos[] = {
        {"1 5", "15"},                  // the filter lets blanks through; the computation reads 15
        {" 2.50 ", "2.50"},             // a well-formed number is kept as typed
        {"1.2.3", "1.2"},               // a second point: what the computation reads
        {".", "0"},         {"", "0"},  // an empty cell would shift every later value
    };
    // Each cell is saved as the value the computation would read, so the file and the estimate
    // never disagree.
    for (const Caso& c : casos) EXPECT_EQ(TextoCeldaGuardada(c.Celda), c.Guardada) << c.Celda;

    DatosDemanda d;
    // Blanks inside cells are dropped on writing, so "1 0" comes back as 10 and "8 0" as 80.
    d.Filas = {{"1 0", "1 00"}, {"2", "8 0"}};
    LecturaDemanda l = LeerDatosDemanda(EscribirDatosDemanda(d));
    EXPECT_TRUE(l.Completa);
    EXPECT_EQ(l.X, (std::vector<double>{10, 2}));
    EXPECT_EQ(l.Q, (std::vector<double>{100, 80}));
}

TEST(DatosDemanda, NombreConComaOComillaSeLeeEntero) {
    // The empty name checks that a blank name line is still read as the name and not skipped,
    // which would make the count line be read as the name.
    for (std::string nombre : {"Publicidad, en prensa", "\"Rebajas\" de enero", ""}) {
        DatosDemanda d;
        d.OtroInstrumento = true;
        d.Nombre = nombre;
        d.Filas = {{"1", "2"}};
        LecturaDemanda l = LeerDatosDemanda(EscribirDatosDemanda(d));
        EXPECT_TRUE(l.Completa) << nombre;
        EXPECT_EQ(l.Nombre, nombre);
        EXPECT_EQ(l.NumObservaciones, 1);
    }
}

// A bad file stops the reading where it fails and keeps what came before.
TEST(DatosDemanda, LecturaSeDetieneDondeFallaElFichero) {
    // TipoLeido and NombreLeido say how far the header was read. N stays −1 until a valid count is
    // read, and Pares is the number of complete pairs kept.
    struct Caso {
        const char* Nombre;
        std::string Bytes;
        bool TipoLeido, NombreLeido;
        int N;
        size_t Pares;
    } casos[] = {
        {"vacío", "", false, false, -1, 0},
        {"sin nombre", " 1 \r\n", true, false, -1, 0},
        {"sin cuenta", " 0 \r\n", true, false, -1, 0},
        {"cuenta mayor de 100", " 0 \r\n 101 \r\n1 2\r\n", true, false, -1, 0},
        {"cuenta negativa", " 0 \r\n-1 \r\n", true, false, -1, 0},
        {"cuenta mal formada", " 0 \r\n3x\r\n", true, false, -1, 0},
        {"truncado entre pares", " 0 \r\n 3 \r\n1             10\r\n2             8\r\n", true, false, 3, 2},
        {"truncado en un par", " 1 \r\nRadio\r\n 2 \r\n1             10\r\n2\r\n", true, true, 2, 1},
        {"número mal formado", " 0 \r\n 3 \r\n1             10\r\n2             8a\r\n3 6\r\n", true, false,
         3, 1},
        {"número desbordado", " 0 \r\n 2 \r\n1             10\r\n1e999         8\r\n", true, false, 2, 1},
        {"tipo desbordado", " 1e999 \r\nRadio\r\n", false, false, -1, 0},
    };
    for (const Caso& c : casos) {
        // Every case must leave Completa false. Where the count was read, as in "truncado en un
        // par", N keeps that count (2) even though only one pair survives.
        LecturaDemanda l = LeerDatosDemanda(c.Bytes);
        EXPECT_FALSE(l.Completa) << c.Nombre;
        EXPECT_EQ(l.TipoLeido, c.TipoLeido) << c.Nombre;
        EXPECT_EQ(l.NombreLeido, c.NombreLeido) << c.Nombre;
        EXPECT_EQ(l.NumObservaciones, c.N) << c.Nombre;
        EXPECT_EQ(l.X.size(), c.Pares) << c.Nombre;
        EXPECT_EQ(l.Q.size(), c.Pares) << c.Nombre;
    }
}

TEST(DatosDemanda, SeparadoresYTipoDistintoDeUno) {
    // Accepts LF-only endings, a comma with surrounding blanks as the separator, and exponent form
    // (2e1 is 20). A type of 2 is read as another instrument, just like 1.
    LecturaDemanda l = LeerDatosDemanda(" 2 \nRadio\n2\n1.5,10\n 2e1 ,  8\n");
    EXPECT_TRUE(l.Completa);
    EXPECT_TRUE(l.OtroInstrumento);
    EXPECT_EQ(l.Nombre, "Radio");
    EXPECT_EQ(l.X, (std::vector<double>{1.5, 20}));
    EXPECT_EQ(l.Q, (std::vector<double>{10, 8}));
}

}  // namespace
