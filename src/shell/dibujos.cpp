/*
 * Draws the decorative pictures in code. Each Dibujo function gets a transparent, antialiased
 * pixmap with a painter already begun on it from ImagenTransparente, places every shape at
 * fractions of the requested width and height so the drawing scales to any size, ends the painter
 * and returns the pixmap. DibujarSimboloSalida works differently: it paints onto a painter the
 * caller already holds, and saves and restores that painter's state around its own pen and hint
 * changes.
 */
#include "shell/dibujos.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

QPixmap ImagenTransparente(QSize tamano, QPainter& pintor) {
    QPixmap imagen(tamano);
    // The transparent fill lets whatever lies behind show through wherever nothing is painted,
    // such as outside the rounded rectangle, the pie and the target.
    imagen.fill(Qt::transparent);
    pintor.begin(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    return imagen;
}

QPixmap DibujoPanelMenu(QSize tamano) {
    QPainter p;
    QPixmap imagen = ImagenTransparente(tamano, p);
    // Width and height are doubles, so steps such as w / 30 keep their fraction instead of being
    // truncated.
    const double w = tamano.width(), h = tamano.height();
    QLinearGradient fondo(0, 0, 0, h);
    fondo.setColorAt(0, QColor(244, 248, 252));
    fondo.setColorAt(1, QColor(196, 218, 236));
    p.fillRect(imagen.rect(), fondo);
    p.setPen(QPen(QColor(120, 160, 200, 40), 1));
    // The grid has one line every thirtieth of the width and every twelfth of the height. The
    // loops stop before the far edge: for the 1350×504 panel the steps are 45 and 42, giving
    // vertical lines at 0, 45, … 1305 and horizontal lines at 0, 42, … 462.
    for (double x = 0; x < w; x += w / 30) p.drawLine(QPointF(x, 0), QPointF(x, h));
    for (double y = 0; y < h; y += h / 12) p.drawLine(QPointF(0, y), QPointF(w, y));
    // The curve runs from the left edge at 85% of the height to the right edge at 10%, through two
    // cubic segments that meet at (0.7w, 0.45h). Its pen is h/40 wide, which is 12.6 px when h is
    // 504.
    QPainterPath curva(QPointF(0, h * 0.85));
    curva.cubicTo(w * 0.3, h * 0.8, w * 0.45, h * 0.35, w * 0.7, h * 0.45);
    curva.cubicTo(w * 0.85, h * 0.5, w * 0.92, h * 0.2, w, h * 0.1);
    p.setPen(QPen(QColor(40, 110, 170, 45), h / 40));
    p.drawPath(curva);
    p.end();
    return imagen;
}

QPixmap DibujoBarras(QSize tamano) {
    QPainter p;
    QPixmap imagen = ImagenTransparente(tamano, p);
    const double w = tamano.width(), h = tamano.height();
    const double alturas[] = {0.3, 0.45, 0.62, 0.82};
    const double ancho = w * 0.16, fondo = w * 0.05;
    for (int i = 0; i < 4; ++i) {
        // The bars step 0.21w apart from 0.08w. Each stands on the baseline at 0.9h and is 0.85 of
        // its relative height tall. For the fourth bar: x = 0.71w, height = 0.82 × 0.85 = 0.697h,
        // and its side face ends at 0.92w, inside the baseline's 0.96w.
        const double x = w * 0.08 + i * w * 0.21, alto = h * alturas[i] * 0.85, y = h * 0.9 - alto;
        QLinearGradient frente(x, 0, x + ancho, 0);
        frente.setColorAt(0, QColor(255, 214, 90));
        frente.setColorAt(1, QColor(214, 150, 20));
        p.setPen(QPen(QColor(90, 50, 0), 1.5));
        p.setBrush(QColor(170, 110, 10));
        // The side face, then the top face, are drawn before the front, each offset by `fondo` up
        // and to the right. The front rectangle painted last covers their inner edges.
        p.drawPolygon(
            QPolygonF({QPointF(x + ancho, y), QPointF(x + ancho + fondo, y - fondo),
                       QPointF(x + ancho + fondo, y + alto - fondo), QPointF(x + ancho, y + alto)}));
        p.setBrush(QColor(255, 232, 150));
        p.drawPolygon(QPolygonF({QPointF(x, y), QPointF(x + fondo, y - fondo),
                                 QPointF(x + ancho + fondo, y - fondo), QPointF(x + ancho, y)}));
        p.setBrush(frente);
        p.drawRect(QRectF(x, y, ancho, alto));
    }
    p.setPen(QPen(Qt::white, h * 0.02));
    p.drawLine(QPointF(w * 0.04, h * 0.9), QPointF(w * 0.96, h * 0.9));
    p.end();
    return imagen;
}

QPixmap DibujoSectores(QSize tamano) {
    QPainter p;
    QPixmap imagen = ImagenTransparente(tamano, p);
    const QRectF circulo(tamano.width() * 0.08, tamano.height() * 0.12, tamano.width() * 0.8,
                         tamano.height() * 0.8);
    const QColor colores[] = {QColor(255, 210, 60), QColor(60, 150, 220), QColor(90, 190, 100),
                              QColor(245, 245, 245)};
    // The sectors add up to 360 degrees. Qt measures angles in sixteenths of a degree,
    // counter-clockwise from three o'clock, so the start of 90 is twelve o'clock. The slices span
    // 90–220, 220–310, 310–390 (that is, 30) and 30–90 degrees.
    const int grados[] = {130, 90, 80, 60};
    int inicio = 90;
    p.setPen(QPen(QColor(80, 20, 20), 2));
    for (int i = 0; i < 4; ++i) {
        QRectF r = circulo;
        // Only the first slice is shifted up and to the left, by 4% of the width and 5% of the
        // height, so it stands out from the others.
        if (i == 0) r.translate(-tamano.width() * 0.04, -tamano.height() * 0.05);
        p.setBrush(colores[i]);
        p.drawPie(r, inicio * 16, grados[i] * 16);
        inicio += grados[i];
    }
    p.end();
    return imagen;
}

QPixmap DibujoDiana(QSize tamano) {
    QPainter p;
    QPixmap imagen = ImagenTransparente(tamano, p);
    const QPointF centro(tamano.width() * 0.45, tamano.height() * 0.55);
    const double radio = std::min(tamano.width(), tamano.height()) * 0.4;
    p.setPen(QPen(QColor(60, 0, 0), 2));
    // The rings are drawn largest first, so each smaller disc covers the middle of the one before.
    // Their radii are r, 0.75r, 0.5r and 0.25r; even rings are red and odd rings are white.
    for (int anillo = 4; anillo >= 1; --anillo) {
        p.setBrush(anillo % 2 ? QColor(255, 255, 255) : QColor(200, 20, 30));
        p.drawEllipse(centro, radio * anillo / 4, radio * anillo / 4);
    }
    // The shaft runs from the centre of the target to (0.95w, 0.1h). Two short strokes at that
    // tail end form the feathers.
    const QPointF punta = centro, cola(tamano.width() * 0.95, tamano.height() * 0.1);
    p.setPen(QPen(QColor(40, 40, 40), radio * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(punta, cola);
    p.setPen(QPen(QColor(255, 210, 60), radio * 0.05));
    p.drawLine(cola, cola + QPointF(-radio * 0.3, -radio * 0.05));
    p.drawLine(cola, cola + QPointF(radio * 0.05, radio * 0.3));
    p.end();
    return imagen;
}

QPixmap DibujoPanelSalida(QSize tamano) {
    QPainter p;
    QPixmap imagen = ImagenTransparente(tamano, p);
    QLinearGradient metal(0, 0, tamano.width(), tamano.height());
    metal.setColorAt(0, QColor(230, 200, 200));
    metal.setColorAt(0.5, QColor(150, 40, 40));
    metal.setColorAt(1, QColor(70, 0, 0));
    p.setPen(QPen(QColor(40, 0, 0), 2));
    p.setBrush(metal);
    // The rectangle is shrunk by 1 px on each side so that the outer half of the 2 px pen, which
    // is centred on the outline, is not clipped at the pixmap's edge.
    p.drawRoundedRect(QRectF(imagen.rect()).adjusted(1, 1, -1, -1), 8, 8);
    p.end();
    return imagen;
}

void DibujarSimboloSalida(QPainter& pintor, const QRectF& rect) {
    const double lado = std::min(rect.width(), rect.height()) * 0.6;
    const QRectF circulo(rect.center().x() - lado / 2, rect.center().y() - lado / 2, lado, lado);
    // The painter belongs to the caller, so its pen and render hints are restored afterwards.
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(QColor(190, 0, 0), lado * 0.13, Qt::SolidLine, Qt::RoundCap));
    // The arc starts at 120° and sweeps 300°, ending at 60°. This leaves a 60° gap centred on the
    // top, where the vertical stroke runs from just above the circle down to its centre.
    pintor.drawArc(circulo, 120 * 16, 300 * 16);
    pintor.drawLine(QPointF(circulo.center().x(), circulo.top() - lado * 0.08), circulo.center());
    pintor.restore();
}
