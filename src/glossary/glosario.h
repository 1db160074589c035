#pragma once
#include <fstream>
#include <string>
#include <vector>

// "glosario.dat": fixed-length records numbered from 1, each a term and its definition in
// Windows-1252 filled on the right with spaces, in ascending order of ClaveTermino.
constexpr int LargoTermino = 60;
constexpr int LargoDefinicion = 740;
constexpr int LargoRegistroGlosario = LargoTermino + LargoDefinicion;

struct RegistroGlosario {
    std::string Termino;     // UTF-8, as stored (trailing spaces included)
    std::string Definicion;  // UTF-8, as stored
};

// Windows-1252 upper case, accented letters included (á → Á).
std::string MayusculasCp1252(const std::string& bytes);
// The Windows-1252 text as a Spanish dictionary compares it at first sight, one byte a character:
// letters without accents or case, ñ between n and o, other characters in their code order.
std::string ClaveLetras(const std::string& bytes);
// What the records are ordered by, in Spanish dictionary order: the term's letters (ClaveLetras),
// then, between terms with the same letters, the term in upper case, so that a letter without an
// accent comes before the accented one ("Indice" before "Índice"). Terms that differ only in case
// have the same key.
std::string ClaveTermino(const std::string& terminoUtf8);

// The glossary file, kept open while it is in use and read one record at a time.
class FicheroGlosario {
public:
    explicit FicheroGlosario(const std::string& ruta);
    bool Abierto() const { return abierto_; }
    // The file's length over the record length, rounded halves to even; an incomplete last
    // record that this counts reads as if padded with spaces.
    int NumTerminos() const { return numTerminos_; }
    // Reads record r; false (nothing read) when r is outside 1..NumTerminos.
    bool Leer(int r, RegistroGlosario& registro);

private:
    std::ifstream f_;
    bool abierto_ = false;
    long long largo_ = 0;
    int numTerminos_ = 0;
};

// The record selected when `texto` is typed in the search box: the first term whose beginning is
// not less than the trimmed text, both compared by ClaveLetras (so "etica" finds "Ética"); the last
// term when every term is less; 0 when the file holds no record.
int BuscarTermino(FicheroGlosario& fichero, const std::string& texto);

// The whole file's bytes for records already in order; a text longer than its field is cut.
std::string CodificarGlosario(const std::vector<RegistroGlosario>& registros);
