#pragma once
#include "shell/calc_comun.h"

// talvera-calc tabulacion FICHERO.tab FILA COLUMNA [--estadisticos]
int CalcTabulacion(const Argumentos& args, std::ostream& out, std::ostream& err);
