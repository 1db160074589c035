/*
 * Holds the break-even exercise's state: the inputs, the sensitivity bases, percentages and
 * gauges, and the formatted result and table. Calcular reads the box texts, and CambiarPorcentaje
 * derives one value from its base. Both end in Ejecutar, which checks the inputs, recomputes the
 * points and formats them. Ejecutar also counts each success so that a view knows when to redraw.
 * AbrirSensibilidad copies the current values as bases.
 */
#include "breakeven/punto_muerto.h"

#include <cmath>
#include <limits>

#include "shell/redondeo.h"
#include "shell/valor_numerico.h"

namespace {

constexpr double MaximoEntero = std::numeric_limits<int32_t>::max();
constexpr double MinimoEntero = std::numeric_limits<int32_t>::min();

}  // namespace

bool ValorCaja(const std::string& texto, int32_t& valor) {
    // Halves round to even, so 2.5 gives 2. A text that rounds beyond int32, or a NaN, fails the
    // range test.
    const double v = RedondeoPar(ValorNumerico(texto));
    if (!(v >= MinimoEntero && v <= MaximoEntero)) return false;
    valor = static_cast<int32_t>(v);
    return true;
}

std::vector<Aviso> PuntoMuerto::Calcular(const std::array<std::string, 3>& cajas) {
    // While the sensitivity frame is open, the boxes are ignored and the current values are
    // recomputed.
    if (!modoSensibilidad_) {
        for (int k = 0; k < 3; ++k)
            if (!ValorCaja(cajas[k], valores_[k])) return {{MensajeDemasiadoGrande, k}};
    }
    return Ejecutar();
}

std::vector<Aviso> PuntoMuerto::Ejecutar() {
    const double p = valores_[Precio], cv = valores_[CosteVar], cf = valores_[Fijos];
    // Price is checked first, so p=50 with cv=50 reports the price even when the fixed costs are
    // also wrong.
    if (!(cv < p)) return {{MensajePrecio, Precio}};
    if (!(cf > 0)) return {{MensajeCostesFijos, Fijos}};
    puntos_ = CalcularPuntos(p, cv, cf);
    resultado_ = Formato(puntos_.PuntoMuerto, PatronTabla, sep_);
    for (int i = 0; i < NumPuntos; ++i) {
        const double fila[5] = {puntos_.Cantidad[i], puntos_.Ingresos[i], puntos_.CostesVariables[i],
                                puntos_.CostesTotales[i], puntos_.Beneficios[i]};
        for (int c = 0; c < 5; ++c) tabla_[i][c] = Formato(fila[c], PatronTabla, sep_);
    }
    // calculado_ stays set after later failures, and calculos_ grows only on success.
    calculado_ = true;
    ++calculos_;
    return {};
}

std::vector<Aviso> PuntoMuerto::AbrirSensibilidad() {
    modoSensibilidad_ = true;
    bases_ = valores_;
    porcentajes_ = {};
    std::vector<Aviso> avisos;
    for (Magnitud m : {Precio, CosteVar, Fijos})
        for (Aviso& a : CambiarPorcentaje(m, 0)) avisos.push_back(std::move(a));
    return avisos;
}

std::vector<Aviso> PuntoMuerto::CambiarPorcentaje(Magnitud m, int porcentaje) {
    porcentajes_[m] = porcentaje;
    // Halves round up; +100 % of a value above half the 32-bit range stays at its largest value.
    const double nuevo = Int(bases_[m] * (1 + porcentaje / 100.0) + 0.5);
    // The result is clamped to int32: -100 % gives 0, and +100 % of a very large base stays at the
    // largest value.
    valores_[m] = static_cast<int32_t>(std::fmin(std::fmax(nuevo, MinimoEntero), MaximoEntero));

    Indicadores& g = indicadores_[m];
    // Only the gauge on the side of the change is active, filled with the percentage's magnitude;
    // at 0 % both are empty.
    g.IzquierdoActivo = g.DerechoActivo = false;
    if (porcentaje == 0) {
        g.Izquierdo = g.Derecho = 0;
    } else if (porcentaje < 0) {
        g.Izquierdo = -porcentaje;
        g.IzquierdoActivo = true;
    } else {
        g.Derecho = porcentaje;
        g.DerechoActivo = true;
    }

    // These checks come before Ejecutar, so the changed value is kept while the last table stays.
    // A -100 % change of fixed costs stops here with no focus.
    if (m == Fijos) {
        if (valores_[Fijos] == 0) return {{MensajeCostesFijos, -1}};
    } else if (!(valores_[CosteVar] < valores_[Precio])) {
        return {{m == Precio ? MensajeSensibilidadPrecio : MensajeSensibilidadCoste, -1}};
    }
    return Ejecutar();
}
