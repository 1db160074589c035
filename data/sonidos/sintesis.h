#pragma once
#include <string>
#include <vector>

#include "partitura.h"

// An instrument colour for additive synthesis: harmonic amplitudes (the fundamental first), an
// ADSR envelope in seconds, vibrato depth as a fraction of the pitch, and how fast each harmonic
// above the fundamental dies away (per second and per harmonic number), as in struck sounds.
struct Timbre {
    std::vector<double> Armonicos;
    double Ataque, Caida, Sostenido, Relajacion;
    double Vibrato = 0;
    double Apagado = 0;
};

// Voices mixed into a mono track at 22,050 Hz, written out as a 16-bit PCM wave file.
class Mezcla {
public:
    static constexpr int Frecuencia = 22050;

    explicit Mezcla(double negrasPorMinuto);
    // Each note is let go `corte` seconds before its end (at most halfway), then fades out over the
    // release, so repeated notes stay apart.
    void Voz(const std::vector<Nota>& notas, const Timbre& timbre, double nivel, double corte = 0.04);
    // The mix with a little room reverberation, scaled so that its peak is picoDb dBFS.
    std::string Wav(double picoDb) const;

private:
    void Sonar(const Nota& nota, const Timbre& timbre, double nivel, double corte);

    double segundosPorNegra_;
    std::vector<double> pista_;
};
