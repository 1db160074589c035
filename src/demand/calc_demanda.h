#pragma once
#include "shell/calc_comun.h"

// talvera-calc demanda FICHERO.dda MODELO [POTENCIAL]
int CalcDemanda(const Argumentos& args, std::ostream& out, std::ostream& err);
// talvera-calc ingresos FICHERO.dda COSTE [PRECIO]
int CalcIngresos(const Argumentos& args, std::ostream& out, std::ostream& err);
