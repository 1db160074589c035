#pragma once
#include <string>
#include <vector>

#include "docente/azar_docente.h"
#include "tabulation/base_tabulacion.h"

// The exercises a teacher can hand out: how one student's data file is drawn, and the answers
// the exercise's own computation gives for a data file.

// What the answers of a file are, computed by the cores the windows use.
struct RespuestasFichero {
    bool Valido = false;
    std::string Problema;              // why the file gives no answers, when not valid
    std::vector<std::string> Valores;  // one per answer column, as the program shows them
    std::string Huella;                // hash of the data the file holds (not of its bytes)
};

// What drawing needs besides the generator: the survey the tabulation subsets are drawn from.
struct FuentesDocente {
    const BaseTabulacion* Encuesta = nullptr;
};

struct EjercicioDocente {
    const char* Nombre;                 // the subcommand's argument: "demanda", "punto-muerto", ...
    const char* Fichero;                // the data file in the student's folder
    std::vector<std::string> Columnas;  // the answer columns of the key
    const char* Tarea;                  // what the student is asked to do (enunciado.txt)
    std::string (*Generar)(AzarDocente& azar, const FuentesDocente& fuentes);
    RespuestasFichero (*Responder)(const std::string& bytes);
};

const std::vector<EjercicioDocente>& EjerciciosDocente();
// The exercise called `nombre`, or nullptr.
const EjercicioDocente* BuscarEjercicio(const std::string& nombre);
// "demanda, punto-muerto, ..." for messages.
std::string NombresEjercicios();

// The drawing of each exercise's data file (its bytes, as the window saves them).
std::string GenerarDemanda(AzarDocente& azar, const FuentesDocente&);
std::string GenerarPuntoMuerto(AzarDocente& azar, const FuentesDocente&);
std::string GenerarTransporte(AzarDocente& azar, const FuentesDocente&);
std::string GenerarPosicionamiento(AzarDocente& azar, const FuentesDocente&);
std::string GenerarPlanMedios(AzarDocente& azar, const FuentesDocente&);
std::string GenerarTabulacion(AzarDocente& azar, const FuentesDocente& fuentes);

// The answers of each exercise for a data file.
RespuestasFichero ResponderDemanda(const std::string& bytes);
RespuestasFichero ResponderPuntoMuerto(const std::string& bytes);
RespuestasFichero ResponderTransporte(const std::string& bytes);
RespuestasFichero ResponderPosicionamiento(const std::string& bytes);
RespuestasFichero ResponderPlanMedios(const std::string& bytes);
RespuestasFichero ResponderTabulacion(const std::string& bytes);

// The break-even data file: the three figures, one a line, each after its label.
struct DatosPuntoMuerto {
    int Precio = 0, CosteVariable = 0, CostesFijos = 0;
};
std::string EscribirDatosPuntoMuerto(const DatosPuntoMuerto& d);
// False when the text does not hold the three whole figures.
bool LeerDatosPuntoMuerto(const std::string& texto, DatosPuntoMuerto& d);
