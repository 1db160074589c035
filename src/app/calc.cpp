// talvera-calc: runs an exercise's computation on a data file, headless, and prints what the
// exercise window would show.
#include <iostream>
#include <string>

#include "breakeven/calc_punto_muerto.h"
#include "demand/calc_demanda.h"
#include "glossary/calc_glossary.h"
#include "media_plan/calc_plan.h"
#include "positioning/calc_posicionamiento.h"
#include "quiz/calc_quiz.h"
#include "segmentation/calc_segmentacion.h"
#include "shell/calc_shell.h"
#include "simulator/calc_simulador.h"
#include "tabulation/calc_tabulacion.h"
#include "transport/calc_transporte.h"

namespace {

struct Orden {
    const char* Nombre;
    const char* Uso;
    Subcomando Funcion;
};

const Orden Ordenes[] = {
    {"formato", "formato VALOR PATRON", CalcFormato},
    {"valor", "valor TEXTO", CalcValor},
    {"demanda", "demanda FICHERO.dda MODELO [POTENCIAL] | demanda FICHERO.dda --todos [POTENCIAL]",
     CalcDemanda},
    {"ingresos", "ingresos FICHERO.dda COSTE [PRECIO]", CalcIngresos},
    {"punto-muerto", "punto-muerto PRECIO COSTE_VARIABLE COSTES_FIJOS [--sensibilidad VP VC VF]",
     CalcPuntoMuerto},
    {"transporte", "transporte FICHERO.tte | transporte --demo", CalcTransporte},
    {"segmentacion", "segmentacion SEG.DAT [VARIABLE:CATEGORIA ...] [--indice]", CalcSegmentacion},
    {"tabulacion", "tabulacion FICHERO.tab FILA COLUMNA [--estadisticos]", CalcTabulacion},
    {"posicionamiento", "posicionamiento FICHERO.pos | posicionamiento --demo [--impreso] [--inercia]",
     CalcPosicionamiento},
    {"plan-medios", "plan-medios FICHERO.plm", CalcPlanMedios},
    {"simulador", "simulador RVA-03.DAT [--periodo K]", CalcSimulador},
    {"glosario", "glosario glosario.dat TEXTO", CalcGlosario},
    {"preguntas", "preguntas MKTEST.DAT CAPITULO", CalcPreguntas},
};

void Ayuda(std::ostream& out) {
    out << "Uso: talvera-calc SUBORDEN [ARGUMENTOS...] | --help | --version\nSubórdenes:\n";
    for (const Orden& o : Ordenes) out << "  " << o.Uso << "\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || std::string(argv[1]) == "--help") {
        Ayuda(std::cout);
        return 0;
    }
    std::string nombre = argv[1];
    if (nombre == "--version") {
        std::cout << "talvera-calc " TALVERA_VERSION "\n";
        return 0;
    }
    for (const Orden& o : Ordenes)
        if (nombre == o.Nombre) return o.Funcion(Argumentos(argv + 2, argv + argc), std::cout, std::cerr);
    return ErrorUso(std::cerr, "suborden desconocida «" + nombre + "» (talvera-calc --help las lista).");
}
