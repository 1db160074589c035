/*
 * Renders a score's notes into a mono track of samples and packs that track as a WAV file.
 * Mezcla::Voz passes each note to Sonar. Sonar turns beats into seconds from the tempo, then sums
 * the timbre's harmonics under an envelope and vibrato. It adds the result into pista_ and grows
 * pista_ as needed, so notes that overlap are mixed. Wav works on a copy of the track, so it can
 * be called again: it adds a reverberation tail, fades the end, scales the track to the peak asked
 * for and writes a 44-byte header before the 16-bit little-endian samples.
 */
#include "sintesis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr double DosPi = 2 * M_PI;

// Envelope level s seconds after the note starts when the key is let go at soltar seconds.
double Envolvente(const Timbre& t, double s, double soltar) {
    // The level while the key is held rises linearly from 0 to 1 over Ataque, then falls linearly
    // to Sostenido over Caida, then stays there. Example: Ataque 0.01, Caida 0.1, Sostenido 0.5
    // and x = 0.06 give 1 - 0.5 * 0.05 / 0.1 = 0.75.
    auto sostenida = [&](double x) {
        if (x < t.Ataque) return x / t.Ataque;
        if (x < t.Ataque + t.Caida) return 1 - (1 - t.Sostenido) * (x - t.Ataque) / t.Caida;
        return t.Sostenido;
    };
    if (s < soltar) return sostenida(s);
    // The release starts from the level reached at soltar, even mid-attack, so it has no jump. It
    // then falls linearly to zero over Relajacion and is clamped at 0. Example: level 0.5,
    // Relajacion 0.2, 0.1 s after release gives 0.25.
    return sostenida(soltar) * std::max(0.0, 1 - (s - soltar) / t.Relajacion);
}

// A small Schroeder room (four damped combs, two all-passes) added to the dry signal.
std::vector<double> Reverberar(const std::vector<double>& seco, double proporcion) {
    std::vector<double> humedo(seco.size(), 0.0);
    // Four comb filters in parallel. Each delay line returns the sample written `retardo` steps
    // earlier, about 25 ms for 558 samples at 22,050 Hz. Their outputs are averaged into the wet
    // signal.
    for (int retardo : {558, 594, 638, 678}) {
        std::vector<double> linea(retardo, 0.0);
        double filtro = 0;
        for (size_t i = 0; i < seco.size(); ++i) {
            double salida = linea[i % retardo];
            // A one-pole low-pass inside the feedback loop damps high frequencies on each round
            // trip. The 0.78 feedback gain keeps each echo quieter than the last.
            filtro = salida * 0.8 + filtro * 0.2;
            linea[i % retardo] = seco[i] + filtro * 0.78;
            humedo[i] += salida / 4;
        }
    }
    // Two all-pass stages in series, gain 0.5, work in place on the wet signal and spread its
    // echoes out.
    for (int retardo : {278, 112}) {
        std::vector<double> linea(retardo, 0.0);
        for (size_t i = 0; i < humedo.size(); ++i) {
            double guardado = linea[i % retardo];
            double entrada = humedo[i];
            humedo[i] = guardado - 0.5 * entrada;
            linea[i % retardo] = entrada + 0.5 * guardado;
        }
    }
    std::vector<double> mezcla(seco.size());
    // The dry signal keeps full level; only the wet part is scaled by proporcion.
    for (size_t i = 0; i < seco.size(); ++i) mezcla[i] = seco[i] + proporcion * humedo[i];
    return mezcla;
}

// Appends v in little-endian order, low byte first. Example: 22050 in 4 bytes gives 0x22, 0x56, 0,
// 0.
void Entero(std::string& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xFF);
}

}  // namespace

Mezcla::Mezcla(double negrasPorMinuto) : segundosPorNegra_(60.0 / negrasPorMinuto) {}

void Mezcla::Voz(const std::vector<Nota>& notas, const Timbre& timbre, double nivel, double corte) {
    for (const Nota& n : notas) Sonar(n, timbre, nivel, corte);
}

void Mezcla::Sonar(const Nota& nota, const Timbre& t, double nivel, double corte) {
    // Equal temperament with MIDI key 69 at 440 Hz, so key 60 gives about 261.63 Hz.
    const double f0 = 440 * std::pow(2.0, (nota.Tono - 69) / 12.0);
    const double largo = nota.Duracion * segundosPorNegra_;
    // Example: a 0.5 s note with corte 0.04 is released at 0.46 s. A 0.06 s note is released at
    // 0.03 s, its halfway point, instead of 0.02 s.
    const double soltar = std::max(largo / 2, largo - corte);
    const size_t inicio = std::lround(nota.Inicio * segundosPorNegra_ * Frecuencia);
    // The sound lasts past the note's nominal end by the release time, so it overlaps later notes.
    // The track is grown with zeros to hold it.
    const size_t muestras = std::lround((soltar + t.Relajacion) * Frecuencia);
    if (pista_.size() < inicio + muestras) pista_.resize(inicio + muestras, 0.0);
    double fase = 0;
    for (size_t n = 0; n < muestras; ++n) {
        const double s = double(n) / Frecuencia;
        // A 5.5 Hz vibrato whose depth ramps in linearly over the first quarter second.
        const double vibrato = t.Vibrato * std::min(1.0, s / 0.25) * std::sin(DosPi * 5.5 * s);
        // The phase is accumulated sample by sample rather than computed as f0 * s, so the
        // changing frequency causes no phase jumps.
        fase += DosPi * f0 * (1 + vibrato) / Frecuencia;
        double suma = 0;
        // Harmonics at or above 0.45 of the sample rate (9,922.5 Hz) are skipped. Example: f0 =
        // 2000 keeps k = 1 to 4. Harmonic k fades by exp(-Apagado * (k - 1) * s), so the
        // fundamental never fades.
        for (size_t k = 1; k <= t.Armonicos.size() && k * f0 < 0.45 * Frecuencia; ++k)
            suma +=
                t.Armonicos[k - 1] * std::exp(-t.Apagado * double(k - 1) * s) * std::sin(double(k) * fase);
        pista_[inicio + n] += nivel * Envolvente(t, s, soltar) * suma;
    }
}

std::string Mezcla::Wav(double picoDb) const {
    std::vector<double> seco = pista_;
    // Pads the copy with 11,025 zero samples.
    seco.resize(seco.size() + Frecuencia / 2, 0.0);  // room for the reverberation tail
    std::vector<double> pista = Reverberar(seco, 0.22);
    // The tail is cut short: fade its last 50 ms so the file does not end on a click.
    const size_t fundido = Frecuencia / 20;
    // The last sample is scaled by 0; earlier samples rise linearly over 1,102 samples.
    for (size_t i = 0; i < fundido; ++i) pista[pista.size() - 1 - i] *= double(i) / fundido;

    double pico = 0;
    for (double x : pista) pico = std::max(pico, std::abs(x));
    // The loudest sample maps to 32767 * 10^(picoDb / 20), about 29,204 for -1 dB. A silent track
    // gets a scale of 0 and is written as zeros.
    const double escala = pico > 0 ? 32767 * std::pow(10.0, picoDb / 20) / pico : 0;

    std::string datos;
    // Each sample is rounded to int16 and reinterpreted as uint16, so its two's-complement bytes
    // are written.
    for (double x : pista) Entero(datos, uint16_t(int16_t(std::lround(x * escala))), 2);
    std::string b = "RIFF";
    // The RIFF size counts the rest of the file: the 36 header bytes after this field plus the
    // data.
    Entero(b, uint32_t(36 + datos.size()), 4);
    b += "WAVEfmt ";
    Entero(b, 16, 4);
    Entero(b, 1, 2);  // PCM
    Entero(b, 1, 2);  // mono
    Entero(b, Frecuencia, 4);
    // Byte rate and block alignment for one channel of 2-byte samples.
    Entero(b, Frecuencia * 2, 4);
    Entero(b, 2, 2);
    Entero(b, 16, 2);
    b += "data";
    Entero(b, uint32_t(datos.size()), 4);
    return b + datos;
}
