#pragma once
#include <vector>

#include "media_plan/modelo_plan.h"

// The integer optimum of a model of whole numbers (ModeloEntero) whose minima fit in the budget,
// by branch and bound: the linear optimum of each branch bounds it, and a branch splits on the one
// medium whose insertions are fractional there. Media of almost the same audience per euro with
// huge budgets can need more branches than a button press may take: past LimiteRamas the search
// stops with the best whole plan found, which is then not known to be the optimum.
struct PlanRamificado {
    std::vector<mpq_class> x;
    bool Optimo = true;
};

constexpr int LimiteRamas = 50000;

PlanRamificado RamificarYAcotar(const ModeloPlan& m);
