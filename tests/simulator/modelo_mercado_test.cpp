/*
 * Checks the market model against hand-worked figures: the starting state, the drawing of the
 * index, potential demand, how one period is processed for the user's company and its two
 * competitors, quantity discounts, urgent purchases and the average cost. Each scenario starts
 * with EstadoInicial, then NuevoIndice for the period, then the user's decisions through Decidir,
 * and only then SimularPeriodo, which fills in the competitors' decisions and every company's
 * results. Secuencia replaces the random generator with a fixed cycle of values, so each figure
 * can be traced by hand. SinReglas overwrites the period before so that the competitors' opening
 * and closing rules can be switched on one at a time.
 */
#include "simulator/modelo_mercado.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// A generator that hands out a fixed sequence.
Aleatorio Secuencia(std::vector<double> valores) {
    // The counter sits behind a shared pointer so that every copy of the generator advances the
    // same position. The modulo makes the values repeat, so {0.5} returns 0.5 on every call.
    auto i = std::make_shared<size_t>(0);
    return [valores, i] { return valores[(*i)++ % valores.size()]; };
}

// The defaults are the decision figures used throughout the expected results: 200 and 250 units,
// prices of 200000 and 150000, one opening and advertising of 5000000.
struct DecisionesMias {
    int CompraA = 200, CompraB = 250, PrecioA = 200000, PrecioB = 150000, Aperturas = 1, Cierres = 0,
        Publicidad = 5000000, Investigacion = 0;
};

// Only the user's company gets decisions written here; SimularPeriodo works out Alfa's and Omega's
// decisions for the same period.
void Decidir(EstadoSimulacion& e, int p, const DecisionesMias& d) {
    e.D(MiEmpresa, CompraA, p) = d.CompraA;
    e.D(MiEmpresa, CompraB, p) = d.CompraB;
    e.D(MiEmpresa, PrecioA, p) = d.PrecioA;
    e.D(MiEmpresa, PrecioB, p) = d.PrecioB;
    e.D(MiEmpresa, Aperturas, p) = d.Aperturas;
    e.D(MiEmpresa, Cierres, p) = d.Cierres;
    e.D(MiEmpresa, Publicidad, p) = d.Publicidad;
    e.D(MiEmpresa, Investigacion, p) = d.Investigacion;
}

// A new simulation whose competitors start at the user's prices (r = 0.5), with the index
// unchanged in period 1 (r = 0.3, then 0.5 for the forecast), processed with `d`.
EstadoSimulacion PrimerPeriodo(const DecisionesMias& d = {}, double estimado = 0.5) {
    EstadoSimulacion e;
    EstadoInicial(e, Secuencia({0.5}));
    e.Periodo = 1;
    NuevoIndice(e, 1, Secuencia({0.3, estimado}));
    Decidir(e, 1, d);
    SimularPeriodo(e, 1);
    return e;
}

}  // namespace

// The five values are read in order. EstadoInicial takes the first one, 0.0, and each NuevoIndice
// takes the next two, as the comments on the calls show.
TEST(ModeloMercado, EstadoInicialYNuevoIndice) {
    EstadoSimulacion e;
    auto azar = Secuencia({0.0, 0.99, 0.0, 0.0, 0.999});
    EstadoInicial(e, azar);
    EXPECT_EQ(e.IndiceReal[0], 100);
    EXPECT_EQ(e.D(MiEmpresa, PrecioA, 0), 200000);
    EXPECT_EQ(e.D(MiEmpresa, PrecioB, 0), 150000);
    EXPECT_EQ(e.D(Alfa, PrecioA, 0), 210000);  // f = 1.05
    EXPECT_EQ(e.D(Omega, PrecioB, 0), 157500);
    // r1 = 0.99 gives a real index of 113.8, and r2 = 0 gives an estimate 5 % below it, because
    // the estimate is real × (1 + (r2 − 0.5) / 10) = real × 0.95.
    NuevoIndice(e, 1, azar);  // r1 = 0.99, r2 = 0
    EXPECT_DOUBLE_EQ(e.IndiceReal[1], 113.8);
    EXPECT_DOUBLE_EQ(e.IndiceEstimado[1], 113.8 * 0.95);
    NuevoIndice(e, 2, azar);  // r1 = 0, r2 = 0.999
    EXPECT_DOUBLE_EQ(e.IndiceReal[2], 113.8 * 0.94);
    EXPECT_DOUBLE_EQ(e.IndiceEstimado[2], 113.8 * 0.94 * (1 + 0.499 / 10));
}

// Uses the default decision figures, one point of sale and an index of 100. T moves sales from A
// to B: VentasA = 186 + (−1.526) = 184.474 and VentasB = 252 + 1.526 = 253.526, so together they
// still sum to DA + DB = 438.
TEST(ModeloMercado, DemandaPotencialDelEjemplo) {
    const Demanda d = DemandaPotencial(200000, 150000, 5000000, 1, 100);
    EXPECT_EQ(d.DA, 186);
    EXPECT_EQ(d.DB, 252);
    EXPECT_NEAR(d.T, -1.526, 0.0005);
    EXPECT_NEAR(d.VentasA, 184.474, 0.0005);
    EXPECT_NEAR(d.VentasB, 253.526, 0.0005);
}

// A price of 1e9 drives that model's demand to zero, and the other model then sells twice its own
// potential demand. With both priced out and no advertising, T is zero and nothing is sold.
TEST(ModeloMercado, DemandaConUnModeloANulo) {
    const Demanda soloA = DemandaPotencial(200000, 1e9, 5000000, 1, 100);
    EXPECT_EQ(soloA.DB, 0);
    EXPECT_EQ(soloA.VentasA, 2 * soloA.DA);
    EXPECT_EQ(soloA.VentasB, 0);
    const Demanda soloB = DemandaPotencial(1e9, 150000, 5000000, 1, 100);
    EXPECT_EQ(soloB.VentasB, 2 * soloB.DB);
    EXPECT_EQ(soloB.VentasA, 0);
    const Demanda ninguna = DemandaPotencial(1e9, 1e9, 0, 1, 100);
    EXPECT_EQ(ninguna.T, 0);
    EXPECT_EQ(ninguna.VentasA + ninguna.VentasB, 0);
}

// Competitors end up at 0.9 and 1.1 times the user's prices (180000 = 0.9 × 200000, 220000 = 1.1 ×
// 200000). The period-0 sales checked at the end are the ones the competitors' orders are based
// on.
TEST(ModeloMercado, PrimerPeriodoDelEjemplo) {
    const EstadoSimulacion e = PrimerPeriodo();
    struct Esperado {
        Empresa C;
        int PrecioA, PrecioB, Publicidad, CompraA, CompraB;
        double VentasA, VentasB;
    } casos[] = {
        {MiEmpresa, 200000, 150000, 5000000, 200, 250, 171, 236},
        {Alfa, 180000, 135000, 3000000, 160, 270, 190, 344},
        {Omega, 220000, 165000, 7000000, 315, 200, 156, 167},
    };
    for (const Esperado& x : casos) {
        // Labels any failure with the company being checked, since all three share one loop.
        SCOPED_TRACE(x.C);
        EXPECT_EQ(e.D(x.C, PrecioA, 1), x.PrecioA);
        EXPECT_EQ(e.D(x.C, PrecioB, 1), x.PrecioB);
        EXPECT_EQ(e.D(x.C, Publicidad, 1), x.Publicidad);
        EXPECT_EQ(e.D(x.C, CompraA, 1), x.CompraA);
        EXPECT_EQ(e.D(x.C, CompraB, 1), x.CompraB);
        EXPECT_EQ(e.D(x.C, Aperturas, 1), 1);
        EXPECT_EQ(e.R(x.C, PuntosVenta, 1), 1);
        EXPECT_EQ(e.R(x.C, VentasA, 1), x.VentasA);
        EXPECT_EQ(e.R(x.C, VentasB, 1), x.VentasB);
    }
    EXPECT_EQ(e.D(Alfa, Investigacion, 1), 1000000);
    EXPECT_EQ(e.R(Alfa, VentasA, 0), 140);
    EXPECT_EQ(e.R(Omega, VentasB, 0), 150);
}

// The expected figures add up as follows. Revenue is 171 × 200000 + 236 × 150000 = 69600000. Unit
// costs are 0.6 × price. Stock costs are 8 % of the closing stock of 29 × 120000 + 14 × 90000.
// Variable distribution costs are 15000 × 407 units. Profit is 69600000 − 41760000 − 379200 −
// 5000000 − 6105000 − 5000000 = 11355800.
TEST(ModeloMercado, CuentasDeMiEmpresaEnElPrimerPeriodo) {
    const EstadoSimulacion e = PrimerPeriodo();
    auto r = [&e](SlotResultado s) { return e.R(MiEmpresa, s, 1); };
    EXPECT_EQ(r(CompraUrgenteA), 0);
    EXPECT_EQ(r(CompraUrgenteB), 0);
    EXPECT_EQ(r(ExistFinalA), 29);
    EXPECT_EQ(r(ExistFinalB), 14);
    EXPECT_EQ(r(IngresosVentas), 69600000);
    EXPECT_EQ(r(CosteCompraA), 120000);
    EXPECT_EQ(r(CosteMedioA), 120000);
    EXPECT_EQ(r(CosteCompraB), 90000);
    EXPECT_EQ(r(CosteMedioB), 90000);
    EXPECT_EQ(r(CosteProductosVendidos), 41760000);
    EXPECT_NEAR(r(GastosStock), 379200, 1e-6);
    EXPECT_EQ(r(CostesFijosDist), 5000000);
    EXPECT_EQ(r(CostesVariablesDist), 6105000);
    EXPECT_EQ(r(GastosPubInv), 5000000);
    EXPECT_NEAR(r(BeneficioNeto), 11355800, 1e-6);
    EXPECT_EQ(r(VentasAcumA), 171);
    EXPECT_EQ(r(IngresosAcum), 69600000);
    EXPECT_EQ(r(BeneficioAcum), r(BeneficioNeto));
}

// With r2 = 0.5 the estimate is 100, and the orders become 140 + 20 = 160, 240 + 30 = 270, 250 +
// 65 = 315 and 150 + 50 = 200, which are the period-1 purchases expected above. 140 and 150 are
// Alfa's and Omega's period-0 sales.
TEST(ModeloMercado, PedidosDeLosCompetidoresEnElPrimerPeriodo) {
    // r2 sets IndiceEstimado(1) = 100 × (1 + (r2 − 0.5) / 10).
    for (double r2 : {0.0, 0.25, 0.9, 0.999}) {
        SCOPED_TRACE(r2);
        const EstadoSimulacion e = PrimerPeriodo({}, r2);
        const double ie = e.IndiceEstimado[1];
        EXPECT_EQ(e.D(Alfa, CompraA, 1), std::nearbyint(140 * ie / 100 + 20));
        EXPECT_EQ(e.D(Alfa, CompraB, 1), std::nearbyint(240 * ie / 100 + 30));
        EXPECT_EQ(e.D(Omega, CompraA, 1), std::nearbyint(250 * ie / 100 + 65));
        EXPECT_EQ(e.D(Omega, CompraB, 1), std::nearbyint(150 * ie / 100 + 50));
    }
}

// Period p − 1 set so that no opening or closing rule fires: equal networks, a profitability of
// zero; then period p processed.
EstadoSimulacion SinReglas(int p, int puntos, double beneficioAcum) {
    // Revenue of 1000 with a net profit of 0 makes every company's profitability exactly zero.
    // Equal point counts leave no company with a larger network.
    EstadoSimulacion e = PrimerPeriodo();
    for (int c = 1; c <= NumEmpresas; ++c) {
        e.R(c, PuntosVenta, p - 1) = puntos;
        e.R(c, BeneficioNeto, p - 1) = 0;
        e.R(c, IngresosVentas, p - 1) = 1000;
        e.R(c, BeneficioAcum, p - 1) = beneficioAcum;
        e.R(c, IngresosAcum, p - 1) = 1000;
        // Copying period 1's decisions into p − 1 gives the competitors previous prices and orders
        // as in the worked example.
        for (int s = 1; s <= NumDecisiones; ++s) e.Decisiones[c][s][p - 1] = e.Decisiones[c][s][1];
        // Fixing both indices at 100 keeps index changes out of the competitors' orders.
        e.IndiceReal[p - 1] = e.IndiceReal[p] = e.IndiceEstimado[p] = 100;
    }
    Decidir(e, p, {});
    SimularPeriodo(e, p);
    return e;
}

// In these cases Alfa makes an extra opening in periods 3 and 7, and Omega in periods 4 and 8.
// Accumulated losses close one point of sale only when there are two. An extra opening and a
// closing due in the same period cancel out, so both stay at 0.
TEST(ModeloMercado, AperturasYCierresDeLosCompetidores) {
    struct Caso {
        int P, Puntos;
        double BeneficioAcum;
        int AperturasAlfa, CierresAlfa, AperturasOmega, CierresOmega;
    } casos[] = {
        {2, 1, 0, 0, 0, 0, 0},  // no rule fires
        {3, 1, 0, 1, 0, 0, 0},  // Alfa's extra quarter
        {4, 1, 0, 0, 0, 1, 0},  // Omega's extra quarter
        {7, 1, 0, 1, 0, 0, 0},  {8, 1, 0, 0, 0, 1, 0},
        {2, 2, -5, 0, 1, 0, 1},  // losses with two points of sale: one closes
        {2, 1, -5, 0, 0, 0, 0},  // but never the last one
        {3, 2, -5, 0, 0, 0, 1},  // Alfa's extra opening nets the closing
        {4, 2, -5, 0, 1, 0, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "P " << c.P << " puntos " << c.Puntos << " " << c.BeneficioAcum);
        const EstadoSimulacion e = SinReglas(c.P, c.Puntos, c.BeneficioAcum);
        EXPECT_EQ(e.D(Alfa, Aperturas, c.P), c.AperturasAlfa);
        EXPECT_EQ(e.D(Alfa, Cierres, c.P), c.CierresAlfa);
        EXPECT_EQ(e.D(Omega, Aperturas, c.P), c.AperturasOmega);
        EXPECT_EQ(e.D(Omega, Cierres, c.P), c.CierresOmega);
        // The network after the period is the previous count plus openings minus closings.
        EXPECT_EQ(e.R(Alfa, PuntosVenta, c.P), c.Puntos + c.AperturasAlfa - c.CierresAlfa);
    }
}

// The state is reprocessed three times in place. Each SimularPeriodo recomputes period 2 from the
// figures of period 1 as they stand at that moment.
TEST(ModeloMercado, ReglasDeAperturaPorRentabilidadYPorRed) {
    EstadoSimulacion e = SinReglas(2, 1, 0);
    // Profitability above Alfa's 5 % but not above Omega's 10 %.
    e.R(Alfa, BeneficioNeto, 1) = e.R(Omega, BeneficioNeto, 1) = 80;
    // A profit of 80 on revenue of 1000 is 8 %, which clears Alfa's 5 % threshold but not Omega's
    // 10 %.
    SimularPeriodo(e, 2);
    EXPECT_EQ(e.D(Alfa, Aperturas, 2), 1);
    EXPECT_EQ(e.D(Omega, Aperturas, 2), 0);
    // No revenue meets no threshold, whatever the profit.
    e.R(Omega, BeneficioNeto, 1) = 5;
    e.R(Omega, IngresosVentas, 1) = 0;
    SimularPeriodo(e, 2);
    EXPECT_EQ(e.D(Omega, Aperturas, 2), 0);
    // A larger network of "Mi empresa" makes both open.
    e.R(MiEmpresa, PuntosVenta, 1) = 2;
    // Mi empresa now has two points of sale against the competitors' one, and that alone makes
    // both competitors open one.
    SimularPeriodo(e, 2);
    EXPECT_EQ(e.D(Alfa, Aperturas, 2), 1);
    EXPECT_EQ(e.D(Omega, Aperturas, 2), 1);
    // Network growth scales the purchases: g = 2.
    EXPECT_EQ(e.D(Omega, CompraA, 2), std::nearbyint(e.R(Omega, VentasA, 1) * std::pow(2, 0.6) -
                                                     e.R(Omega, ExistFinalA, 1) + 65 * std::pow(2, 0.6)));
}

// Each case sets every company's period-1 prices and checks the competitors' period-2 prices. The
// caps 195000 and 135000 for Alfa, and 250000 and 190000 for Omega, appear whenever the inputs are
// high. Alfa's 195000 and Omega's 190000 show up again in the extreme-values test below.
TEST(ModeloMercado, LimitesDePrecioDeLosCompetidores) {
    struct Caso {
        int MioA, MioB, OmegaA, OmegaB, AlfaA, AlfaB;
        int EspAlfaA, EspAlfaB, EspOmegaA, EspOmegaB;
    } casos[] = {
        {120000, 90000, 190000, 145000, 120000, 90000, 140000, 106000, 190000, 145000},
        {5000000, 5000000, 250000, 190000, 195000, 135000, 195000, 135000, 250000, 190000},
        {100000, 80000, 100000, 80000, 100000, 80000, 120000, 90000, 190000, 145000},
        {210000, 160000, 230000, 170000, 190000, 130000, 195000, 135000, 220000, 160000},
    };
    for (const Caso& c : casos) {
        EstadoSimulacion e = PrimerPeriodo();
        e.D(MiEmpresa, PrecioA, 1) = c.MioA;
        e.D(MiEmpresa, PrecioB, 1) = c.MioB;
        e.D(Omega, PrecioA, 1) = c.OmegaA;
        e.D(Omega, PrecioB, 1) = c.OmegaB;
        e.D(Alfa, PrecioA, 1) = c.AlfaA;
        e.D(Alfa, PrecioB, 1) = c.AlfaB;
        NuevoIndice(e, 2, Secuencia({0.5}));
        Decidir(e, 2, {});
        SimularPeriodo(e, 2);
        EXPECT_EQ(e.D(Alfa, PrecioA, 2), c.EspAlfaA);
        EXPECT_EQ(e.D(Alfa, PrecioB, 2), c.EspAlfaB);
        EXPECT_EQ(e.D(Omega, PrecioA, 2), c.EspOmegaA);
        EXPECT_EQ(e.D(Omega, PrecioB, 2), c.EspOmegaB);
    }
}

// Up to 1000 units the factor is 1, and it drops 2 % for each further thousand started, down to
// 0.9 above 5000. The discount is applied to the total order of both models. 500 + 500 = 1000
// units keeps A at 120000, while 1001 units give 0.98 × 120000 = 117600 and 0.98 × 90000 = 88200.
TEST(ModeloMercado, DescuentosPorCantidad) {
    struct Caso {
        double N, Factor;
    } casos[] = {{0, 1},       {1000, 1},    {1001, 0.98}, {2000, 0.98}, {2001, 0.96},
                 {3001, 0.94}, {4000, 0.94}, {4001, 0.92}, {5000, 0.92}, {5001, 0.9}};
    for (const Caso& c : casos) EXPECT_EQ(FactorDescuento(c.N), c.Factor) << c.N;
    DecisionesMias d;
    d.CompraA = 500;
    d.CompraB = 500;
    EXPECT_EQ(PrimerPeriodo(d).R(MiEmpresa, CosteCompraA, 1), 120000);
    d.CompraB = 501;
    const EstadoSimulacion e = PrimerPeriodo(d);
    EXPECT_EQ(e.R(MiEmpresa, CosteCompraA, 1), 117600);
    EXPECT_EQ(e.R(MiEmpresa, CosteCompraB, 1), 88200);
    EXPECT_EQ(e.R(MiEmpresa, CosteMedioB, 1), 88200);
}

// Without an order, every unit sold is bought urgently at 10 % above the normal cost: 1.1 × 120000
// = 132000. Sales stay at 171 and 236 because they depend only on demand.
TEST(ModeloMercado, SinPedidoTodoEsCompraUrgente) {
    DecisionesMias d;
    d.CompraA = d.CompraB = 0;
    const EstadoSimulacion e = PrimerPeriodo(d);
    EXPECT_EQ(e.R(MiEmpresa, CompraUrgenteA, 1), 171);
    EXPECT_EQ(e.R(MiEmpresa, CompraUrgenteB, 1), 236);
    EXPECT_EQ(e.R(MiEmpresa, ExistFinalA, 1), 0);
    EXPECT_EQ(e.R(MiEmpresa, CosteCompraA, 1), 132000);
    EXPECT_EQ(e.R(MiEmpresa, CosteCompraB, 1), 90000 * 1.1);
    EXPECT_EQ(e.R(MiEmpresa, CosteMedioB, 1), 90000 * 1.1);
}

TEST(ModeloMercado, SinNadaQueVenderSeConservaElCosteMedio) {
    EstadoSimulacion e = PrimerPeriodo();
    DecisionesMias d;
    d.CompraA = 0;
    // With no opening in period 2, the network of one point from period 1 carries on.
    d.PrecioA = 2000000000;  // no demand for A: 29 units stay in stock, cost kept
    d.Aperturas = 0;
    NuevoIndice(e, 2, Secuencia({0.5}));
    Decidir(e, 2, d);
    SimularPeriodo(e, 2);
    EXPECT_EQ(e.R(MiEmpresa, VentasA, 2), 0);
    EXPECT_EQ(e.R(MiEmpresa, ExistFinalA, 2), 29);
    EXPECT_EQ(e.R(MiEmpresa, CosteMedioA, 2), 120000);
    EXPECT_EQ(e.R(MiEmpresa, CosteCompraA, 2), 0);
    // Nothing in stock, bought or sold: the average cost of the period before stays.
    e.R(MiEmpresa, ExistFinalA, 1) = 0;
    SimularPeriodo(e, 2);
    EXPECT_EQ(e.R(MiEmpresa, CosteMedioA, 2), 120000);
}

// Processing a period a second time must leave every byte of the state unchanged. The loop also
// checks that every company keeps at least one point of sale and no negative stock in each period.
// Openings fall in periods 1, 4, 7 and so on.
TEST(ModeloMercado, VolverAProcesarDaLasMismasCifras) {
    EstadoSimulacion e;
    auto azar = Secuencia({0.5, 0.1, 0.7, 0.9, 0.2, 0.4, 0.6, 0.05, 0.95});
    EstadoInicial(e, azar);
    for (int p = 1; p <= MaxPeriodos; ++p) {
        e.Periodo = int16_t(p);
        NuevoIndice(e, p, azar);
        DecisionesMias d;
        d.CompraA = 150 + 10 * p;
        d.PrecioA = 190000 + 1000 * (p % 5);
        d.Aperturas = p % 3 == 1 ? 1 : 0;
        d.Publicidad = 4000000 + 100000 * p;
        Decidir(e, p, d);
        SimularPeriodo(e, p);
        const EstadoSimulacion antes = e;
        SimularPeriodo(e, p);
        // ASSERT stops at the first period that differs, because every later period depends on it.
        ASSERT_EQ(std::memcmp(&antes, &e, sizeof e), 0) << "period " << p;
        for (int c = 1; c <= NumEmpresas; ++c) {
            EXPECT_GE(e.R(c, PuntosVenta, p), 1);
            EXPECT_GE(e.R(c, ExistFinalA, p), 0);
            EXPECT_GE(e.R(c, ExistFinalB, p), 0);
        }
    }
}

// Every decision of every company in period 1 is set to the largest 32-bit value, and Omega's
// network to 1e300. The competitors' prices still come out at their caps, and Omega's order stops
// at 2147483647 instead of wrapping around.
TEST(ModeloMercado, ValoresExtremosDeUnFicheroNoDesbordan) {
    EstadoSimulacion e = PrimerPeriodo();
    for (int c = 1; c <= NumEmpresas; ++c)
        for (int s = 1; s <= NumDecisiones; ++s) e.Decisiones[c][s][1] = 2147483647;
    e.R(Omega, PuntosVenta, 1) = 1e300;
    Decidir(e, 2, {});
    SimularPeriodo(e, 2);
    EXPECT_EQ(e.D(Alfa, PrecioA, 2), 195000);
    EXPECT_EQ(e.D(Omega, PrecioB, 2), 190000);
    EXPECT_EQ(e.D(Omega, CompraA, 2), 2147483647);
}

// The index generator of a period depends only on what the file holds before it and on the
// period: reopening the decisions window draws the same index, another simulation another one.
TEST(ModeloMercado, IndiceDeCadaPeriodoSeSorteaUnaVez) {
    EstadoSimulacion e;
    EstadoInicial(e, Secuencia({0.25}));
    // Takes the first two draws of a period's generator. Two draws are enough to tell two
    // generators apart.
    const auto primeros = [](const EstadoSimulacion& estado, int p) {
        const Aleatorio a = AleatorioPeriodo(estado, p);
        return std::vector<double>{a(), a()};
    };
    const std::vector<double> antes = primeros(e, 1);
    EstadoSimulacion conDecisiones = e;
    conDecisiones.D(MiEmpresa, CompraA, 1) = 500;  // typed in the period itself: no effect
    EXPECT_EQ(primeros(conDecisiones, 1), antes);
    // The same state drawn for another period must give different values.
    EXPECT_NE(primeros(e, 2), antes);
    EstadoSimulacion otra;
    EstadoInicial(otra, Secuencia({0.75}));
    EXPECT_NE(primeros(otra, 1), antes);
}
