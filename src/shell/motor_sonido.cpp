// The sound module: Qt Multimedia plays wave audio, FluidSynth renders MIDI sequences to it.
#include "shell/motor_sonido.h"

#include <fluidsynth.h>

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>

namespace {

// The SoundFont loaded into the synthesizer. If loading fails, nothing is rendered and Reproducir
// plays nothing.
const char* const BancoSonidos = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// 44100 samples per second at 64 samples per block, times 600 seconds: a sequence that never ends
// still stops rendering.
constexpr int MaxBloques = 10 * 60 * 44100 / 64;  // ten minutes of music at most

// Renders a MIDI file to a wave file with FluidSynth; false if it cannot.
bool RenderizarMidi(const QString& midi, const QString& onda) {
    // Removes FluidSynth's log handler for every level, so it prints nothing.
    for (int nivel = FLUID_PANIC; nivel < LAST_LOG_LEVEL; ++nivel)
        fluid_set_log_function(nivel, nullptr, nullptr);
    fluid_settings_t* ajustes = new_fluid_settings();
    fluid_settings_setstr(ajustes, "audio.file.name", onda.toLocal8Bit().constData());
    fluid_settings_setstr(ajustes, "audio.file.type", "wav");
    // Sample timing advances the player by rendered audio instead of the wall clock, so the file
    // is written as fast as it can be.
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
            // Counts as done once the renderer exists, even when a block fails or the cap is
            // reached; the wave file then holds whatever was rendered.
            hecho = true;
        }
    }
    // Torn down in reverse order of creation: the player before the synth it drives, and the
    // settings last.
    if (secuenciador) delete_fluid_player(secuenciador);
    if (sintetizador) delete_fluid_synth(sintetizador);
    delete_fluid_settings(ajustes);
    return hecho;
}

class MotorMultimedia : public MotorSonido {
public:
    MotorMultimedia() { jugador_.setAudioOutput(&salida_); }

    void Reproducir(const QString& ruta, bool midi) override {
        QString onda = ruta;
        if (midi) {
            // Each MIDI play gets a new temporary directory; replacing the old one removes its
            // rendered file.
            temporal_ = std::make_unique<QTemporaryDir>();
            onda = temporal_->filePath(QStringLiteral("midi.wav"));
            // On failure it returns without touching the player.
            if (!temporal_->isValid() || !RenderizarMidi(ruta, onda)) return;
        }
        jugador_.setSource(QUrl::fromLocalFile(onda));
        jugador_.play();
    }
    void Detener() override { jugador_.stop(); }
    void Cerrar() override {
        jugador_.stop();
        // The source is cleared before the directory with the rendered file is removed.
        jugador_.setSource(QUrl());
        temporal_.reset();
    }

private:
    QAudioOutput salida_;
    QMediaPlayer jugador_;
    std::unique_ptr<QTemporaryDir> temporal_;  // the MIDI rendered as wave audio
};

}  // namespace

// C linkage keeps the exported name unmangled, so it matches SimboloMotorSonido when the module is
// resolved.
extern "C" Q_DECL_EXPORT MotorSonido* talvera_crear_motor_sonido() { return new MotorMultimedia; }
