#pragma once
#include <string>

// The text of the help window AYU_ADEM: paragraphs ending in CR LF CR LF.
constexpr const char* TituloAyudaDemanda = "AYUDA DEL MÓDULO: ANÁLISIS DE LA DEMANDA";
std::string TextoAyudaDemanda();
