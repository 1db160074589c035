#pragma once
#include <array>
#include <string>
#include <vector>

// The rating table of the positioning exercise and its ".pos" file. Texts are UTF-8.

constexpr int MinMarcas = 3, MaxMarcas = 8;
constexpr int MinAtributos = 3, MaxAtributos = 10;

inline const char* const FiltroPosicionamiento = "Posicionamiento  (*.pos) |*.pos";
inline const char* const TextoEsquina = "              MARCAS                                ATRIBUTOS";

// Brand i (1-based) is also known by its letter "A".."H"; attribute j by its number.
std::string LetraMarca(int i);

// Counts, names and ratings. Names beyond the counts are kept; Valoracion[j - 1][i - 1] is the
// text of the cell of attribute j, brand i, exactly as the grid holds it.
struct TablaPosicionamiento {
    int NumMarcas = MinMarcas;
    int NumAtributos = MinAtributos;
    std::array<std::string, MaxMarcas> NombreMarca;
    std::array<std::string, MaxAtributos> NombreAtributo;
    std::vector<std::vector<std::string>> Valoracion;

    const std::string& Celda(int j, int i) const;  // "" outside what is stored
};

// Rating entry: of the printable keys only the digits 1 to 9 get into a rating cell; control
// keys and the space pass.
bool TeclaValoracion(int codigo);
inline const char* const MensajeUnDigito = "Solo se pueden introducir códigos de un dígito (del 1 al 9)";
// The cell Enter moves to from (fila, col): the next brand, then the next attribute's first
// brand, and from the last cell back to the first.
struct Celda {
    int Fila, Col;
    bool operator==(const Celda&) const = default;
};
Celda SiguienteCelda(Celda actual, int numMarcas, int numAtributos);

// The demonstration case: 4 soaps rated on 8 attributes.
const TablaPosicionamiento& DemostracionPosicionamiento();

// A ".pos" file as far as it could be read. A count outside its range refuses the whole file
// (Error holds the message); any other fault ends the reading where it happens.
struct LecturaPosicionamiento {
    std::string Error;
    int NumMarcas = 0, NumAtributos = 0;  // 0 = not read
    std::vector<std::string> NombreMarca;
    std::vector<std::string> NombreAtributo;
    std::vector<std::vector<std::string>> Valoracion;  // one row per attribute name read
    bool Completa = false;
};
LecturaPosicionamiento LeerPosicionamiento(const std::string& bytesCp1252);
// The message for a file that ended before its last rating (the "incompleto" message), or "".
std::string AvisoLectura(const LecturaPosicionamiento& l);
// The table that opening a file leaves in the window: counts, names and the ratings read.
TablaPosicionamiento TablaLeida(const LecturaPosicionamiento& l);

// The file of the first NumMarcas brands and NumAtributos attributes: Windows-1252, CR LF lines.
// A double quote inside a name, which the format cannot carry, is written as an apostrophe.
std::string EscribirPosicionamiento(const TablaPosicionamiento& t);
