/*
 * Exercises ProblemaTransporte's step-by-step solving, where each Calcular returns one solution
 * (title, total cost, message, cell labels), starting from the north-west corner and moving units
 * through one entering cell per step until the optimum. Fixed cases compare every step's text;
 * random degenerate cases are run to the optimum and compared with CosteMinimo, an independent
 * minimum-cost-flow computation, and the final quantities are checked against every supply and
 * demand. The last tests cover the free helpers SumaTotal, MensajeBalance, TextoVacio and
 * ProblemaListo.
 */
#include "transport/problema_transporte.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <tuple>

#include "shell/formato.h"
#include "transport/datos_transporte.h"

namespace {

// Costes and Mensajes hold one entry per Calcular call, and the last entry is the optimum's.
struct Caso {
    const char* Nombre;
    std::vector<double> Oferta, Demanda;
    std::vector<std::vector<double>> Coste;
    std::vector<std::string> Costes;    // total cost shown by each step
    std::vector<std::string> Mensajes;  // message line of each step
};

// The counts are set before any value, and the setters take 1-based origin and destination
// numbers.
ProblemaTransporte Preparar(const Caso& c) {
    ProblemaTransporte p;
    p.Dimensionar(int(c.Oferta.size()), int(c.Demanda.size()));
    for (size_t i = 0; i < c.Oferta.size(); ++i) p.FijarOferta(int(i) + 1, c.Oferta[i]);
    for (size_t j = 0; j < c.Demanda.size(); ++j) p.FijarDemanda(int(j) + 1, c.Demanda[j]);
    for (size_t i = 0; i < c.Oferta.size(); ++i)
        for (size_t j = 0; j < c.Demanda.size(); ++j) p.FijarCoste(int(i) + 1, int(j) + 1, c.Coste[i][j]);
    return p;
}

const CasoTransporte& Demo = CasoDemostracion();

// Later tests pick Casos[0], Casos[1] and Casos[2] by index, so the order of this table matters.
const Caso Casos[] = {
    {"Demostracion",
     Demo.Oferta,
     Demo.Demanda,
     Demo.Coste,
     {"21200", "15800", "14000", "12600", "11800"},
     {"Mejora posible: pasar 600 unidades por la casilla 1:5",
      "Mejora posible: pasar 200 unidades por la casilla 3:2",
      "Mejora posible: pasar 200 unidades por la casilla 4:2",
      "Mejora posible: pasar 400 unidades por la casilla 2:4", "SOLUCION OPTIMA  "}},
    // Cells 1:3 and 2:1 both evaluate to -4: the later one in row order enters.
    {"EmpateGanaLaUltima",
     {60, 40},
     {50, 30, 20},
     {{5, 3, 1}, {1, 3, 5}},
     {"440", "360", "200"},
     {"Mejora posible: pasar 20 unidades por la casilla 2:1",
      "Mejora posible: pasar 20 unidades por la casilla 1:3", "SOLUCION OPTIMA  "}},
    {"OptimaEnLaPrimera", {10, 10}, {10, 10}, {{1, 5}, {5, 1}}, {"20"}, {"SOLUCION OPTIMA  "}},
    // The loop of 2:4 lists 1:2 at an odd and at an even position: it ends unchanged, so its 156
    // units do not limit the move (195 do). Limiting it left 9 occupied cells and declared 5974
    // optimal; 5779 is the optimum (minimum-cost flow).
    {"CasillaRepetidaNoLimitaElMovimiento",
     {765, 716, 514, 364},
     {609, 710, 331, 321, 388},
     {{1, 7, 4, 3, 4}, {1, 7, 1, 1, 9}, {3, 9, 4, 9, 1}, {6, 4, 3, 8, 3}},
     {"10422", "9070", "6535", "5779"},
     {"Mejora posible: pasar 169 unidades por la casilla 4:2",
      "Mejora posible: pasar 195 unidades por la casilla 2:4",
      "Mejora posible: pasar 126 unidades por la casilla 3:2", "SOLUCION OPTIMA  "}},
};

class Pasos : public testing::TestWithParam<Caso> {};

TEST_P(Pasos, CadaContinuarMuestraSuSolucionYSuMensaje) {
    const Caso& c = GetParam();
    ProblemaTransporte p = Preparar(c);
    for (size_t k = 0; k < c.Costes.size(); ++k) {
        const PasoTransporte paso = p.Calcular();
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(paso.Titulo, "Solución nº " + std::to_string(k + 1) + " COSTE TOTAL:");
        EXPECT_EQ(paso.CosteTotal, c.Costes[k]);
        EXPECT_EQ(paso.Mensaje, c.Mensajes[k]);
        // Only the last expected step may report the optimum.
        EXPECT_EQ(paso.Optima, k + 1 == c.Costes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Transporte, Pasos, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.Nombre); });

TEST(Calcular, DemostracionEsquinaNoroesteYSolucionOptima) {
    ProblemaTransporte p = Preparar(Casos[0]);
    const PasoTransporte primera = p.Calcular();
    // Row-major labels, empty for an unoccupied cell: 8 occupied cells, which is 4 + 5 - 1, so the
    // first solution is not degenerate.
    EXPECT_EQ(primera.Etiquetas,
              (std::vector<std::string>{"1000", "", "",    "",    "", "600", "800", "600", "",     "",
                                        "",     "", "700", "800", "", "",    "",    "",    "1000", "1000"}));
    PasoTransporte paso;
    for (int k = 0; k < 3; ++k) paso = p.Calcular();
    EXPECT_TRUE(p.Degenerada());  // solution 4: 7 occupied cells
    paso = p.Calcular();
    // Solution 5 occupies only 7 cells: 1:5, 2:1, 2:4, 3:2, 3:3, 4:2 and 4:4.
    EXPECT_EQ(paso.Etiquetas,
              (std::vector<std::string>{"", "",    "",     "", "1000", "1600", "",    "", "400",  "",
                                        "", "200", "1300", "", "",     "",     "600", "", "1400", ""}));
    // The optimum leaves the quantities as they are.
    EXPECT_EQ(p.Calcular().Etiquetas, paso.Etiquetas);
}

TEST(Calcular, LasCuentasNuevasVacianElProblemaYLaSiguienteEmpiezaPorLaEsquinaNoroeste) {
    ProblemaTransporte p = Preparar(Casos[1]);
    p.Calcular();
    p.Calcular();
    // Renovar after the second step makes the next Calcular start again from the north-west
    // corner, so its cost is the first step's 440.
    p.Renovar();
    EXPECT_EQ(p.Calcular().CosteTotal, "440");
    p.Dimensionar(3, 2);
    EXPECT_FALSE(p.Oferta(1).has_value());
    EXPECT_FALSE(p.Envio(1, 1).has_value());
    EXPECT_EQ(p.NumOrigenes(), 3);
}

// The least total cost, found independently by successive shortest paths in the network
// source -> origins -> destinations -> sink (Bellman-Ford over the residual arcs).
double CosteMinimo(const Caso& c) {
    const int m = int(c.Oferta.size()), n = int(c.Demanda.size());
    std::vector<double> oferta = c.Oferta, demanda = c.Demanda;
    std::vector<std::vector<double>> envio(size_t(m), std::vector<double>(size_t(n), 0));
    double total = 0;
    for (;;) {
        // Nodes: origins 0..m-1, destinations m..m+n-1; an origin with supply left starts a path.
        std::vector<double> dist(size_t(m + n), 1e300);
        std::vector<int> previo(size_t(m + n), -1);
        for (int i = 0; i < m; ++i)
            if (oferta[size_t(i)] > 0) dist[size_t(i)] = 0;
        // m + n rounds of Bellman-Ford relaxation: each origin-to-destination arc costs cij, and
        // the reverse arc, worth -cij, exists only where units already flow, so a path may undo
        // earlier shipments.
        for (int vuelta = 0; vuelta < m + n; ++vuelta)
            for (int i = 0; i < m; ++i)
                for (int j = 0; j < n; ++j) {
                    const size_t o = size_t(i), d = size_t(m + j);
                    const double cij = c.Coste[o][size_t(j)];
                    if (dist[o] + cij < dist[d]) dist[d] = dist[o] + cij, previo[d] = i;
                    if (envio[o][size_t(j)] > 0 && dist[d] - cij < dist[o]) dist[o] = dist[d] - cij, previo[o] = m + j;
                }
        // The destination chosen is the one with demand left and the smallest distance; when none
        // is reachable the balanced problem has been fully shipped.
        int fin = -1;
        for (int j = 0; j < n; ++j)
            if (demanda[size_t(j)] > 0 && dist[size_t(m + j)] < 1e300 &&
                (fin < 0 || dist[size_t(m + j)] < dist[size_t(fin)]))
                fin = m + j;
        if (fin < 0) return total;
        // The units moved are limited by the chosen destination's demand, by the flow on every
        // reverse arc walked back (x < m means x was reached from a destination), and by the
        // supply of the starting origin.
        double q = demanda[size_t(fin - m)];
        int x = fin;
        for (; previo[size_t(x)] >= 0; x = previo[size_t(x)])
            if (x < m) q = std::min(q, envio[size_t(x)][size_t(previo[size_t(x)] - m)]);
        q = std::min(q, oferta[size_t(x)]);
        oferta[size_t(x)] -= q;
        demanda[size_t(fin - m)] -= q;
        // Forward arcs (destination reached from an origin) gain q, reverse arcs (origin reached
        // from a destination) lose q.
        for (x = fin; previo[size_t(x)] >= 0; x = previo[size_t(x)]) {
            const int antes = previo[size_t(x)];
            const int i = x < m ? x : antes, j = (x < m ? antes : x) - m;
            envio[size_t(i)][size_t(j)] += x < m ? -q : q;
        }
        total += q * dist[size_t(fin)];
    }
}

// Balanced problems with quantities in hundreds and small costs, where degenerate solutions (fewer
// occupied cells than origins + destinations - 1) are the rule; costs of 1 to 3 tie loops often.
Caso CasoAlAzar(std::mt19937& azar, int m, int n, int costeMaximo) {
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(azar); };
    Caso c{"Azar", {}, {}, {}, {}, {}};
    int cientos = 0;
    // Supplies are drawn in hundreds from 1 to 5 per origin and redrawn until their total is at
    // least n hundreds, so every destination can receive at least 100.
    while (cientos < n) {  // every destination needs at least 100
        c.Oferta.clear();
        cientos = 0;
        for (int i = 0; i < m; ++i) {
            const int o = entre(1, 5);
            cientos += o;
            c.Oferta.push_back(100.0 * o);
        }
    }
    // Choosing n - 1 distinct cuts from 1..cientos-1, plus 0 and cientos, splits the total into n
    // positive parts: with cientos = 5, n = 3 and cuts 2 and 4, the bounds 0, 2, 4, 5 give demands
    // 200, 200 and 100.
    std::vector<int> cortes(size_t(cientos - 1));
    std::iota(cortes.begin(), cortes.end(), 1);
    std::shuffle(cortes.begin(), cortes.end(), azar);
    cortes.resize(size_t(n - 1));
    cortes.push_back(0);
    cortes.push_back(cientos);
    std::sort(cortes.begin(), cortes.end());
    for (int j = 0; j < n; ++j) c.Demanda.push_back(100.0 * (cortes[size_t(j + 1)] - cortes[size_t(j)]));
    c.Coste.assign(size_t(m), std::vector<double>(size_t(n)));
    for (auto& fila : c.Coste)
        for (double& v : fila) v = entre(1, costeMaximo);
    return c;
}

TEST(Calcular, ProblemasDegeneradosAlAzarTerminanEnElOptimo) {
    // A fixed seed makes every run draw the same problems.
    std::mt19937 azar(20261213);
    for (const auto& [m, n, costeMaximo, veces] :
         {std::tuple{4, 5, 9, 10000}, {4, 5, 3, 10000}, {3, 3, 9, 3000}, {2, 2, 9, 500}})
        for (int vez = 0; vez < veces; ++vez) {
            const Caso c = CasoAlAzar(azar, m, n, costeMaximo);
            ProblemaTransporte p = Preparar(c);
            PasoTransporte paso;
            int pulsaciones = 0;
            // At most 100 calls: the pre-increment reaches 100 right after the hundredth call.
            do paso = p.Calcular();
            while (!paso.Optima && ++pulsaciones < 100);
            SCOPED_TRACE(testing::Message() << m << "x" << n << " costes 1-" << costeMaximo << " problema " << vez);
            ASSERT_TRUE(paso.Optima);
            // Both costs are compared as the text TextoNumero gives, the form in which Calcular
            // reports its cost.
            ASSERT_EQ(paso.CosteTotal, TextoNumero(CosteMinimo(c)));
            // Quantities are never negative and still meet every supply and demand.
            for (int i = 1; i <= m; ++i) {
                double fila = 0;
                for (int j = 1; j <= n; ++j) {
                    ASSERT_GE(p.Envio(i, j).value_or(0), 0);
                    fila += p.Envio(i, j).value_or(0);
                }
                // Exact comparison of doubles holds because all quantities are whole hundreds.
                ASSERT_EQ(fila, c.Oferta[size_t(i - 1)]);
            }
            for (int j = 1; j <= n; ++j) {
                double columna = 0;
                for (int i = 1; i <= m; ++i) columna += p.Envio(i, j).value_or(0);
                ASSERT_EQ(columna, c.Demanda[size_t(j - 1)]);
            }
        }
}

TEST(Comprobaciones, TotalesBalanceYCasillasVacias) {
    EXPECT_EQ(SumaTotal({1000, 2000}), 3000);
    EXPECT_EQ(SumaTotal({0.5, 1}), 1);  // 0.5 → 0, then 1
    EXPECT_EQ(SumaTotal({1.5, 1}), 3);  // 1.5 → 2, then 3
    EXPECT_EQ(MensajeBalance(0, 3000), "La cantidad demandada (0) no coincide con la ofrecida (3000)");
    EXPECT_TRUE(TextoVacio(""));
    // Two spaces still count as empty; three do not.
    EXPECT_TRUE(TextoVacio("  "));
    EXPECT_FALSE(TextoVacio("   "));
    EXPECT_FALSE(TextoVacio("0"));
}

TEST(Comprobaciones, ListoConCostesOfertasYDemandas) {
    ProblemaTransporte p = Preparar(Casos[2]);
    const std::vector<std::string> costes{"1", "5", "5", "1"};
    EXPECT_TRUE(ProblemaListo(p, costes));
    EXPECT_FALSE(ProblemaListo(p, {"1", "5", " ", "1"}));
    // A zero demand, which also leaves 10 demanded against 20 supplied, makes the problem not
    // ready.
    p.FijarDemanda(2, 0);
    EXPECT_FALSE(ProblemaListo(p, costes));
}

}  // namespace
