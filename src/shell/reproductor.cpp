/*
 * Plays sounds through a sound module that is loaded on demand, and offers a recording mode for
 * tests. The recording flag, the log and the module path are file-level state shared by every
 * player. Preparar sets the type that the next Reproducir uses, and Abrir only stores the path.
 * The engine is created at the first Reproducir that is not silent.
 */
#include "shell/reproductor.h"

#include <QFileInfo>
#include <QLibrary>

#include "shell/motor_sonido.h"
#include "shell/rutas.h"

namespace {

bool grabando = false;
QStringList registro;
QString modulo;

// A new player from the sound module, loaded once and kept for the program's life; null when the
// module cannot be loaded.
MotorSonido* NuevoMotor() {
    // Both statics are set at the first call, so a FijarModulo made after the first sound has no
    // effect. If resolving the symbol failed, every later call returns null again.
    static QLibrary biblioteca(modulo.isEmpty() ? RutaAuxiliar(ModuloSonido) : modulo);
    static const auto crear = reinterpret_cast<CrearMotorSonido>(biblioteca.resolve(SimboloMotorSonido));
    return crear ? crear() : nullptr;
}

}  // namespace

Reproductor::Reproductor(QObject* padre) : QObject(padre) {}

Reproductor::~Reproductor() { Cerrar(); }

bool Reproductor::Silencioso() const { return grabando || qEnvironmentVariable("TALVERA_SIN_SONIDO") == "1"; }

void Reproductor::Preparar(Tipo tipo) { tipo_ = tipo; }

void Reproductor::Abrir(const QString& ruta) {
    if (grabando) registro << QStringLiteral("abrir ") + QFileInfo(ruta).fileName();
    abierto_ = ruta;
}

void Reproductor::Reproducir() {
    if (grabando) registro << QStringLiteral("reproducir");
    if (Silencioso() || abierto_.isEmpty() || !QFileInfo::exists(abierto_)) return;
    if (!motor_) motor_.reset(NuevoMotor());
    if (motor_) motor_->Reproducir(abierto_, tipo_ == Tipo::Midi);
}

void Reproductor::Detener() {
    // Stop and close are logged only while a file is open. Cerrar clears the path, so a second
    // Cerrar logs nothing.
    if (grabando && !abierto_.isEmpty()) registro << QStringLiteral("detener");
    if (motor_) motor_->Detener();
}

void Reproductor::Cerrar() {
    if (grabando && !abierto_.isEmpty()) registro << QStringLiteral("cerrar");
    if (motor_) motor_->Cerrar();
    abierto_.clear();
}

namespace Sonidos {

void Grabar(bool grabar) { grabando = grabar; }
QStringList Registro() { return registro; }
void Limpiar() { registro.clear(); }
void FijarModulo(const QString& ruta) { modulo = ruta; }

}  // namespace Sonidos
