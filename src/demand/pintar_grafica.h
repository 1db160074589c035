#pragma once
#include "demand/grafica_demanda.h"

class Lienzo;

// Paints a demand or revenue graph's display list on the drawing surface, replacing what it held.
void PintarGrafica(Lienzo* area, const DibujoGrafica& d);
// Measures texts as the drawing surface writes them, in its font at the size and weight asked.
MedidaTexto MedidaLienzo(Lienzo* area);
