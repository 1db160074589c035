/*
 * Drives the RVA-03 simulator's windows with the keyboard and mouse, as a user would. The path
 * goes from the start window (RVA03_1) to decisions (RVA03_2) and then results (RVA03_3), and on
 * to the print (Impres) and help windows. initTestCase points the simulator at an RVA-03.DAT file
 * in a temporary folder and installs a fixed random cycle, so the index stays at 100 and the
 * period-1 figures match those of the model test. init calls CapturarDialogos before each test,
 * and cleanup closes every window after it. Shown messages are read back through
 * Dialogos::Mensajes or a Contestador. All tests share the one file, so most delete it before
 * starting.
 */
#include <QtTest/qtestspontaneevent.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <memory>

#include "comun/ventanas_prueba.h"
#include "shell/dialogos.h"
#include "shell/impres.h"
#include "shell/inamovible.h"
#include "shell/spin.h"
#include "shell/teclado.h"
#include "shell/ventana_ayuda.h"
#include "simulator/informe_periodo.h"
#include "simulator/rva03_1.h"
#include "simulator/rva03_2.h"
#include "simulator/rva03_3.h"
#include "simulator/sesion_simulador.h"

class TestRva03 : public QObject {
    Q_OBJECT

private:
    // The folder lives as long as the test object, so every test reads and writes the same file
    // path.
    QTemporaryDir carpeta_;
    QString Ruta() const { return carpeta_.filePath(QStringLiteral("RVA-03.DAT")); }

    // Tab until `destino` has the focus (every control is reached by the keyboard).
    static bool Tabular(QWidget* destino) {
        // Tabs from whatever has the focus, at most 30 times. It returns false when the target is
        // never reached, so a control left out of the tab order fails the check.
        for (int i = 0; i < 30 && QApplication::focusWidget() != destino; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == destino;
    }
    static void Pulsar(QWidget* boton) {
        QVERIFY(Tabular(boton));
        // Space presses the button that Tabular has just focused.
        QTest::keyClick(boton, Qt::Key_Space);
    }
    static void Escribir(QLineEdit* caja, const QString& texto) {
        QVERIFY(Tabular(caja));
        // Selecting the text first makes the typed text replace the box's contents instead of
        // adding to them.
        caja->selectAll();
        QTest::keyClicks(caja, texto);
    }
    // The start window with the given option, as the menu opens it.
    RVA03_1* Inicio(bool nueva) {
        AbrirSimulador();
        RVA03_1* w = Activa<RVA03_1>();
        if (w) (nueva ? w->OpcionNueva() : w->OpcionContinuar())->setChecked(true);
        return w;
    }
    RVA03_2* Decisiones(bool nueva = true) {
        RVA03_1* inicio = Inicio(nueva);
        if (!inicio) return nullptr;
        QTest::mouseClick(inicio->BotonContinuar(), Qt::LeftButton);
        return Activa<RVA03_2>();
    }
    // Types one period's decisions with the keyboard and accepts them.
    void Decidir(RVA03_2* w, const QString& compraA, const QString& compraB, const QString& precioA,
                 const QString& precioB, int abrir, const QString& publicidad) {
        QVERIFY(Tabular(w->UD1()));
        for (int i = 0; i < abrir; ++i) QTest::keyClick(w->UD1(), Qt::Key_Up);
        Escribir(w->Text1(0), compraA);
        Escribir(w->Text1(1), compraB);
        Escribir(w->Text2(0), precioA);
        Escribir(w->Text2(1), precioB);
        Escribir(w->Text3(), publicidad);
        Pulsar(w->BotonContinuar());
    }
    // Counts CR LF pairs, returning -1 if the file cannot be opened. The file grows by 104 lines
    // per period after a header line: 209 = 1 + 104 × 2 covers periods 0 and 1.
    static int Lineas(const QString& ruta) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        return int(f.readAll().count("\r\n"));
    }

    // Every opening of the decisions window draws the price factor 0.5 (competitors at the user's
    // prices) and an index that stays at 100.
    static Aleatorio AleatorioFijo() {
        auto i = std::make_shared<int>(0);
        return [i] {
            const double r[] = {0.5, 0.3, 0.5};
            return r[(*i)++ % 3];
        };
    }

private slots:
    // Runs once before all tests, so the file path and the generator hold for every test unless a
    // test changes them.
    void initTestCase() {
        QVERIFY(carpeta_.isValid());
        FijarRutaSimulacion(Ruta());
        FijarAleatorio(AleatorioFijo());
    }
    void init() { CapturarDialogos(); }
    void cleanup() { CerrarVentanas(); }

    void veintePeriodosConElTecladoInterrumpidosYContinuados() {
        AplicarReglasTeclado();
        Contestador contestador;
        // No file means the decisions window starts a new simulation at period 1.
        QFile::remove(Ruta());
        RVA03_2* d = Decisiones();
        QVERIFY(d);
        QVERIFY(EsInamovible(d));
        QCOMPARE(d->Label9()->text(), QStringLiteral("DECISIONES DEL PERÍODO:     AÑO 1   -   TRIMESTRE 1"));
        QCOMPARE(d->Anterior(2, 0)->text(), QStringLiteral("1.200 "));
        QCOMPARE(d->Label12(0)->text(), QStringLiteral("0"));
        // The arrows move between "NO" and "SÍ" without buying the forecast.
        QCOMPARE(QApplication::focusWidget(), d->OpcionNo());
        QTest::keyClick(d->OpcionNo(), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), d->OpcionSi());
        QTest::keyClick(d->OpcionSi(), Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), d->OpcionNo());
        QVERIFY(d->OpcionNo()->isChecked() && d->OpcionNo()->isEnabled());
        QCOMPARE(d->Label13()->text(), QString());
        // A price too low is told, and the keyboard goes to that price.
        Decidir(d, QStringLiteral("200"), QStringLiteral("250"), QStringLiteral("700"), QStringLiteral("900"),
                1, QStringLiteral("30000"));
        QCOMPARE(contestador.Textos(),
                 QStringList{QStringLiteral("¡Precio del ordenador A excesivamente bajo!")});
        // QTRY_ keeps checking until the condition holds or times out, because the window is
        // activated and focused again only after the message closes.
        QTRY_COMPARE(QApplication::activeWindow(), d);
        QTRY_COMPARE(QApplication::focusWidget(), d->Text2(0));
        d->Text2(0)->selectAll();
        QTest::keyClicks(d->Text2(0), QStringLiteral("1200"));
        Pulsar(d->BotonContinuar());
        // Still one message, so the corrected price of 1200 is accepted.
        QCOMPARE(contestador.Textos().size(), 1);
        RVA03_3* r = Activa<RVA03_3>();
        QVERIFY(r);
        QVERIFY(EsInamovible(r));
        QCOMPARE(Lineas(Ruta()), 209);
        QCOMPARE(r->BarraPeriodo()->text(), QStringLiteral(" AÑO: 1 - TRIMESTRE: 1"));
        QCOMPARE(r->BarraIndices()->text(), QStringLiteral("Real:  100,00 - Estimado:  100,00"));
        // Units of A, of B and their sum for each company: the same period-1 sales the model test
        // expects with competitors at the user's prices.
        const char* ventas[] = {"171 ", "236 ", "407 ", "190 ", "344 ", "534 ", "156 ", "167 ", "323 "};
        for (int i = 0; i < 9; ++i)
            QCOMPARE(r->Celda(QStringLiteral("Ventas:"), i), QString::fromLatin1(ventas[i]));
        QCOMPARE(r->Celda(QStringLiteral("Beneficios netos de las ventas (€): "), 0),
                 QStringLiteral("68.135 "));
        QCOMPARE(r->Celda(QStringLiteral("VENTAS x BENEFICIOS (en miles):"), 0), QStringLiteral("28.453 "));
        QCOMPARE(r->Celda(QStringLiteral("Coste medio anterior:"), 5), QStringLiteral("0 "));
        QCOMPARE(r->Celda(QStringLiteral("d:5"), 1), QStringLiteral("1 "));  // Alfa opened one
        QCOMPARE(QApplication::focusWidget(), r->Desplazamiento());
        // The wheel over the figures scrolls them (a wheel event as the window system sends it, to
        // the figure under the pointer, which passes it on to its parents).
        QLabel* cifra = r->PanelSecciones()->findChild<QLabel*>();
        // A delta of −120 is one notch of the wheel turned down. The positions are local to the
        // figure and mapped to global coordinates.
        QWheelEvent rueda(QPointF(5, 5), cifra->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&rueda);
        QApplication::sendEvent(cifra, &rueda);
        QVERIFY(r->Desplazamiento()->value() > 0);

        // A snapshot of the results at period 10, compared with what reloading the file gives
        // after continuing.
        EstadoSimulacion alInterrumpir;
        for (int p = 2; p <= 20; ++p) {
            Pulsar(r->BotonNuevasDecisiones());
            d = Activa<RVA03_2>();
            QVERIFY(d);
            QCOMPARE(d->Estado().Periodo, p);
            if (p == 2) {  // the forecast bought with Space; "NO" is then disabled and grey
                // The focus starts on "NO", and Left moves it to "SÍ". Space then checks "SÍ",
                // which buys the forecast.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
                QTest::keyClick(d->OpcionSi(), Qt::Key_Space);
                QVERIFY(d->OpcionSi()->isChecked() && !d->OpcionNo()->isEnabled());
                QCOMPARE(d->Label13()->text(), QStringLiteral("6.000 "));
                // The disabled "NO" must be drawn in a different text colour from an active one,
                // which is what shows it greyed out.
                const QPalette colores = d->OpcionNo()->palette();
                QVERIFY(colores.color(QPalette::Disabled, QPalette::WindowText) !=
                        colores.color(QPalette::Active, QPalette::WindowText));
            }
            // Purchases of A rise by 10 per period, the price of A repeats every four periods, and
            // one point opens in periods 5, 10, 15 and 20. For example, p = 7 gives 220 units at
            // 1180.
            Decidir(d, QString::number(150 + 10 * p), QStringLiteral("220"),
                    QString::number(1150 + 10 * (p % 4)), QStringLiteral("880"), p % 5 == 0 ? 1 : 0,
                    QStringLiteral("25000"));
            r = Activa<RVA03_3>();
            QVERIFY(r);
            QCOMPARE(r->Estado().Periodo, p);
            if (p != 10) continue;
            // Interrupted: leave through the efficiency panel, then continue from the start window.
            alInterrumpir = r->Estado();
            // Escape on the results window shows the efficiency panel instead of closing at once.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QVERIFY(r->PanelEficacia()->isVisible());
            // Tab stays on the panel's "Conforme", which Enter presses.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), r->BotonConformeEficacia());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            RVA03_1* inicio = Activa<RVA03_1>();
            QVERIFY(inicio);
            // After leaving, the start window offers to continue the simulation just left.
            QVERIFY(inicio->OpcionContinuar()->isChecked());
            Pulsar(inicio->BotonContinuar());
            r = Activa<RVA03_3>();
            QVERIFY(r);
            // The state reloaded from the file must equal the one at the interruption.
            QVERIFY(r->Estado() == alInterrumpir);
        }
        // 2185 lines: the header plus 104 for each of periods 0 to 20.
        QCOMPARE(Lineas(Ruta()), 1 + 104 * 21);
        // Period 20 is year (20 − 1) / 4 + 1 = 5, quarter (20 − 1) % 4 + 1 = 4.
        QCOMPARE(r->BarraPeriodo()->text(), QStringLiteral(" AÑO: 5 - TRIMESTRE: 4"));
        Pulsar(r->BotonNuevasDecisiones());
        // value(1) is the second message of the game, after the low-price one. It is empty if no
        // second message was shown.
        QCOMPARE(contestador.Textos().value(1),
                 QStringLiteral("Se han completado todas las simulaciones posibles"));
        QVERIFY(r->isVisible());
        QTRY_COMPARE(QApplication::activeWindow(), r);
        QTRY_COMPARE(QApplication::focusWidget(), r->Desplazamiento());  // as at every activation

        // The report of period 1 at the end of the game, chosen in the list with the keyboard; Tab
        // goes round the print panel only.
        Pulsar(r->BotonImprimir());
        QCOMPARE(r->ListaPeriodos()->count(), 20);
        QCOMPARE(QApplication::focusWidget(), r->ListaPeriodos());
        for (QWidget* siguiente : std::initializer_list<QWidget*>{
                 r->BotonConformeImprimir(), r->BotonCancelarImprimir(), r->ListaPeriodos()}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), siguiente);
        }
        // Home selects the first row, period 1, and Return prints it.
        QTest::keyClick(r->ListaPeriodos(), Qt::Key_Home);
        QTest::keyClick(r->ListaPeriodos(), Qt::Key_Return);
        QVERIFY(!r->PanelImprimir()->isVisible());
        Impres* impres = Visible<Impres>();
        QVERIFY(impres);
        const QStringList informe = impres->Texto().split(QStringLiteral("\r\n"));
        QCOMPARE(informe.value(3), QStringLiteral("AÑO: 1 - TRIMESTRE: 1"));
        QCOMPARE(informe.value(53),
                 QStringLiteral(
                     "VENTAS x BENEFICIOS (en miles):             28.453          25.674          18.969  "));
        QCOMPARE(impres->Text1()->font().pointSize(), 10);
        impres->close();

        r = Activa<RVA03_3>();
        QVERIFY(r);
        QCOMPARE(r->BarraPeriodo()->text(), QStringLiteral(" AÑO: 5 - TRIMESTRE: 4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(r->PanelEficacia()->isVisible());
        // The leading :: calls the free function for period 20 rather than the window's own
        // Ganador.
        const int ganador = ::Ganador(r->Estado(), 20);
        for (int c = 1; c <= 3; ++c) {
            QCOMPARE(r->Ganador(c)->isVisible(), c == ganador);
            // Company c's efficiency figure is the accumulated sales-by-profit figure in column c
            // − 1 of the results.
            QCOMPARE(r->ValorEficacia(c)->text(),
                     r->Celda(QStringLiteral("acum:VENTAS x BENEFICIOS (en miles):"), c - 1));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(Activa<RVA03_1>());
    }

    // Purchases of 1000 units keep the factor at 1 and the labels at 720 and 540. One more unit in
    // B makes 1001 in all, the 0.98 factor, and the labels become 705.6 → 706 and 529.2 → 529.
    void comprobacionesDeLasDecisiones() {
        RVA03_2* d = Decisiones();
        QVERIFY(d);
        QCOMPARE(d->Label11(0)->text(), QStringLiteral("720 "));
        QTest::keyClicks(d->Text1(0), QStringLiteral("1000"));
        QCOMPARE(d->Label11(1)->text(), QStringLiteral(" 540 "));
        QTest::keyClicks(d->Text1(1), QStringLiteral("1x"));  // the letter is refused
        QCOMPARE(d->Text1(1)->text(), QStringLiteral("1"));
        QCOMPARE(d->Label11(0)->text(), QStringLiteral("706 "));
        QCOMPARE(d->Label11(1)->text(), QStringLiteral(" 529 "));

        struct Caso {
            const char *A, *B;
            int Abrir;
            const char* Mensaje;
            QLineEdit* Foco;
        } casos[] = {
            {"719", "539", 1, "¡Precio del ordenador A excesivamente bajo!", d->Text2(0)},
            {"", "900", 1, "¡Precio del ordenador A excesivamente bajo!", d->Text2(0)},
            {"720", "539", 1, "¡Precio del ordenador B excesivamente bajo!", d->Text2(1)},
            {"720", "540", 0, "¡Tiene que abrir al menos una sucursal!", nullptr},
            {"1200", "99999999999", 1, "¡Precio excesivo! El máximo es 12.884.901 €.", d->Text2(1)},
        };
        // Each case must show exactly one message and leave the window open. For prices, the focus
        // moves to the box in error. An empty price counts as too low, and 720 and 540 are the
        // lowest prices accepted.
        for (const Caso& c : casos) {
            Dialogos::Limpiar();
            d->Text2(0)->setText(QString::fromLatin1(c.A));
            d->Text2(1)->setText(QString::fromLatin1(c.B));
            d->UD1()->FijarValor(c.Abrir);
            // The focus is put on the button first, so the focus check afterwards proves that the
            // window moved it.
            d->BotonContinuar()->setFocus();
            QTest::mouseClick(d->BotonContinuar(), Qt::LeftButton);
            QCOMPARE(Dialogos::Mensajes(), QStringList{QString::fromUtf8(c.Mensaje)});
            if (c.Foco) QCOMPARE(QApplication::focusWidget(), c.Foco);
            QVERIFY(d->isVisible());
        }
        // A purchase beyond the file's 32 bits is refused, never cut down, and its box keeps the focus.
        Dialogos::Limpiar();
        d->Text1(1)->setText(QStringLiteral("99999999999"));
        QTest::mouseClick(d->BotonContinuar(), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList{QStringLiteral("¡Compra excesiva! El máximo es 2.147.483.647 unidades.")});
        QCOMPARE(QApplication::focusWidget(), d->Text1(1));
        QVERIFY(d->isVisible());
        d->Text1(1)->setText(QStringLiteral("1"));
        // Closing is limited by the points of sale there are (none in period 1).
        QTest::mouseClick(d->UD2()->BotonArriba(), Qt::LeftButton);
        QCOMPARE(d->UD2()->Valor(), 0);
        QCOMPARE(d->Label12(2)->text(), QStringLiteral("0"));
        // Buying the forecast cannot be undone.
        QTest::mouseClick(d->OpcionSi(), Qt::LeftButton, {}, QPoint(8, d->OpcionSi()->height() / 2));
        QVERIFY(!d->OpcionNo()->isEnabled());
        QCOMPARE(d->Label7()->text(), QStringLiteral("100,00"));
        QCOMPARE(d->Label13()->text(), QStringLiteral("6.000 "));
        // Buying the forecast stores 1000000 as the period's research decision, shown as 6.000.
        QCOMPARE(d->Estado().D(MiEmpresa, Investigacion, 1), 1000000);
    }

    void salirDeUnaSimulacionNuevaConservaLaAnterior() {
        QFile::remove(Ruta());
        RVA03_2* d = Decisiones();
        QVERIFY(d);
        Decidir(d, QStringLiteral("10"), QStringLiteral("10"), QStringLiteral("1200"), QStringLiteral("900"),
                1, QStringLiteral("0"));
        RVA03_3* r = Activa<RVA03_3>();
        QVERIFY(r);
        // Period 2 with one point of sale: closing it is refused, closing one and opening one is not.
        Pulsar(r->BotonNuevasDecisiones());
        d = Activa<RVA03_2>();
        QVERIFY(d);
        QCOMPARE(d->Label12(0)->text(), QStringLiteral("1"));
        d->Text2(0)->setText(QStringLiteral("1200"));
        d->Text2(1)->setText(QStringLiteral("900"));
        // With one point of sale, asking to close two is cut to 1.
        d->UD2()->FijarValor(2);
        QCOMPARE(d->UD2()->Valor(), 1);
        QTest::mouseClick(d->BotonContinuar(), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList{QStringLiteral("¡Tiene que tener al menos una sucursal abierta!")});
        // One opening makes closing the only point acceptable.
        d->UD1()->FijarValor(1);
        QTest::mouseClick(d->BotonContinuar(), Qt::LeftButton);
        r = Activa<RVA03_3>();
        QVERIFY(r);
        QCOMPARE(r->Estado().Periodo, 2);
        QFile f(Ruta());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file's bytes after period 2, kept to prove that abandoning a new simulation does not
        // overwrite it.
        const QByteArray antes = f.readAll();
        f.close();
        r->close();

        d = Decisiones(true);
        QVERIFY(d);
        // Escape leaves the new simulation before any decision is accepted, so the file must be
        // unchanged.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), antes);
        f.close();
        RVA03_1* inicio = Activa<RVA03_1>();
        QVERIFY(inicio);
        QTest::mouseClick(inicio->BotonContinuar(), Qt::LeftButton);
        r = Activa<RVA03_3>();
        QVERIFY(r);
        QCOMPARE(r->Estado().Periodo, 2);
    }

    void listaDePeriodosEInformeDeUnPeriodoAnterior() {
        QFile::remove(Ruta());
        RVA03_2* d = Decisiones();
        RVA03_3* r = nullptr;
        // One opening in period 1 only; p == 1 converts to 1 or 0.
        for (int p = 1; p <= 6; ++p) {
            QVERIFY(d);
            Decidir(d, QStringLiteral("200"), QStringLiteral("250"), QStringLiteral("1200"),
                    QStringLiteral("900"), p == 1, QStringLiteral("30000"));
            r = Activa<RVA03_3>();
            QVERIFY(r);
            if (p < 6) {
                QTest::mouseClick(r->BotonNuevasDecisiones(), Qt::LeftButton);
                d = Activa<RVA03_2>();
            }
        }
        // The scroll range follows the screen's height (768 pixels for a 6,792-twip design).
        QCOMPARE(r->Desplazamiento()->maximum(), qRound(10100.0 * 768 * 15 / 6792));
        QCOMPARE(r->Desplazamiento()->singleStep(), 500);
        QTest::keyClick(r->Desplazamiento(), Qt::Key_End);
        // 15 twips per pixel: the end of the scroll range moves the panel up by 17131 / 15 ≈ 1142
        // pixels.
        QCOMPARE(r->PanelSecciones()->y(), -qRound(r->Desplazamiento()->maximum() / 15.0));
        QTest::mouseClick(r->BotonImprimir(), Qt::LeftButton);
        QCOMPARE(r->ListaPeriodos()->count(), 6);
        // The last period is selected by default. Period 6 is year 2, quarter 2.
        QCOMPARE(r->ListaPeriodos()->currentRow(), 5);
        QCOMPARE(r->ListaPeriodos()->item(5)->text(), QStringLiteral("  AÑO 2 - Trimestre 2"));
        // Cancelling hides the panel without opening a report.
        QTest::mouseClick(r->BotonCancelarImprimir(), Qt::LeftButton);
        QVERIFY(!r->PanelImprimir()->isVisible());
        QVERIFY(!Visible<Impres>());
    }

    void ayudaDelSimulador() {
        RVA03_1* inicio = Inicio(false);
        QVERIFY(inicio);
        Pulsar(inicio->BotonAyuda());
        VentanaAyuda* ayuda = Activa<VentanaAyuda>();
        QVERIFY(ayuda);
        QCOMPARE(ayuda->windowTitle(),
                 QStringLiteral("AYUDA DEL MÓDULO: SIMULADOR DE ESTRATEGIA DE MARKETING RVA-03"));
        const QString texto = ayuda->Text1()->toPlainText();
        QVERIFY(texto.startsWith(QStringLiteral("SIMULADOR DE ESTRATEGIA DE MARKETING «RVA-03»\n=====")));
        // Each section title must stand as its own paragraph, with a blank line before and after
        // it.
        for (const char* titulo :
             {"1.  DESCRIPCION GENERAL.", "2.  DECISIONES A TOMAR.", "3.  COMPORTAMIENTO DE LA DEMANDA.",
              "4. RESULTADOS DE LA SIMULACION.", "5. MODO DE OPERAR CON EL PROGRAMA.",
              "Inicio de una nueva simulación:", "Continuación de una simulación anterior:"})
            QVERIFY2(
                texto.contains(QStringLiteral("\n\n") + QString::fromUtf8(titulo) + QStringLiteral("\n\n")),
                titulo);
        QTest::keyClick(ayuda, Qt::Key_Escape);
        QTRY_VERIFY(!ayuda->isVisible());
        QVERIFY(inicio->isVisible());
    }

    // Leaving the decisions window and coming back shows the same quarter's index and forecast.
    void elIndiceDelTrimestreSeSorteaUnaVez() {
        QFile::remove(Ruta());
        QVERIFY(QFile::copy(QStringLiteral(TALVERA_DATOS_TEST "/simulador-periodo1.DAT"), Ruta()));
        // The copy gets owner read and write permission so that the simulator can save the next
        // period over it.
        QFile::setPermissions(Ruta(), QFile::ReadOwner | QFile::WriteOwner);
        // Clears the fixed generator, so the drawn index need not stay at 100. The last check
        // makes sure it did not, since otherwise the equality checks would prove nothing.
        FijarAleatorio({});
        // Continuing shows the last results; "Nuevas decisiones" opens the next quarter.
        const auto siguientes = [this] {
            RVA03_1* inicio = Inicio(false);
            if (inicio) QTest::mouseClick(inicio->BotonContinuar(), Qt::LeftButton);
            RVA03_3* r = Activa<RVA03_3>();
            if (r) QTest::mouseClick(r->BotonNuevasDecisiones(), Qt::LeftButton);
            return Activa<RVA03_2>();
        };
        RVA03_2* d = siguientes();
        QVERIFY(d);
        QCOMPARE(d->Estado().Periodo, 2);
        const double real = d->Estado().IndiceReal[2], estimado = d->Estado().IndiceEstimado[2];
        QTest::mouseClick(d->BotonSalir(), Qt::LeftButton);
        QTRY_VERIFY(!Visible<RVA03_2>());
        d = siguientes();
        // The fixed generator is restored before the checks, so a failed check cannot leave later
        // tests without it.
        FijarAleatorio(AleatorioFijo());
        QVERIFY(d);
        QCOMPARE(d->Estado().IndiceReal[2], real);
        QCOMPARE(d->Estado().IndiceEstimado[2], estimado);
        QVERIFY(real != 100);
    }

    void continuarSinFicheroOConFicheroDanado() {
        // A null array means no file at all. The others are files cut short or not holding numbers
        // where they should.
        const QByteArray danados[] = {QByteArray(), "1\r\n100\r\n", "25\r\n", "abc\r\n"};
        for (const QByteArray& contenido : danados) {
            QFile::remove(Ruta());
            if (!contenido.isNull()) {
                QFile f(Ruta());
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(contenido);
            }
            Dialogos::Limpiar();
            RVA03_1* inicio = Inicio(false);
            QVERIFY(inicio);
            QTest::mouseClick(inicio->BotonContinuar(), Qt::LeftButton);
            QCOMPARE(Dialogos::Mensajes().size(), 1);
            // A missing file gets the "no simulation" message, and any damaged content gets the
            // "damaged" one. In every case the start window stays and no results window opens.
            QCOMPARE(Dialogos::Mensajes()[0], contenido.isNull()
                                                  ? QString::fromUtf8(MensajeSinSimulacion)
                                                  : QString::fromUtf8(MensajeSimulacionDanada));
            QVERIFY(inicio->isVisible());
            QVERIFY(!Visible<RVA03_3>());
            inicio->close();
            // Gives the event loop one turn after closing, before the next round opens a new start
            // window.
            QTest::qWait(1);
        }
    }

    // The largest decisions the file holds give results of hundreds of thousands of millions,
    // losses among them: every one shows whole, its sign included.
    void resultadosGrandesSeVenEnteros() {
        QFile::remove(Ruta());
        RVA03_2* d = Decisiones();
        QVERIFY(d);
        // The largest purchases and prices the checks accept, with one opening. No message may be
        // shown, and TextosCortados must find no figure cut short in the results window.
        Decidir(d, QStringLiteral("2147483647"), QStringLiteral("2147483647"), QStringLiteral("12884901"),
                QStringLiteral("12884901"), 1, QStringLiteral("12884901"));
        QCOMPARE(Dialogos::Mensajes(), QStringList());
        RVA03_3* r = Activa<RVA03_3>();
        QVERIFY(r);
        QCOMPARE(TextosCortados(r), QStringList());
    }
};

// Creates the application and runs the private slots in declaration order, with init and cleanup
// around each one.
QTEST_MAIN(TestRva03)
#include "rva03_test.moc"
