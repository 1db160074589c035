#pragma once
#include <string>

// The text of the help window AYU_TAB: paragraphs ending in CR LF CR LF.
constexpr const char* TituloAyudaTabulacion = "AYUDA DEL MÓDULO: TABULACIÓN CRUZADA DE DATOS";
std::string TextoAyudaTabulacion();
