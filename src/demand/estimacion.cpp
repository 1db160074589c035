/*
 * Fits the eight demand models to the observations and prepares their display. EstimarDemanda is
 * the entry point. It rejects empty cells, then calls Grafica1 once for the observation drawing
 * and the parsed values. Next it calls AjustarModelo, and on success calls Grafica1 again with the
 * estimated series. AjustarModelo applies the count and potential checks first, then the sign
 * checks, and dispatches to one of three fits. Those are Gauss-Jordan for the quadratic, a line
 * through the origin for the modified exponential, and a transformed straight line for the rest.
 * Any non-finite result is refused.
 */
#include "demand/estimacion.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "shell/valor_numerico.h"

namespace {

const char* const Titulos[NumModelos] = {
    "FUNCIÓN LINEAL",      "FUNCIÓN CUADRÁTICA",
    "FUNCIÓN LOGARÍTMICA", "FUNCIÓN GEOMÉTRICA (de potencia)",
    "FUNCIÓN EXPONENCIAL", "FUNCIÓN EXPONENCIAL MODIFICADA",
    "FUNCIÓN LOGÍSTICA",   "FUNCIÓN DE GOMPERTZ",
};

// On an empty vector, all_of returns true without reading v[0].
bool TodosIguales(const std::vector<double>& v) {
    return std::all_of(v.begin(), v.end(), [&](double x) { return x == v[0]; });
}

bool AlgunoNoPositivo(const std::vector<double>& v) {
    return std::any_of(v.begin(), v.end(), [](double x) { return x <= 0; });
}

// Every transform takes the potential as a second argument, so they share one signature. Identidad
// and Ln ignore it.
std::vector<double> Transformar(const std::vector<double>& v, double (*f)(double, double), double p = 0) {
    std::vector<double> r;
    for (double x : v) r.push_back(f(x, p));
    return r;
}

ResultadoAjuste Rechazo(const char* mensaje, bool deseleccionar = false) {
    ResultadoAjuste r;
    r.Mensaje = mensaje;
    r.Deseleccionar = deseleccionar;
    return r;
}

// The quadratic: normal equations solved by inverting M with Gauss-Jordan beside the identity.
ResultadoAjuste AjusteCuadratico(const std::vector<double>& x, const std::vector<double>& q) {
    size_t n = x.size();
    // Duplicates count once. For example, X = 1, 1, 2, 2 has only 2 distinct values and is
    // refused, since the normal matrix would be singular.
    if (std::set<double>(x.begin(), x.end()).size() < 3) return Rechazo(MensajeTresValoresX);
    if (TodosIguales(q)) return Rechazo(MensajeQIguales);
    double S1 = 0, S2 = 0, S3 = 0, S4 = 0, T0 = 0, T1 = 0, T2 = 0;
    for (size_t i = 0; i < n; ++i) {
        double x2 = x[i] * x[i];
        S1 += x[i], S2 += x2, S3 += x2 * x[i], S4 += x2 * x2;
        T0 += q[i], T1 += x[i] * q[i], T2 += x2 * q[i];
    }
    // Entry (r, c) is Σx^(r+c), with n as Σx⁰.
    double M[3][3] = {{(double)n, S1, S2}, {S1, S2, S3}, {S2, S3, S4}};
    double I[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int k = 0; k < 3; ++k) {
        double pivote = M[k][k];
        if (pivote == 0) return Rechazo(MensajeTresValoresX);
        for (int c = 0; c < 3; ++c) M[k][c] /= pivote, I[k][c] /= pivote;
        for (int j = 0; j < 3; ++j) {
            if (j == k) continue;
            double f = M[j][k];
            for (int c = 0; c < 3; ++c) M[j][c] -= f * M[k][c], I[j][c] -= f * I[k][c];
        }
    }
    ResultadoAjuste r;
    r.Hecho = true;
    AjusteDemanda& a = r.Modelo;
    a.Modelo = Cuadratica;
    const double T[3] = {T0, T1, T2};
    // The coefficients are M⁻¹·T: constant, x term and x² term.
    for (int k = 0; k < 3; ++k) a.CoefCuad[k] = I[k][0] * T[0] + I[k][1] * T[1] + I[k][2] * T[2];
    double media = T0 / (double)n, sse = 0, sst = 0;
    for (size_t i = 0; i < n; ++i) {
        a.DemandaEstimada.push_back(a.Estimar(x[i]));
        sse += (q[i] - a.DemandaEstimada[i]) * (q[i] - a.DemandaEstimada[i]);
        sst += (q[i] - media) * (q[i] - media);
    }
    // sst is nonzero because equal Q values were refused above.
    a.R2Cuad = 1 - sse / sst;
    return r;
}

// The modified exponential: v = ln((P - Q) / P) = -bX fitted through the origin.
ResultadoAjuste AjusteExponencialModificado(const std::vector<double>& x, const std::vector<double>& q,
                                            double p) {
    double sxv = 0, sxx = 0, svv = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        // v = ln(1 − Q/P). The potential check keeps P above every Q.
        double v = std::log((p - q[i]) / p);
        sxv += x[i] * v, sxx += x[i] * x[i], svv += v * v;
    }
    ResultadoAjuste r;
    r.Hecho = true;
    r.Modelo.CoefA = p;
    // Least squares through the origin gives the slope Σxv/Σx². It is negated because v = −bX.
    r.Modelo.CoefB = -sxv / sxx;
    // An uncentred correlation. Its square is the R2 shown.
    r.Modelo.CoefR = r.Modelo.CoefB * std::sqrt(sxx) / std::sqrt(svv);
    return r;
}

double Identidad(double x, double) { return x; }
double Ln(double x, double) { return std::log(x); }
double LogitPotencial(double q, double p) { return std::log((q / p) / (1 - q / p)); }
// ln(ln P − ln Q). This needs 0 < Q < P, which the earlier checks require.
double GompertzPotencial(double q, double p) { return std::log(std::log(p) - std::log(q)); }

// The six models fitted as a straight line after transforming X and/or Q.
ResultadoAjuste AjusteTransformado(int modelo, const std::vector<double>& x, const std::vector<double>& q,
                                   double p) {
    if (TodosIguales(x)) return Rechazo(MensajeXIguales);
    if (TodosIguales(q)) return Rechazo(MensajeQIguales);
    // Logarithmic and power take ln X. Power and exponential take ln Q, logistic the logit of Q/P,
    // and Gompertz the double log. Linear transforms nothing.
    auto fu = (modelo == Logaritmica || modelo == Potencia) ? Ln : Identidad;
    auto fv = modelo == Potencia || modelo == Exponencial ? Ln
              : modelo == Logistica                       ? LogitPotencial
              : modelo == Gompertz                        ? GompertzPotencial
                                                          : Identidad;
    RectaAjustada recta = AjusteLineal(Transformar(x, fu), Transformar(q, fv, p));
    ResultadoAjuste r;
    r.Hecho = true;
    AjusteDemanda& a = r.Modelo;
    a.CoefA = recta.Ordenada;
    a.CoefB = recta.Pendiente;
    a.CoefR = recta.R;
    // The back-transform gives Q = e^a·X^b or Q = e^a·e^(bX).
    if (modelo == Potencia || modelo == Exponencial) a.CoefA = std::exp(recta.Ordenada);
    if (modelo == Gompertz) {
        // From ln(ln P − ln Q) = a + bX it follows that Q = P·A^(B^X), with A = exp(−e^a) and B =
        // e^b.
        a.CoefA = std::exp(-std::exp(recta.Ordenada));
        a.CoefB = std::exp(recta.Pendiente);
    }
    return r;
}

// The refusals that need only n and MaxQ, not the observations themselves: the potential and the
// quadratic's count. No message when neither applies.
ResultadoAjuste ComprobacionPrevia(int modelo, size_t n, double maxQ, double potencial) {
    bool conPotencial = modelo == ExponencialModificada || modelo == Logistica || modelo == Gompertz;
    // Equality is refused too. This refusal also asks to deselect the model.
    if (conPotencial && potencial <= maxQ) return Rechazo(MensajePotencial, true);
    if (modelo == Cuadratica && n < 3) return Rechazo(MensajeTresObservaciones);
    // An empty Mensaje means no refusal.
    return {};
}

// A NaN or infinity in any coefficient or estimate becomes MensajeNoCalculable.
bool Finito(const AjusteDemanda& a) {
    bool bien =
        std::isfinite(a.CoefA) && std::isfinite(a.CoefB) && std::isfinite(a.CoefR) && std::isfinite(a.R2Cuad);
    for (double c : a.CoefCuad) bien = bien && std::isfinite(c);
    for (double e : a.DemandaEstimada) bien = bien && std::isfinite(e);
    return bien;
}

}  // namespace

const char* TituloModelo(int modelo) { return Titulos[modelo]; }

// Ordinary least squares on centred sums. For u = 1, 2, 3 and v = 2, 4, 6: sxy = 28 − 24 = 4, sxx
// = 2 and syy = 8. That gives slope 2, intercept 0 and R = 4 / (√2·√8) = 1.
RectaAjustada AjusteLineal(const std::vector<double>& u, const std::vector<double>& v) {
    double n = (double)u.size(), su = 0, suu = 0, sv = 0, svv = 0, suv = 0;
    for (size_t i = 0; i < u.size(); ++i) {
        su += u[i], suu += u[i] * u[i], sv += v[i], svv += v[i] * v[i], suv += u[i] * v[i];
    }
    double sxy = suv - su * sv / n, sxx = suu - su * su / n, syy = svv - sv * sv / n;
    RectaAjustada r;
    r.Pendiente = sxy / sxx;
    r.Ordenada = sv / n - r.Pendiente * su / n;
    r.R = sxy / (std::sqrt(sxx) * std::sqrt(syy));
    return r;
}

double AjusteDemanda::Estimar(double x) const {
    switch (Modelo) {
        case Cuadratica:
            return CoefCuad[0] + CoefCuad[1] * x + CoefCuad[2] * x * x;
        case Logaritmica:
            return CoefA + CoefB * std::log(x);
        case Potencia:
            return CoefA * std::pow(x, CoefB);
        case Exponencial:
            return CoefA * std::exp(CoefB * x);
        case ExponencialModificada:
            // CoefA holds the potential for this model.
            return CoefA * (1 - std::exp(-CoefB * x));
        case Logistica:
            // Logistic and Gompertz read the Potencial that AjustarModelo stores.
            return Potencial / (1 + std::exp(-(CoefA + CoefB * x)));
        case Gompertz:
            return Potencial * std::pow(CoefA, std::pow(CoefB, x));
        // Covers the linear model.
        default:
            return CoefA + CoefB * x;
    }
}

ResultadoAjuste AjustarModelo(int modelo, const std::vector<double>& obsX, const std::vector<double>& obsQ,
                              double maxQ, double potencial) {
    // Potential and count refusals take precedence over the sign checks.
    if (ResultadoAjuste previa = ComprobacionPrevia(modelo, obsX.size(), maxQ, potencial);
        !previa.Mensaje.empty())
        return previa;
    if (modelo == Logaritmica && AlgunoNoPositivo(obsX)) return Rechazo(MensajeLogaritmo);
    if (modelo == Potencia && AlgunoNoPositivo(obsX)) return Rechazo(MensajePotencia);
    // The four models that take a log of Q share the power model's message.
    if ((modelo == Potencia || modelo == Exponencial || modelo == Logistica || modelo == Gompertz) &&
        AlgunoNoPositivo(obsQ))
        return Rechazo(MensajePotencia);

    ResultadoAjuste r = modelo == Cuadratica              ? AjusteCuadratico(obsX, obsQ)
                        : modelo == ExponencialModificada ? AjusteExponencialModificado(obsX, obsQ, potencial)
                                                          : AjusteTransformado(modelo, obsX, obsQ, potencial);
    if (!r.Hecho) return r;
    AjusteDemanda& a = r.Modelo;
    a.Modelo = modelo;
    a.Potencial = potencial;
    // The quadratic already filled its estimates. The others are computed only now, because
    // Estimar needs Modelo and Potencial set.
    if (modelo != Cuadratica)
        for (double x : obsX) a.DemandaEstimada.push_back(a.Estimar(x));
    if (!Finito(a)) return Rechazo(MensajeNoCalculable);
    return r;
}

std::string LineaCoeficientes(const AjusteDemanda& a, const Separadores& sep) {
    const char* coef = "#########0.0###";
    const char* r2 = "##0.0#####";
    // The quadratic shows three coefficients and its own R2. The others show a, b and CoefR
    // squared.
    if (a.Modelo == Cuadratica)
        return "  a = " + Formato(a.CoefCuad[0], coef, sep) + "   " +
               "  b = " + Formato(a.CoefCuad[1], coef, sep) + "   " +
               "  c = " + Formato(a.CoefCuad[2], coef, sep) + "   " + " R2 = " + Formato(a.R2Cuad, r2, sep);
    return "  a = " + Formato(a.CoefA, coef, sep) + "     " + "  b = " + Formato(a.CoefB, coef, sep) +
           "     " + " R2 = " + Formato(a.CoefR * a.CoefR, r2, sep);
}

std::string TextoEstimacion(double e, const Separadores& sep) { return Formato(e, "#######0.00", sep); }

bool TablaIncompleta(const std::vector<FilaDemanda>& filas) {
    // Only spaces make a cell empty.
    auto vacia = [](const std::string& t) { return t.find_first_not_of(" ") == std::string::npos; };
    return std::any_of(filas.begin(), filas.end(),
                       [&](const FilaDemanda& f) { return vacia(f.X) || vacia(f.Q); });
}

EstimacionDemanda EstimarDemanda(int modelo, const EntradaEstimacion& e) {
    EstimacionDemanda r;
    // An empty table returns with no message and Iniciada false.
    if (e.Filas.empty()) return r;
    if (TablaIncompleta(e.Filas)) {
        r.Mensajes.push_back(MensajeIncompleta);
        return r;
    }
    r.Iniciada = true;
    // Without a series, this draws the observations only and yields ObsX, ObsQ and MaxQ.
    GraficaDemanda g = Grafica1(e.Filas, e.Variable, e.Ancho, e.Alto, nullptr, e.Sep, e.Medida);
    if (g.Insuficiente) {
        r.Mensajes.push_back(MensajeInsuficiente);
        // The quadratic adds its own reason last, which the comparison reports.
        if (modelo == Cuadratica) r.Mensajes.push_back(MensajeTresObservaciones);
        return r;
    }
    r.HayDibujo = true;
    r.Trazos = g.Trazos;
    double potencial = ValorNumerico(e.Potencial);
    // When no observation values were read, the count and potential checks still run, so their
    // message replaces the generic one.
    if (!g.ObservacionesLeidas) {
        ResultadoAjuste previa = ComprobacionPrevia(modelo, e.Filas.size(), g.MaxQ, potencial);
        r.Mensajes.push_back(previa.Mensaje.empty() ? MensajeSinValores : previa.Mensaje);
        r.Deseleccionar = previa.Deseleccionar;
        return r;
    }
    ResultadoAjuste a = AjustarModelo(modelo, g.ObsX, g.ObsQ, g.MaxQ, potencial);
    if (!a.Hecho) {
        r.Mensajes.push_back(a.Mensaje);
        r.Deseleccionar = a.Deseleccionar;
        return r;
    }
    r.Hecha = true;
    r.Modelo = a.Modelo;
    // One estimate per table row, each from that row's parsed X.
    for (const FilaDemanda& f : e.Filas)
        r.Columna3.push_back(TextoEstimacion(r.Modelo.Estimar(ValorNumerico(f.X)), e.Sep));
    r.Titulo = TituloModelo(modelo);
    r.Serie = {r.Modelo.DemandaEstimada, LineaCoeficientes(r.Modelo, e.Sep)};
    // The second drawing includes the estimated series and replaces the first drawing's lines.
    r.Trazos = Grafica1(e.Filas, e.Variable, e.Ancho, e.Alto, &r.Serie, e.Sep, e.Medida).Trazos;
    return r;
}
