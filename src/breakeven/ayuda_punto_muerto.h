#pragma once
#include <string>

// The text of the help window AYU_PM: paragraphs ending in CR LF CR LF.
constexpr const char* TituloAyudaPuntoMuerto =
    "AYUDA DEL MÓDULO: FIJACIÓN DE PRECIOS - ANÁLISIS DEL PUNTO MUERTO";
std::string TextoAyudaPuntoMuerto();
