#include "browser/frmbrowser.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>
#include <QtTest>

#include "web_local.h"

using namespace Qt::StringLiterals;

// The browser window against pages served on 127.0.0.1: loading, bookmarks, the address box,
// the toolbar buttons and leaving it.
class TestFrmBrowser : public QObject {
    Q_OBJECT

    ServidorLocal servidor;
    int restauraciones = 0;

    // The window as the menu opens it, once its starting page is shown.
    frmBrowser* Abrir() {
        auto* w = new frmBrowser(servidor.Url(u"/m0"_s), servidor.Marcadores(), [this] { ++restauraciones; });
        if (!QTest::qWaitForWindowExposed(w) || !Espera(w, u"Marcador 0"_s)) return nullptr;
        return w;
    }
    // The window after the address of page A was typed.
    frmBrowser* AbrirEnPaginaA() {
        frmBrowser* w = Abrir();
        if (!w) return nullptr;
        Escribir(w, servidor.Url(u"/a"_s));
        return Espera(w, u"Página A"_s) ? w : nullptr;
    }
    static bool Espera(frmBrowser* w, const QString& titulo) {
        return Esperar([&] { return w->windowTitle() == titulo && !w->timTimer()->isActive(); });
    }
    static void Escribir(frmBrowser* w, const QString& direccion) {
        QLineEdit* caja = w->cboAddress()->lineEdit();
        caja->setFocus();
        caja->selectAll();
        QTest::keyClicks(caja, direccion);
        QTest::keyClick(caja, Qt::Key_Return);
    }
    static void Pulsar(frmBrowser* w, const char* clave) {
        QTest::mouseClick(w->Boton(QString::fromLatin1(clave)), Qt::LeftButton);
    }

private slots:
    void init() { restauraciones = 0; }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QTest::qWait(1);
    }

    void losMarcadoresSonVeintiochoDireccionesSeguras() {
        const auto& sitios = MarcadoresSitios();
        QCOMPARE(int(sitios.size()), 28);
        QSet<QString> direcciones;
        for (const Marcador& m : sitios) {
            QVERIFY(!m.Nombre.empty());
            QVERIFY2(QString::fromStdString(m.Direccion).startsWith(u"https://"_s), m.Direccion.c_str());
            direcciones << QString::fromStdString(m.Direccion);
        }
        QCOMPARE(direcciones.size(), 28);
        QCOMPARE(sitios[0].Direccion, "https://ec.europa.eu/eurostat");
        QCOMPARE(sitios[PrimerBuscador].Nombre, "Google España");
    }

    void abrirMuestraLaDireccionInicialYLosMarcadores() {
        frmBrowser* w = Abrir();
        QVERIFY(w);
        QVERIFY(w->isMaximized());
        QCOMPARE(w->cboAddress()->currentText(), servidor.Url(u"/m0"_s));
        QCOMPARE(w->cboAddress()->count(), 1);
        QCOMPARE(w->cboAddress()->itemText(0), servidor.Url(u"/m0"_s));
        QCOMPARE(w->Combo2()->count(), 28);
        QCOMPARE(w->Combo1()->count(), 28);
        QCOMPARE(w->Combo2()->itemText(27), u"Sitio 27"_s);
        QCOMPARE(w->Combo1()->itemText(27), servidor.Url(u"/m27"_s));
        QCOMPARE(w->Combo2()->currentIndex(), 0);
        QVERIFY(!w->Combo1()->isVisible());
        QCOMPARE(w->timTimer()->interval(), 5);
        // The resize rule, in pixels of 15 twips.
        QCOMPARE(w->Combo2()->width(), w->width() - 320);
        QCOMPARE(w->cboAddress()->width(), w->width() - 100);
        QCOMPARE(w->brwWebBrowser()->width(), w->width() - 2);
        QCOMPARE(w->brwWebBrowser()->geometry().bottom() + 1, w->height() - 2);
        QCOMPARE(w->brwWebBrowser()->y(), w->picAddress()->geometry().bottom() + 1);
        w->showNormal();
        w->resize(700, 500);
        QVERIFY(Esperar([w] { return w->Combo2()->width() == 700 - 320; }));
        QCOMPARE(w->brwWebBrowser()->height(), 500 - w->brwWebBrowser()->y() - 2);
    }

    void elTituloPasaDeTrabajandoAlDeLaPagina() {
        frmBrowser* w = Abrir();
        QVERIFY(w);
        Escribir(w, servidor.Url(u"/tarde"_s));
        QVERIFY(Esperar([w] { return w->windowTitle() == u"Trabajando..."_s; }));
        QVERIFY(Espera(w, u"Página tarde"_s));
    }

    void elQuintoMarcadorLlevaSuDireccionALaCaja() {
        frmBrowser* w = Abrir();
        QVERIFY(w);
        QComboBox* sitios = w->Combo2();
        sitios->showPopup();
        QAbstractItemView* lista = sitios->view();
        QVERIFY(QTest::qWaitForWindowExposed(lista->window()));
        const QModelIndex quinto = lista->model()->index(4, 0);
        lista->scrollTo(quinto);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(quinto).center());
        QCOMPARE(w->Combo1()->currentIndex(), 4);
        QCOMPARE(w->cboAddress()->currentText(), servidor.Url(u"/m4"_s));
        QVERIFY(Espera(w, u"Marcador 4"_s));
        QCOMPARE(w->cboAddress()->count(), 1);
    }

    void detenerUnaCargaLentaMuestraLaPaginaActual() {
        frmBrowser* w = AbrirEnPaginaA();
        QVERIFY(w);
        Escribir(w, servidor.Url(u"/lento"_s));
        QVERIFY(Esperar([w] { return w->windowTitle() == u"Trabajando..."_s; }));
        Pulsar(w, "Stop");
        QCOMPARE(w->windowTitle(), u"Página A"_s);
        QVERIFY(!w->timTimer()->isActive());
        QVERIFY(!Esperar([w] { return w->windowTitle() != u"Página A"_s; }, 200));
    }

    void atrasAdelanteActualizarPrincipalYBuscar() {
        frmBrowser* w = AbrirEnPaginaA();
        QVERIFY(w);
        Escribir(w, servidor.Url(u"/b"_s));
        QVERIFY(Espera(w, u"Página B"_s));
        Pulsar(w, "Back");
        QVERIFY(Espera(w, u"Página A"_s));
        Pulsar(w, "Forward");
        QVERIFY(Espera(w, u"Página B"_s));
        const int peticiones = servidor.Peticiones("/b");
        Pulsar(w, "Refresh");
        QVERIFY(Espera(w, u"Página B"_s));
        QCOMPARE(servidor.Peticiones("/b"), peticiones + 1);
        Pulsar(w, "Search");
        QVERIFY(Espera(w, u"Marcador 24"_s));
        Pulsar(w, "Home");
        QVERIFY(Espera(w, u"Marcador 0"_s));
        QCOMPARE(w->brwWebBrowser()->url().toString(), servidor.Url(u"/m0"_s));
    }

    // A refused connection or a malformed address never leaves the window stuck.
    void unaDireccionQueFallaDejaLaVentanaUtilizable_data() {
        QTest::addColumn<QString>("direccion");
        QTest::newRow("conexión rechazada") << ServidorLocal::UrlRechazada();
        QTest::newRow("dirección mal formada") << u"http://[::1"_s;
        QTest::newRow("texto sin esquema") << u"esto no es una direccion"_s;
    }
    void unaDireccionQueFallaDejaLaVentanaUtilizable() {
        QFETCH(QString, direccion);
        frmBrowser* w = AbrirEnPaginaA();
        QVERIFY(w);
        Escribir(w, direccion);
        QVERIFY(Esperar([w] { return !w->timTimer()->isActive(); }));
        QVERIFY(w->windowTitle() != u"Trabajando..."_s);
        QCOMPARE(w->cboAddress()->currentText(), direccion);
        Pulsar(w, "Home");
        QVERIFY(Espera(w, u"Marcador 0"_s));
        Pulsar(w, "Back");
        QVERIFY(Esperar([w] { return !w->timTimer()->isActive(); }));
        QVERIFY(w->windowTitle() != u"Trabajando..."_s);
    }

    void salirYLaCasillaDeCierreRestauranElMenu_data() {
        QTest::addColumn<bool>("porSalir");
        QTest::newRow("Salir") << true;
        QTest::newRow("casilla de cierre") << false;
    }
    void salirYLaCasillaDeCierreRestauranElMenu() {
        QFETCH(bool, porSalir);
        QPointer<frmBrowser> w = Abrir();
        QVERIFY(w);
        if (porSalir)
            Pulsar(w, "Exit");
        else
            w->close();
        QCOMPARE(restauraciones, 1);
        QVERIFY(Esperar([&w] { return !w; }));
    }

    // The whole task with keys alone: a bookmark, an address, back and out.
    void todoConTeclado() {
        frmBrowser* w = Abrir();
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->Boton(u"Back"_s)->setFocus();
        QStringList orden;
        for (int i = 0; i < 10; ++i) {
            QWidget* f = QApplication::focusWidget();
            QVERIFY(f);
            orden << (w->brwWebBrowser()->isAncestorOf(f) ? w->brwWebBrowser() : f)->accessibleName();
            QTest::keyClick(f, Qt::Key_Tab);
        }
        QCOMPARE(orden, QStringList({u"Atrás"_s, u"Adelante"_s, u"Detener"_s, u"Actualizar"_s, u"Principal"_s,
                                     u"Buscar"_s, u"Salir"_s, u"Sitio"_s, u"Dirección URL"_s, u"Página"_s}));
        // Alt+D goes to the address box.
        QTest::keyClick(w, Qt::Key_D, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), w->cboAddress());
        Escribir(w, servidor.Url(u"/a"_s));
        QVERIFY(Espera(w, u"Página A"_s));
        w->Combo2()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(w->cboAddress()->currentText(), servidor.Url(u"/m1"_s));
        QVERIFY(Espera(w, u"Marcador 1"_s));
        w->Boton(u"Back"_s)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(Espera(w, u"Página A"_s));
        QPointer<frmBrowser> cerrada = w;
        w->Boton(u"Exit"_s)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(restauraciones, 1);
        QVERIFY(Esperar([&cerrada] { return !cerrada; }));
    }
};

QTEST_MAIN(TestFrmBrowser)
#include "frmbrowser_test.moc"
