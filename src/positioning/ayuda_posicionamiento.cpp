/*
 * Holds the help text of the positioning module as a fixed list of paragraphs, headings included,
 * and joins them into one string for the help window.
 */
#include "positioning/ayuda_posicionamiento.h"

namespace {

// Headings are paragraphs of their own, and the order here is the order shown.
const char* const Parrafos[] = {
    "1. DESCRIPCIÓN DEL PROGRAMA",
    "Este módulo muestra la posición relativa de varios productos o marcas, valorados según un conjunto "
    "de atributos, sobre unos ejes de coordenadas que se obtienen mediante el análisis de "
    "correspondencias. Las marcas y los atributos aparecen juntos en un mismo mapa de percepción: "
    "las marcas se representan con letras y los atributos con números.",
    "2. MODO DE OPERAR",
    "Indique el número de productos o marcas (de 3 a 8) y el de atributos (de 3 a 10). Con el botón "
    "[Denominar marcas y atributos] escriba sus nombres y pulse [Conforme].",
    "Valore después cada marca en cada atributo con un número entero del 1 al 9 como máximo; la tecla "
    "Intro pasa a la casilla siguiente.",
    "El botón [Obtener mapa] dibuja el mapa de posicionamiento. El botón [Ampliar] lo muestra a "
    "pantalla completa; para volver, haga clic sobre el mapa o pulse cualquier tecla. El botón "
    "[Coordenadas] muestra y oculta las coordenadas de las marcas y los atributos.",
    "Si cambia los datos y vuelve a obtener el mapa, verá cómo cambian las posiciones: es un análisis "
    "de sensibilidad. El botón [Imprimir] imprime la tabla de valoraciones y el mapa.",
    "Los datos pueden guardarse y recuperarse en ficheros con la extensión \"*.pos\".",
};

}  // namespace

std::string TextoAyudaPosicionamiento() {
    std::string texto;
    // Every paragraph, the last included, gets CR LF CR LF, so the text ends with an empty line.
    // For example, three paragraphs of 10 characters give 42 characters.
    for (const char* p : Parrafos) texto += std::string(p) + "\r\n\r\n";
    return texto;
}
