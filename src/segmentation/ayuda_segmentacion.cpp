/*
 * Builds the help text of the segmentation module from a fixed list of Spanish paragraphs. The
 * paragraphs are joined in order, and each one ends in CR LF CR LF.
 */
#include "segmentation/ayuda_segmentacion.h"

namespace {

// Section headings are entries of their own, so each heading is also followed by the blank-line
// separator.
const char* const Parrafos[] = {
    "1. DESCRIPCION DEL PROGRAMA",
    "Este módulo permite segmentar un mercado a partir de una muestra de 2.000 personas, descritas por "
    "5 variables de clasificación (región, edad, sexo, clase social y nivel de estudios) y por 3 variables "
    "de uso o posesión de productos: A (un servicio financiero), B (un bien de consumo duradero) y C (un "
    "bien inmueble).",
    "Los datos no proceden de una encuesta real: son una muestra simulada de 2.000 personas, construida "
    "para que se comporte como una encuesta de consumidores, y solo deben utilizarse con fines docentes.",
    "2. MODO DE OPERAR",
    "Para definir un segmento, pulse sobre las categorías de las variables que lo caracterizan. Una "
    "segunda pulsación sobre una categoría ya marcada la desmarca. También puede recorrer las listas con "
    "el tabulador y las flechas, y marcar o desmarcar la categoría señalada con Intro o con la barra "
    "espaciadora.",
    "Las categorías marcadas dentro de una misma variable son alternativas: basta con que la persona "
    "cumpla una de ellas. Las categorías marcadas en variables distintas deben cumplirse todas a la vez.",
    "Cada pulsación muestra el perfil completo del segmento: el número de personas y el porcentaje de "
    "cada categoría de todas las variables, junto a los de la muestra total, para poder compararlos.",
    "El botón [Imprimir] imprime una copia de la pantalla en la impresora predeterminada.",
};

}  // namespace

std::string TextoAyudaSegmentacion() {
    std::string texto;
    // Every paragraph gets the separator, the last one included, so the text always ends in CR LF
    // CR LF.
    for (const char* p : Parrafos) texto += std::string(p) + "\r\n\r\n";
    return texto;
}
