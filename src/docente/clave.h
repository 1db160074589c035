#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "docente/ejercicios_docente.h"

// The class's key: each student's data file drawn from the seed and the student's id, and the
// answers of that file. Written as clave.csv (";"-separated, header row, UTF-8) and clave.txt
// (the same laid out for printing).

struct FilaClave {
    std::string Alumno;
    std::string Fichero;  // the data file, relative to the key's folder: "<id>/datos.dda"
    std::vector<std::string> Valores;
    std::string Huella;  // the data's fingerprint, which tells whose data a handed-back file holds
};

struct Clave {
    std::vector<std::string> Columnas;  // the exercise's answer columns
    std::vector<FilaClave> Filas;
};

// Every student's data file and the key. A drawing whose answers cannot be computed, or whose
// data another student already has, is drawn again from the same generator, so the same seed
// and id give the same file. `Errores` says which students could not be given data.
struct Reparto {
    std::vector<std::string> Ficheros;  // bytes, in the order of the students
    Clave Tabla;
    std::vector<std::string> Errores;
};
Reparto Repartir(const EjercicioDocente& ejercicio, const std::vector<std::string>& alumnos, uint64_t semilla,
                 const FuentesDocente& fuentes);

std::string ClaveCsv(const Clave& clave);
std::string ClaveTexto(const EjercicioDocente& ejercicio, const Clave& clave, uint64_t semilla);

// Reads a clave.csv of `ejercicio`; "" when it is read, otherwise the fault with its line.
std::string LeerClaveCsv(const std::string& texto, const EjercicioDocente& ejercicio, Clave& clave);

// CSV with ";": a field holding ";", a quote or a line end goes between quotes.
std::string LineaCsv(const std::vector<std::string>& campos);
std::vector<std::string> CamposCsv(const std::string& linea);
