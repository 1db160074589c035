/*
 * Drives the break-even window with real keys and clicks: loading, calculation, refused input, the
 * sensitivity frame, keyboard-only use, the gauge palette, help and printing, leaving back to the
 * menu, and large numbers. Each test opens a fresh window with AbrirVentana and types data through
 * Calcular, which clears the three boxes, enters each value followed by Enter and clicks CALCULAR.
 * init captures the dialogs so their messages can be read from Dialogos::Mensajes, and cleanup
 * removes the windows so that no test sees another's state.
 */
#include "breakeven/puntomue.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QtTest>

#include "comun/ventanas_prueba.h"
#include "shell/dialogos.h"
#include "shell/frmdocument.h"
#include "shell/lienzo.h"
#include "shell/menu.h"
#include "shell/rejilla.h"
#include "shell/spin.h"
#include "shell/ventana_ayuda.h"

namespace {

// A QPointer reads as null if the window is deleted; a window that fails to activate only logs a
// warning and the test goes on.
QPointer<PUNTOMUE> AbrirVentana() {
    QPointer<PUNTOMUE> w = new PUNTOMUE;
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) qWarning("la ventana no se activó");
    return w;
}

// Types the three inputs key by key (Enter moves to the next box) and presses "CALCULAR".
void Calcular(PUNTOMUE* w, const QString& p, const QString& cv, const QString& cf) {
    // Clearing first makes the keys replace old values rather than append to them.
    for (int k = 0; k < 3; ++k) w->Text1(k)->clear();
    w->Text1(0)->setFocus();
    for (const QString& t : {p, cv, cf}) {
        // Keys go to whichever widget has focus, so this relies on Enter moving focus from box to
        // box.
        QTest::keyClicks(QApplication::focusWidget(), t);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QTest::mouseClick(w->BotonCalcular(), Qt::LeftButton);
}

QStringList Fila(PUNTOMUE* w, int fila) {
    QStringList r;
    // Grid row 0 holds the headers, so table row n is shown on grid row n + 1.
    for (int c = 0; c < 5; ++c) r << w->Grid1()->Texto(fila, c);
    return r;
}

}  // namespace

class TestPuntomue : public QObject {
    Q_OBJECT
private slots:
    void init() { CapturarDialogos(); }
    void cleanup() { BorrarVentanas(); }

    void alCargarMuestraCabecerasYMarcoVacio() {
        auto w = AbrirVentana();
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("MARKETING:  FIJACIÓN DEL PRECIO - ANÁLISIS DEL PUNTO MUERTO"));
        QCOMPARE(Fila(w, 0),
                 (QStringList{"Cantidad", "Ingresos", "Ctes. variables", "Costes totales", "Beneficios"}));
        QCOMPARE(w->Grid1()->AnchoColumna(1) - w->Grid1()->AnchoColumna(0), 420);
        QVERIFY(w->Label2()->text().isEmpty());
        QVERIFY(!w->BotonSensibilidad()->isEnabled());
        // Four strokes: the empty frame as MarcoVacioPM builds it.
        QCOMPARE(w->Picture1()->Trazos().size(), size_t(4));
    }

    void calcularRellenaTablaGraficaYColoreaElPuntoMuerto() {
        auto w = AbrirVentana();
        w->Text1(0)->setFocus();
        // Only digits are accepted, so "1a,0." leaves "10".
        QTest::keyClicks(w->Text1(0), "1a,0.");  // letters, commas and points are refused
        QCOMPARE(w->Text1(0)->text(), QStringLiteral("10"));
        Calcular(w, "10", "6", "1000");
        QCOMPARE(w->Label2()->text(), QStringLiteral("250"));
        QCOMPARE(Fila(w, 5), (QStringList{"250", "2.500", "1.500", "2.500", "0"}));
        QCOMPARE(Fila(w, 1), (QStringList{"0", "0", "0", "1.000", "-1.000"}));
        // Grid row 5 is table row 4, the break-even row (quantity 250, profit 0): its profit cell
        // turns cyan and it becomes the current row.
        QCOMPARE(w->Grid1()->ColorFondo(5, 4), QColor(0, 255, 255));
        QCOMPARE(w->Grid1()->FilaActual(), 5);
        QVERIFY(w->Picture1()->Textos().contains(QStringLiteral("Costes totales:")));
        QVERIFY(w->BotonSensibilidad()->isEnabled());
        QVERIFY(Dialogos::Mensajes().isEmpty());
    }

    void rechazosMuestranMensajeYDejanElResultado_data() {
        QTest::addColumn<QString>("precio");
        QTest::addColumn<QString>("fijos");
        QTest::addColumn<QString>("mensaje");
        QTest::addColumn<int>("foco");
        // Price 6 equals the cost, so focus returns to box 0; an empty fixed-cost box reads as 0
        // and sends focus to box 2.
        QTest::newRow("precio igual al coste")
            << "6"
            << "1000"
            << "El precio es menor o igual al coste variable. No hay punto muerto." << 0;
        QTest::newRow("sin costes fijos") << "10"
                                          << ""
                                          << "Los costes fijos tienen que ser mayores que 0" << 2;
    }
    void rechazosMuestranMensajeYDejanElResultado() {
        QFETCH(QString, precio);
        QFETCH(QString, fijos);
        QFETCH(QString, mensaje);
        QFETCH(int, foco);
        auto w = AbrirVentana();
        Calcular(w, "10", "6", "1000");
        // The first, valid calculation sets the result that the refused one must leave in place.
        Calcular(w, precio, "6", fijos);
        QCOMPARE(Dialogos::Mensajes(), QStringList{mensaje});
        QCOMPARE(QApplication::focusWidget(), w->Text1(foco));
        QCOMPARE(w->Label2()->text(), QStringLiteral("250"));
        QCOMPARE(Fila(w, 5)[1], QStringLiteral("2.500"));
    }

    void sensibilidadRecalculaConLasFlechas() {
        auto w = AbrirVentana();
        Calcular(w, "10", "6", "1000");
        QTest::mouseClick(w->BotonSensibilidad(), Qt::LeftButton);
        QVERIFY(w->MarcoSensibilidad()->isVisible());
        QVERIFY(!w->BotonCalcular()->isVisible());
        QCOMPARE(w->Simulado(0)->text(), QStringLiteral("10"));
        QCOMPARE(w->Label2()->text(), QStringLiteral("250"));

        // Each click adds 1 %: ten clicks give +10 %, price 11 and 1000 / 5 = 200.
        for (int i = 0; i < 10; ++i) QTest::mouseClick(w->UD(0)->BotonArriba(), Qt::LeftButton);
        QCOMPARE(w->Simulado(0)->text(), QStringLiteral("11"));
        QCOMPARE(w->Label2()->text(), QStringLiteral("200"));
        QCOMPARE(w->Indicador(0, true)->value(), 10);
        QVERIFY(w->Indicador(0, true)->isEnabled());

        // −40 % makes the price 6, equal to the cost: a message appears, the result stays 200, the
        // decrease gauge shows 40 and the increase gauge is disabled.
        w->UD(0)->FijarValor(-40);
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList{
                     "Precio de venta unitario menor o igual que el coste variable. No es posible hallar el "
                     "punto muerto."});
        QCOMPARE(w->Label2()->text(), QStringLiteral("200"));
        QCOMPARE(w->Indicador(0, false)->value(), 40);
        QVERIFY(!w->Indicador(0, true)->isEnabled());

        QTest::mouseClick(w->BotonCerrar(), Qt::LeftButton);
        QVERIFY(!w->MarcoSensibilidad()->isVisible());
        QTest::mouseClick(w->BotonCalcular(), Qt::LeftButton);  // the boxes still hold 10, 6, 1000
        QCOMPARE(w->Label2()->text(), QStringLiteral("250"));
    }

    // The whole exercise with keys alone: the data, CALCULAR, the sensitivity frame and +10 % on
    // the price with ten presses of the right arrow, the focus staying on the price's spin control.
    void conElTecladoMasDiezPorCientoEnElPrecio() {
        auto w = AbrirVentana();
        // Each key goes to whatever holds focus, so the test follows focus as a user would.
        auto tecla = [](int k) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(k)); };
        QCOMPARE(QApplication::focusWidget(), w->Text1(0));
        for (const char* dato : {"10", "6", "1000"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(dato));
            tecla(Qt::Key_Return);
        }
        // The three Enters walk focus from the first box to the CALCULAR button.
        QCOMPARE(QApplication::focusWidget(), w->BotonCalcular());
        tecla(Qt::Key_Space);
        QCOMPARE(w->Label2()->text(), QStringLiteral("250"));
        QCOMPARE(QApplication::focusWidget(), w->Grid1());
        // Tab is pressed up to ten times, stopping on the sensitivity button, so the exact tab
        // order in between is not fixed by the test.
        for (int i = 0; i < 10 && QApplication::focusWidget() != w->BotonSensibilidad(); ++i)
            tecla(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->BotonSensibilidad());
        tecla(Qt::Key_Space);
        QVERIFY(w->MarcoSensibilidad()->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->UD(0));
        for (int i = 0; i < 10; ++i) {
            // The right arrow raises the percentage by one without moving focus off the spin
            // control.
            tecla(Qt::Key_Right);
            QCOMPARE(QApplication::focusWidget(), w->UD(0));
        }
        QCOMPARE(w->Simulado(0)->text(), QStringLiteral("11"));
        QCOMPARE(w->Label2()->text(), QStringLiteral("200"));
        for (int i = 0; i < 10 && QApplication::focusWidget() != w->BotonCerrar(); ++i) tecla(Qt::Key_Tab);
        tecla(Qt::Key_Space);
        // Closing the frame gives focus back to the button that opened it.
        QCOMPARE(QApplication::focusWidget(), w->BotonSensibilidad());
        // Escape, with no frame open, closes the whole window.
        tecla(Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // The decrease gauge writes its percentage in a dark colour on its empty (white) part too.
    void elIndicadorDeDisminucionSeLee() {
        auto w = AbrirVentana();
        QProgressBar* g = w->Indicador(0, false);
        // A gauge can be disabled, as the increase gauge is after a −40 % change, so both colour
        // groups are checked.
        for (auto grupo : {QPalette::Active, QPalette::Disabled})
            for (auto papel : {QPalette::Text, QPalette::HighlightedText})
                QCOMPARE(g->palette().color(grupo, papel), QColor(Qt::black));
    }

    void ayudaEImprimir() {
        auto w = AbrirVentana();
        QTest::mouseClick(w->BotonAyuda(), Qt::LeftButton);
        VentanaAyuda* ayuda = w->findChild<VentanaAyuda*>();
        QVERIFY(ayuda && ayuda->isVisible());
        QCOMPARE(ayuda->windowTitle(),
                 QStringLiteral("AYUDA DEL MÓDULO: FIJACIÓN DE PRECIOS - ANÁLISIS DEL PUNTO MUERTO"));
        const QString texto = ayuda->Text1()->toPlainText();
        QVERIFY(texto.startsWith(QStringLiteral("1. DESCRIPCIÓN DEL PROGRAMA\n\n")));
        QVERIFY(texto.contains(QStringLiteral("\n\n2. MODO DE OPERAR\n\n")));

        // Print jobs go to a simulated printer that records them; the simulation is switched off
        // again at the end.
        Dialogos::SimularImpresora();
        QTest::mouseClick(w->BotonImprimir(), Qt::LeftButton);
        QCOMPARE(Dialogos::Impresiones().size(), 1);
        QCOMPARE(Dialogos::Impresiones()[0].Orientacion, QPageLayout::Landscape);
        Dialogos::SimularImpresora(false);
    }

    void salirRestauraElMenu_data() {
        QTest::addColumn<int>("forma");
        QTest::newRow("&Salir") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("cuadro de cierre") << 2;
    }
    void salirRestauraElMenu() {
        QFETCH(int, forma);
        // Registers the opening function under menu option 6, so that clicking Command1(6) creates
        // the window.
        RegistrarEjercicio(6, AbrirPuntomue);
        frmDocument* menu = frmDocument::Mostrar();
        QTest::mouseClick(menu->Command1(6), Qt::LeftButton);
        QPointer<PUNTOMUE> w;
        // The menu, not the test, creates the window, so it is looked up among the top-level
        // widgets.
        for (QWidget* v : QApplication::topLevelWidgets())
            if (auto* p = qobject_cast<PUNTOMUE*>(v)) w = p;
        QVERIFY(w && w->isVisible());
        // While the exercise is open the menu's picture is hidden; each way of leaving must show
        // it again and leave option 6 as the last one.
        QVERIFY(!menu->Picture1()->isVisible());
        if (forma == 0) QTest::mouseClick(w->BotonSalir(), Qt::LeftButton);
        if (forma == 1) QTest::keyClick(w->Text1(0), Qt::Key_Escape);
        if (forma == 2) w->close();
        // Waits until the window is deleted, which the QPointer reports by turning null.
        QTRY_VERIFY(!w);
        QVERIFY(menu->Picture1()->isVisible());
        QCOMPARE(frmDocument::UltimaOpcion(), 6);
        menu->close();
    }

    // Twelve-digit prices and costs: the result box and every table cell show whole.
    void numerosGrandesSeVenEnteros() {
        QPointer<PUNTOMUE> w = AbrirVentana();
        QVERIFY(w);
        Calcular(w, QStringLiteral("999999999999"), QStringLiteral("1"), QStringLiteral("999999999999"));
        QCOMPARE(TextosCortados(w), QStringList());
    }
};

QTEST_MAIN(TestPuntomue)
#include "puntomue_test.moc"
