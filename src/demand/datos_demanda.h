#pragma once
#include <string>
#include <vector>

// The observations of the demand window as typed: the texts of cells (i, 1) and (i, 2).
struct FilaDemanda {
    std::string X;
    std::string Q;
};

constexpr int MaxObservaciones = 100;

// What the demand data file ".dda" holds: the variable kind, the instrument name and the pairs.
struct DatosDemanda {
    bool OtroInstrumento = false;
    std::string Nombre;
    std::vector<FilaDemanda> Filas;
};

// The file as "&Guardar" writes it: Windows-1252, CR LF, the kind and the count in print style,
// the name line only for another instrument, then X and Q of each row in 14-character zones.
std::string EscribirDatosDemanda(const DatosDemanda& datos);

// A cell as it is saved: without blanks, and always a number the reader takes back with the value
// the computations read from the cell (an empty or malformed cell is saved as that value).
std::string TextoCeldaGuardada(const std::string& celda);

// What "&Abrir" managed to read, in order; a reading that fails stops there and keeps the rest.
struct LecturaDemanda {
    bool TipoLeido = false;
    bool OtroInstrumento = false;
    bool NombreLeido = false;
    std::string Nombre;
    int NumObservaciones = -1;  // -1 when the count was not read or is not 0 to 100
    std::vector<double> X, Q;   // the pairs read, in file order
    bool Completa = false;
};

LecturaDemanda LeerDatosDemanda(const std::string& bytesCp1252);

// The rows 1..n that "&Abrir" leaves in the table: the pairs read as plain numbers, the rest empty.
std::vector<FilaDemanda> FilasLeidas(const LecturaDemanda& l);
// The message for a file that ended before its last pair (the "incompleto" message), or "".
std::string AvisoLectura(const LecturaDemanda& l);
