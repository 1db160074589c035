/*
 * Drives the demand-analysis window ANALDEM2 as a student would: rows are set with the scroll bar
 * and typed into the grid, options and buttons are clicked or reached with keys, and each test
 * checks the grid texts, the strokes and texts the graph recorded, and the messages caught by
 * Dialogos. init sends message boxes and file dialogs to the capture and empties it before every
 * test, and cleanup deletes every window after it, so no test sees another's windows or messages.
 * File tests write into temporary folders, answer the file dialog in advance with
 * SiguienteFichero, and compare bytes with reference files or literals.
 */
#include "demand/analdem2.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>

#include "comun/ventanas_prueba.h"
#include "demand/comparacion_demanda.h"
#include "shell/dialogos.h"
#include "shell/lienzo.h"
#include "shell/rejilla.h"
#include "shell/secuencial.h"
#include "shell/ventana_ayuda.h"

namespace {

// Folder of the reference .dda files; the macro must expand to a string literal, since it is
// joined to the one that follows at compile time.
const QString Datos = QStringLiteral(TALVERA_DATOS_TEST "/demand/");

using Pares = QList<QPair<QString, QString>>;

// The work window, shown and active so that cell editors keep the focus.
QPointer<ANALDEM2> AbrirVentana() {
    // Held through QPointer so that tests can tell when the window has been deleted, after Escape
    // or a delete.
    QPointer<ANALDEM2> w = new ANALDEM2;
    w->show();
    // Activation is only asked for here; tests that need the keyboard wait for it with
    // qWaitForWindowActive.
    w->activateWindow();
    return w;
}

// Sets n with the scroll bar and types the pairs into columns 1 and 2.
void Rellenar(ANALDEM2* w, const Pares& pares) {
    // n goes first: lowering it later would empty the rows past the new count, as
    // bajarYSubirNVaciaLasFilasYCambiaSuColor checks.
    w->HScroll1()->setValue(int(pares.size()));
    for (int i = 0; i < pares.size(); ++i) {
        // Row 0 holds the headers, so pair i lands in row i + 1; column 1 is X (price or
        // instrument) and column 2 the demand Q.
        w->Tabla()->FijarTexto(i + 1, 1, pares[i].first);
        w->Tabla()->FijarTexto(i + 1, 2, pares[i].second);
    }
}

// Texts of the active rows only, header excluded: with three observations, rows 1, 2 and 3.
QStringList Columna(ANALDEM2* w, int col) {
    QStringList c;
    for (int i = 1; i <= w->NumObservaciones(); ++i) c << w->Tabla()->Texto(i, col);
    return c;
}

// Latin-1 maps each byte to one character, so two files compare equal only when their bytes do.
QString Leer(const QString& ruta) {
    std::string bytes;
    LeerFichero(ruta.toStdString(), bytes);
    return QString::fromLatin1(bytes);
}

}  // namespace

class TestAnaldem2 : public QObject {
    Q_OBJECT
private slots:
    // Each test starts with an empty capture, so Dialogos::Mensajes lists only that test's
    // messages.
    void init() { CapturarDialogos(); }
    // Also removes the windows left open by a check that failed halfway.
    void cleanup() { BorrarVentanas(); }

    void alCargarMuestraLaTablaVaciaYElMarco() {
        auto w = AbrirVentana();
        QCOMPARE(w->size(), QSize(640, 458));
        QVERIFY(w->OpcionPrecio()->isChecked());
        QVERIFY(!w->Text1()->isEnabled());
        QVERIFY(w->OpcionEstimacion()->isChecked());
        QVERIFY(w->MarcoEstimacion()->isVisible() && !w->MarcoIngresos()->isVisible());
        Rejilla* t = w->Tabla();
        // One header row plus room for 100 observations; the four columns are row number, X, Q and
        // E.
        QCOMPARE(t->Filas(), 101);
        QCOMPARE(t->Columnas(), 4);
        QCOMPARE(t->Texto(0, 1), QStringLiteral("Precio"));
        QCOMPARE(t->Texto(0, 2), QStringLiteral("Demanda real\r\n(Q)"));
        QCOMPARE(t->Texto(0, 3), QStringLiteral("Demanda estimada (E)"));
        QCOMPARE(t->Texto(100, 0), QStringLiteral("100"));
        QCOMPARE(t->AnchoColumna(0), 330);
        QCOMPARE(t->AnchoColumna(3), 1080);
        QCOMPARE(t->AltoFila(0), 750);
        QCOMPARE(t->TamanoLetra(0, 3), 10.0);
        // Grey marks an inactive row; with n at 0 even row 1 is grey.
        QCOMPARE(t->ColorFondo(1, 0), QColor(192, 192, 192));
        QCOMPARE(w->EtiquetaObservaciones()->text(), QStringLiteral("0"));
        QCOMPARE(w->TituloGrafica()->text(), QStringLiteral("REPRESENTACIÓN GRÁFICA"));
        QCOMPARE(w->Picture1()->Trazos().size(), size_t(7));  // box and grid lines only
        QCOMPARE(w->Option3(3)->text(), QStringLiteral("De potencia: Q = aX^"));
    }

    void bajarYSubirNVaciaLasFilasYCambiaSuColor() {
        auto w = AbrirVentana();
        Rellenar(w, {{"1", "10"}, {"2", "8"}, {"3", "6"}, {"4", "4"}, {"5", "2"}});
        // Column 3 of row 5 is filled too, so that lowering n must empty the estimate as well.
        w->Tabla()->FijarTexto(5, 3, QStringLiteral("2,00"));
        QCOMPARE(w->Tabla()->ColorFondo(5, 0), QColor(Qt::white));
        // Going from 5 to 3 empties rows 4 and 5 in columns 1 to 3 and greys their numbers.
        w->HScroll1()->setValue(3);
        QCOMPARE(w->NumObservaciones(), 3);
        QCOMPARE(w->EtiquetaObservaciones()->text(), QStringLiteral("3"));
        for (int i : {4, 5}) {
            for (int c : {1, 2, 3}) QVERIFY(w->Tabla()->Texto(i, c).isEmpty());
            QCOMPARE(w->Tabla()->ColorFondo(i, 0), QColor(192, 192, 192));
        }
        QCOMPARE(w->Tabla()->Texto(3, 2), QStringLiteral("6"));
        // Raising n again turns the rows white but does not bring back their data.
        w->HScroll1()->setValue(5);
        QCOMPARE(w->Tabla()->ColorFondo(5, 0), QColor(Qt::white));
        QVERIFY(w->Tabla()->Texto(5, 1).isEmpty());
        QVERIFY(Dialogos::Mensajes().isEmpty());
    }

    void tecleoEnLaTablaConFiltroEIntro() {
        auto w = AbrirVentana();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->HScroll1()->setValue(2);
        w->Tabla()->setFocus();
        // Moving to an active cell opens its editor without a key, hence the retried check.
        w->Tabla()->FijarCeldaActual(1, 1);
        QTRY_VERIFY(w->Tabla()->Editando());
        // In cell (1,1) the filter keeps "1,5" as "1.5" and drops "a" and "-"; each Enter moves
        // across and then down: (1,2) gets "10", (2,1) gets "2", and the editor opens at (2,2).
        PulsarTeclas(QStringLiteral("1,5a-\r10\r2\r"));
        QTRY_COMPARE(w->Tabla()->Texto(1, 1), QStringLiteral("1.5"));
        QTRY_COMPARE(w->Tabla()->Texto(1, 2), QStringLiteral("10"));
        QTRY_COMPARE(w->Tabla()->Texto(2, 1), QStringLiteral("2"));
        QCOMPARE(w->Tabla()->FilaActual(), 2);
        QCOMPARE(w->Tabla()->ColumnaActual(), 2);
        QTRY_VERIFY(w->Tabla()->Editando());
        // An inactive row is never opened.
        w->Tabla()->FijarCeldaActual(3, 1);
        // With n at 2, row 3 is inactive.
        QVERIFY(!w->Tabla()->Editando());
    }

    void nombreDelInstrumentoEnLaCabeceraEIntroVaALaTabla() {
        auto w = AbrirVentana();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Choosing another instrument enables the name field and gives it the focus.
        QTest::mouseClick(w->OpcionOtroInstrumento(), Qt::LeftButton);
        QVERIFY(w->Text1()->isEnabled());
        QTRY_COMPARE(QApplication::focusWidget(), w->Text1());
        QCOMPARE(w->Tabla()->Texto(0, 1), QStringLiteral("\r\n (X)"));
        QTest::keyClicks(w->Text1(), QStringLiteral(" Radio "));
        // The header shows the name trimmed, while the field keeps the spaces as typed.
        QCOMPARE(w->Tabla()->Texto(0, 1), QStringLiteral("Radio\r\n(X) "));
        // Enter in the name field moves to cell (1,1), where the grid or its editor takes the
        // focus.
        QTest::keyClick(w->Text1(), Qt::Key_Return);
        QCOMPARE(w->Text1()->text(), QStringLiteral(" Radio "));
        QCOMPARE(w->Tabla()->FilaActual(), 1);
        QCOMPARE(w->Tabla()->ColumnaActual(), 1);
        QTRY_VERIFY(w->Tabla()->hasFocus() || w->Tabla()->isAncestorOf(QApplication::focusWidget()));
        QTest::mouseClick(w->OpcionPrecio(), Qt::LeftButton);
        QCOMPARE(w->Tabla()->Texto(0, 1), QStringLiteral("Precio"));
        QVERIFY(!w->Text1()->isEnabled());
    }

    void ajusteLinealDeTresObservaciones() {
        auto w = AbrirVentana();
        // The pairs lie exactly on Q = 12 - 2P and are typed out of order; E comes back in row
        // order with two decimals and a comma.
        Rellenar(w, {{"3", "6"}, {"1", "10"}, {"2", "8"}});
        QTest::mouseClick(w->Option3(0), Qt::LeftButton);
        QVERIFY(Dialogos::Mensajes().isEmpty());
        QVERIFY(w->EstimacionHecha());
        QCOMPARE(Columna(w, 3), (QStringList{"6,00", "10,00", "8,00"}));
        QCOMPARE(w->TituloGrafica()->text(), QStringLiteral("FUNCIÓN LINEAL"));
        const QStringList textos = w->Picture1()->Textos();
        QVERIFY(textos.contains(QStringLiteral("  a = 12,0       b = -2,0      R2 = 1,0")));
        // Axis marks, axis names and the two legend keys all appear among the graph's texts.
        for (const char* rotulo : {"1", "2", "3", "PRECIO", "6", "7", "8", "9", "10", "DEMANDA", "Q:", "E:"})
            QVERIFY2(textos.contains(QString::fromUtf8(rotulo)), rotulo);
    }

    // The comparison lists every model, best first, with the potential typed for the logistic
    // only; Enter on a row shows that model in the window.
    void compararModelosYElegirUno() {
        auto w = AbrirVentana();
        // Means are P 2,5 and Q 7,25; Sxy = -8,5, Sxx = 5 and Syy = 14,75 feed the figures checked
        // for the straight line.
        Rellenar(w, {{"3", "6"}, {"1", "10"}, {"4", "5"}, {"2", "8"}});
        w->Potencial(Logistica)->setText(QStringLiteral("12"));
        w->BotonComparar()->setFocus();
        // Space on the focused button opens the comparison, a child window of w.
        QTest::keyClick(w->BotonComparar(), Qt::Key_Space);
        QPointer<ComparacionDemanda> c = w->findChild<ComparacionDemanda*>();
        QVERIFY(c && c->isVisible());
        QTableWidget* t = c->Tabla();
        QCOMPARE(t->rowCount(), NumModelos);
        // Best first: the quadratic heads the list for these four points.
        QCOMPARE(t->item(0, 0)->text(), QStringLiteral("Cuadrática"));
        QStringList ultimas;
        for (int f = NumModelos - 2; f < NumModelos; ++f)
            ultimas << t->item(f, 0)->text() + " " + t->item(f, 1)->text();
        // The models with an empty potential are rejected and go to the bottom, with their reason
        // in column 1.
        QCOMPARE(ultimas, (QStringList{"Exponencial modificada No aplicable: El potencial debe ser mayor",
                                       "De Gompertz No aplicable: El potencial debe ser mayor"}));
        int lineal = 0;
        while (t->item(lineal, 0)->text() != QStringLiteral("Lineal")) ++lineal;
        QCOMPARE(t->item(lineal, 1)->text(), QStringLiteral("0,979661"));  // 8,5² / (5 · 14,75)
        QCOMPARE(t->item(lineal, 2)->text(), QStringLiteral("0,387298"));  // √(0,30 / 2)
        QTRY_COMPARE(QApplication::focusWidget(), t);
        // Down arrows walk to the straight line's row; Enter picks it and closes the comparison,
        // which the guarded pointer shows.
        for (int f = 0; f < lineal; ++f) QTest::keyClick(t, Qt::Key_Down);
        QTest::keyClick(t, Qt::Key_Return);
        QTRY_VERIFY(!c);
        QVERIFY(w->Option3(Lineal)->isChecked() && w->EstimacionHecha());
        QCOMPARE(w->TituloGrafica()->text(), QStringLiteral("FUNCIÓN LINEAL"));
    }

    void ajustesRechazadosMuestranSuMensaje_data() {
        // Model index for Option3, the observations, the potential typed (used only for models 5
        // and up), the expected messages, and whether the option stays checked.
        QTest::addColumn<int>("modelo");
        QTest::addColumn<Pares>("pares");
        QTest::addColumn<QString>("potencial");
        QTest::addColumn<QStringList>("mensajes");
        QTest::addColumn<bool>("seleccionado");
        // Model 1 is the quadratic, which needs three points.
        QTest::newRow("cuadrática con dos")
            << 1 << Pares{{"1", "10"}, {"2", "8"}} << ""
            << QStringList{"Se necesitan 3 observaciones como mínimo"} << true;
        // The 0 price cannot be taken to a logarithm.
        QTest::newRow("logaritmo de 0")
            << 2 << Pares{{"2", "8"}, {"0", "10"}, {"3", "6"}} << ""
            << QStringList{"No se puede calcular el logaritmo de un número igual o menor que 0.  Estimación cancelada"}
            << true;
        // A potential equal to the largest Q (18) is refused, and this case alone leaves the
        // option unchecked.
        QTest::newRow("logística con P = MaxQ") << 6 << Pares{{"1", "10"}, {"2", "18"}} << "18"
                                                << QStringList{"El potencial debe ser mayor"} << false;
        QTest::newRow("una observación")
            << 0 << Pares{{"1", "10"}} << "" << QStringList{"Número de observaciones insuficiente"} << true;
        // A blank Q counts as a missing value.
        QTest::newRow("incompleta") << 0 << Pares{{"1", "10"}, {"2", " "}} << ""
                                    << QStringList{"Complete los datos que faltan"} << true;
    }
    void ajustesRechazadosMuestranSuMensaje() {
        QFETCH(int, modelo);
        QFETCH(Pares, pares);
        QFETCH(QString, potencial);
        QFETCH(QStringList, mensajes);
        QFETCH(bool, seleccionado);
        auto w = AbrirVentana();
        Rellenar(w, pares);
        // "viejo" in column 3 proves that a refused fit leaves the estimates as they were.
        for (int i = 1; i <= pares.size(); ++i) w->Tabla()->FijarTexto(i, 3, QStringLiteral("viejo"));
        // Only models 5 and up take a potential.
        if (modelo >= 5) w->Potencial(modelo)->setText(potencial);
        QTest::mouseClick(w->Option3(modelo), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(), mensajes);
        // The option may stay checked after a refusal, yet no estimate counts as done.
        QCOMPARE(w->Option3(modelo)->isChecked(), seleccionado);
        QVERIFY(!w->EstimacionHecha());
        QCOMPARE(Columna(w, 3), QStringList(pares.size(), QStringLiteral("viejo")));
        QCOMPARE(w->TituloGrafica()->text(), QStringLiteral("REPRESENTACIÓN GRÁFICA"));
    }

    void cuadraticaConDosDibujaAntesDelMensaje() {
        auto w = AbrirVentana();
        Rellenar(w, {{"1", "10"}, {"2", "8"}});
        QTest::mouseClick(w->Option3(1), Qt::LeftButton);
        // The data and axes are drawn ("DEMANDA"), but no estimate is, as the missing "E:" legend
        // shows.
        QVERIFY(w->Picture1()->Textos().contains(QStringLiteral("DEMANDA")));
        QVERIFY(!w->Picture1()->Textos().contains(QStringLiteral("E:")));
    }

    void actualizarGraficaSinObservacionesNoHaceNada() {
        auto w = AbrirVentana();
        // Strokes are counted before the click, since the empty frame already has some.
        const auto antes = w->Picture1()->Trazos().size();
        QTest::mouseClick(w->BotonActualizar(), Qt::LeftButton);
        QVERIFY(Dialogos::Mensajes().isEmpty());
        QCOMPARE(w->Picture1()->Trazos().size(), antes);
    }

    void actualizarGraficaReajustaElModeloElegido() {
        auto w = AbrirVentana();
        Rellenar(w, {{"1", "10"}, {"2", "8"}, {"3", "6"}});
        QTest::mouseClick(w->Option3(0), Qt::LeftButton);
        // New data (1,10), (2,8), (3,3): means 2 and 7, Sxy = -7, Sxx = 2, so b = -3,5 and a = 7 +
        // 2 · 3,5 = 14.
        w->Tabla()->FijarTexto(3, 2, QStringLiteral("3"));
        QTest::mouseClick(w->BotonActualizar(), Qt::LeftButton);
        QCOMPARE(Columna(w, 3), (QStringList{"10,50", "7,00", "3,50"}));  // a = 14, b = -3.5
    }

    void guardarYAbrirConElPrecio() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("precio.dda"));
        auto w = AbrirVentana();
        Rellenar(w, {{"1", "10"}, {"2", "8"}, {"3", "6"}});
        // The next file dialog answers with this path instead of asking.
        Dialogos::SiguienteFichero(ruta);
        QTest::mouseClick(w->BotonGuardar(), Qt::LeftButton);
        // The save dialog was asked for the .dda filter.
        QCOMPARE(Dialogos::FiltrosPedidos(), QStringList{"Demanda  (*.dda) |*.dda"});
        QCOMPARE(Dialogos::Mensajes(), QStringList{"Fichero guardado como: " + ruta});
        // The saved bytes must match the reference file exactly.
        QCOMPARE(Leer(ruta), Leer(Datos + "lineal.dda"));
        // Deleting clears the guarded pointer, which is then reused for a fresh window.
        delete w;

        // Clears the save message so the check after opening sees only new ones.
        Dialogos::Limpiar();
        w = AbrirVentana();
        QTest::mouseClick(w->Option3(0), Qt::LeftButton);  // no data yet: nothing fitted
        Dialogos::SiguienteFichero(ruta);
        // Opening sets the price option, n and the scroll bar from the file.
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QVERIFY(w->OpcionPrecio()->isChecked());
        QCOMPARE(w->NumObservaciones(), 3);
        QCOMPARE(w->HScroll1()->value(), 3);
        QCOMPARE(Columna(w, 1), (QStringList{"1", "2", "3"}));
        QCOMPARE(Columna(w, 2), (QStringList{"10", "8", "6"}));
        // The model chosen is fitted again by the final "Actualizar gráfica".
        QCOMPARE(Columna(w, 3), (QStringList{"10,00", "8,00", "6,00"}));
        QVERIFY(Dialogos::Mensajes().isEmpty());
    }

    void guardarYAbrirConOtroInstrumento() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("radio.dda"));
        auto w = AbrirVentana();
        QTest::mouseClick(w->OpcionOtroInstrumento(), Qt::LeftButton);
        w->Text1()->setText(QStringLiteral("Cuñas de radio"));
        // "20 00" is saved as "2000" and "3000.50" as typed; on opening the latter reads back as
        // "3000.5".
        Rellenar(w, {{"1000", "500"}, {"20 00", "700"}, {"3000.50", "800"}});
        Dialogos::SiguienteFichero(ruta);
        QTest::mouseClick(w->BotonGuardar(), Qt::LeftButton);
        // As the expected bytes show: a mode line (" 1 " here, " 0 " in the files read below), the
        // name only in this mode, the count, then X padded to 14 columns and Q.
        QCOMPARE(Leer(ruta), QString::fromLatin1(" 1 \r\nCu\xF1"
                                                 "as de radio\r\n 3 \r\n"
                                                 "1000          500\r\n2000          700\r\n"
                                                 "3000.50       800\r\n"));
        delete w;

        // The fresh window is dirtied first (an estimate, a cost, a potential) to show that
        // opening clears them.
        w = AbrirVentana();
        w->Tabla()->FijarTexto(1, 3, QStringLiteral("x"));
        w->Text2()->setText(QStringLiteral("4"));
        w->Potencial(6)->setText(QStringLiteral("900"));
        Dialogos::SiguienteFichero(ruta);
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QVERIFY(w->OpcionOtroInstrumento()->isChecked());
        QCOMPARE(w->Text1()->text(), QStringLiteral("Cuñas de radio"));
        QCOMPARE(w->Tabla()->Texto(0, 1), QStringLiteral("Cuñas de radio\r\n(X) "));
        QCOMPARE(Columna(w, 1), (QStringList{"1000", "2000", "3000.5"}));
        QVERIFY(w->Tabla()->Texto(1, 3).isEmpty());
        QVERIFY(w->Text2()->text().isEmpty());
        QVERIFY(w->Potencial(6)->text().isEmpty());
        // The graph labels its axis with the name in capitals.
        QVERIFY(w->Picture1()->Textos().contains(QStringLiteral("CUÑAS DE RADIO")));
    }

    void ficherosDefectuososSeLeenHastaDondeSePuede_data() {
        QTest::addColumn<QByteArray>("contenido");
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("x");
        QTest::addColumn<QString>("mensaje");
        // Count 3 but only one full row: row 1 takes "1", row 2 keeps the "8" typed before, row 3
        // stays empty.
        QTest::newRow("truncado") << QByteArray(" 0 \r\n 3 \r\n1             10\r\n2") << 3
                                  << QStringList{"1", "8", ""}
                                  << QStringLiteral(
                                         "El fichero está incompleto: se han leído 1 de 3 observaciones.");
        // A count over 100 is not accepted, so n and the typed data stay as they were.
        QTest::newRow("cuenta mayor de 100")
            << QByteArray(" 0 \r\n 101 \r\n1 2\r\n") << 2 << QStringList{"7", "8"}
            << QStringLiteral("El fichero está incompleto: no se ha podido leer cuántos datos contiene.");
        // The count 2 is taken, but the bad number stops the reading before any row, so both old
        // values remain.
        QTest::newRow("número mal formado")
            << QByteArray(" 0 \r\n 2 \r\n1             1x\r\n") << 2 << QStringList{"7", "8"}
            << QStringLiteral("El fichero está incompleto: se han leído 0 de 2 observaciones.");
    }
    void ficherosDefectuososSeLeenHastaDondeSePuede() {
        QFETCH(QByteArray, contenido);
        QFETCH(int, n);
        QFETCH(QStringList, x);
        QFETCH(QString, mensaje);
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("malo.dda"));
        // Writes the test bytes to the path the dialog will return.
        GuardarAtomico(ruta.toStdString(), contenido.toStdString());
        auto w = AbrirVentana();
        // Rows filled beforehand show what a failed read keeps.
        Rellenar(w, {{"7", "1"}, {"8", "2"}});
        Dialogos::SiguienteFichero(ruta);
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QCOMPARE(w->NumObservaciones(), n);
        QCOMPARE(Columna(w, 1), x);
        QCOMPARE(Dialogos::Mensajes(), QStringList{mensaje});
        QVERIFY(w->Picture1()->Trazos().empty());  // cleared, and not drawn again
    }

    void cancelarLosDialogosNoCambiaNada() {
        auto w = AbrirVentana();
        Rellenar(w, {{"1", "10"}, {"2", "8"}});
        // With no path queued by SiguienteFichero, both dialogs end without a file.
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QTest::mouseClick(w->BotonGuardar(), Qt::LeftButton);
        QCOMPARE(w->NumObservaciones(), 2);
        QVERIFY(Dialogos::Mensajes().isEmpty());
        // The graph drawn from the two rows is still there.
        QVERIFY(!w->Picture1()->Trazos().empty());
    }

    void modoDeIngresosConElPrecio() {
        auto w = AbrirVentana();
        Rellenar(w, {{"10", "100"}, {"20", "60"}});
        QTest::mouseClick(w->OpcionIngresos(), Qt::LeftButton);
        QCOMPARE(w->TituloGrafica()->text(), QStringLiteral("INGRESOS, COSTES Y BENEFICIOS"));
        QVERIFY(w->MarcoIngresos()->isVisible() && !w->MarcoEstimacion()->isVisible());
        QVERIFY(w->Picture2()->isVisible() && !w->Picture1()->isVisible());
        QVERIFY(!w->Text6()->isVisible());
        // Revenue mode adds two columns: revenue, costs and profit fill columns 3 to 5.
        QCOMPARE(w->Tabla()->Columnas(), 6);
        QCOMPARE(w->Tabla()->Texto(0, 3), QStringLiteral("Ingresos (P · Q)"));
        QCOMPARE(w->Tabla()->Texto(0, 4), QStringLiteral("Costes  (c · Q)"));
        QCOMPARE(w->Tabla()->Texto(0, 5), QStringLiteral("Beneficios  (P - c)Q"));

        QTest::mouseClick(w->BotonActualizar(), Qt::LeftButton);
        // No cost typed yet, so the update stops with this message and hands the focus to the cost
        // field.
        QCOMPARE(Dialogos::Mensajes(), QStringList{"Especifique un coste unitario positivo"});
        QTRY_COMPARE(QApplication::focusWidget(), w->Text2());

        QTest::keyClicks(w->Text2(), QStringLiteral("5"));
        // Cost 5: revenue 10 · 100 = 1000 and 20 · 60 = 1200; costs 5 · 100 = 500 and 5 · 60 =
        // 300; profit 500 and 900, each with a leading space.
        QTest::keyClick(w->Text2(), Qt::Key_Return);
        QCOMPARE(Columna(w, 3), (QStringList{" 1000", " 1200"}));
        QCOMPARE(Columna(w, 4), (QStringList{" 500", " 300"}));
        QCOMPARE(Columna(w, 5), (QStringList{" 500", " 900"}));
        Dialogos::Limpiar();
        QTest::mouseClick(w->BotonActualizar(), Qt::LeftButton);
        QVERIFY(Dialogos::Mensajes().isEmpty());
        const QStringList textos = w->Picture2()->Textos();
        // Axis marks from 300 to 1.200 in steps of 225, with a dot between thousands; mid(4, 5)
        // relies on where they sit in the list.
        QCOMPARE(textos.mid(4, 5), (QStringList{"300", "525", "750", "975", "1.200"}));
        QVERIFY(textos.contains(QStringLiteral("Beneficios:")));

        // Without Q, a new cost empties column 3 only: columns 4 and 5 keep their old values.
        w->Tabla()->FijarTexto(2, 2, QString());
        // Cost 6 recomputes at once: row 1 costs 600 and leaves 1000 - 600 = 400.
        w->Text2()->setText(QStringLiteral("6"));
        QCOMPARE(Columna(w, 3), (QStringList{" 1000", ""}));
        QCOMPARE(Columna(w, 4), (QStringList{" 600", " 300"}));
        QCOMPARE(Columna(w, 5), (QStringList{" 400", " 900"}));

        // Back to estimation: four columns, revenue left in column 3 until a fit.
        QTest::mouseClick(w->OpcionEstimacion(), Qt::LeftButton);
        QCOMPARE(w->Tabla()->Columnas(), 4);
        QCOMPARE(w->Tabla()->Texto(0, 3), QStringLiteral("Demanda estimada (E)"));
        QCOMPARE(Columna(w, 3), (QStringList{" 1000", ""}));
        QCOMPARE(w->TituloGrafica()->text(), QStringLiteral("REPRESENTACIÓN GRÁFICA"));
    }

    void modoDeIngresosConOtroInstrumento() {
        auto w = AbrirVentana();
        QTest::mouseClick(w->OpcionOtroInstrumento(), Qt::LeftButton);
        w->Text1()->setText(QStringLiteral("Publicidad"));
        Rellenar(w, {{"1000", "500"}, {"2000", "700"}});
        QTest::mouseClick(w->OpcionIngresos(), Qt::LeftButton);
        // The field for the product's price shows only with another instrument.
        QVERIFY(w->Text6()->isVisible());
        QCOMPARE(w->Tabla()->Texto(0, 5), QStringLiteral("Beneficios  (P - c)Q - X"));
        w->Text2()->setText(QStringLiteral("4"));
        QTest::mouseClick(w->BotonActualizar(), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(), QStringList{"Indique el precio unitario del producto"});
        QTRY_COMPARE(QApplication::focusWidget(), w->Text6());
        // The filter drops "-", leaving price 10: revenue 10 · 500 = 5000 and 10 · 700 = 7000;
        // profit (10 - 4) · 500 - 1000 = 2000 and 6 · 700 - 2000 = 2200, worked out as soon as the
        // price is typed.
        QTest::keyClicks(w->Text6(), QStringLiteral("1-0"));
        QCOMPARE(w->Text6()->text(), QStringLiteral("10"));
        QCOMPARE(Columna(w, 5), (QStringList{" 2000", " 2200"}));
        QCOMPARE(Columna(w, 3), (QStringList{" 5000", " 7000"}));
    }

    void ampliarYVolverALaPosicionNormal() {
        auto w = AbrirVentana();
        Rellenar(w, {{"1", "10"}, {"3", "6"}, {"2", "8"}});
        QTest::mouseClick(w->Option3(0), Qt::LeftButton);
        // Both geometries are kept to check that restoring puts them back exactly.
        const QRect area = w->Picture1()->geometry(), titulo = w->TituloGrafica()->geometry();
        QTest::mouseClick(w->BotonAmpliar(), Qt::LeftButton);
        QVERIFY(w->GraficaAmpliada());
        QVERIFY(!w->MarcoVariable()->isVisible());
        // Enlarged, the title spans the window's whole width at the top and the graph fills the
        // rest of its 458 pixels of height.
        QCOMPARE(w->TituloGrafica()->geometry(), QRect(0, 0, 640, titulo.height()));
        QCOMPARE(w->Picture1()->geometry(), QRect(0, titulo.height(), 640, 458 - titulo.height()));
        // Drawn again at the new size: MaxX starts 110 twips per character left of the right edge.
        const auto textos = w->Picture1()->Trazos();
        auto maximo =
            std::find_if(textos.begin(), textos.end(), [](const Trazo& t) { return t.Texto == "3"; });
        QVERIFY(maximo != textos.end());
        QCOMPARE(maximo->X1, 9600 - 300 - 110 + 90.0);
        // A click on the enlarged graph restores the normal layout.
        QTest::mouseClick(w->Picture1(), Qt::LeftButton);
        QVERIFY(!w->GraficaAmpliada());
        QVERIFY(w->MarcoVariable()->isVisible());
        QCOMPARE(w->Picture1()->geometry(), area);
        QCOMPARE(w->TituloGrafica()->geometry(), titulo);

        QTest::mouseClick(w->BotonAmpliar(), Qt::LeftButton);
        // Any ordinary key restores it as well.
        QTest::keyClick(w->Picture1(), Qt::Key_A);
        QCOMPARE(w->Picture1()->geometry(), area);
        QVERIFY(Dialogos::Mensajes().isEmpty());
    }

    // At the last of 100 rows the header row still names the columns; in revenue mode, scrolled
    // to the last column, the row numbers are still at the left.
    void cabecerasALaVistaConCienObservaciones() {
        auto w = AbrirVentana();
        QVERIFY(QTest::qWaitForWindowActive(w));
        Rejilla* g = w->Tabla();
        // Text of the cell painted at (x, y) from the viewport's top left, whichever view of the
        // grid paints it.
        const auto pintado = [g](int x, int y) {
            const QModelIndex i = CeldaPintada(*g, g->viewport()->geometry().topLeft() + QPoint(x, y));
            return g->Texto(i.row(), i.column());
        };
        w->HScroll1()->setValue(100);
        g->setFocus();
        // Making row 100 current scrolls the grid down to it.
        g->FijarCeldaActual(100, 2);
        const QRect q = g->visualRect(g->currentIndex());
        // Five pixels below the viewport's top, the header row is still what is painted.
        QCOMPARE(pintado(q.center().x(), 5), QStringLiteral("Demanda real\r\n(Q)"));
        // Five pixels from the left, the row number is still painted.
        QCOMPARE(pintado(5, q.center().y()), QStringLiteral("100"));

        QTest::mouseClick(w->OpcionIngresos(), Qt::LeftButton);
        g->setFocus();
        // Column 5 of six lies past the right edge, so the grid scrolls sideways.
        g->FijarCeldaActual(100, 5);
        const QRect beneficios = g->visualRect(g->currentIndex());
        QVERIFY(g->horizontalScrollBar()->value() > 0);
        QCOMPARE(pintado(beneficios.center().x(), 5), QStringLiteral("Beneficios  (P - c)Q"));
        QCOMPARE(pintado(5, beneficios.center().y()), QStringLiteral("100"));
    }

    // The student's whole task with keys alone: five observations set with the bar, typed in,
    // a straight line fitted, the graph enlarged and restored, and Esc to leave.
    void conElTecladoDeLosDatosALaGrafica() {
        auto w = AbrirVentana();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Every key goes to whatever has the focus at that moment.
        auto tecla = [](int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(k), m);
        };
        // Up to 40 Tabs, which is enough to go round the window; false if the target is never
        // reached.
        auto tabHasta = [&](QWidget* destino) {
            for (int i = 0; i < 40 && QApplication::focusWidget() != destino; ++i) tecla(Qt::Key_Tab);
            return QApplication::focusWidget() == destino;
        };
        QVERIFY(tabHasta(w->HScroll1()));  // the bar is a Tab stop
        // Six steps right then one left leave n at 5.
        for (int i = 0; i < 6; ++i) tecla(Qt::Key_Right);
        tecla(Qt::Key_Left);
        QCOMPARE(w->NumObservaciones(), 5);
        QCOMPARE(w->EtiquetaObservaciones()->text(), QStringLiteral("5"));
        // Tab from the bar goes to the grid, which opens cell (1,1).
        tecla(Qt::Key_Tab);  // the table opens its first cell for typing
        QCOMPARE(w->Tabla()->FilaActual(), 1);
        QVERIFY(w->Tabla()->Editando());
        // Enter alternates X and Q and moves down a row after each Q.
        PulsarTeclas(QStringLiteral("1\r10\r2\r8\r3\r6\r4\r4\r5\r2\r"));
        QCOMPARE(Columna(w, 2), (QStringList{"10", "8", "6", "4", "2"}));
        QVERIFY(tabHasta(w->Option3(0)));
        tecla(Qt::Key_Space);
        QVERIFY(w->EstimacionHecha());
        QVERIFY(w->Picture1()->Textos().contains(QStringLiteral("  a = 12,0       b = -2,0      R2 = 1,0")));
        QVERIFY(tabHasta(w->BotonAmpliar()));
        tecla(Qt::Key_Space);
        QVERIFY(w->GraficaAmpliada());
        QCOMPARE(QApplication::focusWidget(), w->Picture1());
        // A modifier key pressed alone must not restore the graph.
        for (int modificador : {Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt})  // no key pressed yet
            tecla(modificador);
        QVERIFY(w->GraficaAmpliada());
        tecla(Qt::Key_A);
        QVERIFY(!w->GraficaAmpliada());
        QVERIFY(Dialogos::Mensajes().isEmpty());
        // Escape hides the window.
        tecla(Qt::Key_Escape);
        QVERIFY(!w->isVisible());
    }

    // Chosen with an arrow key, "Otro instrumento comercial" hands the focus to the name field.
    void otroInstrumentoConLasFlechasEnfocaElNombre() {
        auto w = AbrirVentana();
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->OpcionPrecio()->setFocus();
        // Down on the focused price option checks the next option.
        QTest::keyClick(w->OpcionPrecio(), Qt::Key_Down);
        QVERIFY(w->OpcionOtroInstrumento()->isChecked());
        QTRY_COMPARE(QApplication::focusWidget(), w->Text1());
    }

    void ayudaImprimirYSalir() {
        auto w = AbrirVentana();
        QTest::mouseClick(w->BotonAyuda(), Qt::LeftButton);
        // The help window is a child of w.
        VentanaAyuda* ayuda = w->findChild<VentanaAyuda*>();
        QVERIFY(ayuda && ayuda->isVisible());
        QCOMPARE(ayuda->windowTitle(), QStringLiteral("AYUDA DEL MÓDULO: ANÁLISIS DE LA DEMANDA"));
        const QString texto = ayuda->Text1()->toPlainText();
        QVERIFY(texto.startsWith(QStringLiteral("1. DESCRIPCION DEL PROGRAMA\n\n")));
        QVERIFY(texto.contains(QStringLiteral("\n\n2. MODO DE OPERAR\n\n")));

        // From here printing goes to a recorder rather than a printer.
        Dialogos::SimularImpresora();
        QTest::mouseClick(w->BotonImprimir(), Qt::LeftButton);
        QCOMPARE(Dialogos::Impresiones().size(), 1);
        // One landscape job with a single image.
        QCOMPARE(Dialogos::Impresiones()[0].Orientacion, QPageLayout::Landscape);
        QCOMPARE(Dialogos::Impresiones()[0].Imagenes.size(), 1);
        Dialogos::SimularImpresora(false);

        // Escape closes the window and deletes it, which clears the guarded pointer.
        QTest::keyClick(w, Qt::Key_Escape);
        QTRY_VERIFY(!w);
    }

    // Twelve-digit observations: the estimated demand of every row shows whole.
    void numerosGrandesSeVenEnteros() {
        auto w = AbrirVentana();
        // Demands up to twelve digits make estimates as wide as the column may have to hold.
        Rellenar(w, {{"1", "999999999999"}, {"2", "500000000000"}, {"3", "1"}});
        QTest::mouseClick(w->Option3(0), Qt::LeftButton);
        QVERIFY(w->EstimacionHecha());
        QVERIFY(!w->Tabla()->Texto(1, 3).isEmpty());
        // An empty list means no label or cell is painted cut.
        QCOMPARE(TextosCortados(w), QStringList());
    }
};

// Builds the application and runs every private slot; the .moc include follows because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestAnaldem2)
#include "analdem2_test.moc"
