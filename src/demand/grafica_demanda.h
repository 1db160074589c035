#pragma once
#include <functional>
#include <string>
#include <vector>

#include "demand/datos_demanda.h"
#include "shell/formato.h"

// The demand and revenue graphs as a display list in twips from the area's top-left corner
// (y grows downwards): the windows paint it, talvera-calc and the tests read it.

struct ColorGrafica {
    int R = 0, G = 0, B = 0;
    bool operator==(const ColorGrafica&) const = default;
};

namespace ColoresGrafica {
constexpr ColorGrafica Gris{192, 192, 192};
constexpr ColorGrafica Negro{0, 0, 0};
constexpr ColorGrafica Rojo{255, 0, 0};
constexpr ColorGrafica Verde{0, 255, 0};
constexpr ColorGrafica Azul{0, 0, 255};
constexpr ColorGrafica Magenta{255, 0, 255};
constexpr ColorGrafica Cian{0, 255, 255};
}  // namespace ColoresGrafica

enum class TipoTrazoGrafica {
    Linea,          // from (X1, Y1) to (X2, Y2)
    Punto,          // at (X1, Y1)
    Texto,          // top-left corner at (X1, Y1)
    TextoVertical,  // written upwards inside the box (X1, Y1)-(X2, Y2)
};

struct TrazoGrafica {
    TipoTrazoGrafica Tipo = TipoTrazoGrafica::Linea;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    ColorGrafica Color;
    int Grosor = 1;
    std::string Texto;
    double TamFuente = 0;
    bool Negrita = false;
    bool operator==(const TrazoGrafica&) const = default;
};

using DibujoGrafica = std::vector<TrazoGrafica>;

// The width in twips of a text in Arial of the given size; the window measures it with its font.
using MedidaTexto = std::function<double(const std::string& texto, double tamFuente, bool negrita)>;
double AnchoTextoAproximado(const std::string& texto, double tamFuente, bool negrita);

// The graph area in the normal layout.
constexpr double AnchoGrafica = 5325;
constexpr double AltoGrafica = 3315;

constexpr double FuenteArea = 8.4;
constexpr double FuenteRotulos = 8;
constexpr const char* MensajeInsuficiente = "Número de observaciones insuficiente";

// What X is: the price or another instrument with its name (the horizontal axis title).
struct VariableExplicativa {
    bool EsPrecio = true;
    std::string Nombre;
};

// The plot box and the scale extremes; Sx and Sy map a value pair into the box.
struct MarcoGraficaDemanda {
    double X0 = 0, XR = 0, YB = 0, YT = 0;
    double MaxX = -1E17, MinX = 1E16, MaxQ = -1E18, MinQ = 1E17;

    MarcoGraficaDemanda(double ancho, double alto);
    // A later value replaces an extreme only when strictly greater (or smaller).
    void IncluirX(double x);
    void IncluirMaxQ(double q);
    void IncluirMinQ(double q);
    // Only the frame is drawn when no value is above 0.
    bool SinEscala() const { return MaxQ <= 0 || MaxX <= 0; }
    // A zero range puts every value in the middle of the box.
    double Sx(double x) const;
    double Sy(double q) const;
};

// Box and the three grid lines, in grey, width 1.
void DibujarMarco(DibujoGrafica& d, const MarcoGraficaDemanda& m);
// The empty frame of an area of the given size.
DibujoGrafica GraficaVacia(double ancho, double alto);
// Ticks, the three X labels, the bold axis title and the five vertical labels.
void DibujarRotulos(DibujoGrafica& d, const MarcoGraficaDemanda& m, const VariableExplicativa& v,
                    const Separadores& sep);
// A dot at the first point and lines through the following ones, width 2.
void DibujarSerie(DibujoGrafica& d, const MarcoGraficaDemanda& m, const std::vector<double>& x,
                  const std::vector<double>& y, ColorGrafica color);
// A legend text followed by a line of its series' colour 45 to 300 twips right of its end.
void DibujarLeyenda(DibujoGrafica& d, const std::string& texto, double x, double y, ColorGrafica color,
                    const MedidaTexto& medida);

// The bubble sort by ascending X of the graphs: the order of the rows, equal X keeping table order.
std::vector<int> OrdenPorX(const std::vector<double>& x);

// The axis title: "PRECIO", or the trimmed instrument name in capitals.
std::string TituloEje(const VariableExplicativa& v);

// The estimated series and the coefficient line of the fit in force (EstimacionHecha = 1).
struct SerieEstimada {
    std::vector<double> DemandaEstimada;  // aligned with the observations sorted by X
    std::string LineaCoeficientes;
};

struct GraficaDemanda {
    bool Insuficiente = false;  // n < 2: message shown, the previous drawing stays
    DibujoGrafica Trazos;
    bool ObservacionesLeidas = false;  // ObsX and ObsQ were filled
    std::vector<double> ObsX, ObsQ;    // sorted by ascending X
    double MaxQ = 0;                   // found even when the arrays are not filled
};

// Grafica1: the demand graph of rows 1..n in an area of the given size.
GraficaDemanda Grafica1(const std::vector<FilaDemanda>& filas, const VariableExplicativa& v, double ancho,
                        double alto, const SerieEstimada* estimacion, const Separadores& sep,
                        const MedidaTexto& medida);
