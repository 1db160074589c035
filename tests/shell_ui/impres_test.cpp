/*
 * Drives the results window, which shows a caller's report and sends it to the clipboard, a
 * printer, a text or CSV file, or a PDF. Impres::Mostrar returns the one open window, FijarTexto
 * and FijarTabla load what is sent, and each button reads it back when clicked. Dialogos::Capturar
 * replaces the real dialogs. SiguienteFichero queues the path the next file dialog answers, while
 * Mensajes, FiltrosPedidos and Impresiones record what was shown, asked for and printed. init
 * turns the simulated printer off, so printing asks for a PDF unless a test calls
 * SimularImpresora.
 */
#include "shell/impres.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/dialogos.h"
#include "shell/moduej.h"

using namespace Qt::StringLiterals;

// The results window: clipboard, printer and file outputs of a caller's report.
class TestImpres : public QObject {
    Q_OBJECT

    const QString informe = u"  AÑO 1 - Trimestre 2\r\nVentas       1.200 €\r\nMárgen\t  25,50 %"_s;
    // Folder for the files and PDFs the tests write; it and its contents are removed when the test
    // object is destroyed.
    QTemporaryDir carpeta;

    // Returns the raw bytes, or an empty array when the file cannot be opened, so a missing file
    // simply fails the comparison.
    static QByteArray Leer(const QString& ruta) {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private slots:
    void initTestCase() { Dialogos::Capturar(); }
    void init() {
        Dialogos::Limpiar();
        Dialogos::SimularImpresora(false);
    }
    void cleanup() {
        // Deleting rather than closing makes the next Impres::Mostrar build a fresh window, so
        // text, table and font size do not carry over between tests.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<Impres*>(w)) delete w;
    }

    void ventanaMaximizadaConElInforme() {
        Impres* w = Impres::Mostrar();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QCOMPARE(w->windowTitle(), u"IMPRESIÓN DE RESULTADOS"_s);
        QVERIFY(w->windowState() & Qt::WindowMaximized);
        // A second Mostrar while the window is open returns that same window.
        QCOMPARE(Impres::Mostrar(), w);
        w->FijarTexto(informe);
        QCOMPARE(w->Texto(), informe);
        // The editor starts at 9 points until FijarTamanoLetra changes it.
        QCOMPARE(w->Text1()->font().pointSize(), 9);
        w->FijarTamanoLetra(10);
        QCOMPARE(w->Text1()->font().pointSize(), 10);
        QVERIFY(!w->Text1()->isReadOnly());
        // The report fills the window above the 495-twip strip of buttons.
        QCOMPARE(w->Text1()->width(), w->width() - 16);
        QCOMPARE(w->Text1()->height(), w->height() - 33 - 26);
        QVERIFY(w->BotonCancelar()->mapTo(w, QPoint()).y() > w->Text1()->geometry().bottom());
    }

    void ficheroEnWindows1252ConCrLf() {
        Impres* w = Impres::Mostrar();
        w->FijarTexto(informe);
        const QString ruta = carpeta.filePath(u"INFORME.TXT"_s);
        // Saving twice to the same path must replace the file, since the bytes read back below
        // hold the report only once.
        for (int vez = 0; vez < 2; ++vez) {
            Dialogos::SiguienteFichero(ruta);
            QTest::mouseClick(w->BotonFichero(), Qt::LeftButton);
        }
        QCOMPARE(Dialogos::FiltrosPedidos(), QStringList(2, u"Texto (*.TXT)|*.TXT"_s));
        QCOMPARE(Dialogos::Mensajes(), QStringList(2, u"Fichero guardado como: "_s + ruta));
        // The report is encoded as the test name says, with its CRLF line ends kept and one more
        // CRLF after the last line.
        const QByteArray esperado =
            "  A\xD1O 1 - Trimestre 2\r\nVentas       1.200 \x80\r\nM\xE1rgen\t  25,50 %\r\n";
        QCOMPARE(Leer(ruta), esperado);
        QVERIFY(w->isVisible());
    }

    // A caller's table goes out as CSV under a ".csv" name; other names, and a report whose caller
    // gave no table, still get the text.
    void ficheroCsvConLaTablaDelLlamador() {
        Impres* w = Impres::Mostrar();
        w->FijarTexto(informe);
        // Each inner list is one row, and the first row is written like any other.
        w->FijarTabla({{"Concepto", "Mi empresa"}, {"Ventas", "1.200"}, {"Margen", "25,50%"}});
        const QString csv = carpeta.filePath(u"informe.CSV"_s), txt = carpeta.filePath(u"informe.TXT"_s);
        Dialogos::SiguienteFichero(csv);
        Dialogos::SiguienteFichero(txt);
        QTest::mouseClick(w->BotonFichero(), Qt::LeftButton);
        QTest::mouseClick(w->BotonFichero(), Qt::LeftButton);
        // A recorded filter is the description, a bar, then the patterns; a table set by the
        // caller adds the CSV choice to the text one.
        QCOMPARE(Dialogos::FiltrosPedidos()[0], u"Texto (*.TXT);;Tabla CSV (*.csv)|*.TXT;*.csv"_s);
        // The CSV holds three leading bytes and then the rows, with cells joined by semicolons and
        // each row ended by CRLF.
        QCOMPARE(Leer(csv), QByteArray("\xEF\xBB\xBF"
                                       "Concepto;Mi empresa\r\nVentas;1.200\r\nMargen;25,50%\r\n"));
        // A .TXT name still gets the text report even when a table is set.
        QVERIFY(Leer(txt).startsWith("  A\xD1O 1"));

        // Setting the text again drops the table: the filter falls back to text only, and even a
        // .csv name receives the text.
        w->FijarTexto(informe);
        Dialogos::SiguienteFichero(csv);
        QTest::mouseClick(w->BotonFichero(), Qt::LeftButton);
        QCOMPARE(Dialogos::FiltrosPedidos().last(), u"Texto (*.TXT)|*.TXT"_s);
        QVERIFY(Leer(csv).startsWith("  A\xD1O 1"));
    }

    void ficheroCanceladoNoDiceNadaYFallidoDicePorQue() {
        Impres* w = Impres::Mostrar();
        w->FijarTexto(informe);
        QTest::mouseClick(w->BotonFichero(), Qt::LeftButton);  // empty queue: cancelled
        QVERIFY(Dialogos::Mensajes().isEmpty());
        // The path's folder does not exist, so the save fails and the message says why, while the
        // window stays open for another try.
        const QString ruta = carpeta.filePath(u"no-existe/INFORME.TXT"_s);
        Dialogos::SiguienteFichero(ruta);
        QTest::mouseClick(w->BotonFichero(), Qt::LeftButton);
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList(u"No se ha podido guardar el fichero "_s + ruta +
                             u". La carpeta no existe. Si ya existía un fichero con ese "
                             u"nombre, no ha cambiado."_s));
        QVERIFY(w->isVisible());
    }

    void portapapeles() {
        Impres* w = Impres::Mostrar();
        w->FijarTexto(informe);
        QTest::mouseClick(w->BotonPortapapeles(), Qt::LeftButton);
        // The clipboard gets the report with CRLF turned into LF, and a hint about pasting in
        // Courier New is shown.
        QCOMPARE(QGuiApplication::clipboard()->text(), QString(informe).replace(u"\r\n"_s, u"\n"_s));
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList{
                     u"Tabla transferida al portapapeles. Para recuperar su contenido sobre un cuadro de "
                     u"texto, pulse el botón derecho del ratón y selecciones 'Pegar'. Utilice tipo de letra "
                     u"Courier New, para conseguir que las columnas de la tabla estén alineadas."_s});
    }

    void impresoraImprimeElTextoEditado() {
        Dialogos::SimularImpresora();
        Impres* w = Impres::Mostrar();
        w->FijarTexto(u"Línea 1\r\nLínea 2"_s);
        w->Text1()->moveCursor(QTextCursor::End);
        // Typing after FijarTexto shows that printing takes the editor's current contents, not the
        // text first set.
        QTest::keyClicks(w->Text1(), u"x"_s);
        QTest::mouseClick(w->BotonImpresora(), Qt::LeftButton);
        const auto impresos = Dialogos::Impresiones();
        QCOMPARE(impresos.size(), 1);
        QCOMPARE(impresos[0].Orientacion, QPageLayout::Portrait);
        QCOMPARE(impresos[0].Lineas, (QStringList{u"Línea 1"_s, u"Línea 2x"_s}));
        // Printing uses Courier New at 10 points, not the editor's 9-point default, and a
        // successful print shows no message.
        QCOMPARE(impresos[0].Fuentes[0].family(), u"Courier New"_s);
        QCOMPARE(impresos[0].Fuentes[0].pointSize(), 10);
        QVERIFY(Dialogos::Mensajes().isEmpty());
    }

    // A table wider than the portrait page turns the page; one wider than the landscape page too
    // prints every line in one smaller size, so its columns stay aligned and on the paper.
    void tablaAnchaEnteraEnLaPagina_data() {
        QTest::addColumn<int>("ancho");
        QTest::addColumn<QPageLayout::Orientation>("orientacion");
        QTest::addColumn<bool>("menor");
        QTest::newRow("cabe vertical") << 80 << QPageLayout::Portrait << false;
        QTest::newRow("cabe apaisada") << 120 << QPageLayout::Landscape << false;
        QTest::newRow("más ancha que la página") << 250 << QPageLayout::Landscape << true;
    }
    void tablaAnchaEnteraEnLaPagina() {
        QFETCH(int, ancho);
        QFETCH(QPageLayout::Orientation, orientacion);
        QFETCH(bool, menor);
        Dialogos::SimularImpresora();
        Impres* w = Impres::Mostrar();
        // A header line over a row of ancho digits; the data expects 250 digits to overflow even
        // the landscape page.
        w->FijarTexto(u"Cabecera\r\n"_s + QString(ancho, u'9'));
        QTest::mouseClick(w->BotonImpresora(), Qt::LeftButton);
        const auto impreso = Dialogos::Impresiones().value(0);
        QCOMPARE(impreso.Orientacion, orientacion);
        // Fuentes holds one font per printed line, here two. Both must be the same font so the
        // columns stay aligned.
        QCOMPARE(impreso.Fuentes.size(), 2);
        QCOMPARE(impreso.Fuentes[0], impreso.Fuentes[1]);
        QCOMPARE(impreso.Fuentes[0].pointSizeF() < 10, menor);
    }

    void informeLargoSeReparteEnPaginas() {
        Dialogos::SimularImpresora();
        Impres* w = Impres::Mostrar();
        QStringList lineas;
        for (int i = 1; i <= 150; ++i) lineas << QString::number(i);
        w->FijarTexto(lineas.join(u"\r\n"_s));
        QTest::mouseClick(w->BotonImpresora(), Qt::LeftButton);
        const QStringList impresas = Dialogos::Impresiones().value(0).Lineas;
        // Page breaks appear in Lineas as lone form-feed entries, so the list holds the 150 lines
        // plus one entry per break.
        const qsizetype saltos = impresas.count(u"\f"_s);
        QVERIFY(saltos >= 1);
        QCOMPARE(impresas.size(), 150 + saltos);
        QStringList sinSaltos = impresas;
        sinSaltos.removeAll(u"\f"_s);
        QCOMPARE(sinSaltos, lineas);
    }

    // On paper every page starts at the same place: 900 twips (45 pt) right of and 700 twips (35 pt)
    // below the corner of the printable area.
    void cadaPaginaConservaLosMargenes() {
        Impres* w = Impres::Mostrar();
        QStringList lineas;
        for (int i = 1; i <= 150; ++i) lineas << u"Línea %1"_s.arg(i);
        w->FijarTexto(lineas.join(u"\r\n"_s));
        const QString pdf = carpeta.filePath(u"largo.pdf"_s);
        Dialogos::SiguienteFichero(pdf);
        QTest::mouseClick(w->BotonImpresora(), Qt::LeftButton);

        QProcess pdftotext;
        pdftotext.start(u"pdftotext"_s, {u"-bbox"_s, pdf, u"-"_s});
        QVERIFY(pdftotext.waitForFinished());
        const QString cajas = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QPrinter hoja(QPrinter::HighResolution);
        hoja.setOutputFormat(QPrinter::PdfFormat);
        hoja.setPageLayout(PaginaPdf(QPageLayout::Portrait));
        // The corner, in points, of the printable area of a portrait PDF page; pdftotext's word
        // boxes are compared against it.
        const QPointF esquina = hoja.pageRect(QPrinter::Point).topLeft();
        // pdftotext -bbox prints each page as a page element holding word boxes. Splitting on the
        // tag and dropping the text before the first one gives one string per page.
        const QStringList paginas = cajas.split(u"<page "_s).mid(1);
        QVERIFY(paginas.size() >= 2);
        const QRegularExpression palabra(QStringLiteral(R"x(<word xMin="([\d.]+)" yMin="([\d.]+)")x"));
        int impresas = 0;
        for (const QString& pagina : paginas) {
            const QRegularExpressionMatch primera = palabra.match(pagina);
            QVERIFY(primera.hasMatch());
            // The first word's box must start within half a point of the expected offset from the
            // corner.
            QVERIFY(qAbs(primera.captured(1).toDouble() - (esquina.x() + 45)) < 0.5);
            QVERIFY(qAbs(primera.captured(2).toDouble() - (esquina.y() + 35)) < 0.5);
            // Counting the word Línea over all pages checks that 150 lines reached the paper in
            // all.
            impresas += pagina.count(u">Línea</word>"_s);
        }
        QCOMPARE(impresas, 150);
    }

    // The simulator's report, 70 lines and a last line end, fits one page of the PDF.
    void setentaLineasCabenEnUnaPagina() {
        Impres* w = Impres::Mostrar();
        w->FijarTamanoLetra(10);
        QStringList lineas;
        // 69 lines of 83 dashes and a last line of 83 underscores, joined by CRLF with one more
        // CRLF at the end.
        for (int i = 1; i <= 70; ++i) lineas << QString(83, i == 70 ? u'_' : u'-');
        w->FijarTexto(lineas.join(u"\r\n"_s) + u"\r\n"_s);
        Dialogos::SiguienteFichero(carpeta.filePath(u"setenta.pdf"_s));
        QTest::mouseClick(w->BotonImpresora(), Qt::LeftButton);
        // The trailing line end adds no empty line and no page break: Lineas equals the 70 lines
        // exactly.
        QCOMPARE(Dialogos::Impresiones().value(0).Lineas, lineas);
    }

    void sinImpresoraVaAlPdfQueSeNombra() {
        Impres* w = Impres::Mostrar();
        w->FijarTexto(informe);
        const QString pdf = carpeta.filePath(u"informe.pdf"_s);
        Dialogos::SiguienteFichero(pdf);
        QTest::mouseClick(w->BotonImpresora(), Qt::LeftButton);
        // Without a printer, the only filter asked for is the PDF one, and the named file then
        // holds the report as text that pdftotext can read.
        QCOMPARE(Dialogos::FiltrosPedidos(), QStringList{u"Documento PDF  (*.pdf) |*.pdf"_s});
        QProcess pdftotext;
        pdftotext.start(u"pdftotext"_s, {u"-layout"_s, pdf, u"-"_s});
        QVERIFY(pdftotext.waitForFinished());
        const QString leido = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(leido.contains(u"AÑO 1 - Trimestre 2"_s), qPrintable(leido));
        QVERIFY(leido.contains(u"Ventas       1.200 €"_s));
        // Cancelling the PDF name prints nothing.
        QTest::mouseClick(w->BotonImpresora(), Qt::LeftButton);
        QCOMPARE(Dialogos::Impresiones().size(), 1);
    }

    void cancelarYEscCierran() {
        QPointer<Impres> w = Impres::Mostrar();
        // QPointer turns null once the window is destroyed, so Cancel must delete the window
        // rather than only hide it.
        QTest::mouseClick(w->BotonCancelar(), Qt::LeftButton);
        QTRY_VERIFY(!w);
        w = Impres::Mostrar();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        // Esc pressed in the editor destroys the window the same way.
        QTest::keyClick(w->Text1(), Qt::Key_Escape);
        QTRY_VERIFY(!w);
    }
};

QTEST_MAIN(TestImpres)
#include "impres_test.moc"
