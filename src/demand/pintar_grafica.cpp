/*
 * Paints display lists on a Lienzo surface and supplies a text measurer that uses the surface's
 * font. Each record sets colour, width and font before it draws, so no record inherits another's
 * settings, and the surface's font is restored at the end.
 */
#include "demand/pintar_grafica.h"

#include "shell/lienzo.h"
#include "shell/rotulos.h"

void PintarGrafica(Lienzo* area, const DibujoGrafica& d) {
    area->Limpiar();
    const QFont normal = area->Fuente();
    for (const TrazoGrafica& t : d) {
        area->FijarColor(QColor(t.Color.R, t.Color.G, t.Color.B));
        area->FijarGrosor(t.Grosor);
        QFont fuente = normal;
        // A size of 0 keeps the surface's own size; bold is set from each record in every case.
        if (t.TamFuente > 0) fuente.setPointSizeF(t.TamFuente);
        fuente.setBold(t.Negrita);
        area->FijarFuente(fuente);
        switch (t.Tipo) {
            case TipoTrazoGrafica::Linea:
                area->Linea(t.X1, t.Y1, t.X2, t.Y2);
                break;
            case TipoTrazoGrafica::Punto:
                area->Punto(t.X1, t.Y1);
                break;
            case TipoTrazoGrafica::Texto:
                area->Escribir(t.X1, t.Y1, DeUtf8(t.Texto));
                break;
            case TipoTrazoGrafica::TextoVertical: {
                // Centred in its box, written upwards.
                const QString texto = DeUtf8(t.Texto);
                // For upward text the rendered height spans horizontally and the width spans
                // vertically, hence the swap when centring in the box.
                area->EscribirVertical(t.X1 + (t.X2 - t.X1 - area->AltoTexto(texto)) / 2,
                                       t.Y1 + (t.Y2 - t.Y1 - area->AnchoTexto(texto)) / 2, texto);
                break;
            }
        }
    }
    area->FijarFuente(normal);
}

MedidaTexto MedidaLienzo(Lienzo* area) {
    // The lambda keeps the raw pointer, so it must not be called after the surface is gone; the
    // font is restored so that measuring does not affect painting.
    return [area](const std::string& texto, double tam, bool negrita) {
        const QFont antes = area->Fuente();
        QFont fuente = antes;
        fuente.setPointSizeF(tam);
        fuente.setBold(negrita);
        area->FijarFuente(fuente);
        const double ancho = area->AnchoTexto(DeUtf8(texto));
        area->FijarFuente(antes);
        return ancho;
    };
}
