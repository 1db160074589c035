#include "browser/navegador.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "shell/dialogos.h"
#include "shell/frmdocument.h"
#include "shell/menu.h"
#include "web_local.h"

using namespace Qt::StringLiterals;

// Opening the browser from the main menu: the web engine is loaded only then, and a module that
// cannot be loaded gives a message and the menu back. This program does not link the web engine.
class TestNavegador : public QObject {
    Q_OBJECT

    ServidorLocal servidor;
    frmDocument* menu = nullptr;

    static bool MotorWebCargado() {
        QFile mapas(u"/proc/self/maps"_s);
        return mapas.open(QIODevice::ReadOnly) && mapas.readAll().contains("libQt6WebEngineCore");
    }
    bool PanelVisible() const {
        return menu->Command2()->isVisible() && menu->Picture1()->isVisible() &&
               menu->Label3()->isVisible() && menu->Label4()->isVisible() && menu->Label5()->isVisible() &&
               !menu->Label6()->isVisible();
    }
    static QWidget* Navegador() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == u"frmBrowser" && w->isVisible()) return w;
        return nullptr;
    }

public:
    // Chromium shares OpenGL contexts with Qt; this must be set before the application exists.
    static void initMain() { QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts); }

private slots:
    void initTestCase() {
        Dialogos::Capturar();
        RegistrarEjercicio(0, AbrirNavegador);
        Navegador::FijarMarcadores(servidor.Marcadores());
        menu = frmDocument::Mostrar();
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }

    void unModuloQueNoCargaAvisaYDevuelveElMenu() {
        Navegador::FijarModulo(u"" TALVERA_BUILD "/no-existe.so"_s);
        menu->Command1(0)->click();
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList(u"No se puede abrir el navegador: no se ha podido cargar su módulo "
                             "(talvera-navegador.so) o el motor web Qt WebEngine."_s));
        QVERIFY(PanelVisible());
        QVERIFY(!Navegador());
        QVERIFY(!MotorWebCargado());
    }

    void elMotorWebSeCargaSoloAlAbrirElNavegador() {
        Navegador::FijarModulo(u"" TALVERA_BUILD "/talvera-navegador.so"_s);
        QVERIFY(!MotorWebCargado());
        menu->Command1(0)->click();
        QVERIFY(!PanelVisible());
        QWidget* w = Navegador();
        QVERIFY(w);
        QVERIFY(MotorWebCargado());
        QVERIFY(Esperar([w] { return w->windowTitle() == u"Marcador 0"_s; }));
        QTest::mouseClick(w->findChild<QWidget*>(u"Exit"_s), Qt::LeftButton);
        QVERIFY(PanelVisible());
        QVERIFY(Esperar([] { return !Navegador(); }));
    }

    // The menu background brings the browser back; its close box restores the menu too.
    void laCasillaDeCierreDevuelveElMenu() {
        QTest::mouseClick(menu, Qt::LeftButton, {}, QPoint(5, menu->height() - 5));
        QWidget* w = Navegador();
        QVERIFY(w);
        QVERIFY(!PanelVisible());
        w->close();
        QVERIFY(PanelVisible());
        QVERIFY(Esperar([] { return !Navegador(); }));
        QCOMPARE(frmDocument::UltimaOpcion(), 0);
    }
};

QTEST_MAIN(TestNavegador)
#include "navegador_test.moc"
