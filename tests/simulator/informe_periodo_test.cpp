/*
 * Checks the period report that InformePeriodo builds as fixed-width text lines. It covers the
 * worked example's first quarter line by line, that an earlier period reads the same after later
 * ones are played, and how a zero income or an index that rounds to zero is shown. It also checks
 * how Ganador picks the winner from the accumulated figures. Each state is built by playing
 * periods with SimularPeriodo on decisions written straight into the state.
 */
#include "simulator/informe_periodo.h"

#include <gtest/gtest.h>

#include <vector>

#include "lineas.h"
#include "simulator/modelo_mercado.h"

namespace {

// The worked example: competitors at the user's prices, index 100, "Mi empresa" buying 200 A and
// 250 B at 1,200 and 900 euros with one point of sale and 30,000 euros of advertising; then
// `mas` periods more with the same decisions.
EstadoSimulacion Partida(int mas = 0) {
    EstadoSimulacion e;
    // A random source that always returns 0.5 makes the starting state the same on every run.
    EstadoInicial(e, [] { return 0.5; });
    for (int p = 1; p <= 1 + mas; ++p) {
        e.Periodo = int16_t(p);
        const double r[] = {0.3, 0.5, 0.8, 0.1};
        // Period 1 draws the index from 0.3 and 0.5, and every later period starts again at 0.8.
        int i = p == 1 ? 0 : 2;
        NuevoIndice(e, p, [&] { return r[i++]; });
        e.D(MiEmpresa, CompraA, p) = 200;
        e.D(MiEmpresa, CompraB, p) = 250;
        // Internal units: 200,000 is 1,200 €, 150,000 is 900 € and 5,000,000 is 30,000 € (× 3 /
        // 500).
        e.D(MiEmpresa, PrecioA, p) = 200000;
        e.D(MiEmpresa, PrecioB, p) = 150000;
        // The bool sets one opening in period 1 and none after.
        e.D(MiEmpresa, Aperturas, p) = p == 1;
        e.D(MiEmpresa, Publicidad, p) = 5000000;
        SimularPeriodo(e, p);
    }
    return e;
}

}  // namespace

TEST(InformePeriodo, PrimerPeriodoDelEjemplo) {
    const std::vector<std::string> l = Lineas(InformePeriodo(Partida(), 1));
    // 70 lines, with the first and last rules each 83 underscores long.
    ASSERT_EQ(l.size(), 70u);
    EXPECT_EQ(l[0], "                   SIMULADOR DE ESTRATEGIA DE MARKETING «RVA-03»");
    EXPECT_EQ(l[3], "AÑO: 1 - TRIMESTRE: 1");
    EXPECT_EQ(l[4], "INDICE DE ACTIVIDAD DEL MERCADO  Real:  100,00 - Estimado:  100,00");
    EXPECT_EQ(l[5], std::string(83, '_'));
    EXPECT_EQ(l[11],
              "COMPRAS (unidades)      - Ordenadores tipo A:        200          160          315    ");
    EXPECT_EQ(l[13],
              "PRECIO DE VENTA (€):    - Ordenadores tipo A:      1.200        1.080        1.320    ");
    EXPECT_EQ(l[17],
              "INVERSIÓN EN PUBLICIDAD (€):                      30.000       18.000       42.000    ");
    EXPECT_EQ(l[18],
              "INVESTIGACIÓN DE MERCADOS (€):                         0        6.000        6.000    ");
    EXPECT_EQ(l[29], "Compras urgentes:        0      0      0     30     74    104      0      0      0 ");
    // The sales of each company are given as A, B and total: 171 + 236 = 407 for "Mi empresa".
    EXPECT_EQ(l[30], "Ventas:                171    236    407    190    344    534    156    167    323 ");
    EXPECT_EQ(l[37], "Coste medio anterior:        0         0          0         0          0         0  ");
    EXPECT_EQ(l[38], "Coste medio de compra:     720       540        731       552        720       540   ");
    EXPECT_EQ(l[43], "Ingresos por ventas:                       417.600         483.840         371.250  ");
    EXPECT_EQ(l[45], "- Gastos mantenimiento stocks (8%):          2.275               0          10.584  ");
    EXPECT_EQ(l[49], "= Beneficios de las ventas:                 68.135          53.064          51.096  ");
    EXPECT_EQ(l[51], "% Rentabilidad (Beneficios/ingresos):       16,32%          10,97%          13,76%   ");
    EXPECT_EQ(l[52], "% Particip. ventas s/total mercado:         32,81%          38,02%          29,17%  ");
    EXPECT_EQ(l[53], "VENTAS x BENEFICIOS (en miles):             28.453          25.674          18.969  ");
    EXPECT_EQ(l[56], "----------------------------|  RESULTADOS ACUMULADOS  |----------------------------");
    EXPECT_EQ(l[63], "                             TOTAL:            407             534             323  ");
    EXPECT_EQ(l[69], std::string(83, '_'));
    // The unrounded efficacy index, 28,453.09, is shown as 28.453 in the report.
    EXPECT_NEAR(IndiceEficacia(Partida(), MiEmpresa, 1), 28453.09, 0.005);
}

TEST(InformePeriodo, UnPeriodoAnteriorSeMuestraComoSeGuardo) {
    const EstadoSimulacion e = Partida(4);
    // Playing four more periods must not change how period 1's report reads.
    EXPECT_EQ(InformePeriodo(e, 1), InformePeriodo(Partida(), 1));
    EXPECT_EQ(Lineas(InformePeriodo(e, 5))[3], "AÑO: 2 - TRIMESTRE: 1");
    EXPECT_EQ(Anio(20), 5);
    // Four quarters to a year: period 5 is year 2, quarter 1, and period 20 is year 5, quarter 4.
    EXPECT_EQ(Trimestre(20), 4);
}

TEST(InformePeriodo, SinIngresosNiIndice) {
    EstadoSimulacion e = Partida();
    for (SlotResultado s : {IngresosVentas, BeneficioNeto, IngresosAcum, BeneficioAcum})
        e.R(MiEmpresa, s, 1) = 0;
    e.R(Alfa, BeneficioNeto, 1) = 0.1;  // an index that rounds to 0 shows no digits
    const std::vector<std::string> l = Lineas(InformePeriodo(e, 1));
    // With no income, the profitability shows 0,00% rather than dividing by zero.
    EXPECT_EQ(l[51].substr(37, 16), "        0,00%   ");
    // Alfa's index of 0.1 rounds to 0 and leaves its column blank.
    EXPECT_EQ(l[53].substr(36, 32), std::string(32, ' '));
    EXPECT_EQ(l[67].substr(36, 16), "         0,00%  ");
}

// The winner has the greatest product of accumulated income and accumulated profit at the given
// period. In the second case, −1,000 beats −4,000 and −1,500.
TEST(InformePeriodo, GanadorPorIngresosPorBeneficiosAcumulados) {
    struct Caso {
        double Ingresos[3], Beneficios[3];
        Empresa Ganadora;
    } casos[] = {
        {{100, 200, 300}, {10, 20, 5}, Alfa},
        {{100, 200, 300}, {-10, -20, -5}, MiEmpresa},  // all losing: -1,000 is the greatest
        {{400, 200, 100}, {-1, -1, -1}, Omega},
        {{100, 100, 50}, {10, 10, 20}, MiEmpresa},  // a tie goes to the earliest
        {{100, 50, 100}, {10, 20, 10}, MiEmpresa},
    };
    for (const Caso& c : casos) {
        EstadoSimulacion e;
        for (int i = 0; i < 3; ++i) {
            // Companies are numbered from 1, so the array index is shifted by one.
            e.R(i + 1, IngresosAcum, 4) = c.Ingresos[i];
            e.R(i + 1, BeneficioAcum, 4) = c.Beneficios[i];
        }
        EXPECT_EQ(Ganador(e, 4), c.Ganadora) << c.Ingresos[0] << " " << c.Beneficios[0];
    }
}
