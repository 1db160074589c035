/*
 * A command-line lookup in a glossary file. Given exactly two arguments, it opens the file, reads
 * the record BuscarTermino picks for the text, and prints its term and definition without trailing
 * spaces. A file with no records prints nothing and still exits successfully.
 */
#include "glossary/calc_glossary.h"

#include <ostream>

#include "glossary/glosario.h"
#include "contenidos/texto_contenido.h"

int CalcGlosario(const Argumentos& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 2) return ErrorUso(err, "uso: glosario glosario.dat TEXTO");
    FicheroGlosario fichero(args[0]);
    if (!fichero.Abierto()) return ErrorUso(err, "no se puede abrir el fichero «" + args[0] + "».");
    RegistroGlosario registro;
    // An empty glossary selects nothing, as the window's empty list does.
    if (!fichero.Leer(BuscarTermino(fichero, args[1]), registro)) return SalidaBien;
    out << SinEspaciosFinales(registro.Termino) << "\n" << SinEspaciosFinales(registro.Definicion) << "\n";
    return SalidaBien;
}
