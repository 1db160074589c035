/*
 * Holds the marketing simulator's help as a fixed list of paragraphs and joins them into the
 * single string that the help window shows. Each array entry is one paragraph. The title entry
 * carries its own CR LF between the heading and its underline, so the two show as separate lines
 * without a blank line between them. TextoAyudaSimulador appends CR LF CR LF after each paragraph,
 * the last one included, which gives the paragraph ending that MostrarAyuda expects.
 */
#include "simulator/ayuda_simulador.h"

namespace {

// The figures are prose, but where other shown code checks them they agree. PrecioMinimoA is
// 120000 internal units, which at 0.006 euros each is 720 euros; PrecioMinimoB, 90000, is 540
// euros. TextosCosteCompra steps at 1000, 2000, 3000, 4000 and 5000 units, as the discounts here
// do: 720 less 2 % is 705.6, shown as 706, and 720 less 10 % is 648. The 20-quarter limit matches
// MaxPeriodos.
const char* const Parrafos[] = {
    "SIMULADOR DE ESTRATEGIA DE MARKETING «RVA-03»\r\n"
    "=============================================",
    "1.  DESCRIPCION GENERAL.",
    "Usted dirige una empresa distribuidora de ordenadores personales, «Mi empresa», y toma sus decisiones "
    "trimestre a trimestre. Compite con dos empresas gestionadas por el programa: ALFA, que practica precios "
    "bajos, invierte poco en publicidad y vende sobre todo el modelo más barato, y OMEGA, que practica "
    "precios "
    "altos, invierte mucho en publicidad y vende sobre todo el modelo de gama alta.",
    "Se venden dos modelos de ordenador: el modelo A, para profesionales, con un precio orientativo de unos "
    "1.200 euros, y el modelo B, para principiantes, de unos 900 euros. Ningún precio puede fijarse por "
    "debajo "
    "del precio normal de compra (720 euros el modelo A y 540 euros el modelo B).",
    "Con un punto de venta, los precios orientativos y 30 mil euros de publicidad, en el primer trimestre "
    "pueden esperarse unas ventas de unas 200 unidades de cada modelo.",
    "La simulación dura como máximo 20 trimestres (5 años). Puede interrumpirse en cualquier momento y "
    "continuarse más adelante.",
    "2.  DECISIONES A TOMAR.",
    "En cada trimestre se toman ocho decisiones: contratar o no la previsión del índice de actividad del "
    "mercado, las unidades a comprar de los modelos A y B, los precios de venta de A y B, los puntos de "
    "venta "
    "a abrir (como máximo 2 por trimestre), los puntos de venta a cerrar y la inversión en publicidad, en "
    "euros.",
    "Compras: los precios base de compra son 720 euros el modelo A y 540 euros el modelo B (un 40 % por "
    "debajo del precio habitual de venta al público). Sobre la cantidad total comprada en el trimestre se "
    "aplican descuentos: hasta 1.000 unidades, ninguno; de 1.001 a 2.000, el 2 %; de 2.001 a 3.000, el 4 %; "
    "de 3.001 a 4.000, el 6 %; de 4.001 a 5.000, el 8 %; más de 5.000, el 10 %.",
    "Pedidos urgentes: la demanda que supere las compras más las existencias iniciales se atiende con un "
    "pedido urgente automático al precio normal más un 10 % (792 euros el modelo A y 594 euros el modelo B).",
    "Existencias: mantener el stock cuesta el 8 % del valor de las existencias al final del trimestre.",
    "Puntos de venta: siempre debe haber al menos uno abierto. Cada punto de venta tiene unos costes fijos "
    "de 30.000 euros por trimestre, y cada ordenador vendido unos costes variables de 90 euros. Las ventas "
    "crecen menos que proporcionalmente al número de puntos de venta.",
    "Índice de actividad del mercado: vale 100 en el trimestre anterior al comienzo de la simulación. Puede "
    "contratarse por 6.000 euros una previsión del índice del trimestre, que se desvía del índice real "
    "menos de un 5 %, por exceso o por defecto. La evolución del índice es distinta en cada simulación.",
    "3.  COMPORTAMIENTO DE LA DEMANDA.",
    "La demanda de cada empresa depende de los productos (con elasticidad cruzada entre los modelos A y B), "
    "del precio (el modelo B es más sensible al precio), del número de puntos de venta, de la publicidad "
    "(con "
    "saturación; el modelo A es más sensible a ella), del índice de actividad del mercado y de las acciones "
    "de los competidores.",
    "4. RESULTADOS DE LA SIMULACION.",
    "Tras cada trimestre se muestran las decisiones de las tres empresas, los resultados del período "
    "(movimientos de existencias, costes de los productos, cuenta de resultados, participación en el "
    "mercado, rentabilidad sobre ventas e índice de eficacia) y los resultados acumulados. Gana la empresa "
    "con el mayor índice de eficacia (ventas por beneficios) al final de la simulación.",
    "5. MODO DE OPERAR CON EL PROGRAMA.",
    "Inicio de una nueva simulación:",
    "Elija «Iniciar una nueva simulación» y pulse [CONTINUAR]. Escriba las decisiones del primer trimestre "
    "y pulse [CONTINUAR] para ver los resultados. Desde la pantalla de resultados, [Nuevas decisiones] pasa "
    "al trimestre siguiente e [Imprimir] envía el informe de cualquier trimestre a la impresora, al "
    "portapapeles o a un fichero.",
    "Continuación de una simulación anterior:",
    "Elija «Continuar una simulación anterior» y pulse [CONTINUAR]: se muestran los resultados del último "
    "trimestre simulado y puede seguirse con las decisiones del trimestre siguiente. Al salir de la pantalla "
    "de resultados se muestra el índice de eficacia acumulado de cada empresa y la ganadora.",
};

}  // namespace

// Paragraphs are appended in array order. For two entries "X" and "Y" the result is
// "X\r\n\r\nY\r\n\r\n". The help window later turns each CR LF into a single LF.
std::string TextoAyudaSimulador() {
    std::string texto;
    for (const char* p : Parrafos) texto += std::string(p) + "\r\n\r\n";
    return texto;
}
