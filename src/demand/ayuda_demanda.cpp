/*
 * Builds the help text of the demand window by joining a fixed list of Spanish paragraphs in array
 * order. Each paragraph is followed by a blank line, so the text shows as separate blocks in the
 * help window.
 */
#include "demand/ayuda_demanda.h"

namespace {

// The paragraphs in display order. Numbered headings are paragraphs of their own, so they get the
// same spacing as body text.
const char* const Parrafos[] = {
    "1. DESCRIPCION DEL PROGRAMA",
    "Este módulo relaciona la cantidad demandada de un producto con una variable explicativa: el "
    "precio, la publicidad u otro instrumento comercial. La relación entre ambas se muestra en un "
    "gráfico.",
    "El programa permite también analizar los ingresos, los costes y los beneficios que se obtienen "
    "con distintos precios y costes, y ajustar los datos observados a una de ocho funciones de "
    "demanda para construir un modelo de la demanda.",
    "2. MODO DE OPERAR",
    "Elija en primer lugar el tipo de variable explicativa. Si no es el precio, marque \"Otro "
    "instrumento comercial\" y escriba su nombre en el recuadro correspondiente.",
    "Antes de introducir los datos, fije con la barra de desplazamiento el número de pares de "
    "observaciones (como máximo 100). Escriba después en la tabla los valores de la variable (X) y de "
    "la demanda real (Q). Se necesitan al menos dos pares de observaciones.",
    "El análisis que se realiza por defecto es la estimación de la demanda. Al elegir una de las ocho "
    "funciones se representan gráficamente la demanda observada (Q) y la estimada (E), y encima del "
    "gráfico aparecen los coeficientes de la función y el coeficiente R2, un valor entre 0 y 1 que "
    "mide la bondad del ajuste. Las funciones exponencial modificada, logística y de Gompertz "
    "necesitan además el potencial del mercado.",
    "El programa no ajusta una función cuando los datos no lo permiten, y lo indica con un mensaje: la "
    "función cuadrática necesita al menos 3 observaciones, con 3 valores distintos de X; las funciones "
    "exponencial modificada, logística y de Gompertz, un potencial mayor que la mayor demanda observada "
    "(Q); las funciones logarítmica y de potencia, valores de X mayores que 0; y las funciones de "
    "potencia, exponencial, logística y de Gompertz, demandas (Q) mayores que 0.",
    "La opción \"Funciones de ingresos, costes y beneficios\" calcula los ingresos, los costes y los "
    "beneficios de cada observación. Para ello hay que indicar el coste de producción variable "
    "unitario y, cuando la variable explicativa no es el precio, también el precio de venta unitario.",
    "[Actualizar gráfica] vuelve a dibujar el gráfico con los datos de la tabla.",
    "[Ampliar gráfica] muestra el gráfico en toda la ventana. Para volver, haga clic sobre el gráfico o "
    "pulse cualquier tecla.",
    "[Imprimir] imprime la pantalla en la impresora predeterminada.",
    "[Guardar] y [Abrir] almacenan los datos en un fichero y los recuperan.",
};

}  // namespace

std::string TextoAyudaDemanda() {
    std::string texto;
    // Every paragraph gets CR LF CR LF appended, the last one included, so the text always ends in
    // a blank line. The range-for needs no count because the array's size is known at compile
    // time.
    for (const char* p : Parrafos) texto += std::string(p) + "\r\n\r\n";
    return texto;
}
