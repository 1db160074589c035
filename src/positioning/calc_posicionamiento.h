#pragma once
#include "shell/calc_comun.h"

// talvera-calc posicionamiento FICHERO.pos | --demo [--impreso]
int CalcPosicionamiento(const Argumentos& args, std::ostream& out, std::ostream& err);
