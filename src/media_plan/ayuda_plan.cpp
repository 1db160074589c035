/*
 * Builds the help text of the media-planning module from a fixed list of paragraphs, headings
 * included, separating them with blank lines so the help window shows each as its own block.
 */
#include "media_plan/ayuda_plan.h"

namespace {

// Headings are ordinary entries here: TextoAyudaPlan gives every entry the same separator, so a
// heading is simply a one-line paragraph.
const char* const Parrafos[] = {
    "1. DESCRIPCIÓN DEL PROGRAMA",
    "Este módulo reparte un presupuesto de publicidad entre varios medios o soportes publicitarios, "
    "como máximo 10, de forma que el número total de impactos conseguidos sea el mayor posible.",
    "Los datos mínimos de cada medio son su audiencia, en miles de impactos por inserción, y el coste "
    "de una inserción. Si se desea, puede fijarse para cada medio un número mínimo y un número máximo "
    "de inserciones.",
    "2. MODO DE OPERAR",
    "Indique el número de medios o soportes en la pantalla de presentación y pulse [CONTINUAR]. "
    "Escriba a continuación el presupuesto total disponible y, en cada fila, los datos del medio; el "
    "coste por mil impactos se calcula al pasar al campo siguiente.",
    "El botón [Procesar] calcula el número óptimo de inserciones en cada medio mediante la "
    "programación lineal entera, por el método de Gomory, y muestra la inversión y los impactos de "
    "cada medio y sus totales.",
    "El botón [Imprimir] imprime los resultados que aparecen en la pantalla. Los datos pueden "
    "guardarse y recuperarse en ficheros con la extensión \"*.plm\".",
};

}  // namespace

std::string TextoAyudaPlan() {
    std::string texto;
    // Every entry, including the last, is followed by CR LF CR LF, so the text always ends in a
    // blank line.
    for (const char* p : Parrafos) texto += std::string(p) + "\r\n\r\n";
    return texto;
}
