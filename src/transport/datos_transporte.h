#pragma once
#include <string>
#include <vector>

#include "transport/problema_transporte.h"

// The work window's fixed texts, checks and the ".tte" file of a transportation problem.
inline const char* const FiltroTransporte = "Transporte  (*.tte) |*.tte";
inline const char* const CaptionTransporte = "DISTRIBUCIÓN FÍSICA: ABASTECIMIENTO A PUNTOS DE VENTA";
inline const char* const TituloInicial = "Solución nº 1 COSTE TOTAL:";
inline const char* const MensajePulse = " Pulse el botón [CONTINUAR] para obtener la primera solución.";
inline const char* const MensajeNuevoCaso =
    " Indique las cantidades disponibles en los puntos de origen y las demandadas en los puntos de destino. "
    "A continuación, escriba en las casillas correspondientes el coste de transportar una unidad desde el "
    "punto de origen al de destino.";

// "La cantidad demandada (D) no coincide con la ofrecida (S)".
std::string MensajeBalance(long totalDemanda, long totalOferta);

// The demonstration case: 4 origins, 5 destinations.
struct CasoTransporte {
    int NumOrigenes, NumDestinos;
    std::vector<double> Oferta, Demanda;
    std::vector<std::vector<double>> Coste;
};
const CasoTransporte& CasoDemostracion();

// TotalOferta / TotalDemanda: the values of the visible boxes added in order, each partial sum
// rounded to a whole number (halves to even); a total beyond ±TopeTotal (twenty typed digits) is
// kept at it, so that it fits in a long.
constexpr double TopeTotal = 9.2e18;
long SumaTotal(const std::vector<double>& valores);

// A cost box counts as empty when its text is not greater than two blanks.
bool TextoVacio(const std::string& texto);

// "CONTINUAR" may be enabled: every visible cost box holds text, every supply and demand > 0.
bool ProblemaListo(const ProblemaTransporte& p, const std::vector<std::string>& textosCoste);

// The values of a ".tte" file as far as they could be read.
struct LecturaTransporte {
    int NumOrigenes = 0, NumDestinos = 0;  // 0 = not read
    std::vector<Valor> Oferta, Demanda;
    bool TotalLeido = false;
    Valor TotalOferta;
    std::vector<Valor> Envio, Coste;  // row by row
    bool Completa = false;
};
// One value a line; an empty line is an unset value. Reading stops at the first malformed line,
// at a count out of range or at the end of the bytes.
LecturaTransporte LeerTransporte(const std::string& bytes);
// The message for a file that ended before its last value (the "incompleto" message), or "".
std::string AvisoLectura(const LecturaTransporte& l);

// What "&Abrir" leaves in the problem; true when the readiness check enabled "CONTINUAR".
bool CargarTransporte(ProblemaTransporte& p, const LecturaTransporte& l);

// The file of the problem as the window holds it (CR LF lines, Windows-1252 is plain ASCII here).
std::string EscribirTransporte(const ProblemaTransporte& p, long totalOferta);
