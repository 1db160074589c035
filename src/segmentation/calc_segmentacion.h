#pragma once
#include "shell/calc_comun.h"

// talvera-calc segmentacion SEG.DAT [VARIABLE:CATEGORIA ...] [--indice]
int CalcSegmentacion(const Argumentos& args, std::ostream& out, std::ostream& err);
