#include "shell/rejilla.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

#include "comun/ventanas_prueba.h"
#include "shell/filtros.h"

// A window with an editable 4 × 4 grid (one fixed row and column) and a text field after it.
struct Ventana {
    QWidget ventana;
    Rejilla* rejilla = new Rejilla(&ventana);
    QLineEdit* otro = new QLineEdit(&ventana);

    Ventana() {
        auto* caja = new QVBoxLayout(&ventana);
        caja->addWidget(rejilla);
        caja->addWidget(otro);
        rejilla->FijarFilas(4);
        rejilla->FijarColumnas(4);
        rejilla->FijarEditable(true);
        ventana.resize(400, 300);
        ventana.show();
        ventana.activateWindow();
    }
};

static void Teclear(const QString& teclas) {
    for (QChar c : teclas) {
        if (c == u'\r')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (c.unicode() > 127)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), {});
        else
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
}

static QPoint Celda(int fila, int col) { return {fila, col}; }

static int Filtrar(const QString& filtro, int codigo) {
    if (filtro == "decimal") return FiltroDecimal(codigo);
    if (filtro == "digitos") return FiltroDigitos(codigo);
    return FiltroComillas(codigo);
}

class TestRejilla : public QObject {
    Q_OBJECT
private slots:
    void tecleoPasaPorElFiltro_data() {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("texto");
        // clang-format off
        QTest::newRow("coma decimal")               << "decimal"  << "1,5"         << "1.5";
        QTest::newRow("letras y signos rechazados") << "decimal"  << "a2-/3ñb"     << "23";
        QTest::newRow("espacio pasa")               << "decimal"  << "1 5"         << "1 5";
        QTest::newRow("solo digitos")               << "digitos"  << "7,5x"        << "75";
        QTest::newRow("comillas y acentos")         << "comillas" << "\"Año\" 5€" << "'Año' 5€";
        // clang-format on
    }
    void tecleoPasaPorElFiltro() {
        QFETCH(QString, filtro);
        QFETCH(QString, teclas);
        QFETCH(QString, texto);
        QList<QList<int>> vistas;  // before the window: it outlives the grid's last notifications
        Ventana v;
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        v.rejilla->FijarFiltroTecla([&](int fila, int col, int codigo) {
            vistas.append({fila, col, codigo});
            return Filtrar(filtro, codigo);
        });
        v.rejilla->FijarCeldaActual(2, 3);
        v.rejilla->Editar();
        QVERIFY(v.rejilla->Editando());
        Teclear(teclas);
        QCOMPARE(v.rejilla->TextoEdicion(), texto);
        QCOMPARE(vistas.size(), teclas.size());
        QCOMPARE(vistas.first(), (QList<int>{2, 3, teclas.at(0).unicode()}));
        Teclear(QStringLiteral("\r"));
        QCOMPARE(v.rejilla->Texto(2, 3), texto);
        QVERIFY(!v.rejilla->Editando());
    }

    // The window's usual handling: Enter moves one cell right and opens the editor there.
    // A number wider than its cell is painted smaller, never cut: sign and first digits stay.
    void numeroAnchoSeMuestraEntero() {
        Ventana v;
        v.rejilla->FijarAnchoColumna(1, 1000);
        v.rejilla->FijarTexto(1, 1, QStringLiteral("-111.326.122.295"));
        v.rejilla->FijarTexto(1, 2, QStringLiteral("7"));
        QVERIFY(v.rejilla->FuenteMostrada(1, 1).pointSizeF() < v.rejilla->font().pointSizeF());
        QCOMPARE(v.rejilla->FuenteMostrada(1, 2), v.rejilla->font());
        QCOMPARE(TextosCortados(&v.ventana), QStringList());
    }

    void introPasaALaCeldaSiguiente() {
        QStringList avisos;
        Ventana v;
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        connect(v.rejilla, &Rejilla::FinEdicion, v.rejilla,
                [&](int f, int c) { avisos << QString("fin %1,%2").arg(f).arg(c); });
        connect(v.rejilla, &Rejilla::IntroEnEdicion, v.rejilla, [&](int f, int c) {
            avisos << QString("intro %1,%2").arg(f).arg(c);
            v.rejilla->FijarCeldaActual(f, c + 1);
            v.rejilla->Editar();
        });
        v.rejilla->FijarTexto(1, 1, "99");  // opening the editor selects the old text
        v.rejilla->FijarCeldaActual(1, 1);
        v.rejilla->Editar();
        Teclear(QStringLiteral("10\r6\r"));
        QCOMPARE(v.rejilla->Texto(1, 1), QStringLiteral("10"));
        QCOMPARE(v.rejilla->Texto(1, 2), QStringLiteral("6"));
        QCOMPARE(avisos, (QStringList{"fin 1,1", "intro 1,1", "fin 1,2", "intro 1,2"}));
        QVERIFY(v.rejilla->Editando());
        QCOMPARE(v.rejilla->ColumnaActual(), 3);
    }

    void introRechazadoNoCierraLaEdicion() {
        Ventana v;
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        QSignalSpy intro(v.rejilla, &Rejilla::IntroEnEdicion);
        v.rejilla->FijarFiltroTecla([](int, int, int codigo) { return codigo == TeclaIntro ? 0 : codigo; });
        v.rejilla->FijarCeldaActual(1, 1);
        v.rejilla->Editar();
        Teclear(QStringLiteral("4\r"));
        QVERIFY(v.rejilla->Editando());
        QCOMPARE(intro.count(), 0);
        QCOMPARE(v.rejilla->Texto(1, 1), QString());
    }

    // A message shown from the filter (a modal window) leaves the edit open, and the key passes.
    void mensajeDesdeElFiltroNoCierraLaEdicion() {
        Ventana v;
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        v.rejilla->FijarFiltroTecla([&](int, int, int codigo) {
            if (codigo == '5') {
                QDialog mensaje(&v.ventana);
                QTimer::singleShot(0, &mensaje, [&] {
                    static_cast<void>(QTest::qWaitForWindowActive(&mensaje));  // as a real one takes it
                    mensaje.accept();
                });
                mensaje.exec();
            }
            return codigo;
        });
        v.rejilla->FijarCeldaActual(1, 1);
        v.rejilla->Editar();
        Teclear(QStringLiteral("45"));
        QVERIFY(v.rejilla->Editando());
        QCOMPARE(v.rejilla->TextoEdicion(), QStringLiteral("45"));
        v.ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        Teclear(QStringLiteral("6\r"));
        QCOMPARE(v.rejilla->Texto(1, 1), QStringLiteral("456"));
    }

    void celdasFijasNoSeEditanNiSeSeleccionan() {
        Ventana v;
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        v.rejilla->FijarCeldaActual(0, 2);  // the program may make a fixed cell current
        v.rejilla->Editar();
        QVERIFY(!v.rejilla->Editando());
        v.rejilla->FijarCeldaActual(2, 2);
        QSignalSpy pulsada(v.rejilla, &Rejilla::CeldaPulsada);
        const QPoint fija = v.rejilla->visualRect(v.rejilla->model()->index(2, 0)).center();
        QTest::mouseClick(v.rejilla->viewport(), Qt::LeftButton, {}, fija);
        QCOMPARE(v.rejilla->FilaActual(), 2);
        QCOMPARE(v.rejilla->ColumnaActual(), 2);
        QCOMPARE(pulsada.count(), 1);
        // Typing on a fixed current cell opens nothing, and arrows never land on fixed cells.
        v.rejilla->FijarCeldaActual(1, 1);
        v.rejilla->setFocus();
        QTest::keyClick(v.rejilla, Qt::Key_Up);
        QTest::keyClick(v.rejilla, Qt::Key_Left);
        QCOMPARE(v.rejilla->FilaActual(), 1);
        QCOMPARE(v.rejilla->ColumnaActual(), 1);
    }

    // A key whose target is a fixed cell stops at the first cell past the fixed rows and columns.
    void teclasHaciaCeldasFijasParanEnLaPrimeraLibre_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificador");
        QTest::addColumn<QPoint>("destino");
        QTest::newRow("Inicio") << int(Qt::Key_Home) << int(Qt::NoModifier) << Celda(3, 1);
        QTest::newRow("Ctrl+Inicio") << int(Qt::Key_Home) << int(Qt::ControlModifier) << Celda(1, 1);
        QTest::newRow("Re Pág") << int(Qt::Key_PageUp) << int(Qt::NoModifier) << Celda(1, 3);
    }
    void teclasHaciaCeldasFijasParanEnLaPrimeraLibre() {
        QFETCH(int, tecla);
        QFETCH(int, modificador);
        QFETCH(QPoint, destino);
        Ventana v;
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        v.rejilla->FijarCeldaActual(3, 3);
        v.rejilla->setFocus();
        QTest::keyClick(v.rejilla, Qt::Key(tecla), Qt::KeyboardModifiers(modificador));
        QCOMPARE(Celda(v.rejilla->FilaActual(), v.rejilla->ColumnaActual()), destino);
    }

    // The windows open the editor as soon as a cell becomes current.
    void pulsarUnaCeldaLaHaceActualYAvisa() {
        QStringList avisos;
        Ventana v;
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        v.rejilla->FijarCeldaActual(1, 1);
        connect(v.rejilla, &Rejilla::CeldaCambiada, v.rejilla, [&](int f, int c) {
            avisos << QString("cambio %1,%2").arg(f).arg(c);
            v.rejilla->Editar();
        });
        connect(v.rejilla, &Rejilla::CeldaPulsada, v.rejilla,
                [&](int f, int c) { avisos << QString("clic %1,%2").arg(f).arg(c); });
        const QPoint centro = v.rejilla->visualRect(v.rejilla->model()->index(3, 2)).center();
        QTest::mouseClick(v.rejilla->viewport(), Qt::LeftButton, {}, centro);
        v.rejilla->FijarCeldaActual(3, 2);  // already current: no notification
        QCOMPARE(avisos, (QStringList{"cambio 3,2", "clic 3,2"}));
        QVERIFY(v.rejilla->Editando());
        Teclear(QStringLiteral("9\r"));
        QCOMPARE(v.rejilla->Texto(3, 2), QStringLiteral("9"));
    }

    // A key typed on a cell opens its editor, and that first key goes through the filter too.
    void teclaQueAbreElEditorTambienSeFiltra() {
        Ventana v;
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        v.rejilla->FijarFiltroTecla([](int, int, int codigo) { return FiltroDecimal(codigo); });
        v.rejilla->FijarTexto(1, 2, "33");
        v.rejilla->FijarCeldaActual(1, 2);
        v.rejilla->setFocus();
        QTest::keyClicks(v.rejilla, QStringLiteral(","));
        QVERIFY(v.rejilla->Editando());
        Teclear(QStringLiteral("5\r"));
        QCOMPARE(v.rejilla->Texto(1, 2), QStringLiteral(".5"));  // the old text was replaced
    }

    // Moving the current cell while editing commits the edit; leaving the grid reports it.
    void cambioDeCeldaYFocoCierranLaEdicion() {
        Ventana v;
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        QSignalSpy fin(v.rejilla, &Rejilla::FinEdicion);
        QSignalSpy foco(v.rejilla, &Rejilla::FocoPerdido);
        v.rejilla->FijarCeldaActual(1, 1);
        v.rejilla->Editar();
        Teclear(QStringLiteral("25"));
        QCOMPARE(foco.count(), 0);  // the editor belongs to the grid
        v.rejilla->FijarCeldaActual(2, 1);
        QCOMPARE(v.rejilla->Texto(1, 1), QStringLiteral("25"));
        QCOMPARE(fin.count(), 1);
        v.rejilla->Editar();
        Teclear(QStringLiteral("8"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // Tab leaves the grid
        QCOMPARE(QApplication::focusWidget(), v.otro);
        QCOMPARE(foco.count(), 1);
        QCOMPARE(v.rejilla->Texto(2, 1), QStringLiteral("8"));
        QCOMPARE(fin.count(), 2);
    }

    // The profile table's headers: rows 0 and 1 merge across, columns 0 and 1 merge down.
    // The current cell carries the focus mark (dark, then yellow, inside its edges) while the grid
    // has the keyboard and is not editing; no other cell does, and none once the focus leaves.
    void celdaActualConLaMarcaDeFoco() {
        Ventana v;
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        v.rejilla->setFocus();
        v.rejilla->FijarCeldaActual(2, 2);
        const auto amarillo = [&](int fila, int col) {
            const QRect r = v.rejilla->visualRect(v.rejilla->model()->index(fila, col));
            return v.rejilla->viewport()->grab().toImage().pixelColor(r.left() + 1, r.center().y()) ==
                   QColor(255, 220, 0);
        };
        QVERIFY(amarillo(2, 2));
        QVERIFY(!amarillo(2, 1));
        v.otro->setFocus();
        QVERIFY(!amarillo(2, 2));
    }

    void cabecerasIgualesSeCombinan() {
        Rejilla g;
        g.FijarFilas(5);
        g.FijarColumnas(6);
        g.FijarFilasFijas(2);
        g.FijarColumnasFijas(2);
        const QStringList fila0{"Variables",     "Categorías", "Total muestra",
                                "Total muestra", "Segmento",   "Segmento"};
        const QStringList fila1{"Variables", "Categorías", "Número", "%", "Número", "%"};
        for (int c = 0; c < 6; ++c) {
            g.FijarTexto(0, c, fila0[c]);
            g.FijarTexto(1, c, fila1[c]);
        }
        for (int f = 2; f < 5; ++f) g.FijarTexto(f, 0, "Región");
        g.FijarTexto(2, 1, "Norte");
        g.FijarTexto(3, 1, "Norte");  // equal texts in a column that does not merge
        g.FijarCombinarFila(0, true);
        g.FijarCombinarFila(1, true);
        g.FijarCombinarColumna(0, true);
        g.FijarCombinarColumna(1, true);
        QCOMPARE(g.rowSpan(0, 0), 2);  // "Variables" down, not across
        QCOMPARE(g.columnSpan(0, 0), 1);
        QCOMPARE(g.rowSpan(0, 1), 2);
        QCOMPARE(g.columnSpan(0, 2), 2);
        QCOMPARE(g.columnSpan(0, 4), 2);
        QCOMPARE(g.columnSpan(1, 2), 1);
        QCOMPARE(g.rowSpan(2, 0), 3);
        QCOMPARE(g.rowSpan(2, 1), 2);
        // A text change splits and joins merges again; empty cells never merge.
        g.FijarTexto(0, 3, "Otra");
        QCOMPARE(g.columnSpan(0, 2), 1);
        g.FijarTexto(4, 0, QString());
        QCOMPARE(g.rowSpan(2, 0), 2);
        g.FijarTexto(0, 4, QString());
        g.FijarTexto(0, 5, QString());
        QCOMPARE(g.columnSpan(0, 4), 1);
    }

    void coloresYFormatoPorCeldaYRango() {
        Ventana v;
        Rejilla& g = *v.rejilla;
        g.FijarFilas(10);
        g.FijarColumnas(5);
        g.FijarFilasFijas(1);
        g.FijarColumnasFijas(0);
        g.FijarAnchoColumna(1, 1080);
        QCOMPARE(g.columnWidth(1), 72);
        QCOMPARE(g.AnchoColumna(1), 1080);
        g.FijarAltoFila(0, 750);
        QCOMPARE(g.rowHeight(0), 50);
        const QColor cian(0, 255, 255);
        g.FijarColorFondo({5, 0, 5, 4}, cian);
        g.FijarColorTexto({9, 1}, Qt::red);
        g.FijarNegrita({0, 0, 0, 4}, true);
        g.FijarTamanoLetra({0, 0, 0, 4}, 10);
        g.FijarAlineacionColumna(2, Qt::AlignHCenter);
        g.FijarAlineacion({3, 2}, Qt::AlignRight);
        QCOMPARE(g.ColorFondo(0, 1), QColor(192, 192, 192));
        QCOMPARE(g.ColorFondo(4, 4), QColor(Qt::white));
        QCOMPARE(g.ColorFondo(5, 4), cian);
        QCOMPARE(g.ColorTexto(9, 1), QColor(Qt::red));
        QVERIFY(g.Negrita(0, 4) && !g.Negrita(1, 4));
        QCOMPARE(g.TamanoLetra(0, 2), 10.0);
        QVERIFY(g.Negrita(0, 2));  // size and bold both kept
        QCOMPARE(g.Alineacion(4, 2), Qt::AlignHCenter | Qt::AlignVCenter);
        QCOMPARE(g.Alineacion(3, 2), Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(g.Alineacion(0, 2), Qt::AlignLeft | Qt::AlignVCenter);  // fixed cells apart
        // What the user sees: grey header, cyan row, white cells.
        QVERIFY(QTest::qWaitForWindowExposed(&v.ventana));
        const QImage imagen = g.viewport()->grab().toImage();
        const auto color = [&](int f, int c) {
            const QRect celda = g.visualRect(g.model()->index(f, c));
            return imagen.pixelColor(celda.topLeft() + QPoint(4, 4));
        };
        QCOMPARE(color(0, 2), QColor(192, 192, 192));
        QCOMPARE(color(5, 2), cian);
        QCOMPARE(color(4, 2), QColor(Qt::white));
        // Clearing empties texts and formats.
        g.FijarTexto(5, 1, "250");
        g.Limpiar();
        QCOMPARE(g.Texto(5, 1), QString());
        QCOMPARE(g.ColorFondo(5, 1), QColor(Qt::white));
        QVERIFY(!g.Negrita(0, 4));
    }

    // A long table, scrolled to its last cell and back as a user does: the fixed rows stay at the
    // top and the fixed column at the left, each scrolling along with the cells the other way.
    void cabecerasFijasSeQuedanALaVista_data() {
        QTest::addColumn<int>("filasFijas");
        QTest::addColumn<int>("altoCabecera");  // pixels of row 0; the other rows are 20
        QTest::newRow("una fila fija") << 1 << 20;
        QTest::newRow("dos filas fijas, la primera alta") << 2 << 50;
    }
    void cabecerasFijasSeQuedanALaVista() {
        QFETCH(int, filasFijas);
        QFETCH(int, altoCabecera);
        Ventana v;
        Rejilla& g = *v.rejilla;
        g.hide();  // as windows fill a table before showing it
        g.FijarFilas(100);
        g.FijarColumnas(12);
        g.FijarFilasFijas(filasFijas);
        g.FijarAltoFilas(300);
        g.FijarAltoFila(0, altoCabecera * 15);
        for (int c = 0; c < 12; ++c) g.FijarTexto(0, c, QString("C%1").arg(c));
        for (int f = 1; f < 100; ++f) g.FijarTexto(f, 0, QString::number(f));
        g.show();
        QVERIFY(QTest::qWaitForWindowActive(&v.ventana));
        g.FijarCeldaActual(filasFijas, 1);
        g.setFocus();
        const QImage antes = g.grab().toImage();
        const QPoint origen = g.viewport()->geometry().topLeft();
        const int altoFijo = altoCabecera + 20 * (filasFijas - 1), anchoFijo = g.columnWidth(0);
        const auto visible = [&](int x, int y) {
            const QModelIndex i = CeldaPintada(g, origen + QPoint(x, y));
            return Celda(i.row(), i.column());
        };

        // One step down: the first row past the fixed ones comes right after them.
        g.verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QCOMPARE(visible(anchoFijo + 5, 5), Celda(0, 1));
        QCOMPARE(visible(anchoFijo + 5, altoFijo + 1), Celda(filasFijas + 1, 1));
        QCOMPARE(visible(anchoFijo + 5, altoFijo + 21), Celda(filasFijas + 2, 1));

        // To the last cell with the keys: the header row and the row numbers are what is painted.
        QTest::keyClick(&g, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(Celda(g.FilaActual(), g.ColumnaActual()), Celda(99, 11));
        g.resize(g.width() - 1, g.height());  // the view lays itself out again, and again
        g.resize(g.width() + 1, g.height());
        const QRect actual = g.visualRect(g.currentIndex()).translated(origen);
        QCOMPARE(CeldaPintada(g, actual.center()), g.currentIndex());
        QCOMPARE(visible(5, 5), Celda(0, 0));
        QCOMPARE(visible(anchoFijo + 5, 5).x(), 0);
        QCOMPARE(visible(5, actual.center().y() - origen.y()), Celda(99, 0));
        QCOMPARE(visible(actual.center().x() - origen.x(), 5), Celda(0, 11));
        const QImage despues = g.grab().toImage();
        QCOMPARE(despues.pixelColor(origen + QPoint(actual.center().x() - origen.x(), 3)),
                 QColor(192, 192, 192));
        QCOMPARE(despues.pixelColor(origen + QPoint(3, actual.center().y() - origen.y())),
                 QColor(192, 192, 192));

        // A click on a header cell still there: the same notice, the current cell kept.
        QSignalSpy pulsada(&g, &Rejilla::CeldaPulsada);
        const QPoint cabecera = origen + QPoint(actual.center().x() - origen.x(), 5);
        QWidget* pintada = g.childAt(cabecera);
        QTest::mouseClick(pintada, Qt::LeftButton, {}, pintada->mapFrom(&g, cabecera));
        QCOMPARE(pulsada.count(), 1);
        QCOMPARE(pulsada.first(), (QList<QVariant>{0, 11}));
        QCOMPARE(Celda(g.FilaActual(), g.ColumnaActual()), Celda(99, 11));
        QCOMPARE(QApplication::focusWidget(), &g);
        // The wheel over the header scrolls the cells, as over them.
        const int valor = g.verticalScrollBar()->value();
        QWheelEvent rueda(pintada->mapFrom(&g, cabecera), QCursor::pos(), {}, {0, 120}, Qt::NoButton, {},
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(pintada, &rueda);
        QVERIFY(g.verticalScrollBar()->value() < valor);
        QCOMPARE(CeldaPintada(g, cabecera), g.model()->index(0, 11));

        // Back to the first cell past the fixed ones: the grid looks as it did.
        for (int i = 0; i < 10; ++i) QTest::keyClick(&g, Qt::Key_Left);
        for (int i = 0; i < 100; ++i) QTest::keyClick(&g, Qt::Key_Up);
        QCOMPARE(Celda(g.FilaActual(), g.ColumnaActual()), Celda(filasFijas, 1));
        QCOMPARE(g.grab().toImage(), antes);
    }

    void fueraDeLaRejillaNoPasaNada() {
        Rejilla g;
        g.FijarTexto(7, 1, "x");
        g.FijarTexto(-1, 0, "x");
        g.FijarColorFondo({1, 1, 9, 9}, Qt::red);
        g.FijarCeldaActual(5, 5);
        QCOMPARE(g.Texto(7, 1), QString());
        QCOMPARE(g.ColorFondo(1, 1), QColor(Qt::red));
        QCOMPARE(g.FilaActual(), -1);
    }
};

QTEST_MAIN(TestRejilla)
#include "rejilla_test.moc"
