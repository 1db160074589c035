#pragma once
#include <string_view>
#include <vector>

// One note of a score: start and length in quarter-note beats, pitch as a MIDI key (C4 = 60).
struct Nota {
    double Inicio;
    double Duracion;
    int Tono;
};

// Reads one voice written as blank-separated tokens "<pitch>:<length>", such as "Eb4:8." or
// "r:2+8". The pitch is a letter A-G, an optional "b" or "#" and an octave; "r" is a rest. The
// length is a note value (1 whole, 2 half, 4 quarter, 8, 16), optionally dotted; values joined by
// "+" are tied. A "|" marks a bar line and is skipped. A malformed token throws
// std::invalid_argument naming it.
std::vector<Nota> LeerVoz(std::string_view texto);
