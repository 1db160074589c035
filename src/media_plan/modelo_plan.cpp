/*
 * This file holds the exact arithmetic of the media plan in GMP rationals. Racional turns each
 * typed double into the decimal it prints as, so Modelo builds a model with no binary rounding.
 * ModeloEntero rescales costs, budget and audiences to whole numbers and rounds the limits for
 * integer plans. ResolverLineal then finds the linear optimum greedily: Tope gives each medium a
 * finite upper bound, OrdenPorRendimiento ranks the media, and Llenar fills them in that order.
 */
#include "media_plan/modelo_plan.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {

mpz_class Potencia10(unsigned long e) {
    mpz_class p;
    mpz_ui_pow_ui(p.get_mpz_t(), 10, e);
    return p;
}

// The least common multiple of the denominators.
mpz_class Denominador(const std::vector<mpq_class>& v) {
    mpz_class d = 1;
    // The least common multiple is taken pairwise. Denominators 2, 3 and 4 give 12.
    for (const mpq_class& q : v) mpz_lcm(d.get_mpz_t(), d.get_mpz_t(), q.get_den_mpz_t());
    return d;
}

std::vector<mpq_class> Escalar(std::vector<mpq_class> v, const mpz_class& factor) {
    for (mpq_class& q : v) q *= factor;
    return v;
}

}  // namespace

mpz_class Suelo(const mpq_class& q) {
    mpz_class r;
    // Floor division rounds toward minus infinity, so -7/2 gives -4. The ceiling in Techo turns
    // 7/2 into 4 and -7/2 into -3.
    mpz_fdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return r;
}

mpz_class Techo(const mpq_class& q) {
    mpz_class r;
    mpz_cdiv_q(r.get_mpz_t(), q.get_num_mpz_t(), q.get_den_mpz_t());
    return r;
}

mpq_class Racional(double v) {
    if (!std::isfinite(v)) return 0;
    char texto[64];
    // Without a precision, to_chars writes the shortest text that reads back as v.
    const auto fin = std::to_chars(texto, texto + sizeof texto, v).ptr;
    // Shortest form: an optional sign, digits with an optional point, an optional exponent.
    std::string digitos;
    long exponente = 0;
    bool negativo = false, decimales = false;
    for (const char* c = texto; c < fin; ++c) {
        if (*c == '-') {
            negativo = true;
        } else if (*c == '.') {
            decimales = true;
        } else if (*c == 'e') {
            long e = 0;
            // A leading '+' is skipped, while a '-' is parsed by from_chars. For "1.5e-07", the
            // digits are "15", the point gives -1 and the exponent -7, so the result is 15/10^8.
            std::from_chars(c[1] == '+' ? c + 2 : c + 1, fin, e);
            exponente += e;
            break;
        } else {
            digitos += *c;
            if (decimales) --exponente;
        }
    }
    // For "0.125", the digits are "0125" with an exponent of -3, giving 125/1000 = 1/8.
    mpq_class q(mpz_class(digitos, 10));
    if (exponente >= 0)
        q *= Potencia10((unsigned long)exponente);
    else
        q /= Potencia10((unsigned long)-exponente);
    return negativo ? mpq_class(-q) : q;
}

mpq_class ModeloPlan::Tope(size_t j) const {
    mpq_class resto = Presupuesto;
    for (size_t i = 0; i < Medios(); ++i)
        if (i != j) resto -= Coste[i] * Minimo[i];
    const mpq_class porPresupuesto = resto / Coste[j];
    return TieneMaximo[j] ? std::min(Maximo[j], porPresupuesto) : porPresupuesto;
}

ModeloPlan Modelo(const DatosPlan& datos) {
    ModeloPlan m;
    m.Presupuesto = Racional(datos.Presupuesto);
    for (const Medio& x : datos.Medios) {
        m.Audiencia.push_back(Racional(x.Audiencia));
        m.Coste.push_back(Racional(x.CosteInsercion));
        m.Minimo.push_back(Racional(x.MinInserciones));
        m.Maximo.push_back(Racional(x.MaxInserciones));
        // A maximum of 0 or less means the medium has none.
        m.TieneMaximo.push_back(x.MaxInserciones > 0);
    }
    return m;
}

ModeloPlan ModeloEntero(const ModeloPlan& m) {
    ModeloPlan e = m;
    // Costs and budget share one factor, so the budget inequality scales as a whole. Audiences get
    // their own factor, which rescales the objective without changing the best plan.
    std::vector<mpq_class> dinero = m.Coste;
    dinero.push_back(m.Presupuesto);
    const mpz_class porEuro = Denominador(dinero);
    e.Coste = Escalar(m.Coste, porEuro);
    // The budget's denominator is in the lcm, so this product is already whole and the floor only
    // changes its type. For costs 2.5 and 1.25 with a budget of 100, the factor is 4: costs become
    // 10 and 5, and the budget 400.
    e.Presupuesto = Suelo(m.Presupuesto * porEuro);
    e.Audiencia = Escalar(m.Audiencia, Denominador(m.Audiencia));
    for (size_t j = 0; j < m.Medios(); ++j) {
        e.Minimo[j] = Techo(m.Minimo[j]);
        e.Maximo[j] = Suelo(m.Maximo[j]);
    }
    return e;
}

mpq_class PenalizacionExacta(const ModeloPlan& m) {
    mpq_class porEuro = 0, coste = 0;
    for (size_t j = 0; j < m.Medios(); ++j) {
        porEuro = std::max(porEuro, mpq_class(m.Audiencia[j] / m.Coste[j]));
        coste = std::max(coste, m.Coste[j]);
    }
    // For a best ratio of 3 impacts per euro and a largest cost of 50, 2*3*50 = 300, so 999 is
    // used.
    return std::max(mpq_class(999), mpq_class(2 * porEuro * coste));
}

bool Admisible(const ModeloPlan& m, const std::vector<mpq_class>& x) {
    mpq_class gasto = 0;
    for (size_t j = 0; j < m.Medios(); ++j) {
        // A plan is rejected for any fractional, negative or below-minimum count, before any
        // spending is summed.
        if (x[j].get_den() != 1 || x[j] < m.Minimo[j] || x[j] < 0) return false;
        if (m.TieneMaximo[j] && x[j] > m.Maximo[j]) return false;
        gasto += m.Coste[j] * x[j];
    }
    return gasto <= m.Presupuesto;
}

std::vector<size_t> OrdenPorRendimiento(const ModeloPlan& m) {
    std::vector<size_t> orden(m.Medios());
    for (size_t j = 0; j < orden.size(); ++j) orden[j] = j;
    // a_i / c_i > a_j / c_j, compared without dividing.
    std::stable_sort(orden.begin(), orden.end(), [&m](size_t i, size_t j) {
        // The cross product preserves the ratio order only while costs are positive. Stable
        // sorting keeps the lower index first on a tie.
        return m.Audiencia[i] * m.Coste[j] > m.Audiencia[j] * m.Coste[i];
    });
    return orden;
}

bool Llenar(const ModeloPlan& m, const std::vector<size_t>& orden, const std::vector<mpq_class>& lo,
            const std::vector<mpq_class>& hi, std::vector<mpq_class>& x, mpq_class& valor) {
    // The minima are paid first, and a negative remainder reports failure with x and valor already
    // set to the minima.
    mpq_class resto = m.Presupuesto;
    x = lo;
    valor = 0;
    for (size_t j = 0; j < m.Medios(); ++j) {
        resto -= m.Coste[j] * lo[j];
        valor += m.Audiencia[j] * lo[j];
    }
    if (sgn(resto) < 0) return false;
    mpq_class mas;
    for (size_t p = 0; p < orden.size() && sgn(resto) > 0; ++p) {
        const size_t j = orden[p];
        // The step may be fractional: with 250 left, a cost of 100 and room for 5 more, mas is
        // 5/2. The loop ends once the budget is spent.
        mas = std::min(mpq_class(hi[j] - lo[j]), mpq_class(resto / m.Coste[j]));
        x[j] += mas;
        resto -= m.Coste[j] * mas;
        valor += m.Audiencia[j] * mas;
    }
    return true;
}

OptimoLineal ResolverLineal(const ModeloPlan& m) {
    std::vector<mpq_class> hi;
    // Tope gives media with no maximum a finite bound, as Llenar requires.
    for (size_t j = 0; j < m.Medios(); ++j) hi.push_back(m.Tope(j));
    OptimoLineal r;
    const std::vector<size_t> orden = OrdenPorRendimiento(m);
    Llenar(m, orden, m.Minimo, hi, r.x, r.Valor);
    for (size_t j : orden)
        if (!m.TieneMaximo[j] || r.x[j] < m.Maximo[j]) {
            r.ValorEuro = m.Audiencia[j] / m.Coste[j];
            break;
        }
    return r;
}
