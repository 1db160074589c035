#pragma once
#include <string>
#include <vector>

#include "media_plan/plan_medios.h"

// The work window's fixed texts and the ".plm" file of a media plan: one value a line, in the
// print style (a blank before and after each number), CR LF line ends.
inline const char* const CaptionPlan = "PLANIFICACIÓN DE MEDIOS/SOPORTES PUBLICITARIOS";
inline const char* const FiltroPlan = "Plan de medios  (*.plm) |*.plm";
inline const char* const MensajeFicheroNoValido =
    "El fichero no contiene un plan de medios: el número de medios debe estar entre 2 y 10.";
inline const char* const MensajeNoEsPlan = "El fichero no contiene un plan de medios.";

// The values of a ".plm" file as far as they could be read.
struct LecturaPlan {
    int NumMedios = 0;         // 0: the file does not start with a count of 2..10 and is refused
    bool CuentaLeida = false;  // the file starts with a number (out of range when NumMedios is 0)
    DatosPlan Datos;           // NumMedios media; a value not read is 0
    int Leidos = 0;            // values read after the count: the budget, then four per medium
    // Whether the file held the k-th value (0..3: impacts, cost, minimum, maximum) of medium j.
    bool Leido(int j, int k) const { return Leidos > 1 + 4 * j + k; }
};
// Reading stops at the end of the bytes or at the first value that is not a number of 0 or more;
// a value with decimals is read as the boxes read it.
LecturaPlan LeerPlan(const std::string& bytes);
// The message for a plan whose file ended before its last value (the "incompleto" message), or "".
std::string AvisoLectura(const LecturaPlan& l);

// Why a file was refused (NumMedios 0): no count at all, or a count out of range.
const char* MensajeRechazo(const LecturaPlan& l);

// The file of a plan: 2 + 4 × n lines.
std::string EscribirPlan(const DatosPlan& datos);
