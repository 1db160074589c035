/*
 * Tests the break-even model without widgets: Calcular takes the three box texts, returns
 * warnings, and on success fills the nine-row table, the plotted points and the rounded result. A
 * refused input must leave the earlier result and the Calculos count as they were. The sensitivity
 * part opens with bases taken from the last calculation, applies percentage changes per magnitude,
 * and checks the simulated values, the recomputed result, the warnings and the gauges. ValorCaja
 * is checked separately for its rounding and its 32-bit limit.
 */
#include "breakeven/punto_muerto.h"

#include <gtest/gtest.h>

namespace {

using Fila = std::array<std::string, 5>;

// Flags the test as failed, without stopping it, if the first calculation returns any warning.
PuntoMuerto Calculado(const std::string& p, const std::string& cv, const std::string& cf) {
    PuntoMuerto pm;
    EXPECT_TRUE(pm.Calcular({p, cv, cf}).empty());
    return pm;
}

TEST(PuntoMuerto, TablaDelEjemploConLaFilaDelPuntoMuerto) {
    PuntoMuerto pm = Calculado("10", "6", "1000");
    // 1000 / (10 − 6) = 250.
    EXPECT_EQ(pm.Resultado(), "250");
    EXPECT_EQ(pm.Tabla()[0], (Fila{"0", "0", "0", "1.000", "-1.000"}));
    // Row 1 is an eighth of 500: 62.5 units shown as 63, revenue 625, variable cost 375, total
    // 1375 and profit 625 − 1375 = −750, with a point as thousands separator.
    EXPECT_EQ(pm.Tabla()[1], (Fila{"63", "625", "375", "1.375", "-750"}));
    EXPECT_EQ(pm.Tabla()[4], (Fila{"250", "2.500", "1.500", "2.500", "0"}));
    EXPECT_EQ(pm.Tabla()[8], (Fila{"500", "5.000", "3.000", "4.000", "1.000"}));
    const PuntosPuntoMuerto& p = pm.Puntos();
    EXPECT_DOUBLE_EQ(p.Cantidad[1], 62.5);
    EXPECT_DOUBLE_EQ(p.Beneficios[0], -1000);
    EXPECT_DOUBLE_EQ(p.Beneficios[8], 1000);
    // Here the value range runs from the profit at zero units to the revenue at 500 units, twice
    // the break-even.
    EXPECT_DOUBLE_EQ(p.ValorMin, -1000);
    EXPECT_DOUBLE_EQ(p.ValorMax, 5000);
    EXPECT_DOUBLE_EQ(p.CantidadMax, 500);
    EXPECT_TRUE(pm.SensibilidadDisponible());
}

TEST(PuntoMuerto, PuntoMuertoNoEnteroSeMuestraRedondeado) {
    PuntoMuerto pm = Calculado("9", "6", "1000");
    // 1000 / 3 ≈ 333.33, shown as 333 both in the result and in row 4.
    EXPECT_EQ(pm.Resultado(), "333");
    EXPECT_NEAR(pm.Puntos().Cantidad[4], 333.3333333, 1e-6);
    EXPECT_EQ(pm.Tabla()[4][0], "333");
}

struct CasoRechazo {
    const char* Nombre;
    std::array<std::string, 3> Cajas;
    Aviso Esperado;
};

class Rechazos : public testing::TestWithParam<CasoRechazo> {};

TEST_P(Rechazos, MensajeYFocoSinTocarElResultadoAnterior) {
    PuntoMuerto pm = Calculado("10", "6", "1000");
    // Each refusal gives exactly one warning, pairing the message with the magnitude whose box
    // should take focus.
    EXPECT_EQ(pm.Calcular(GetParam().Cajas), std::vector<Aviso>{GetParam().Esperado});
    EXPECT_EQ(pm.Resultado(), "250");
    EXPECT_EQ(pm.Tabla()[4][1], "2.500");
    // Still 1: a refused call is not counted as a calculation.
    EXPECT_EQ(pm.Calculos(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    PuntoMuerto, Rechazos,
    testing::Values(CasoRechazo{"PrecioIgual", {"6", "6", "1000"}, {MensajePrecio, Precio}},
                    CasoRechazo{"PrecioMenor", {"5", "6", "1000"}, {MensajePrecio, Precio}},
                    CasoRechazo{"TodoVacio", {"", "", ""}, {MensajePrecio, Precio}},
                    CasoRechazo{"SinCostesFijos", {"10", "6", "0"}, {MensajeCostesFijos, Fijos}},
                    CasoRechazo{
                        "MasDe32Bits", {"10", "2147483648", "1000"}, {MensajeDemasiadoGrande, CosteVar}}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(PuntoMuerto, ValorDeLaCajaRedondeaAlPar) {
    // Halves go to the even neighbour (2.5 → 2, 3.5 → 4), and trailing non-digits are ignored (7x
    // → 7).
    const std::pair<const char*, int32_t> casos[] = {{"", 0},    {"12", 12}, {"2.5", 2},
                                                     {"3.5", 4}, {"7x", 7},  {"2147483647", 2147483647}};
    for (auto [texto, esperado] : casos) {
        int32_t v = -1;
        EXPECT_TRUE(ValorCaja(texto, v)) << texto;
        EXPECT_EQ(v, esperado) << texto;
    }
    int32_t v = 0;
    // A value outside int32 makes ValorCaja return false.
    EXPECT_FALSE(ValorCaja("1e300", v));
}

struct CasoSensibilidad {
    const char* Nombre;
    std::array<std::string, 3> Cajas;
    Magnitud Cambiada;
    int Porcentaje;
    int32_t Simulado;
    std::string Resultado;
    std::vector<Aviso> Avisos;
};

class Sensibilidad : public testing::TestWithParam<CasoSensibilidad> {};

TEST_P(Sensibilidad, UnCambioEscalaSuBaseYRecalcula) {
    const CasoSensibilidad& c = GetParam();
    PuntoMuerto pm = Calculado(c.Cajas[0], c.Cajas[1], c.Cajas[2]);
    const std::string antes = pm.Resultado();
    EXPECT_TRUE(pm.AbrirSensibilidad().empty());
    EXPECT_EQ(pm.Resultado(), antes);
    // Opening the frame raises Calculos from 1 to 4 yet leaves the result as it was.
    EXPECT_EQ(pm.Calculos(), 4);
    EXPECT_EQ(pm.CambiarPorcentaje(c.Cambiada, c.Porcentaje), c.Avisos);
    // The simulated value is stored even when the change is refused, as the cases with warnings
    // show.
    EXPECT_EQ(pm.Valor(c.Cambiada), c.Simulado);
    EXPECT_EQ(pm.Simulado(c.Cambiada), std::to_string(c.Simulado));
    EXPECT_EQ(pm.Resultado(), c.Resultado);
}

// Price 10 + 10 % = 11 gives 1000 / 5 = 200; 15 ± 10 % is 16.5 → 17 and 13.5 → 14 (halves round up
// here, unlike ValorCaja), giving 1000 / 11 ≈ 91 and 1000 / 8 = 125; cost 6 + 50 % = 9 gives 1000
// / 1. A doubled int32 maximum stays at the maximum, and 1000 / 2147483641 rounds to 0.
INSTANTIATE_TEST_SUITE_P(
    PuntoMuerto, Sensibilidad,
    testing::Values(
        CasoSensibilidad{"PrecioMas10", {"10", "6", "1000"}, Precio, 10, 11, "200", {}},
        CasoSensibilidad{"PrecioMenos10", {"10", "6", "1000"}, Precio, -10, 9, "333", {}},
        CasoSensibilidad{"MediosRedondeanArriba", {"15", "6", "1000"}, Precio, 10, 17, "91", {}},
        CasoSensibilidad{"MedioNegativoArriba", {"15", "6", "1000"}, Precio, -10, 14, "125", {}},
        CasoSensibilidad{"CosteVariableMas50", {"10", "6", "1000"}, CosteVar, 50, 9, "1.000", {}},
        CasoSensibilidad{
            "PrecioMenos40", {"10", "6", "1000"}, Precio, -40, 6, "250", {{MensajeSensibilidadPrecio, -1}}},
        CasoSensibilidad{"CosteVariableMas100",
                         {"10", "6", "1000"},
                         CosteVar,
                         100,
                         12,
                         "250",
                         {{MensajeSensibilidadCoste, -1}}},
        CasoSensibilidad{
            "FijosMenos100", {"10", "6", "1000"}, Fijos, -100, 0, "250", {{MensajeCostesFijos, -1}}},
        CasoSensibilidad{"DobleDelMaximoSeQuedaEnElMaximo",
                         {"2147483647", "6", "1000"},
                         Precio,
                         100,
                         2147483647,
                         "0",
                         {}}),
    [](const auto& i) { return std::string(i.param.Nombre); });

TEST(PuntoMuerto, VariacionesSeAcumulanYLosIndicadoresSiguenAlPorcentaje) {
    PuntoMuerto pm = Calculado("10", "6", "1000");
    pm.AbrirSensibilidad();
    // A fixed-cost change while the simulated price is not above the variable cost is refused by
    // the calculation's own check.
    EXPECT_EQ(pm.CambiarPorcentaje(Precio, -40), (std::vector<Aviso>{{MensajeSensibilidadPrecio, -1}}));
    EXPECT_EQ(pm.CambiarPorcentaje(Fijos, 50), (std::vector<Aviso>{{MensajePrecio, Precio}}));
    // Percentages act on the base, not on the last simulated value: the price becomes 12, and the
    // fixed cost keeps the 1500 stored by the refused +50 %.
    EXPECT_TRUE(pm.CambiarPorcentaje(Precio, 20).empty());
    EXPECT_EQ(pm.Resultado(), "250");  // 1500 / (12 - 6)

    // g is a reference, so it shows the gauge update from the later call with 0 %.
    const Indicadores& g = pm.Indicador(Precio);
    EXPECT_EQ(g.Derecho, 20);
    EXPECT_TRUE(g.DerechoActivo);
    EXPECT_EQ(g.Izquierdo, 40);  // keeps its last fill, inactive
    EXPECT_FALSE(g.IzquierdoActivo);
    // A 0 % change empties both sides of the gauge.
    pm.CambiarPorcentaje(Precio, 0);
    EXPECT_EQ(g.Izquierdo, 0);
    EXPECT_EQ(g.Derecho, 0);

    // Closing keeps the simulated result; CALCULAR reads the boxes again; reopening takes new bases.
    pm.CerrarSensibilidad();
    EXPECT_FALSE(pm.ModoSensibilidad());
    EXPECT_TRUE(pm.Calcular({"20", "10", "1000"}).empty());
    EXPECT_EQ(pm.Resultado(), "100");
    pm.AbrirSensibilidad();
    // The new base is the last calculated price, 20, and every percentage starts again at 0.
    EXPECT_EQ(pm.Base(Precio), 20);
    EXPECT_EQ(pm.Porcentaje(Fijos), 0);
    EXPECT_EQ(pm.Resultado(), "100");
}

}  // namespace
