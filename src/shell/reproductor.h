#pragma once
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class QAudioOutput;
class QMediaPlayer;

// A hidden sound player: opens a named file as wave audio or as a MIDI sequence, plays, stops
// and closes it, and never reports completion. A missing file or no sound device means silence.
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
    QMediaPlayer* jugador_ = nullptr;
    QAudioOutput* salida_ = nullptr;
    std::unique_ptr<QTemporaryDir> temporal_;  // the MIDI rendered as wave audio
};

// Test seam: in recording mode the players make no sound and note every operation as
// "abrir <file name>", "reproducir", "detener" and "cerrar". The environment variable
// TALVERA_SIN_SONIDO=1 makes them silent as well.
namespace Sonidos {
void Grabar(bool grabar = true);
QStringList Registro();
void Limpiar();
}  // namespace Sonidos
