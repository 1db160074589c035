#pragma once
#include "shell/calc_comun.h"

// talvera-calc formato VALOR PATRON
int CalcFormato(const Argumentos& args, std::ostream& out, std::ostream& err);
// talvera-calc valor TEXTO
int CalcValor(const Argumentos& args, std::ostream& out, std::ostream& err);
