#pragma once
#include "shell/calc_comun.h"

// talvera-calc punto-muerto PRECIO COSTE_VARIABLE COSTES_FIJOS [--sensibilidad VP VC VF]
int CalcPuntoMuerto(const Argumentos& args, std::ostream& out, std::ostream& err);
