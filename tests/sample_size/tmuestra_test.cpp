/*
 * Drives the Tmuestra window with mouse clicks, key presses and bar values, then reads back its
 * boxes, bars, options and the menu window, repeating the calculator's cases through the widgets.
 * QtTest runs init before and cleanup after every test slot, so each test gets a freshly shown
 * window. cleanup destroys that window and then requires that Dialogos recorded no message. Index
 * 0 of HScroll1 and HScroll2 is the infinite or finite error bar, and index 1 is the matching
 * sample bar; HScroll3 holds N/10 and VScroll1 sets the proportion. The last test opens the window
 * from the menu and checks each way of leaving it.
 */
#include "sample_size/tmuestra.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QtTest>
#include <memory>

#include "shell/dialogos.h"
#include "shell/frmdocument.h"
#include "shell/menu.h"

using namespace Qt::StringLiterals;

// QTest runs the private slots as tests, and each _data slot feeds its namesake one row per run.
class TestTmuestra : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aperturaMuestraLosValoresIniciales();
    void confianzaRecalculaLosErroresConLaMismaMuestra();
    void errorDaTamanoYElTamanoAjustaElError_data();
    void errorDaTamanoYElTamanoAjustaElError();
    void tamanoFueraDe3A30000NoSeToma();
    void errorFinitoCeroDaLaPoblacionEntera();
    void muestraFinitaNuncaSuperaLaPoblacion();
    void proporcionesSimetricasDanLosMismosResultados();
    void salirRestauraElMenu_data();
    void salirRestauraElMenu();

private:
    QStringList Cajas() const;
    // The fixture owns the window, so resetting it in cleanup destroys the window before the
    // messages are compared.
    std::unique_ptr<Tmuestra> w;
};

// Capturar is called once for the whole run, before the first init; each init then calls Limpiar.
void TestTmuestra::initTestCase() { Dialogos::Capturar(); }

void TestTmuestra::init() {
    Dialogos::Limpiar();
    w = std::make_unique<Tmuestra>();
    w->show();
    // The test fails unless the window is exposed, so the later mouse and key events reach widgets
    // that are on screen.
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
}

// The window never shows a message box.
void TestTmuestra::cleanup() {
    w.reset();
    QCOMPARE(Dialogos::Mensajes(), QStringList());
}

// Error and sample boxes of both frames, then the population box.
QStringList TestTmuestra::Cajas() const {
    return {w->CajaErrorInfinito()->text(), w->CajaMuestraInfinita()->text(), w->CajaErrorFinito()->text(),
            w->CajaMuestraFinita()->text(), w->CajaPoblacion()->text()};
}

// Option1 index 0 is the 95,5 % level and starts checked. The five boxes match the calculator's
// defaults, and the user cannot type into the finite error box.
void TestTmuestra::aperturaMuestraLosValoresIniciales() {
    QCOMPARE(w->windowTitle(), u"ERROR DE MUESTREO / TAMAÑO DE LA MUESTRA"_s);
    QCOMPARE(w->CajaP()->text(), u"0,5"_s);
    QCOMPARE(w->CajaQ()->text(), u"0,5"_s);
    QVERIFY(w->Option1(0)->isChecked());
    QVERIFY(!w->Option1(1)->isChecked());
    // The options are confidence levels, whatever the frame's caption says.
    QCOMPARE(w->Option1(0)->toolTip(), u"Nivel de confianza del 95,5 %"_s);
    QCOMPARE(w->Option1(1)->accessibleName(), u"Nivel de confianza del 99,7 %"_s);
    QCOMPARE(Cajas(), QStringList({"10,00", "100", "9,49", "100", "1.000"}));
    QCOMPARE(w->VScroll1()->value(), 50);
    QCOMPARE(w->HScroll1(0)->value(), 1000);
    QCOMPARE(w->HScroll1(1)->value(), 100);
    QCOMPARE(w->HScroll3()->value(), 100);
    QCOMPARE(w->HScroll2(0)->value(), 949);
    QCOMPARE(w->HScroll2(1)->value(), 100);
    QVERIFY(w->CajaErrorFinito()->isReadOnly());
}

void TestTmuestra::confianzaRecalculaLosErroresConLaMismaMuestra() {
    // Clicking the 99,7 % option must raise both errors by half while leaving both samples at 100.
    QTest::mouseClick(w->Option1(1), Qt::LeftButton);
    QVERIFY(w->Option1(1)->isChecked());
    QCOMPARE(Cajas(), QStringList({"15,00", "100", "14,24", "100", "1.000"}));
    QCOMPARE(w->HScroll1(0)->value(), 1500);
    QCOMPARE(w->HScroll2(0)->value(), 1424);

    QTest::mouseClick(w->Option1(0), Qt::LeftButton);
    QCOMPARE(Cajas(), QStringList({"10,00", "100", "9,49", "100", "1.000"}));
    QCOMPARE(w->HScroll2(0)->value(), 949);
}

void TestTmuestra::errorDaTamanoYElTamanoAjustaElError_data() {
    // opcion is the Option1 index: 0 picks 95,5 % (z = 2) and 1 picks 99,7 % (z = 3).
    QTest::addColumn<int>("opcion");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("poblacion");  // 0: the infinite frame
    QTest::addColumn<int>("posicion");
    QTest::addColumn<QString>("muestra");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("barraFinal");
    QTest::newRow("3 % infinita 95,5") << 0 << 50 << 0 << 300 << "1.111"
                                       << "3,00" << 300;
    QTest::newRow("5 % infinita 95,5") << 0 << 50 << 0 << 500 << "400"
                                       << "5,00" << 500;
    QTest::newRow("5 % infinita 99,7") << 1 << 50 << 0 << 500 << "900"
                                       << "5,00" << 500;
    QTest::newRow("3 % infinita p 0,8 99,7") << 1 << 20 << 0 << 300 << "1.600"
                                             << "3,00" << 300;
    QTest::newRow("5 % N 1000 95,5") << 0 << 50 << 1000 << 500 << "286"
                                     << "5,00" << 500;
    QTest::newRow("5 % N 1000 99,7") << 1 << 50 << 1000 << 500 << "474"
                                     << "5,00" << 500;
    QTest::newRow("3 % N 10000 p 0,8 95,5") << 0 << 20 << 10000 << 300 << "664"
                                            << "3,00" << 300;
    QTest::newRow("76,5 al par N 1360 99,7") << 1 << 10 << 1360 << 1000 << "76"
                                             << "10,03" << 1003;
}

void TestTmuestra::errorDaTamanoYElTamanoAjustaElError() {
    QFETCH(int, opcion);
    QFETCH(int, v);
    QFETCH(int, poblacion);
    QFETCH(int, posicion);
    QFETCH(QString, muestra);
    QFETCH(QString, error);
    QFETCH(int, barraFinal);
    QTest::mouseClick(w->Option1(opcion), Qt::LeftButton);
    w->VScroll1()->setValue(v);
    QScrollBar* barraError = w->HScroll1(0);
    QScrollBar* barraMuestra = w->HScroll1(1);
    QLineEdit* cajaError = w->CajaErrorInfinito();
    QLineEdit* cajaMuestra = w->CajaMuestraInfinita();
    // A nonzero population switches to the finite bars and boxes. HScroll3 is set to N/10 first,
    // so N is in place before the error bar moves.
    if (poblacion) {
        w->HScroll3()->setValue(poblacion / 10);
        barraError = w->HScroll2(0);
        barraMuestra = w->HScroll2(1);
        cajaError = w->CajaErrorFinito();
        cajaMuestra = w->CajaMuestraFinita();
    }
    barraError->setValue(posicion);
    QCOMPARE(cajaMuestra->text(), muestra);
    QCOMPARE(cajaError->text(), error);
    QCOMPARE(barraError->value(), barraFinal);
    // The sample bar holds the plain number, so removing the '.' thousand marks from the box must
    // give its value; for example, "1.111" gives 1111.
    QCOMPARE(QString::number(barraMuestra->value()), QString(muestra).remove('.'));
}

// Keys as the user presses them on the focused bar: arrows move by 0.01 %, page keys by 0.10 %.
void TestTmuestra::tamanoFueraDe3A30000NoSeToma() {
    QScrollBar* barra = w->HScroll1(0);
    barra->setFocus();
    // From 0,68 %, one PageUp lowers the bar by 10 to 0,58 %. That is the smallest error whose
    // size, 29727, is still within 30000.
    barra->setValue(68);
    QTest::keyClick(barra, Qt::Key_PageUp);
    QCOMPARE(barra->value(), 58);
    QCOMPARE(w->CajaErrorInfinito()->text(), u"0,58"_s);
    QCOMPARE(w->CajaMuestraInfinita()->text(), u"29.727"_s);

    QTest::keyClick(barra, Qt::Key_Right);
    QCOMPARE(barra->value(), 59);
    QTest::keyClick(barra, Qt::Key_Left);
    QTest::keyClick(barra, Qt::Key_Left);  // 0.57 % would need 30779
    // The bar stays at 57, while the boxes and the sample bar keep the values derived from 0,58 %.
    QCOMPARE(barra->value(), 57);
    QCOMPARE(w->CajaErrorInfinito()->text(), u"0,58"_s);
    QCOMPARE(w->CajaMuestraInfinita()->text(), u"29.727"_s);
    QCOMPARE(w->HScroll1(1)->value(), 29727);

    // Home takes the infinite error bar to its minimum of 1, not 0. The size needed there is far
    // above 30000, so nothing else changes.
    QTest::keyClick(barra, Qt::Key_Home);
    QCOMPARE(barra->value(), 1);
    QCOMPARE(w->CajaMuestraInfinita()->text(), u"29.727"_s);

    QTest::keyClick(barra, Qt::Key_End);  // 87 % would need 1
    QCOMPARE(barra->value(), 8700);
    QCOMPARE(w->CajaErrorInfinito()->text(), u"0,58"_s);
    QCOMPARE(w->CajaMuestraInfinita()->text(), u"29.727"_s);
}

void TestTmuestra::errorFinitoCeroDaLaPoblacionEntera() {
    // The finite error bar can reach 0, which asks for the whole default population of 1000.
    w->HScroll2(0)->setValue(0);
    QCOMPARE(w->CajaMuestraFinita()->text(), u"1.000"_s);
    QCOMPARE(w->CajaErrorFinito()->text(), u"0,00"_s);
    QCOMPARE(w->HScroll2(1)->value(), 1000);

    // The error is first moved off 0, so that setting it back to 0 below is a real change of
    // value.
    w->HScroll2(0)->setValue(500);
    w->HScroll3()->setValue(3001);  // N = 30010: the whole population is too large a sample
    QCOMPARE(w->CajaPoblacion()->text(), u"30.010"_s);
    const QStringList antes = Cajas();
    w->HScroll2(0)->setValue(0);
    QCOMPARE(Cajas(), antes);
    QCOMPARE(w->HScroll2(0)->value(), 0);
}

void TestTmuestra::muestraFinitaNuncaSuperaLaPoblacion() {
    // The finite sample bar's maximum is N. At 1000 it gives a sample equal to the population and
    // therefore zero error.
    QCOMPARE(w->HScroll2(1)->maximum(), 1000);
    w->HScroll2(1)->setValue(1000);
    QCOMPARE(w->CajaErrorFinito()->text(), u"0,00"_s);
    QCOMPARE(w->HScroll2(0)->value(), 0);

    w->HScroll3()->setFocus();
    for (int i = 0; i < 5; ++i) QTest::keyClick(w->HScroll3(), Qt::Key_PageUp);  // N 1000 -> 500
    QCOMPARE(w->CajaPoblacion()->text(), u"500"_s);
    QCOMPARE(w->HScroll2(1)->maximum(), 500);
    QCOMPARE(w->HScroll2(1)->value(), 500);
    QCOMPARE(w->CajaMuestraFinita()->text(), u"500"_s);
    QCOMPARE(w->CajaErrorFinito()->text(), u"0,00"_s);

    // HScroll3 at 30000 means N = 300000. The sample bar's maximum stops at 30000, and the sample
    // of 500 is kept.
    w->HScroll3()->setValue(30000);
    QCOMPARE(w->CajaPoblacion()->text(), u"300.000"_s);
    QCOMPARE(w->HScroll2(1)->maximum(), 30000);
    QCOMPARE(w->HScroll2(1)->value(), 500);
}

// The bar's top end is p = 0.99 and its bottom end p = 0.01: only p × q enters the results.
void TestTmuestra::proporcionesSimetricasDanLosMismosResultados() {
    w->VScroll1()->setFocus();
    // Home puts VScroll1 at p = 0.99. As a worked number, 2·√(0.0099/100) ≈ 0.0199 shows 1,99, and
    // multiplying by 0.949 gives 1,89.
    QTest::keyClick(w->VScroll1(), Qt::Key_Home);
    QCOMPARE(w->CajaP()->text(), u"0,99"_s);
    QCOMPARE(w->CajaQ()->text(), u"0,01"_s);
    const QStringList arriba = Cajas();
    QCOMPARE(arriba, QStringList({"1,99", "100", "1,89", "100", "1.000"}));
    QTest::keyClick(w->VScroll1(), Qt::Key_End);
    QCOMPARE(w->CajaP()->text(), u"0,01"_s);
    QCOMPARE(Cajas(), arriba);

    // The same check at 99,7 %: the boxes taken at the bottom end must equal those at the top end.
    QTest::mouseClick(w->Option1(1), Qt::LeftButton);
    const QStringList abajo = Cajas();
    QTest::keyClick(w->VScroll1(), Qt::Key_Home);
    QCOMPARE(Cajas(), abajo);
}

void TestTmuestra::salirRestauraElMenu_data() {
    QTest::addColumn<int>("forma");
    // forma selects the way of leaving: the Salir button, Esc on a bar, closing the window, or
    // DescargarTmuestra.
    QTest::newRow("&Salir") << 0;
    QTest::newRow("Esc") << 1;
    QTest::newRow("cuadro de cierre") << 2;
    QTest::newRow("Salir del menú") << 3;
}

// Entry 3 of the menu opens the window modal; leaving it shows the menu panel again.
void TestTmuestra::salirRestauraElMenu() {
    QFETCH(int, forma);
    // Menu entry 3 is linked to a call of AbrirTmuestra with frmDocument::Cargado(), and clicking
    // Command1(3) runs it.
    RegistrarEjercicio(3, [] { AbrirTmuestra(frmDocument::Cargado()); });
    frmDocument* menu = frmDocument::Mostrar();
    QVERIFY(menu->Picture1()->isVisible());
    QTest::mouseClick(menu->Command1(3), Qt::LeftButton);
    // The QPointer becomes null once the window is deleted, which the QTRY_VERIFY below waits for.
    QPointer<Tmuestra> ventana = menu->findChild<Tmuestra*>();
    QVERIFY(ventana);
    QVERIFY(ventana->isVisible());
    QCOMPARE(ventana->windowModality(), Qt::ApplicationModal);
    QVERIFY(!menu->Picture1()->isVisible());

    switch (forma) {
        case 0:
            QTest::mouseClick(ventana->Salir(), Qt::LeftButton);
            break;
        case 1:
            QTest::keyClick(ventana->HScroll1(0), Qt::Key_Escape);
            break;
        case 2:
            ventana->close();
            break;
        case 3:
            DescargarTmuestra();
            break;
    }
    // The check is retried while events are processed, because the window may be deleted later in
    // the event loop rather than at once.
    QTRY_VERIFY(!ventana);
    QVERIFY(menu->Picture1()->isVisible());
    QVERIFY(menu->Command2()->isVisible());
    // The menu must still remember entry 3 as its last choice after the window is gone.
    QCOMPARE(frmDocument::UltimaOpcion(), 3);
    menu->close();
}

QTEST_MAIN(TestTmuestra)
#include "tmuestra_test.moc"
