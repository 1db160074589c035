/*
 * Reads the sample text into per-person records and per-variable category counts. It counts a
 * segment from a selection of category bits, and turns sample and segment counts into formatted
 * profile rows. LeerMuestra must succeed before Segmentar and Perfil have data to work on.
 */
#include "segmentation/segmentacion.h"

namespace {

constexpr const char* Fichero = "SEG.DAT";

// Names the file and the 1-based line that failed.
std::string NoValido(int linea, const std::string& motivo) {
    return std::string("El fichero ") + Fichero + " no es válido: la línea " + std::to_string(linea) + " " +
           motivo + ".";
}

int NumCategorias(int v) { return (int)VariablesMuestra()[v].Categorias.size(); }

}  // namespace

std::string MensajeSinMuestra() {
    return std::string("No se puede abrir el fichero ") + Fichero + " de la muestra.";
}

// The data is parsed into a local sample and moved into `muestra` only at the end, so on any
// failure the caller's sample is left untouched.
bool LeerMuestra(const std::string& bytes, Muestra& muestra, std::string& error) {
    Muestra leida;
    size_t inicio = 0;
    for (int linea = 1; linea <= NumPersonasMuestra; ++linea) {
        // Running out of data before line NumPersonasMuestra is an error; lines after it are never
        // read.
        if (inicio >= bytes.size()) {
            error = std::string("El fichero ") + Fichero + " está incompleto: falta la línea " +
                    std::to_string(linea) + " de las 2.000 de la muestra.";
            return false;
        }
        // A line ends at '\n' or at the end of the data. A trailing CR is dropped, so LF and CR LF
        // files read the same.
        size_t fin = bytes.find('\n', inicio);
        if (fin == std::string::npos) fin = bytes.size();
        size_t largo = fin - inicio;
        if (largo > 0 && bytes[fin - 1] == '\r') --largo;
        const size_t primero = inicio;
        // After the last line inicio can pass the end of the data; the check at the top of the
        // loop catches it.
        inicio = fin + 1;
        // Only the first eight characters are read; anything after them on the line is ignored.
        if (largo < NumVariablesMuestra) {
            error = NoValido(linea, "tiene menos de 8 códigos");
            return false;
        }
        auto& registro = leida.RegistroMuestra.emplace_back();
        for (int v = 0; v < NumVariablesMuestra; ++v) {
            // Each code is a single digit character: '3' gives 3. A non-digit gives a value
            // outside 1..NumCategorias and is rejected.
            const int codigo = bytes[primero + v] - '0';
            if (codigo < 1 || codigo > NumCategorias(v)) {
                error = NoValido(linea, "tiene un código no válido en la variable «" +
                                            VariablesMuestra()[v].Etiqueta + "»");
                return false;
            }
            registro[v] = (std::uint8_t)codigo;
            // Codes start at 1, so slot 0 of each count row stays zero.
            ++leida.FrecuenciaMuestra[v][codigo];
        }
    }
    muestra = std::move(leida);
    return true;
}

Segmento Muestra::Segmentar(const Seleccion& seleccion) const {
    // Only the variables with a selection restrict; a person must meet all of them.
    int activas[NumVariablesMuestra], numActivas = 0;
    // Only variables with some category selected are listed. With an empty selection the list is
    // empty and every person belongs, so the segment is the whole sample.
    for (int v = 0; v < NumVariablesMuestra; ++v)
        if (seleccion[v]) activas[numActivas++] = v;
    Segmento s;
    for (const auto& registro : RegistroMuestra) {
        bool pertenece = true;
        for (int i = 0; i < numActivas && pertenece; ++i)
            pertenece = (seleccion[activas[i]] >> registro[activas[i]]) & 1;
        if (!pertenece) continue;
        ++s.TamanoSegmento;
        // Members are counted under all eight variables, not only the selected ones.
        for (int v = 0; v < NumVariablesMuestra; ++v) ++s.FrecuenciaSegmento[v][registro[v]];
    }
    return s;
}

std::vector<FilaPerfil> Perfil(const Muestra& muestra, const Segmento& segmento, const Separadores& sep) {
    std::vector<FilaPerfil> filas;
    // The sample percentages divide by the records actually held.
    const double personas = (double)muestra.RegistroMuestra.size();
    for (int v = 0; v < NumVariablesMuestra; ++v) {
        const VariableMuestra& variable = VariablesMuestra()[v];
        for (int k = 1; k <= NumCategorias(v); ++k) {
            const int enMuestra = muestra.FrecuenciaMuestra[v][k];
            const int enSegmento = segmento.FrecuenciaSegmento[v][k];
            // An empty segment gives 0% rather than a division by zero.
            const double porcentaje =
                segmento.TamanoSegmento > 0 ? 100.0 * enSegmento / segmento.TamanoSegmento : 0;
            const double enMuestraPorcentaje = personas > 0 ? 100.0 * enMuestra / personas : 0;
            FilaPerfil f{variable.Etiqueta,
                         variable.Categorias[k - 1],
                         Formato(enMuestra, "#,### ", sep),
                         Formato(enMuestraPorcentaje, "##0.00 ", sep),
                         Formato(enSegmento, "#,##0 ", sep),
                         Formato(porcentaje, "##0.00 ", sep),
                         {},
                         0};
            // The index is computed only when the category occurs in the sample; otherwise it
            // stays blank with Desvio 0. Segment 30% over sample 20% gives 150, which is at or
            // above IndiceAlto, so Desvio is +1.
            if (enMuestraPorcentaje > 0) {
                const double indice = 100 * porcentaje / enMuestraPorcentaje;
                f.Indice = Formato(indice, "##0 ", sep);
                f.Desvio = indice >= IndiceAlto ? 1 : indice <= IndiceBajo ? -1 : 0;
            }
            filas.push_back(f);
        }
    }
    return filas;
}

std::string TextoTamano(int personas, const Separadores& sep) { return Formato(personas, "#,##0", sep); }
