/*
 * Checks the decisions that "Mi empresa" typed for a quarter and stores them as the 32-bit values
 * of the state's decision table. It also supplies the unit purchase costs shown for an order's
 * size. Money typed in euros is divided by FactorEuros into internal units before the range
 * checks.
 */
#include "simulator/decisiones.h"

#include <limits>

#include "shell/redondeo.h"

namespace {

// At 0.006 euros per unit, these are 720 and 540 euros.
constexpr int32_t PrecioMinimoA = 120000, PrecioMinimoB = 90000;

// Whether a value, rounded as the file stores it, fits its 32-bit field.
bool Cabe(double valor) { return RedondeoPar(valor) <= std::numeric_limits<int32_t>::max(); }

constexpr const char* CompraExcesiva = "¡Compra excesiva! El máximo es 2.147.483.647 unidades.";
// The limit is INT32_MAX units × 0.006, which is 12,884,901.88 euros.
constexpr const char* PrecioExcesivo = "¡Precio excesivo! El máximo es 12.884.901 €.";
constexpr const char* PublicidadExcesiva = "¡Inversión en publicidad excesiva! El máximo es 12.884.901 €.";

}  // namespace

int32_t UnidadesInternas(double euros) { return DecisionEntera(euros / FactorEuros); }

// Each value is written before the next check, so a failure leaves the earlier fields of period p
// updated and the later ones as they were. Aperturas is stored before the branch checks, Cierres
// only after them.
Comprobacion AplicarDecisiones(EstadoSimulacion& e, int p, const EntradaDecisiones& d) {
    if (!Cabe(d.CompraA)) return {CompraExcesiva, CampoDecision::CompraA};
    e.D(MiEmpresa, CompraA, p) = DecisionEntera(d.CompraA);
    if (!Cabe(d.CompraB)) return {CompraExcesiva, CampoDecision::CompraB};
    e.D(MiEmpresa, CompraB, p) = DecisionEntera(d.CompraB);
    if (!Cabe(d.PrecioA / FactorEuros)) return {PrecioExcesivo, CampoDecision::PrecioA};
    e.D(MiEmpresa, PrecioA, p) = UnidadesInternas(d.PrecioA);
    if (e.D(MiEmpresa, PrecioA, p) < PrecioMinimoA)
        return {"¡Precio del ordenador A excesivamente bajo!", CampoDecision::PrecioA};
    if (!Cabe(d.PrecioB / FactorEuros)) return {PrecioExcesivo, CampoDecision::PrecioB};
    e.D(MiEmpresa, PrecioB, p) = UnidadesInternas(d.PrecioB);
    if (e.D(MiEmpresa, PrecioB, p) < PrecioMinimoB)
        return {"¡Precio del ordenador B excesivamente bajo!", CampoDecision::PrecioB};
    e.D(MiEmpresa, Aperturas, p) = d.Aperturas;
    // The branch count at the end of the previous period. One branch, no openings and one closing
    // gives 0, which is refused.
    const double puntos = e.R(MiEmpresa, PuntosVenta, p - 1);
    if (d.Aperturas == 0 && puntos == 0) return {"¡Tiene que abrir al menos una sucursal!"};
    if (puntos + d.Aperturas - d.Cierres <= 0) return {"¡Tiene que tener al menos una sucursal abierta!"};
    e.D(MiEmpresa, Cierres, p) = d.Cierres;
    if (!Cabe(d.Publicidad / FactorEuros)) return {PublicidadExcesiva, CampoDecision::Publicidad};
    e.D(MiEmpresa, Publicidad, p) = UnidadesInternas(d.Publicidad);
    return {};
}

// Limits are inclusive: 1000 units shows 720, and 1001 shows 706.
TextosCoste TextosCosteCompra(double total) {
    if (total <= 1000) return {"720 ", " 540 "};
    if (total <= 2000) return {"706 ", " 529 "};
    if (total <= 3000) return {" 691 ", " 518 "};
    if (total <= 4000) return {" 677 ", "  508 "};
    if (total <= 5000) return {" 662 ", "  497 "};
    return {" 648 ", "  486 "};
}
