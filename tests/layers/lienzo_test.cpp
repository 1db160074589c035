/*
 * Checks the drawing canvas: default twip units at 15 per pixel, user scales with y running
 * upwards, text measured in the current units, vertical text, painting into another rectangle,
 * clearing, and the click and key signals. Drawing calls are recorded as strokes, each with its
 * shape, coordinates in the units of that moment and colour. The tests compare both those records
 * and the pixels from grab, and show that changing the scale after drawing leaves strokes where
 * they were painted.
 */
#include "shell/lienzo.h"

#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

// The smallest rectangle holding every pixel that differs from the background.
static QRect Dibujado(const QImage& imagen, const QColor& fondo) {
    // Starts as a null rectangle and grows with each differing pixel, so an image with no such
    // pixel returns a null rectangle.
    QRect caja;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            if (imagen.pixelColor(x, y) != fondo) caja |= QRect(x, y, 1, 1);
    return caja;
}

class TestLienzo : public QObject {
    Q_OBJECT
private slots:
    void twipsPorDefecto() {
        Lienzo l;
        l.resize(355, 221);  // 5325 × 3315 twips
        QCOMPARE(l.AnchoEscala(), 5325.0);
        QCOMPARE(l.AltoEscala(), 3315.0);
        l.FijarColor(QColor(192, 192, 192));
        // Corners (800, 2815) and (5025, 400) twips; the grey check at x 800 / 15 = 53 px falls on
        // the left edge while (100, 100) inside stays white, so the box is drawn as an outline.
        l.Caja(800, 3315 - 500, 5325 - 300, 400);
        // A line at y 150 twips, which is 10 px, running from x 10 to 100 px, hence red at (50,
        // 10).
        l.Linea(150, 150, 1500, 150, Qt::red);
        const QImage imagen = l.grab().toImage();
        QCOMPARE(imagen.pixelColor(50, 10), QColor(Qt::red));
        QCOMPARE(imagen.pixelColor(800 / 15, 100), QColor(192, 192, 192));
        QCOMPARE(imagen.pixelColor(100, 100), QColor(Qt::white));
        QCOMPARE(l.Trazos().size(), size_t(2));
        const Trazo& caja = l.Trazos().front();
        QCOMPARE(caja.Forma, Trazo::Tipo::Caja);
        QCOMPARE(caja.Y1, 2815.0);
        QCOMPARE(caja.Color, QColor(192, 192, 192));
        QCOMPARE(l.Trazos().back().Color, QColor(Qt::red));
    }

    // The perceptual map's units: x 0..201 to the right, y 0..201 upwards.
    void escalaPropiaConYHaciaArriba() {
        Lienzo l;
        l.resize(402, 201);
        l.FijarColorFondo(Qt::red);
        // Left 0, top 201, right 201, bottom 0 over 402 by 201 pixels gives 2 px per unit across
        // and 1 px down, and a negative height because y grows upwards; (100, 100) maps to (200,
        // 201 - 100).
        l.Escala(0, 201, 201, 0);
        QCOMPARE(l.AltoEscala(), -201.0);
        QCOMPARE(l.APantalla(100, 100), QPointF(200, 101));
        l.FijarColor(Qt::yellow);
        l.FijarGrosor(2);
        l.Linea(0, 100, 201, 100);
        l.Linea(100, 0, 100, 201);
        l.FijarColor(Qt::white);
        // (16.5, 96.9) maps to about (33, 104.1) px, and the glyph's ink is expected just right of
        // and below that point.
        l.Escribir(16.5, 96.9, "C");
        // Changing the scale afterwards leaves what was drawn where it was.
        l.Escala(0, 0, 1, 1);
        const QImage imagen = l.grab().toImage();
        QCOMPARE(imagen.pixelColor(300, 101), QColor(Qt::yellow));
        QCOMPARE(imagen.pixelColor(200, 50), QColor(Qt::yellow));
        QCOMPARE(imagen.pixelColor(300, 50), QColor(Qt::red));
        // Only the lower-left area is searched so the yellow lines do not count as ink; the result
        // is shifted back to widget coordinates.
        const QRect letra = Dibujado(imagen.copy(0, 103, 150, 98), Qt::red).translated(0, 103);
        QVERIFY(qAbs(letra.left() - 33) <= 3);
        QVERIFY(letra.top() >= 104 && letra.top() <= 110);
        const Trazo& texto = l.Trazos().back();
        QCOMPARE(texto.Forma, Trazo::Tipo::Texto);
        QCOMPARE(texto.Texto, QStringLiteral("C"));
        QCOMPARE(texto.X1, 16.5);
        QCOMPARE(texto.Y1, 96.9);
        QCOMPARE(texto.Color, QColor(Qt::white));
        QCOMPARE(l.Textos(), QStringList{"C"});
    }

    void medidaDelTextoEnLasUnidadesActuales() {
        Lienzo l;
        l.resize(402, 201);
        l.FijarTamanoLetra(8);
        const double enTwips = l.AnchoTexto("1.234,5");
        QVERIFY(enTwips > 300);
        l.Escala(0, 201, 201, 0);  // two pixels a unit across, one down
        // Width follows the latest Escala: twips / 15 gives pixels, and / 2 gives units at 2 px
        // each.
        QCOMPARE(l.AnchoTexto("1.234,5"), enTwips / 15 / 2);
        QVERIFY(l.AltoTexto() > 0);
        l.FijarNegrita(true);
        QVERIFY(l.AnchoTexto("1.234,5") > enTwips / 15 / 2);
    }

    void textoVerticalOcupaSuCaja() {
        Lienzo l;
        l.resize(300, 300);
        l.FijarNombreLetra("Arial");
        l.FijarNegrita(true);
        l.EscribirVertical(600, 750, "DEMANDA");
        // (600, 750) twips is (40, 50) px; turned text takes the text height as its width and the
        // text width as its height, with one pixel of slack.
        const QRectF caja(40, 50, l.AltoTexto("DEMANDA") / 15, l.AnchoTexto("DEMANDA") / 15);
        const QRect dibujado = Dibujado(l.grab().toImage(), Qt::white);
        QVERIFY(dibujado.height() > 2 * dibujado.width());
        QVERIFY2(caja.adjusted(-1, -1, 1, 1).contains(dibujado), qPrintable(QString("%1,%2 %3x%4")
                                                                                .arg(dibujado.x())
                                                                                .arg(dibujado.y())
                                                                                .arg(dibujado.width())
                                                                                .arg(dibujado.height())));
        QCOMPARE(l.Trazos().back().Forma, Trazo::Tipo::TextoVertical);
    }

    void limpiarYPintarAmpliado() {
        Lienzo l;
        l.resize(100, 50);
        l.FijarGrosor(1);
        l.Linea(0, 300, 1500, 300, Qt::blue);
        QImage doble(200, 100, QImage::Format_RGB32);
        QPainter pintor(&doble);
        // Painting the 100 by 50 canvas into a 200 by 100 rectangle doubles everything: the line
        // at 300 twips = 20 px lands at 40 px, and the rest of the target is filled white.
        l.Pintar(pintor, QRectF(0, 0, 200, 100));
        pintor.end();
        QCOMPARE(doble.pixelColor(150, 40), QColor(Qt::blue));
        QCOMPARE(doble.pixelColor(150, 60), QColor(Qt::white));
        l.Limpiar();
        QVERIFY(l.Trazos().empty());
        // After clearing, the repaint shows only background where the line was.
        QCOMPARE(l.grab().toImage().pixelColor(50, 20), QColor(Qt::white));
    }

    void clicYTeclaSeAvisan() {
        Lienzo l;
        l.resize(100, 50);
        l.show();
        // The widget must be exposed before mouse and key events are delivered to it.
        QVERIFY(QTest::qWaitForWindowExposed(&l));
        QSignalSpy pulsado(&l, &Lienzo::Pulsado);
        QSignalSpy tecla(&l, &Lienzo::TeclaPulsada);
        QTest::mouseClick(&l, Qt::LeftButton);
        QTest::keyClick(&l, Qt::Key_A);
        QCOMPARE(pulsado.count(), 1);
        QCOMPARE(tecla.count(), 1);
        QCOMPARE(tecla.first().at(0).toInt(), int(Qt::Key_A));
    }
};

QTEST_MAIN(TestLienzo)
#include "lienzo_test.moc"
