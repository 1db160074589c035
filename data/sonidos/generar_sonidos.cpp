// Writes the review questions' sounds and music into the folder given on the command line:
// short pieces synthesised note by note (wave files) and two Standard MIDI Files. The melodies
// are public domain (Beethoven, Elgar, Chopin, traditional) or written here.
#include <iostream>
#include <stdexcept>
#include <string>

#include "midi.h"
#include "partitura.h"
#include "shell/secuencial.h"
#include "sintesis.h"

namespace {

const Timbre Cuerdas{.Armonicos = {1, .6, .4, .28, .18, .12, .08, .05},
                     .Ataque = .015,
                     .Caida = .12,
                     .Sostenido = .75,
                     .Relajacion = .09,
                     .Vibrato = .004};
const Timbre Metales{.Armonicos = {1, .85, .65, .5, .35, .22, .14, .08},
                     .Ataque = .03,
                     .Caida = .1,
                     .Sostenido = .8,
                     .Relajacion = .12,
                     .Vibrato = .002};
const Timbre Madera{.Armonicos = {1, .3, .12, .05},
                    .Ataque = .04,
                    .Caida = .1,
                    .Sostenido = .85,
                    .Relajacion = .12,
                    .Vibrato = .005};
const Timbre Campana{.Armonicos = {1, .4, .25, .12, .06},
                     .Ataque = .004,
                     .Caida = .9,
                     .Sostenido = 0,
                     .Relajacion = .35,
                     .Apagado = 4};
const Timbre Lamento{.Armonicos = {1, .35, .15, .06},
                     .Ataque = .04,
                     .Caida = .1,
                     .Sostenido = .8,
                     .Relajacion = .2,
                     .Vibrato = .012};

// Title music: the opening of Beethoven's Fifth Symphony, both fermatas, then the tutti chords of
// bars 19-21 and a closing C minor chord. Strings in octaves, horns in the chords.
std::string Quinta() {
    Mezcla m(216);
    m.Voz(LeerVoz("r:8 G4:8 G4:8 G4:8 Eb4:2+2+4 r:4  r:8 F4:8 F4:8 F4:8 D4:1+1 r:2 "
                  "Eb5:4 r:4 C5:4 r:4 G5:4 r:4 G5:1+1"),
          Cuerdas, 1.0);
    m.Voz(LeerVoz("r:8 G3:8 G3:8 G3:8 Eb3:2+2+4 r:4  r:8 F3:8 F3:8 F3:8 D3:1+1 r:2 "
                  "G4:4 r:4 F#4:4 r:4 B4:4 r:4 C5:1+1"),
          Cuerdas, 0.9);
    m.Voz(LeerVoz("r:8 G2:8 G2:8 G2:8 Eb2:2+2+4 r:4  r:8 F2:8 F2:8 F2:8 D2:1+1 r:2 "
                  "C3:4 r:4 Ab2:4 r:4 G2:4 r:4 C2:1+1"),
          Cuerdas, 0.9);
    m.Voz(LeerVoz("r:1+1+1+1+1 C4:4 r:4 Ab3:4 r:4 D4:4 r:4 Eb4:1+1"), Cuerdas, 0.7);
    m.Voz(LeerVoz("r:1+1+1+1+1 C5:4 r:4 C5:4 r:4 D5:4 r:4 Eb5:1+1"), Metales, 0.5);
    return m.Wav(-1);
}

// Right answer: a bright rising arpeggio of bells.
std::string Bravo() {
    Mezcla m(144);
    m.Voz(LeerVoz("C5:16 E5:16 G5:16 C6:4"), Campana, 1.0);
    m.Voz(LeerVoz("C4:16 E4:16 G4:16 C5:4"), Campana, 0.4);
    return m.Wav(-1);
}

// Wrong answer: a soft falling "wah, wah, wah".
std::string Equivocado() {
    Mezcla m(120);
    m.Voz(LeerVoz("E4:8 Eb4:8 D4:4"), Lamento, 1.0, 0.06);
    m.Voz(LeerVoz("E3:8 Eb3:8 D3:4"), Lamento, 0.5, 0.06);
    return m.Wav(-6);
}

// Pass: a short brass fanfare in C.
std::string Aprobado() {
    Mezcla m(132);
    m.Voz(LeerVoz("G4:8. C5:16 E5:8. C5:16 G5:4 E5:8. G5:16 | C6:2"), Metales, 1.0);
    m.Voz(LeerVoz("E4:8. G4:16 C5:8. G4:16 E5:4 C5:8. E5:16 | G5:2"), Metales, 0.6);
    m.Voz(LeerVoz("C3:2 G2:2 | C3:2"), Cuerdas, 0.7);
    return m.Wav(-1);
}

// Good grade: the opening bars of the trio of Elgar's Pomp and Circumstance March No. 1, in G.
std::string Pompas() {
    Mezcla m(100);
    m.Voz(LeerVoz("G4:2 F#4:8 G4:8 A4:4 | E4:2 D4:2+4"), Metales, 1.0);
    m.Voz(LeerVoz("G5:2 F#5:8 G5:8 A5:4 | E5:2 D5:2+4"), Cuerdas, 0.4);
    m.Voz(LeerVoz("D4:2 D4:2 | B3:2 B3:2+4"), Cuerdas, 0.45);
    m.Voz(LeerVoz("B3:2 C4:2 | G3:2 G3:2+4"), Cuerdas, 0.45);
    m.Voz(LeerVoz("G2:2 A2:2 | B2:2 G2:2+4"), Cuerdas, 0.7);
    return m.Wav(-1);
}

// Top grade: the second phrase of the theme of Beethoven's Ode to Joy, in C.
std::string Alegria() {
    Mezcla m(144);
    m.Voz(LeerVoz("E5:4 E5:4 F5:4 G5:4 | G5:4 F5:4 E5:4 D5:4 | C5:4 C5:4 D5:4 E5:4 | D5:4. C5:8 C5:2+4"),
          Madera, 1.0);
    m.Voz(LeerVoz("C5:1 | B4:1 | G4:1 | B4:2 G4:2+4"), Cuerdas, 0.35);
    m.Voz(LeerVoz("G4:1 | G4:1 | E4:1 | F4:2 E4:2+4"), Cuerdas, 0.35);
    m.Voz(LeerVoz("C3:2 C3:2 | G2:2 G2:2 | C3:2 E3:2 | G2:2 C3:2+4"), Cuerdas, 0.6);
    return m.Wav(-1);
}

// Farewell: the first verse of Auld Lang Syne in F, piano with strings and bass.
std::string AuldLangSyne() {
    SecuenciaMidi s("Auld Lang Syne", 84, 4);
    s.Instrumento(0, 0, 127);   // acoustic grand piano
    s.Instrumento(1, 48, 80);   // string ensemble
    s.Instrumento(2, 32, 110);  // acoustic bass
    s.Voz(0,
          LeerVoz("C4:4 | F4:4. F4:8 F4:4 A4:4 | G4:4. F4:8 G4:4 A4:4 | F4:4. F4:8 A4:4 C5:4 | "
                  "D5:2. D5:4 | C5:4. A4:8 A4:4 F4:4 | G4:4. F4:8 G4:4 A4:4 | F4:4. D4:8 D4:4 C4:4 | "
                  "F4:2+4"),
          112);
    s.Voz(1, LeerVoz("r:4 | C4:1 | Bb3:1 | C4:1 | D4:1 | C4:1 | Bb3:1 | D4:2. Bb3:4 | C4:2+4"), 60);
    s.Voz(1, LeerVoz("r:4 | A3:1 | G3:1 | A3:1 | Bb3:1 | A3:1 | G3:1 | Bb3:2. G3:4 | A3:2+4"), 60);
    s.Voz(1, LeerVoz("r:4 | F3:1 | E3:1 | F3:1 | F3:1 | F3:1 | E3:1 | F3:2. E3:4 | F3:2+4"), 60);
    s.Voz(2,
          LeerVoz("r:4 | F2:2 C3:2 | C2:2 G2:2 | F2:2 C3:2 | Bb1:2 F2:2 | F2:2 C3:2 | C2:2 G2:2 | "
                  "Bb1:2. C2:4 | F2:2+4"),
          85);
    return s.Bytes();
}

// Fail: the opening of the funeral march of Chopin's Piano Sonata No. 2, over a tolling bass.
std::string MarchaFunebre() {
    SecuenciaMidi s("Marcha funebre", 56, 4);
    s.Instrumento(0, 0, 127);  // acoustic grand piano
    s.Voz(0, LeerVoz("Bb3:4 Bb3:8. Bb3:16 Bb3:2 | Db4:8. C4:16 C4:8. Bb3:16 Bb3:8. A3:16 Bb3:4 | Bb3:1"),
          110);
    s.Voz(0, LeerVoz("F3:4 F3:8. F3:16 F3:2 | F3:8. F3:16 F3:8. F3:16 F3:8. Eb3:16 Db3:4 | F3:1"), 85);
    s.Voz(0, LeerVoz("r:1 | r:1 | Db3:1"), 85);
    s.Voz(0, LeerVoz("Bb1:4 Bb1:4 Bb1:4 Bb1:4 | Bb1:4 Bb1:4 Bb1:4 Bb1:4 | Bb1:1"), 95);
    s.Voz(0, LeerVoz("F2:4 F2:4 F2:4 F2:4 | F2:4 F2:4 F2:4 F2:4 | F2:1"), 90);
    return s.Bytes();
}

struct Sonido {
    const char* Nombre;
    std::string (*Generar)();
};

const Sonido Sonidos[] = {
    {"symphn5.WAV", Quinta},       {"bravo.WAV", Bravo},           {"equiv.WAV", Equivocado},
    {"RK.WAV", Aprobado},          {"POMPAS.WAV", Pompas},         {"ALEGRIA.WAV", Alegria},
    {"auldst1.mid", AuldLangSyne}, {"funebre.mid", MarchaFunebre},
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Uso: generar_sonidos CARPETA\n";
        return 2;
    }
    try {
        for (const Sonido& s : Sonidos) {
            const std::string ruta = std::string(argv[1]) + "/" + s.Nombre;
            if (!GuardarAtomico(ruta, s.Generar())) {
                std::cerr << "No se pudo escribir " << ruta << "\n";
                return 1;
            }
        }
    } catch (const std::invalid_argument& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
