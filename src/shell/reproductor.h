#pragma once
#include <QObject>
#include <QStringList>
#include <memory>

class MotorSonido;

// A hidden sound player: opens a named file as wave audio or as a MIDI sequence, plays, stops
// and closes it, and never reports completion. The sound module is loaded at the first sound; a
// missing file, a missing module or no sound device means silence.
class Reproductor : public QObject {
public:
    enum class Tipo { Onda, Midi };

    explicit Reproductor(QObject* padre = nullptr);
    ~Reproductor() override;

    void Preparar(Tipo tipo);
    void Abrir(const QString& ruta);
    void Reproducir();
    void Detener();
    void Cerrar();

private:
    bool Silencioso() const;

    Tipo tipo_ = Tipo::Onda;
    QString abierto_;
    std::unique_ptr<MotorSonido> motor_;
};

// Test seam: in recording mode the players make no sound and note every operation as
// "abrir <file name>", "reproducir", "detener" and "cerrar". The environment variable
// TALVERA_SIN_SONIDO=1 makes them silent as well.
namespace Sonidos {
void Grabar(bool grabar = true);
QStringList Registro();
void Limpiar();
// For tests: the sound module to load instead of the one beside the program.
void FijarModulo(const QString& ruta);
}  // namespace Sonidos
