// Faults the monkey found in the windows, each replayed as the monkey met it.
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "shell/dialogos.h"
#include "shell/moduej.h"
#include "shell/rejilla.h"

class TestVentanasRegresiones : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Dialogos::Capturar();
        Dialogos::SimularImpresora();
    }

    // Esc pressed right after "&Imprimir" closed the window while the snapshot was being taken,
    // and the snapshot went on with the deleted window.
    void ventanaCerradaMientrasSeImprimeLaPantalla() {
        for (auto imprimir : {&ImprimirPantalla, &ImprimirPantallaReducida}) {
            QPointer<QWidget> w = new QWidget;
            w->setAttribute(Qt::WA_DeleteOnClose);
            w->show();
            QTimer::singleShot(0, w, &QWidget::close);
            imprimir(w);
            QVERIFY(!w);
            QVERIFY(Dialogos::Impresiones().isEmpty());
        }
    }

    // A window closed while its grid had the focus: the focus change reached the grid halfway
    // through its destruction.
    void ventanaCerradaConElFocoEnLaRejilla() {
        auto* w = new QWidget;
        auto* rejilla = new Rejilla(w);
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        rejilla->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), rejilla);
        delete w;
    }
};

QTEST_MAIN(TestVentanasRegresiones)
#include "ventanas_regresiones_test.moc"
