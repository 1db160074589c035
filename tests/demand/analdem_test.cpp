/*
 * Checks the title window through Qt's test runner: each test opens it with AbrirAnaldem and finds
 * windows by scanning the visible top-level widgets. The tests cover its size, timer and gradient,
 * the three ways of leaving it for the work window, and that a second open reuses an open work
 * window. cleanup closes every top-level window and waits until neither kind is visible, so each
 * test starts with no window open.
 */
#include "demand/analdem.h"

#include <QApplication>
#include <QTimer>
#include <QtTest>

#include "demand/analdem2.h"
#include "shell/moduej.h"

namespace {

// Returns the first visible title window; hidden instances are ignored, so a window that is closed
// but not yet deleted does not count.
ANALDEM* Titulo() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<ANALDEM*>(w); t && t->isVisible()) return t;
    return nullptr;
}

ANALDEM2* Trabajo() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<ANALDEM2*>(w); t && t->isVisible()) return t;
    return nullptr;
}

}  // namespace

class TestAnaldem : public QObject {
    Q_OBJECT
private slots:
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        // Closing may take effect only after events run, so QTRY_VERIFY keeps polling instead of
        // checking once.
        QTRY_VERIFY(!Titulo() && !Trabajo());
    }

    void pantallaCompletaConDegradadoAzul() {
        AbrirAnaldem();
        ANALDEM* t = Titulo();
        QVERIFY(t);
        QCOMPARE(t->geometry(), QRect(0, 0, 1024, 768));
        // QTimer intervals are in milliseconds, so the window waits 15 seconds before moving on by
        // itself.
        QCOMPARE(t->Temporizador()->interval(), 15000);
        QVERIFY(t->Temporizador()->isActive());
        const auto bandas = BandasDegradado(t);
        QCOMPARE(bandas.size(), 65);
        QCOMPARE(bandas.first().Color, QColor(0, 0, 10));
        QCOMPARE(bandas.last().Color, QColor(0, 0, 255));
    }

    void teclaClicOTiempoLlevanALaVentanaDeTrabajo_data() {
        QTest::addColumn<QString>("como");
        QTest::newRow("tecla") << "tecla";
        QTest::newRow("clic") << "clic";
        QTest::newRow("tiempo") << "tiempo";
    }
    void teclaClicOTiempoLlevanALaVentanaDeTrabajo() {
        QFETCH(QString, como);
        AbrirAnaldem();
        // QPointer becomes null only when the window object is destroyed, so the later wait passes
        // only if the title window is deleted, not merely hidden.
        QPointer<ANALDEM> t = Titulo();
        QVERIFY(t);
        if (como == "tecla") QTest::keyClick(t, Qt::Key_X);
        if (como == "clic") QTest::mouseClick(t, Qt::LeftButton, {}, QPoint(300, 300));
        // Restarting the timer at 1 ms runs the timeout path at once instead of waiting the full
        // interval.
        if (como == "tiempo") t->Temporizador()->start(1);
        QTRY_VERIFY(!t);
        QVERIFY(Trabajo());
        QCOMPARE(Trabajo()->NumObservaciones(), 0);
    }

    void elMenuDevuelveLaVentanaAbierta() {
        AbrirAnaldem();
        QTest::keyClick(Titulo(), Qt::Key_Space);
        QTRY_VERIFY(Trabajo());
        ANALDEM2* w = Trabajo();
        // With the work window already open, a second open shows no title window and returns that
        // same work window.
        AbrirAnaldem();
        QVERIFY(!Titulo());
        QCOMPARE(Trabajo(), w);
    }
};

QTEST_MAIN(TestAnaldem)
#include "analdem_test.moc"
