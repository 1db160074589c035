/*
 * Drives the TABULA window through Qt Test as a student would: opening a survey file, designing
 * questions, typing answers into the grid, tabulating two questions, swapping them, printing and
 * saving. Before each test CapturarDialogos captures the dialogs, so the file a dialog returns is
 * queued with Dialogos::SiguienteFichero and the messages shown are read back with
 * Dialogos::Mensajes. BorrarVentanas then clears the windows so that no window carries over to the
 * next test. The helpers find the open window among the top-level widgets and pick grid cells and
 * list rows. The last tests reach the window from the main menu and check that leaving it shows
 * the menu again.
 */
#include "tabulation/tabula.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include "comun/ventanas_prueba.h"
#include "shell/dialogos.h"
#include "shell/frmdocument.h"
#include "shell/impres.h"
#include "shell/inamovible.h"
#include "shell/menu.h"
#include "shell/rejilla.h"
#include "shell/spin.h"
#include "shell/teclado.h"
#include "tabulation/panel_tabulacion.h"
#include "tabulation/tabular.h"

namespace {

// Directory of the data files, fixed at build time.
const QString Datos = QStringLiteral(TALVERA_DATOS_TEST);

// Takes the last TABULA found among the top-level windows and waits for it to become active. It is
// returned as a QPointer, so callers see null once the window is deleted. A window that never
// activates only logs a warning, which leaves the checks that follow to report the failure.
QPointer<TABULA> VentanaAbierta() {
    QPointer<TABULA> w;
    for (QWidget* v : QApplication::topLevelWidgets())
        if (auto* t = qobject_cast<TABULA*>(v)) w = t;
    if (w && !QTest::qWaitForWindowActive(w)) qWarning("la ventana no se activó");
    return w;
}

// Opens the window directly, without going through the menu.
QPointer<TABULA> AbrirVentana() {
    AbrirTabula();
    return VentanaAbierta();
}

// Entry 5 of the main menu, "TABULACIÓN DE DATOS" (index 4), opens the window.
QPointer<TABULA> AbrirDesdeMenu(frmDocument* menu) {
    // Registers AbrirTabula for menu index 4, so the click below has a window to open.
    RegistrarEjercicio(4, AbrirTabula);
    QTest::mouseClick(menu->Command1(4), Qt::LeftButton);
    return VentanaAbierta();
}

void Abrir(TABULA* w, const QString& ruta) {
    // Queues the path the next file dialog will return, so the Abrir button loads it without any
    // user input.
    Dialogos::SiguienteFichero(ruta);
    QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
}

// Types one key into the answer cell (fila, col), as the grid's editor receives it.
void Teclear(Rejilla* g, int fila, int col, const QString& teclas) {
    // Focus first, then the current cell: the check below requires the editor to be open, and
    // keyClicks types into whatever then holds the focus.
    g->setFocus();
    g->FijarCeldaActual(fila, col);
    QVERIFY(g->Editando());
    QTest::keyClicks(QApplication::focusWidget(), teclas);
}

// Texts of every column of one grid row, including column 0.
QStringList Fila(Rejilla* g, int fila) {
    QStringList r;
    for (int c = 0; c < g->Columnas(); ++c) r << g->Texto(fila, c);
    return r;
}

// Rows are 1-based question numbers; list 0 picks the row question and list 1 the column question.
void Elegir(PanelTabulacion* p, int fila, int columna) {
    p->List1(0)->setCurrentRow(fila - 1);
    p->List1(1)->setCurrentRow(columna - 1);
}

}  // namespace

class TestTabula : public QObject {
    Q_OBJECT
private slots:
    void init() { CapturarDialogos(); }
    void cleanup() { BorrarVentanas(); }

    void disenoDelCuestionario() {
        auto w = AbrirVentana();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("TABULACIÓN CRUZADA DE DATOS"));
        QCOMPARE(w->TabStrip1()->tabText(1), QStringLiteral("  Entrada de datos  "));
        QCOMPARE(w->TabStrip1()->tabText(2), QStringLiteral("   Tabulación   "));
        QVERIFY(!w->BotonAnterior()->isEnabled());
        QVERIFY(!w->Text2(3)->isVisible());
        QTest::mouseClick(w->BotonSiguiente(), Qt::LeftButton);  // no questions: nothing happens
        QCOMPARE(w->EtiquetaPregunta()->text(), QStringLiteral("1"));

        // The scrollbar sets the number of questions.
        w->HScroll1()->setValue(2);
        QCOMPARE(w->EtiquetaNumVariables()->text(), QStringLiteral("2"));
        w->TextoPregunta()->setFocus();
        // The double quotes become single quotes as they are typed, since the file cannot store
        // them.
        QTest::keyClicks(w->TextoPregunta(), QStringLiteral("El \"sexo\""));
        QCOMPARE(w->TextoPregunta()->toPlainText(), QStringLiteral("El 'sexo'"));
        QTest::keyClick(w->TextoPregunta(), Qt::Key_Return);  // swallowed; moves on as Tab
        QCOMPARE(w->TextoPregunta()->toPlainText(), QStringLiteral("El 'sexo'"));
        QCOMPARE(QApplication::focusWidget(), w->Text2(1));
        // Eight clicks from the starting 2 would make 10, but the count stops at 9.
        for (int k = 0; k < 8; ++k) QTest::mouseClick(w->BotonMas(), Qt::LeftButton);
        QCOMPARE(w->EtiquetaRespuestas()->text(), QStringLiteral("9"));
        QVERIFY(w->Text2(9)->isVisible());
        w->Text2(9)->setText(QStringLiteral("Otra"));
        QTest::mouseClick(w->BotonMenos(), Qt::LeftButton);
        QVERIFY(!w->Text2(9)->isVisible() && !w->Codigo(9)->isVisible());
        QTest::mouseClick(w->BotonMas(), Qt::LeftButton);
        QCOMPARE(w->Text2(9)->text(), QStringLiteral("Otra"));  // kept while hidden
        // Ten clicks from 9 stop at the floor of 2.
        for (int k = 0; k < 10; ++k) QTest::mouseClick(w->BotonMenos(), Qt::LeftButton);
        QCOMPARE(w->EtiquetaRespuestas()->text(), QStringLiteral("2"));
        w->Text2(1)->setText(QStringLiteral("Hombre"));

        QTest::mouseClick(w->BotonSiguiente(), Qt::LeftButton);
        QCOMPARE(w->EtiquetaPregunta()->text(), QStringLiteral("2"));
        QVERIFY(w->BotonAnterior()->isEnabled());
        QVERIFY(!w->BotonSiguiente()->isEnabled());  // the last of two questions
        QVERIFY(w->TextoPregunta()->toPlainText().isEmpty());
        QTest::mouseClick(w->BotonAnterior(), Qt::LeftButton);
        QCOMPARE(w->TextoPregunta()->toPlainText(), QStringLiteral("El 'sexo'"));
        QCOMPARE(w->Text2(1)->text(), QStringLiteral("Hombre"));
        QVERIFY(!w->Text2(9)->isVisible());
        QVERIFY(w->Text2(9)->text().isEmpty());  // shown again: the texts beyond the count are erased
        QCOMPARE(w->Base().Respuesta(9, 1), std::string());

        // The data tab writes the question headers.
        w->TabStrip1()->setCurrentIndex(1);
        QCOMPARE(w->VsFlexGrid1()->Texto(0, 0), QStringLiteral("Nº"));
        // The header joins the question's number and its text with a carriage return.
        QCOMPARE(w->VsFlexGrid1()->Texto(0, 1), QStringLiteral("1\rEl 'sexo'"));
        // Column 3 lies beyond the two questions, so it has no header.
        QCOMPARE(w->VsFlexGrid1()->Texto(0, 3), QString());
    }

    void entradaDeRespuestas() {
        auto w = AbrirVentana();
        Abrir(w, Datos + QStringLiteral("/tabulacion-encuesta.tab"));
        w->TabStrip1()->setCurrentIndex(1);
        Rejilla* g = w->VsFlexGrid1();
        // Row 3 is the third case, "  1": its number, two blank answers, then 1.
        QCOMPARE(Fila(g, 3).mid(0, 4), (QStringList{"3", "", "", "1"}));
        // 4 in a two-answer question is warned about but kept; the table leaves it out.
        Teclear(g, 1, 1, QStringLiteral("x0-4"));
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList{QStringLiteral("4 es superior a 2,  máximo de categorías de la variable.")});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(g->Texto(1, 1), QStringLiteral("4"));
        QCOMPARE(g->ColumnaActual(), 2);  // Enter moved to the next question
        // Of the 5 cases, the one now holding 4 and the one with a blank first answer drop out of
        // question 1 on both axes, leaving 3.
        QCOMPARE(Tabular(w->Base(), 1, 1).Total, 3);

        // A third character is refused; a cell of two characters is emptied when its edit ends.
        Dialogos::Limpiar();
        Teclear(g, 2, 2, QStringLiteral("123"));
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList{QStringLiteral("Solo se pueden introducir códigos de un dígito (del 1 al 9)")});
        // The third digit was refused, so the editor still holds two characters.
        QCOMPARE(g->TextoEdicion(), QStringLiteral("12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTRY_VERIFY(!g->Editando());
        QCOMPARE(g->Texto(2, 2), QString());

        // Enter on the last question goes to the first question of the next case.
        Teclear(g, 4, 3, QStringLiteral("2\r"));
        // Question 3 is the last column, so Enter wraps to the next case's first question and
        // keeps editing.
        QTRY_COMPARE(g->FilaActual(), 5);
        QCOMPARE(g->ColumnaActual(), 1);
        QVERIFY(g->Editando());
        QCOMPARE(g->Texto(4, 3), QStringLiteral("2"));
    }

    void elNumeroDeCasosHaceCrecerLaRejilla() {
        auto w = AbrirVentana();
        w->HScroll1()->setValue(1);
        Rejilla* g = w->VsFlexGrid1();
        // With no cases the grid already has 201 rows: a header row and 200 case rows.
        QCOMPARE(g->Filas(), 201);
        // 200 cases fit in the rows that exist, so the grid does not grow.
        w->UpDown1()->FijarValor(200);
        QCOMPARE(g->Filas(), 201);
        // Five steps right reach 205 cases, and the grid keeps one more row than there are cases,
        // for the header.
        for (int k = 0; k < 5; ++k) QTest::keyClick(w->UpDown1(), Qt::Key_Right);
        QCOMPARE(w->EtiquetaNumCasos()->text(), QStringLiteral("205"));
        QCOMPARE(g->Filas(), 206);
        QCOMPARE(g->Texto(205, 0), QStringLiteral("205"));
        g->FijarTexto(205, 1, QStringLiteral("1"));
        // Stepping back to 204 keeps the row but empties its number and answers, so the dropped
        // case's data does not stay visible.
        QTest::keyClick(w->UpDown1(), Qt::Key_Left);
        QCOMPARE(g->Filas(), 206);
        QCOMPARE(g->Texto(205, 0), QString());
        QCOMPARE(g->Texto(205, 1), QString());
        QCOMPARE(w->Base().NumCasos, 204);
    }

    void abrirYGuardarConservanElFichero() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("copia.tab"));
        auto w = AbrirVentana();
        Abrir(w, Datos + QStringLiteral("/tabulacion-encuesta.tab"));
        QCOMPARE(w->EtiquetaNumVariables()->text(), QStringLiteral("3"));
        QCOMPARE(w->EtiquetaNumCasos()->text(), QStringLiteral("5"));
        QCOMPARE(w->TextoPregunta()->toPlainText(), QStringLiteral("Sexo"));
        QVERIFY(!w->BotonAnterior()->isEnabled() && w->BotonSiguiente()->isEnabled());
        Dialogos::SiguienteFichero(ruta);
        QTest::mouseClick(w->BotonGuardar(), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(), QStringList{QStringLiteral("Fichero guardado como: ") + ruta});
        // The save dialog was asked for exactly this filter text, including its two spaces.
        QCOMPARE(Dialogos::FiltrosPedidos().last(), QStringLiteral("Tabulación  (*.tab) |*.tab"));
        QFile copia(ruta), original(Datos + QStringLiteral("/tabulacion-encuesta.tab"));
        QVERIFY(copia.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
        // Saving an unchanged file reproduces the fixture byte for byte.
        QCOMPARE(copia.readAll(), original.readAll());

        // A file with counts out of range is refused and the open database stays.
        Dialogos::Limpiar();
        Abrir(w, Datos + QStringLiteral("/tabulacion-demasiados-casos.tab"));
        QCOMPARE(
            Dialogos::Mensajes(),
            QStringList{QStringLiteral("El fichero no es una base de datos de tabulación válida: el número "
                                       "de casos tiene que estar entre 0 y 2.000.")});
        QCOMPARE(w->EtiquetaNumCasos()->text(), QStringLiteral("5"));
        // The fourth case of the file opened before is still there.
        QCOMPARE(w->Base().Casos[3], std::string("132"));

        // A file cut after its third case opens with those three, and says so.
        Dialogos::Limpiar();
        Abrir(w, Datos + QStringLiteral("/tabulacion-cortada.tab"));
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList{QStringLiteral("El fichero está incompleto: se han leído 3 de 5 casos.")});
        QCOMPARE(w->Base().Casos[2], std::string("  1"));
        // In the window, cases missing from the file are padded to the three questions, unlike the
        // empty strings LeerTabulacion returns for them.
        QCOMPARE(w->Base().Casos[3], std::string("   "));

        // "&Nueva" empties everything.
        QTest::mouseClick(w->BotonNueva(), Qt::LeftButton);
        QCOMPARE(w->EtiquetaNumVariables()->text(), QStringLiteral("0"));
        QCOMPARE(w->EtiquetaNumCasos()->text(), QStringLiteral("0"));
        QVERIFY(w->TextoPregunta()->toPlainText().isEmpty());
        QCOMPARE(w->VsFlexGrid1()->Texto(4, 1), QString());
    }

    void tabulacionCambioEImpresion() {
        auto w = AbrirVentana();
        PanelTabulacion* p = w->Panel();
        w->TabStrip1()->setCurrentIndex(2);
        QCOMPARE(p->BotonTabular()->text(), QStringLiteral("&T A B U L A R"));
        QTest::mouseClick(p->BotonTabular(), Qt::LeftButton);
        // Tabulating with no file open only shows a message.
        QCOMPARE(Dialogos::Mensajes(), QStringList{QStringLiteral("No hay variables definidas")});
        Abrir(w, Datos + QStringLiteral("/tabulacion-encuesta.tab"));
        QCOMPARE(p->List1(0)->count(), 3);
        QCOMPARE(p->List1(1)->item(2)->text(), QStringLiteral("¿Usa el producto?"));
        Dialogos::Limpiar();
        // Only the row question is chosen, so tabulating asks for a column question and no table
        // is shown.
        p->List1(0)->setCurrentRow(0);
        QTest::mouseClick(p->BotonTabular(), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList{QStringLiteral("Tiene que seleccionar una variable columna")});
        QVERIFY(!p->TablaMostrada());

        Elegir(p, 1, 2);
        QTest::mouseClick(p->BotonTabular(), Qt::LeftButton);
        QVERIFY(p->TablaMostrada());
        QVERIFY(p->Grid2()->isVisible() && !p->List1(0)->isVisible() && !p->Indicacion()->isVisible());
        QCOMPARE(p->BotonTabular()->text(), QStringLiteral("Nueva tabulación"));
        QCOMPARE(p->EtiquetaFila()->text(), QStringLiteral("Variable fila: Sexo"));
        QCOMPARE(p->EtiquetaColumna()->text(), QStringLiteral("Variable columna: Edad"));
        Rejilla* g = p->Grid2();
        // 6 rows: three header rows, the two Sexo answers and TOTAL. 9 columns: the labels, then a
        // count and percentage pair for the total and for each of the three Edad answers.
        QCOMPARE(g->Filas(), 6);
        QCOMPARE(g->Columnas(), 9);
        // Hombre covers 2 of the 4 cases with both answers known, 50,0; of the 2 cases in the
        // second age band, 1 is a man, 50,0.
        QCOMPARE(Fila(g, 3), (QStringList{"Hombre", "2", "50,0", "0", "0,0", "1", "50,0", "1", "100,0"}));
        QCOMPARE(Fila(g, 5),
                 (QStringList{"          TOTAL", "4", "100,0", "1", "100,0", "2", "100,0", "1", "100,0"}));
        // The count in the TOTAL row is drawn in red, unlike the rows above it.
        QCOMPARE(g->ColorTexto(5, 1), QColor(Qt::red));
        QVERIFY(g->ColorTexto(4, 1) != QColor(Qt::red));
        QCOMPARE(g->columnSpan(0, 3), 6);  // the column question over every category column
        QCOMPARE(g->columnSpan(1, 3), 2);  // each category over its two columns
        QCOMPARE(g->rowSpan(0, 0), 3);     // the row question down the three header rows
        const auto ancho = [g](int c) { return qRound(g->AnchoColumna(c) / 100.0) * 100; };  // within a pixel
        QCOMPARE(ancho(0), 2000);
        QCOMPARE(ancho(3), 1100);
        QCOMPARE(ancho(4), 700);

        // The swap tabulates Edad by Sexo: the frequencies transposed, column percentages again.
        QTest::mouseClick(p->BotonCambiar(), Qt::LeftButton);
        QCOMPARE(p->EtiquetaFila()->text(), QStringLiteral("Variable fila: Edad"));
        // Edad has three answers, so the table has one more row than it did with Sexo.
        QCOMPARE(g->Filas(), 7);
        // Both 31–50 cases are counted, 2 of 4 being 50,0, and each is half of its sex's column.
        QCOMPARE(Fila(g, 4), (QStringList{"De 31 a 50 años", "2", "50,0", "1", "50,0", "1", "50,0"}));

        QTest::mouseClick(p->BotonImprimir(), Qt::LeftButton);
        Impres* impres = Impres::Mostrar();
        // The printed text uses CRLF line ends and shows the question names in upper case.
        QVERIFY(impres->Texto().startsWith(QStringLiteral("TABULACIÓN CRUZADA DE DATOS\r\n=====")));
        QVERIFY(impres->Texto().contains(
            QStringLiteral("\r\nVariable fila:    EDAD\r\nVariable columna: SEXO\r\n")));
        QVERIFY(impres->Texto().endsWith(
            QStringLiteral("              TOTAL       4 100,0      2 100,0     2 100,0 \r\n")));
        impres->close();

        QTest::mouseClick(p->BotonTabular(), Qt::LeftButton);  // "Nueva tabulación"
        QVERIFY(!p->TablaMostrada() && p->List1(0)->isVisible() && !p->BotonCambiar()->isVisible());
        QCOMPARE(p->BotonTabular()->text(), QStringLiteral("T A B U L A R"));
        // Row 1 of the list is Edad, the row question after the swap, so the swap moved the list
        // choices too.
        QCOMPARE(p->List1(0)->currentRow(), 1);  // the choices stay

        // The same question on both axes: the diagonal holds every answer, at 100,0.
        Elegir(p, 2, 2);
        QTest::mouseClick(p->BotonTabular(), Qt::LeftButton);
        // Cell (2 + r, 2k + 1) counts answer k within answer r; any non-zero count must lie on the
        // diagonal and so be its whole column.
        for (int r = 1; r <= 3; ++r)
            for (int k = 1; k <= 3; ++k)
                if (g->Texto(2 + r, 2 * k + 1) != QStringLiteral("0"))
                    QCOMPARE(g->Texto(2 + r, 2 * k + 2), QStringLiteral("100,0"));
        // Row 6 is TOTAL for three Edad answers: 4 cases answered Edad.
        QCOMPARE(g->Texto(6, 1), QStringLiteral("4"));
    }

    // A new table opens at its left edge, whatever the previous one was scrolled to: region by sex
    // fits, so its TOTAL column shows whole.
    void nuevaTablaEmpiezaSinDesplazar() {
        auto w = AbrirVentana();
        PanelTabulacion* p = w->Panel();
        // SEG.TAB is built beside the program rather than kept with the test data.
        Abrir(w, QStringLiteral(TALVERA_BUILD "/SEG.TAB"));
        w->TabStrip1()->setCurrentIndex(2);
        Elegir(p, 1, 2);  // region by age: wider than the grid
        QTest::mouseClick(p->BotonTabular(), Qt::LeftButton);
        QScrollBar* barra = p->Grid2()->horizontalScrollBar();
        QVERIFY(barra->maximum() > 0);
        // Scrolls the first table fully to the right, so any offset that carried over would show
        // in the next table.
        barra->setValue(barra->maximum());
        QTest::mouseClick(p->BotonTabular(), Qt::LeftButton);  // "Nueva tabulación"
        Elegir(p, 1, 3);
        QTest::mouseClick(p->BotonTabular(), Qt::LeftButton);
        QCOMPARE(barra->value(), 0);
        Rejilla* g = p->Grid2();
        const int total = g->Columnas() - 1;
        QVERIFY(g->columnViewportPosition(total) + g->columnWidth(total) <= g->viewport()->width());
    }

    // Edad by Uso: the χ² test under the table, and the percentage base chosen with the keyboard.
    void porcentajesYEstadisticosBajoLaTabla() {
        auto w = AbrirVentana();
        PanelTabulacion* p = w->Panel();
        w->TabStrip1()->setCurrentIndex(2);
        Abrir(w, Datos + QStringLiteral("/tabulacion-encuesta.tab"));
        // Before any table exists, the percentage choice and the statistics are hidden.
        QVERIFY(!p->Porcentajes()->isVisible() && !p->Estadisticos()->isVisible());
        Elegir(p, 2, 3);
        QTest::mouseClick(p->BotonTabular(), Qt::LeftButton);
        Rejilla* g = p->Grid2();
        // With both answers known, 3 cases remain; the 31–50 band holds 2 of them, 66,7, and both
        // answer Sí, 100,0 of that column.
        QCOMPARE(Fila(g, 4), (QStringList{"De 31 a 50 años", "2", "66,7", "2", "100,0", "0", "0,0"}));
        const QStringList lineas = p->Estadisticos()->text().split(u'\n');
        QCOMPARE(lineas.size(), 3);
        // Edad's first band is empty once the excluded cases are out, leaving a 2 × 2 table of 2,
        // 0, 0, 1. Its expected counts of 4/3, 2/3, 2/3 and 1/3 give χ² = 3 on 1 degree of
        // freedom, and all 4 cells expect fewer than 5.
        QVERIFY(lineas[0].startsWith(
            QStringLiteral("Chi-cuadrado de independencia: 3,000   Grados de libertad: 1")));
        QVERIFY(lineas[1].startsWith(QStringLiteral("Atención: 4 casillas (100,0 %)")));
        QCOMPARE(lineas[2],
                 QStringLiteral("Casos excluidos por una respuesta vacía o fuera de rango: 2 de 5"));
        QVERIFY(p->Estadisticos()->isVisible());
        // The statistics sit below the grid and above the button.
        QVERIFY(p->Estadisticos()->geometry().top() >= g->geometry().bottom());
        QVERIFY(p->Estadisticos()->geometry().bottom() < p->BotonTabular()->geometry().top());

        p->Porcentajes()->setFocus();
        QTest::keyClick(p->Porcentajes(), Qt::Key_Down);  // "Por fila"
        QCOMPARE(Fila(g, 4), (QStringList{"De 31 a 50 años", "2", "100,0", "2", "100,0", "0", "0,0"}));
        // Row percentages: of the 3 cases, 2 answer Sí, 66,7.
        QCOMPARE(Fila(g, 6), (QStringList{"          TOTAL", "3", "100,0", "2", "66,7", "1", "33,3"}));
        QTest::mouseClick(p->BotonImprimir(), Qt::LeftButton);
        Impres* impres = Impres::Mostrar();
        QVERIFY(impres->Texto().endsWith(
            QStringLiteral("              TOTAL       3 100,0      2  66,7     1  33,3 \r\n")));
        impres->close();
    }

    // The whole exercise without a mouse: design, data, table, swap, print window, save, exit.
    void todoConElTeclado() {
        AplicarReglasTeclado();
        QTemporaryDir dir;
        frmDocument* menu = frmDocument::Mostrar();
        QPointer<TABULA> w = AbrirDesdeMenu(menu);
        QVERIFY(w && w->isActiveWindow());
        QVERIFY(EsInamovible(w));
        const auto teclas = [](const QString& texto) {
            QTest::keyClicks(QApplication::focusWidget(), texto);
        };
        const auto tecla = [](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
            QTest::keyClick(QApplication::focusWidget(), k, m);
        };
        // Tabs forward up to 40 times until destino has the focus and returns false if it never
        // does, so a control left out of the tab order fails the test instead of looping.
        const auto irA = [&](QWidget* destino) {
            for (int i = 0; i < 40 && QApplication::focusWidget() != destino; ++i) tecla(Qt::Key_Tab);
            return QApplication::focusWidget() == destino;
        };
        // Every control a student operates has a name (buttons and tabs are named by their captions).
        for (QWidget* c : w->findChildren<QWidget*>())
            if ((c->focusPolicy() & Qt::TabFocus) && !qobject_cast<QAbstractButton*>(c) &&
                !c->inherits("QTabBar") && !c->inherits("QTabWidget"))
                QVERIFY2(!c->accessibleName().isEmpty(), c->metaObject()->className());

        // Design: two questions of two answers each; Enter goes from the question through its
        // answers to "Siguiente >", never to "<" or "< Anterior".
        QVERIFY(irA(w->HScroll1()));
        // Two steps right from 0 set two questions.
        tecla(Qt::Key_Right);
        tecla(Qt::Key_Right);
        QCOMPARE(w->EtiquetaNumVariables()->text(), QStringLiteral("2"));
        QVERIFY(irA(w->TextoPregunta()));
        teclas(QStringLiteral("Sexo"));
        tecla(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->Text2(1));
        teclas(QStringLiteral("Hombre"));
        tecla(Qt::Key_Return);
        teclas(QStringLiteral("Mujer"));
        tecla(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->BotonSiguiente());  // "< Anterior" is disabled
        tecla(Qt::Key_Space);
        QCOMPARE(w->EtiquetaPregunta()->text(), QStringLiteral("2"));
        QCOMPARE(QApplication::focusWidget(), w->TextoPregunta());
        // Each \r moves on the way Enter did above, so this one call fills the question and its
        // two answers.
        PulsarTeclas(QStringLiteral("Fuma\rSi\rNo"));
        QCOMPARE(w->Text2(2)->text(), QStringLiteral("No"));
        QCOMPARE(w->EtiquetaRespuestas()->text(), QStringLiteral("2"));

        // Data: two cases typed in the grid, Enter going along the case and on to the next one.
        tecla(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->TabStrip1()->currentIndex(), 1);
        QVERIFY(irA(w->UpDown1()));
        tecla(Qt::Key_Right);
        tecla(Qt::Key_Right);
        QCOMPARE(w->EtiquetaNumCasos()->text(), QStringLiteral("2"));
        // Backtab from the case count lands in the grid with its editor open.
        tecla(Qt::Key_Backtab);
        QVERIFY(w->VsFlexGrid1()->Editando());
        // A code above the question's answers is told and the keyboard comes back to the cell.
        Contestador contestador;
        teclas(QStringLiteral("3"));
        QCOMPARE(contestador.Textos(),
                 QStringList{QStringLiteral("3 es superior a 2,  máximo de categorías de la variable.")});
        QTRY_VERIFY(QApplication::focusWidget() &&
                    QApplication::focusWidget()->parentWidget() == w->VsFlexGrid1()->viewport());
        // Removes the refused 3 before the real answers are typed.
        tecla(Qt::Key_Backspace);
        // Four answers for two cases of two questions, each followed by Enter; the short wait lets
        // the queued events run before the next key.
        for (const char* codigo : {"1", "2", "2", "2"}) {
            teclas(QString::fromLatin1(codigo));
            tecla(Qt::Key_Return);
            QTest::qWait(1);
        }
        // Case 2 holds 2 and 2, and case 1's second answer is 2: the codes typed were 1, 2, 2, 2.
        QCOMPARE(Fila(w->VsFlexGrid1(), 2).mid(0, 3), (QStringList{"2", "2", "2"}));
        QCOMPARE(w->VsFlexGrid1()->Texto(1, 2), QStringLiteral("2"));

        // Table: Sexo by Fuma, swapped, sent to the print window and back.
        tecla(Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->TabStrip1()->currentIndex(), 2);
        PanelTabulacion* p = w->Panel();
        QVERIFY(irA(p->List1(0)));
        tecla(Qt::Key_Space);  // chooses the first question, which has the focus
        tecla(Qt::Key_Tab);
        // Down in the second list picks Fuma as the column question.
        tecla(Qt::Key_Down);
        QVERIFY(irA(p->BotonTabular()));
        tecla(Qt::Key_Space);
        QVERIFY(p->TablaMostrada());
        QCOMPARE(p->EtiquetaColumna()->text(), QStringLiteral("Variable columna: Fuma"));
        QCOMPARE(Fila(p->Grid2(), 5).mid(0, 2), (QStringList{"          TOTAL", "2"}));
        QVERIFY(irA(p->BotonCambiar()));
        tecla(Qt::Key_Space);
        QCOMPARE(p->EtiquetaFila()->text(), QStringLiteral("Variable fila: Fuma"));
        // The button keeps the focus: Space swaps back and forth, and never reaches "&Nueva".
        QCOMPARE(QApplication::focusWidget(), p->BotonCambiar());
        tecla(Qt::Key_Space);
        QCOMPARE(p->EtiquetaFila()->text(), QStringLiteral("Variable fila: Sexo"));
        tecla(Qt::Key_Space);
        QCOMPARE(p->EtiquetaFila()->text(), QStringLiteral("Variable fila: Fuma"));
        QVERIFY(irA(p->BotonImprimir()));
        tecla(Qt::Key_Space);
        Impres* impres = Impres::Mostrar();
        QVERIFY(QTest::qWaitForWindowActive(impres));
        QVERIFY(impres->Texto().contains(QStringLiteral("Variable fila:    FUMA")));
        // Escape closes the print window, and the focus goes back to the button that opened it.
        tecla(Qt::Key_Escape);
        QTRY_VERIFY(QApplication::activeWindow() == w);
        QCOMPARE(QApplication::focusWidget(), p->BotonImprimir());

        // Save with Alt+G, then leave with Esc: the menu comes back.
        const QString ruta = dir.filePath(QStringLiteral("teclado.tab"));
        Dialogos::SiguienteFichero(ruta);
        tecla(Qt::Key_G, Qt::AltModifier);  // a mnemonic presses its button a moment later
        // value(1) is the second message recorded, after the warning about code 3.
        QTRY_COMPARE(contestador.Textos().value(1), QStringLiteral("Fichero guardado como: ") + ruta);
        QTRY_COMPARE(QApplication::activeWindow(), w.data());
        QTRY_COMPARE(QApplication::focusWidget(), p->BotonImprimir());  // where it was
        QFile f(ruta);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The cases are written last: 12 and 22.
        QVERIFY(f.readAll().endsWith("\r\n12\r\n22\r\n"));
        // Escape closes the tabulation window, and the QPointer becomes null once the window is
        // deleted.
        tecla(Qt::Key_Escape);
        QTRY_VERIFY(!w);
        QVERIFY(menu->Picture1()->isVisible());
    }

    // Three ways out: the Salir button, Escape, and closing the window.
    void salirRestauraElMenu_data() {
        QTest::addColumn<int>("forma");
        QTest::newRow("&Salir") << 0;
        QTest::newRow("Esc") << 1;
        QTest::newRow("cuadro de cierre") << 2;
    }
    void salirRestauraElMenu() {
        QFETCH(int, forma);
        frmDocument* menu = frmDocument::Mostrar();
        QPointer<TABULA> w = AbrirDesdeMenu(menu);
        QVERIFY(w && w->isVisible());
        // While the exercise window is open, the menu's picture is hidden.
        QVERIFY(!menu->Picture1()->isVisible());
        if (forma == 0) QTest::mouseClick(w->BotonSalir(), Qt::LeftButton);
        if (forma == 1) QTest::keyClick(w->HScroll1(), Qt::Key_Escape);
        if (forma == 2) w->close();
        QTRY_VERIFY(!w);
        QVERIFY(menu->Picture1()->isVisible());
        // The menu remembers index 4 as the last option used.
        QCOMPARE(frmDocument::UltimaOpcion(), 4);
        menu->close();
    }
};

QTEST_MAIN(TestTabula)
#include "tabula_test.moc"
