/*
 * Builds the demand graph as a list of drawing records in twips, which the window paints and other
 * callers read. MarcoGraficaDemanda holds the plot box and the value extremes, and Sx and Sy map
 * values into the box. Grafica1 reads every row and widens the extremes first, since each mapping
 * uses the final extremes. It then draws the frame, the labels, the vertical title, the
 * observations sorted by X in red and, when a fit is given, its estimates in green with legends
 * and the coefficient line. The revenue graph reuses these drawing helpers.
 */
#include "demand/grafica_demanda.h"

#include <cmath>

#include "shell/cp1252.h"
#include "shell/valor_numerico.h"

namespace {

// Counts code points by skipping UTF-8 continuation bytes (10xxxxxx), so "GRÁFICA" counts 7 and
// not 8; the label offsets below depend on this count.
size_t Caracteres(const std::string& utf8) {
    size_t n = 0;
    for (unsigned char c : utf8)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

// Trims blanks and tabs at both ends, so "  ab \t" gives "ab"; all-blank text gives "".
std::string Recortar(const std::string& t) {
    size_t ini = t.find_first_not_of(" \t");
    if (ini == std::string::npos) return "";
    return t.substr(ini, t.find_last_not_of(" \t") - ini + 1);
}

void Linea(DibujoGrafica& d, double x1, double y1, double x2, double y2, ColorGrafica color, int grosor) {
    TrazoGrafica t;
    t.X1 = x1, t.Y1 = y1, t.X2 = x2, t.Y2 = y2;
    t.Color = color;
    t.Grosor = grosor;
    d.push_back(t);
}

void Texto(DibujoGrafica& d, const std::string& texto, double x, double y, double tam, bool negrita = false) {
    TrazoGrafica t;
    t.Tipo = TipoTrazoGrafica::Texto;
    t.X1 = x, t.Y1 = y;
    t.Color = ColoresGrafica::Negro;
    t.Texto = texto;
    t.TamFuente = tam;
    t.Negrita = negrita;
    d.push_back(t);
}

// X labels: one or two decimals when the value has a fractional part.
std::string RotuloX(double x, const Separadores& sep) {
    // For example, 2.5 takes the decimal pattern and 3 takes the whole-number pattern.
    return Formato(x, x != std::floor(x) ? "###,##0.0#" : "###,###", sep);
}

}  // namespace

double AnchoTextoAproximado(const std::string& texto, double tamFuente, bool negrita) {
    // Uses 20 twips per point and an average character width of 0.55 em (0.6 when bold): "Q:" at
    // size 8 gives 2 × 8 × 20 × 0.55 = 176 twips.
    return (double)Caracteres(texto) * tamFuente * 20 * (negrita ? 0.6 : 0.55);
}

// Margins are 800 left, 300 right, 500 below and 400 above, with YB greater than YT because y
// grows downwards; the default 5325 × 3315 area gives XR 5025 and YB 2815.
MarcoGraficaDemanda::MarcoGraficaDemanda(double ancho, double alto)
    : X0(800), XR(ancho - 300), YB(alto - 500), YT(400) {}

void MarcoGraficaDemanda::IncluirX(double x) {
    if (x > MaxX) MaxX = x;
    if (x < MinX) MinX = x;
}

void MarcoGraficaDemanda::IncluirMaxQ(double q) {
    if (q > MaxQ) MaxQ = q;
}

void MarcoGraficaDemanda::IncluirMinQ(double q) {
    if (q < MinQ) MinQ = q;
}

double MarcoGraficaDemanda::Sx(double x) const {
    // With MinX 10, MaxX 20 and the default box, x = 15 maps to 800 + 4225 × 0.5 = 2912.5.
    if (MaxX == MinX) return X0 + (XR - X0) / 2;
    return X0 + (XR - X0) * (x - MinX) / (MaxX - MinX);
}

double MarcoGraficaDemanda::Sy(double q) const {
    // Because YT is less than YB, MinQ lands on the bottom edge and MaxQ on the top edge.
    if (MaxQ == MinQ) return YB + (YT - YB) / 2;
    return YB + (YT - YB) * (q - MinQ) / (MaxQ - MinQ);
}

void DibujarMarco(DibujoGrafica& d, const MarcoGraficaDemanda& m) {
    Linea(d, m.X0, m.YB, m.XR, m.YB, ColoresGrafica::Gris, 1);
    Linea(d, m.XR, m.YB, m.XR, m.YT, ColoresGrafica::Gris, 1);
    Linea(d, m.XR, m.YT, m.X0, m.YT, ColoresGrafica::Gris, 1);
    Linea(d, m.X0, m.YT, m.X0, m.YB, ColoresGrafica::Gris, 1);
    // Three horizontal grid lines at a quarter, a half and three quarters of the height.
    for (int i = 1; i <= 3; ++i) {
        double y = m.YB + i * (m.YT - m.YB) / 4;
        Linea(d, m.X0, y, m.XR, y, ColoresGrafica::Gris, 1);
    }
}

DibujoGrafica GraficaVacia(double ancho, double alto) {
    DibujoGrafica d;
    DibujarMarco(d, MarcoGraficaDemanda(ancho, alto));
    return d;
}

std::string TituloEje(const VariableExplicativa& v) {
    return v.EsPrecio ? "PRECIO" : MayusculasUtf8(Recortar(v.Nombre));
}

void DibujarRotulos(DibujoGrafica& d, const MarcoGraficaDemanda& m, const VariableExplicativa& v,
                    const Separadores& sep) {
    // Nine ticks at each tenth of the width, rising 50 twips from the bottom edge.
    for (int i = 1; i <= 9; ++i) {
        double x = m.X0 + i * (m.XR - m.X0) / 10;
        Linea(d, x, m.YB - 50, x, m.YB, ColoresGrafica::Gris, 1);
    }
    double yRotulo = m.YB + 40;
    Texto(d, RotuloX(m.MinX, sep), m.X0, yRotulo, FuenteArea);
    double medio = m.MinX + (m.MaxX - m.MinX) / 2;
    double xm = m.X0 + (m.XR - m.X0) / 2;
    // The label offsets are estimated from the digit count of TextoNumero, not measured: the
    // middle label sits roughly centred on xm and the maximum roughly ends at XR.
    double largo = (double)TextoNumero(medio).size();
    Texto(d, RotuloX(medio, sep), xm - 90 * (largo / 2 - 1) - 60, yRotulo, FuenteArea);
    largo = (double)TextoNumero(m.MaxX).size();
    Texto(d, RotuloX(m.MaxX, sep), m.XR - 110 * largo + 90, yRotulo, FuenteArea);

    std::string titulo = TituloEje(v);
    Texto(d, titulo, xm - 50 * (double)Caracteres(titulo), m.YB + 250, FuenteArea, true);

    for (int i = 0; i <= 4; ++i) {
        // Five values evenly spaced from MinQ to MaxQ, rounded half up; with MinQ 0 and MaxQ 10
        // they are 0, 3, 5, 8 and 10.
        double valor = std::floor(0.5 + m.MinQ + i * (m.MaxQ - m.MinQ) / 4);
        largo = (double)TextoNumero(valor).size();
        Texto(d, Formato(valor, "###,###", sep), m.X0 - 105 * largo + 15, m.YB + i * (m.YT - m.YB) / 4 - 110,
              FuenteRotulos);
    }
}

void DibujarSerie(DibujoGrafica& d, const MarcoGraficaDemanda& m, const std::vector<double>& x,
                  const std::vector<double>& y, ColorGrafica color) {
    // An empty series adds nothing and a single point adds only its dot; y must have at least as
    // many values as x.
    if (x.empty()) return;
    TrazoGrafica punto;
    punto.Tipo = TipoTrazoGrafica::Punto;
    punto.X1 = m.Sx(x[0]), punto.Y1 = m.Sy(y[0]);
    punto.Color = color;
    punto.Grosor = 2;
    d.push_back(punto);
    for (size_t k = 1; k < x.size(); ++k)
        Linea(d, m.Sx(x[k - 1]), m.Sy(y[k - 1]), m.Sx(x[k]), m.Sy(y[k]), color, 2);
}

void DibujarLeyenda(DibujoGrafica& d, const std::string& texto, double x, double y, ColorGrafica color,
                    const MedidaTexto& medida) {
    Texto(d, texto, x, y, FuenteRotulos);
    // The window's measurer places the legend line just after the text as it is really drawn.
    double fin = x + medida(texto, FuenteRotulos, false);
    Linea(d, fin + 45, y + 120, fin + 300, y + 120, color, 2);
}

std::vector<int> OrdenPorX(const std::vector<double>& x) {
    std::vector<int> orden(x.size());
    for (size_t i = 0; i < orden.size(); ++i) orden[i] = (int)i;
    // A bubble sort that swaps only on strictly greater X, so equal X keep table order: x = {3, 1,
    // 3} gives {1, 0, 2}.
    for (int j = (int)x.size() - 1; j >= 1; --j)
        for (int k = 1; k <= j; ++k)
            if (x[orden[k - 1]] > x[orden[k]]) std::swap(orden[k - 1], orden[k]);
    return orden;
}

GraficaDemanda Grafica1(const std::vector<FilaDemanda>& filas, const VariableExplicativa& v, double ancho,
                        double alto, const SerieEstimada* estimacion, const Separadores& sep,
                        const MedidaTexto& medida) {
    GraficaDemanda g;
    // With fewer than two rows nothing is drawn, so Trazos stays empty.
    if (filas.size() < 2) {
        g.Insuficiente = true;
        return g;
    }
    MarcoGraficaDemanda m(ancho, alto);
    DibujarMarco(g.Trazos, m);
    std::vector<double> x, q;
    for (const FilaDemanda& f : filas) {
        x.push_back(ValorNumerico(f.X));
        q.push_back(ValorNumerico(f.Q));
        m.IncluirX(x.back());
        m.IncluirMaxQ(q.back());
        m.IncluirMinQ(q.back());
    }
    // Copied before the early return, so callers get MaxQ even when only the frame is drawn.
    g.MaxQ = m.MaxQ;
    // In this case ObsX and ObsQ stay empty and ObservacionesLeidas stays false.
    if (m.SinEscala()) return g;
    DibujarRotulos(g.Trazos, m, v, sep);

    TrazoGrafica vertical;
    vertical.Tipo = TipoTrazoGrafica::TextoVertical;
    vertical.X1 = -60, vertical.Y1 = m.YB + (m.YT - m.YB) / 2 - 420;
    vertical.X2 = vertical.X1 + 345, vertical.Y2 = vertical.Y1 + 1005;
    vertical.Texto = "DEMANDA";
    vertical.TamFuente = 9;
    vertical.Negrita = true;
    g.Trazos.push_back(vertical);

    for (int i : OrdenPorX(x)) {
        g.ObsX.push_back(x[i]);
        g.ObsQ.push_back(q[i]);
    }
    g.ObservacionesLeidas = true;
    DibujarSerie(g.Trazos, m, g.ObsX, g.ObsQ, ColoresGrafica::Rojo);

    // Without a fit, neither the legends nor the coefficient line is drawn.
    if (estimacion) {
        DibujarLeyenda(g.Trazos, "Q:", m.X0 + 300, m.YB + 240, ColoresGrafica::Rojo, medida);
        DibujarLeyenda(g.Trazos, "E:", m.X0 + (m.XR - m.X0) * 4 / 5, m.YB + 240, ColoresGrafica::Verde,
                       medida);
        // Estimates of an earlier fit over another number of rows no longer match the observations.
        if (estimacion->DemandaEstimada.size() == g.ObsX.size())
            DibujarSerie(g.Trazos, m, g.ObsX, estimacion->DemandaEstimada, ColoresGrafica::Verde);
        Texto(g.Trazos, estimacion->LineaCoeficientes, 600, 60, FuenteRotulos);
    }
    return g;
}
