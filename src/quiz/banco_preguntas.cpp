/*
 * Reads and writes the fixed-length chapter records of the question bank. A record holds 10
 * question fields and then 40 answer fields of LargoTextoPregunta bytes each, followed by 10
 * two-byte correct-answer numbers: 50 × 200 + 20 = 10,020 bytes. LeerCapitulo finds record n by
 * its number and checks it against the file size before reading it. CodificarCapitulo builds the
 * same bytes from a record.
 */
#include "quiz/banco_preguntas.h"

#include "shell/cp1252.h"
#include "shell/secuencial.h"

namespace {

// The answers start after the ten question fields, at byte 2,000; the correct-answer numbers start
// after all fifty fields, at byte 10,000.
constexpr int InicioRespuestas = 10 * LargoTextoPregunta;
constexpr int InicioCorrectas = 50 * LargoTextoPregunta;

std::string Campo(const std::string& utf8) {
    std::string bytes = Utf8ACp1252(utf8);
    // resize pads a short text with spaces and cuts a long one, so every field is exactly 200
    // bytes.
    bytes.resize(LargoTextoPregunta, ' ');
    return bytes;
}

std::string Texto(const std::string& registro, int inicio) {
    return Cp1252AUtf8(registro.substr(inicio, LargoTextoPregunta));
}

}  // namespace

LecturaCapitulo LeerCapitulo(const std::string& ruta, int capitulo, RegistroCapitulo& registro) {
    std::ifstream f;
    if (!AbrirParaLeer(f, ruta)) return LecturaCapitulo::SinFichero;
    if (capitulo < 1) return LecturaCapitulo::SinRegistro;
    f.seekg(0, std::ios::end);
    const long long largo = f.tellg();
    // For chapter 3 the record starts at byte 20,040, so the file must be at least 30,060 bytes
    // long.
    const long long inicio = (long long)(capitulo - 1) * LargoRegistroCapitulo;
    if (largo < 0 || inicio + LargoRegistroCapitulo > largo) return LecturaCapitulo::SinRegistro;
    std::string bytes(LargoRegistroCapitulo, ' ');
    f.seekg(inicio);
    if (!f.read(bytes.data(), LargoRegistroCapitulo)) return LecturaCapitulo::SinRegistro;

    for (int i = 0; i < 10; ++i) registro.Pregunta[i] = Texto(bytes, i * LargoTextoPregunta);
    for (int i = 0; i < 40; ++i)
        registro.Respuesta[i] = Texto(bytes, InicioRespuestas + i * LargoTextoPregunta);
    for (int i = 0; i < 10; ++i) {
        const auto bajo = (unsigned char)bytes[InicioCorrectas + 2 * i];
        const auto alto = (unsigned char)bytes[InicioCorrectas + 2 * i + 1];
        // The low byte comes first; going through uint16_t makes 0xFFFF read back as -1, mirroring
        // how CodificarCapitulo splits the value.
        registro.Correcta[i] = (std::int16_t)(std::uint16_t)(bajo | alto << 8);
    }
    return LecturaCapitulo::Leido;
}

std::string CodificarCapitulo(const RegistroCapitulo& registro) {
    std::string bytes;
    bytes.reserve(LargoRegistroCapitulo);
    for (const std::string& p : registro.Pregunta) bytes += Campo(p);
    for (const std::string& r : registro.Respuesta) bytes += Campo(r);
    for (std::int16_t c : registro.Correcta) {
        const auto v = (std::uint16_t)c;
        bytes += (char)(v & 0xFF);
        bytes += (char)(v >> 8);
    }
    return bytes;
}
