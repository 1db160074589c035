#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QtTest>

// The headless harness: every window test runs on a 1024 × 768 offscreen screen.
class TestPantalla : public QObject {
    Q_OBJECT
private slots:
    void pantallaDePruebas() {
        QCOMPARE(QGuiApplication::primaryScreen()->size(), QSize(1024, 768));
        QWidget w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
    }
};

QTEST_MAIN(TestPantalla)
#include "pantalla_test.moc"
