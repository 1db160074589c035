#pragma once
#include "shell/calc_comun.h"

// talvera-calc generar EJERCICIO --alumnos LISTA --semilla N --carpeta DIR [--encuesta SEG.TAB]
int CalcGenerar(const Argumentos& args, std::ostream& out, std::ostream& err);
// talvera-calc corregir EJERCICIO --clave DIR/clave.csv ENTREGAS...
int CalcCorregir(const Argumentos& args, std::ostream& out, std::ostream& err);
// talvera-calc preguntas: a chapter for review, or the bank to and from Moodle XML and GIFT.
int CalcPreguntasDocente(const Argumentos& args, std::ostream& out, std::ostream& err);
// talvera-calc moodle EJERCICIO --variantes K --semilla N
int CalcMoodle(const Argumentos& args, std::ostream& out, std::ostream& err);
// talvera-calc simulador: a period report, or the class league with --clasificacion.
int CalcSimuladorDocente(const Argumentos& args, std::ostream& out, std::ostream& err);
