#include "media_plan/plan_medios.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

struct CasoPlan {
    const char* Nombre;
    double Presupuesto;
    std::vector<Medio> Medios;  // audience, cost, minimum, maximum
    std::vector<std::string> Mensajes;
    std::vector<FilaPlan> Filas;  // empty: nothing written
    std::string TotalInversion, TotalImpactos;
    int Cortes = 0;
};

const Medio M1{500, 10000, 0, 5}, M2{300, 5000, 0, 0};

const CasoPlan Casos[] = {
    {"OptimoLinealYaEntero",
     100000,
     {M1, M2},
     {},
     {{"0", "0", "0"}, {"20", "100.000", "6.000"}},
     "100.000",
     "6.000"},
    {"MinimoDeDos",
     100000,
     {{500, 10000, 2, 5}, M2},
     {},
     {{"2", "20.000", "1.000"}, {"16", "80.000", "4.800"}},
     "100.000",
     "5.800"},
    {"TresMedios",
     60000,
     {{120, 6000, 0, 0}, {90, 4000, 1, 3}, {50, 2500, 0, 4}},
     {},
     {{"8", "48.000", "960"}, {"3", "12.000", "270"}, {"0", "0", "0"}},
     "60.000",
     "1.230"},
    {"DosCortes",
     50000,
     {{100, 7000, 0, 0}, {60, 4000, 0, 0}},
     {},
     {{"2", "14.000", "200"}, {"9", "36.000", "540"}},
     "50.000",
     "740",
     2},
    {"TresMediosDosCortes",
     100000,
     {{500, 10000, 2, 5}, {300, 5000, 0, 10}, {200, 4000, 1, 0}},
     {},
     {{"3", "30.000", "1.500"}, {"10", "50.000", "3.000"}, {"5", "20.000", "1.000"}},
     "100.000",
     "5.500",
     2},
    // Audiences per insertion far above 999: the penalty still keeps the minimum.
    {"MinimoConAudienciasGrandes",
     100000,
     {{3000, 20000, 2, 0}, {5000, 10000, 0, 0}},
     {},
     {{"2", "40.000", "6.000"}, {"6", "60.000", "30.000"}},
     "100.000",
     "36.000"},
    // Minimum equal to maximum: the degenerate artificial variable leaves the basis, and the cut
    // that the fractional medium needs cannot undo the minimum.
    {"MinimoIgualAlMaximo",
     50000,
     {{100, 7000, 3, 3}, {60, 4000, 0, 0}},
     {},
     {{"3", "21.000", "300"}, {"7", "28.000", "420"}},
     "49.000",
     "720",
     1},
    // Audiences with decimals are solved in doubles, through the same steps.
    {"ConDecimales",
     50000,
     {{100.5, 7000, 0, 0}, {60, 4000, 0, 0}},
     {},
     {{"2", "14.000", "201"}, {"9", "36.000", "540"}},
     "50.000",
     "741",
     2},
    {"SinPresupuesto", 0, {M1, {0, 0, 0, 0}}, {"FALTA DATO DEL PRESUPUESTO TOTAL"}, {}, "", ""},
    {"CosteNuloAntesQueAudiencia",
     100000,
     {M1, {0, 0, 0, 0}},
     {"FALTA DATO DE COSTE POR INSERCION O EL COSTE ES NULO"},
     {},
     "",
     ""},
    {"MinimoSobreMaximo",
     100000,
     {{0, 10000, 6, 5}, M2},
     {"EL MINIMO DE INSERCIONES NO PUEDE SER SUPERIOR AL MAXIMO"},
     {},
     "",
     ""},
    {"MinimosSobrePresupuesto",
     100000,
     {{0, 10000, 6, 0}, {300, 5000, 9, 0}},
     {"REDUZCA LOS MINIMOS FIJADOS, NO HAY SUFICIENTE PRESUPUESTO"},
     {},
     "",
     ""},
    {"SinAudiencia", 100000, {M1, {0, 5000, 0, 0}}, {" FALTA DATO DE AUDIENCIA DEL MEDIO"}, {}, "", ""},
    // Ratios above 10^9: the linear phase stops, the integer phase goes on and writes the cells.
    {"NoAcotada",
     2e9,
     {{1, 1, 0, 0}, {1, 1, 0, 0}},
     {"Funci¢n objetivo no acotada   "},
     {{"0", "0", "0"}, {"0", "0", "0"}},
     "0",
     "0"},
};

class ResolverPlanTest : public testing::TestWithParam<CasoPlan> {};

TEST_P(ResolverPlanTest, MuestraLoQueVeElAlumno) {
    const CasoPlan& c = GetParam();
    const ResultadoPlan r = ResolverPlan({c.Presupuesto, c.Medios});
    EXPECT_EQ(r.Mensajes, c.Mensajes);
    EXPECT_EQ(r.Escrito, !c.Filas.empty());
    ASSERT_EQ(r.Filas.size(), c.Filas.size());
    for (size_t j = 0; j < c.Filas.size(); ++j) {
        EXPECT_EQ(r.Filas[j].Inserciones, c.Filas[j].Inserciones) << "medio " << j + 1;
        EXPECT_EQ(r.Filas[j].Inversion, c.Filas[j].Inversion) << "medio " << j + 1;
        EXPECT_EQ(r.Filas[j].Impactos, c.Filas[j].Impactos) << "medio " << j + 1;
    }
    EXPECT_EQ(r.TotalInversion, c.TotalInversion);
    EXPECT_EQ(r.TotalImpactos, c.TotalImpactos);
    EXPECT_EQ(r.Cortes, c.Cortes);
}

INSTANTIATE_TEST_SUITE_P(Casos, ResolverPlanTest, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<CasoPlan>& i) { return i.param.Nombre; });

TEST(CostePorMil, SoloConLosDosValoresPositivos) {
    EXPECT_EQ(CostePorMil(500, 10000), "20,0000");
    EXPECT_EQ(CostePorMil(3, 1000000), "333.333,3333");
    EXPECT_EQ(CostePorMil(0, 10000), std::nullopt);
    EXPECT_EQ(CostePorMil(500, 0), std::nullopt);
}

TEST(Penalizacion, DominaElValorDeUnMinimo) {
    EXPECT_EQ(Penalizacion({100000, {{10, 1000, 0, 0}, M2}}), 999);
    EXPECT_EQ(Penalizacion({100000, {{3000, 20000, 2, 0}, {5000, 10000, 0, 0}}}), 20000);
}

// The best plan by trying every whole number of insertions within the limits.
double MejorPlan(const DatosPlan& d, size_t j = 0, double resto = -1) {
    if (resto < 0) resto = d.Presupuesto;
    if (j == d.Medios.size()) return 0;
    const Medio& m = d.Medios[j];
    double mejor = -1;
    const double tope = m.MaxInserciones > 0 ? m.MaxInserciones : std::floor(resto / m.CosteInsercion);
    for (double x = m.MinInserciones; x <= tope && x * m.CosteInsercion <= resto; ++x) {
        const double resto2 = resto - x * m.CosteInsercion;
        const double sigue = MejorPlan(d, j + 1, resto2);
        if (sigue >= 0) mejor = std::max(mejor, x * m.Audiencia + sigue);
    }
    return mejor;
}

TEST(ResolverPlan, IgualaALaBusquedaExhaustivaEnPlanesPequenos) {
    std::mt19937 azar(20261213);
    auto entre = [&azar](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    int comparados = 0;
    for (int caso = 0; caso < 400; ++caso) {
        DatosPlan d;
        d.Presupuesto = entre(5, 60) * 1000;
        const int n = entre(2, 4);
        for (int j = 0; j < n; ++j) {
            Medio m{double(entre(1, 60) * 10), double(entre(1, 20) * 500), 0, 0};
            if (entre(0, 2) == 0) m.MaxInserciones = entre(1, 8);
            if (entre(0, 2) == 0)
                m.MinInserciones = entre(1, m.MaxInserciones > 0 ? int(m.MaxInserciones) : 4);
            d.Medios.push_back(m);
        }
        const ResultadoPlan r = ResolverPlan(d);
        if (!r.Escrito || !r.Mensajes.empty()) continue;
        ++comparados;
        double coste = 0, impactos = 0;
        for (int j = 0; j < n; ++j) {
            const Medio& m = d.Medios[size_t(j)];
            const double x = r.Inserciones[size_t(j)];
            ASSERT_NEAR(x, std::round(x), 1e-4) << "caso " << caso;
            EXPECT_GE(std::round(x), m.MinInserciones) << "caso " << caso << " medio " << j + 1;
            if (m.MaxInserciones > 0) {
                EXPECT_LE(std::round(x), m.MaxInserciones) << "caso " << caso;
            }
            coste += std::round(x) * m.CosteInsercion;
            impactos += std::round(x) * m.Audiencia;
        }
        EXPECT_LE(coste, d.Presupuesto) << "caso " << caso;
        EXPECT_EQ(impactos, MejorPlan(d)) << "caso " << caso;
    }
    EXPECT_GT(comparados, 300);
}

// Values near the limits of a double never hang or crash the run.
TEST(ResolverPlan, ValoresExtremosTerminan) {
    for (double grande : {1e15, 1e150, 1e300}) {
        const ResultadoPlan r =
            ResolverPlan({grande, {{grande, 1, 1, 0}, {1, grande, 0, grande}, {grande, grande, 0, 0}}});
        EXPECT_TRUE(r.Escrito);
        EXPECT_EQ(r.Filas.size(), 3u);
    }
}

}  // namespace
