/*
 * Opens the history window by keyboard from the results window of the worked example's first
 * quarter. It then checks the chart list, the scorecard, changing chart and company with the arrow
 * keys, exporting the chart as SVG and the scorecard as CSV, and going back with Esc. Before each
 * test, a fresh copy of the period-1 data file is made and set as the simulation path, and dialogs
 * are captured so that file choices can be scripted.
 */
#include "simulator/evolucion.h"

#include <QComboBox>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "comun/lector_csv.h"
#include "comun/ventanas_prueba.h"
#include "shell/lienzo.h"
#include "shell/rejilla.h"
#include "shell/teclado.h"
#include "simulator/rva03_3.h"
#include "simulator/sesion_simulador.h"

using namespace Qt::StringLiterals;

// The history window, opened from the results window of the worked example's first quarter.
class TestEvolucion : public QObject {
    Q_OBJECT
    QTemporaryDir carpeta_;

    // Presses Tab on whichever widget has the focus, at most 30 times, and says whether the focus
    // reached the target.
    static bool Tabular(QWidget* destino) {
        for (int i = 0; i < 30 && QApplication::focusWidget() != destino; ++i)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return QApplication::focusWidget() == destino;
    }

private slots:
    void initTestCase() { AplicarReglasTeclado(); }
    void init() {
        CapturarDialogos();
        const QString ruta = carpeta_.filePath(u"RVA-03.DAT"_s);
        // QFile::copy does not overwrite, so the copy from the previous test is removed first.
        QFile::remove(ruta);
        QVERIFY(QFile::copy(QStringLiteral(TALVERA_DATOS_TEST "/simulador-periodo1.DAT"), ruta));
        // The copy gets owner read and write, so the program can save to it even if the source
        // file was read-only.
        QFile::setPermissions(ruta, QFile::ReadOwner | QFile::WriteOwner);
        FijarRutaSimulacion(ruta);
    }
    void cleanup() { BorrarVentanas(); }

    void conElTecladoDesdeLosResultados() {
        RVA03_3* r = RVA03_3::Abrir(nullptr);
        QVERIFY(r);
        r->show();
        r->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(r));
        auto* boton = r->findChild<QPushButton*>(u"evolucion"_s);
        QVERIFY(boton && Tabular(boton));
        QTest::keyClick(boton, Qt::Key_Space);
        Evolucion* w = Activa<Evolucion>();
        QVERIFY(w);
        // QTRY_COMPARE waits for the new window to become active and give the chart list the
        // focus.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->Graficas()));
        QCOMPARE(w->Graficas()->count(), 6);
        QVERIFY(w->Grafica()->Textos().contains(u"Cuota de mercado (en valor)"_s));
        QVERIFY(w->Grafica()->Textos().contains(u"Omega"_s));

        // The scorecard of "Mi empresa": 407 of the market's 1.264 units, 40 % margins, 407 units
        // over an average stock of 21,5, 30.000 € of advertising over 407 units.
        const Rejilla* c = w->Cuadro();
        QCOMPARE(c->Filas(), 2);
        const QStringList fila = {u"Año 1 - T1"_s, u"28.453"_s, u"32,20%"_s, u"40,00%"_s,
                                  u"40,00%"_s,     u"18,93"_s,  u"73,71"_s};
        // Expected values 0–2 go to columns 0–2 and the rest to columns 4 onwards, so column 3 is
        // not checked.
        for (int j = 0; j < fila.size(); ++j) QCOMPARE(c->Texto(1, j < 3 ? j : j + 1), fila[j]);

        // Another chart and another company, by keys.
        QTest::keyClick(w->Graficas(), Qt::Key_Down);
        QVERIFY(w->Grafica()->Textos().contains(u"Beneficio neto y beneficio acumulado - Mi empresa (€)"_s));
        QVERIFY(Tabular(w->Empresas()));
        QTest::keyClick(w->Empresas(), Qt::Key_Down);
        QVERIFY(w->Grafica()->Textos().contains(u"Beneficio neto y beneficio acumulado - Alfa (€)"_s));
        // After switching to Alfa, the first scorecard figure becomes Alfa's 25.674.
        QCOMPARE(c->Texto(1, 1), u"25.674"_s);

        // The chart and the scorecard leave the program.
        auto* exportar = w->findChild<QPushButton*>(u"exportar"_s);
        QVERIFY(exportar && Tabular(exportar));
        const QString svg = carpeta_.filePath(u"evolucion.svg"_s), csv = carpeta_.filePath(u"cuadro.csv"_s);
        // Each press of the export button is answered with the file name given just before it:
        // first the SVG, then the CSV.
        Dialogos::SiguienteFichero(svg);
        QTest::keyClick(exportar, Qt::Key_Space);
        Dialogos::SiguienteFichero(csv);
        QTest::keyClick(exportar, Qt::Key_Space);
        QSvgRenderer lector(svg);
        QVERIFY(lector.isValid());
        // The SVG's view box is the chart widget's size, in pixels.
        QCOMPARE(lector.viewBoxF().size(), QSizeF(w->Grafica()->size()));
        QFile f(csv);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const auto filas = LeerCsv(f.readAll().toStdString());
        // A header row plus the single quarter's row, with Alfa's figure still selected.
        QCOMPARE(filas.size(), size_t(2));
        QCOMPARE(filas[1][1], "25.674");

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!Visible<Evolucion>());
        // Closing the history window must give the activation back to the results window it came
        // from.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(r));
    }
};

QTEST_MAIN(TestEvolucion)
#include "evolucion_test.moc"
