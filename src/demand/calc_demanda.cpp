/*
 * Command-line versions of the demand window's "demanda" and "ingresos" work on a saved .dda file.
 * Both open the file through Abrir, which prints the same warnings the window would. Typed
 * arguments go through Tecleado, so they keep only the characters the window's fields accept. The
 * results go to the estimation, comparison or revenue routines. Output passes through SalidaTabla,
 * which receives the copied argument list before its count is checked. Any message ends the run
 * with SalidaMensaje instead of a table.
 */
#include "demand/calc_demanda.h"

#include <ostream>

#include "demand/comparacion_modelos.h"
#include "demand/estimacion.h"
#include "demand/ingresos.h"
#include "shell/filtros.h"
#include "shell/formato.h"

namespace {

// The demand window after "&Abrir": its rows 1..n and its variable.
struct VentanaDemanda {
    std::vector<FilaDemanda> Filas;
    VariableExplicativa Variable;
};

// Opens the file as "&Abrir" does, printing the message that its "Actualizar gráfica" shows.
bool Abrir(const std::string& ruta, VentanaDemanda& w, std::ostream& out, std::ostream& err) {
    std::string bytes;
    // When the file cannot be read, callers return SalidaError before any row is written.
    if (!AbrirFichero(ruta, bytes, err)) return false;
    LecturaDemanda l = LeerDatosDemanda(bytes);
    // A truncated file still loads: the warning is printed and the pairs read so far are kept.
    if (const std::string aviso = AvisoLectura(l); !aviso.empty()) Mensaje(out, aviso);
    // The file stores "another instrument", while the variable stores the opposite flag.
    w.Variable.EsPrecio = !l.OtroInstrumento;
    w.Variable.Nombre = l.Nombre;
    w.Filas = FilasLeidas(l);
    // Only for a complete file, since a truncated one already got its warning. A single pair is
    // not enough to draw, because at least two are needed.
    if (l.Completa && w.Filas.size() == 1) Mensaje(out, MensajeInsuficiente);
    return true;
}

// A text typed key by key into a field that uses FiltroDecimal.
std::string Tecleado(const std::string& texto) {
    std::string r;
    // Each byte is fed to FiltroDecimal as a keystroke. A zero return drops it, and any other
    // value is the character the field keeps. unsigned char keeps bytes above 127 non-negative.
    for (unsigned char c : texto)
        if (int k = FiltroDecimal(c)) r += (char)k;
    return r;
}

// demanda FICHERO.dda --todos [POTENCIAL]: every model's fit, best first.
int CompararTodos(const Argumentos& args, std::ostream& out, std::ostream& err) {
    VentanaDemanda w;
    if (!Abrir(args[0], w, out, err)) return SalidaError;
    EntradaEstimacion e;
    e.Filas = w.Filas;
    e.Variable = w.Variable;
    PotencialesModelos potencial;
    // With a third argument, all eight models get the same filtered potential, though only three
    // read it. Without one, each gets an empty text.
    potencial.fill(args.size() == 3 ? Tecleado(args[2]) : "");
    for (const ComparacionModelo& c : CompararModelos(e, potencial)) {
        out << "MODELO\t" << c.Modelo << "\t" << NombreModelo(c.Modelo) << "\t";
        // Fitted models print R2 and, only when ConError, the standard error; otherwise EE is
        // followed by an empty field. Refused models print NO_APLICABLE and the refusal message.
        if (c.Aplicable)
            out << "R2\t" << Formato(c.R2, "0.000000") << "\tEE\t"
                << (c.ConError ? Formato(c.ErrorEstandar, "0.000000") : "") << "\n";
        else
            out << "NO_APLICABLE\t" << c.Motivo << "\n";
    }
    return SalidaBien;
}

}  // namespace

int CalcDemanda(const Argumentos& argumentos, std::ostream& out, std::ostream& err) {
    Argumentos args = argumentos;
    SalidaTabla tabla(args, out, err, {"Demanda estimada (E)"});
    if (args.size() < 2 || args.size() > 3)
        return ErrorUso(
            err, "uso: demanda FICHERO.dda MODELO [POTENCIAL] | demanda FICHERO.dda --todos [POTENCIAL]");
    if (args[1] == "--todos") return CompararTodos(args, out, err);
    // The model is parsed as a double so that fractions can be refused. It must be a whole number
    // with 0 ≤ modelo < NumModelos. For example, "8" and "2.5" both give the usage error.
    double modelo = -1;
    if (!NumeroArgumento(args[1], modelo) || modelo < 0 || modelo >= NumModelos || modelo != (int)modelo)
        return ErrorUso(err, "el modelo debe ser un número entero de 0 a 7.");
    VentanaDemanda w;
    // Opening messages go to the table's text stream, not straight to out.
    if (!Abrir(args[0], w, tabla.Texto(), err)) return SalidaError;
    EntradaEstimacion e;
    e.Filas = w.Filas;
    e.Variable = w.Variable;
    e.Potencial = args.size() == 3 ? Tecleado(args[2]) : "";
    EstimacionDemanda r = EstimarDemanda((int)modelo, e);
    for (const std::string& m : r.Mensajes) Mensaje(tabla.Texto(), m);
    // Output holds either the estimation's messages or the title and rows, never both.
    if (!r.Mensajes.empty()) return SalidaMensaje;
    // With no rows, EstimarDemanda returns no message and no fit, so the initial chart title is
    // printed and no rows follow.
    tabla.Texto() << (r.Hecha ? r.Titulo : TituloGraficaInicial) << "\n";
    tabla.Texto() << r.Serie.LineaCoeficientes << "\n";
    // One row per table row, holding the estimated demand formatted by the estimation.
    for (const std::string& c : r.Columna3) tabla.Fila({c});
    tabla.Fin();
    return SalidaBien;
}

int CalcIngresos(const Argumentos& argumentos, std::ostream& out, std::ostream& err) {
    Argumentos args = argumentos;
    SalidaTabla tabla(args, out, err, {"Ingresos", "Costes", "Beneficios"});
    if (args.size() < 2 || args.size() > 3) return ErrorUso(err, "uso: ingresos FICHERO.dda COSTE [PRECIO]");
    VentanaDemanda w;
    if (!Abrir(args[0], w, tabla.Texto(), err)) return SalidaError;
    // The price stays empty when it is not given, as the window leaves it when the variable is the
    // price.
    std::string coste = Tecleado(args[1]), precio = args.size() == 3 ? Tecleado(args[2]) : "";
    std::vector<FilaIngresos> filas = TablaIngresos(w.Filas, w.Variable.EsPrecio, coste, precio);
    // A file with zero pairs succeeds after any warnings, without calling tabla.Fin.
    if (w.Filas.empty()) return SalidaBien;
    std::string mensaje;
    // An empty cell takes precedence. Otherwise insufficiency is tested only when
    // ComprobarIngresos flags no field; any message it leaves in mensaje is shown instead.
    if (TablaIncompleta(w.Filas))
        mensaje = MensajeIncompleta;
    else if (ComprobarIngresos(w.Variable.EsPrecio, coste, precio, mensaje) == CampoIngresos::Ninguno &&
             GraficaIngresos(w.Filas, w.Variable, coste, precio, AnchoGrafica, AltoGrafica, {},
                             AnchoTextoAproximado)
                 .Insuficiente)
        mensaje = MensajeInsuficiente;
    if (!mensaje.empty()) {
        Mensaje(tabla.Texto(), mensaje);
        return SalidaMensaje;
    }
    for (const FilaIngresos& f : filas) tabla.Fila({f.Ingresos, f.Costes, f.Beneficios});
    tabla.Fin();
    return SalidaBien;
}
