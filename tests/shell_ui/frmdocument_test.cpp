/*
 * Drives the main menu window through its static entry points: Mostrar opens it, Cargado reports
 * the open instance, and UltimaOpcion keeps the last chosen entry even after the window closes.
 * initTestCase registers a callback for every entry except index 3. Each callback appends its
 * entry's index to abiertos, and an exit callback counts into salidas, so every test reads what
 * was opened from that list. init clears the list and the captured dialogs before each test.
 * cleanup closes any menu left open, so the next test starts from a fresh window.
 */
#include "shell/frmdocument.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include "shell/dialogos.h"
#include "shell/etiqueta.h"
#include "shell/menu.h"
#include "shell/moduej.h"

using namespace Qt::StringLiterals;

// The main menu: the entry operation, RestaurarMenu, UltimaOpcion and the keys.
class TestFrmDocument : public QObject {
    Q_OBJECT

    QList<int> abiertos;
    // Count of exit callbacks run. It is never reset, so a test compares it with a value it took
    // before acting.
    int salidas = 0;

    // Opens or fetches the menu and waits for it to be exposed, returning null if that wait times
    // out.
    frmDocument* Abrir() {
        frmDocument* menu = frmDocument::Mostrar();
        if (!QTest::qWaitForWindowExposed(menu)) return nullptr;
        return menu;
    }

    static void Cerrar() {
        if (frmDocument* menu = frmDocument::Cargado()) {
            menu->close();
            // Closing may take effect only after the event loop runs, so this polls until Cargado
            // no longer reports a menu.
            QTRY_VERIFY(!frmDocument::Cargado());
        }
    }

    // True when the menu shows its panel (the state before an entry is chosen).
    static bool PanelVisible(frmDocument* m) {
        const bool visibles = m->Command2()->isVisible() && m->Label4()->isVisible() &&
                              m->Picture1()->isVisible() && m->Label3()->isVisible() &&
                              m->Label5()->isVisible();
        const bool ocultos = !m->Command2()->isVisible() && !m->Label4()->isVisible() &&
                             !m->Picture1()->isVisible() && !m->Label3()->isVisible() &&
                             !m->Label5()->isVisible();
        // Only the two consistent states give an answer. If all five panel widgets are shown and
        // Label6 is hidden, the panel is up. If all five are hidden and Label6 is shown, an entry
        // has taken over. Any mix is warned about and reported as false.
        if (visibles && !m->Label6()->isVisible()) return true;
        if (ocultos && m->Label6()->isVisible()) return false;
        qWarning("estado del menú a medias");
        return false;
    }

private slots:
    void initTestCase() {
        Dialogos::Capturar();
        // Entry 3 is left without a callback, so its click shows the in-preparation message. Every
        // other entry records its own index, so clicking Command1(6) appends 6.
        for (int k = 0; k < 10; ++k)
            if (k != 3) RegistrarEjercicio(k, [this, k] { abiertos << k; });
        RegistrarAlSalirMenu([this] { ++salidas; });
    }

    void init() {
        abiertos.clear();
        Dialogos::Limpiar();
    }

    void cleanup() { Cerrar(); }

    void pantallaYTextos() {
        frmDocument* m = Abrir();
        QVERIFY(m);
        QCOMPARE(m->geometry(), QRect(0, 0, 1024, 768));
        QCOMPARE(m->windowTitle(), u"Menú principal"_s);
        // Command1 is zero-based while its caption is one-based: index 9 shows 10.
        QCOMPARE(m->Command1(9)->text(), u"10"_s);
        QCOMPARE(m->Label1(9)->text(), u"SIMULADOR DE GESTION COMERCIAL «RVA-03»"_s);
        QCOMPARE(m->Label1(5)->text(), u"POSICIONAMIENTO DE PRODUCTOS Y MARCAS"_s);
        QCOMPARE(m->Label3()->text(), u"V E R O   -   E J E R C I C I O S    D E    A P L I C A C I Ó N"_s);
        QCOMPARE(m->Label4()->text(), u"Seleccione una opción"_s);
        QCOMPARE(m->Command2()->text(), u"Salir"_s);
        // Entries 1-5 on the left, 6-10 on the right, one under another.
        QVERIFY(m->Command1(5)->x() > m->Label1(0)->x());
        QCOMPARE(m->Command1(5)->y(), m->Command1(0)->y());
        QVERIFY(m->Command1(1)->y() > m->Command1(0)->y());
        QVERIFY(PanelVisible(m));
    }

    void entradaOcultaElMenuYRestaurarLoDevuelve() {
        frmDocument* m = Abrir();
        // Clicking an entry runs its callback, records it as UltimaOpcion and hides the panel,
        // while the window itself stays visible.
        QTest::mouseClick(m->Command1(6), Qt::LeftButton);
        QCOMPARE(abiertos, QList<int>{6});
        QCOMPARE(frmDocument::UltimaOpcion(), 6);
        QVERIFY(!PanelVisible(m));
        QVERIFY(m->isVisible());

        // RestaurarMenu brings the panel back without changing UltimaOpcion.
        RestaurarMenu();
        QVERIFY(PanelVisible(m));
        QCOMPARE(frmDocument::UltimaOpcion(), 6);

        // An entry's caption label opens that entry just as its button does.
        QTest::mouseClick(m->Label1(8), Qt::LeftButton);
        QCOMPARE(abiertos, (QList<int>{6, 8}));
        QCOMPARE(frmDocument::UltimaOpcion(), 8);
        RestaurarMenu();
    }

    void fondoYTitulosAbrenLaUltimaEntrada() {
        frmDocument* m = Abrir();
        m->AbrirEntrada(2);
        RestaurarMenu();
        abiertos.clear();
        // A click on bare background, here at (10, 700) below the entries, reopens UltimaOpcion,
        // which is 2 after AbrirEntrada(2).
        QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(10, 700));
        QCOMPARE(abiertos, QList<int>{2});
        RestaurarMenu();
        // The double click is only required to open at least one more entry, with entry 2 as the
        // last one opened.
        QTest::mouseDClick(m, Qt::LeftButton, {}, QPoint(10, 700));
        QVERIFY(abiertos.size() >= 2 && abiertos.last() == 2);
        RestaurarMenu();
        abiertos.clear();
        // The two title labels act like the background, and each one reopens entry 2.
        QTest::mouseClick(m->Label2(0), Qt::LeftButton);
        QTest::mouseClick(m->Label2(1), Qt::LeftButton);
        QCOMPARE(abiertos, (QList<int>{2, 2}));
        RestaurarMenu();
        // The panel and the plain captions are not the background.
        abiertos.clear();
        QTest::mouseClick(m->Picture1(), Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseClick(m->Label4(), Qt::LeftButton);
        QVERIFY(abiertos.isEmpty());
    }

    void indiceMayorQueNueveSeIgnora() {
        frmDocument* m = Abrir();
        m->AbrirEntrada(1);
        RestaurarMenu();
        // Entries run from 0 to 9, so 10 is out of range and leaves the panel, UltimaOpcion and
        // the callback list untouched.
        m->AbrirEntrada(10);
        QVERIFY(PanelVisible(m));
        QCOMPARE(frmDocument::UltimaOpcion(), 1);
        QCOMPARE(abiertos, QList<int>{1});
    }

    void entradaSinRegistrarAvisaYDejaElMenu() {
        RegistrarEjercicio(3, nullptr);
        frmDocument* m = Abrir();
        const int antes = frmDocument::UltimaOpcion();
        QTest::mouseClick(m->Command1(3), Qt::LeftButton);
        // With no callback, the menu only shows the in-preparation message and stays on its panel,
        // leaving UltimaOpcion as it was.
        QCOMPARE(Dialogos::Mensajes(), QStringList{u"Ejercicio en preparación"_s});
        QVERIFY(PanelVisible(m));
        QCOMPARE(frmDocument::UltimaOpcion(), antes);
    }

    void ultimaOpcionSobreviveAlCierre() {
        frmDocument* m = Abrir();
        m->AbrirEntrada(7);
        RestaurarMenu();
        const int salidasAntes = salidas;
        // Salir closes the menu and runs the exit callback exactly once.
        QTest::mouseClick(m->Command2(), Qt::LeftButton);
        QTRY_VERIFY(!frmDocument::Cargado());
        QCOMPARE(salidas, salidasAntes + 1);

        m = Abrir();
        QVERIFY(PanelVisible(m));
        // UltimaOpcion outlives the window, so the reopened menu's background still opens entry 7.
        QCOMPARE(frmDocument::UltimaOpcion(), 7);
        abiertos.clear();
        QTest::mouseClick(m, Qt::LeftButton, {}, QPoint(10, 700));
        QCOMPARE(abiertos, QList<int>{7});
    }

    // The number keys choose an entry (0 the tenth); the arrows go up, down and across the columns.
    void teclasNumericasYFlechas() {
        frmDocument* m = Abrir();
        QVERIFY(m);
        m->Command1(1)->setFocus();
        // Each pair is a key and the index that should hold focus after it, starting from
        // Command1(1). Right moves to the same row of the other column, 1 to 6. At an edge the key
        // leaves focus where it is, as Left from 0 and the second Right from 5 show.
        const QList<QPair<int, int>> pasos = {{Qt::Key_Right, 6}, {Qt::Key_Down, 7}, {Qt::Key_Left, 2},
                                              {Qt::Key_Up, 1},    {Qt::Key_Up, 0},   {Qt::Key_Left, 0},
                                              {Qt::Key_Right, 5}, {Qt::Key_Right, 5}};
        for (auto [tecla, destino] : pasos) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(tecla));
            QCOMPARE(QApplication::focusWidget(), m->Command1(destino));
        }
        // Digit n opens entry n - 1, so 7 opens index 6.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
        QCOMPARE(abiertos, QList<int>{6});
        QVERIFY(!PanelVisible(m));
        QTest::keyClick(m, Qt::Key_8);  // the panel is hidden: no entry
        QCOMPARE(abiertos, QList<int>{6});
        m->RestaurarMenu();
        // Key 0 stands for the tenth entry, index 9.
        QTest::keyClick(m, Qt::Key_0);
        QCOMPARE(abiertos, (QList<int>{6, 9}));
    }

    void intoYEscapeCierranElMenu_data() {
        QTest::addColumn<int>("tecla");
        QTest::newRow("Intro") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    void intoYEscapeCierranElMenu() {
        QFETCH(int, tecla);
        frmDocument* m = Abrir();
        // Both Enter and Escape close the menu outright, without opening any entry.
        QTest::keyClick(m, Qt::Key(tecla));
        QTRY_VERIFY(!frmDocument::Cargado());
        QVERIFY(abiertos.isEmpty());
    }

    void activarloLoCentraYLoPinta() {
        frmDocument* m = Abrir();
        m->AbrirEntrada(0);
        // Another top-level window takes activation, so the menu's reactivation after
        // RestaurarMenu can be observed.
        QWidget ejercicio;
        ejercicio.show();
        ejercicio.activateWindow();
        QTRY_VERIFY(!m->isActiveWindow());
        // The menu is moved off its place so the later check shows it was centred again; a
        // 1024x768 window centres at (0, 0).
        m->move(40, 30);
        RestaurarMenu();
        ejercicio.close();
        QTRY_VERIFY(m->isActiveWindow());
        QCOMPARE(m->pos(), QPoint(0, 0));
        // The repainted gradient has the 65 bands of a 768-row screen and the middle colour that
        // CalcularDegradado gives for factors 0, 1, 2 on 1024x768.
        const auto bandas = BandasDegradado(m);
        QCOMPARE(bandas.size(), 65);
        QCOMPARE(bandas[32].Color, QColor(0, 132, 255));
    }
};

QTEST_MAIN(TestFrmDocument)
#include "frmdocument_test.moc"
