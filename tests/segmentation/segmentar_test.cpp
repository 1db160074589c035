/*
 * Qt Test suite for the market segmentation module, driven through its title screen (SegIni) and
 * its work window (Segmentar). Before each test, init captures dialogs and copies the shipped
 * sample into the data folder as SEG.DAT; cleanup closes every window afterwards. Expected counts
 * never come from the window itself: Contar recounts them from the shipped sample's lines, and
 * Miles formats them with the grid's thousands separator. Most tests reach the work window through
 * abrirTrabajo and toggle categories with pulsar, so each check follows a real click or key press.
 */
#include "segmentation/segmentar.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "comun/ventanas_prueba.h"
#include "segmentation/segini.h"
#include "shell/dialogos.h"
#include "shell/inamovible.h"
#include "shell/rejilla.h"
#include "shell/rutas.h"
#include "shell/teclado.h"
#include "shell/ventana_ayuda.h"

namespace {

// The sample the window reads beside the program.
void PonerMuestra(const QString& origen) {
    // The old file is removed first because QFile::copy does not overwrite. An empty origen
    // therefore leaves no SEG.DAT at all, which the "sin fichero" case relies on.
    const QString destino = RutaDatos(QStringLiteral("SEG.DAT"));
    QFile::remove(destino);
    // A failed copy is recorded as a failure, but QVERIFY only returns from this helper, so the
    // calling test goes on running.
    if (!origen.isEmpty()) QVERIFY(QFile::copy(origen, destino));
}

// Persons of the shipped sample in the segment, counted straight from the file's lines.
int Contar(const QList<QPair<int, QList<int>>>& condiciones) {
    // Always reads the build-tree sample, not the file at RutaDatos, so counts refer to the
    // shipped sample even while a test has another fixture in place.
    QFile f(QStringLiteral(TALVERA_BUILD "/SEG.DAT"));
    // -1 matches no count the window shows, so any comparison built on it fails.
    if (!f.open(QIODevice::ReadOnly)) return -1;
    int n = 0;
    for (const QByteArray& linea : f.readAll().split('\n')) {
        // Skips lines with fewer than 8 bytes, such as the empty piece after the final newline.
        if (linea.size() < 8) continue;
        bool cumple = true;
        // Each condition pairs a 1-based column with its accepted codes: codes within one variable
        // are ORed, variables are ANDed. For example, {{1,{1,4}},{3,{2}}} counts lines whose first
        // digit is 1 or 4 and whose third is 2. An empty list counts every line.
        for (const auto& [v, codigos] : condiciones) cumple = cumple && codigos.contains(linea[v - 1] - '0');
        n += cumple;
    }
    return n;
}

// Inserts at most one separator, so it only matches the window for values below 1.000.000. For
// example, 2000 gives "2.000" and 667 gives "667".
QString Miles(int n) {
    const QString t = QString::number(n);
    return n >= 1000 ? t.left(t.size() - 3) + "." + t.right(3) : t;
}

}  // namespace

class TestSegmentar : public QObject {
    Q_OBJECT

private:
    // The work window as a key on the title screen opens it.
    Segmentar* abrirTrabajo() {
        AbrirSegmentacion();
        SegIni* t = Visible<SegIni>();
        if (!t) return nullptr;
        QTest::keyClick(t, Qt::Key_Space);
        return Activa<Segmentar>();
    }
    void pulsar(Segmentar* w, int variable, int codigo) {
        QListWidget* l = w->Lista(variable);
        // codigo is 1-based, so code 1 is row 0. The click lands at the centre of the item's
        // rectangle, in viewport coordinates.
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(codigo - 1)).center());
    }

private slots:
    void init() {
        CapturarDialogos();
        // Restores the shipped sample before every test, so a fixture copied in by an earlier test
        // does not carry over.
        PonerMuestra(QStringLiteral(TALVERA_BUILD "/SEG.DAT"));
    }
    void cleanup() { CerrarVentanas(); }

    void tituloPasaSeisVecesYAbreElTrabajo() {
        AbrirSegmentacion();
        SegIni* t = Visible<SegIni>();
        QVERIFY(t);
        QVERIFY(t->Timer1()->isActive());
        QCOMPARE(t->Timer1()->interval(), 10);
        // Stopping the timer lets the test drive every tick by hand, so the counts below are
        // exact.
        t->Timer1()->stop();
        QVERIFY(!t->MercadoSegmentado()->isVisible());
        // 1024 pixels: FactorPantalla 1.6, the glass starts at 1600 twips; 6400 is reached on tick 40.
        const int x0 = t->Lupa()->x();
        // 39 ticks cover 4680 of the 4800 twips between 1600 and 6400, so the caption must still
        // be hidden; tick 40 completes the distance.
        for (int i = 0; i < 39; ++i) t->Timer1Tick();
        QVERIFY(!t->MercadoSegmentado()->isVisible());
        t->Timer1Tick();
        QVERIFY(t->MercadoSegmentado()->isVisible());
        QCOMPARE(t->Lupa()->x(), x0 + 40 * 8);
        int ticks = 40;
        // The 1000-tick bound turns a window that never opens into a failed comparison instead of
        // a hang.
        while (!Visible<Segmentar>() && ticks < 1000) {
            t->Timer1Tick();
            ++ticks;
        }
        QCOMPARE(t->NumPasadas(), 6);
        // Each pass covers 10560 twips at 120 a tick, which is 88 ticks exactly, so getting past
        // the end takes 89.
        QCOMPARE(ticks, 6 * 89);  // from 1600 to past 12160 twips, 120 a tick
        QVERIFY(!t->Lupa()->isVisible());
        QVERIFY(!t->Indicacion()->isVisible());
        // The title screen stays visible underneath the work window.
        QVERIFY(t->isVisible());
    }

    void muestraYSegmentoSeRecuentanACadaPulsacion() {
        Segmentar* w = abrirTrabajo();
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QStringLiteral("SEGMENTACIÓN DEL MERCADO"));
        Rejilla* g = w->Grid();
        QCOMPARE(g->Texto(0, 2), QStringLiteral("Total muestra"));
        QCOMPARE(g->Texto(1, 5), QStringLiteral("%"));
        QCOMPARE(g->Texto(12, 0), QStringLiteral("Sexo"));
        // Row 13 is Mujer, code 2 of variable 3. Counts carry a trailing blank.
        QCOMPARE(g->Texto(13, 2), Miles(Contar({{3, {2}}})) + " ");  // Mujer in the whole sample
        QCOMPARE(w->TotalMuestra()->text(), QStringLiteral("2.000"));
        // Columns 4 and 5 hold the segment and stay blank until something is selected.
        QCOMPARE(g->Texto(2, 4), QString());  // no segment before the first click
        QCOMPARE(w->TotalSegmento()->text(), QString());

        pulsar(w, 1, 1);
        // Two codes of the same variable widen the segment: persons with code 1 or 4 both count.
        pulsar(w, 1, 4);
        QCOMPARE(w->TotalSegmento()->text(), Miles(Contar({{1, {1, 4}}})));
        // Row 3 is code 2 of variable 1, which is not selected, so the segment has nobody there.
        QCOMPARE(g->Texto(3, 4), QStringLiteral("0 "));  // Este
        QCOMPARE(g->Texto(3, 5), QStringLiteral("0,00 "));
        pulsar(w, 3, 2);
        const int mujeres = Contar({{1, {1, 4}}, {3, {2}}});
        QCOMPARE(w->TotalSegmento()->text(), Miles(mujeres));
        QCOMPARE(g->Texto(13, 4), Miles(mujeres) + " ");
        // Every person in the segment is a woman, so the Mujer row is 100 % of the segment.
        QCOMPARE(g->Texto(13, 5), QStringLiteral("100,00 "));
        QCOMPARE(g->Texto(26, 4), Miles(Contar({{1, {1, 4}}, {3, {2}}, {8, {1}}})) + " ");  // Posee C: Sí
        QVERIFY(!w->Aviso()->isVisible());

        pulsar(w, 3, 2);  // a second click unselects
        QCOMPARE(w->TotalSegmento()->text(), Miles(Contar({{1, {1, 4}}})));
        pulsar(w, 6, 1);
        // Selecting both codes of a two-code variable accepts everybody, so the total stays the
        // same.
        pulsar(w, 6, 2);  // Sí and No of "Usa A": no restriction
        QCOMPARE(w->TotalSegmento()->text(), Miles(Contar({{1, {1, 4}}})));
    }

    void categoriaVaciaYSegmentoVacio() {
        PonerMuestra(QStringLiteral(TALVERA_DATOS_TEST "/segmentacion-sin-oeste.dat"));
        Segmentar* w = abrirTrabajo();
        QVERIFY(w);
        Rejilla* g = w->Grid();
        // A category with nobody in the sample shows a blank count, not "0", while its percentage
        // still reads 0,00.
        QCOMPARE(g->Texto(4, 2), QStringLiteral(" "));  // Oeste: nobody, a blank count
        QCOMPARE(g->Texto(4, 3), QStringLiteral("0,00 "));
        pulsar(w, 1, 3);
        // Selecting only the empty category gives an empty segment, and every row 2 to 27 then
        // shows zero.
        QCOMPARE(w->TotalSegmento()->text(), QStringLiteral("0"));
        for (int fila = 2; fila < 28; ++fila) {
            QCOMPARE(g->Texto(fila, 4), QStringLiteral("0 "));
            QCOMPARE(g->Texto(fila, 5), QStringLiteral("0,00 "));
        }
    }

    // Women of Norte and Sur on the fixture without anybody in Oeste: the index column follows
    // every recount, marks categories far from 100 and widens the window; unticked, it goes.
    void columnaDeIndice() {
        PonerMuestra(QStringLiteral(TALVERA_DATOS_TEST "/segmentacion-sin-oeste.dat"));
        Segmentar* w = abrirTrabajo();
        QVERIFY(w);
        Rejilla* g = w->Grid();
        const int ancho = w->width();
        pulsar(w, 1, 1);
        w->CasillaIndice()->setFocus();
        // Ticking the box adds column 6 and widens the window to fit it.
        QTest::keyClick(w->CasillaIndice(), Qt::Key_Space);
        QCOMPARE(g->Columnas(), 7);
        QVERIFY(w->width() > ancho);
        QCOMPARE(g->Texto(0, 6), QStringLiteral("Índice"));
        // The index is the segment share over the sample share, times 100: 100 / 33,35 × 100 ≈
        // 299,9, shown as 300.
        QCOMPARE(g->Texto(2, 6), QStringLiteral("▲ 300 "));  // Norte: 100 % against 33,35 %
        QCOMPARE(g->ColorTexto(2, 6), QColor(0, 110, 50));
        QCOMPARE(g->Texto(3, 6), QStringLiteral("▼ 0 "));
        QCOMPARE(g->ColorTexto(3, 6), QColor(Qt::red));
        // No index is shown where the sample share is zero.
        QCOMPARE(g->Texto(4, 6), QString());  // Oeste: nobody in the sample
        pulsar(w, 1, 4);
        pulsar(w, 3, 2);
        QCOMPARE(g->Texto(2, 6), QStringLiteral("▲ 150 "));
        QCOMPARE(g->Texto(5, 6), QStringLiteral("▲ 150 "));
        // Unticking removes the column and returns the window to exactly its earlier width.
        QTest::keyClick(w->CasillaIndice(), Qt::Key_Space);
        QCOMPARE(g->Columnas(), 6);
        QCOMPARE(w->width(), ancho);
    }

    void ficheroMaloNoAbreLaVentana_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<QString>("mensaje");
        // An empty path means PonerMuestra leaves no SEG.DAT behind. Each row expects exactly one
        // message.
        QTest::newRow("sin fichero") << QString() << "No se puede abrir el fichero SEG.DAT de la muestra.";
        QTest::newRow("incompleto")
            << TALVERA_DATOS_TEST "/segmentacion-incompleta.dat"
            << "El fichero SEG.DAT está incompleto: falta la línea 4 de las 2.000 de la "
               "muestra.";
        QTest::newRow("línea corta")
            << TALVERA_DATOS_TEST "/segmentacion-linea-corta.dat"
            << "El fichero SEG.DAT no es válido: la línea 17 tiene menos de 8 códigos.";
        QTest::newRow("código")
            << TALVERA_DATOS_TEST "/segmentacion-codigo.dat"
            << "El fichero SEG.DAT no es válido: la línea 5 tiene un código no válido en la "
               "variable «Edad».";
    }
    void ficheroMaloNoAbreLaVentana() {
        QFETCH(QString, fichero);
        QFETCH(QString, mensaje);
        PonerMuestra(fichero);
        AbrirSegmentacion();
        // Return on the title screen opens the work window, as Space does.
        QTest::keyClick(Visible<SegIni>(), Qt::Key_Return);
        QCOMPARE(Dialogos::Mensajes(), QStringList{mensaje});
        QVERIFY(!Visible<Segmentar>());
        // Polled, because the title screen also goes away after the message.
        QTRY_VERIFY(!Visible<SegIni>());
    }

    void casillaDeCierreVuelveAlTituloYReleeLaMuestra() {
        Segmentar* w = abrirTrabajo();
        QVERIFY(w);
        pulsar(w, 1, 1);
        w->close();
        SegIni* t = Visible<SegIni>();
        QVERIFY(t);
        QTRY_VERIFY(!Visible<Segmentar>());
        // The fixture is swapped while only the title screen is open, so reopening must read the
        // file again.
        PonerMuestra(QStringLiteral(TALVERA_DATOS_TEST "/segmentacion-sin-oeste.dat"));
        QTest::mouseClick(t, Qt::LeftButton);
        w = Visible<Segmentar>();
        QVERIFY(w);
        // 667 comes from the new fixture, which proves the sample was reread. The earlier
        // selection is also gone.
        QCOMPARE(w->Grid()->Texto(2, 2), QStringLiteral("667 "));
        QCOMPARE(w->TotalSegmento()->text(), QString());
    }

    void imprimeLaPantalla() {
        Dialogos::SimularImpresora();
        Segmentar* w = abrirTrabajo();
        QVERIFY(w);
        QTest::mouseClick(w->BotonImprimir(), Qt::LeftButton);
        QCOMPARE(Dialogos::Impresiones().size(), 1);
        // One print job holding one image: the window's screen.
        QCOMPARE(Dialogos::Impresiones()[0].Imagenes.size(), 1);
        // Turns the simulated printer off again so later tests use the normal path.
        Dialogos::SimularImpresora(false);
    }

    // A double click toggles twice (each press counts); a press dragged over the list toggles
    // only the category pressed.
    void dobleClicYArrastre() {
        Segmentar* w = abrirTrabajo();
        QVERIFY(w);
        QListWidget* l = w->Lista(2);
        const auto centro = [l](int fila) { return l->visualItemRect(l->item(fila)).center(); };
        const QString sinSegmento = w->TotalSegmento()->text();
        // A double click delivers two presses, and each toggles, so the row ends unselected and
        // the total is unchanged.
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centro(0));
        QVERIFY(!l->item(0)->isSelected());
        QCOMPARE(w->TotalSegmento()->text(), sinSegmento);
        QTest::mousePress(l->viewport(), Qt::LeftButton, {}, centro(1));
        // Built by hand so the move event carries the held left button while dragging from row 1
        // to row 4.
        QMouseEvent arrastre(QEvent::MouseMove, centro(4), l->viewport()->mapToGlobal(centro(4)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(l->viewport(), &arrastre);
        QTest::mouseRelease(l->viewport(), Qt::LeftButton, {}, centro(4));
        QCOMPARE(l->selectedItems(), QList<QListWidgetItem*>{l->item(1)});
        QCOMPARE(l->currentRow(), 1);
        // Row 1 of list 2 is code 2 of variable 2, and that is the only restriction.
        QCOMPARE(w->TotalSegmento()->text(), Miles(Contar({{2, {2}}})));
    }

    // The whole exercise with the keyboard: categories chosen with Enter and Space (the mark shows
    // on the category they act on), help and back, the screen printed to a PDF, Esc out.
    void todoConElTeclado() {
        AplicarReglasTeclado();
        Segmentar* w = abrirTrabajo();
        QVERIFY(w);
        QVERIFY(EsInamovible(w));
        // Polled because focus reaches the first list only after the window is shown.
        QTRY_COMPARE(QApplication::focusWidget(), w->Lista(1));
        const auto tecla = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
        tecla(Qt::Key_Return);  // Norte
        // Three presses move from row 0 to row 3, Sur, without toggling anything.
        for (int i = 0; i < 3; ++i) tecla(Qt::Key_Down);
        // The mark is drawn round the current category, inside the list, not over the grid's rows.
        QCOMPARE(ControlMarcado(), w->Lista(1));
        const QImage lista = w->Lista(1)->viewport()->grab().toImage();
        const QRect sur = w->Lista(1)->visualItemRect(w->Lista(1)->item(3));
        // Inside Sur's row, the pixel next to its left edge has the mark colour.
        QCOMPARE(lista.pixelColor(sur.left() + 1, sur.center().y()), QColor(255, 220, 0));
        // A few pixels above the row the colour is different, so the mark stays on that one row.
        QVERIFY(lista.pixelColor(sur.left() + 1, sur.top() - 3) != QColor(255, 220, 0));
        tecla(Qt::Key_Return);                                                 // Sur
        QCOMPARE(w->Lista(1)->visualItemRect(w->Lista(1)->item(0)).top(), 0);  // the list never scrolls
        QCOMPARE(w->TotalSegmento()->text(), Miles(Contar({{1, {1, 4}}})));
        tecla(Qt::Key_Tab);
        tecla(Qt::Key_Tab);
        // Two Tabs go from list 1 past list 2 to list 3.
        QCOMPARE(QApplication::focusWidget(), w->Lista(3));
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Space);  // Mujer
        QCOMPARE(w->TotalSegmento()->text(), Miles(Contar({{1, {1, 4}}, {3, {2}}})));
        // Return toggles the current category just as Space does.
        tecla(Qt::Key_Return);  // and unselected again
        QCOMPARE(w->TotalSegmento()->text(), Miles(Contar({{1, {1, 4}}})));

        // Six more Tabs leave the lists and reach the index checkbox.
        for (int i = 0; i < 6; ++i) tecla(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->CasillaIndice());
        tecla(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->BotonAyuda());
        tecla(Qt::Key_Space);
        auto* ayuda = Visible<VentanaAyuda>();
        QVERIFY(ayuda);
        QCOMPARE(ayuda->windowTitle(), QStringLiteral("AYUDA DEL MÓDULO: SEGMENTACIÓN DEL MERCADO"));
        QVERIFY(ayuda->Text1()->toPlainText().startsWith("1. DESCRIPCION DEL PROGRAMA\n\nEste módulo"));
        QTRY_VERIFY(ayuda->isActiveWindow());
        // Escape closes the help window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_VERIFY(!Visible<VentanaAyuda>());
        w->activateWindow();  // the offscreen platform activates no window by itself
        QTRY_VERIFY(w->isActiveWindow());
        // Focus returns to the control that opened the help.
        QCOMPARE(QApplication::focusWidget(), w->BotonAyuda());

        // "&Imprimir" with no printer asks for a PDF file and prints the screen there.
        QTemporaryDir carpeta;
        const QString pdf = carpeta.filePath(QStringLiteral("segmento.pdf"));
        // Collects the texts of any message boxes; the last check expects none.
        Contestador contestador;
        // Queues the PDF path as the answer to the next file dialog.
        Dialogos::SiguienteFichero(pdf);
        tecla(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->BotonImprimir());
        tecla(Qt::Key_Space);
        // The screen was written to the chosen file.
        QVERIFY(QFileInfo(pdf).size() > 0);
        QTRY_COMPARE(QApplication::activeWindow(), w);
        QCOMPARE(QApplication::focusWidget(), w->BotonImprimir());
        QCOMPARE(contestador.Textos(), QStringList());

        // Escape closes the work window and the title screen with it.
        tecla(Qt::Key_Escape);  // "&Salir"
        QTRY_VERIFY(!Visible<Segmentar>());
        QTRY_VERIFY(!Visible<SegIni>());
    }
};

QTEST_MAIN(TestSegmentar)
#include "segmentar_test.moc"
