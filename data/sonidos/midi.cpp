/*
 * Builds a format-0 Standard MIDI File in memory. The constructor queues the track name, time
 * signature and tempo meta events. Instrumento queues program, volume and reverb controls, and Voz
 * queues one note-on and one note-off per note, each kept with its tick and class. Bytes sorts a
 * copy by tick and class, writes delta times as variable-length numbers, appends end-of-track and
 * wraps the track in MThd and MTrk headers.
 */
#include "midi.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

constexpr int TicksPorNegra = 480;

std::string Octetos(std::initializer_list<int> valores) {
    std::string b;
    for (int v : valores) b += char(v & 0xFF);
    return b;
}

// Writes the low `bytes` bytes of v, most significant first, as MIDI header fields require.
void BigEndian(std::string& b, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) b += char((v >> (8 * i)) & 0xFF);
}

// Delta times are written in 7-bit groups, most significant first, the high bit marking "more".
void Variable(std::string& b, uint32_t v) {
    // For v = 200 the groups are 0x81 0x48: the last group is 200 & 0x7F = 0x48, and 200 >> 7 = 1
    // gets the continuation bit.
    std::string grupos(1, char(v & 0x7F));
    while (v >>= 7) grupos.insert(grupos.begin(), char((v & 0x7F) | 0x80));
    b += grupos;
}

// Converts beats to ticks, rounded to the nearest tick; 0.75 beat gives 360 ticks.
long Tick(double pulsos) { return std::lround(pulsos * TicksPorNegra); }

}  // namespace

SecuenciaMidi::SecuenciaMidi(const std::string& nombre, int negrasPorMinuto, int pulsosPorCompas) {
    Anadir(0, Preparacion, Octetos({0xFF, 0x03, int(nombre.size())}) + nombre);
    // Sets pulsosPorCompas quarter notes per bar (denominator 2^2), 24 clocks per metronome click
    // and 8 thirty-seconds per quarter.
    Anadir(0, Preparacion, Octetos({0xFF, 0x58, 4, pulsosPorCompas, 2, 24, 8}));
    std::string tempo = Octetos({0xFF, 0x51, 3});
    // Tempo is given in microseconds per quarter; at 84 a minute that is 60000000 / 84 = 714285
    // with integer division.
    BigEndian(tempo, 60000000 / negrasPorMinuto, 3);
    Anadir(0, Preparacion, tempo);
}

void SecuenciaMidi::Anadir(long tick, Orden clase, std::string datos) {
    eventos_.push_back({tick, clase, std::move(datos)});
}

void SecuenciaMidi::Instrumento(int canal, int programa, int volumen) {
    Anadir(0, Preparacion, Octetos({0xC0 | canal, programa}));
    Anadir(0, Preparacion, Octetos({0xB0 | canal, 7, volumen}));
    Anadir(0, Preparacion, Octetos({0xB0 | canal, 91, 40}));  // some reverberation
}

void SecuenciaMidi::Voz(int canal, const std::vector<Nota>& notas, int velocidad, double legato) {
    for (const Nota& n : notas) {
        Anadir(Tick(n.Inicio), Encender, Octetos({0x90 | canal, n.Tono, velocidad}));
        // The note-off uses release velocity 64. At legato 0.95, a one-beat note starting at beat
        // 0 ends at tick 456.
        Anadir(Tick(n.Inicio + n.Duracion * legato), Apagar, Octetos({0x80 | canal, n.Tono, 64}));
    }
}

std::string SecuenciaMidi::Bytes() const {
    std::vector<Evento> orden = eventos_;
    // The stable sort keeps insertion order within equal tick and class. The enum order puts
    // note-offs before note-ons at the same tick, so a repeated key can restart.
    std::stable_sort(orden.begin(), orden.end(), [](const Evento& a, const Evento& b) {
        return a.Tick != b.Tick ? a.Tick < b.Tick : a.Clase < b.Clase;
    });
    std::string pista;
    long antes = 0;
    for (const Evento& e : orden) {
        // Each delta is measured from the previous event; the first is measured from tick 0.
        Variable(pista, uint32_t(e.Tick - antes));
        pista += e.Datos;
        antes = e.Tick;
    }
    Variable(pista, TicksPorNegra);  // a beat of silence lets the last notes ring
    pista += Octetos({0xFF, 0x2F, 0});

    std::string b = "MThd";
    BigEndian(b, 6, 4);
    BigEndian(b, 0, 2);  // format 0: one track
    BigEndian(b, 1, 2);
    BigEndian(b, TicksPorNegra, 2);
    b += "MTrk";
    BigEndian(b, uint32_t(pista.size()), 4);
    return b + pista;
}
