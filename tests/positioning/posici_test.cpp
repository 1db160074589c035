/*
 * Drives the positioning module through its Qt windows, as a user would. Each slot opens the title
 * window, continues into the work window, and works the ratings grid, the name boxes, the spin
 * control, the map canvas, the coordinates grid and the file and print buttons. init calls
 * CapturarDialogos before every slot, and the slots then read messages, chosen files and printouts
 * back through Dialogos. cleanup closes every visible window, so each slot starts from
 * AbrirPosicionamiento again. Expected numbers for the demonstration match those in the pure map
 * and file tests.
 */
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "comun/ventanas_prueba.h"
#include "positioning/mapa_posicionamiento.h"
#include "positioning/posici_2.h"
#include "positioning/posicion.h"
#include "shell/dialogos.h"
#include "shell/inamovible.h"
#include "shell/lienzo.h"
#include "shell/moduej.h"
#include "shell/rejilla.h"
#include "shell/spin.h"
#include "shell/teclado.h"
#include "shell/ventana_ayuda.h"

// The helpers below send real mouse and key events, so focus and editor state matter as much as
// data.
class TestPosicionamiento : public QObject {
    Q_OBJECT

private:
    // The work window as the title window's "CONTINUAR" opens it (option -1: none chosen).
    POSICI_2* abrirTrabajo(int opcion) {
        AbrirPosicionamiento();
        POSICION* t = Visible<POSICION>();
        if (!t) return nullptr;
        // Option 0 loads the demonstration, and option 1 starts an empty case, as the slots below
        // show.
        if (opcion >= 0) t->Option1(opcion)->setChecked(true);
        QTest::mouseClick(t->BotonContinuar(), Qt::LeftButton);
        // Returns the active work window, or nullptr if none became active after the click.
        return Activa<POSICI_2>();
    }
    // Types a key into the grid's current cell (opening the editor on the first one).
    static void teclear(Rejilla* g, const QString& teclas) {
        for (QChar c : teclas) {
            // While the grid is editing, keys must go to the focused cell editor rather than the
            // grid itself.
            QWidget* destino = g->Editando() ? QApplication::focusWidget() : static_cast<QWidget*>(g);
            // A carriage return is sent as the Return key, so the grid's Enter handling runs.
            if (c == u'\r')
                QTest::keyClick(destino, Qt::Key_Return);
            else
                QTest::keyClicks(destino, QString(c));
        }
    }
    // Tab until the button has the focus, then Space presses it.
    static bool pulsarConTab(QPushButton* boton) {
        // The 40-press cap keeps a button that is not a tab stop from looping forever. The caller
        // then gets false.
        for (int k = 0; k < 40 && QApplication::focusWidget() != boton; ++k)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() != boton) return false;
        QTest::keyClick(boton, Qt::Key_Space);
        return true;
    }
    static QStringList lineas(const QString& ruta) {
        QFile f(ruta);
        if (!f.open(QIODevice::ReadOnly)) return {};
        // Files are read as Latin-1 and split on CR LF, matching how the module writes them.
        QStringList l = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"));
        // Drops the empty piece after the final CR LF, so the count is the number of written
        // lines.
        l.removeLast();
        return l;
    }

private slots:
    void init() { CapturarDialogos(); }
    void cleanup() { CerrarVentanasVisibles(); }

    void demostracionConMapaCoordenadasYVistas() {
        // Option 0 gives the demonstration: 4 brands and 8 attributes.
        POSICI_2* w = abrirTrabajo(0);
        QVERIFY(w);
        QCOMPARE(w->windowTitle(),
                 QStringLiteral("MARKETING: TALVERA -  POSICIONAMIENTO DE PRODUCTOS Y MARCAS"));
        QCOMPARE(w->Cuenta(0)->text(), QStringLiteral("4"));
        QCOMPARE(w->Cuenta(1)->text(), QStringLiteral("8"));
        Rejilla* g = w->Grid1();
        QCOMPARE(g->Columnas(), 5);
        QCOMPARE(g->Filas(), 9);
        QCOMPARE(g->Texto(0, 0), QString::fromUtf8(TextoEsquina));
        QCOMPARE(g->ColorTexto(0, 0), QColor(Qt::yellow));
        // A brand header is the letter, a CR LF, then the name.
        QCOMPARE(g->Texto(0, 2), QStringLiteral("B\r\nHENO DE PRAVIA"));
        QCOMPARE(g->Texto(8, 0), QStringLiteral("8. Económico"));
        QCOMPARE(g->Texto(3, 3), QStringLiteral("6"));
        // The map: two yellow axes, then letters and numbers; brand C's cursor.
        const std::vector<Trazo> trazos = w->Picture2()->Trazos();
        // There are 2 axes, 4 letters and 8 numbers, as in DibujarMapa.
        QCOMPARE(int(trazos.size()), 14);
        QCOMPARE(trazos[0].Color, QColor(Qt::yellow));
        QCOMPARE(trazos[4].Texto, QStringLiteral("C"));
        QVERIFY(qAbs(trazos[4].X1 - 16.5) < 0.1 && qAbs(trazos[4].Y1 - 96.9) < 0.1);
        QCOMPARE(trazos[4].Color, QColor(Qt::white));
        // The listing is written whether the panel shows or not.
        Rejilla* c = w->Grid2();
        // The coordinates grid has a row per brand and per attribute, plus 3 header and label
        // rows: 4 + 8 + 3 = 15.
        QCOMPARE(c->Filas(), 4 + 8 + 3);
        QCOMPARE(c->Texto(4, 1), QStringLiteral("-0,3178"));
        QCOMPARE(c->Texto(14, 2), QStringLiteral("-0,3200"));
        // The labels stay blank until the coordinates panel is first shown.
        QCOMPARE(c->Texto(1, 0), QString());

        // The button toggles between the two views and shows the other view's name.
        QTest::mouseClick(w->BotonCoordenadas(), Qt::LeftButton);
        QCOMPARE(w->BotonCoordenadas()->text(), QStringLiteral("Tabla val."));
        // Showing coordinates narrows the ratings frame from 9330 to 6000 twips, and the grid to
        // 5820.
        QCOMPARE(Twips(w->MarcoValoraciones()->width()), 6000);
        QCOMPARE(Twips(g->width()), 5820);
        QCOMPARE(c->Texto(0, 1), QStringLiteral("Ejes"));
        QCOMPARE(c->Texto(1, 2), QStringLiteral("Vertical"));
        QCOMPARE(c->Texto(5, 0), QStringLiteral("D"));
        QCOMPARE(c->Texto(6, 0), QStringLiteral("Atributos"));
        QCOMPARE(c->Texto(7, 0), QStringLiteral(" 1"));
        QTest::mouseClick(w->BotonCoordenadas(), Qt::LeftButton);
        QCOMPARE(w->BotonCoordenadas()->text(), QStringLiteral("Coordenadas"));
        QCOMPARE(Twips(w->MarcoValoraciones()->width()), 9330);

        // Enlarged over the whole window, back with a key, at 8.25 points from then on.
        const QRect normal = w->Picture2()->geometry();
        // Enlarging gives the canvas the whole window and the focus, and redraws at 12 points.
        QTest::mouseClick(w->BotonAmpliar(), Qt::LeftButton);
        QVERIFY(w->Ampliado());
        QCOMPARE(w->Picture2()->geometry(), w->rect());
        QCOMPARE(QApplication::focusWidget(), w->Picture2());
        QCOMPARE(w->Picture2()->Fuente().pointSizeF(), 12.0);
        // The enlarged offset moves letter C 3 to the right, as in the pure drawing test.
        QCOMPARE(w->Picture2()->Trazos()[4].X1 - trazos[4].X1, 3.0);
        QTest::keyClick(w->Picture2(), Qt::Key_Space);
        QVERIFY(!w->Ampliado());
        QCOMPARE(w->Picture2()->geometry(), normal);
        QCOMPARE(w->Picture2()->Fuente().pointSizeF(), 8.25);
        // The window keeps its fixed size of 9600 × 7320 twips after leaving the enlarged view.
        QCOMPARE(w->size(), QSize(Pixeles(9600), Pixeles(7320)));
        // Not enlarged: a click on the map does nothing.
        QTest::mouseClick(w->Picture2(), Qt::LeftButton);
        QCOMPARE(w->Picture2()->geometry(), normal);
    }

    void ayudaDelModulo() {
        AbrirPosicionamiento();
        POSICION* t = Visible<POSICION>();
        QVERIFY(t);
        QCOMPARE(t->windowTitle(), QStringLiteral("IMAGEN Y POSICIONAMIENTO DE PRODUCTOS O MARCAS"));
        QVERIFY(!t->Option1(0)->isChecked() && !t->Option1(1)->isChecked());
        QTest::mouseClick(t->BotonAyuda(), Qt::LeftButton);
        VentanaAyuda* a = Visible<VentanaAyuda>();
        QVERIFY(a);
        QCOMPARE(a->windowTitle(), QStringLiteral("AYUDA DEL MÓDULO: POSICIONAMIENTO DE PRODUCTOS Y MARCAS"));
        const QString texto = a->Text1()->toPlainText();
        QVERIFY(texto.startsWith(QStringLiteral("1. DESCRIPCIÓN DEL PROGRAMA")));
        QVERIFY(texto.contains(QStringLiteral("2. MODO DE OPERAR")));
        QVERIFY(texto.contains(QStringLiteral("\"*.pos\"")));
    }

    void sinOpcionTablaVaciaYFaltanDatos() {
        // With no option chosen, the work window starts with 3 brands and 3 attributes and empty
        // names.
        POSICI_2* w = abrirTrabajo(-1);
        QVERIFY(w);
        QCOMPARE(w->Grid1()->Columnas(), 4);
        QCOMPARE(w->Grid1()->Filas(), 4);
        QCOMPARE(w->Grid1()->Texto(0, 1), QStringLiteral("A\r\n"));
        QCOMPARE(w->Grid1()->Texto(2, 0), QStringLiteral("2. "));
        QCOMPARE(int(w->Picture2()->Trazos().size()), 2);
        w->BotonObtenerMapa()->setFocus();
        QTest::mouseClick(w->BotonObtenerMapa(), Qt::LeftButton);
        // Running the map with empty cells shows one message and draws only the axes.
        QCOMPARE(Dialogos::Mensajes(), QStringList{QStringLiteral("¡Faltan datos en la tabla!")});
        // Focus goes back to the grid so the user can fill the missing cells.
        QCOMPARE(QApplication::focusWidget(), w->Grid1());
        QCOMPARE(int(w->Picture2()->Trazos().size()), 2);
        // The failed run leaves zero coordinates with its counts.
        QCOMPARE(w->Resultado().NumEjes, 2);
        // The failed run still sizes its coordinate vectors to the 3 brands.
        QCOMPARE(int(w->Resultado().CoordMarcas.size()), 3);
    }

    void entradaDeValoracionesConFiltroIntroYCorte() {
        POSICI_2* w = abrirTrabajo(-1);
        QVERIFY(w);
        Rejilla* g = w->Grid1();
        g->setFocus();
        g->FijarCeldaActual(1, 1);
        teclear(g, QStringLiteral("0a,"));  // refused: no editor text
        QCOMPARE(g->TextoEdicion(), QString());
        // Enter commits the cell and moves one column to the right.
        teclear(g, QStringLiteral("7\r"));
        QTRY_COMPARE(g->Texto(1, 1), QStringLiteral("7"));
        QCOMPARE(g->ColumnaActual(), 2);
        teclear(g, QStringLiteral(" \r"));  // a space is accepted
        QTRY_COMPARE(g->Texto(1, 2), QStringLiteral(" "));
        teclear(g, QStringLiteral("1\r"));
        // Enter in the last column, 3, wraps to column 1 of the next row.
        QTRY_COMPARE(g->FilaActual(), 2);
        QCOMPARE(g->ColumnaActual(), 1);
        // A third key in a cell holding two characters: the message, and the key is lost.
        teclear(g, QStringLiteral("12"));
        QVERIFY(Dialogos::Mensajes().isEmpty());
        teclear(g, QStringLiteral("3"));
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList{QStringLiteral("Solo se pueden introducir códigos de un dígito (del 1 al 9)")});
        QCOMPARE(g->TextoEdicion(), QStringLiteral("12"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // the edit ends: cut to one digit
        QTRY_COMPARE(g->Texto(2, 1), QStringLiteral("1"));
        // Enter in the last cell goes back to the first.
        g->setFocus();
        // (3, 3) is the last cell of a 3 × 3 table.
        g->FijarCeldaActual(3, 3);
        teclear(g, QStringLiteral("9\r"));
        QTRY_COMPARE(g->Texto(3, 3), QStringLiteral("9"));
        QCOMPARE(g->FilaActual(), 1);
        QCOMPARE(g->ColumnaActual(), 1);
    }

    void cuentasNombresYNuevo() {
        POSICI_2* w = abrirTrabajo(-1);
        QVERIFY(w);
        Rejilla* g = w->Grid1();
        w->UD1()->FijarValor(5);
        // Five brands make the coordinates grid 5 + 3 + 3 = 11 rows.
        QCOMPARE(w->Grid2()->Filas(), 5 + 3 + 3);
        QTest::mouseClick(w->BotonDenominar(), Qt::LeftButton);
        QVERIFY(w->Picture4()->isVisible());
        QCOMPARE(QApplication::focusWidget(), w->CajaMarca(1));
        QVERIFY(w->CajaMarca(5)->isVisible() && !w->CajaMarca(6)->isVisible());
        // Double quotes turn into apostrophes as they are typed, matching how the file stores
        // names.
        QTest::keyClicks(w->CajaMarca(1), QStringLiteral("La \"buena\""));
        QCOMPARE(w->CajaMarca(1)->text(), QStringLiteral("La 'buena'"));
        // Return in a name box moves to the next box.
        QTest::keyClick(w->CajaMarca(1), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), w->CajaMarca(2));
        w->CajaMarca(5)->setText(QStringLiteral("Quinta"));
        QTest::mouseClick(w->BotonConforme(), Qt::LeftButton);
        QVERIFY(!w->Picture4()->isVisible());
        QCOMPARE(QApplication::focusWidget(), g);
        QCOMPARE(g->Texto(0, 1), QStringLiteral("A\r\nLa 'buena'"));
        // Sets the fifth brand's rating. Shrinking to 3 brands and growing back shows that names
        // survive while ratings are cleared.
        g->FijarTexto(1, 5, QStringLiteral("4"));
        // Down to 3 and up again: the name is back, the rating is gone.
        w->UD1()->FijarValor(3);
        QCOMPARE(g->Columnas(), 4);
        w->UD1()->FijarValor(5);
        QCOMPARE(g->Texto(0, 5), QStringLiteral("E\r\nQuinta"));
        QCOMPARE(g->Texto(1, 5), QString());

        // "&Nuevo": counts back to 3 with fresh headers; with both already at 3 the headers stay blank.
        QTest::mouseClick(w->BotonNuevo(), Qt::LeftButton);
        // The first "Nuevo" resets the counts to 3 and writes fresh headers.
        QCOMPARE(g->Texto(0, 1), QStringLiteral("A\r\n"));
        QCOMPARE(g->Texto(0, 0), QString::fromUtf8(TextoEsquina));
        // The second, with both counts already 3, leaves the headers blank.
        QTest::mouseClick(w->BotonNuevo(), Qt::LeftButton);
        QCOMPARE(g->Texto(0, 1), QString());
        QCOMPARE(g->Texto(1, 0), QString());
    }

    void guardarYAbrirFicheros() {
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("jabones.pos"));
        POSICI_2* w = abrirTrabajo(0);
        QVERIFY(w);
        // The next file dialog answers with this path instead of asking.
        Dialogos::SiguienteFichero(ruta);
        QTest::mouseClick(w->BotonGuardar(), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(), QStringList{QStringLiteral("Fichero guardado como: ") + ruta});
        QCOMPARE(Dialogos::FiltrosPedidos(), QStringList{QStringLiteral("Posicionamiento  (*.pos) |*.pos")});
        const QStringList l = lineas(ruta);
        // 2 counts + 4 brand names + 8 × (1 name + 4 ratings) = 46 lines.
        QCOMPARE(l.size(), 46);
        QCOMPARE(l[2], QStringLiteral("\"IDEAL\""));

        QTest::mouseClick(w->BotonNuevo(), Qt::LeftButton);
        QCOMPARE(w->Cuenta(0)->text(), QStringLiteral("3"));
        Dialogos::SiguienteFichero(ruta);
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QCOMPARE(w->Cuenta(1)->text(), QStringLiteral("8"));
        QCOMPARE(w->Grid1()->Texto(0, 4), QStringLiteral("D\r\nTACTO"));
        QCOMPARE(w->Grid1()->Texto(8, 4), QStringLiteral("1"));
        QCOMPARE(int(w->Picture2()->Trazos().size()), 2);  // the map waits for "&Obtener mapa"

        // Refused: nine brands. Nothing changes.
        Dialogos::Limpiar();
        // This file names nine brands, beyond the 3..8 range.
        Dialogos::SiguienteFichero(QStringLiteral(TALVERA_DATOS_TEST "/posicionamiento-nueve.pos"));
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList{QStringLiteral(
                     "El fichero no es válido: el número de productos/marcas debe estar entre 3 y 8")});
        QCOMPARE(w->Grid1()->Texto(8, 4), QStringLiteral("1"));
        // Ratings of 10 and more load as they are and count in full.
        Dialogos::SiguienteFichero(QStringLiteral(TALVERA_DATOS_TEST "/posicionamiento-diez.pos"));
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        // A rating of 10 is shown as written and is not cut to one digit, unlike typed input.
        QCOMPARE(w->Grid1()->Texto(1, 1), QStringLiteral("10"));
        QCOMPARE(w->Grid1()->Texto(0, 1), QStringLiteral("A\r\nUno, dos"));
        QTest::mouseClick(w->BotonObtenerMapa(), Qt::LeftButton);
        QCOMPARE(w->Grid1()->Texto(1, 1), QStringLiteral("10"));
        // The 3 × 3 file gives 2 axes, 3 letters and 3 numbers.
        QCOMPARE(int(w->Picture2()->Trazos().size()), 2 + 3 + 3);
        // A short file: read as far as it goes.
        Dialogos::SiguienteFichero(QStringLiteral(TALVERA_DATOS_TEST "/posicionamiento-corto.pos"));
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        // The short file's partial ratings are kept, and the cells it never reached are blank.
        QCOMPARE(w->Grid1()->Texto(2, 1), QStringLiteral("4"));
        QCOMPARE(w->Grid1()->Texto(2, 2), QString());
        QCOMPARE(w->Grid1()->Texto(3, 0), QStringLiteral("3. "));
        // A cancelled dialog changes nothing.
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QCOMPARE(w->Grid1()->Texto(2, 1), QStringLiteral("4"));
    }

    // The demonstration's inertias under the coordinates; the detailed map with whole names, the
    // axes' inertias and a legend, and back to letters and numbers.
    void inerciaYMapaDetallado() {
        POSICI_2* w = abrirTrabajo(0);
        QVERIFY(w);
        // The inertia label carries the same figures as the printed summary line.
        QCOMPARE(w->Inercia()->text(), QStringLiteral("Eje 1: 0,0351 (63,4 %)\nEje 2: 0,0157 (28,5 %)\n"
                                                      "χ² = 8,68 con 21 g.l. (p = 0,9915)"));
        const QStringList letras = w->Picture2()->Textos();
        // Space on the focused checkbox ticks it, switching to the detailed map.
        w->CasillaDetallado()->setFocus();
        QTest::keyClick(w->CasillaDetallado(), Qt::Key_Space);
        const QStringList textos = w->Picture2()->Textos();
        for (const char* t : {"A IDEAL", "B HENO DE PRAVIA", "8 Económico", "Eje 1: 0,0351 (63,4 %)",
                              "Eje 2: 0,0157 (28,5 %)", "Marcas", "Atributos"})
            QVERIFY2(textos.contains(QString::fromUtf8(t)), t);
        // Detailed labels replace the bare letters rather than adding to them.
        QVERIFY(!textos.contains(QStringLiteral("A")));
        // The enlarged view keeps the detail; back in the window, unticking restores the letters.
        QTest::mouseClick(w->BotonAmpliar(), Qt::LeftButton);
        QVERIFY(w->Picture2()->Textos().contains(QStringLiteral("A IDEAL")));
        QTest::keyClick(w->Picture2(), Qt::Key_Space);
        QTest::keyClick(w->CasillaDetallado(), Qt::Key_Space);
        QCOMPARE(w->Picture2()->Textos(), letras);
    }

    void imprimeLaTablaYElMapa() {
        // The printer is simulated, so the print can be read back from Dialogos::Impresiones.
        Dialogos::SimularImpresora();
        POSICI_2* w = abrirTrabajo(0);
        QVERIFY(w);
        QTest::mouseClick(w->BotonImprimir(), Qt::LeftButton);
        QCOMPARE(Dialogos::Impresiones().size(), 1);
        const Dialogos::DocumentoImpreso d = Dialogos::Impresiones()[0];
        QCOMPARE(d.Lineas[1], QStringLiteral("       MARKETING: TALVERA"));
        QVERIFY(d.Fuentes[1].italic() && d.Fuentes[1].bold() && d.Fuentes[1].fixedPitch());
        QVERIFY(d.Fuentes[5].underline());
        QCOMPARE(d.Lineas[9], QString(29, u' ') + QStringLiteral("  IDEAL   HENO DE P   SANEX     TACTO   "));
        QCOMPARE(d.Fuentes[12].pointSizeF(), 10.0);
        QCOMPARE(d.Lineas[24], QString(79, u' ') + QStringLiteral("EJE 2"));
        QCOMPARE(d.Fuentes[24].pointSizeF(), 6.0);
        // There are 25 heading and table lines, 53 map rows and 2 summary lines, as in
        // ImprimirMapa.
        QCOMPARE(d.Lineas.size(), 25 + 53 + 2);
        QVERIFY(d.Lineas.back().startsWith(QStringLiteral("    Eje 1: 0,0351 (63,4 %)")));
        // Seven brands: the table in 8 points.
        w->UD1()->FijarValor(7);
        Dialogos::Limpiar();
        QTest::mouseClick(w->BotonImprimir(), Qt::LeftButton);
        // With 7 brands the table line drops to 8 points, matching the pure printing test.
        QCOMPARE(Dialogos::Impresiones()[0].Fuentes[12].pointSizeF(), 8.0);
        // The simulated printer is turned back off at the end.
        Dialogos::SimularImpresora(false);
    }

    void todoConElTeclado() {
        // Every step below uses keys only, under the keyboard rules this call applies.
        AplicarReglasTeclado();
        QTemporaryDir dir;
        const QString ruta = dir.filePath(QStringLiteral("teclado.pos"));
        AbrirPosicionamiento();
        POSICION* t = Visible<POSICION>();
        QVERIFY(t);
        // Both windows are checked as fixed in place.
        QVERIFY(EsInamovible(t));
        QVERIFY(QTest::qWaitForWindowActive(t));
        QCOMPARE(QApplication::focusWidget(), t->BotonContinuar());
        // The two options are one Tab stop.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), t->Option1(1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // "Evaluación de un caso nuevo"
        QVERIFY(t->Option1(1)->isChecked());
        // Return on the chosen option acts as "CONTINUAR".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        POSICI_2* w = Visible<POSICI_2>();
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        QVERIFY(EsInamovible(w));
        QCOMPARE(QApplication::focusWidget(), w->Grid1());

        // Four brands with the spin control, then the names.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->UD1());
        // The right arrow raises the brand count from 3 to 4.
        QTest::keyClick(w->UD1(), Qt::Key_Right);
        QCOMPARE(w->Cuenta(0)->text(), QStringLiteral("4"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->BotonDenominar());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // 4 brand names, then 3 attribute names. Return after the last one leaves focus on
        // "Conforme".
        for (const char* nombre : {"Uno", "Dos", "Tres", "Cuatro", "Precio", "Calidad", "Servicio"}) {
            QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(nombre));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(QApplication::focusWidget(), w->BotonConforme());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), w->Grid1());
        QCOMPARE(w->Grid1()->Texto(0, 4), QStringLiteral("D\r\nCuatro"));
        QCOMPARE(w->Grid1()->Texto(3, 0), QStringLiteral("3. Servicio"));

        // The ratings, cell after cell with Enter. A third digit is refused with a message, and
        // Backspace then mends the cell.
        Contestador contestador;
        w->Grid1()->FijarCeldaActual(1, 1);
        // Two digits are accepted, and the third raises the one-digit message.
        teclear(w->Grid1(), QStringLiteral("99"));
        teclear(w->Grid1(), QStringLiteral("9"));
        QCOMPARE(contestador.Textos(),
                 QStringList{QStringLiteral("Solo se pueden introducir códigos de un dígito (del 1 al 9)")});
        // After the message, the cell editor must have focus again before Backspace can reach it.
        QTRY_VERIFY(w->Grid1()->Editando() && QApplication::focusWidget() &&
                    QApplication::focusWidget()->parentWidget() == w->Grid1()->viewport());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QCOMPARE(w->Grid1()->TextoEdicion(), QStringLiteral("9"));
        // The first Return commits the mended 9. Eleven more values fill the 4 × 3 = 12 cells.
        teclear(w->Grid1(), QStringLiteral("\r3\r4\r6\r2\r8\r5\r1\r7\r7\r1\r3\r"));
        // No further message appeared while entering the ratings.
        QCOMPARE(contestador.Textos().size(), 1);
        QTRY_COMPARE(w->Grid1()->Texto(3, 4), QStringLiteral("3"));
        QVERIFY(pulsarConTab(w->BotonObtenerMapa()));
        QCOMPARE(w->Resultado().Estado, EstadoAnalisis::Bien);
        QVERIFY(!w->Grid2()->Texto(2, 1).isEmpty());
        QVERIFY(pulsarConTab(w->BotonAmpliar()));
        QVERIFY(w->Ampliado());
        // Escape also leaves the enlarged view and returns focus to "Ampliar".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!w->Ampliado());
        QCOMPARE(QApplication::focusWidget(), w->BotonAmpliar());
        Dialogos::SiguienteFichero(ruta);
        QVERIFY(pulsarConTab(w->BotonGuardar()));
        // 2 counts + 4 brands + 3 × (1 name + 4 ratings) = 21 lines.
        QCOMPARE(lineas(ruta).size(), 2 + 4 + 3 * 5);
        // The save confirmation is the second message, after the one-digit warning.
        QCOMPARE(contestador.Textos().value(1), QStringLiteral("Fichero guardado como: ") + ruta);
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QTRY_COMPARE(QApplication::focusWidget(), w->BotonGuardar());
        // With the coordinates shown, the file opened again and its map: the table has its labels.
        QVERIFY(pulsarConTab(w->BotonCoordenadas()));
        Dialogos::SiguienteFichero(ruta);
        QVERIFY(pulsarConTab(w->BotonAbrir()));
        QTRY_COMPARE(QApplication::focusWidget(), w->BotonAbrir());
        QVERIFY(pulsarConTab(w->BotonObtenerMapa()));
        QCOMPARE(contestador.Textos().size(), 2);
        // With the coordinates panel shown, the reloaded map fills the labels as well as the
        // values.
        QCOMPARE(w->Grid2()->Texto(1, 1), QStringLiteral("Horizontal"));
        QCOMPARE(w->Grid2()->Texto(5, 0), QStringLiteral("D"));
        // Row 9 is the third attribute: the label row 6 plus 3.
        QCOMPARE(w->Grid2()->Texto(9, 0), QStringLiteral(" 3"));
        QVERIFY(!w->Grid2()->Texto(9, 1).isEmpty());
        // Esc leaves the work window for the title window, whose Esc leaves the exercise.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        // The work window closes and the title window is shown again.
        QTRY_VERIFY(!Visible<POSICI_2>());
        t = Visible<POSICION>();
        QVERIFY(t);
        QVERIFY(QTest::qWaitForWindowActive(t));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!Visible<POSICION>());
    }
};

QTEST_MAIN(TestPosicionamiento)
#include "posici_test.moc"
