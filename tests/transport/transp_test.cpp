/*
 * Drives the transport exercise's two windows through QTest: TRANSP1, the title screen with its
 * options and CONTINUAR, and TRANSP2, the work window with the count spinners UD1 and UD2, the
 * cost boxes Text1 (five per row), the supply boxes Text2, the demand boxes Text3 and the labels
 * for totals, step title, cost and message. init captures dialogs so their texts can be checked,
 * and cleanup closes the windows between tests. The tests run the demonstration to its optimum
 * with mouse and keyboard, enter new cases with balance warnings, resize the grid, save and open
 * .tte files, check that demonstration boxes stay locked, restart after the optimum and show
 * nine-digit numbers.
 */
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "comun/ventanas_prueba.h"
#include "shell/dialogos.h"
#include "shell/spin.h"
#include "shell/teclado.h"
#include "transport/transp1.h"
#include "transport/transp2.h"

// QTEST_MAIN runs each private slot as one test, between init and cleanup.
class TestTransp : public QObject {
    Q_OBJECT

private:
    // The work window as the title screen's "CONTINUAR" opens it.
    TRANSP2* abrirTrabajo(int opcion) {
        // The title screen may not be the active window yet, so a visible TRANSP1 is searched for
        // as a fallback; the function returns null when neither is found.
        AbrirTransporte();
        auto* t = qobject_cast<TRANSP1*>(QApplication::activeWindow());
        if (!t) t = Visible<TRANSP1>();
        if (!t) return nullptr;
        // A negative opcion selects no option, which opens a new case.
        if (opcion >= 0) t->Option1(opcion)->setChecked(true);
        QTest::mouseClick(t->BotonContinuar(), Qt::LeftButton);
        return Activa<TRANSP2>();
    }
    // A key as the student presses it: to the control that has the focus.
    static void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        // The key is sent to whichever widget holds the focus, so focus moves and keyboard rules
        // apply as they would for a real key press.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
    }
    // The 2 × 3 problem with a tie on the entering cell (counts already at 2 and 3).
    static void plantearEmpate(TRANSP2* w) {
        // Boxes are filled with setText, not with key presses; cost box k of the 2 × 3 grid is row
        // k / 3 and column k % 3, indexed five to a row, so k = 3 becomes box 5.
        w->Text2(0)->setText(QStringLiteral("60"));
        w->Text2(1)->setText(QStringLiteral("40"));
        const char* demandas[3] = {"50", "30", "20"};
        for (int j = 0; j < 3; ++j) w->Text3(j)->setText(QString::fromLatin1(demandas[j]));
        const char* costes[6] = {"5", "3", "1", "1", "3", "5"};
        for (int k = 0; k < 6; ++k) w->Text1(5 * (k / 3) + k % 3)->setText(QString::fromLatin1(costes[k]));
    }
    void teclear(QLineEdit* caja, const QString& texto) {
        // Taking the focus first lets the window react to the box being entered before the keys
        // are typed one by one.
        caja->setFocus();
        QTest::keyClicks(caja, texto);
    }

private slots:
    // Applied once before all tests.
    void initTestCase() { AplicarReglasTeclado(); }
    void init() { CapturarDialogos(); }
    void cleanup() { CerrarVentanas(); }

    void demostracionLlegaAlOptimoEnCincoSoluciones() {
        TRANSP2* w = abrirTrabajo(0);
        QVERIFY(w);
        QCOMPARE(w->Label7()->text(), QStringLiteral("6500"));
        // Text1(19) is the last cost of the 4 × 5 grid.
        QCOMPARE(w->Text1(19)->text(), QStringLiteral("4"));
        QCOMPARE(w->Label9()->text(),
                 QStringLiteral(" Pulse el botón [CONTINUAR] para obtener la primera solución."));
        // Demonstration boxes refuse typing and keep their values.
        QTest::keyClicks(w->Text2(0), QStringLiteral("9"));  // every key refused
        QCOMPARE(w->Text2(0)->text(), QStringLiteral("1000"));
        // The origin count stays at 4 while the demonstration is loaded.
        QTest::mouseClick(w->UD1()->BotonAbajo(), Qt::LeftButton);  // no effect
        QCOMPARE(w->Label2(0)->text(), QStringLiteral("4"));
        QVERIFY(w->Celda(15)->isVisible());
        int n = 1;
        // Each click gives the next solution, numbered from 1, with its total cost.
        for (const char* coste : {"21200", "15800", "14000", "12600", "11800"}) {
            QVERIFY(w->BotonContinuar()->isEnabled());
            QTest::mouseClick(w->BotonContinuar(), Qt::LeftButton);
            QCOMPARE(w->Label10()->text(), QStringLiteral("Solución nº %1 COSTE TOTAL:").arg(n++));
            QCOMPARE(w->Label11()->text(), QString::fromLatin1(coste));
        }
        QCOMPARE(w->Label9()->text(), QStringLiteral("SOLUCION OPTIMA  "));
        QVERIFY(!w->BotonContinuar()->isEnabled());
        // Label4(4) is cell 1:5 and Label4(0) is cell 1:1 of the optimum, which ships 1000 through
        // 1:5 and nothing through 1:1.
        QCOMPARE(w->Label4(4)->text(), QStringLiteral("1000"));
        QCOMPARE(w->Label4(0)->text(), QString());
    }

    void casoNuevoAvisaDelDesequilibrioYSeHabilitaConTodosLosCostes() {
        TRANSP2* w = abrirTrabajo(-1);  // no option selected: a new case
        QVERIFY(w);
        QVERIFY(!w->BotonContinuar()->isEnabled());
        teclear(w->Text2(0), QStringLiteral("1000"));
        // The x and the minus are refused, and the Enter moves the focus to the next box.
        teclear(w->Text2(1), QStringLiteral("2x0-00\r"));  // digits only; Enter moves on
        QCOMPARE(w->Text2(1)->text(), QStringLiteral("2000"));
        QCOMPARE(w->Label7()->text(), QStringLiteral("3000"));
        // Entering the costs with 0 demanded against 3000 supplied raises the balance message and
        // hands the focus back to a demand box.
        w->Text1(0)->setFocus();
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList{QStringLiteral("La cantidad demandada (0) no coincide con la ofrecida (3000)")});
        QCOMPARE(QApplication::focusWidget(), w->Text3(1));
        // A 2 × 2 problem: the counts first, then the data.
        QTest::mouseClick(w->UD1()->BotonAbajo(), Qt::LeftButton);
        QTest::mouseClick(w->UD1()->BotonAbajo(), Qt::LeftButton);
        for (int k = 0; k < 3; ++k) QTest::mouseClick(w->UD2()->BotonAbajo(), Qt::LeftButton);
        QCOMPARE(w->Label2(0)->text(), QStringLiteral("2"));
        // Celda(10) is the first cell of row 3, hidden once only two origins remain.
        QVERIFY(!w->Celda(10)->isVisible());
        QVERIFY(!w->Text2(2)->isVisible());
        teclear(w->Text3(0), QStringLiteral("1500"));
        teclear(w->Text3(1), QStringLiteral("1500"));
        // The recorded messages are cleared so that the check below sees only messages from here
        // on.
        Dialogos::Limpiar();
        // Cells 1:1, 1:2 and 2:1 are filled; with 2:2 (box 6) still empty CONTINUAR stays
        // disabled.
        for (int k : {0, 1, 5}) teclear(w->Text1(k), QStringLiteral("2"));
        QVERIFY(!w->BotonContinuar()->isEnabled());
        teclear(w->Text1(6), QStringLiteral("3"));
        QVERIFY(Dialogos::Mensajes().isEmpty());
        QVERIFY(w->BotonContinuar()->isEnabled());
        QTest::mouseClick(w->BotonContinuar(), Qt::LeftButton);
        QCOMPARE(w->Label11()->text(), QStringLiteral("7500"));  // 1000×2 + 500×2 + 1500×3
    }

    void quitarUnOrigenSubeLaFilaDeDemanda() {
        TRANSP2* w = abrirTrabajo(1);
        QVERIFY(w);
        const int antes = w->Text3(0)->y();
        // One origin fewer: 4 becomes 3.
        QTest::mouseClick(w->UD1()->BotonAbajo(), Qt::LeftButton);
        QCOMPARE(w->Label2(0)->text(), QStringLiteral("3"));
        QVERIFY(!w->Celda(15)->isVisible());
        QVERIFY(!w->Text2(3)->isVisible());
        QCOMPARE(antes - w->Text3(0)->y(), 70);  // 1050 twips
        // "&Salir" goes back to a fresh title screen, whose "&Salir" leaves the exercise.
        QTest::mouseClick(w->BotonSalir(), Qt::LeftButton);
        QTRY_VERIFY(!w->isVisible());
        TRANSP1* t = nullptr;
        // The title screen after Salir is searched among the top-level windows, and none of its
        // options may be checked.
        for (QWidget* x : QApplication::topLevelWidgets())
            if (auto* y = qobject_cast<TRANSP1*>(x); y && y->isVisible()) t = y;
        QVERIFY(t);
        QVERIFY(!t->Option1(0)->isChecked() && !t->Option1(1)->isChecked());
        QTest::mouseClick(t->BotonSalir(), Qt::LeftButton);
        QVERIFY(!t->isVisible());
    }

    void guardarYAbrirUnProblemaDe2x3() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("empate.tte"));
        TRANSP2* w = abrirTrabajo(1);
        QVERIFY(w);
        // Two clicks on each spinner turn 4 × 5 into 2 × 3.
        QTest::mouseClick(w->UD1()->BotonAbajo(), Qt::LeftButton);
        QTest::mouseClick(w->UD1()->BotonAbajo(), Qt::LeftButton);
        QTest::mouseClick(w->UD2()->BotonAbajo(), Qt::LeftButton);
        QTest::mouseClick(w->UD2()->BotonAbajo(), Qt::LeftButton);
        plantearEmpate(w);
        // The next file dialog returns this path instead of asking.
        Dialogos::SiguienteFichero(ruta);
        QTest::mouseClick(w->BotonGuardar(), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(), QStringList{QStringLiteral("Fichero guardado como: ") + ruta});
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // 20 CR LF lines: 2 counts, 2 supplies, 3 demands, a total, 6 quantities and 6 costs.
        QCOMPARE(f.readAll().count("\r\n"), 20);

        // Nuevo empties the boxes and resets the step title to the first solution.
        QTest::mouseClick(w->BotonNuevo(), Qt::LeftButton);
        QCOMPARE(w->Text1(0)->text(), QString());
        QCOMPARE(w->Label10()->text(), QStringLiteral("Solución nº 1 COSTE TOTAL:"));
        QTest::mouseClick(w->UD1()->BotonArriba(), Qt::LeftButton);  // 3 × 3 before opening
        QTest::mouseClick(w->UD2()->BotonArriba(), Qt::LeftButton);
        Dialogos::SiguienteFichero(ruta);
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QCOMPARE(Dialogos::FiltrosPedidos().last(), QStringLiteral("Transporte  (*.tte) |*.tte"));
        // Opening the file restores its 2 × 3 counts over the 3 × 3 set before.
        QCOMPARE(w->Label2(0)->text(), QStringLiteral("2"));
        QCOMPARE(w->Label2(1)->text(), QStringLiteral("3"));
        QVERIFY(!w->Celda(10)->isVisible());
        // Box 7 is cost 2:3, which is 5.
        QCOMPARE(w->Text1(7)->text(), QStringLiteral("5"));
        QCOMPARE(w->Label7()->text(), QStringLiteral("100"));
        QVERIFY(w->BotonContinuar()->isEnabled());
        QTest::mouseClick(w->BotonContinuar(), Qt::LeftButton);
        // 440 is the north-west corner cost of this problem, the first step of EmpateGanaLaUltima.
        QCOMPARE(w->Label11()->text(), QStringLiteral("440"));
    }
    // The whole demonstration with the keyboard: the option, CONTINUAR five times, Esc twice.
    void demostracionConElTecladoHastaElOptimoYEsc() {
        AbrirTransporte();
        QTRY_VERIFY(qobject_cast<TRANSP1*>(QApplication::activeWindow()));
        auto* t = qobject_cast<TRANSP1*>(QApplication::activeWindow());
        // The title screen opens with the focus on the demonstration option: Space selects it and
        // Return continues.
        QCOMPARE(QApplication::focusWidget(), t->Option1(0));
        tecla(Qt::Key_Space);
        QVERIFY(t->Option1(0)->isChecked());
        tecla(Qt::Key_Return);
        QTRY_VERIFY(qobject_cast<TRANSP2*>(QApplication::activeWindow()));
        auto* w = qobject_cast<TRANSP2*>(QApplication::activeWindow());
        // The focus settles on CONTINUAR, so each Space below presses it.
        QTRY_COMPARE(QApplication::focusWidget(), w->BotonContinuar());
        for (const char* coste : {"21200", "15800", "14000", "12600", "11800"}) {
            tecla(Qt::Key_Space);
            QCOMPARE(w->Label11()->text(), QString::fromLatin1(coste));
        }
        QCOMPARE(w->Label9()->text(), QStringLiteral("SOLUCION OPTIMA  "));
        // CONTINUAR is disabled: the focus goes to "&Guardar", not to "A&yuda".
        QCOMPARE(QApplication::focusWidget(), w->BotonGuardar());
        w->Text1(0)->setFocus();  // Esc leaves from a locked box too
        tecla(Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
        QTRY_VERIFY(qobject_cast<TRANSP1*>(QApplication::activeWindow()));
        // The second Esc closes the title screen and leaves no active window.
        tecla(Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activeWindow(), nullptr);
    }

    // A new case with the keyboard alone: counts, supplies and demands, a balance message that
    // hands the keyboard back to the demands, the costs with Enter, Alt+C to the optimum and
    // Alt+G to save it, each message giving the keyboard back.
    void casoNuevoConElTecladoGuardadoYResuelto() {
        // contestador collects the texts of the messages shown while it exists; index 0 is the
        // balance message and index 1 the save confirmation.
        Contestador contestador;
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("teclado.tte"));
        AbrirTransporte();
        QTRY_VERIFY(qobject_cast<TRANSP1*>(QApplication::activeWindow()));
        // Down moves to the second option, a new case.
        tecla(Qt::Key_Down);  // "Caso nuevo"
        tecla(Qt::Key_Return);
        QTRY_VERIFY(qobject_cast<TRANSP2*>(QApplication::activeWindow()));
        auto* w = qobject_cast<TRANSP2*>(QApplication::activeWindow());
        // Tabs at most 50 times to reach the widget and reports whether it got there.
        const auto irA = [](QWidget* destino) {
            for (int i = 0; i < 50 && QApplication::focusWidget() != destino; ++i) tecla(Qt::Key_Tab);
            return QApplication::focusWidget() == destino;
        };
        QVERIFY(irA(w->UD1()));
        // Two Left presses on each spinner give 2 origins and 3 destinations.
        tecla(Qt::Key_Left);
        tecla(Qt::Key_Left);
        QVERIFY(irA(w->UD2()));
        tecla(Qt::Key_Left);
        tecla(Qt::Key_Left);
        QVERIFY(irA(w->Text2(0)));
        // Each Enter moves to the next box, across both supplies and then the demands, ending on
        // the empty third demand.
        PulsarTeclas(QStringLiteral("60\r40\r50\r30\r"));
        QCOMPARE(QApplication::focusWidget(), w->Text3(2));
        // On to the costs with 100 supplied and 80 demanded: told, and back to the demands.
        for (int i = 0; i < 50 && contestador.Textos().isEmpty(); ++i) tecla(Qt::Key_Tab);
        QCOMPARE(contestador.Textos().size(), 1);
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTRY_COMPARE(QApplication::focusWidget(), w->Text3(1));
        // One Tab from the second demand reaches the third, which takes the missing 20.
        tecla(Qt::Key_Tab);
        PulsarTeclas(QStringLiteral("20\r"));
        QVERIFY(irA(w->Text1(0)));
        // The six costs are typed row by row; the problem is now balanced, so no new message
        // appears.
        PulsarTeclas(QStringLiteral("5\r3\r1\r1\r3\r5"));
        QCOMPARE(contestador.Textos().size(), 1);
        for (const char* coste : {"440", "360", "200"}) {
            tecla(Qt::Key_C, Qt::AltModifier);  // "&CONTINUAR", a moment later
            QTRY_COMPARE(w->Label11()->text(), QString::fromLatin1(coste));
        }
        QCOMPARE(w->Label9()->text(), QStringLiteral("SOLUCION OPTIMA  "));
        QVERIFY(!w->BotonContinuar()->isEnabled());
        // The focus before saving is remembered, since the save message must give it back.
        QWidget* antes = QApplication::focusWidget();
        Dialogos::SiguienteFichero(ruta);
        tecla(Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(contestador.Textos().value(1), QStringLiteral("Fichero guardado como: ") + ruta);
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTRY_COMPARE(QApplication::focusWidget(), antes);
        QVERIFY(QFile::exists(ruta));
        tecla(Qt::Key_Escape);
        QTRY_VERIFY(qobject_cast<TRANSP1*>(QApplication::activeWindow()));
        tecla(Qt::Key_Escape);
        QTRY_VERIFY(!Visible<TRANSP1>());
    }

    // No edit menu, cut, delete, paste or drop empties a box of the demonstration.
    void demostracionNoSeDejaBorrar() {
        // Option 0 is the demonstration, whose boxes are locked.
        TRANSP2* w = abrirTrabajo(0);
        QVERIFY(w);
        // With "5" on the clipboard, a paste that got through would change the box.
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        for (QLineEdit* caja : {w->Text2(0), w->Text1(0)}) {
            caja->setFocus();
            QCOMPARE(caja->contextMenuPolicy(), Qt::NoContextMenu);
            // A box either refuses drops or is read-only.
            QVERIFY(!caja->acceptDrops() || caja->isReadOnly());
            QTest::keyClick(caja, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(caja, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(caja, Qt::Key_Delete);
            QTest::keyClick(caja, Qt::Key_Backspace);
            QTest::keyClick(caja, Qt::Key_V, Qt::ControlModifier);
        }
        QCOMPARE(w->Text2(0)->text(), QStringLiteral("1000"));
        QCOMPARE(w->Text1(0)->text(), QStringLiteral("3"));
        // The untouched data still give the first demonstration solution.
        QTest::mouseClick(w->BotonContinuar(), Qt::LeftButton);
        QCOMPARE(w->Label11()->text(), QStringLiteral("21200"));
        // "&Nuevo" unlocks the boxes.
        QTest::mouseClick(w->BotonNuevo(), Qt::LeftButton);
        // After Nuevo, typing into the supply box works.
        teclear(w->Text2(0), QStringLiteral("7"));
        QCOMPARE(w->Text2(0)->text(), QStringLiteral("7"));
    }

    // New counts after the optimum: the next CONTINUAR starts from the north-west corner again.
    void cambiarLasCuentasTrasElOptimoEmpiezaDeNuevo() {
        TRANSP2* w = abrirTrabajo(1);
        QVERIFY(w);
        // Two clicks on each spinner give the 2 × 3 grid.
        for (Spin* s : {w->UD1(), w->UD1(), w->UD2(), w->UD2()})
            QTest::mouseClick(s->BotonAbajo(), Qt::LeftButton);
        plantearEmpate(w);
        // Three steps reach the optimum: 440, 360 and 200.
        for (int paso = 0; paso < 3; ++paso) QTest::mouseClick(w->BotonContinuar(), Qt::LeftButton);
        QCOMPARE(w->Label9()->text(), QStringLiteral("SOLUCION OPTIMA  "));
        // Down and back up leaves the counts as they were but still discards the solution.
        QTest::mouseClick(w->UD2()->BotonAbajo(), Qt::LeftButton);
        QTest::mouseClick(w->UD2()->BotonArriba(), Qt::LeftButton);
        QCOMPARE(w->Label4(0)->text(), QString());  // the old solution is no longer shown
        // A new cost 1:1 of 6; the next CONTINUAR computes a fresh north-west corner solution.
        w->Text1(0)->setText(QStringLiteral("6"));
        QVERIFY(w->BotonContinuar()->isEnabled());
        QTest::mouseClick(w->BotonContinuar(), Qt::LeftButton);
        QCOMPARE(w->Label10()->text(), QStringLiteral("Solución nº 1 COSTE TOTAL:"));
        QCOMPARE(w->Label11()->text(), QStringLiteral("490"));  // 50×6 + 10×3 + 20×3 + 20×5
        QCOMPARE(w->Label4(0)->text(), QStringLiteral("50"));
    }

    // Supplies, demands and costs of nine digits: shipments and the total cost show whole.
    void numerosGrandesSeVenEnteros() {
        TRANSP2* w = abrirTrabajo(1);
        QVERIFY(w);
        // Two clicks down on UD1 and three on UD2 give a 2 × 2 grid.
        for (Spin* s : {w->UD1(), w->UD1(), w->UD2(), w->UD2(), w->UD2()})
            QTest::mouseClick(s->BotonAbajo(), Qt::LeftButton);
        const QString grande = QStringLiteral("999999999");
        // Both supplies, both demands and all four costs of the 2 × 2 grid get nine digits.
        for (QLineEdit* c : {w->Text2(0), w->Text2(1), w->Text3(0), w->Text3(1), w->Text1(0), w->Text1(1),
                             w->Text1(5), w->Text1(6)})
            c->setText(grande);
        // Pressed at most 10 times and only while CONTINUAR stays enabled, so the loop ends at the
        // optimum.
        for (int paso = 0; paso < 10 && w->BotonContinuar()->isEnabled(); ++paso)
            QTest::mouseClick(w->BotonContinuar(), Qt::LeftButton);
        QVERIFY(!w->Label11()->text().isEmpty());
        // No label or box of the window may show its text cut off.
        QCOMPARE(TextosCortados(w), QStringList());
    }
};

// QTEST_MAIN builds the QApplication and runs the test object; the moc include is needed because
// TestTransp, declared in this .cpp with Q_OBJECT, has its meta-object generated into that file.
QTEST_MAIN(TestTransp)
#include "transp_test.moc"
