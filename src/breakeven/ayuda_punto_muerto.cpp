/*
 * Builds the break-even module's help text from a fixed list of Spanish paragraphs. Section
 * headings are list entries of their own, and each entry is followed by a blank line in CRLF form.
 */
#include "breakeven/ayuda_punto_muerto.h"

namespace {

// Headings count as paragraphs, so they get the same spacing. The text keeps the order of this
// list.
const char* const Parrafos[] = {
    "1. DESCRIPCIÓN DEL PROGRAMA",
    "Este módulo representa gráficamente los ingresos y los costes de un producto y calcula su punto "
    "muerto o umbral de rentabilidad: la cantidad que hay que vender para que los ingresos cubran "
    "exactamente los costes totales, de modo que el beneficio es nulo.",
    "Permite además realizar un análisis de sensibilidad para ver cómo cambia el punto muerto cuando "
    "varían el precio o los costes.",
    "2. MODO DE OPERAR",
    "Los datos de entrada son el precio de venta unitario, el coste variable unitario y los costes "
    "fijos totales, en euros y sin decimales. El precio debe ser mayor que el coste variable y los "
    "costes fijos mayores que 0.",
    "Al pulsar [CALCULAR] el programa obtiene el punto muerto (en unidades) y representa "
    "gráficamente los ingresos, los costes fijos, los costes totales y los beneficios para varias "
    "cantidades vendidas. La tabla muestra esos valores para nueve cantidades, desde 0 hasta el "
    "doble del punto muerto; la fila del punto muerto aparece resaltada.",
    "Cualquiera de los datos de entrada puede modificarse para ver su efecto sobre el punto muerto, "
    "los ingresos y los beneficios. El botón [ANÁLISIS DE SENSIBILIDAD] permite variar el precio, el "
    "coste variable y los costes fijos entre -100 % y +100 % de sus valores y ver a cada paso el "
    "nuevo punto muerto, la tabla y el gráfico. [Cerrar] vuelve a la entrada de datos.",
    "[Imprimir] imprime la pantalla en la impresora predeterminada.",
};

}  // namespace

std::string TextoAyudaPuntoMuerto() {
    std::string texto;
    // Every entry, the last one too, gets two CRLF pairs, so the text always ends with a blank
    // line.
    for (const char* p : Parrafos) texto += std::string(p) + "\r\n\r\n";
    return texto;
}
