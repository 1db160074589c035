/*
 * Checks the fitting of demand models: AjustarModelo works on numeric X and Q vectors, and
 * EstimarDemanda works on the typed rows and returns titles, messages, the coefficient line and
 * column 3. The first test compares every model's coefficients, R² and estimates with reference
 * values computed elsewhere. Later tests check the decimal comma in formatted output, that
 * coefficients do not depend on row order while column 3 keeps it, and a table of refused fits
 * with their ordered messages, drawing flag and deselection flag. A final case shows that
 * overflowing data is refused.
 */
#include "demand/estimacion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Copies each text pair into a FilaDemanda, keeping the order in which the rows were typed.
std::vector<FilaDemanda> Filas(const std::vector<std::pair<const char*, const char*>>& pares) {
    std::vector<FilaDemanda> f;
    for (auto [x, q] : pares) f.push_back({x, q});
    return f;
}

// Only rows and potential are set; the explanatory variable keeps its default.
EstimacionDemanda Estimar(int modelo, const std::vector<FilaDemanda>& filas,
                          const std::string& potencial = "") {
    EntradaEstimacion e;
    e.Filas = filas;
    e.Potencial = potencial;
    return EstimarDemanda(modelo, e);
}

void EsperarCerca(double real, double esperado, const char* que) {
    // The tolerance is relative, with a floor of 1. For example, 54.1 may differ by about 5.4e-8,
    // while values below 1 get an absolute tolerance of 1e-9.
    EXPECT_NEAR(real, esperado, 1e-9 * std::max(1.0, std::fabs(esperado))) << que;
}

// Expected values computed apart from this code (python3: statistics.linear_regression and
// statistics.correlation on the transformed data, the quadratic by Cramer's rule in fractions).
TEST(EstimacionDemanda, CadaModeloCoincideConUnCalculoIndependiente) {
    // The potential of 40 used with the growth models lies above the largest sale (34); the
    // refusal table shows that a potential equal to the largest Q is rejected.
    const std::vector<double> x{1, 2, 3, 4, 5}, demanda{50, 38, 30, 25, 21}, ventas{10, 18, 25, 30, 34};
    struct Caso {
        int Modelo;
        // Q is a reference to demanda or ventas. Both are declared before casos, so they outlive
        // the table.
        const std::vector<double>& Q;
        double Potencial, A, B, R2;
        std::vector<double> E;
    } casos[] = {
        {Lineal, demanda, 0, 54.1, -7.1, 0.9496985681989448, {47, 39.9, 32.8, 25.7, 18.6}},
        {Logaritmica,
         demanda,
         0,
         50.1519753474834,
         -18.12219872091105,
         0.9995277691513784,
         {50.1519753474834, 37.59062439853686, 30.242705135005018, 25.029273449590317, 20.985421669384397}},
        {Potencia,
         demanda,
         0,
         52.14004031449984,
         -0.5337786959017853,
         0.9822345380981381,
         {52.14004031449984, 36.0153769080807, 29.006424703659427, 24.877375736711773, 22.083914915954534}},
        {Exponencial,
         demanda,
         0,
         59.67746049495756,
         -0.2153711470267631,
         0.9898371941058629,
         {48.114484071723254, 38.79192509680797, 31.275685102913425, 25.21577560833892, 20.330021147030607}},
        {ExponencialModificada,
         ventas,
         40,
         40,
         0.35375674912558486,
         0.994198918764957,
         {11.91817120712261, 20.28527229118806, 26.15935979457368, 30.28323778418507, 33.17838867585963}},
        {Logistica,
         ventas,
         40,
         -1.6807617049344188,
         0.6965709672242693,
         0.9927095706949841,
         {10.882441662845292, 17.14346745054499, 24.033454754345506, 30.051734489147634, 34.336141584804295}},
        {Gompertz,
         ventas,
         40,
         0.09654813562098796,
         0.5881296418672974,
         0.9995374242388521,
         {10.11481118239339, 17.819129400045, 24.86133472690705, 30.240593613893097, 33.93282929504077}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(TituloModelo(c.Modelo));
        // The largest observation is passed as maxQ: 50 for demanda and 34 for ventas.
        double maxQ = *std::max_element(c.Q.begin(), c.Q.end());
        ResultadoAjuste r = AjustarModelo(c.Modelo, x, c.Q, maxQ, c.Potencial);
        ASSERT_TRUE(r.Hecho) << r.Mensaje;
        EsperarCerca(r.Modelo.CoefA, c.A, "a");
        EsperarCerca(r.Modelo.CoefB, c.B, "b");
        // R² is compared as the square of CoefR, so the sign of the correlation does not matter.
        EsperarCerca(r.Modelo.CoefR * r.Modelo.CoefR, c.R2, "R2");
        ASSERT_EQ(r.Modelo.DemandaEstimada.size(), c.E.size());
        for (size_t i = 0; i < c.E.size(); ++i) EsperarCerca(r.Modelo.DemandaEstimada[i], c.E[i], "E");
    }

    // The quadratic reports its three coefficients in CoefCuad and its fit in R2Cuad, not in
    // CoefA, CoefB and CoefR.
    ResultadoAjuste q = AjustarModelo(Cuadratica, x, demanda, 50, 0);
    ASSERT_TRUE(q.Hecho);
    EsperarCerca(q.Modelo.CoefCuad[0], 63.6, "a");
    EsperarCerca(q.Modelo.CoefCuad[1], -15.242857142857142, "b");
    EsperarCerca(q.Modelo.CoefCuad[2], 1.3571428571428572, "c");
    EsperarCerca(q.Modelo.R2Cuad, 0.9982775325654, "R2");
    EsperarCerca(q.Modelo.DemandaEstimada[2], 30.085714285714285, "E3");
    // With default separators the line uses a decimal comma. Here b and c show four decimals and
    // R2 shows six, so 0.9982775 prints as 0,998278.
    EXPECT_EQ(LineaCoeficientes(q.Modelo, {}), "  a = 63,6     b = -15,2429     c = 1,3571    R2 = 0,998278");
}

TEST(EstimacionDemanda, LinealDeTresObservacionesEscribeLineaYColumna3) {
    EstimacionDemanda r = Estimar(Lineal, Filas({{"1", "10"}, {"2", "8"}, {"3", "6"}}));
    ASSERT_TRUE(r.Hecha);
    EXPECT_TRUE(r.Mensajes.empty());
    EXPECT_EQ(r.Titulo, "FUNCIÓN LINEAL");
    // For 10, 8, 6 at X = 1, 2, 3 the line is exact: a = 12, b = −2, R² = 1, each printed with one
    // decimal. Column 3 uses two decimals.
    EXPECT_EQ(r.Serie.LineaCoeficientes, "  a = 12,0       b = -2,0      R2 = 1,0");
    EXPECT_EQ(r.Columna3, (std::vector<std::string>{"10,00", "8,00", "6,00"}));
    // Passing a point as the first separator switches the decimal mark of the same model to a
    // point.
    EXPECT_EQ(LineaCoeficientes(r.Modelo, {".", ","}), "  a = 12.0       b = -2.0      R2 = 1.0");
}

TEST(EstimacionDemanda, FilasEnCualquierOrdenDanLosMismosCoeficientes) {
    auto ordenadas = Filas({{"1", "50"}, {"2", "38"}, {"3", "30"}, {"4", "25"}, {"5", "21"}});
    auto revueltas = Filas({{"4", "25"}, {"1", "50"}, {"5", "21"}, {"3", "30"}, {"2", "38"}});
    // The growth models are left out because they need a potential.
    for (int k : {Lineal, Cuadratica, Logaritmica, Potencia, Exponencial}) {
        EstimacionDemanda a = Estimar(k, ordenadas), b = Estimar(k, revueltas);
        ASSERT_TRUE(a.Hecha && b.Hecha);
        EXPECT_EQ(a.Serie.LineaCoeficientes, b.Serie.LineaCoeficientes) << TituloModelo(k);
        EXPECT_EQ(a.Serie.DemandaEstimada, b.Serie.DemandaEstimada) << TituloModelo(k);
        // Column 3 follows the rows as typed.
        EXPECT_EQ(b.Columna3[0], a.Columna3[3]);
        EXPECT_EQ(b.Columna3[1], a.Columna3[0]);
    }
}

// A refused fit shows its messages in order, writes nothing and leaves no estimation in force.
TEST(EstimacionDemanda, RechazosConSusMensajes) {
    struct Caso {
        const char* Nombre;
        int Modelo;
        std::vector<FilaDemanda> Filas;
        std::string Potencial;
        std::vector<std::string> Mensajes;
        // DibujoGrafica is compared with HayDibujo. Deseleccionar is expected only for refusals
        // with MensajePotencial: a missing potential, or one at or below the largest Q.
        bool DibujoGrafica, Deseleccionar;
    } casos[] = {
        {"cuadrática con dos",
         Cuadratica,
         Filas({{"1", "10"}, {"2", "8"}}),
         "",
         {MensajeTresObservaciones},
         true,
         false},
        {"cuadrática con una",
         Cuadratica,
         Filas({{"1", "10"}}),
         "",
         {MensajeInsuficiente, MensajeTresObservaciones},
         false,
         false},
        {"lineal con una", Lineal, Filas({{"1", "10"}}), "", {MensajeInsuficiente}, false, false},
        {"incompleta", Lineal, Filas({{"1", "10"}, {"2", "  "}}), "", {MensajeIncompleta}, false, false},
        {"logaritmo de 0",
         Logaritmica,
         Filas({{"2", "8"}, {"0", "10"}, {"3", "6"}}),
         "",
         {MensajeLogaritmo},
         true,
         false},
        {"potencia de X = 0", Potencia, Filas({{"0", "10"}, {"3", "6"}}), "", {MensajePotencia}, true, false},
        {"potencia de Q = 0", Potencia, Filas({{"1", "10"}, {"3", "0"}}), "", {MensajePotencia}, true, false},
        {"exponencial de Q = 0",
         Exponencial,
         Filas({{"1", "0"}, {"3", "6"}}),
         "",
         {MensajePotencia},
         true,
         false},
        {"logística con P = MaxQ",
         Logistica,
         Filas({{"1", "10"}, {"2", "18"}, {"3", "25"}}),
         "25",
         {MensajePotencial},
         true,
         true},
        {"Gompertz sin potencial",
         Gompertz,
         Filas({{"1", "10"}, {"2", "18"}}),
         "",
         {MensajePotencial},
         true,
         true},
        {"modificada con P menor",
         ExponencialModificada,
         Filas({{"1", "10"}, {"2", "18"}}),
         "17.5",
         {MensajePotencial},
         true,
         true},
        {"logística con Q = 0",
         Logistica,
         Filas({{"1", "0"}, {"2", "18"}}),
         "40",
         {MensajePotencia},
         true,
         false},
        // Data for which the function is not defined.
        {"X iguales", Lineal, Filas({{"2", "10"}, {"2", "8"}}), "", {MensajeXIguales}, true, false},
        {"Q iguales", Logaritmica, Filas({{"1", "8"}, {"2", "8"}}), "", {MensajeQIguales}, true, false},
        {"cuadrática con dos X distintas",
         Cuadratica,
         Filas({{"1", "10"}, {"1", "9"}, {"2", "8"}}),
         "",
         {MensajeTresValoresX},
         true,
         false},
        {"cuadrática con Q iguales",
         Cuadratica,
         Filas({{"1", "8"}, {"2", "8"}, {"3", "8"}}),
         "",
         {MensajeQIguales},
         true,
         false},
        {"todas las Q nulas", Lineal, Filas({{"1", "0"}, {"2", "0"}}), "", {MensajeSinValores}, true, false},
        {"todas las X nulas",
         Potencia,
         Filas({{"0", "5"}, {"0", "8"}}),
         "",
         {MensajeSinValores},
         true,
         false},
        // The checks that need no observation still come first.
        {"cuadrática con dos Q nulas",
         Cuadratica,
         Filas({{"1", "0"}, {"2", "0"}}),
         "",
         {MensajeTresObservaciones},
         true,
         false},
        {"logística con X nulas y P < MaxQ",
         Logistica,
         Filas({{"0", "10"}, {"0", "18"}}),
         "15",
         {MensajePotencial},
         true,
         true},
        {"logística con Q nulas",
         Logistica,
         Filas({{"1", "0"}, {"2", "0"}}),
         "40",
         {MensajeSinValores},
         true,
         false},
    };
    // Whatever the reason, a refused fit leaves Hecha false and column 3 empty. Too few rows or an
    // incomplete cell also leave nothing to draw.
    for (const Caso& c : casos) {
        EstimacionDemanda r = Estimar(c.Modelo, c.Filas, c.Potencial);
        EXPECT_EQ(r.Mensajes, c.Mensajes) << c.Nombre;
        EXPECT_FALSE(r.Hecha) << c.Nombre;
        EXPECT_TRUE(r.Columna3.empty()) << c.Nombre;
        EXPECT_EQ(r.HayDibujo, c.DibujoGrafica) << c.Nombre;
        EXPECT_EQ(r.Deseleccionar, c.Deseleccionar) << c.Nombre;
    }
    // With no rows the estimation is not even started and produces no message.
    EXPECT_FALSE(Estimar(Lineal, {}).Iniciada);  // n = 0: nothing at all
    EXPECT_TRUE(Estimar(Lineal, {}).Mensajes.empty());
}

// Values whose fit would overflow are refused instead of showing infinities.
TEST(EstimacionDemanda, ResultadosNoFinitosSeRechazan) {
    // The X values differ by 0.0001 while ln Q rises by about 690.8, so the slope is near 6.9
    // million and the fitted terms leave the range of double.
    EstimacionDemanda r = Estimar(Exponencial, Filas({{"1", "1"}, {"1.0001", "1e300"}}));
    EXPECT_EQ(r.Mensajes, std::vector<std::string>{MensajeNoCalculable});
    EXPECT_FALSE(r.Hecha);
}

}  // namespace
