/*
 * Checks the start-up window: a full-screen red gradient, three option buttons and an exit button
 * with no caption. Each way out emits Salida once, as counted by a QSignalSpy: the button, a click
 * on the exit panel, Esc and Enter. An option with no handler shows the in-preparation message,
 * and handlers are installed with RegistrarOpcionInicio. Option 1 opens the main menu, and closing
 * that menu leaves the start-up window up without emitting Salida.
 */
#include "shell/frmsplash.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "shell/dialogos.h"
#include "shell/etiqueta.h"
#include "shell/frmdocument.h"
#include "shell/menu.h"
#include "shell/moduej.h"

using namespace Qt::StringLiterals;

// The start-up window: its options, its exit button and its keys.
class TestFrmSplash : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Dialogos::Capturar(); }
    void init() { Dialogos::Limpiar(); }

    void pantallaCompletaEnRojo() {
        frmSplash inicio;
        inicio.show();
        QVERIFY(QTest::qWaitForWindowExposed(&inicio));
        QCOMPARE(inicio.geometry(), QRect(0, 0, 1024, 768));
        const auto bandas = BandasDegradado(&inicio);
        QCOMPARE(bandas.size(), 65);
        // Red runs from 10 in the top band to 255 in the bottom band, with green and blue at zero.
        QCOMPARE(bandas.first().Color, QColor(10, 0, 0));
        QCOMPARE(bandas.last().Color, QColor(255, 0, 0));
        QCOMPARE(inicio.Opcion(0)->text(), u"&PREGUNTAS DE REVISIÓN"_s);
        QCOMPARE(inicio.Opcion(1)->text(), u"&EJERCICIOS DE APLICACIÓN"_s);
        QCOMPARE(inicio.Opcion(2)->text(), u"&GLOSARIO DE TÉRMINOS"_s);
        QVERIFY(inicio.BotonSalida()->text().isEmpty());
    }

    void salidaPorBotonPanelYTeclas() {
        frmSplash inicio;
        inicio.show();
        QVERIFY(QTest::qWaitForWindowExposed(&inicio));
        QSignalSpy salida(&inicio, &frmSplash::Salida);
        QTest::mouseClick(inicio.BotonSalida(), Qt::LeftButton);
        QCOMPARE(salida.count(), 1);
        // The click lands at (3, 3) inside the exit panel, away from its button.
        QTest::mouseClick(inicio.PanelSalida(), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(salida.count(), 2);
        QTest::keyClick(&inicio, Qt::Key_Escape);
        QCOMPARE(salida.count(), 3);
        QTest::keyClick(&inicio, Qt::Key_Return);
        QCOMPARE(salida.count(), 4);
    }

    void opcionesAbrenSusVentanas() {
        frmSplash inicio;
        inicio.show();
        QVERIFY(QTest::qWaitForWindowExposed(&inicio));
        QSignalSpy salida(&inicio, &frmSplash::Salida);

        QTest::mouseClick(inicio.Opcion(0), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(), QStringList{u"Ejercicio en preparación"_s});
        QList<int> abiertas;
        // Handlers registered after the window was built still take effect, and clicks run them in
        // click order.
        RegistrarOpcionInicio(0, [&abiertas] { abiertas << 0; });
        RegistrarOpcionInicio(2, [&abiertas] { abiertas << 2; });
        QTest::mouseClick(inicio.Opcion(2), Qt::LeftButton);
        QTest::mouseClick(inicio.Opcion(0), Qt::LeftButton);
        QCOMPARE(abiertas, (QList<int>{2, 0}));

        QTest::mouseClick(inicio.Opcion(1), Qt::LeftButton);
        frmDocument* menu = frmDocument::Cargado();
        QVERIFY(menu && menu->isVisible());
        // The menu closes; the start-up window stays and the program goes on.
        QTest::keyClick(menu, Qt::Key_Escape);
        QTRY_VERIFY(!frmDocument::Cargado());
        QVERIFY(inicio.isVisible());
        QCOMPARE(salida.count(), 0);
        // The handlers capture the local list by reference, so they are cleared before it goes out
        // of scope.
        RegistrarOpcionInicio(0, nullptr);
        RegistrarOpcionInicio(2, nullptr);
    }
};

QTEST_MAIN(TestFrmSplash)
#include "frmsplash_test.moc"
