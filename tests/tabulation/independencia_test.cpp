#include "tabulation/independencia.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Caso {
    const char* Nombre;
    std::vector<std::vector<int>> Frecuencias;
    double Chi2;
    int GradosLibertad;
    double P, VCramer;
    int EsperadasMenores5, Celdas;
    bool Aviso;
};

// Expected values worked by hand: χ² = Σ (o − e)² / e with e = row total × column total / n; the
// p-values from the closed forms e^(−x/2) for 2 degrees of freedom, e^(−x/2)(1 + x/2) for 4 and
// erfc(√(x/2)) for 1.
const Caso Casos[] = {
    // Party identification by sex (Agresti, Categorical Data Analysis, table 2.5): n = 2757,
    // expected counts 703,67 … 409,03, χ² = 30,07.
    {"AgrestiPartidoPorSexo",
     {{762, 327, 468}, {484, 239, 477}},
     30.070149,
     2,
     std::exp(-30.070149 / 2),
     std::sqrt(30.070149 / 2757),
     0,
     6,
     false},
    // Every expected count is 2: χ² = 4 · 1² / 2.
    {"DosPorDosPequena", {{3, 1}, {1, 3}}, 2, 1, std::erfc(1.0), 0.5, 4, 4, true},
    // The same table with an empty row and an empty column: they change nothing.
    {"FilaYColumnaVaciasFuera", {{3, 0, 1}, {0, 0, 0}, {1, 0, 3}}, 2, 1, std::erfc(1.0), 0.5, 4, 4, true},
    // Perfect association on a 3 × 3 diagonal: χ² = n (min(R, C) − 1) = 30 and V = 1.
    {"DiagonalPerfecta", {{5, 0, 0}, {0, 5, 0}, {0, 0, 5}}, 30, 4, std::exp(-15.0) * 16, 1, 9, 9, true},
    // A single non-empty row: no degrees of freedom, nothing to test.
    {"UnaSolaFila", {{2, 3}, {0, 0}}, 0, 0, 1, 0, 2, 2, true},
    {"SinCasos", {{0, 0}, {0, 0}}, 0, 0, 1, 0, 0, 0, false},
};

class PruebaIndependenciaTest : public testing::TestWithParam<Caso> {};

}  // namespace

TEST_P(PruebaIndependenciaTest, ReproduceLosValoresCalculadosAMano) {
    const Caso& c = GetParam();
    const Independencia r = PruebaIndependencia(c.Frecuencias);
    EXPECT_NEAR(r.Chi2, c.Chi2, 1e-6);
    EXPECT_EQ(r.GradosLibertad, c.GradosLibertad);
    EXPECT_NEAR(r.P, c.P, 1e-9 + 1e-6 * c.P);
    EXPECT_NEAR(r.VCramer, c.VCramer, 1e-9);
    EXPECT_EQ(r.EsperadasMenores5, c.EsperadasMenores5);
    EXPECT_EQ(r.Celdas, c.Celdas);
    EXPECT_EQ(r.Aviso(), c.Aviso);
}

INSTANTIATE_TEST_SUITE_P(Tablas, PruebaIndependenciaTest, testing::ValuesIn(Casos),
                         [](const auto& i) { return std::string(i.param.Nombre); });

TEST(PruebaIndependencia, CeldasConMenosDeCincoEsperadosYAviso) {
    // 2 × 5 tables with equal row totals: only the last column expects few cases in each row.
    // An expected count of exactly 5 is not under 5.
    const Independencia cinco = PruebaIndependencia({{20, 25, 25, 25, 5}, {20, 15, 25, 35, 5}});
    EXPECT_EQ(cinco.EsperadasMenores5, 0);
    EXPECT_DOUBLE_EQ(cinco.MinimaEsperada, 5);
    // Expected 4 in two of the ten cells: a fifth exactly, which is not yet more than a fifth.
    const Independencia cuatro = PruebaIndependencia({{20, 25, 25, 25, 4}, {20, 15, 25, 35, 4}});
    EXPECT_EQ(cuatro.EsperadasMenores5, 2);
    EXPECT_EQ(cuatro.Celdas, 10);
    EXPECT_FALSE(cuatro.Aviso());
    // Two more cells under 5 tip it over.
    const Independencia tres = PruebaIndependencia({{20, 25, 25, 3, 4}, {20, 15, 25, 3, 4}});
    EXPECT_EQ(tres.EsperadasMenores5, 4);
    EXPECT_TRUE(tres.Aviso());
}
