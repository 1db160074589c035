/*
 * Drives the media plan windows as a user would. MEDPLAN1, opened by AbrirPlanMedios, picks the
 * number of media with its Spin UD1, and continuing brings up MEDPLAN2, whose rows take audience,
 * cost, minimum and maximum per medium under one budget. The tests type, click, process, save and
 * open plan files, ask for help and print. init captures dialogs, so shown messages are read back
 * through Dialogos::Mensajes and file dialogs answer with the path given to SiguienteFichero;
 * cleanup closes every visible window.
 */
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "comun/ventanas_prueba.h"
#include "media_plan/medplan1.h"
#include "media_plan/medplan2.h"
#include "shell/dialogos.h"
#include "shell/inamovible.h"
#include "shell/moduej.h"
#include "shell/spin.h"
#include "shell/teclado.h"
#include "shell/ventana_ayuda.h"

namespace {

// TALVERA_DATOS_TEST must be a string literal, since it is pasted beside "/" inside
// QStringLiteral.
QString Fichero(const char* nombre) {
    return QStringLiteral(TALVERA_DATOS_TEST "/") + QString::fromLatin1(nombre);
}

}  // namespace

class TestMedplan : public QObject {
    Q_OBJECT

private:
    // The work window for n media, as the title screen's "CONTINUAR" opens it.
    MEDPLAN2* abrirTrabajo(int n) {
        AbrirPlanMedios();
        MEDPLAN1* t = Activa<MEDPLAN1>();
        // Null when no title window becomes active, which each caller's QVERIFY catches.
        if (!t) return nullptr;
        // The count starts at 2, so n-2 up clicks reach n: for 4 media, two clicks.
        for (int k = 2; k < n; ++k) QTest::mouseClick(t->UD1()->BotonArriba(), Qt::LeftButton);
        QTest::mouseClick(t->BotonContinuar(), Qt::LeftButton);
        return Activa<MEDPLAN2>();
    }
    // The same three media as the file-format test; the blank minimum and maximum cells are the
    // ones the file writes as 0.
    void llenarTresMedios(MEDPLAN2* w) {
        w->Text1()->setText(QStringLiteral("60000"));
        const char* filas[3][4] = {
            {"120", "6000", "", ""}, {"90", "4000", "1", "3"}, {"50", "2500", "", "4"}};
        for (int k = 0; k < 3; ++k) {
            QLineEdit* cajas[] = {w->Text2(k), w->Text3(k), w->Text4(k), w->Text5(k)};
            for (int c = 0; c < 4; ++c) cajas[c]->setText(QString::fromLatin1(filas[k][c]));
        }
    }

private slots:
    void init() { CapturarDialogos(); }
    void cleanup() { CerrarVentanasVisibles(); }

    // After AplicarReglasTeclado the title screen opens with focus on UD1, Right raises the count
    // from 2 to 3, and Return continues to the work window focused on the budget field.
    void todoElEjercicioConElTeclado() {
        AplicarReglasTeclado();
        AbrirPlanMedios();
        MEDPLAN1* t = Activa<MEDPLAN1>();
        QVERIFY(t);
        QVERIFY(EsInamovible(t));
        QCOMPARE(QApplication::focusWidget(), t->UD1());
        QTest::keyClick(t->UD1(), Qt::Key_Right);
        QCOMPARE(t->Cuenta()->text(), QStringLiteral("3"));
        QTest::keyClick(t->UD1(), Qt::Key_Return);
        MEDPLAN2* w = Activa<MEDPLAN2>();
        QVERIFY(w);
        QVERIFY(EsInamovible(w));
        QCOMPARE(QApplication::focusWidget(), w->Text1());
        // Processing with no budget is told, and the keyboard comes back to "&Procesar".
        Contestador contestador;
        // The Contestador records the text of each message shown while it lives; Return on the
        // focused button presses it.
        w->BotonProcesar()->setFocus();
        QTest::keyClick(w->BotonProcesar(), Qt::Key_Return);
        QCOMPARE(contestador.Textos(), QStringList{QStringLiteral("FALTA DATO DEL PRESUPUESTO TOTAL")});
        // QTRY polls, since activation and focus come back through the event loop once the message
        // closes.
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTRY_COMPARE(QApplication::focusWidget(), w->BotonProcesar());
        w->Text1()->setFocus();
        PulsarTeclas(QStringLiteral("60000\t120\t6000\t\t\t90\t4000\t1\t3\t50\t2500\t\t4\t"));
        // Label7 is cost over audience to four decimals with a decimal comma: 6000/120 = 50 and
        // 2500/50 = 50.
        QCOMPARE(w->Label7(0)->text(), QStringLiteral("50,0000"));
        QCOMPARE(w->Label7(2)->text(), QStringLiteral("50,0000"));
        QCOMPARE(QApplication::focusWidget(), w->BotonProcesar());  // rows 4..10 are skipped
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // Processing this time adds no message, so the count stays at 1.
        QCOMPARE(contestador.Textos().size(), 1);
        // Worked plan: row 1 takes its maximum 3 (12,000), row 0 takes 8 with the remaining
        // 48,000, row 2 gets none; impacts are 8×120 + 3×90 = 1,230, of which row 1 gives 270.
        // Unused rows stay blank, and thousands use a point.
        const char* inserciones[] = {"8", "3", "0"};
        const char* inversiones[] = {"48.000", "12.000", "0"};
        for (int k = 0; k < 3; ++k) {
            QCOMPARE(w->Label9(k)->text(), QString::fromLatin1(inserciones[k]));
            QCOMPARE(w->Label8(k)->text(), QString::fromLatin1(inversiones[k]));
        }
        QCOMPARE(w->Label10(1)->text(), QStringLiteral("270"));
        QCOMPARE(w->Label12()->text(), QStringLiteral("60.000"));
        QCOMPARE(w->Label13()->text(), QStringLiteral("1.230"));
        QCOMPARE(w->Label9(3)->text(), QString());
        // Saved with Alt+G: the message, then the keyboard back where it was.
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("teclado.plm"));
        // SiguienteFichero answers the next file dialog with this path; the save message is index
        // 1, after the budget warning.
        Dialogos::SiguienteFichero(ruta);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_G, Qt::AltModifier);
        QTRY_COMPARE(contestador.Textos().value(1), QStringLiteral("Fichero guardado como: ") + ruta);
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTRY_COMPARE(QApplication::focusWidget(), w->BotonProcesar());  // where it was
        QVERIFY(QFileInfo(ruta).size() > 0);
        // Esc leaves to a fresh title screen, whose Esc goes back to the menu.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!w->isVisible());
        MEDPLAN1* t2 = Activa<MEDPLAN1>();
        QVERIFY(t2);
        QCOMPARE(t2->Cuenta()->text(), QStringLiteral("2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!Visible<MEDPLAN1>());
    }

    void tresMediosHabilitanTresFilasYFiltranLasTeclas() {
        MEDPLAN2* w = abrirTrabajo(3);
        QVERIFY(w);
        QCOMPARE(w->CuentaMedios()->text(), QStringLiteral("3"));
        // With three media rows 0 to 2 are enabled, while later rows, checked at 3 and 9, are not.
        QVERIFY(w->Text5(2)->isEnabled());
        QVERIFY(!w->Text2(3)->isEnabled());
        QVERIFY(!w->Text5(9)->isEnabled());
        w->Text2(0)->setFocus();
        // The field keeps digits only: the letter, comma and point are dropped, leaving 500, and
        // Label7 stays blank until a cost is entered, then 10000/500 = 20.
        PulsarTeclas(QStringLiteral("5a,0.0"));
        QCOMPARE(w->Text2(0)->text(), QStringLiteral("500"));
        QCOMPARE(w->Label7(0)->text(), QString());
        PulsarTeclas(QStringLiteral("\t10000\t"));
        QCOMPARE(w->Label7(0)->text(), QStringLiteral("20,0000"));
        for (QWidget* c : std::initializer_list<QWidget*>{w->Text1(), w->Text2(0), w->Text5(9), w->Label13()})
            QVERIFY(!c->accessibleName().isEmpty());
    }

    // A warning leaves the previous results on screen: the first processing shows no message, and
    // the total 1,230 survives the failed second one.
    void losAvisosDejanLosResultadosAnteriores() {
        MEDPLAN2* w = abrirTrabajo(3);
        QVERIFY(w);
        llenarTresMedios(w);
        QTest::mouseClick(w->BotonProcesar(), Qt::LeftButton);
        QCOMPARE(w->Label13()->text(), QStringLiteral("1.230"));
        w->Text1()->clear();
        QTest::mouseClick(w->BotonProcesar(), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(), QStringList{QStringLiteral("FALTA DATO DEL PRESUPUESTO TOTAL")});
        QCOMPARE(w->Label13()->text(), QStringLiteral("1.230"));
    }

    void guardarCatorceLineasYAbrirlas() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("tres.plm"));
        MEDPLAN2* w = abrirTrabajo(3);
        QVERIFY(w);
        llenarTresMedios(w);
        QTest::mouseClick(w->BotonProcesar(), Qt::LeftButton);
        Dialogos::SiguienteFichero(ruta);
        // Saving writes the same 14 lines the file-format test expects, blank cells as 0, and asks
        // the dialog for the *.plm filter.
        QTest::mouseClick(w->BotonGuardar(), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(), QStringList{QStringLiteral("Fichero guardado como: ") + ruta});
        QCOMPARE(Dialogos::FiltrosPedidos().last(), QStringLiteral("Plan de medios  (*.plm) |*.plm"));
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(),
                 QByteArray(" 3 \r\n 60000 \r\n 120 \r\n 6000 \r\n 0 \r\n 0 \r\n 90 \r\n 4000 \r\n 1 \r\n 3 "
                            "\r\n 50 \r\n 2500 \r\n 0 \r\n 4 \r\n"));

        w->Text1()->clear();
        Dialogos::SiguienteFichero(ruta);
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QCOMPARE(w->Text1()->text(), QStringLiteral("60000"));
        QCOMPARE(w->Text4(0)->text(), QStringLiteral("0"));
        QCOMPARE(w->Text5(2)->text(), QStringLiteral("4"));
        // 4000/90 = 44,4444 is recomputed from the opened values.
        QCOMPARE(w->Label7(1)->text(), QStringLiteral("44,4444"));
        QCOMPARE(w->Label9(0)->text(), QString());                // rows' results emptied,
        QCOMPARE(w->Label13()->text(), QStringLiteral("1.230"));  // totals kept

        // A file of five media enables five rows; one of eleven is refused.
        Dialogos::SiguienteFichero(Fichero("plan-medios-cinco.plm"));
        // Opening a five-media file sets the count to 5 and enables rows 0 to 4; Limpiar then
        // drops the recorded messages so only the refusal is compared.
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QCOMPARE(w->CuentaMedios()->text(), QStringLiteral("5"));
        QVERIFY(w->Text2(4)->isEnabled());
        QVERIFY(!w->Text2(5)->isEnabled());
        QCOMPARE(w->Text2(4)->text(), QStringLiteral("500"));
        Dialogos::Limpiar();
        Dialogos::SiguienteFichero(Fichero("plan-medios-once.plm"));
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QCOMPARE(
            Dialogos::Mensajes(),
            QStringList{QStringLiteral(
                "El fichero no contiene un plan de medios: el número de medios debe estar entre 2 y 10.")});
        // The refused file changes nothing: the count and the cells of the five-media plan stay.
        QCOMPARE(w->CuentaMedios()->text(), QStringLiteral("5"));
        QCOMPARE(w->Text2(4)->text(), QStringLiteral("500"));
    }

    // Under the totals, which method found the plan; beside them, the reading of the linear optimum.
    void metodoYRelajacionJuntoAlPlan() {
        MEDPLAN2* w = abrirTrabajo(2);
        QVERIFY(w);
        // The relaxation button stays disabled until a plan has been processed.
        QVERIFY(!w->BotonRelajacion()->isEnabled());
        w->Text1()->setText(QStringLiteral("50000"));
        const char* filas[2][2] = {{"100", "7000"}, {"60", "4000"}};
        for (int k = 0; k < 2; ++k) {
            w->Text2(k)->setText(QString::fromLatin1(filas[k][0]));
            w->Text3(k)->setText(QString::fromLatin1(filas[k][1]));
        }
        QTest::mouseClick(w->BotonProcesar(), Qt::LeftButton);
        // Worked: row 1 gives 60/4000 = 0.015 impacts per euro against 100/7000 for row 0, so the
        // linear optimum spends everything on it, 12.5 × 60 = 750; the best whole plan is 2 × 7000
        // + 9 × 4000 = 50,000, for 200 + 540 = 740.
        QCOMPARE(w->Label13()->text(), QStringLiteral("740"));
        QCOMPARE(w->Metodo()->text(), QStringLiteral("Plan entero óptimo tras 2 cortes de Gomory."));
        QVERIFY(Dialogos::Mensajes().isEmpty());
        QVERIFY(w->BotonRelajacion()->isEnabled());
        w->BotonRelajacion()->setFocus();
        // Space presses the focused button; the message restates those numbers: 750 linear, 10
        // lost, no budget left, and 0.015 per extra euro.
        QTest::keyClick(w->BotonRelajacion(), Qt::Key_Space);
        QCOMPARE(
            Dialogos::Mensajes(),
            QStringList{QStringLiteral("Óptimo lineal (inserciones no enteras): 750,00 miles de impactos\n"
                                       "Impactos perdidos por exigir inserciones enteras: 10,00 miles\n"
                                       "Presupuesto sin usar: 0 €\n"
                                       "Un euro más de presupuesto daría al plan lineal: 0,015000 miles "
                                       "de impactos")});
        // An empty file is no media plan, whatever its count would have been.
        Dialogos::Limpiar();
        Dialogos::SiguienteFichero(Fichero("plan-medios-vacio.plm"));
        // The empty file gets the bare refusal, without the range text the eleven-media file got.
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList{QStringLiteral("El fichero no contiene un plan de medios.")});
    }

    void ayudaEImprimirALaMitadYVolverAPantallaCompleta() {
        MEDPLAN2* w = abrirTrabajo(2);
        QVERIFY(w);
        QTest::mouseClick(w->BotonAyuda(), Qt::LeftButton);
        VentanaAyuda* ayuda = w->findChild<VentanaAyuda*>();
        QVERIFY(ayuda && ayuda->isVisible());
        QCOMPARE(ayuda->windowTitle(),
                 QStringLiteral("AYUDA DEL MÓDULO: PLANIFICACIÓN DE MEDIOS/SOPORTES PUBLICITARIOS"));
        const QString texto = ayuda->Text1()->toPlainText();
        QVERIFY(texto.startsWith(QStringLiteral("1. DESCRIPCIÓN DEL PROGRAMA\n\n")));
        QVERIFY(texto.contains(QStringLiteral("\n\n2. MODO DE OPERAR\n\n")));
        QVERIFY(texto.contains(QStringLiteral("Gomory")) && texto.contains(QStringLiteral("\"*.plm\"")));
        ayuda->close();
        // SimularImpresora is on only around this click; the single recorded print is landscape
        // and leaves the window at TamanoPantalla().
        Dialogos::SimularImpresora();
        QTest::mouseClick(w->BotonImprimir(), Qt::LeftButton);
        Dialogos::SimularImpresora(false);
        QCOMPARE(Dialogos::Impresiones().size(), 1);
        QCOMPARE(Dialogos::Impresiones()[0].Orientacion, QPageLayout::Landscape);
        QCOMPARE(w->size(), TamanoPantalla());
    }

    void nuevoVuelveAlTituloConDos() {
        MEDPLAN2* w = abrirTrabajo(4);
        QVERIFY(w);
        // Nuevo closes the work window for a new title screen with the count back at 2, not the 4
        // chosen before.
        QTest::mouseClick(w->BotonNuevo(), Qt::LeftButton);
        QTRY_VERIFY(!w->isVisible());
        MEDPLAN1* t = Activa<MEDPLAN1>();
        QVERIFY(t);
        QCOMPARE(t->UD1()->Valor(), 2);
        QCOMPARE(t->Cuenta()->text(), QStringLiteral("2"));
    }

    // A plan in the hundreds of thousands of millions shows every digit in its cells and totals.
    void resultadosGrandesSeVenEnteros() {
        MEDPLAN2* w = abrirTrabajo(2);
        QVERIFY(w);
        // Worked: row 0 gives 1 impact per euro, and its maximum of 322,527,436 insertions costs
        // 322,527,436,000, leaving 900, less than one insertion of row 1. Investment and impacts
        // both come to that twelve-digit figure, and TextosCortados finding nothing means no label
        // clips it.
        w->Text1()->setText(QStringLiteral("322527436900"));
        const char* filas[2][4] = {{"1000", "1000", "", "322527436"}, {"1", "1000", "", ""}};
        for (int k = 0; k < 2; ++k) {
            QLineEdit* cajas[] = {w->Text2(k), w->Text3(k), w->Text4(k), w->Text5(k)};
            for (int c = 0; c < 4; ++c) cajas[c]->setText(QString::fromLatin1(filas[k][c]));
        }
        QTest::mouseClick(w->BotonProcesar(), Qt::LeftButton);
        QVERIFY(w->Label12()->text().contains(QStringLiteral("322.527.436.000")));
        QVERIFY(w->Label13()->text().contains(QStringLiteral("322.527.436.000")));
        QCOMPARE(TextosCortados(w), QStringList());
    }
};

QTEST_MAIN(TestMedplan)
#include "medplan_test.moc"
