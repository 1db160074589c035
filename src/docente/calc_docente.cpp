/*
 * Runs the teacher's command-line tasks. generar writes each student's data file, task text and
 * the answer key. corregir grades the handed-in files against that key. preguntas, moodle and
 * simulador export question banks, numeric variants or a game ranking, and pass ordinary arguments
 * on to the student commands. Each task reads its options with LeerOpciones and reports problems
 * through ErrorUso. It returns SalidaError or SalidaBien, and writes its result to the output
 * stream or, through GuardarAtomico, to a file.
 */
#include "docente/calc_docente.h"

#include <algorithm>
#include <filesystem>
#include <ostream>

#include "docente/clasificacion.h"
#include "docente/clave.h"
#include "docente/concepto_glosario.h"
#include "docente/correccion.h"
#include "docente/gift.h"
#include "docente/lista_alumnos.h"
#include "docente/opciones_docente.h"
#include "docente/variantes_moodle.h"
#include "quiz/calc_quiz.h"
#include "shell/carpetas.h"
#include "shell/secuencial.h"
#include "simulator/calc_simulador.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* UsoGenerar =
    "uso: generar EJERCICIO --alumnos LISTA --semilla N --carpeta DIR [--encuesta SEG.TAB]";
constexpr const char* UsoCorregir = "uso: corregir EJERCICIO --clave DIR/clave.csv ENTREGAS...";

// The survey the tabulation subsets come from: the one given, or the program's own SEG.TAB.
bool CargarEncuesta(const std::string& ruta, BaseTabulacion& encuesta, std::ostream& err) {
    std::error_code ec;
    // Without --encuesta, the path comes from the running executable's folder via /proc/self/exe;
    // if that link cannot be read, ec is set and an empty path is passed on.
    const std::string fichero =
        !ruta.empty()
            ? ruta
            : RutaEn(CarpetaDatos(fs::read_symlink("/proc/self/exe", ec).parent_path().string()), "SEG.TAB");
    std::string bytes;
    if (!AbrirFichero(fichero, bytes, err)) return false;
    LecturaTabulacion l = LeerTabulacion(bytes);
    // The survey must be read completely and hold at least two variables.
    if (!l.Error.empty() || !l.Completa || l.Base.NumVariables < 2) {
        ErrorUso(err, "la encuesta «" + fichero + "» no se puede leer entera.");
        return false;
    }
    encuesta = std::move(l.Base);
    return true;
}

bool Guardar(const std::string& ruta, const std::string& bytes, std::ostream& err) {
    if (GuardarAtomico(ruta, bytes)) return true;
    ErrorUso(err, "no se puede escribir el fichero «" + ruta + "».");
    return false;
}

// The files handed back: each argument, or every file inside a folder argument (named by its
// path below that folder), in name order.
std::vector<Entrega> LeerEntregas(const std::vector<std::string>& rutas) {
    std::vector<std::pair<std::string, std::string>> ficheros;  // path and name
    for (const std::string& r : rutas) {
        std::error_code ec;
        // Anything that is not a folder, including a path that does not exist, is taken as one
        // file named by its own path.
        if (!fs::is_directory(r, ec)) {
            ficheros.push_back({r, r});
            continue;
        }
        for (const auto& e : fs::recursive_directory_iterator(r, ec))
            if (e.is_regular_file(ec))
                ficheros.push_back({e.path().string(), e.path().lexically_relative(r).string()});
    }
    // Sorting the pairs orders the files by full path, whatever the order of the arguments.
    std::sort(ficheros.begin(), ficheros.end());
    std::vector<Entrega> entregas;
    for (const auto& [ruta, nombre] : ficheros) {
        std::string bytes;
        // A file that cannot be read is kept with no bytes, so the grading still lists it.
        entregas.push_back({ruta, LeerFichero(ruta, bytes) ? std::optional(bytes) : std::nullopt, nombre});
    }
    return entregas;
}

}  // namespace

int CalcGenerar(const Argumentos& args, std::ostream& out, std::ostream& err) {
    OpcionesDocente o;
    if (!LeerOpciones(args, {"--alumnos", "--semilla", "--carpeta", "--encuesta"}, o, err))
        return SalidaError;
    if (o.Posicionales.size() != 1 || !o.Valores.count("--alumnos") || !o.Valores.count("--carpeta"))
        return ErrorUso(err, UsoGenerar);
    const EjercicioDocente* ejercicio = BuscarEjercicio(o.Posicionales[0]);
    if (!ejercicio)
        return ErrorUso(err,
                        "ejercicio desconocido «" + o.Posicionales[0] + "» (" + NombresEjercicios() + ").");
    uint64_t semilla = 0;
    if (!LeerSemilla(o, semilla, err)) return SalidaError;
    std::string texto;
    if (!AbrirFichero(o.Valores["--alumnos"], texto, err)) return SalidaError;
    const ListaAlumnos lista = LeerListaAlumnos(texto);
    for (const std::string& e : lista.Errores) ErrorUso(err, o.Valores["--alumnos"] + ": " + e);
    if (!lista.Errores.empty()) return SalidaError;
    BaseTabulacion encuesta;
    FuentesDocente fuentes;
    // Only the tabulation exercise needs the survey; the other exercises get empty sources.
    if (ejercicio->Generar == GenerarTabulacion) {
        if (!CargarEncuesta(o.Valores["--encuesta"], encuesta, err)) return SalidaError;
        fuentes.Encuesta = &encuesta;
    }
    const Reparto r = Repartir(*ejercicio, lista.Alumnos, semilla, fuentes);
    for (const std::string& e : r.Errores) ErrorUso(err, e);
    if (!r.Errores.empty()) return SalidaError;
    const fs::path carpeta = o.Valores["--carpeta"];
    // The generated files and the key rows are matched by index, one of each per student.
    for (size_t k = 0; k < r.Ficheros.size(); ++k) {
        std::error_code ec;
        const fs::path alumno = carpeta / r.Tabla.Filas[k].Alumno;
        fs::create_directories(alumno, ec);
        if (ec) return ErrorUso(err, "no se puede crear la carpeta «" + alumno.string() + "».");
        if (!Guardar((alumno / ejercicio->Fichero).string(), r.Ficheros[k], err) ||
            !Guardar((alumno / "enunciado.txt").string(), std::string(ejercicio->Tarea) + "\n", err))
            return SalidaError;
    }
    // The key is written only after every student's files; an earlier failure returns without it,
    // leaving the folders already written.
    if (!Guardar((carpeta / "clave.csv").string(), ClaveCsv(r.Tabla), err) ||
        !Guardar((carpeta / "clave.txt").string(), ClaveTexto(*ejercicio, r.Tabla, semilla), err))
        return SalidaError;
    out << r.Ficheros.size() << " alumnos: datos y clave en " << carpeta.string() << "\n";
    return SalidaBien;
}

int CalcCorregir(const Argumentos& args, std::ostream& out, std::ostream& err) {
    OpcionesDocente o;
    if (!LeerOpciones(args, {"--clave"}, o, err)) return SalidaError;
    if (o.Posicionales.size() < 2 || !o.Valores.count("--clave")) return ErrorUso(err, UsoCorregir);
    const EjercicioDocente* ejercicio = BuscarEjercicio(o.Posicionales[0]);
    if (!ejercicio)
        return ErrorUso(err,
                        "ejercicio desconocido «" + o.Posicionales[0] + "» (" + NombresEjercicios() + ").");
    std::string texto;
    if (!AbrirFichero(o.Valores["--clave"], texto, err)) return SalidaError;
    Clave clave;
    if (const std::string error = LeerClaveCsv(texto, *ejercicio, clave); !error.empty())
        return ErrorUso(err, o.Valores["--clave"] + ": " + error);
    // Every positional argument after the exercise is a file or folder handed back.
    out << Corregir(*ejercicio, clave, LeerEntregas({o.Posicionales.begin() + 1, o.Posicionales.end()}));
    return SalidaBien;
}

namespace {

constexpr const char* UsoPreguntas =
    "uso: preguntas MKTEST.DAT CAPITULO | preguntas MKTEST.DAT --moodle [--glosario glosario.dat] [--salida "
    "F] | "
    "preguntas MKTEST.DAT --gift [--salida F] | preguntas --importar FICHERO.gift --salida MKTEST.DAT";
constexpr const char* UsoMoodle = "uso: moodle EJERCICIO --variantes K --semilla N [--salida F]";
constexpr int MaxVariantes = 1000;

// Writes a result to --salida, or to the standard output without it.
int Entregar(OpcionesDocente& o, const std::string& texto, std::ostream& out, std::ostream& err) {
    if (!o.Valores.count("--salida")) {
        out << texto;
        return SalidaBien;
    }
    return Guardar(o.Valores["--salida"], texto, err) ? SalidaBien : SalidaError;
}

int Importar(OpcionesDocente& o, std::ostream& out, std::ostream& err) {
    if (!o.Posicionales.empty() || !o.Valores.count("--salida") || o.Valores.count("--moodle") ||
        o.Valores.count("--gift"))
        return ErrorUso(err, UsoPreguntas);
    const std::string& ruta = o.Valores["--importar"];
    std::string texto;
    if (!AbrirFichero(ruta, texto, err)) return SalidaError;
    const LecturaGift l = LeerGift(texto);
    for (const std::string& e : l.Errores) ErrorUso(err, ruta + ": " + e);
    if (!l.Errores.empty()) return SalidaError;
    if (!Guardar(o.Valores["--salida"], CodificarBanco(l.Capitulos), err)) return SalidaError;
    out << "220 preguntas en " << o.Valores["--salida"] << "\n";
    return SalidaBien;
}

}  // namespace

int CalcPreguntasDocente(const Argumentos& args, std::ostream& out, std::ostream& err) {
    // Any argument starting with "--" switches to the teacher's form; otherwise the student
    // command handles the arguments unchanged.
    const bool docente =
        std::any_of(args.begin(), args.end(), [](const std::string& a) { return a.rfind("--", 0) == 0; });
    if (!docente) return CalcPreguntas(args, out, err);
    OpcionesDocente o;
    if (!LeerOpciones(args, {"--glosario", "--salida", "--importar"}, o, err, {"--moodle", "--gift"}))
        return SalidaError;
    if (o.Valores.count("--importar")) return Importar(o, out, err);
    const bool moodle = o.Valores.count("--moodle"), gift = o.Valores.count("--gift");
    // Exactly one of --moodle and --gift is required, and a glossary is accepted only with
    // --moodle.
    if (o.Posicionales.size() != 1 || moodle == gift || (gift && o.Valores.count("--glosario")))
        return ErrorUso(err, UsoPreguntas);
    std::vector<RegistroCapitulo> capitulos;
    if (const std::string e = LeerBanco(o.Posicionales[0], capitulos); !e.empty()) return ErrorUso(err, e);
    if (gift) return Entregar(o, BancoAGift(capitulos), out, err);
    // By default the glossary is looked for next to the bank file; only an explicitly given one
    // must open, or the command fails.
    std::string glosario = o.Valores.count("--glosario")
                               ? o.Valores["--glosario"]
                               : (fs::path(o.Posicionales[0]).parent_path() / "glosario.dat").string();
    std::string bytes;
    if (o.Valores.count("--glosario") && !AbrirFichero(glosario, bytes, err)) return SalidaError;
    return Entregar(o, BancoAMoodle(capitulos, LeerGlosarioEntero(glosario)), out, err);
}

int CalcMoodle(const Argumentos& args, std::ostream& out, std::ostream& err) {
    OpcionesDocente o;
    if (!LeerOpciones(args, {"--variantes", "--semilla", "--salida"}, o, err)) return SalidaError;
    if (o.Posicionales.size() != 1 || !o.Valores.count("--variantes")) return ErrorUso(err, UsoMoodle);
    const std::string& ejercicio = o.Posicionales[0];
    if (!TieneVariantes(ejercicio))
        return ErrorUso(err, "«" + ejercicio +
                                 "» no tiene pregunta numérica (demanda, punto-muerto, transporte, "
                                 "plan-medios).");
    uint64_t semilla = 0, variantes = 0;
    if (!LeerNatural(o, "--variantes", variantes, err) || !LeerSemilla(o, semilla, err)) return SalidaError;
    // Accepts 1 to 1000 variants; 0 is refused as well.
    if (variantes < 1 || variantes > MaxVariantes)
        return ErrorUso(err, "--variantes debe estar entre 1 y " + std::to_string(MaxVariantes) + ".");
    const std::vector<PreguntaNumerica> preguntas = Variantes(ejercicio, int(variantes), semilla);
    return Entregar(o, NumericasAMoodle(ejercicio, preguntas), out, err);
}

int CalcSimuladorDocente(const Argumentos& args, std::ostream& out, std::ostream& err) {
    // Only a first argument of --clasificacion selects the ranking; anything else goes to the
    // simulator command.
    if (args.empty() || args[0] != "--clasificacion") return CalcSimulador(args, out, err);
    if (args.size() < 2) return ErrorUso(err, "uso: simulador --clasificacion FICHEROS...");
    std::vector<Partida> partidas;
    for (const Entrega& e : LeerEntregas({args.begin() + 1, args.end()}))
        partidas.push_back(EvaluarPartida(e.Ruta, e.Bytes ? &*e.Bytes : nullptr));
    out << Clasificacion(partidas);
    return SalidaBien;
}
