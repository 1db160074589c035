#pragma once
#include <string>

// The text of the help window AYU_SEG: paragraphs ending in CR LF CR LF.
constexpr const char* TituloAyudaSegmentacion = "AYUDA DEL MÓDULO: SEGMENTACIÓN DEL MERCADO";
std::string TextoAyudaSegmentacion();
