/*
 * Holds the transport module's help text as a list of paragraphs and joins them into one string
 * for the help window. Headings and body text are entries of the same list, so the order of the
 * array is the order on screen. Each entry becomes one paragraph, set off from the next by a blank
 * line.
 */
#include "transport/ayuda_transporte.h"

namespace {

// Adjacent string literals inside one entry join into a single paragraph; only a comma starts a
// new entry.
const char* const Parrafos[] = {
    "1. DESCRIPCIÓN DEL PROGRAMA",
    "Este módulo busca las rutas óptimas, las que hacen mínimo el coste de transportar los productos "
    "desde los puntos de origen (O1, O2, ...) hasta los puntos de destino (D1, D2, ...).",
    "Es el llamado problema del transporte, un caso especial de la programación lineal. La primera "
    "solución se obtiene por el método de la esquina noroeste y la solución óptima, paso a paso, por el "
    "método del salto de piedra en piedra (stepping-stone).",
    "2. MODO DE OPERAR",
    "En la pantalla de presentación elija el caso de demostración, un problema ya planteado con 4 "
    "puntos de origen y 5 de destino cuyos datos no pueden modificarse, o el planteamiento de un caso "
    "nuevo.",
    "En un caso nuevo, indique el número de puntos de origen (de 2 a 4) y el de puntos de destino (de 2 "
    "a 5), las unidades disponibles en cada punto de origen y la cantidad demandada en cada punto de "
    "destino, en números enteros. La oferta total debe ser igual a la demanda total.",
    "Escriba a continuación, en cada casilla, el coste de transportar una unidad desde el punto de origen "
    "al de destino. Cada pulsación del botón [CONTINUAR] muestra una nueva solución, con su coste total, "
    "hasta llegar a la óptima.",
    "Mientras la solución no es la óptima, la línea de mensajes indica cómo mejorarla. \"Mejora posible: "
    "pasar N unidades por la casilla i:j\" significa que conviene enviar N unidades desde el origen i "
    "hasta el destino j, una ruta que la solución no utiliza, y reajustar los demás envíos para que se "
    "sigan cumpliendo la oferta y la demanda; con ello baja el coste total. La siguiente pulsación de "
    "[CONTINUAR] muestra la solución mejorada.",
    "Cuando ninguna ruta sin utilizar puede reducir el coste total aparece \"SOLUCION OPTIMA\": la "
    "solución de la pantalla es la de menor coste y el cálculo ha terminado.",
    "El botón [Imprimir] imprime los resultados que aparecen en la pantalla. Los datos pueden guardarse "
    "y recuperarse en ficheros con la extensión \"*.tte\".",
};

}  // namespace

std::string TextoAyudaTransporte() {
    std::string texto;
    // Every paragraph, the last one included, is followed by two CR LF pairs, so the text ends in
    // a blank line.
    for (const char* p : Parrafos) texto += std::string(p) + "\r\n\r\n";
    return texto;
}
