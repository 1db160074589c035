#include "shell/reproductor.h"

#include <fluidsynth.h>

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

namespace {

bool grabando = false;
QStringList registro;

const char* const BancoSonidos = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int MaxBloques = 10 * 60 * 44100 / 64;  // ten minutes of music at most

// Renders a MIDI file to a wave file with FluidSynth; false if it cannot.
bool RenderizarMidi(const QString& midi, const QString& onda) {
    for (int nivel = FLUID_PANIC; nivel < LAST_LOG_LEVEL; ++nivel)
        fluid_set_log_function(nivel, nullptr, nullptr);
    fluid_settings_t* ajustes = new_fluid_settings();
    fluid_settings_setstr(ajustes, "audio.file.name", onda.toLocal8Bit().constData());
    fluid_settings_setstr(ajustes, "audio.file.type", "wav");
    fluid_settings_setstr(ajustes, "player.timing-source", "sample");
    fluid_settings_setint(ajustes, "synth.lock-memory", 0);
    fluid_settings_setnum(ajustes, "synth.gain", 0.6);
    fluid_synth_t* sintetizador = new_fluid_synth(ajustes);
    fluid_player_t* secuenciador = sintetizador ? new_fluid_player(sintetizador) : nullptr;
    bool hecho = false;
    if (secuenciador && fluid_synth_sfload(sintetizador, BancoSonidos, 1) != FLUID_FAILED &&
        fluid_player_add(secuenciador, midi.toLocal8Bit().constData()) == FLUID_OK &&
        fluid_player_play(secuenciador) == FLUID_OK) {
        if (fluid_file_renderer_t* renderizador = new_fluid_file_renderer(sintetizador)) {
            for (int i = 0; i < MaxBloques && fluid_player_get_status(secuenciador) == FLUID_PLAYER_PLAYING;
                 ++i)
                if (fluid_file_renderer_process_block(renderizador) != FLUID_OK) break;
            delete_fluid_file_renderer(renderizador);
            hecho = true;
        }
    }
    if (secuenciador) delete_fluid_player(secuenciador);
    if (sintetizador) delete_fluid_synth(sintetizador);
    delete_fluid_settings(ajustes);
    return hecho;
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
    QString onda = abierto_;
    if (tipo_ == Tipo::Midi) {
        temporal_ = std::make_unique<QTemporaryDir>();
        onda = temporal_->filePath(QStringLiteral("midi.wav"));
        if (!temporal_->isValid() || !RenderizarMidi(abierto_, onda)) return;
    }
    if (!jugador_) {
        jugador_ = new QMediaPlayer(this);
        salida_ = new QAudioOutput(this);
        jugador_->setAudioOutput(salida_);
    }
    jugador_->setSource(QUrl::fromLocalFile(onda));
    jugador_->play();
}

void Reproductor::Detener() {
    if (grabando && !abierto_.isEmpty()) registro << QStringLiteral("detener");
    if (jugador_) jugador_->stop();
}

void Reproductor::Cerrar() {
    if (grabando && !abierto_.isEmpty()) registro << QStringLiteral("cerrar");
    if (jugador_) {
        jugador_->stop();
        jugador_->setSource(QUrl());
    }
    temporal_.reset();
    abierto_.clear();
}

namespace Sonidos {

void Grabar(bool grabar) { grabando = grabar; }
QStringList Registro() { return registro; }
void Limpiar() { registro.clear(); }

}  // namespace Sonidos
