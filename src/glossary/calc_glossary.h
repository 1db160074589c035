#pragma once
#include "shell/calc_comun.h"

// talvera-calc glosario glosario.dat TEXTO
int CalcGlosario(const Argumentos& args, std::ostream& out, std::ostream& err);
