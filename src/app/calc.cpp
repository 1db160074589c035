// talvera-calc: runs an exercise's computation on a data file, headless, and prints what the
// exercise window would show.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "breakeven/calc_punto_muerto.h"
#include "demand/calc_demanda.h"
#include "docente/calc_docente.h"
#include "glossary/calc_glossary.h"
#include "media_plan/calc_plan.h"
#include "positioning/calc_posicionamiento.h"
#include "segmentation/calc_segmentacion.h"
#include "shell/calc_shell.h"
#include "tabulation/calc_tabulacion.h"
#include "transport/calc_transporte.h"

namespace {

// One subcommand. main compares Nombre with argv[1], Ayuda prints Uso, and Funcion gets the
// remaining arguments with the output and error streams.
struct Orden {
    const char* Nombre;
    const char* Uso;
    Subcomando Funcion;
};

// The help lists the subcommands in this order. main runs the first entry whose name matches.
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
    {"plan-medios", "plan-medios FICHERO.plm [--relajacion]", CalcPlanMedios},
    {"simulador",
     "simulador RVA-03.DAT [--periodo K | --historia] | simulador --clasificacion FICHEROS...",
     CalcSimuladorDocente},
    {"glosario", "glosario glosario.dat TEXTO", CalcGlosario},
    {"preguntas",
     "preguntas MKTEST.DAT CAPITULO | preguntas MKTEST.DAT --moodle [--glosario glosario.dat] [--salida F]\n"
     "  preguntas MKTEST.DAT --gift [--salida F] | preguntas --importar FICHERO.gift --salida MKTEST.DAT",
     CalcPreguntasDocente},
    {"generar", "generar EJERCICIO --alumnos LISTA --semilla N --carpeta DIR [--encuesta SEG.TAB]",
     CalcGenerar},
    {"corregir", "corregir EJERCICIO --clave DIR/clave.csv ENTREGAS...", CalcCorregir},
    {"moodle", "moodle EJERCICIO --variantes K --semilla N [--salida F]", CalcMoodle},
};

// Subcommands whose graph or map --svg and --png draw.
const std::string ConImagen[] = {"demanda", "ingresos", "punto-muerto", "posicionamiento"};

// Prints the program's usage line, one Uso per subcommand, then the output options, all on the
// stream given.
void Ayuda(std::ostream& out) {
    out << "Uso: talvera-calc SUBORDEN [ARGUMENTOS...] | --help | --version\nSubórdenes:\n";
    for (const Orden& o : Ordenes) out << "  " << o.Uso << "\n";
    out << "Opciones:\n"
           "  --csv             la tabla que imprime la suborden, en CSV (punto y coma, coma decimal)\n"
           "  --svg FICHERO     la gráfica o el mapa en SVG (demanda, ingresos, punto-muerto,\n"
           "  --png FICHERO     posicionamiento), en PNG al doble del tamaño de la pantalla\n";
}

// The arguments without "--svg FICHERO" and "--png FICHERO"; `imagen` tells whether one was there
// and `completa` whether each had its file name.
Argumentos SinImagen(Argumentos args, bool& imagen, bool& completa) {
    imagen = false;
    completa = true;
    // Example: ["a.dda", "--svg", "g.svg", "1"] becomes ["a.dda", "1"] with imagen true. A lone
    // trailing "--png" is removed by itself and sets completa to false.
    for (auto i = args.begin(); i != args.end();) {
        if (*i != "--svg" && *i != "--png") {
            ++i;
            continue;
        }
        imagen = true;
        completa = completa && i + 1 != args.end();
        // std::min stops the erase at the end when the flag is last. erase returns the next
        // element, so the loop does not advance i again.
        i = args.erase(i, std::min(i + 2, args.end()));
    }
    return args;
}

// The picture is drawn by talvera-calc-imagen, the toolkit-linked program beside this one, with
// the same arguments; its exit status.
int DibujarImagen(char** argv) {
    std::error_code error;
    // The helper is looked for in the folder of the running executable, found through
    // /proc/self/exe. If that link cannot be read, error is set and the call reports a usage
    // error.
    const auto ayudante =
        std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "talvera-calc-imagen";
    std::vector<char*> args{const_cast<char*>(ayudante.c_str())};
    // The helper gets every original argument after the program name, including the subcommand and
    // the --svg or --png pair.
    for (char** a = argv + 1; *a; ++a) args.push_back(*a);
    args.push_back(nullptr);
    pid_t hijo = 0;
    int estado = 0;
    if (error || posix_spawn(&hijo, ayudante.c_str(), nullptr, nullptr, args.data(), environ) != 0 ||
        waitpid(hijo, &estado, 0) < 0)
        return ErrorUso(std::cerr, "no se puede ejecutar " + ayudante.string() + ".");
    // Returns the helper's own exit code when it exited normally, or SalidaError when it was ended
    // by a signal.
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : SalidaError;
}

}  // namespace

int main(int argc, char** argv) {
    // With no arguments or with --help, the usage goes to standard output and the exit status is
    // 0.
    if (argc < 2 || std::string(argv[1]) == "--help") {
        Ayuda(std::cout);
        return 0;
    }
    std::string nombre = argv[1];
    if (nombre == "--version") {
        std::cout << "talvera-calc " TALVERA_VERSION "\n";
        return 0;
    }
    bool imagen = false, completa = true;
    const Argumentos args = SinImagen(Argumentos(argv + 2, argv + argc), imagen, completa);
    // The image options are checked before the subcommand runs. An unsupported subcommand or a
    // flag without its file name stops the program with no output from the subcommand.
    if (imagen &&
        (std::find(std::begin(ConImagen), std::end(ConImagen), nombre) == std::end(ConImagen) || !completa))
        return ErrorUso(std::cerr,
                        "--svg y --png van seguidas del nombre del fichero y solo valen con demanda, "
                        "ingresos, punto-muerto y posicionamiento.");
    for (const Orden& o : Ordenes)
        if (nombre == o.Nombre) {
            // The subcommand sees the arguments with the --svg and --png pairs removed.
            const int estado = o.Funcion(args, std::cout, std::cerr);
            // Flushing first writes the text result before the helper process runs.
            std::cout.flush();
            // The picture is drawn only when the computation succeeded. The exit status is then
            // the helper's status.
            return estado == SalidaBien && imagen ? DibujarImagen(argv) : estado;
        }
    return ErrorUso(std::cerr, "suborden desconocida «" + nombre + "» (talvera-calc --help las lista).");
}
