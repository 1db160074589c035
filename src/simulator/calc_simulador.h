#pragma once
#include "shell/calc_comun.h"

// talvera-calc simulador RVA-03.DAT [--periodo K]
int CalcSimulador(const Argumentos& args, std::ostream& out, std::ostream& err);
