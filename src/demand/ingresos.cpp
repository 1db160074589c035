/*
 * Computes revenue, cost and profit for each demand row, both as table text and as a graph. When X
 * is the price, revenue is X·Q. Otherwise revenue is the unit price field times Q, and X, as
 * spending on another instrument, is also taken from the profit. ComprobarIngresos checks the cost
 * and price fields. TablaIngresos formats each row. GraficaIngresos scales the graph over all
 * three series, sorts them by X and draws each with its legend.
 */
#include "demand/ingresos.h"

#include "shell/formato.h"
#include "shell/valor_numerico.h"

namespace {

// Only spaces count as blank here (tabs do not); an empty text is blank.
bool Vacio(const std::string& t) { return t.find_first_not_of(' ') == std::string::npos; }

struct ValoresFila {
    double X, I, C, B;
};

// For example, with a non-price X of 100, p 10, c 4 and Q 50: revenue 500, cost 200, profit 500 −
// 200 − 100 = 200.
ValoresFila Valores(const FilaDemanda& f, bool esPrecio, double c, double p) {
    double x = ValorNumerico(f.X), q = ValorNumerico(f.Q);
    double i = (esPrecio ? x : p) * q, coste = c * q;
    return {x, i, coste, i - coste - (esPrecio ? 0 : x)};
}

}  // namespace

std::string TextoValor(double v) {
    std::string t = TextoNumero(v);
    return t[0] == '-' ? t : " " + t;
}

std::vector<FilaIngresos> TablaIngresos(const std::vector<FilaDemanda>& filas, bool esPrecio,
                                        const std::string& coste, const std::string& precio) {
    double c = ValorNumerico(coste), p = ValorNumerico(precio);
    std::vector<FilaIngresos> tabla;
    for (const FilaDemanda& f : filas) {
        FilaIngresos r;
        // A row is computed only when Q is filled and either X (price mode) or the price field is
        // filled; otherwise its texts stay empty.
        r.Calculada = !Vacio(f.Q) && (esPrecio ? !Vacio(f.X) : !Vacio(precio));
        if (r.Calculada) {
            double q = ValorNumerico(f.Q);
            r.Ingresos = TextoValor((esPrecio ? ValorNumerico(f.X) : p) * q);
            r.Costes = TextoValor(c * q);
            // Profit is read back from the two texts just written, as the table shows them.
            double b = ValorNumerico(r.Ingresos) - ValorNumerico(r.Costes);
            r.Beneficios = TextoValor(esPrecio ? b : b - ValorNumerico(f.X));
        }
        tabla.push_back(r);
    }
    return tabla;
}

CampoIngresos ComprobarIngresos(bool esPrecio, const std::string& coste, const std::string& precio,
                                std::string& mensaje) {
    // The cost is checked first, so at most one message is returned; zero is refused like a
    // negative value.
    if (ValorNumerico(coste) <= 0) {
        mensaje = MensajeCoste;
        return CampoIngresos::Coste;
    }
    if (!esPrecio && ValorNumerico(precio) <= 0) {
        mensaje = MensajePrecio;
        return CampoIngresos::Precio;
    }
    return CampoIngresos::Ninguno;
}

GraficaDeIngresos GraficaIngresos(const std::vector<FilaDemanda>& filas, const VariableExplicativa& v,
                                  const std::string& coste, const std::string& precio, double ancho,
                                  double alto, const Separadores& sep, const MedidaTexto& medida) {
    GraficaDeIngresos g;
    if (filas.size() < 2) {
        g.Insuficiente = true;
        return g;
    }
    MarcoGraficaDemanda m(ancho, alto);
    DibujarMarco(g.Trazos, m);
    double c = ValorNumerico(coste), p = ValorNumerico(precio);
    std::vector<ValoresFila> valores;
    for (const FilaDemanda& f : filas) {
        valores.push_back(Valores(f, v.EsPrecio, c, p));
        const ValoresFila& w = valores.back();
        m.IncluirX(w.X);
        // The scale spans from the lower of profit and cost up to the higher of revenue and cost,
        // so losses extend it below zero.
        m.IncluirMaxQ(w.I);
        m.IncluirMaxQ(w.C);
        m.IncluirMinQ(w.B);
        m.IncluirMinQ(w.C);
    }
    if (m.SinEscala()) return g;
    DibujarRotulos(g.Trazos, m, v, sep);

    std::vector<double> todas, x, ingresos, costes, beneficios;
    for (const ValoresFila& w : valores) todas.push_back(w.X);
    for (int k : OrdenPorX(todas)) {
        x.push_back(valores[k].X);
        ingresos.push_back(valores[k].I);
        costes.push_back(valores[k].C);
        beneficios.push_back(valores[k].B);
    }
    DibujarSerie(g.Trazos, m, x, ingresos, ColoresGrafica::Azul);
    DibujarSerie(g.Trazos, m, x, costes, ColoresGrafica::Magenta);
    DibujarSerie(g.Trazos, m, x, beneficios, ColoresGrafica::Cian);
    // YT − 300 lies above the top edge of the box, so the three legends sit over the plot.
    double y = m.YT - 300;
    DibujarLeyenda(g.Trazos, "Ingresos:", m.X0 + 300, y, ColoresGrafica::Azul, medida);
    DibujarLeyenda(g.Trazos, "Costes:", m.X0 + (m.XR - m.X0) * 2 / 5, y, ColoresGrafica::Magenta, medida);
    DibujarLeyenda(g.Trazos, "Beneficios:", m.X0 + (m.XR - m.X0) * 2 / 3, y, ColoresGrafica::Cian, medida);
    return g;
}
