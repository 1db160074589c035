/*
 * Paints the detailed map's display list on a canvas. MapaDetallado places every element, using
 * the canvas's own text measure for a font reduced to 0.8 of the current size. Each element kind
 * is then drawn in turn: markers with a 2-unit pen, guides and frames with a 1-unit pen, and texts
 * in the colour of the brand or attribute. The caller's font is restored at the end.
 */
#include "positioning/pintar_mapa_detallado.h"

#include "shell/lienzo.h"
#include "shell/regional.h"
#include "shell/rotulos.h"

namespace {

const QColor ColorMarca(Qt::white), ColorAtributo(150, 225, 255), FondoLeyenda(120, 0, 0);

void Marcador(Lienzo* l, bool marca, double x, double y) {
    // Markers are drawn smaller than the RadioMarcador that MapaDetallado reserves around them. A
    // brand's square is given left, top, right, bottom, with top above bottom because y grows
    // upward.
    const double r = RadioMarcador * 0.7;
    if (marca)
        l->CajaRellena(x - r, y + r, x + r, y - r, ColorMarca);
    else
        l->Circulo(x, y, r, ColorAtributo);
}

}  // namespace

void PintarMapaDetallado(Lienzo* l, const ResultadoAnalisis& r, const TablaPosicionamiento& nombres) {
    // Whole names need a smaller letter than the single characters of the plain map.
    const QFont letra = l->Fuente();
    l->FijarTamanoLetra(letra.pointSizeF() * 0.8);
    const MedidaMapa medida = [l](const std::string& texto) {
        // Texts are converted from UTF-8 before measuring, so the widths match what Escribir later
        // draws.
        return std::pair{l->AnchoTexto(DeUtf8(texto)), l->AltoTexto(DeUtf8(texto))};
    };
    using Tipo = ElementoDetallado::Tipo;
    for (const ElementoDetallado& e : MapaDetallado(r, nombres, SeparadoresSistema(), medida)) {
        const QColor color = e.Marca ? ColorMarca : ColorAtributo;
        switch (e.Forma) {
            case Tipo::Marca:
            case Tipo::Atributo:
                l->FijarGrosor(2);
                Marcador(l, e.Forma == Tipo::Marca, e.X, e.Y);
                break;
            case Tipo::Guia:
                l->FijarGrosor(1);
                l->Linea(e.X, e.Y, e.X2, e.Y2, color);
                break;
            case Tipo::Nombre:
                l->FijarColor(color);
                l->Escribir(e.X, e.Y, DeUtf8(e.Texto));
                break;
            case Tipo::TituloEje:
                l->FijarColor(Qt::yellow);
                l->Escribir(e.X, e.Y, DeUtf8(e.Texto));
                break;
            case Tipo::Leyenda:
                // Y2 is the box's top and Y1 its bottom. The filled background is drawn first, so
                // the white frame stays on top.
                l->CajaRellena(e.Caja.X1, e.Caja.Y2, e.Caja.X2, e.Caja.Y1, FondoLeyenda);
                l->FijarGrosor(1);
                l->Caja(e.Caja.X1, e.Caja.Y2, e.Caja.X2, e.Caja.Y1, Qt::white);
                break;
            case Tipo::TextoLeyenda: {
                const double alto = l->AltoTexto();
                l->FijarGrosor(2);
                // The marker sits RadioMarcador + 1 units left of the text. It is also half a text
                // height below the text's top-left corner, which puts it level with the middle of
                // the line.
                Marcador(l, e.Marca, e.X - RadioMarcador - 1, e.Y - alto / 2);
                l->FijarColor(color);
                l->Escribir(e.X, e.Y, DeUtf8(e.Texto));
                break;
            }
        }
    }
    l->FijarFuente(letra);
}
