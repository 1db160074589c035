/*
 * Builds the help text of the tabulation module from a fixed list of paragraphs, where section
 * headings are paragraphs of their own. The paragraphs are kept in display order and joined into
 * one string for the help window.
 */
#include "tabulation/ayuda_tabulacion.h"

namespace {

// Each entry becomes one paragraph of the help window, in this order; headings such as the
// numbered section titles are separate entries so they stand on their own line.
const char* const Parrafos[] = {
    "1. DESCRIPCIÓN DEL PROGRAMA",
    "Este módulo permite diseñar una base de datos a partir de un cuestionario, entrar, editar y "
    "recuperar los datos, y obtener tabulaciones cruzadas de dos variables.",
    "La base de datos puede tener como máximo 20 variables (preguntas) y 2.000 casos. El fichero de "
    "ejemplo \"SEG.TAB\" contiene la muestra de 2.000 personas del módulo de segmentación del mercado.",
    "2. MODO DE OPERAR",
    "El programa tiene tres módulos, cada uno en una pestaña: diseño del cuestionario, entrada de datos y "
    "tabulación.",
    "En el diseño del cuestionario se indica el número de preguntas (hasta 20) y se escribe el texto de "
    "cada pregunta y el de sus respuestas alternativas, entre 2 y 9 por pregunta. Las respuestas se "
    "codifican con los números del 1 al 9.",
    "Los botones [Guardar] y [Abrir] guardan la base de datos en un fichero y la recuperan. El número de "
    "casos se fija con los botones situados debajo de la tabla de datos; en cada casilla se escribe el "
    "código de la respuesta.",
    "Para tabular, seleccione una variable fila y una variable columna en las dos listas, que son "
    "idénticas, y pulse [Tabular]. El botón [Cambiar fila/columna] intercambia las dos variables, "
    "[Imprimir tabla] envía la tabla al portapapeles, a la impresora o a un fichero, y [Nueva tabulación] "
    "permite obtener otra tabla.",
};

}  // namespace

std::string TextoAyudaTabulacion() {
    std::string texto;
    // Every paragraph, the last included, is followed by CR LF CR LF, so paragraphs are separated
    // by a blank line and the text ends with one; for entries "A" and "B" the result is
    // "A\r\n\r\nB\r\n\r\n".
    for (const char* p : Parrafos) texto += std::string(p) + "\r\n\r\n";
    return texto;
}
