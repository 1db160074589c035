#pragma once
#include <string>
#include <vector>

#include "media_plan/modelo_plan.h"

// The first method of "&PROCESAR", on a model of whole numbers (ModeloEntero): the linear
// relaxation by the simplex method with penalised artificial variables (big M), then Gomory's
// fractional cuts, each resolved by dual simplex steps, up to the limit of cuts.
struct ResultadoCortes {
    // Whether the cuts ended on a whole plan within the budget and the limits, which is then the
    // optimum: the linear phase ended at its optimum and every cut was resolved.
    bool Optimo = false;
    std::vector<mpq_class> x;  // the plan, when Optimo
    int Cortes = 0;
    std::string Mensaje;  // the first message of the run, if any
};

constexpr int LimiteCortes = 100;

ResultadoCortes ResolverPorCortes(const ModeloPlan& m, const mpq_class& penalizacion);
