/*
 * Keeps the simulator's file path and random generator as file-wide state that tests can set, each
 * falling back to a default while unset. The load and save wrappers turn a failed read or write
 * into a message over the given window and a false result, so callers only need to check the
 * boolean.
 */
#include "simulator/sesion_simulador.h"

#include "shell/dialogos.h"
#include "shell/rotulos.h"
#include "shell/rutas.h"
#include "shell/ventana_ayuda.h"
#include "simulator/ayuda_simulador.h"

namespace {

QString ruta;
Aleatorio aleatorio;

}  // namespace

// An empty path means none has been set, so the file name is placed in the program's writable data
// folder.
QString RutaSimulacion() { return ruta.isEmpty() ? RutaEscritura(QString::fromLatin1(NombreFichero)) : ruta; }

void FijarRutaSimulacion(const QString& r) { ruta = r; }

// When no generator has been set, the stored one tests false and a new clock-seeded generator is
// returned on each call.
Aleatorio NuevoAleatorio() { return aleatorio ? aleatorio : AleatorioReloj(); }

void FijarAleatorio(Aleatorio a) { aleatorio = std::move(a); }

// A set generator overrides the per-period one for every period, so tests get the same sequence
// whatever `p` is.
Aleatorio AleatorioIndice(const EstadoSimulacion& e, int p) {
    return aleatorio ? aleatorio : AleatorioPeriodo(e, p);
}

bool CargarParaContinuar(QWidget* padre, EstadoSimulacion& e) {
    const Lectura l = CargarSimulacion(AUtf8(RutaSimulacion()), e);
    if (l == Lectura::Correcta) return true;
    MostrarMensaje(padre, DeUtf8(MensajeLectura(l)));
    return false;
}

bool GuardarParaContinuar(QWidget* padre, const EstadoSimulacion& e) {
    int error = 0;
    // The error code filled in by the failed write is passed on so the message can say why the
    // file was not saved.
    if (GuardarSimulacion(AUtf8(RutaSimulacion()), e, &error)) return true;
    MostrarMensaje(padre, MensajeNoGuardado(RutaSimulacion(), error));
    return false;
}

void AyudaSimulador(QWidget* ventana) {
    MostrarAyuda(ventana, DeUtf8(TituloAyudaSimulador), DeUtf8(TextoAyudaSimulador()));
}

Qt::WindowFlags MarcoSimulador() {
    return Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
           Qt::MSWindowsFixedSizeDialogHint;
}
