#include "browser/navegador.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include "shell/dialogos.h"
#include "shell/frmdocument.h"
#include "shell/menu.h"

using namespace Qt::StringLiterals;

// Opening the browser from the main menu: it runs as a program of its own, the menu panel hides
// while it runs and comes back, with the keyboard, when it ends; a program that cannot start gives
// a message and the menu back. Stand-in programs play the browser here; the real one is driven by
// recorrido_test.
class TestNavegador : public QObject {
    Q_OBJECT

    frmDocument* menu = nullptr;

    bool PanelVisible() const {
        return menu->Command2()->isVisible() && menu->Picture1()->isVisible() &&
               menu->Label3()->isVisible() && menu->Label4()->isVisible() && menu->Label5()->isVisible() &&
               !menu->Label6()->isVisible();
    }

private slots:
    void initTestCase() {
        Dialogos::Capturar();
        RegistrarEjercicio(0, AbrirNavegador);
        menu = frmDocument::Mostrar();
        QVERIFY(QTest::qWaitForWindowActive(menu));
    }
    void init() { Dialogos::Limpiar(); }

    void unProgramaQueNoArrancaAvisaYDevuelveElMenu() {
        Navegador::FijarPrograma(u"" TALVERA_BUILD "/no-existe"_s);
        menu->Command1(0)->click();
        QTRY_COMPARE(
            Dialogos::Mensajes(),
            QStringList(u"No se puede abrir el navegador: falta el programa talvera-navegador o no se "
                        "puede ejecutar. Vuelva a instalar MARKETING: Talvera o consulte al profesor; "
                        "los demás ejercicios funcionan con normalidad."_s));
        QVERIFY(PanelVisible());
        QVERIFY(!Navegador::Abierto());
    }

    // The stand-in gets the starting address as its argument: "sleep 0.5" ends by itself, "false"
    // ends at once with an error status.
    void elMenuVuelveAlTerminarElNavegador_data() {
        QTest::addColumn<QString>("programa");
        QTest::addColumn<QString>("argumento");
        QTest::newRow("termina bien") << u"/bin/sleep"_s << u"0.5"_s;
        QTest::newRow("termina con error") << u"/bin/false"_s << QString();
    }
    void elMenuVuelveAlTerminarElNavegador() {
        QFETCH(QString, programa);
        QFETCH(QString, argumento);
        Navegador::FijarPrograma(programa);
        Navegador::FijarDireccion(argumento);
        QTest::keyClick(menu, Qt::Key_1);
        QVERIFY(Navegador::Abierto());
        QVERIFY(!PanelVisible());
        // A click on the background while it runs starts no second browser.
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(5, menu->height() - 5));
        QCOMPARE(qApp->findChildren<QProcess*>().size(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!Navegador::Abierto(), 5000);
        QVERIFY(PanelVisible());
        QVERIFY(Dialogos::Mensajes().isEmpty());
        QTRY_COMPARE(QApplication::activeWindow(), menu);
        QCOMPARE(QApplication::focusWidget(), menu->Command1(0));
        QCOMPARE(frmDocument::UltimaOpcion(), 0);
    }
};

QTEST_MAIN(TestNavegador)
#include "navegador_test.moc"
