/*
 * Marks handed-back files. Remitente finds the sender's id in the file's path, and the exercise's
 * Responder recomputes the answers and the data fingerprint. DuenoDatos finds whose key row has
 * that fingerprint, and Corregir writes one CSV row per file from these.
 */
#include "docente/correccion.h"

#include <cctype>

namespace {

bool Alfanumerico(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

// Whether `id` occurs in `ruta` with no letter or digit right before or after it.
bool Aparece(const std::string& ruta, const std::string& id) {
    // Searching again from p + 1 finds every occurrence. Example: id "12" in "a123/12/x" is
    // rejected at offset 1 because '3' follows, then accepted at offset 5, between slashes.
    for (size_t p = ruta.find(id); p != std::string::npos; p = ruta.find(id, p + 1)) {
        const size_t fin = p + id.size();
        if ((p == 0 || !Alfanumerico(ruta[p - 1])) && (fin == ruta.size() || !Alfanumerico(ruta[fin])))
            return true;
    }
    return false;
}

// Returns the first row with that fingerprint, or null. Repartir never gives two students the same
// one.
const FilaClave* DuenoDatos(const Clave& clave, const std::string& huella) {
    for (const FilaClave& f : clave.Filas)
        if (f.Huella == huella) return &f;
    return nullptr;
}

}  // namespace

std::string Remitente(const std::string& ruta, const Clave& clave) {
    std::string mejor;
    for (const FilaClave& f : clave.Filas)
        if (f.Alumno.size() > mejor.size() && Aparece(ruta, f.Alumno)) mejor = f.Alumno;
    return mejor;
}

std::string Corregir(const EjercicioDocente& ejercicio, const Clave& clave,
                     const std::vector<Entrega>& entregas) {
    std::vector<std::string> cabecera = {"entrega", "entregado_por", "datos_de", "estado"};
    cabecera.insert(cabecera.end(), ejercicio.Columnas.begin(), ejercicio.Columnas.end());
    cabecera.push_back("observaciones");
    std::string csv = LineaCsv(cabecera);
    for (const Entrega& e : entregas) {
        const std::string remitente = Remitente(e.Nombre, clave);
        std::string dueno, estado, observaciones;
        RespuestasFichero r;
        // An unreadable file has no answers, so its answer fields are written empty.
        if (!e.Bytes) {
            estado = "ilegible";
            observaciones = "no se puede abrir el fichero";
        } else {
            r = ejercicio.Responder(*e.Bytes);
            observaciones = r.Problema;
            // The fingerprint is looked up only for a valid file.
            const FilaClave* f = r.Valido ? DuenoDatos(clave, r.Huella) : nullptr;
            if (f) dueno = f->Alumno;
            // Checked in this order: damaged, then data of no known student, then no sender in the
            // path, then own data versus a copy.
            if (!r.Valido)
                estado = "dañado";
            else if (!f)
                estado = "desconocidos";
            else if (remitente.empty())
                estado = "sin_remitente";
            else
                estado = dueno == remitente ? "propios" : "copia";
        }
        std::vector<std::string> campos = {e.Ruta, remitente, dueno, estado};
        // Pads or cuts the answers to exactly one field per column, so every row matches the
        // header.
        r.Valores.resize(ejercicio.Columnas.size());
        campos.insert(campos.end(), r.Valores.begin(), r.Valores.end());
        campos.push_back(observaciones);
        csv += LineaCsv(campos);
    }
    return csv;
}
