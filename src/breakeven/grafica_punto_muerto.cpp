/*
 * Turns the three inputs into the nine table points and into a graph of them, built as a list of
 * line and text strokes. CalcularPuntos spaces the quantities evenly and records the extremes.
 * GraficaPuntoMuerto uses those extremes to map quantities to x and values to y inside a fixed
 * frame. A drawing holds only coordinates, colours, widths and texts, so a caller paints its
 * strokes in order on any surface.
 */
#include "breakeven/grafica_punto_muerto.h"

#include <algorithm>

namespace {

// The plot frame inside the area.
constexpr double XL = 870, XR = AnchoAreaPM - 400, YT = 500, YB = AltoAreaPM - 500;
// The vertical middle of the frame, where the halfway scale label and its short tick sit.
constexpr double YM = YB - (YB - YT) / 2;

constexpr ColorPM Gris{128, 128, 128}, GrisClaro{192, 192, 192}, Negro{0, 0, 0};

void Linea(DibujoPM& d, double x1, double y1, double x2, double y2, ColorPM color, int grosor = 1,
           bool discontinua = false) {
    d.push_back({false, x1, y1, x2, y2, color, grosor, discontinua, {}});
}

void Texto(DibujoPM& d, double x, double y, const std::string& texto) {
    d.push_back({true, x, y, 0, 0, Negro, 1, false, texto});
}

void Marco(DibujoPM& d, ColorPM color) {
    Linea(d, XL, YB, XR, YB, color);
    Linea(d, XR, YB, XR, YT, color);
    Linea(d, XR, YT, XL, YT, color);
    Linea(d, XL, YT, XL, YB, color);
}

// A scale value: thousands grouped, right-aligned in ten characters.
std::string Escala(double v, const Separadores& sep) {
    return FormatoTexto(Formato(v, " #,###,##0", sep), "@@@@@@@@@@");
}

}  // namespace

PuntosPuntoMuerto CalcularPuntos(double p, double cv, double cf) {
    PuntosPuntoMuerto r;
    r.CostesFijos = cf;
    r.PuntoMuerto = cf / (p - cv);
    // Eight steps cover 0 to twice the break-even quantity. For p=100, cv=60 and cf=4000, the
    // break-even quantity is 100 and the step is 25. The quantities run 0, 25, …, 200, so index 4
    // is the break-even point.
    const double paso = 2 * r.PuntoMuerto / (NumPuntos - 1);
    // The starting extremes lie beyond any first point, so the loop replaces them; ValorMax starts
    // at -999, below the first income of zero.
    r.CantidadMax = -9E19;
    r.ValorMax = -999;
    r.ValorMin = 9E19;
    for (int i = 0; i < NumPuntos; ++i) {
        r.Cantidad[i] = paso * i;
        r.Ingresos[i] = p * r.Cantidad[i];
        r.CostesVariables[i] = cv * r.Cantidad[i];
        r.CostesTotales[i] = cf + r.CostesVariables[i];
        r.Beneficios[i] = r.Ingresos[i] - r.CostesTotales[i];
        r.CantidadMax = std::max(r.CantidadMax, r.Cantidad[i]);
        r.ValorMax = std::max({r.ValorMax, r.Ingresos[i], r.CostesTotales[i], r.Beneficios[i]});
        r.ValorMin = std::min({r.ValorMin, r.Ingresos[i], r.CostesTotales[i], r.Beneficios[i]});
    }
    return r;
}

DibujoPM MarcoVacioPM() {
    DibujoPM d;
    Marco(d, GrisClaro);
    return d;
}

DibujoPM GraficaPuntoMuerto(const PuntosPuntoMuerto& p, const Separadores& sep) {
    // x maps 0..CantidadMax onto XL..XR. y maps ValorMin..ValorMax onto YB..YT, inverted because y
    // grows downwards. In the example ValorMin is -4000 and ValorMax is 20000, so y(0) is one
    // sixth of the way up.
    auto x = [&](double q) { return XL + (XR - XL) * q / p.CantidadMax; };
    auto y = [&](double v) { return YB - (YB - YT) * (v - p.ValorMin) / (p.ValorMax - p.ValorMin); };
    DibujoPM d;
    Marco(d, Gris);
    // A 90-unit tick rises from the bottom edge at every quantity.
    for (double q : p.Cantidad) Linea(d, x(q), YB - 90, x(q), YB, Gris);
    Linea(d, XL, YM, XL + 90, YM, Gris);

    // The top edge is labelled with the last income. Under cv < p and cf > 0, that income exceeds
    // the last total costs by exactly cf.
    Texto(d, 30, YT - 90, Escala(p.Ingresos[NumPuntos - 1], sep));
    Texto(d, 30, YB - 90, Escala(p.ValorMin, sep));
    Texto(d, 30, YM - 90, Escala(p.ValorMin + (p.ValorMax - p.ValorMin) / 2, sep));
    // The zero label sits at the height of the dashed line drawn last.
    Texto(d, 30, y(0) - 90, Escala(0, sep));
    // Each label starts 450 units left of its tick, so its ten right-aligned characters end near
    // the tick.
    for (double q : p.Cantidad) Texto(d, x(q) - 450, YB + 30, Escala(q, sep));

    Texto(d, 2000, 30, "Ingresos:");
    Texto(d, 4200, 30, "Costes totales:");
    Texto(d, 2000, 270, "Costes fijos: ");
    Texto(d, 4200, 270, "Beneficios:");

    struct Serie {
        double Desde, Hasta;
        ColorPM Color;
        double LeyendaX, LeyendaY;
    };
    const int u = NumPuntos - 1;
    // Every series is linear in quantity, so a straight line from the first point to the last is
    // exact; the fixed-cost line is flat. LeyendaX and LeyendaY place each colour sample to the
    // right of its caption.
    const Serie series[] = {
        {p.Ingresos[0], p.Ingresos[u], {0, 0, 255}, 3200, 120},
        {p.CostesTotales[0], p.CostesTotales[u], {255, 0, 0}, 5500, 120},
        {p.CostesFijos, p.CostesFijos, {255, 255, 0}, 3200, 360},
        {p.Beneficios[0], p.Beneficios[u], {0, 255, 0}, 5500, 360},
    };
    for (const Serie& s : series) {
        Linea(d, XL, y(s.Desde), XR, y(s.Hasta), s.Color, 2);
        Linea(d, s.LeyendaX, s.LeyendaY, s.LeyendaX + 400, s.LeyendaY, s.Color, 2);
    }
    // It is drawn after the series so the dashed zero line stays on top of them.
    Linea(d, XL, y(0), XR, y(0), Negro, 1, true);
    return d;
}
