#pragma once
#include <string>

// The text of the help window AYU_PLAN: paragraphs ending in CR LF CR LF.
constexpr const char* TituloAyudaPlan = "AYUDA DEL MÓDULO: PLANIFICACIÓN DE MEDIOS/SOPORTES PUBLICITARIOS";
std::string TextoAyudaPlan();
