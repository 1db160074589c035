/*
 * Parses a one-voice text score into notes, each with a start and a length in beats and a MIDI
 * key. Tokens are separated by spaces or newlines, and each has the form pitch:duration. A
 * duration is one or more note values joined by '+', and "|" bar lines are skipped. Rests advance
 * time but produce no note, and any malformed token throws std::invalid_argument quoting it.
 */
#include "partitura.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

[[noreturn]] void Malformada(std::string_view ficha) {
    throw std::invalid_argument("nota mal escrita: \"" + std::string(ficha) + "\"");
}

// "-1" for a rest, otherwise the MIDI key of a pitch such as "F#4".
int LeerTono(std::string_view t, std::string_view ficha) {
    if (t == "r") return -1;
    // Semitones above C, indexed from 'A'.
    static const int Semitonos[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (t.size() < 2 || t[0] < 'A' || t[0] > 'G') Malformada(ficha);
    int tono = Semitonos[t[0] - 'A'];
    size_t i = 1;
    // A flat lowers the pitch one semitone; a sharp raises it one.
    if (t[i] == 'b' || t[i] == '#') tono += t[i++] == '#' ? 1 : -1;
    if (i + 1 != t.size() || t[i] < '0' || t[i] > '9') Malformada(ficha);
    // The octave must be one digit that ends the token. The key is the semitone plus
    // 12·(octave+1), so C4 is 60 and F#4 is 6 + 60 = 66.
    return tono + 12 * (t[i] - '0' + 1);
}

// Beats of one note value such as "8." (a quarter note is one beat).
double LeerValor(std::string_view v, std::string_view ficha) {
    bool puntillo = !v.empty() && v.back() == '.';
    if (puntillo) v.remove_suffix(1);
    double pulsos = 0;
    if (v == "1")
        pulsos = 4;
    else if (v == "2")
        pulsos = 2;
    else if (v == "4")
        pulsos = 1;
    else if (v == "8")
        pulsos = 0.5;
    else if (v == "16")
        pulsos = 0.25;
    else
        Malformada(ficha);
    // A dot adds half the value: "8." is 0.75 beat.
    return puntillo ? pulsos * 1.5 : pulsos;
}

double LeerDuracion(std::string_view d, std::string_view ficha) {
    double total = 0;
    for (size_t desde = 0;;) {
        size_t mas = d.find('+', desde);
        // With no '+' left, mas - desde overflows and substr takes the rest, so "2+2+4" adds up to
        // 2 + 2 + 1 = 5 beats.
        total += LeerValor(d.substr(desde, mas - desde), ficha);
        if (mas == std::string_view::npos) return total;
        desde = mas + 1;
    }
}

}  // namespace

std::vector<Nota> LeerVoz(std::string_view texto) {
    std::vector<Nota> notas;
    double tiempo = 0;
    size_t i = 0;
    while (true) {
        i = texto.find_first_not_of(" \n", i);
        if (i == std::string_view::npos) return notas;
        size_t fin = std::min(texto.find_first_of(" \n", i), texto.size());
        std::string_view ficha = texto.substr(i, fin - i);
        i = fin;
        if (ficha == "|") continue;
        size_t dos = ficha.find(':');
        if (dos == std::string_view::npos) Malformada(ficha);
        int tono = LeerTono(ficha.substr(0, dos), ficha);
        double duracion = LeerDuracion(ficha.substr(dos + 1), ficha);
        // A note starts at the running time, and both notes and rests advance that time by their
        // duration.
        if (tono >= 0) notas.push_back({tiempo, duracion, tono});
        tiempo += duracion;
    }
}
