#pragma once
#include <array>
#include <cstdint>
#include <string>

// "MKTEST.DAT": one fixed-length record per chapter (record n holds chapter n), texts in
// Windows-1252 filled on the right with spaces, the correct answers as 16-bit little-endian.
constexpr int NumCapitulos = 22;
constexpr int PreguntasPorCapitulo = 10;
constexpr int LargoTextoPregunta = 200;
constexpr int LargoRegistroCapitulo = 10020;

struct RegistroCapitulo {
    std::array<std::string, 10> Pregunta;   // UTF-8, as stored (trailing spaces included)
    std::array<std::string, 40> Respuesta;  // answer a of question q is entry IndiceRespuesta(q, a)
    std::array<std::int16_t, 10> Correcta{};
};

// Answer a (1..4) of question q (1..10) in `Respuesta`.
constexpr int IndiceRespuesta(int q, int a) { return (a - 1) * 10 + (q - 1); }

enum class LecturaCapitulo { Leido, SinFichero, SinRegistro };

// Reads record `capitulo` by its number; a missing or short record is refused without reading
// outside the file.
LecturaCapitulo LeerCapitulo(const std::string& ruta, int capitulo, RegistroCapitulo& registro);

// The record's 10,020 bytes; a text longer than its field is cut.
std::string CodificarCapitulo(const RegistroCapitulo& registro);
