#pragma once
#include <array>
#include <string>
#include <vector>

#include "shell/formato.h"

// The nine points of the break-even table and their graph, as a display list in drawing units of
// about one twip from the area's top-left corner (y grows downwards).

constexpr int NumPuntos = 9;

struct PuntosPuntoMuerto {
    double PuntoMuerto = 0;  // the break-even quantity
    double CostesFijos = 0;
    std::array<double, NumPuntos> Cantidad{}, Ingresos{}, CostesVariables{}, CostesTotales{}, Beneficios{};
    double ValorMin = 0, ValorMax = 0, CantidadMax = 0;
};

// The table's points for price p, variable cost cv < p and fixed costs cf > 0.
PuntosPuntoMuerto CalcularPuntos(double p, double cv, double cf);

struct ColorPM {
    int R = 0, G = 0, B = 0;
    bool operator==(const ColorPM&) const = default;
};

struct TrazoPM {
    bool EsTexto = false;  // a text with its top-left corner at (X1, Y1), or a line
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    ColorPM Color;
    int Grosor = 1;
    bool Discontinua = false;
    std::string Texto;
    bool operator==(const TrazoPM&) const = default;
};
using DibujoPM = std::vector<TrazoPM>;

constexpr double AnchoAreaPM = 6825;
constexpr double AltoAreaPM = 4695;

// The plot frame in light grey, as the window shows it before the first calculation.
DibujoPM MarcoVacioPM();
// Grafica: frame, ticks, scale labels, legend and the four lines with the dashed zero line.
DibujoPM GraficaPuntoMuerto(const PuntosPuntoMuerto& p, const Separadores& sep);
