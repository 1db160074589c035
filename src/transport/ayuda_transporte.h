#pragma once
#include <string>

// The text of the help window AYU_TRAN: paragraphs ending in CR LF CR LF.
constexpr const char* TituloAyudaTransporte =
    "AYUDA DEL MÓDULO: TRANSPORTE Y ABASTECIMIENTO A PUNTOS DE VENTA";
std::string TextoAyudaTransporte();
