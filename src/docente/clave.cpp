/*
 * Draws every student's data file, keeps its answers as the key, and writes the key as CSV and as
 * a printable table. It also reads the CSV back. Cabecera builds the header for both writing and
 * reading, so a written clave.csv passes the header check in LeerClaveCsv. LineaCsv and CamposCsv
 * are the quoting and splitting pair used for every CSV row.
 */
#include "docente/clave.h"

#include <algorithm>
#include <set>

#include "docente/lista_alumnos.h"
#include "contenidos/texto_contenido.h"

namespace {

// Cap on draws per student. Past it, the student gets an entry in Errores instead of a file.
constexpr int MaxIntentos = 1000;

std::vector<std::string> Cabecera(const Clave& clave) {
    std::vector<std::string> c = {"alumno", "fichero"};
    c.insert(c.end(), clave.Columnas.begin(), clave.Columnas.end());
    c.push_back("huella");
    return c;
}

// Characters shown, for laying out columns of UTF-8 text.
size_t Ancho(const std::string& texto) {
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). For example, "año" is 4
    // bytes but 3 characters.
    return size_t(std::count_if(texto.begin(), texto.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Rellenar(const std::string& texto, size_t ancho) {
    // `ancho` must not be less than Ancho(texto). ClaveTexto always passes the column's widest
    // cell plus 2.
    return texto + std::string(ancho - Ancho(texto), ' ');
}

}  // namespace

Reparto Repartir(const EjercicioDocente& ejercicio, const std::vector<std::string>& alumnos, uint64_t semilla,
                 const FuentesDocente& fuentes) {
    Reparto r;
    r.Tabla.Columnas = ejercicio.Columnas;
    std::set<std::string> huellas;
    for (const std::string& alumno : alumnos) {
        // Each student gets a generator seeded from the seed, the exercise name and the id. Every
        // redraw continues from that same generator.
        AzarDocente azar(semilla, ejercicio.Nombre, alumno);
        bool dado = false;
        for (int intento = 0; intento < MaxIntentos && !dado; ++intento) {
            std::string bytes = ejercicio.Generar(azar, fuentes);
            RespuestasFichero resp = ejercicio.Responder(bytes);
            // Short-circuiting means a fingerprint is claimed only by a drawing that is valid and
            // has no problem. insert reports false when another student already holds it, and the
            // student then draws again.
            if (!resp.Valido || !resp.Problema.empty() || !huellas.insert(resp.Huella).second) continue;
            // Ficheros and Tabla.Filas grow together, so index k of one matches index k of the
            // other. A student who got no data is absent from both.
            r.Ficheros.push_back(std::move(bytes));
            r.Tabla.Filas.push_back({alumno, alumno + "/" + ejercicio.Fichero, resp.Valores, resp.Huella});
            dado = true;
        }
        if (!dado) r.Errores.push_back("no se han podido obtener datos para el alumno «" + alumno + "».");
    }
    return r;
}

// Example: the field a"b is written as "a""b", and a;b as "a;b". Fields without ';', a quote, CR
// or LF are written as they stand.
std::string LineaCsv(const std::vector<std::string>& campos) {
    std::string linea;
    for (size_t k = 0; k < campos.size(); ++k) {
        if (k) linea += ';';
        const std::string& c = campos[k];
        if (c.find_first_of(";\"\r\n") == std::string::npos) {
            linea += c;
            continue;
        }
        linea += '"';
        for (char ch : c) linea += ch == '"' ? std::string("\"\"") : std::string(1, ch);
        linea += '"';
    }
    return linea + "\n";
}

// Starts with one empty field, so an empty line yields one empty field. A ';' outside quotes
// starts a new field, and a CR outside quotes is dropped. Example: x;"a;b" gives the fields x and
// a;b.
std::vector<std::string> CamposCsv(const std::string& linea) {
    std::vector<std::string> campos(1);
    bool comillas = false;
    for (size_t k = 0; k < linea.size(); ++k) {
        const char c = linea[k];
        // Inside quotes, a doubled quote adds one quote, and ++k skips its second character.
        if (comillas && c == '"' && k + 1 < linea.size() && linea[k + 1] == '"')
            campos.back() += linea[++k];
        else if (c == '"')
            comillas = !comillas;
        else if (c == ';' && !comillas)
            campos.emplace_back();
        else if (c != '\r' || comillas)
            campos.back() += c;
    }
    return campos;
}

std::string ClaveCsv(const Clave& clave) {
    std::string texto = LineaCsv(Cabecera(clave));
    for (const FilaClave& f : clave.Filas) {
        std::vector<std::string> campos = {f.Alumno, f.Fichero};
        campos.insert(campos.end(), f.Valores.begin(), f.Valores.end());
        campos.push_back(f.Huella);
        texto += LineaCsv(campos);
    }
    return texto;
}

// Lays out the header and every row with each column as wide as its widest cell plus two blanks.
// Trailing blanks are trimmed, and a row of dashes goes under the header. The fingerprint is left
// out of the text.
std::string ClaveTexto(const EjercicioDocente& ejercicio, const Clave& clave, uint64_t semilla) {
    std::vector<std::vector<std::string>> filas = {{"Alumno", "Fichero"}};
    filas[0].insert(filas[0].end(), clave.Columnas.begin(), clave.Columnas.end());
    for (const FilaClave& f : clave.Filas) {
        filas.push_back({f.Alumno, f.Fichero});
        filas.back().insert(filas.back().end(), f.Valores.begin(), f.Valores.end());
    }
    std::vector<size_t> ancho(filas[0].size(), 0);
    for (const auto& fila : filas)
        for (size_t c = 0; c < fila.size(); ++c) ancho[c] = std::max(ancho[c], Ancho(fila[c]));
    std::string texto =
        "CLAVE DEL EJERCICIO: " + std::string(ejercicio.Nombre) + "    SEMILLA: " + std::to_string(semilla) +
        "    ALUMNOS: " + std::to_string(clave.Filas.size()) + "\n" + ejercicio.Tarea + "\n\n";
    for (size_t k = 0; k < filas.size(); ++k) {
        std::string linea;
        for (size_t c = 0; c < filas[k].size(); ++c) linea += Rellenar(filas[k][c], ancho[c] + 2);
        texto += SinEspaciosFinales(linea) + "\n";
        if (k == 0) {
            std::string raya;
            for (size_t c = 0; c < ancho.size(); ++c) raya += std::string(ancho[c], '-') + "  ";
            texto += SinEspaciosFinales(raya) + "\n";
        }
    }
    return texto;
}

std::string LeerClaveCsv(const std::string& texto, const EjercicioDocente& ejercicio, Clave& clave) {
    // The key is reset first. On an error it holds only the rows read before the faulty line.
    clave = {};
    clave.Columnas = ejercicio.Columnas;
    const std::vector<std::string> lineas = LineasTexto(texto);
    // The header must match field by field, in order, including the exercise's own answer columns.
    if (lineas.empty() || CamposCsv(lineas[0]) != Cabecera(clave))
        return "línea 1: la cabecera no es la de una clave del ejercicio «" + std::string(ejercicio.Nombre) +
               "» (" + SinEspaciosFinales(LineaCsv(Cabecera(clave))) + ").";
    const size_t columnas = Cabecera(clave).size();
    for (size_t k = 1; k < lineas.size(); ++k) {
        // Blank lines are skipped. Messages number lines from 1, counting the header.
        if (SinEspacios(lineas[k]).empty()) continue;
        std::vector<std::string> c = CamposCsv(lineas[k]);
        if (c.size() != columnas)
            return "línea " + std::to_string(k + 1) + ": tiene " + std::to_string(c.size()) +
                   " campos; deben ser " + std::to_string(columnas) + ".";
        // The first two fields are the student and the file, the last is the fingerprint, and
        // those in between are the answers.
        clave.Filas.push_back({c[0], c[1], std::vector<std::string>(c.begin() + 2, c.end() - 1), c.back()});
    }
    return "";
}
