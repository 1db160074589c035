#pragma once
#include <string>
#include <vector>

// A class list: one student a line, the first field (up to ";", "," or a tab) the student's id.
// Blank lines and lines starting with "#" are skipped; the first line may be a header whose first
// field is a usual column name ("alumno", "id", "dni", "usuario", ...). An id becomes a folder
// name, so it is 1 to 40 characters among letters, digits, ".", "_", "-" and "@", not starting
// with "." or "-".
struct ListaAlumnos {
    std::vector<std::string> Alumnos;  // in list order
    std::vector<std::string> Errores;  // "línea N: ..." one per refused line
};
ListaAlumnos LeerListaAlumnos(const std::string& texto);

// Whether a text may be a student's id.
bool IdentificadorValido(const std::string& id);

// The lines of a text a teacher wrote, without the byte-order mark that editors and spreadsheets
// may put first.
std::vector<std::string> LineasTexto(const std::string& texto);
