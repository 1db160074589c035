/*
 * Runs the segmentation from the command line. The first argument names the sample file, and each
 * following "v:k" argument adds category k of variable v to the selection. The sample is read, the
 * segment is recounted, and the profile is written row by row as a table with a closing TOTAL row.
 * The optional "--indice" flag adds the index column.
 */
#include "segmentation/calc_segmentacion.h"

#include <algorithm>
#include <ostream>

#include "segmentation/segmentacion.h"

namespace {

constexpr const char* Uso = "uso: segmentacion SEG.DAT [VARIABLE:CATEGORIA ...] [--indice]";

// "v:k" with v a variable 1..8 and k one of its category codes.
bool LeerCategoria(const std::string& texto, int& v, int& k) {
    // Only one digit is allowed on each side of the colon: "3:2" gives v = 3, k = 2, while "10:1"
    // has four characters and is rejected.
    if (texto.size() != 3 || texto[1] != ':') return false;
    v = texto[0] - '0';
    k = texto[2] - '0';
    return v >= 1 && v <= NumVariablesMuestra && k >= 1 &&
           k <= (int)VariablesMuestra()[v - 1].Categorias.size();
}

}  // namespace

int CalcSegmentacion(const Argumentos& argumentos, std::ostream& out, std::ostream& err) {
    Argumentos args = argumentos;
    // The flag is removed before anything else, so it may appear anywhere and is never taken for
    // the file or a category; a repeated flag is removed every time.
    const bool indice = std::erase(args, "--indice") > 0;
    std::vector<std::string> cabecera{"Variable", "Categoría", "Muestra", "% muestra", "Segmento", "% segmento"};
    if (indice) cabecera.push_back("Índice");
    SalidaTabla tabla(args, out, err, cabecera);
    // With no arguments left there is no file name to read.
    if (args.empty()) return ErrorUso(err, Uso);
    Seleccion seleccion{};
    for (size_t i = 1; i < args.size(); ++i) {
        int v, k;
        if (!LeerCategoria(args[i], v, k))
            return ErrorUso(err, "categoría «" + args[i] + "» desconocida (" + Uso + ").");
        // Code k sets bit k: "2:3" sets bit 3 (0x08) of variable 2's byte. Giving the same
        // category twice sets the same bit again and changes nothing.
        seleccion[v - 1] |= (std::uint8_t)(1 << k);
    }
    std::string bytes, error;
    if (!AbrirFichero(args[0], bytes, err)) return SalidaError;
    Muestra muestra;
    // A file that opens but does not hold a valid sample is reported as a message with exit code
    // SalidaMensaje, apart from the open failure's SalidaError.
    if (!LeerMuestra(bytes, muestra, error)) {
        Mensaje(tabla.Texto(), error);
        return SalidaMensaje;
    }
    const Segmento segmento = muestra.Segmentar(seleccion);
    const Separadores sep;
    for (const FilaPerfil& f : Perfil(muestra, segmento, sep)) {
        std::vector<std::string> fila{f.Variable,       f.Categoria,      f.NumeroMuestra,
                                      f.PorcentajeMuestra, f.NumeroSegmento, f.PorcentajeSegmento};
        if (indice) fila.push_back(f.Indice);
        tabla.Fila(fila);
    }
    // The sample total is the constant NumPersonasMuestra; a successful LeerMuestra has read
    // exactly that many records.
    tabla.Fila({"TOTAL", TextoTamano(NumPersonasMuestra, sep), TextoTamano(segmento.TamanoSegmento, sep)});
    tabla.Fin();
    return SalidaBien;
}
