#pragma once
#include <fstream>
#include <string>

// Sequential text files as the exercises write them: Windows-1252, CR LF line ends, numbers in
// the print style (a blank or "-" before, a blank after) and 14-character print zones.
class EscritorSecuencial {
public:
    static constexpr int AnchoZona = 14;

    EscritorSecuencial& Texto(const std::string& utf8);
    EscritorSecuencial& TextoEntreComillas(const std::string& utf8);
    EscritorSecuencial& Numero(double valor);
    // Blanks up to the start of the next print zone (always at least one).
    EscritorSecuencial& Zona();
    EscritorSecuencial& FinLinea();
    const std::string& Contenido() const { return bytes_; }

private:
    std::string bytes_;
    int columna_ = 0;
};

// Reads values in order, skipping blanks and line ends: a quoted value to its closing quote, an
// unquoted one to a comma or the line end (a number also ends at a blank). Every call reports
// whether it read a well-formed item; once one fails, the reader stays failed.
class LectorSecuencial {
public:
    explicit LectorSecuencial(std::string bytesCp1252);

    bool LeerNumero(double& valor);
    bool LeerTexto(std::string& utf8);
    // The rest of the current line, as it stands (for fixed-width lines).
    bool LeerLinea(std::string& utf8);
    bool Fallo() const { return fallo_; }
    bool Fin() const;

private:
    void SaltarBlancos(bool tambienFinesDeLinea);
    void SaltarSeparador();
    bool Fallar();

    std::string b_;
    size_t pos_ = 0;
    bool fallo_ = false;
};

// Opens a file for reading as bytes; false when it cannot be opened or is a folder.
bool AbrirParaLeer(std::ifstream& f, const std::string& ruta);
// Reads a whole file; false when it cannot be opened or read.
bool LeerFichero(const std::string& ruta, std::string& bytes);
// Writes a whole file through a temporary file renamed over the old one, so a failed save
// leaves the previous file intact; `error`, when given, receives the errno of the failure.
bool GuardarAtomico(const std::string& ruta, const std::string& bytes, int* error = nullptr);

// What a window says of a file that ended before all it announced, the part read being kept:
// "El fichero está incompleto: se han leído 5 de 12 casos." (`cosas` names what was counted).
std::string MensajeIncompleto(int leidos, int total, const std::string& cosas);
// The same for a file whose counts could not be read (missing or out of range).
std::string MensajeIncompleto();
