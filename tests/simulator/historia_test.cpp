#include "simulator/historia.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

#include "simulator/decisiones.h"
#include "simulator/grafica_evolucion.h"
#include "simulator/informe_periodo.h"
#include "simulator/modelo_mercado.h"

namespace {

// A whole game of 20 quarters from a fixed seed, played as the decisions and results windows do,
// with decisions that change from quarter to quarter.
EstadoSimulacion PartidaCompleta() {
    std::mt19937 generador(20261213);
    std::uniform_real_distribution<double> uniforme(0.0, 1.0);
    const Aleatorio azar = [&] { return uniforme(generador); };
    EstadoSimulacion e;
    EstadoInicial(e, azar);
    for (int p = 1; p <= MaxPeriodos; ++p) {
        ++e.Periodo;
        NuevoIndice(e, p, azar);
        const EntradaDecisiones d{150.0 + 10 * (p % 4),
                                  220.0 + 15 * (p % 3),
                                  1100.0 + 25 * (p % 5),
                                  850.0 + 20 * (p % 2),
                                  20000.0 + 2500 * p,
                                  p % 6 == 1 ? 1 : 0,
                                  0};
        EXPECT_TRUE(AplicarDecisiones(e, p, d).Valida()) << "período " << p;
        SimularPeriodo(e, p);
    }
    return e;
}

// The report's table of period k, by section and concept.
std::map<std::string, std::vector<std::string>> Informe(const EstadoSimulacion& e, int k) {
    std::map<std::string, std::vector<std::string>> filas;
    for (const auto& f : TablaInformePeriodo(e, k)) filas[f[0] + "|" + f[1]] = {f.begin() + 2, f.end()};
    return filas;
}

}  // namespace

// Every quarter's row of the history holds the figures of that quarter's report.
TEST(Historia, VeinteTrimestresIgualesALosInformes) {
    const EstadoSimulacion e = PartidaCompleta();
    const FilasTabla h = TablaHistoria(e);
    ASSERT_EQ(h.size(), 21u);
    // Caption in the history → the report row with the same figure.
    const std::pair<const char*, const char*> mismas[] = {
        {"Cuota en valor", "Resultados del período|% Particip. ventas s/total mercado:"},
        {"Beneficio (€)", "Resultados del período|= Beneficios de las ventas:"},
        {"Beneficio acumulado (€)", "Resultados acumulados|Beneficios acumulados (€):"},
        {"Precio A (€)", "Decisiones del período|PRECIO DE VENTA (€): - Ordenadores tipo A:"},
        {"Precio B (€)", "Decisiones del período|PRECIO DE VENTA (€): - Ordenadores tipo B:"},
        {"Ventas A", "Resultados del período|Ventas: A"},
        {"Ventas B", "Resultados del período|Ventas: B"},
        {"Existencias A", "Resultados del período|Existencia final: A"},
        {"Existencias B", "Resultados del período|Existencia final: B"},
        {"Puntos de venta", "Resultados acumulados|Puntos de venta disponibles:"},
        {"Ventas x beneficios (miles)", "Resultados del período|VENTAS x BENEFICIOS (en miles):"},
    };
    for (int k = 1; k <= MaxPeriodos; ++k) {
        const auto informe = Informe(e, k);
        const auto& fila = h[size_t(k)];
        EXPECT_EQ(fila[0], std::to_string(k));
        EXPECT_NE(TextoIndices(e, k, {}).find("Real:  " + fila[3] + " - Estimado:  " + fila[4]),
                  std::string::npos);
        for (const auto& [rotulo, concepto] : mismas) {
            ASSERT_TRUE(informe.count(concepto)) << concepto;
            for (int c = 1; c <= NumEmpresas; ++c) {
                const std::string cabecera = std::string(NombresEmpresas[c]) + ": " + rotulo;
                const auto col = std::find(h[0].begin(), h[0].end(), cabecera) - h[0].begin();
                ASSERT_LT(size_t(col), h[0].size()) << cabecera;
                EXPECT_EQ(fila[size_t(col)], informe.at(concepto)[size_t(c - 1)])
                    << "período " << k << ", " << cabecera;
            }
        }
    }
}

// The scorecard of "Mi empresa" in the first quarter of the worked example: 171 + 236 units of
// the market's 1,264 at 1,200 and 900 euros bought at 720 and 540, no opening stock and 43 units
// left, 30,000 euros of advertising.
TEST(Historia, CuadroDeMandoDelPrimerTrimestre) {
    EstadoSimulacion e;
    EstadoInicial(e, [] { return 0.5; });
    e.Periodo = 1;
    const double r[] = {0.3, 0.5};
    int i = 0;
    NuevoIndice(e, 1, [&] { return r[i++]; });
    ASSERT_TRUE(AplicarDecisiones(e, 1, {200, 250, 1200, 900, 30000, 1, 0}).Valida());
    SimularPeriodo(e, 1);
    const CifrasPeriodo f = Cifras(e, MiEmpresa, 1);
    EXPECT_NEAR(f.CuotaUnidades, 407.0 / 1264, 1e-12);
    EXPECT_NEAR(f.MargenA, 0.4, 1e-12);
    EXPECT_NEAR(f.MargenB, 0.4, 1e-12);
    EXPECT_NEAR(f.Rotacion, 407 / 21.5, 1e-12);
    EXPECT_NEAR(f.PublicidadPorUnidad, 30000.0 / 407, 1e-9);
    EXPECT_NEAR(f.Beneficio, 68134.8, 1e-6);
    EXPECT_NEAR(f.IndiceEficacia, 28453.09, 0.005);
    const FilasTabla h = TablaHistoria(e);
    EXPECT_EQ(h[1][5], "32,20%");  // Mi empresa: Cuota en unidades
    EXPECT_EQ(h[1][9], "18,93");   // Rotación de existencias
}

// A chart's value axis holds every value between round limits, starting at 0 when the values are
// positive and far from it.
TEST(EjeGrafica, LimitesRedondosQueContienenLosValores) {
    struct Caso {
        double Minimo, Maximo;
        EjeGrafica Esperado;
    };
    const Caso casos[] = {
        {94, 140, {90, 140, 10}},                // index: not from 0
        {0.05, 0.41, {0, 0.5, 0.1}},             // shares: from 0
        {-5000, 68000, {-20000, 80000, 20000}},  // a loss, then profits
        {5, 5, {4.4, 5.6, 0.2}},                 // one value
        {0, 0, {-1, 1, 0.5}},                    // nothing
    };
    for (const Caso& c : casos) {
        const EjeGrafica e = Eje(c.Minimo, c.Maximo);
        EXPECT_NEAR(e.Minimo, c.Esperado.Minimo, 1e-9) << c.Minimo << " a " << c.Maximo;
        EXPECT_NEAR(e.Maximo, c.Esperado.Maximo, 1e-9) << c.Minimo << " a " << c.Maximo;
        EXPECT_NEAR(e.Paso, c.Esperado.Paso, 1e-9) << c.Minimo << " a " << c.Maximo;
    }
}
