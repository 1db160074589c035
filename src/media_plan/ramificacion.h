#pragma once
#include <vector>

#include "media_plan/modelo_plan.h"

// The integer optimum of a model of whole numbers (ModeloEntero) by branch and bound: the linear
// optimum of each branch bounds it, and a branch splits on the one medium whose insertions are
// fractional there. Empty when no whole plan keeps the budget and the limits.
std::vector<mpq_class> RamificarYAcotar(const ModeloPlan& m);
