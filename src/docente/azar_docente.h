#pragma once
#include <cstdint>
#include <string>

// The teacher's generator: the same seed and student id give the same numbers on every machine.
// Its state starts as SplitMix64 of the seed mixed with the 64-bit FNV-1a hash of the exercise
// and the id, and every draw is the next SplitMix64 output; no library distribution is used,
// since their output changes between standard library versions.
class AzarDocente {
public:
    AzarDocente(uint64_t semilla, const std::string& ejercicio, const std::string& alumno);

    uint64_t Siguiente();
    // A whole number from `desde` to `hasta`, both included.
    int Entero(int desde, int hasta);
    // A real number in [0, 1).
    double Real();

private:
    uint64_t estado_;
};

// The 64-bit FNV-1a hash of a text.
uint64_t HashTexto(const std::string& texto);
// A hash as 16 hexadecimal digits.
std::string HashHex(uint64_t valor);
