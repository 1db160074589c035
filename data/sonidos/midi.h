#pragma once
#include <string>
#include <vector>

#include "partitura.h"

// A Standard MIDI File, format 0 at 480 ticks per quarter note, built voice by voice.
class SecuenciaMidi {
public:
    SecuenciaMidi(const std::string& nombre, int negrasPorMinuto, int pulsosPorCompas);
    // General MIDI program (0-127) and channel volume (0-127) of a channel.
    void Instrumento(int canal, int programa, int volumen);
    // Each note sounds for its length times legato, at the given key velocity.
    void Voz(int canal, const std::vector<Nota>& notas, int velocidad, double legato = 0.95);
    std::string Bytes() const;

private:
    // At one tick, set-up events come first, then note ends, then note starts.
    enum Orden { Preparacion, Apagar, Encender };
    struct Evento {
        long Tick;
        Orden Clase;
        std::string Datos;
    };
    void Anadir(long tick, Orden clase, std::string datos);

    std::vector<Evento> eventos_;
};
