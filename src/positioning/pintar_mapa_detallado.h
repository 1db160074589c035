#pragma once
#include "positioning/mapa_detallado.h"

class Lienzo;

// Draws the detailed map on the map box, already cleared and scaled to the map's units: brands
// as white squares, attributes as light blue circles, their names in the same colours, the axes'
// captions and the legend.
void PintarMapaDetallado(Lienzo* lienzo, const ResultadoAnalisis& r, const TablaPosicionamiento& nombres);
