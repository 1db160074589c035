/*
 * Checks the module help window that MostrarAyuda opens over an exercise window: its caption,
 * size, read-only Arial 12 text, dark green background and centred position, and that it is
 * deleted when closed. It also checks that a resize, whether made by the program or by the window
 * system, never goes below 200 × 200 and always re-lays out the text box and the close button.
 * Asking twice for the same caption returns the window already open, while a new caption opens a
 * second one. Esc in the text box and the "Cerrar ayuda" button both close the window.
 */
#include "shell/ventana_ayuda.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

#include "shell/moduej.h"

using namespace Qt::StringLiterals;

// The module help window: size, layout on resize, Esc and one window per caption.
class TestVentanaAyuda : public QObject {
    Q_OBJECT

    const QString titulo = u"AYUDA DEL MÓDULO: TRANSPORTE Y ABASTECIMIENTO A PUNTOS DE VENTA"_s;
    // The text uses CRLF line ends, while the box is expected to show plain "\n", so the window
    // turns each "\r\n" into one line break.
    const QString texto = u"1. DESCRIPCIÓN DEL PROGRAMA\r\n\r\nRutas óptimas.\r\n\r\n"_s;

    // Adds one for each visible top-level widget with that exact caption, since a bool counts as 0
    // or 1. Hidden windows are not counted.
    static int VentanasConTitulo(const QString& titulo) {
        int n = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) n += w->isVisible() && w->windowTitle() == titulo;
        return n;
    }

private slots:
    void cargaConSuTextoYSuAspecto() {
        QWidget ejercicio;
        ejercicio.show();
        // A QPointer turns null when the window is deleted, which is how these tests see that
        // closing a help window destroys it.
        QPointer<VentanaAyuda> ayuda = MostrarAyuda(&ejercicio, titulo, texto);
        QVERIFY(QTest::qWaitForWindowExposed(ayuda));
        QCOMPARE(ayuda->windowTitle(), titulo);
        QCOMPARE(ayuda->size(), QSize(Pixeles(8600), Pixeles(5505)));
        QCOMPARE(ayuda->Text1()->toPlainText(), u"1. DESCRIPCIÓN DEL PROGRAMA\n\nRutas óptimas.\n\n"_s);
        QVERIFY(ayuda->Text1()->isReadOnly());
        QCOMPARE(ayuda->Text1()->font().family(), u"Arial"_s);
        QCOMPARE(ayuda->Text1()->font().pointSize(), 12);
        QCOMPARE(ayuda->palette().color(QPalette::Window), QColor(0, 64, 0));
        QCOMPARE(ayuda->BotonCerrar()->text(), u"Cerrar ayuda"_s);
        // Centred on the screen.
        QVERIFY(qAbs(ayuda->x() + ayuda->width() / 2 - 512) <= 1);
        QVERIFY(qAbs(ayuda->y() + ayuda->height() / 2 - 384) <= 1);
        ayuda->close();
        QTRY_VERIFY(!ayuda);
    }

    // Each row gives the size asked for, the size that results and who makes the request. For
    // "solo estrecha", a width of 120 rises to the 200 minimum while a height of 400 is kept.
    void redimensionarRespetaElMinimoYColoca_data() {
        QTest::addColumn<QSize>("pedido");
        QTest::addColumn<QSize>("queda");
        QTest::addColumn<bool>("porElSistema");  // the window system resizes the native window
        QTest::newRow("menor que el mínimo") << QSize(50, 120) << QSize(200, 200) << false;
        QTest::newRow("solo estrecha") << QSize(120, 400) << QSize(200, 400) << false;
        QTest::newRow("holgada") << QSize(700, 500) << QSize(700, 500) << false;
        QTest::newRow("el sistema la encoge") << QSize(50, 120) << QSize(200, 200) << true;
    }
    void redimensionarRespetaElMinimoYColoca() {
        QFETCH(QSize, pedido);
        QFETCH(QSize, queda);
        QFETCH(bool, porElSistema);
        QWidget ejercicio;
        QPointer<VentanaAyuda> ayuda = MostrarAyuda(&ejercicio, titulo, texto);
        // Resizing the native QWindow needs the window to be shown and exposed first; the other
        // rows resize the widget before it is ever shown.
        if (porElSistema) {
            QVERIFY(QTest::qWaitForWindowExposed(ayuda));
            ayuda->windowHandle()->resize(pedido);
        } else {
            ayuda->resize(pedido);
        }
        // QTRY_COMPARE waits, because a resize made by the window system reaches the widget later
        // through the event loop.
        QTRY_COMPARE(ayuda->size(), queda);
        // Layout rule: 20-pixel margins and 80 pixels below for the button. For 700 × 500 the box
        // is (20, 20, 656, 420) and the button sits at y = 450, centred at x = 350.
        QCOMPARE(ayuda->Text1()->geometry(), QRect(20, 20, queda.width() - 44, queda.height() - 80));
        QPushButton* cerrar = ayuda->BotonCerrar();
        QCOMPARE(cerrar->y(), queda.height() - 50);
        QVERIFY(qAbs(cerrar->geometry().center().x() - queda.width() / 2) <= 1);
        delete ayuda;
    }

    void abrirDosVecesMuestraUnaVentana() {
        QWidget ejercicio;
        ejercicio.show();
        VentanaAyuda* primera = MostrarAyuda(&ejercicio, titulo, texto);
        VentanaAyuda* segunda = MostrarAyuda(&ejercicio, titulo, texto);
        // The second call hands back the window already open instead of making a new one, so one
        // delete frees both pointers.
        QCOMPARE(primera, segunda);
        QCOMPARE(VentanasConTitulo(titulo), 1);
        VentanaAyuda* otra = MostrarAyuda(&ejercicio, u"AYUDA DEL MÓDULO: ANÁLISIS DE LA DEMANDA"_s, texto);
        QVERIFY(otra != primera);
        delete otra;
        delete primera;
    }

    void escYCerrarAyudaLaCierran() {
        QWidget ejercicio;
        ejercicio.show();
        QPointer<VentanaAyuda> ayuda = MostrarAyuda(&ejercicio, titulo, texto);
        QVERIFY(QTest::qWaitForWindowExposed(ayuda));
        // Esc is sent to the text box rather than the window, so the key must reach the window
        // from the focused child.
        QTest::keyClick(ayuda->Text1(), Qt::Key_Escape);
        QTRY_VERIFY(!ayuda);
        QVERIFY(ejercicio.isVisible());

        // Reusing the QPointer for a new window after the first one was deleted.
        ayuda = MostrarAyuda(&ejercicio, titulo, texto);
        QTest::mouseClick(ayuda->BotonCerrar(), Qt::LeftButton);
        QTRY_VERIFY(!ayuda);
    }
};

QTEST_MAIN(TestVentanaAyuda)
#include "ventana_ayuda_test.moc"
