#include "simulator/decisiones.h"

namespace {

constexpr int32_t PrecioMinimoA = 120000, PrecioMinimoB = 90000;

}  // namespace

int32_t UnidadesInternas(double euros) { return DecisionEntera(euros / FactorEuros); }

Comprobacion AplicarDecisiones(EstadoSimulacion& e, int p, const EntradaDecisiones& d) {
    e.D(MiEmpresa, CompraA, p) = DecisionEntera(d.CompraA);
    e.D(MiEmpresa, CompraB, p) = DecisionEntera(d.CompraB);
    e.D(MiEmpresa, PrecioA, p) = UnidadesInternas(d.PrecioA);
    if (e.D(MiEmpresa, PrecioA, p) < PrecioMinimoA)
        return {"¡Precio del ordenador A excesivamente bajo!", CampoDecision::PrecioA};
    e.D(MiEmpresa, PrecioB, p) = UnidadesInternas(d.PrecioB);
    if (e.D(MiEmpresa, PrecioB, p) < PrecioMinimoB)
        return {"¡Precio del ordenador B excesivamente bajo!", CampoDecision::PrecioB};
    e.D(MiEmpresa, Aperturas, p) = d.Aperturas;
    const double puntos = e.R(MiEmpresa, PuntosVenta, p - 1);
    if (d.Aperturas == 0 && puntos == 0) return {"¡Tiene que abrir al menos una sucursal!"};
    if (puntos + d.Aperturas - d.Cierres <= 0) return {"¡Tiene que tener al menos una sucursal abierta!"};
    e.D(MiEmpresa, Cierres, p) = d.Cierres;
    e.D(MiEmpresa, Publicidad, p) = UnidadesInternas(d.Publicidad);
    return {};
}

TextosCoste TextosCosteCompra(double total) {
    if (total <= 1000) return {"720 ", " 540 "};
    if (total <= 2000) return {"706 ", " 529 "};
    if (total <= 3000) return {" 691 ", " 518 "};
    if (total <= 4000) return {" 677 ", "  508 "};
    if (total <= 5000) return {" 662 ", "  497 "};
    return {" 648 ", "  486 "};
}
