/*
 * Tests the plan file format in memory. EscribirPlan writes the medium count, the budget and four
 * values per medium, one per space-padded CRLF line. LeerPlan reads as many values as it can,
 * reporting the count taken (zero when refused) and how many values followed it. MensajeRechazo
 * turns a refused read into one of two messages, and a seeded random test pushes scrambled bytes
 * through LeerPlan and ResolverPlan.
 */
#include "media_plan/fichero_plan.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

TEST(FicheroPlan, TresMediosEnCatorceLineasIdaYVuelta) {
    const DatosPlan d{60000, {{120, 6000, 0, 0}, {90, 4000, 1, 3}, {50, 2500, 0, 4}}};
    const std::string bytes = EscribirPlan(d);
    EXPECT_EQ(bytes,
              " 3 \r\n 60000 \r\n 120 \r\n 6000 \r\n 0 \r\n 0 \r\n 90 \r\n 4000 \r\n 1 \r\n 3 \r\n 50 \r\n "
              "2500 \r\n"
              " 0 \r\n 4 \r\n");
    const LecturaPlan l = LeerPlan(bytes);
    EXPECT_EQ(l.NumMedios, 3);
    // 13 values follow the count, the budget plus 3 media × 4 fields, so the file has 14 lines and
    // Leidos does not count the count line.
    EXPECT_EQ(l.Leidos, 13);
    EXPECT_TRUE(l.Leido(2, 3));
    EXPECT_EQ(l.Datos.Presupuesto, 60000);
    ASSERT_EQ(l.Datos.Medios.size(), 3u);
    EXPECT_EQ(l.Datos.Medios[1].CosteInsercion, 4000);
    EXPECT_EQ(l.Datos.Medios[1].MaxInserciones, 3);
    EXPECT_EQ(l.Datos.Medios[2].MaxInserciones, 4);
}

struct CasoLectura {
    const char* Nombre;
    std::string Bytes;
    int NumMedios, Leidos;
};

class LeerPlanTest : public testing::TestWithParam<CasoLectura> {};

TEST_P(LeerPlanTest, LeeHastaDondePuede) {
    const LecturaPlan l = LeerPlan(GetParam().Bytes);
    EXPECT_EQ(l.NumMedios, GetParam().NumMedios);
    EXPECT_EQ(l.Leidos, GetParam().Leidos);
    EXPECT_EQ(l.Datos.Medios.size(), size_t(GetParam().NumMedios));
}

// Traced: a count of 11 or 1 is outside MinMedios..MaxMedios and 2.5 is no whole count, so nothing
// is taken. Corto ends in "9" with no line ending and still counts it, giving 6. FinalesLF accepts
// bare LF endings and reads even a 40-digit value, giving 2. Medios keeps NumMedios entries even
// when values are missing.
INSTANTIATE_TEST_SUITE_P(
    Casos, LeerPlanTest,
    testing::Values(CasoLectura{"Vacio", "", 0, 0}, CasoLectura{"CuentaDeOnce", " 11 \r\n 5 \r\n", 0, 0},
                    CasoLectura{"CuentaDeUno", " 1 \r\n 5 \r\n", 0, 0},
                    CasoLectura{"CuentaConDecimales", " 2.5 \r\n", 0, 0},
                    CasoLectura{"Texto", "\"plan\"\r\n", 0, 0},
                    CasoLectura{"SinPresupuesto", " 2 \r\n", 2, 0},
                    // Reading stops at a value that a whole-number box could not hold.
                    CasoLectura{"Negativo", " 2 \r\n 100 \r\n 5 \r\n-3 \r\n 1 \r\n", 2, 2},
                    CasoLectura{"NoNumerico", " 2 \r\n 100 \r\n 5 \r\n 7 \r\n x1 \r\n", 2, 3},
                    CasoLectura{"Corto", " 2 \r\n 100 \r\n 5 \r\n 7 \r\n 0 \r\n 0 \r\n 9", 2, 6},
                    CasoLectura{"FinalesLF", "10\n1\n" + std::string(40, '1') + "\n", 10, 2}),
    [](const testing::TestParamInfo<CasoLectura>& i) { return i.param.Nombre; });

// Leidos is 3 because the file stops after the first medium's cost, well short of the 9 values
// that two media need.
TEST(FicheroPlan, DecimalesConPuntoSeLeen) {
    const LecturaPlan l = LeerPlan(" 2 \r\n 2500.5 \r\n 100.25 \r\n 7 \r\n");
    EXPECT_EQ(l.NumMedios, 2);
    EXPECT_EQ(l.Leidos, 3);
    EXPECT_EQ(l.Datos.Presupuesto, 2500.5);
    EXPECT_EQ(l.Datos.Medios[0].Audiencia, 100.25);
    EXPECT_EQ(l.Datos.Medios[0].CosteInsercion, 7);
}

// Empty, blank, quoted or non-numeric input gives MensajeNoEsPlan; a count that is readable but
// out of range, fractional or negative gives MensajeFicheroNoValido.
TEST(FicheroPlan, ElRechazoDiceSuMotivo) {
    for (const char* nada : {"", "\r\n  \r\n", "\"plan\"\r\n 3 \r\n", "MZ\x90\x00\x03"})
        EXPECT_STREQ(MensajeRechazo(LeerPlan(std::string(nada, std::strlen(nada)))), MensajeNoEsPlan) << nada;
    for (const char* fuera : {" 11 \r\n", " 1 \r\n", " 2.5 \r\n", "-3 \r\n"})
        EXPECT_STREQ(MensajeRechazo(LeerPlan(fuera)), MensajeFicheroNoValido) << fuera;
}

// Scrambled files are read as far as they go and their plans solved, with no crash or hang.
TEST(FicheroPlan, FicherosRevueltosNoRompenNada) {
    // The fixed seed makes the 2000 cases repeat; odd cases start with a valid count of 3, so
    // reading goes on into the scrambled values and the solver gets real input.
    std::mt19937 azar(13);
    const std::string alfabeto = "0123456789   \r\n\r\n-.E,\"x";
    for (int caso = 0; caso < 2000; ++caso) {
        std::string bytes = caso % 2 ? " 3 \r\n" : "";
        const size_t largo = azar() % 60;
        for (size_t i = 0; i < largo; ++i) bytes += alfabeto[azar() % alfabeto.size()];
        const LecturaPlan l = LeerPlan(bytes);
        ASSERT_TRUE(l.NumMedios == 0 || (l.NumMedios >= MinMedios && l.NumMedios <= MaxMedios));
        ASSERT_EQ(l.Datos.Medios.size(), size_t(l.NumMedios));
        const ResultadoPlan r = ResolverPlan(l.Datos);
        ASSERT_EQ(r.Filas.size(), r.Escrito ? size_t(l.NumMedios) : 0u);
    }
}

}  // namespace
