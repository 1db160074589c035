/*
 * Paints the two market pictures and the magnifying glass of the title screen onto transparent
 * pixmaps. Both market pictures use the same seeded random sequence, so the same 36 consumers
 * appear in each. Scattered they form one mixed market; gathered by kind they form four quarters.
 */
#include "segmentation/dibujos_segmentacion.h"

#include <QPainter>

#include "shell/dibujos.h"

namespace {

// One colour per kind of consumer, indexed by i % 4.
const QColor ColoresSegmento[4] = {QColor(255, 200, 40), QColor(80, 170, 255), QColor(255, 110, 110),
                                   QColor(190, 255, 150)};

// A consumer: a head and shoulders.
void Persona(QPainter& p, QPointF pie, double alto, const QColor& color) {
    // Head: a circle of radius 0.18·alto centred 0.75·alto above the foot point. Shoulders: the
    // upper half (0 to 180°, in Qt's sixteenths of a degree) of an ellipse whose middle lies on
    // the foot point.
    p.setBrush(color);
    p.drawEllipse(QPointF(pie.x(), pie.y() - alto * 0.75), alto * 0.18, alto * 0.18);
    p.drawChord(QRectF(pie.x() - alto * 0.3, pie.y() - alto * 0.5, alto * 0.6, alto), 0, 180 * 16);
}

}  // namespace

QPixmap DibujoMercado(QSize tamano, bool segmentado) {
    QPainter p;
    QPixmap imagen = ImagenTransparente(tamano, p);
    const double w = tamano.width(), h = tamano.height(), alto = h / 9;
    p.setPen(QPen(QColor(0, 60, 0), 1));
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawRoundedRect(QRectF(1, 1, w - 2, h - 2), w / 10, h / 10);
    // The same 36 consumers in both pictures: scattered at random, or each kind in its quarter.
    unsigned semilla = 12345;
    // A linear congruential generator with a fixed seed, so every call yields the same sequence.
    // Bits 8 to 23 are scaled into [0, 1).
    auto azar = [&semilla] {
        semilla = semilla * 1103515245u + 12345u;
        return (semilla >> 8 & 0xFFFF) / 65536.0;
    };
    for (int i = 0; i < 36; ++i) {
        // i % 4 gives nine consumers of each kind.
        const int tipo = i % 4;
        const double u = azar(), v = azar();
        QPointF pie;
        // tipo % 2 picks the left or right half and tipo / 2 the top or bottom. For tipo 3, x
        // falls in 0.58w to 0.94w and y in 0.66h to 0.96h.
        if (segmentado)
            pie = QPointF(w * (0.08 + 0.5 * (tipo % 2) + 0.36 * u), h * (0.16 + 0.5 * (tipo / 2) + 0.3 * v));
        else
            pie = QPointF(w * (0.08 + 0.84 * u), h * (0.16 + 0.8 * v));
        Persona(p, pie, alto, ColoresSegmento[tipo]);
    }
    if (segmentado) {
        // The dashed white cross marks the four segments.
        p.setPen(QPen(Qt::white, w / 60, Qt::DashLine));
        p.drawLine(QPointF(w / 2, h * 0.04), QPointF(w / 2, h * 0.96));
        p.drawLine(QPointF(w * 0.04, h / 2), QPointF(w * 0.96, h / 2));
    }
    // The painter is ended before the pixmap is returned, so all drawing is finished.
    p.end();
    return imagen;
}

QPixmap DibujoLupa(QSize tamano) {
    QPainter p;
    QPixmap imagen = ImagenTransparente(tamano, p);
    const double w = tamano.width(), h = tamano.height();
    // The handle is drawn first so the lens covers its inner end.
    p.setPen(QPen(QColor(120, 70, 20), w / 8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.62, h * 0.62), QPointF(w * 0.92, h * 0.92));
    p.setPen(QPen(QColor(230, 230, 230), w / 14));
    p.setBrush(QColor(200, 230, 255, 120));
    p.drawEllipse(QRectF(w * 0.08, h * 0.08, w * 0.6, h * 0.6));
    p.end();
    return imagen;
}
