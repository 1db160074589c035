/*
 * Ranks the demand models on the same observations. Comparar runs the full estimation for one
 * model and derives R2 and the standard error from its residuals. CompararModelos sets each
 * model's own potential, collects the eight results and sorts them.
 */
#include "demand/comparacion_modelos.h"

#include <algorithm>
#include <cmath>

#include "shell/valor_numerico.h"

namespace {

const char* const Nombres[NumModelos] = {"Lineal",      "Cuadrática",  "Logarítmica",
                                         "De potencia", "Exponencial", "Exponencial modificada",
                                         "Logística",   "De Gompertz"};

// Coefficients each model estimates from the data (the modified exponential takes a from the
// potential typed).
int Parametros(int modelo) { return modelo == Cuadratica ? 3 : modelo == ExponencialModificada ? 1 : 2; }

ComparacionModelo Comparar(int modelo, const EntradaEstimacion& e) {
    ComparacionModelo c;
    c.Modelo = modelo;
    const EstimacionDemanda r = EstimarDemanda(modelo, e);
    if (!r.Hecha) {
        // The last message is the reason. For an insufficient quadratic, that is the
        // three-observations message.
        if (!r.Mensajes.empty()) c.Motivo = r.Mensajes.back();
        return c;
    }
    c.Aplicable = true;
    // Same R2 the coefficient line shows. For example, CoefR −0.9 gives 0.81.
    c.R2 = modelo == Cuadratica ? r.Modelo.R2Cuad : r.Modelo.CoefR * r.Modelo.CoefR;
    double sse = 0;
    for (const FilaDemanda& f : e.Filas) {
        // Residuals use each cell's parsed X and Q, so every row of the table counts.
        const double d = ValorNumerico(f.Q) - r.Modelo.Estimar(ValorNumerico(f.X));
        sse += d * d;
    }
    // For example, 5 rows under the quadratic leave 2 degrees of freedom, giving √(sse/2). With 3
    // rows, no error is given.
    const int libres = int(e.Filas.size()) - Parametros(modelo);
    c.ConError = libres > 0;
    if (c.ConError) c.ErrorEstandar = std::sqrt(sse / libres);
    return c;
}

}  // namespace

const char* NombreModelo(int modelo) { return Nombres[modelo]; }

std::vector<ComparacionModelo> CompararModelos(EntradaEstimacion e, const PotencialesModelos& potencial) {
    std::vector<ComparacionModelo> lista;
    for (int k = 0; k < NumModelos; ++k) {
        // e is a copy, so the caller's potential is untouched.
        e.Potencial = potencial[size_t(k)];
        lista.push_back(Comparar(k, e));
    }
    // Applicable models come first, by R2 descending. Refused ones all keep R2 0, so the stable
    // sort leaves them in model order.
    std::stable_sort(lista.begin(), lista.end(), [](const ComparacionModelo& a, const ComparacionModelo& b) {
        return a.Aplicable != b.Aplicable ? a.Aplicable : a.R2 > b.R2;
    });
    return lista;
}
