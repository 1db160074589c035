#pragma once
#include "shell/calc_comun.h"

// talvera-calc plan-medios FICHERO.plm [--relajacion]
int CalcPlanMedios(const Argumentos& args, std::ostream& out, std::ostream& err);
