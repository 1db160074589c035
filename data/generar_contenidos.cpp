// generar-contenidos: turns the readable course content into the files the program reads.
//   generar-contenidos mktest MKTEST.DAT capitulo01.txt … capitulo22.txt
//   generar-contenidos glosario glosario.dat terminos-1.txt [terminos-2.txt …]
// Any fault in a source, or in the question bank as a whole (ComprobarBanco), stops it with one
// line per fault and leaves the old file untouched.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "glossary/fuente_glosario.h"
#include "quiz/fuente_preguntas.h"
#include "shell/secuencial.h"

namespace {

// The bare file name of a path, passed to the source readers along with the text.
std::string NombreCorto(const std::string& ruta) { return std::filesystem::path(ruta).filename().string(); }

// An unreadable file adds one error line and returns false so the caller skips parsing it. The
// other files are still tried, so all faults are listed together.
bool Leer(const std::string& ruta, std::string& texto, std::vector<std::string>& errores) {
    if (LeerFichero(ruta, texto)) return true;
    errores.push_back(ruta + ": no se puede leer");
    return false;
}

bool GenerarMktest(const std::vector<std::string>& fuentes, std::string& bytes,
                   std::vector<std::string>& errores) {
    // Sources are taken by position: the k-th file is chapter k, so the count must be exactly
    // NumCapitulos.
    if (fuentes.size() != NumCapitulos) {
        errores.push_back("hacen falta 22 capítulos y hay " + std::to_string(fuentes.size()));
        return false;
    }
    std::vector<RegistroCapitulo> capitulos(NumCapitulos);
    for (int capitulo = 1; capitulo <= NumCapitulos; ++capitulo) {
        const std::string& ruta = fuentes[capitulo - 1];
        std::string texto;
        // Each readable chapter is parsed into its own slot. Errors accumulate, and parsing goes
        // on with the next chapter.
        if (Leer(ruta, texto, errores))
            LeerFuenteCapitulo(texto, capitulo, NombreCorto(ruta), capitulos[capitulo - 1], errores);
    }
    // ComprobarBanco runs only when every chapter was read and parsed without error. The output is
    // the chapters' encodings joined in chapter order.
    if (!errores.empty() || !ComprobarBanco(capitulos, errores)) return false;
    for (const RegistroCapitulo& registro : capitulos) bytes += CodificarCapitulo(registro);
    return true;
}

bool GenerarGlosario(const std::vector<std::string>& fuentes, std::string& bytes,
                     std::vector<std::string>& errores) {
    std::vector<EntradaGlosario> entradas;
    for (const std::string& ruta : fuentes) {
        std::string texto;
        if (Leer(ruta, texto, errores)) LeerFuenteGlosario(texto, NombreCorto(ruta), entradas, errores);
    }
    // An empty glossary is an error even when every source was read cleanly.
    if (entradas.empty()) errores.push_back("el glosario no tiene ningún término");
    // OrdenarGlosario runs even when errors already exist, so its faults are listed too. The
    // output is built only when there are no errors at all.
    if (!OrdenarGlosario(entradas, errores) || !errores.empty()) return false;
    std::vector<RegistroGlosario> registros;
    for (const EntradaGlosario& e : entradas) registros.push_back(e.Registro);
    bytes = CodificarGlosario(registros);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The mode, the output path and at least one source are required. Exit code 2 marks a usage
    // error; 1 marks a content or write failure.
    if (args.size() < 3 || (args[0] != "mktest" && args[0] != "glosario")) {
        std::cerr << "Uso: generar-contenidos mktest MKTEST.DAT CAPITULO01.txt … CAPITULO22.txt\n"
                     "     generar-contenidos glosario glosario.dat TERMINOS.txt…\n";
        return 2;
    }
    const std::string& salida = args[1];
    const std::vector<std::string> fuentes(args.begin() + 2, args.end());
    std::string bytes;
    std::vector<std::string> errores;
    const bool bien = args[0] == "mktest" ? GenerarMktest(fuentes, bytes, errores)
                                          : GenerarGlosario(fuentes, bytes, errores);
    // Collected errors are printed before the result is checked, so a failed run shows each fault.
    for (const std::string& e : errores) std::cerr << e << "\n";
    if (!bien) return 1;
    // The file is written only after every check passed; on any earlier failure the existing
    // output is left as it was.
    if (!GuardarAtomico(salida, bytes)) {
        std::cerr << salida << ": no se puede escribir\n";
        return 1;
    }
    return 0;
}
