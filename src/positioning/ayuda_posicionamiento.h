#pragma once
#include <string>

// The text of the help window AYU_POS: paragraphs ending in CR LF CR LF.
constexpr const char* TituloAyudaPosicionamiento = "AYUDA DEL MÓDULO: POSICIONAMIENTO DE PRODUCTOS Y MARCAS";
std::string TextoAyudaPosicionamiento();
