/*
 * Simulates one quarter of the market. The two program-run competitors decide from the previous
 * period, then every company's potential demand is computed from its prices, advertising, points
 * of sale and the market index. Demand is then reshared by relative size, and each company's
 * stocks, average costs and accounts are drawn up. SimularPeriodo runs these steps in that order,
 * each reading what the step before wrote to the state. Random draws enter only through the
 * Aleatorio passed to EstadoInicial and NuevoIndice, seeded either from the clocks or from the
 * state before the period.
 */
#include "simulator/modelo_mercado.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <random>

#include "shell/redondeo.h"

namespace {

// These amounts are multiplied directly with stored units in Cuentas, so they are in the state's
// money units, per period.
constexpr double CosteFijoPuntoVenta = 5000000;
constexpr double CosteVariableUnidad = 15000;
constexpr double TasaStock = 0.08;
constexpr double PublicidadReferencia = 20000000;

// How a program-run competitor decides: its prices against the two other companies' previous
// prices, its opening rule and extra quarter, and its purchase and advertising rules.
struct Competidor {
    Empresa Yo, Rival;  // Rival: the other program-run company
    double FactorPrecio;
    double MinA, MaxA, MinB, MaxB;
    double UmbralRentabilidad;
    int DesfaseTrimestre;  // extra opening when (p + DesfaseTrimestre) mod 4 = 0
    double VentasBaseA, VentasBaseB;
    double ExponenteRed;
    double SeguridadA, SeguridadB;
    double PublicidadPorUnidad;
};

// Alfa prices at 0.9 times the average of the other two companies' previous prices and Omega at
// 1.1 times; each has its own clamp range per model.
constexpr Competidor CompetidorAlfa{Alfa, Omega, 0.9, 120000, 195000, 90000, 135000, 0.05,
                                    1,    140,   240, 0.5,    20,     30,    0.007};
constexpr Competidor CompetidorOmega{Omega, Alfa, 1.1, 190000, 250000, 145000, 190000, 0.1,
                                     0,     250,  150, 0.6,    65,     50,     0.015};

// Rounds to the nearest thousand, for example 175,500 → 176,000.
double Miles(double x) { return std::floor(x / 1000 + 0.5) * 1000; }

// A ratio of revenue: with no revenue it meets no threshold.
bool CocienteMayor(double numerador, double ingresos, double umbral) {
    // Returns false when revenue is 0, so an empty period never triggers an opening or a closing.
    return ingresos != 0 && numerador / ingresos > umbral;
}
bool CocienteMenor(double numerador, double ingresos, double umbral) {
    return ingresos != 0 && numerador / ingresos < umbral;
}

void FijarPrecios(EstadoSimulacion& e, const Competidor& k, int p) {
    auto precio = [&](SlotDecision s, double min, double max) {
        // Example for Alfa's A: previous prices of 200,000 and 190,000 average 195,000. Times 0.9
        // that is 175,500, which rounds to 176,000 and lies inside the clamp of 120,000..195,000.
        const double x =
            Miles(k.FactorPrecio * (double(e.D(MiEmpresa, s, p - 1)) + e.D(k.Rival, s, p - 1)) / 2);
        e.D(k.Yo, s, p) = DecisionEntera(std::clamp(x, min, max));
    };
    precio(PrecioA, k.MinA, k.MaxA);
    precio(PrecioB, k.MinB, k.MaxB);
}

// Openings start from 0 every time, so processing a period again gives the same openings.
void FijarPuntosVenta(EstadoSimulacion& e, const Competidor& k, int p) {
    const int c = k.Yo;
    int aperturas = 0, cierres = 0;
    if (p == 1) {
        aperturas = 1;
    } else {
        const double propios = e.R(c, PuntosVenta, p - 1);
        // Opens a point when last period's profit over revenue beat the threshold, or when either
        // other company had at least one more point.
        if (CocienteMayor(e.R(c, BeneficioNeto, p - 1), e.R(c, IngresosVentas, p - 1),
                          k.UmbralRentabilidad) ||
            e.R(MiEmpresa, PuntosVenta, p - 1) - propios >= 1 ||
            e.R(k.Rival, PuntosVenta, p - 1) - propios >= 1)
            aperturas = 1;
        // Closes one when cumulative profit was negative, but only if at least two points remain
        // to close from.
        if (CocienteMenor(e.R(c, BeneficioAcum, p - 1), e.R(c, IngresosAcum, p - 1), 0) && propios > 1)
            cierres = 1;
    }
    // The extra opening falls in periods 3, 7, 11… for Alfa (offset 1) and in periods 4, 8… for
    // Omega (offset 0).
    if ((p + k.DesfaseTrimestre) % 4 == 0) ++aperturas;
    // An opening and a closing in the same period cancel: 2 openings and 1 closing become 1 and 0,
    // while 1 and 1 become 0 and 0.
    if (aperturas >= 1 && cierres >= 1) {
        aperturas -= cierres;
        cierres = 0;
    }
    e.D(c, Aperturas, p) = aperturas;
    e.D(c, Cierres, p) = cierres;
}

void DecidirCompetidor(EstadoSimulacion& e, const Competidor& k, int p) {
    const int c = k.Yo;
    FijarPrecios(e, k, p);
    FijarPuntosVenta(e, k, p);
    if (p == 1) {
        // Seeds period 0 with base sales so that the first purchase has previous sales to start
        // from.
        e.R(c, VentasA, 0) = k.VentasBaseA;
        e.R(c, VentasB, 0) = k.VentasBaseB;
    }
    const double antes = e.R(c, PuntosVenta, p - 1);
    const double puntos = antes + e.D(c, Aperturas, p) - e.D(c, Cierres, p);
    e.R(c, PuntosVenta, p) = puntos;
    // Growth of the network; a damaged file with no previous point of sale counts as no growth.
    const double g = p >= 2 && antes > 0 ? puntos / antes : 1;
    auto compra = [&](SlotResultado ventas, SlotResultado exist, double seguridad) {
        // Purchase = previous sales scaled by estimated index over last real index and by network
        // growth, minus last closing stock, plus safety stock. Example: 200 × 110/100 − 30 + 20 ×
        // 4^0.5 = 230. A negative purchase becomes 0.
        const double x =
            e.R(c, ventas, p - 1) * e.IndiceEstimado[p] / e.IndiceReal[p - 1] * std::pow(g, k.ExponenteRed) -
            e.R(c, exist, p - 1) + seguridad * std::pow(puntos, k.ExponenteRed);
        return std::max(DecisionEntera(x), 0);
    };
    e.D(c, CompraA, p) = compra(VentasA, ExistFinalA, k.SeguridadA);
    e.D(c, CompraB, p) = compra(VentasB, ExistFinalB, k.SeguridadB);
    const double disponibles = double(e.D(c, CompraA, p)) + e.R(c, ExistFinalA, p - 1) + e.D(c, CompraB, p) +
                               e.R(c, ExistFinalB, p - 1);
    // Example for Alfa: 300 units available × 0.007 = 2.1, floored to 2, then × 1,000,000 =
    // 2,000,000.
    e.D(c, Publicidad, p) = DecisionEntera(std::floor(disponibles * k.PublicidadPorUnidad) * 1000000);
    e.D(c, Investigacion, p) = CosteInvestigacion;
}

void DemandaEmpresa(EstadoSimulacion& e, int c, int p) {
    // Runs for every company, so MiEmpresa's points of sale must already be set by SimularPeriodo.
    const Demanda d = DemandaPotencial(e.D(c, PrecioA, p), e.D(c, PrecioB, p), e.D(c, Publicidad, p),
                                       e.R(c, PuntosVenta, p), e.IndiceReal[p]);
    e.R(c, VentasA, p) = d.VentasA;
    e.R(c, VentasB, p) = d.VentasB;
}

// Each company keeps a share of its potential demand that grows with its size against the others.
void Competencia(EstadoSimulacion& e, int p) {
    double total[NumEmpresas + 1] = {};
    for (int c = 1; c <= NumEmpresas; ++c) total[c] = e.R(c, VentasA, p) + e.R(c, VentasB, p);
    double f[NumEmpresas + 1] = {};
    for (int c = 1; c <= NumEmpresas; ++c) {
        const double otros = total[1] + total[2] + total[3] - total[c];
        // A company that sells more than all the others together gets a factor above 1. For
        // example 300 against 600 gives 0.5^0.1 ≈ 0.933.
        f[c] = std::pow(total[c] / otros, 0.1);
    }
    for (int c = 1; c <= NumEmpresas; ++c) {
        e.R(c, VentasA, p) = RedondeoArriba(f[c] * e.R(c, VentasA, p));
        e.R(c, VentasB, p) = RedondeoArriba(f[c] * e.R(c, VentasB, p));
    }
}

// Stock movements and average costs of one model.
struct Modelo {
    SlotDecision Compra, Precio;
    SlotResultado ExistInicial, CompraNormal, CompraUrgente, Ventas, ExistFinal, CosteMedio, CosteCompra;
    double CosteBase;
};
constexpr Modelo ModeloA{CompraA, PrecioA,     ExistInicialA, CompraNormalA, CompraUrgenteA,
                         VentasA, ExistFinalA, CosteMedioA,   CosteCompraA,  CosteBaseA};
constexpr Modelo ModeloB{CompraB, PrecioB,     ExistInicialB, CompraNormalB, CompraUrgenteB,
                         VentasB, ExistFinalB, CosteMedioB,   CosteCompraB,  CosteBaseB};

void Existencias(EstadoSimulacion& e, int c, int p, const Modelo& m, double descuento) {
    const double inicial = e.R(c, m.ExistFinal, p - 1);
    e.R(c, m.ExistInicial, p) = inicial;
    const double normal = e.D(c, m.Compra, p);
    e.R(c, m.CompraNormal, p) = normal;
    // Any shortfall is bought urgently, so all sales are served and the closing stock never goes
    // negative. Example: sales 500, normal purchase 300, opening stock 100 → urgent purchase 100,
    // closing stock 0.
    const double falta = e.R(c, m.Ventas, p) - normal - inicial;
    const double urgente = falta > 0 ? falta : 0;
    e.R(c, m.CompraUrgente, p) = urgente;
    e.R(c, m.ExistFinal, p) = inicial + normal + urgente - e.R(c, m.Ventas, p);
    // Normal purchases get the volume discount and urgent ones cost 10% above base.
    const double coste = m.CosteBase * descuento, costeUrgente = m.CosteBase * 1.1;
    // With no purchase the purchase cost stays at the 0 written when SimularPeriodo cleared the
    // period.
    if (normal + urgente > 0)
        e.R(c, m.CosteCompra, p) = (normal * coste + urgente * costeUrgente) / (normal + urgente);
    const double disponibles = inicial + normal + urgente;
    const double anterior = e.R(c, m.CosteMedio, p - 1);
    // With nothing available the average cost stays that of the previous period.
    e.R(c, m.CosteMedio, p) =
        disponibles != 0 ? (anterior * inicial + normal * coste + urgente * costeUrgente) / disponibles
                         : anterior;
}

void Cuentas(EstadoSimulacion& e, int c, int p) {
    // The discount depends on the units ordered of both models together. For example 2,500 units
    // gives 0.96.
    const double descuento = FactorDescuento(double(e.D(c, CompraA, p)) + e.D(c, CompraB, p));
    Existencias(e, c, p, ModeloA, descuento);
    Existencias(e, c, p, ModeloB, descuento);
    auto r = [&](SlotResultado s) -> double& { return e.R(c, s, p); };
    // Computed in the state's money units; conversion to euros happens only in the reports.
    r(IngresosVentas) = r(VentasA) * e.D(c, PrecioA, p) + r(VentasB) * e.D(c, PrecioB, p);
    r(CosteProductosVendidos) = r(CosteMedioA) * r(VentasA) + r(CosteMedioB) * r(VentasB);
    r(GastosStock) = (r(CosteMedioA) * r(ExistFinalA) + r(CosteMedioB) * r(ExistFinalB)) * TasaStock;
    r(CostesFijosDist) = r(PuntosVenta) * CosteFijoPuntoVenta;
    r(CostesVariablesDist) = (r(VentasA) + r(VentasB)) * CosteVariableUnidad;
    r(GastosPubInv) = double(e.D(c, Publicidad, p)) + e.D(c, Investigacion, p);
    r(BeneficioNeto) = r(IngresosVentas) - r(CosteProductosVendidos) - r(GastosStock) - r(CostesFijosDist) -
                       r(CostesVariablesDist) - r(GastosPubInv);
    // Cumulative figures add this period to the previous one, so period p − 1 must already be
    // computed.
    r(VentasAcumA) = e.R(c, VentasAcumA, p - 1) + r(VentasA);
    r(VentasAcumB) = e.R(c, VentasAcumB, p - 1) + r(VentasB);
    r(IngresosAcum) = e.R(c, IngresosAcum, p - 1) + r(IngresosVentas);
    r(BeneficioAcum) = e.R(c, BeneficioAcum, p - 1) + r(BeneficioNeto);
}

}  // namespace

Aleatorio AleatorioReloj() {
    // The XOR of the two clocks gives a seed that differs on every run, so these draws are not
    // reproducible.
    auto motor = std::make_shared<std::mt19937_64>(
        uint64_t(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        uint64_t(std::chrono::system_clock::now().time_since_epoch().count()));
    return [motor] { return std::uniform_real_distribution<double>(0, 1)(*motor); };
}

Aleatorio AleatorioPeriodo(const EstadoSimulacion& e, int p) {
    // Truncating the copy to p − 1 makes the seed depend only on the state before period p, so
    // processing p again gives the same draws. p is mixed into the starting value.
    EstadoSimulacion hasta = e;
    hasta.Periodo = int16_t(p - 1);
    uint64_t semilla = 14695981039346656037ull ^ uint64_t(p);  // FNV-1a over the file's text
    for (const char c : TextoSimulacion(hasta)) semilla = (semilla ^ uint8_t(c)) * 1099511628211ull;
    auto motor = std::make_shared<std::mt19937_64>(semilla);
    return [motor] { return std::uniform_real_distribution<double>(0, 1)(*motor); };
}

void EstadoInicial(EstadoSimulacion& e, const Aleatorio& aleatorio) {
    e.IndiceReal[0] = e.IndiceEstimado[0] = 100;
    e.D(MiEmpresa, PrecioA, 0) = 200000;
    e.D(MiEmpresa, PrecioB, 0) = 150000;
    // aleatorio returns values in [0, 1), so f lies in (0.95, 1.05]: the competitors' starting
    // prices are within 5% of MiEmpresa's.
    const double f = 1.05 - 0.1 * aleatorio();
    for (int c : {Alfa, Omega}) {
        e.D(c, PrecioA, 0) = DecisionEntera(f * 200000);
        e.D(c, PrecioB, 0) = DecisionEntera(f * 150000);
    }
}

void NuevoIndice(EstadoSimulacion& e, int p, const Aleatorio& aleatorio) {
    const double r1 = aleatorio();
    // The factor lies in [0.94, 1.14): r1 = 0 gives a 6% fall, and values near 1 a 14% rise.
    e.IndiceReal[p] = e.IndiceReal[p - 1] * (1 + 0.2 * (r1 - 0.3));
    const double r2 = aleatorio();
    // The estimate lies within −5%..+5% of the real index of the same period.
    e.IndiceEstimado[p] = e.IndiceReal[p] * (1 + (r2 - 0.5) / 10);
}

Demanda DemandaPotencial(double precioA, double precioB, double publicidad, double puntosVenta,
                         double indiceReal) {
    Demanda d;
    // Example: 1 point of sale gives s = 1, an index of 100 gives m = 1, and advertising of
    // 20,000,000 gives pub = 1.5.
    const double s = std::pow(puntosVenta, 0.35);
    const double m = std::pow(indiceReal / 100, 0.8);
    const double pub = publicidad / PublicidadReferencia + 0.5;
    d.DA = std::floor(470 * std::pow(precioA / CosteBaseA, -1.5) * std::pow(pub, 0.55) * s * m);
    d.DB = std::floor(1600 * std::pow(precioB / CosteBaseB, -3.5) * std::pow(pub, 0.21) * s * m);
    // Shifts demand from the smaller model to the larger: with DA ≥ DB, T ≥ 0 and A gains; with DA
    // < DB, T < 0 and B gains. Both sales are then clamped at 0.
    if (d.DA >= d.DB && d.DA > 0)
        d.T = d.DA * (1 - std::pow(d.DB / d.DA, 0.02));
    else if (d.DA < d.DB)
        d.T = d.DB * (std::pow(d.DA / d.DB, 0.02) - 1);
    d.VentasA = std::max(d.DA + d.T, 0.0);
    d.VentasB = std::max(d.DB - d.T, 0.0);
    return d;
}

double FactorDescuento(double n) {
    // Stepped volume discount: up to 1,000 units none, then 2% more per further 1,000 units, down
    // to 0.9 above 5,000.
    if (n <= 1000) return 1;
    if (n <= 2000) return 0.98;
    if (n <= 3000) return 0.96;
    if (n <= 4000) return 0.94;
    if (n <= 5000) return 0.92;
    return 0.9;
}

void SimularPeriodo(EstadoSimulacion& e, int p) {
    // A period outside 1..MaxPeriodos leaves the state untouched.
    if (p < 1 || p > MaxPeriodos) return;
    // Results of the period are computed afresh, as on its first processing.
    for (int c = 1; c <= NumEmpresas; ++c)
        for (int s = 1; s <= NumResultados; ++s) e.Resultados[c][s][p] = 0;
    // Competitors decide first, then MiEmpresa's network, demand, resharing and accounts. Accounts
    // need the final sales, and demand needs every company's points of sale.
    DecidirCompetidor(e, CompetidorAlfa, p);
    DecidirCompetidor(e, CompetidorOmega, p);
    e.R(MiEmpresa, PuntosVenta, p) =
        e.R(MiEmpresa, PuntosVenta, p - 1) + e.D(MiEmpresa, Aperturas, p) - e.D(MiEmpresa, Cierres, p);
    for (int c = 1; c <= NumEmpresas; ++c) DemandaEmpresa(e, c, p);
    Competencia(e, p);
    for (int c = 1; c <= NumEmpresas; ++c) Cuentas(e, c, p);
}
