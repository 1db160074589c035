/*
 * Drives frmBrowser through QtTest against pages from a local ServidorLocal, checking the caption,
 * status line, address box, bookmark combos, toolbar buttons, context menu, downloads and closing.
 * Each test gets its window from Abrir or AbrirEn, which return only once the caption shows the
 * expected title and the window's timer has stopped, so later checks start from a settled page.
 * Input goes through small helpers: Escribir replaces the address and presses Return, Pulsar
 * clicks a button looked up by key, and MenuContextual right-clicks the page until a QMenu
 * appears. init resets the restore counter and the captured dialogs; cleanup closes every
 * top-level widget so no window carries over into the next test.
 */
#include "browser/frmbrowser.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QProgressBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineView>
#include <QtTest>

#include "browser/motor_web.h"
#include "comun/ventanas_prueba.h"
#include "web_local.h"

using namespace Qt::StringLiterals;

// The browser window against pages served on 127.0.0.1: loading, bookmarks, the address box,
// the toolbar buttons, links to new windows, the context menu, downloads and leaving it.
class TestFrmBrowser : public QObject {
    Q_OBJECT

    ServidorLocal servidor;
    // Counts calls of the callback that Abrir passes to the window; the closing tests expect
    // exactly one per window.
    int restauraciones = 0;

    // The window as the menu opens it, once its starting page is shown.
    frmBrowser* Abrir() {
        // Created without a parent; cleanup closes it through the top-level widget list.
        auto* w = new frmBrowser(servidor.Url(u"/m0"_s), servidor.Marcadores(), [this] { ++restauraciones; });
        // Returns nullptr instead of failing here, so the caller's QVERIFY(w) reports the failure
        // inside the test being run.
        if (!QTest::qWaitForWindowExposed(w) || !Espera(w, u"Marcador 0"_s)) return nullptr;
        return w;
    }
    // The window after an address was typed, once its page is shown.
    frmBrowser* AbrirEn(const QString& ruta, const QString& titulo) {
        frmBrowser* w = Abrir();
        if (!w) return nullptr;
        Escribir(w, servidor.Url(ruta));
        // The typed page must also settle, or the caller gets nullptr.
        return Espera(w, titulo) ? w : nullptr;
    }
    frmBrowser* AbrirEnPaginaA() { return AbrirEn(u"/a"_s, u"Página A"_s); }
    static bool Espera(frmBrowser* w, const QString& titulo) {
        // The title alone is not enough: the timer must also be stopped, so checks that follow see
        // the window after its load handling is done.
        return Esperar([&] { return w->windowTitle() == titulo && !w->timTimer()->isActive(); });
    }
    static void Escribir(frmBrowser* w, const QString& direccion) {
        QLineEdit* caja = w->cboAddress()->lineEdit();
        caja->setFocus();
        // Selecting everything first makes the typed text replace the current address rather than
        // join it.
        caja->selectAll();
        QTest::keyClicks(caja, direccion);
        QTest::keyClick(caja, Qt::Key_Return);
    }
    static void Pulsar(frmBrowser* w, const char* clave) {
        // The keys used here are "Back", "Forward", "Stop", "Refresh", "Home", "Search" and
        // "Exit".
        QTest::mouseClick(w->Boton(QString::fromLatin1(clave)), Qt::LeftButton);
    }
    // The engine's context menu at the middle of the page, once it shows.
    static QMenu* MenuContextual(frmBrowser* w) {
        // Clicks go to the view's focus proxy, the child widget that takes the page's mouse input,
        // not to the view itself.
        QWidget* pagina = w->brwWebBrowser()->focusProxy();
        QMenu* menu = nullptr;
        // At most five attempts of up to 2000 ms each, so about ten seconds before giving up with
        // nullptr.
        for (int intento = 0; intento < 5 && !menu; ++intento) {  // a page just shown may miss the first
            QTest::mouseClick(pagina, Qt::RightButton, {}, pagina->rect().center());
            // The assignment inside the predicate keeps the menu that was found.
            Esperar([&menu] { return (menu = Visible<QMenu>()) != nullptr; }, 2000);
        }
        return menu;
    }
    static QStringList Textos(const QMenu* menu) {
        QStringList textos;
        for (const QAction* a : menu->actions())
            if (!a->isSeparator()) textos << QString(a->text()).remove(u'&');
        return textos;
    }

public:
    // QTest calls initMain before the QApplication exists, which is when engine setup has to
    // happen.
    static void initMain() { PrepararMotorWeb(); }

private slots:
    void initTestCase() {
        TraducirMotorWeb();
        CapturarDialogos();
    }
    void init() {
        restauraciones = 0;
        Dialogos::Limpiar();
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        // Lets the event loop run once so the closes take effect before the next test starts.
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
        // The set has 28 members only if no two bookmarks share an address.
        QCOMPARE(direcciones.size(), 28);
        QCOMPARE(sitios[0].Direccion, "https://ec.europa.eu/eurostat");
        // PrimerBuscador is an index into the list; the entry at that index must be the search
        // engine named here.
        QCOMPARE(sitios[PrimerBuscador].Nombre, "Google España");
    }

    void abrirMuestraLaDireccionInicialYLosMarcadores() {
        frmBrowser* w = Abrir();
        QVERIFY(w);
        QVERIFY(w->isMaximized());
        QVERIFY(QTest::qWaitForWindowActive(w));
        // The address box must hold the focus with its text selected, so typing at once replaces
        // the address.
        QCOMPARE(QApplication::focusWidget(), w->cboAddress());
        QCOMPARE(w->cboAddress()->lineEdit()->selectedText(), servidor.Url(u"/m0"_s));
        QCOMPARE(w->lblEstado()->text(), u"Página cargada"_s);
        QVERIFY(!w->prgCarga()->isVisible());
        QCOMPARE(w->cboAddress()->currentText(), servidor.Url(u"/m0"_s));
        // The starting page puts exactly one entry in the address history.
        QCOMPARE(w->cboAddress()->count(), 1);
        QCOMPARE(w->cboAddress()->itemText(0), servidor.Url(u"/m0"_s));
        QCOMPARE(w->Combo2()->count(), 28);
        QCOMPARE(w->Combo1()->count(), 28);
        QCOMPARE(w->Combo2()->itemText(27), u"Sitio 27"_s);
        QCOMPARE(w->Combo1()->itemText(27), servidor.Url(u"/m27"_s));
        QCOMPARE(w->Combo2()->currentIndex(), 0);
        // Combo1 holds the addresses that match Combo2's names and stays hidden; only the names
        // are shown.
        QVERIFY(!w->Combo1()->isVisible());
        QCOMPARE(w->timTimer()->interval(), 5);
        // The resize rule, in pixels of 15 twips; the status line takes the bottom.
        QCOMPARE(w->Combo2()->width(), w->width() - 320);
        QCOMPARE(w->cboAddress()->width(), w->width() - 100);
        QCOMPARE(w->brwWebBrowser()->width(), w->width() - 2);
        const QWidget* estado = w->lblEstado()->parentWidget();
        // QRect::bottom() is top + height - 1, hence the +1: a status bar at y 580 with height 20
        // has bottom 599, and 599 + 1 must equal a window height of 600.
        QCOMPARE(estado->geometry().bottom() + 1, w->height());
        // A 2-pixel gap separates the page from the status bar.
        QCOMPARE(w->brwWebBrowser()->geometry().bottom() + 1, estado->y() - 2);
        QCOMPARE(w->brwWebBrowser()->y(), w->picAddress()->geometry().bottom() + 1);
        // A maximized window would ignore the resize, so it is restored first; Combo2 should then
        // become 700 - 320 = 380 pixels wide.
        w->showNormal();
        w->resize(700, 500);
        QVERIFY(Esperar([w] { return w->Combo2()->width() == 700 - 320; }));
        QCOMPARE(w->brwWebBrowser()->height(), estado->y() - w->brwWebBrowser()->y() - 2);
    }

    void elTituloPasaDeTrabajandoAlDeLaPagina() {
        frmBrowser* w = Abrir();
        QVERIFY(w);
        Escribir(w, servidor.Url(u"/tarde"_s));
        // "/tarde" answers late, which leaves time to see the working caption before the page's
        // own title.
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
        // Scrolling first puts the fifth row inside the viewport, so its visual rectangle can be
        // clicked.
        lista->scrollTo(quinto);
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, lista->visualRect(quinto).center());
        // Choosing name 4 in Combo2 must move the hidden address combo to the same index.
        QCOMPARE(w->Combo1()->currentIndex(), 4);
        QCOMPARE(w->cboAddress()->currentText(), servidor.Url(u"/m4"_s));
        QVERIFY(Espera(w, u"Marcador 4"_s));
        // Loading a bookmark adds nothing to the address box's history.
        QCOMPARE(w->cboAddress()->count(), 1);
    }

    void detenerUnaCargaLentaMuestraLaPaginaActual() {
        frmBrowser* w = AbrirEnPaginaA();
        QVERIFY(w);
        Escribir(w, servidor.Url(u"/lento"_s));
        QVERIFY(Esperar([w] { return w->windowTitle() == u"Trabajando..."_s; }));
        Pulsar(w, "Stop");
        // Checked without waiting: Stop must put the current page's title back at once.
        QCOMPARE(w->windowTitle(), u"Página A"_s);
        QVERIFY(!w->timTimer()->isActive());
        // Esperar is expected to time out: for 200 ms the slow page must not arrive and replace
        // Página A.
        QVERIFY(!Esperar([w] { return w->windowTitle() != u"Página A"_s; }, 200));
    }

    // An address typed while the starting page is still on its way takes that load's place: once
    // its page shows, the caption is the page's title and stays so.
    void unaDireccionEscritaDuranteLaPrimeraCargaLaSustituye() {
        // An empty callback: this window is never closed through the menu path.
        auto* w = new frmBrowser(servidor.Url(u"/lento"_s), servidor.Marcadores(), {});
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Waiting for the server to receive the request guarantees the address is typed while the
        // first load is still in progress.
        QVERIFY(Esperar([this] { return servidor.Peticiones("/lento") > 0; }));
        QStringList titulos;
        connect(w, &QWidget::windowTitleChanged, w, [&titulos](const QString& t) { titulos << t; });
        Escribir(w, servidor.Url(u"/a"_s));
        QVERIFY(Espera(w, u"Página A"_s));
        // Everything from the first "Página A" on must be that single title; a late finish of the
        // slow page would add a further entry.
        QCOMPARE(titulos.mid(titulos.indexOf(u"Página A"_s)), QStringList(u"Página A"_s));
    }

    void atrasAdelanteActualizarPrincipalYBuscar() {
        frmBrowser* w = AbrirEnPaginaA();
        QVERIFY(w);
        Escribir(w, servidor.Url(u"/b"_s));
        QVERIFY(Espera(w, u"Página B"_s));
        // The address box shows the page after each button.
        const auto caja = [w] { return w->cboAddress()->currentText(); };
        Pulsar(w, "Back");
        QVERIFY(Espera(w, u"Página A"_s));
        QCOMPARE(caja(), servidor.Url(u"/a"_s));
        Pulsar(w, "Forward");
        QVERIFY(Espera(w, u"Página B"_s));
        QCOMPARE(caja(), servidor.Url(u"/b"_s));
        const int peticiones = servidor.Peticiones("/b");
        Pulsar(w, "Refresh");
        QVERIFY(Espera(w, u"Página B"_s));
        // Refresh must fetch again from the server, not just show the page again.
        QCOMPARE(servidor.Peticiones("/b"), peticiones + 1);
        Pulsar(w, "Search");
        // Search loads the page the server hands out as bookmark 24.
        QVERIFY(Espera(w, u"Marcador 24"_s));
        QCOMPARE(caja(), servidor.Url(u"/m24"_s));
        Pulsar(w, "Home");
        QVERIFY(Espera(w, u"Marcador 0"_s));
        // Home is checked on the view's own URL as well as on the address box.
        QCOMPARE(w->brwWebBrowser()->url().toString(), servidor.Url(u"/m0"_s));
        QCOMPARE(caja(), servidor.Url(u"/m0"_s));
    }

    // A link that asks for a new window, followed by a click or by the context menu, opens its page
    // in this window; the load shows in the caption, the status line and the address box.
    void unEnlaceANuevaVentanaSeAbreEnEstaVentana_data() {
        QTest::addColumn<bool>("porMenu");
        QTest::newRow("clic") << false;
        QTest::newRow("Abrir enlace en nueva ventana") << true;
    }
    void unEnlaceANuevaVentanaSeAbreEnEstaVentana() {
        QFETCH(bool, porMenu);
        frmBrowser* w = AbrirEn(u"/enlace"_s, u"Enlaces"_s);
        QVERIFY(w);
        QStringList titulos;
        connect(w, &QWidget::windowTitleChanged, w, [&titulos](const QString& t) { titulos << t; });
        bool progreso = false;
        connect(w->prgCarga(), &QProgressBar::valueChanged, w,
                [&progreso, w] { progreso |= w->prgCarga()->isVisible(); });
        if (porMenu) {
            QMenu* menu = MenuContextual(w);
            QVERIFY(menu);
            QAction* nueva = nullptr;
            for (QAction* a : menu->actions())
                if (QString(a->text()).remove(u'&') == u"Abrir enlace en nueva ventana") nueva = a;
            // On failure, the message lists every entry the menu offered.
            QVERIFY2(nueva, qPrintable(Textos(menu).join(u", ")));
            nueva->trigger();
            menu->close();
        } else {  // a page just shown may miss the first click, as it may the first right click
            QWidget* pagina = w->brwWebBrowser()->focusProxy();
            // Success is measured by the server receiving a new request for "/b", since the
            // caption cannot be trusted to change before the click takes effect.
            const int antes = servidor.Peticiones("/b");
            for (int intento = 0; intento < 5 && servidor.Peticiones("/b") == antes; ++intento) {
                QTest::mouseClick(pagina, Qt::LeftButton, {}, pagina->rect().center());
                Esperar([&] { return servidor.Peticiones("/b") != antes; }, 2000);
            }
        }
        QVERIFY(Espera(w, u"Página B"_s));
        QCOMPARE(w->cboAddress()->currentText(), servidor.Url(u"/b"_s));
        QVERIFY(titulos.contains(u"Trabajando..."_s));
        QVERIFY(progreso);
        QCOMPARE(w->lblEstado()->text(), u"Página cargada"_s);
        int ventanas = 0;
        for (QWidget* v : QApplication::topLevelWidgets())
            ventanas += v->isVisible() && !qobject_cast<QMenu*>(v);
        QCOMPARE(ventanas, 1);
    }

    void elMenuContextualEstaEnEspanol() {
        frmBrowser* w = AbrirEnPaginaA();
        QVERIFY(w);
        QMenu* menu = MenuContextual(w);
        QVERIFY(menu);
        const QStringList textos = Textos(menu);
        for (const QString& t : {u"Atrás"_s, u"Adelante"_s, u"Recargar"_s})
            QVERIFY2(textos.contains(t), qPrintable(textos.join(u", ")));
        // The engine's English labels must not appear alongside the Spanish ones.
        QVERIFY2(!textos.contains(u"Back"_s) && !textos.contains(u"Reload"_s),
                 qPrintable(textos.join(u", ")));
        menu->close();
    }

    // "Guardar como" proposes the Downloads folder; the file lands under the name given, or, when
    // the download breaks off, the file already there stays as it was. Cancelling saves nothing.
    void unaDescargaSeGuardaDondeDiceElEstudiante_data() {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<bool>("responder");
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<QString>("mensaje");
        QTest::newRow("guardada") << u"/datos.csv"_s << true << ServidorLocal::Csv
                                  << u"Fichero guardado como: %1"_s;
        QTest::newRow("cortada")
            << u"/cortada.csv"_s << true << QByteArray("anterior")
            << u"No se ha podido descargar el fichero %1: la conexión se ha interrumpido o el "
               "servidor no lo ha enviado. Vuelva a intentarlo; si ya existía un fichero con "
               "ese nombre, no ha cambiado."_s;
        // Cancelling: no file is chosen, no message is shown and the old content remains.
        QTest::newRow("cancelada") << u"/datos.csv"_s << false << QByteArray("anterior") << QString();
    }
    void unaDescargaSeGuardaDondeDiceElEstudiante() {
        QFETCH(QString, ruta);
        QFETCH(bool, responder);
        QFETCH(QByteArray, contenido);
        QFETCH(QString, mensaje);
        QTemporaryDir carpeta;
        const QString fichero = carpeta.filePath(u"ventas.csv"_s);
        QFile anterior(fichero);
        // The 8-byte "anterior" file lets the broken and cancelled rows check that an existing
        // file is not touched.
        QVERIFY(anterior.open(QIODevice::WriteOnly) && anterior.write("anterior") == 8);
        anterior.close();
        // An empty name makes the captured save dialog answer as if cancelled.
        Dialogos::SiguienteFichero(responder ? fichero : QString());
        frmBrowser* w = AbrirEnPaginaA();
        QVERIFY(w);
        Escribir(w, servidor.Url(ruta));
        QVERIFY(Esperar([] { return !Dialogos::PropuestasPedidas().isEmpty(); }));
        const QString descargas = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
        // The proposed path is the Downloads folder followed by the served path: "/datos.csv"
        // gives "<Downloads>/datos.csv".
        QCOMPARE(Dialogos::PropuestasPedidas(), QStringList(descargas + ruta));
        QCOMPARE(Dialogos::TitulosPedidos(), QStringList(u"Guardar como"_s));
        if (mensaje.isEmpty())
            QVERIFY(!Esperar([] { return !Dialogos::Mensajes().isEmpty(); }, 500));
        else
            QVERIFY(Esperar([] { return !Dialogos::Mensajes().isEmpty(); }));
        // %1 is filled with the full path chosen in the dialog.
        QCOMPARE(Dialogos::Mensajes(), mensaje.isEmpty() ? QStringList() : QStringList(mensaje.arg(fichero)));
        QFile guardado(fichero);
        QVERIFY(guardado.open(QIODevice::ReadOnly));
        QCOMPARE(guardado.readAll(), contenido);
        // The engine may still be closing a broken download's partial file when the message shows.
        QTRY_COMPARE(QDir(carpeta.path()).entryList(QDir::Files | QDir::Hidden), QStringList(u"ventas.csv"_s));
        // A download does not navigate away from the page that started it.
        QCOMPARE(w->windowTitle(), u"Página A"_s);
    }

    // A refused connection or a malformed address never leaves the window stuck.
    void unaDireccionQueFallaDejaLaVentanaUtilizable_data() {
        QTest::addColumn<QString>("direccion");
        QTest::newRow("conexión rechazada") << ServidorLocal::UrlRechazada();
        // The missing closing bracket makes the address malformed.
        QTest::newRow("dirección mal formada") << u"http://[::1"_s;
        QTest::newRow("texto sin esquema") << u"esto no es una direccion"_s;
    }
    void unaDireccionQueFallaDejaLaVentanaUtilizable() {
        QFETCH(QString, direccion);
        frmBrowser* w = AbrirEnPaginaA();
        QVERIFY(w);
        Escribir(w, direccion);
        // The timer is watched instead of the title, since a failed load has no known caption.
        QVERIFY(Esperar([w] { return !w->timTimer()->isActive(); }));
        QVERIFY(w->windowTitle() != u"Trabajando..."_s);
        // Home and then Back must still work after the failure, including stepping back onto the
        // failed entry.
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
        // QPointer becomes null once the window is deleted, which is what the final wait checks.
        QPointer<frmBrowser> w = Abrir();
        QVERIFY(w);
        if (porSalir)
            Pulsar(w, "Exit");
        else
            w->close();
        // Checked without waiting: the callback runs during the close itself.
        QCOMPARE(restauraciones, 1);
        QVERIFY(Esperar([&w] { return !w; }));
    }

    // The whole task with keys alone: an address, a bookmark, back and out.
    void todoConTeclado() {
        frmBrowser* w = Abrir();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Keys go to whatever has the focus, which Abrir leaves on the address box.
        PulsarTeclas(servidor.Url(u"/b"_s) + u"\r"_s);
        QVERIFY(Espera(w, u"Página B"_s));
        w->Boton(u"Back"_s)->setFocus();
        QStringList orden;
        for (int i = 0; i < 10; ++i) {
            QWidget* f = QApplication::focusWidget();
            QVERIFY(f);
            // Focus inside the page's child widgets is recorded under the view's own accessible
            // name.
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
        // Down moves the bookmark combo from entry 0 to entry 1, which loads that bookmark.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(w->cboAddress()->currentText(), servidor.Url(u"/m1"_s));
        QVERIFY(Espera(w, u"Marcador 1"_s));
        // Enter presses a toolbar button as Space does.
        w->Boton(u"Back"_s)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // History is m0, B, A, m1, so Back from Marcador 1 reaches Página A.
        QVERIFY(Espera(w, u"Página A"_s));
        // The focus stays on Back, so Space steps back once more, from A to B.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(Espera(w, u"Página B"_s));
        // Esc leaves, wherever the focus is, the page included.
        QPointer<frmBrowser> cerrada = w;
        w->brwWebBrowser()->setFocus();
        QTRY_VERIFY(w->brwWebBrowser()->isAncestorOf(QApplication::focusWidget()));
        // Esc is sent to the page's inner widget to show that the page does not swallow it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(restauraciones, 1);
        QVERIFY(Esperar([&cerrada] { return !cerrada; }));
    }
};

// Creates the QApplication, runs initMain first, then runs the private slots in order.
QTEST_MAIN(TestFrmBrowser)
#include "frmbrowser_test.moc"
