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
    bool PorRamificacion = false;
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
    // A cost with decimals: the budget row is scaled to whole euros before the cuts.
    {"CosteConDecimales",
     50000,
     {{100, 7000.5, 0, 0}, {60, 4000, 0, 0}},
     {},
     {{"3", "21.002", "300"}, {"7", "28.000", "420"}},
     "49.002",
     "720",
     4},
    // Ratios above 10^9 are no sign of an unbounded plan: the budget row bounds every medium.
    {"RazonesSobreMilMillones",
     2e9,
     {{1, 1, 0, 0}, {1, 1, 0, 0}},
     {},
     {{"2.000.000.000", "2.000.000.000", "2.000.000.000"}, {"0", "0", "0"}},
     "2.000.000.000",
     "2.000.000.000"},
    // Plans that once showed a wrong plan. 10 × 100.001 is over the budget; within it the best is
    // 9 and 19 insertions.
    {"SinToleranciaSobreElPresupuesto",
     1000000,
     {{500, 100001, 0, 0}, {10, 5000, 0, 0}},
     {},
     {{"9", "900.009", "4.500"}, {"19", "95.000", "190"}},
     "995.009",
     "4.690",
     2},
    // The cuts stop at their limit on 2,20 and 36,90 insertions: branch and bound finishes.
    {"LimiteDeCortes",
     1154433,
     {{1406, 25983, 1, 0}, {1924, 29698, 0, 0}},
     {"No converge a solución óptima con 100 iteraciones"},
     {{"2", "51.966", "2.812"}, {"37", "1.098.826", "71.188"}},
     "1.150.792",
     "74.000",
     101,
     true},
    // Fractions that outgrew 64 bits once fell back to doubles, which ended on 353.067 impacts.
    {"DatosGrandesExactos",
     9173484963,
     {{989, 30174795, 0, 0}, {193, 38835396, 0, 0}, {802, 20795287, 2, 0}},
     {},
     {{"0", "0", "0"}, {"0", "0", "0"}, {"441", "9.170.721.567", "353.682"}},
     "9.170.721.567",
     "353.682",
     71},
    // Rounding once left a cut that no column could resolve, repeated with a message each time.
    {"SinMensajesRepetidos",
     6189041144345,
     {{263, 35884737361, 0, 0}, {1357, 47214819095, 3, 0}},
     {},
     {{"0", "0", "0"}, {"131", "6.185.141.301.445", "177.767"}},
     "6.185.141.301.445",
     "177.767",
     2},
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
    EXPECT_EQ(r.PorRamificacion, c.PorRamificacion);
    EXPECT_EQ(r.Optimo, r.Escrito);
}

INSTANTIATE_TEST_SUITE_P(Casos, ResolverPlanTest, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<CasoPlan>& i) { return i.param.Nombre; });

struct CasoRelajacion {
    const char* Nombre;
    DatosPlan Datos;
    LecturaRelajacion Lectura;  // linear optimum, impacts given up, budget unspent, value of a euro
};

// Worked by hand: the minima first, then the media by impacts per euro up to their maxima.
const CasoRelajacion CasosRelajacion[] = {
    // Medium 2 (0,06 per euro) takes the whole budget: 20 insertions, already whole.
    {"LinealYaEntero", {100000, {M1, M2}}, {"6.000,00", "0,00", "0", "0,060000"}},
    // 2 insertions of medium 1, then 80.000 € for medium 2: 1.000 + 4.800.
    {"ConMinimo", {100000, {{500, 10000, 2, 5}, M2}}, {"5.800,00", "0,00", "0", "0,060000"}},
    // 12,5 insertions of medium 2 give 750; the whole plan gives 740.
    {"DosCortes", {50000, {{100, 7000, 0, 0}, {60, 4000, 0, 0}}}, {"750,00", "10,00", "0", "0,015000"}},
    // Medium 2 up to its maximum of 3, then medium 1 (0,02 per euro, first of the tie with medium 3).
    {"TresMedios",
     {60000, {{120, 6000, 0, 0}, {90, 4000, 1, 3}, {50, 2500, 0, 4}}},
     {"1.230,00", "0,00", "0", "0,020000"}},
    // 1.000.000 / 100.001 insertions of 500: 4.999,95; the whole plan gives 4.690 for 995.009 €.
    {"PresupuestoSinUsar",
     {1000000, {{500, 100001, 0, 0}, {10, 5000, 0, 0}}},
     {"4.999,95", "309,95", "4.991", "0,005000"}},
    // Both media at their maxima: 35.000 € spent, and one more euro buys nothing.
    {"TodosEnSuMaximo",
     {100000, {{500, 10000, 0, 2}, {300, 5000, 0, 3}}},
     {"1.900,00", "0,00", "65.000", "0,000000"}},
};

class RelajacionTest : public testing::TestWithParam<CasoRelajacion> {};

TEST_P(RelajacionTest, LeeElOptimoLineal) {
    const ResultadoPlan r = ResolverPlan(GetParam().Datos);
    const LecturaRelajacion& e = GetParam().Lectura;
    EXPECT_EQ(r.Relajacion.OptimoLineal, e.OptimoLineal);
    EXPECT_EQ(r.Relajacion.ImpactosPerdidos, e.ImpactosPerdidos);
    EXPECT_EQ(r.Relajacion.PresupuestoSinUsar, e.PresupuestoSinUsar);
    EXPECT_EQ(r.Relajacion.ValorEuro, e.ValorEuro);
}

INSTANTIATE_TEST_SUITE_P(Casos, RelajacionTest, testing::ValuesIn(CasosRelajacion),
                         [](const testing::TestParamInfo<CasoRelajacion>& i) { return i.param.Nombre; });

TEST(ResolverPlan, DiceQueMetodoTermino) {
    EXPECT_EQ(ResolverPlan({100000, {M1, M2}}).Metodo, "Plan entero óptimo: el óptimo lineal ya es entero.");
    EXPECT_EQ(ResolverPlan({50000, {{100, 7000, 0, 0}, {60, 4000, 0, 0}}}).Metodo,
              "Plan entero óptimo tras 2 cortes de Gomory.");
    EXPECT_EQ(ResolverPlan({1154433, {{1406, 25983, 1, 0}, {1924, 29698, 0, 0}}}).Metodo,
              "Plan entero óptimo por ramificación y acotación: los cortes de Gomory no llegaron a un plan "
              "entero.");
}

// Three media of almost the same impacts per euro and a budget of 10^14: the search stops at its
// limit and says so, with a whole plan within the budget.
TEST(ResolverPlan, RamificacionDetenidaNoSeDaPorOptima) {
    const DatosPlan d{
        98765432109876,
        {{123456791, 123456789, 0, 0}, {987654323, 987654321, 0, 0}, {555555557, 555555555, 0, 0}}};
    const ResultadoPlan r = ResolverPlan(d);
    EXPECT_FALSE(r.Optimo);
    EXPECT_EQ(
        r.Metodo,
        "Plan entero dentro del presupuesto, quizá no óptimo: la ramificación y acotación se detuvo tras "
        "50000 ramas.");
    double gasto = 0;
    for (size_t j = 0; j < 3; ++j) {
        ASSERT_EQ(r.Inserciones[j], std::floor(r.Inserciones[j]));
        gasto += r.Inserciones[j] * d.Medios[j].CosteInsercion;
    }
    EXPECT_LE(gasto, d.Presupuesto);
}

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
