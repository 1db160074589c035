#pragma once
#include "shell/calc_comun.h"

// talvera-calc transporte FICHERO.tte | --demo
int CalcTransporte(const Argumentos& args, std::ostream& out, std::ostream& err);
