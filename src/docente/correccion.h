#pragma once
#include <optional>
#include <string>
#include <vector>

#include "docente/clave.h"

// Marking what students hand back: whose data each file holds (by its content, whatever its
// name), whether that is the data of the student who handed it in, and the file's answers.

struct Entrega {
    std::string Ruta;
    std::optional<std::string> Bytes;  // empty when the file could not be read
    // Where the student's id is looked for: the path as given, or below the folder given.
    std::string Nombre = Ruta;
};

// The student who handed a file in: the longest id of the key that appears in its path as a
// whole word (not inside a longer run of letters and digits), or "" when none does.
std::string Remitente(const std::string& ruta, const Clave& clave);

// One CSV row per file: entrega;entregado_por;datos_de;estado;<answers>;observaciones, where
// estado is "propios", "copia" (another student's data), "sin_remitente" (the key's data, but
// no id in the path), "desconocidos" (data of no student of the key), "dañado" or "ilegible".
std::string Corregir(const EjercicioDocente& ejercicio, const Clave& clave,
                     const std::vector<Entrega>& entregas);
