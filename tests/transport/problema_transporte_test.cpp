#include "transport/problema_transporte.h"

#include <gtest/gtest.h>

#include "transport/datos_transporte.h"

namespace {

struct Caso {
    const char* Nombre;
    std::vector<double> Oferta, Demanda;
    std::vector<std::vector<double>> Coste;
    std::vector<std::string> Costes;    // total cost shown by each step
    std::vector<std::string> Mensajes;  // message line of each step
};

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
        EXPECT_EQ(paso.Optima, k + 1 == c.Costes.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Transporte, Pasos, testing::ValuesIn(Casos),
                         [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.Nombre); });

TEST(Calcular, DemostracionEsquinaNoroesteYSolucionOptima) {
    ProblemaTransporte p = Preparar(Casos[0]);
    const PasoTransporte primera = p.Calcular();
    EXPECT_EQ(primera.Etiquetas,
              (std::vector<std::string>{"1000", "", "",    "",    "", "600", "800", "600", "",     "",
                                        "",     "", "700", "800", "", "",    "",    "",    "1000", "1000"}));
    PasoTransporte paso;
    for (int k = 0; k < 3; ++k) paso = p.Calcular();
    EXPECT_TRUE(p.Degenerada());  // solution 4: 7 occupied cells
    paso = p.Calcular();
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
    p.Renovar();
    EXPECT_EQ(p.Calcular().CosteTotal, "440");
    p.Dimensionar(3, 2);
    EXPECT_FALSE(p.Oferta(1).has_value());
    EXPECT_FALSE(p.Envio(1, 1).has_value());
    EXPECT_EQ(p.NumOrigenes(), 3);
}

TEST(Comprobaciones, TotalesBalanceYCasillasVacias) {
    EXPECT_EQ(SumaTotal({1000, 2000}), 3000);
    EXPECT_EQ(SumaTotal({0.5, 1}), 1);  // 0.5 → 0, then 1
    EXPECT_EQ(SumaTotal({1.5, 1}), 3);  // 1.5 → 2, then 3
    EXPECT_EQ(MensajeBalance(0, 3000), "La cantidad demandada (0) no coincide con la ofrecida (3000)");
    EXPECT_TRUE(TextoVacio(""));
    EXPECT_TRUE(TextoVacio("  "));
    EXPECT_FALSE(TextoVacio("   "));
    EXPECT_FALSE(TextoVacio("0"));
}

TEST(Comprobaciones, ListoConCostesOfertasYDemandas) {
    ProblemaTransporte p = Preparar(Casos[2]);
    const std::vector<std::string> costes{"1", "5", "5", "1"};
    EXPECT_TRUE(ProblemaListo(p, costes));
    EXPECT_FALSE(ProblemaListo(p, {"1", "5", " ", "1"}));
    p.FijarDemanda(2, 0);
    EXPECT_FALSE(ProblemaListo(p, costes));
}

}  // namespace
