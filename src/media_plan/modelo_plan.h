#pragma once
#include <gmpxx.h>

#include <vector>

#include "media_plan/plan_medios.h"

// The media plan in exact rationals: maximise Σ a_j x_j with Σ c_j x_j ≤ B and each x_j within
// its limits (a minimum of 0 means none; TieneMaximo tells whether a medium has a maximum).
struct ModeloPlan {
    mpq_class Presupuesto;
    std::vector<mpq_class> Audiencia, Coste, Minimo, Maximo;
    std::vector<bool> TieneMaximo;

    size_t Medios() const { return Coste.size(); }
    // The most insertions of medium j that the budget and its maximum allow once the other
    // media have their minima.
    mpq_class Tope(size_t j) const;
};

// Rounding down and up to a whole number.
mpz_class Suelo(const mpq_class& q);
mpz_class Techo(const mpq_class& q);

// The exact value of a number as it is written in shortest form (0.1 is 1/10, not the nearest
// binary fraction); a value that is not finite reads as 0.
mpq_class Racional(double v);

ModeloPlan Modelo(const DatosPlan& datos);

// The same plans in whole numbers: costs and budget scaled to whole numbers (the budget rounded
// down), audiences scaled to whole numbers, minima rounded up and maxima down. Every slack of the
// model is then whole at a whole plan, which Gomory's fractional cuts require.
ModeloPlan ModeloEntero(const ModeloPlan& m);

// The penalty of the artificial variables: at least 999 and more than relaxing a minimum by one
// insertion could ever be worth (the best audience per euro times the largest cost).
mpq_class PenalizacionExacta(const ModeloPlan& m);

// Whether a whole plan keeps the budget and every limit.
bool Admisible(const ModeloPlan& m, const std::vector<mpq_class>& x);

// The linear (non-integer) optimum: the minima first, then the media by audience per euro, best
// first (the earlier medium on a tie), each up to its maximum or the budget left.
struct OptimoLineal {
    std::vector<mpq_class> x;
    mpq_class Valor;
    // Impacts one more euro of budget would bring: the audience per euro of the best medium that
    // can still take more; 0 when every medium is at its maximum.
    mpq_class ValorEuro;
};
OptimoLineal ResolverLineal(const ModeloPlan& m);

// The media by audience per euro, best first (the earlier medium on a tie).
std::vector<size_t> OrdenPorRendimiento(const ModeloPlan& m);

// The linear optimum within the limits lo..hi (hi finite): x = lo, then the media in `orden` up to
// hi while the budget lasts. False when the minima lo already exceed the budget.
bool Llenar(const ModeloPlan& m, const std::vector<size_t>& orden, const std::vector<mpq_class>& lo,
            const std::vector<mpq_class>& hi, std::vector<mpq_class>& x, mpq_class& valor);
