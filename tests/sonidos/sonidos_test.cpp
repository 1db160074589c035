/*
 * Checks each sound file that the build places beside the program. A parameterised test reads the
 * file and passes it to one of two parsers, for RIFF/WAVE 16-bit PCM or for Standard MIDI. Each
 * parser walks the bytes with the little- or big-endian readers, fills a Medida, and returns an
 * empty string on success or a Spanish reason at the first problem. Wave files are then held to a
 * peak range and to near-silent first and last samples, MIDI files to a note count, and both to
 * the duration bounds given for each file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>

#include "shell/secuencial.h"

// The review questions' sound files, as the build leaves them beside the program: well-formed
// headers, a sensible length, audible but never clipped.
namespace {

// One case: a file name relative to the build directory and the inclusive bounds, in seconds, that
// its measured duration must fall within.
struct Sonido {
    const char* Fichero;
    double MinSegundos, MaxSegundos;
};

// Lets GoogleTest name a failing parameter by its file name instead of dumping the struct's bytes.
void PrintTo(const Sonido& s, std::ostream* os) { *os << s.Fichero; }

// Filled by whichever parser runs, so the fields of the other format stay zero; Segundos is the
// wave data's length in time or the longest MIDI track.
struct Medida {
    double Segundos = 0;
    int Pico = 0, Primera = 0, Ultima = 0;  // wave: largest sample, first and last sample
    int Notas = 0;                          // MIDI: notes started
};

// Reads n bytes at i as little-endian: it starts from the highest byte and shifts each lower one
// in, so bytes 01 02 give 0x0201. The caller keeps i + n inside b, and n is at most 4.
uint32_t Le(const std::string& b, size_t i, int n) {
    uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k) v = v << 8 | uint8_t(b[i + k]);
    return v;
}

// Big-endian counterpart of Le, the byte order MIDI uses: bytes 01 02 give 0x0102.
uint32_t Be(const std::string& b, size_t i, int n) {
    uint32_t v = 0;
    for (int k = 0; k < n; ++k) v = v << 8 | uint8_t(b[i + k]);
    return v;
}

// A 16-bit PCM wave; returns what is wrong with it, or "".
std::string MedirOnda(const std::string& b, Medida& m) {
    if (b.size() < 12 || b.compare(0, 4, "RIFF") || b.compare(8, 4, "WAVE")) return "sin cabecera RIFF/WAVE";
    // The RIFF size counts everything after its own eight-byte header, so it must equal the file
    // size minus 8.
    if (Le(b, 4, 4) != b.size() - 8) return "longitud RIFF distinta del fichero";
    // Set by the fmt chunk; a data chunk that comes before it still finds bloque at 0 and is
    // refused.
    uint32_t frecuencia = 0, bloque = 0;
    // Walks the chunks after the 12-byte header; each one is a four-byte id, a four-byte
    // little-endian length and then the body.
    for (size_t i = 12; i + 8 <= b.size();) {
        const uint32_t largo = Le(b, i + 4, 4);
        // The length is compared with what remains after the chunk header, written as a
        // subtraction so that a huge length cannot wrap around i + 8 + largo.
        if (largo > b.size() - i - 8) return "bloque truncado";
        if (!b.compare(i, 4, "fmt ")) {
            // Format tag 1 means PCM; the bits per sample sit 22 bytes into the chunk, counting
            // its header.
            if (largo < 16 || Le(b, i + 8, 2) != 1 || Le(b, i + 22, 2) != 16) return "no es PCM de 16 bits";
            const uint32_t canales = Le(b, i + 10, 2);
            frecuencia = Le(b, i + 12, 4);
            bloque = Le(b, i + 20, 2);
            // Only mono or stereo at 22050 or 44100 Hz pass, with two bytes per channel per frame
            // and a byte rate of frequency times block. For stereo at 44100 Hz that is a block of
            // 4 and a rate of 176400.
            if ((canales != 1 && canales != 2) || (frecuencia != 22050 && frecuencia != 44100) ||
                bloque != canales * 2 || Le(b, i + 16, 4) != frecuencia * bloque)
                return "formato fuera de lo previsto";
        } else if (!b.compare(i, 4, "data")) {
            // Requires the fmt chunk first and a non-empty body made of whole frames.
            if (bloque == 0 || largo == 0 || largo % bloque) return "datos sin formato o incompletos";
            // Bytes divided by bytes per frame divided by frames per second: 88200 bytes of mono
            // 22050 Hz audio, block 2, give 2 seconds.
            m.Segundos = double(largo) / bloque / frecuencia;
            // Scans every 16-bit word of every channel for the largest magnitude; -32768 gives
            // 32768 because abs works on int.
            for (size_t k = 0; k < largo; k += 2)
                m.Pico = std::max(m.Pico, std::abs(int16_t(Le(b, i + 8 + k, 2))));
            // The raw first and last words: the first channel's first sample and, in stereo, the
            // last channel's last sample.
            m.Primera = int16_t(Le(b, i + 8, 2));
            m.Ultima = int16_t(Le(b, i + 8 + largo - 2, 2));
            // Returns at the first data chunk, so nothing after it is examined.
            return "";
        }
        // Chunk bodies are padded to an even length, so an odd length skips one more byte.
        i += 8 + largo + (largo & 1);
    }
    // Reached when the chunks run out without any data chunk.
    return "sin datos";
}

// A Standard MIDI File; returns what is wrong with it, or "". Every note started must end.
std::string MedirMidi(const std::string& b, Medida& m) {
    // The header chunk must be MThd with a big-endian length of exactly 6.
    if (b.size() < 14 || b.compare(0, 4, "MThd") || Be(b, 4, 4) != 6) return "sin cabecera MThd";
    const uint32_t formato = Be(b, 8, 2), pistas = Be(b, 10, 2), division = Be(b, 12, 2);
    // Only formats 0 and 1 pass; a division with its top bit set is SMPTE timing rather than ticks
    // per quarter note, so it is refused.
    if (formato > 1 || pistas == 0 || division == 0 || division & 0x8000)
        return "cabecera fuera de lo previsto";
    // The standard default of 120 quarter notes per minute, in microseconds per quarter, until a
    // tempo event changes it. It is declared outside the track loop, so a change made in one track
    // carries into the next.
    double microsPorNegra = 500000;
    size_t i = 14;
    for (uint32_t p = 0; p < pistas; ++p) {
        if (i + 8 > b.size() || b.compare(i, 4, "MTrk")) return "falta una pista MTrk";
        const size_t fin = i + 8 + Be(b, i + 4, 4);
        if (fin > b.size()) return "pista truncada";
        // Notes started and not yet ended, keyed by channel and key, so the same key on two
        // channels is counted apart.
        std::map<int, int> sonando;
        double segundos = 0;
        // Running status: data bytes with no status byte in front of them reuse the last status.
        int estado = 0;
        bool terminada = false;
        // A variable-length quantity: 7-bit groups, the high bit meaning "more follows".
        auto variable = [&](uint32_t& v) {
            v = 0;
            do v = v << 7 | (uint8_t(b[i]) & 0x7F);
            while (uint8_t(b[i++]) & 0x80 && i < fin);
            return i < fin;
        };
        for (i += 8; i < fin && !terminada;) {
            uint32_t delta = 0, largo = 0;
            if (!variable(delta)) return "evento truncado";
            // Ticks to seconds: delta times microseconds per quarter, over ticks per quarter. At
            // the default tempo and a division of 480, 960 ticks make one second.
            segundos += delta * microsPorNegra / division / 1e6;
            // A byte with the high bit set is a new status and is consumed; otherwise the data
            // follows under the previous status.
            if (uint8_t(b[i]) & 0x80) estado = uint8_t(b[i++]);
            if (estado == 0xFF) {
                if (i + 1 >= fin) return "meta-evento truncado";
                const int tipo = uint8_t(b[i++]);
                if ((!variable(largo) && largo > 0) || largo > fin - i) return "meta-evento truncado";
                // Set tempo, meta type 0x51: three big-endian bytes of microseconds per quarter,
                // applied to the deltas that follow.
                if (tipo == 0x51 && largo == 3) microsPorNegra = Be(b, i, 3);
                // End of track, meta type 0x2F, stops the event loop; the check below requires it
                // to fall exactly at the track's end.
                terminada = tipo == 0x2F;
                i += largo;
            } else {
                // Program change and channel pressure carry one data byte; the other channel
                // messages carry two.
                const int clase = estado & 0xF0, datos = (clase == 0xC0 || clase == 0xD0) ? 1 : 2;
                // Refuses data that has no status yet, and system events other than meta-events.
                if (clase < 0x80 || clase == 0xF0 || i + datos > fin) return "evento desconocido o truncado";
                // The channel goes in the high byte and the key in the low one, so channel 1 with
                // key 60 becomes 0x13C.
                const int tecla = (estado & 0x0F) << 8 | uint8_t(b[i]);
                // A note-on with velocity 0 counts as a note-off, as the MIDI standard allows.
                if (clase == 0x90 && b[i + 1] != 0)
                    ++sonando[tecla], ++m.Notas;
                else if ((clase == 0x80 || clase == 0x90) && --sonando[tecla] < 0)
                    return "nota apagada sin encender";
                i += datos;
            }
        }
        // A track must end on its end-of-track event, with no bytes left over.
        if (!terminada || i != fin) return "pista sin fin de pista al final";
        for (auto [tecla, n] : sonando)
            if (n != 0) return "nota sin apagar";
        // The file's duration is that of its longest track.
        m.Segundos = std::max(m.Segundos, segundos);
    }
    return "";
}

class Sonidos : public testing::TestWithParam<Sonido> {};

TEST_P(Sonidos, CabeceraDuracionYNivel) {
    const Sonido& s = GetParam();
    std::string bytes;
    // TALVERA_BUILD is set at compile time to the directory where the build leaves the sounds.
    ASSERT_TRUE(LeerFichero(std::string(TALVERA_BUILD) + "/" + s.Fichero, bytes)) << s.Fichero;
    EXPECT_LT(bytes.size(), 512u * 1024);
    Medida m;
    // The extension picks the parser: only a lowercase .mid is read as MIDI, and anything else as
    // a wave.
    if (std::string(s.Fichero).ends_with(".mid")) {
        ASSERT_EQ(MedirMidi(bytes, m), "");
        EXPECT_GT(m.Notas, 10);
    } else {
        ASSERT_EQ(MedirOnda(bytes, m), "");
        EXPECT_LE(m.Pico, 29205);             // -1 dBFS
        EXPECT_GE(m.Pico, 8000);              // clearly audible
        EXPECT_LT(std::abs(m.Primera), 300);  // starts and ends without a click
        EXPECT_LT(std::abs(m.Ultima), 300);
    }
    EXPECT_GE(m.Segundos, s.MinSegundos);
    EXPECT_LE(m.Segundos, s.MaxSegundos);
}

// One instance per file, each with its own duration bounds in seconds.
INSTANTIATE_TEST_SUITE_P(Preguntas, Sonidos,
                         testing::Values(Sonido{"symphn5.WAV", 5, 20}, Sonido{"bravo.WAV", 0.5, 2},
                                         Sonido{"equiv.WAV", 0.5, 2}, Sonido{"RK.WAV", 2, 3.5},
                                         Sonido{"POMPAS.WAV", 4, 7}, Sonido{"ALEGRIA.WAV", 5, 8.5},
                                         Sonido{"auldst1.mid", 15, 40}, Sonido{"funebre.mid", 8, 30}),
                         [](const testing::TestParamInfo<Sonido>& i) {
                             // Test names cannot contain dots, so symphn5.WAV becomes symphn5_WAV.
                             std::string nombre = i.param.Fichero;
                             std::replace(nombre.begin(), nombre.end(), '.', '_');
                             return nombre;
                         });

}  // namespace
