#pragma once
#include "shell/calc_comun.h"

// talvera-calc preguntas MKTEST.DAT CAPITULO
int CalcPreguntas(const Argumentos& args, std::ostream& out, std::ostream& err);
