/*
 * Checks when the Spin control emits Cambio as its value, minimum and maximum move. It also checks
 * the order of Cambio against ClicArriba and ClicAbajo on arrow clicks, and the horizontal layout,
 * where the up arrow points right and the Right key steps the value. Each test builds its own
 * Spin, so nothing carries over between them.
 */
#include "shell/spin.h"

#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TestSpin : public QObject {
    Q_OBJECT
private slots:
    void cambioSoloCuandoElValorCambia() {
        Spin ud;
        ud.FijarMinimo(2);
        ud.FijarMaximo(4);
        QCOMPARE(ud.Valor(), 2);  // the value follows the new minimum
        QSignalSpy cambio(&ud, &Spin::Cambio);
        ud.FijarValor(2);
        QCOMPARE(cambio.count(), 0);
        ud.FijarValor(4);
        ud.FijarValor(9);  // kept within the range, already there
        QCOMPARE(cambio.count(), 1);
        QCOMPARE(cambio.takeFirst().at(0).toInt(), 4);
        // The takeFirst above emptied the spy, so the count of 1 below is a new Cambio: lowering
        // the maximum to 3 pulls the value down from 4.
        ud.FijarMaximo(3);
        QCOMPARE(ud.Valor(), 3);
        QCOMPARE(cambio.count(), 1);
    }

    // Each arrow click changes the value first and then reports itself, even at the limit.
    void clicsEnLasFlechas() {
        Spin ud;
        ud.FijarMinimo(-100);
        ud.FijarMaximo(100);
        ud.FijarValor(99);
        QStringList avisos;
        connect(&ud, &Spin::Cambio, &ud, [&](int v) { avisos << QString("cambio %1").arg(v); });
        connect(&ud, &Spin::ClicArriba, &ud, [&] { avisos << "arriba"; });
        connect(&ud, &Spin::ClicAbajo, &ud, [&] { avisos << "abajo"; });
        QTest::mouseClick(ud.BotonArriba(), Qt::LeftButton);
        QTest::mouseClick(ud.BotonArriba(), Qt::LeftButton);
        QTest::mouseClick(ud.BotonAbajo(), Qt::LeftButton);
        // Trace: 99 to 100 gives "cambio 100" then "arriba"; the second up click finds the
        // maximum, so only "arriba"; the down click moves 100 to 99.
        QCOMPARE(avisos, (QStringList{"cambio 100", "arriba", "arriba", "cambio 99", "abajo"}));
        QCOMPARE(ud.Valor(), 99);
    }

    void horizontalTieneLaFlechaDeSubirALaDerecha() {
        Spin ud(Qt::Horizontal);
        ud.resize(40, 20);
        ud.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ud));
        QCOMPARE(ud.BotonArriba()->arrowType(), Qt::RightArrow);
        QVERIFY(ud.BotonArriba()->x() > ud.BotonAbajo()->x());
        ud.setFocus();
        QTest::keyClick(&ud, Qt::Key_Right);
        QCOMPARE(ud.Valor(), 1);
    }
};

QTEST_MAIN(TestSpin)
#include "spin_test.moc"
