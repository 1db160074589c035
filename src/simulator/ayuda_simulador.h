#pragma once
#include <string>

// The text of the help window AYURVA03: paragraphs ending in CR LF CR LF.
constexpr const char* TituloAyudaSimulador = "AYUDA DEL MÓDULO: SIMULADOR DE ESTRATEGIA DE MARKETING RVA-03";
std::string TextoAyudaSimulador();
