/*
 * Qt Test suite for exporting graphs and tables. Each test builds a Grafica (a Lienzo with drawn
 * shapes and a child label) and passes it to ImagenExportada or BotonExportar. PNG output is
 * checked against a grab of the area on screen, SVG with QSvgRenderer, and PDF through the pdfinfo
 * and pdftotext command-line tools. For the button, Dialogos captures the messages and filters
 * that were asked for and supplies the file name. init clears what was recorded, so each test only
 * sees its own dialogs.
 */
#include "shell/exportar.h"

#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "comun/lector_csv.h"
#include "shell/dialogos.h"
#include "shell/lienzo.h"

using namespace Qt::StringLiterals;

namespace {

// A graph as the exercises draw one: a yellow area with a filled box, a line and a text in its
// display list, and a caption that is a child label over it.
struct Grafica {
    Lienzo area;
    // The label is a child of the area, so the area deletes it.
    QLabel* rotulo = new QLabel(u"CANTIDAD"_s, &area);
    Grafica() {
        // 300 by 180 pixels, the size the PNG and SVG checks expect.
        area.resize(300, 180);
        area.FijarColorFondo(QColor(255, 255, 192));
        area.CajaRellena(300, 300, 1500, 1200, Qt::blue);
        area.Linea(0, 2600, 4500, 0, Qt::red);
        area.Escribir(2250, 1500, u"Ingresos totales"_s);
        rotulo->setGeometry(200, 150, 90, 20);
        area.show();
    }
};

QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    // Returns empty when the file cannot be opened, so a startsWith check fails.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a poppler tool and returns what it prints.
QString Poppler(const QString& programa, const QStringList& args) {
    QProcess p;
    p.start(programa, args);
    // Waits up to Qt's default timeout. If the tool is missing the output is empty and the checks
    // on it fail.
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class TestExportar : public QObject {
    Q_OBJECT
    QTemporaryDir carpeta;

private slots:
    void init() {
        Dialogos::Capturar();
        Dialogos::Limpiar();
    }

    // The PNG is the window's own painting at twice its size: scaled back down it matches a grab
    // of the area on screen, child label included.
    void pngEsElDibujoDePantallaAlDoble() {
        Grafica g;
        QImage png;
        QVERIFY(png.loadFromData(ImagenExportada(&g.area, u"png"_s), "PNG"));
        // Twice the on-screen size in each direction.
        QCOMPARE(png.size(), QSize(600, 360));
        // Both images are converted to RGB32 so pixel colours are compared in the same format.
        const QImage pantalla = g.area.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage reducida = png.scaled(300, 180, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        // Solid areas are the same colour; edges and text differ only by antialiasing.
        for (QPoint p : {QPoint(5, 5), QPoint(40, 40), QPoint(295, 5)})
            QCOMPARE(reducida.pixelColor(p), pantalla.pixelColor(p));
        qint64 diferencia = 0;
        for (int y = 0; y < 180; ++y)
            for (int x = 0; x < 300; ++x) {
                const QColor a = reducida.pixelColor(x, y), b = pantalla.pixelColor(x, y);
                diferencia +=
                    qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
            }
        // The summed channel difference, averaged per pixel, must stay below 6.
        QVERIFY2(diferencia / (300 * 180) < 6, qPrintable(QString::number(diferencia / (300 * 180))));
        // The child label is painted too: its black text shows over the yellow.
        int oscuros = 0;
        for (int y = 150; y < 170; ++y)
            for (int x = 200; x < 290; ++x) oscuros += png.pixelColor(2 * x, 2 * y).lightness() < 100;
        QVERIFY(oscuros > 20);
    }

    void svgYPdfSeLeenYConservanLaProporcion() {
        Grafica g;
        QSvgRenderer svg(ImagenExportada(&g.area, u"svg"_s));
        QVERIFY(svg.isValid());
        // The view box keeps the widget's size in pixels.
        QCOMPARE(svg.viewBoxF().size(), QSizeF(300, 180));
        const QByteArray textoSvg = ImagenExportada(&g.area, u"svg"_s);
        QVERIFY(textoSvg.contains("Ingresos totales"));
        QVERIFY(textoSvg.contains("CANTIDAD"));

        const QString pdf = carpeta.filePath(u"g.pdf"_s);
        QFile f(pdf);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(ImagenExportada(&g.area, u"pdf"_s));
        f.close();
        const auto tamano = QRegularExpression(u"Page size:\\s+([0-9.]+) x ([0-9.]+) pts"_s)
                                .match(Poppler(u"pdfinfo"_s, {pdf}));
        QVERIFY(tamano.hasMatch());
        // The page's width over its height must be within 0.01 of 300/180.
        QVERIFY(qAbs(tamano.captured(1).toDouble() / tamano.captured(2).toDouble() - 300.0 / 180) < 0.01);
        const QString texto = Poppler(u"pdftotext"_s, {pdf, u"-"_s});
        QVERIFY(texto.contains(u"Ingresos totales"_s));
        QVERIFY(texto.contains(u"CANTIDAD"_s));

        // An unknown format gives empty output.
        QVERIFY(ImagenExportada(&g.area, u"bmp"_s).isEmpty());
    }

    // "Exportar…" picks the output by the extension typed in the "Guardar como" dialog.
    void elBotonGuardaSegunLaExtension_data() {
        QTest::addColumn<QString>("nombre");
        QTest::addColumn<QByteArray>("inicio");
        QTest::newRow("png") << u"g.png"_s << QByteArray("\x89PNG");
        // An upper-case extension is accepted.
        QTest::newRow("svg") << u"g.SVG"_s << QByteArray("<?xml");
        QTest::newRow("pdf") << u"g.pdf"_s << QByteArray("%PDF");
        QTest::newRow("csv") << u"t.csv"_s << QByteArray("\xEF\xBB\xBFPrecio;Cantidad\r\n12,5;1.000\r\n");
        // The TXT output is the aligned text table; its bytes here are plain ASCII.
        QTest::newRow("txt en Windows-1252")
            << u"t.txt"_s << QByteArray("Precio  Cantidad\r\n12,5    1.000\r\n");
    }
    void elBotonGuardaSegunLaExtension() {
        QFETCH(QString, nombre);
        QFETCH(QByteArray, inicio);
        Grafica g;
        QWidget ventana;
        // The first provider gives the widget to draw and the second gives the table rows.
        QPushButton* boton =
            BotonExportar(&ventana, {[&g] { return &g.area; },
                                     [] {
                                         return FilasTabla{{"Precio", "Cantidad"}, {"12,5", "1.000"}};
                                     }});
        QCOMPARE(boton->text(), u"E&xportar…"_s);
        const QString ruta = carpeta.filePath(nombre);
        Dialogos::SiguienteFichero(ruta);
        boton->click();
        QCOMPARE(
            Dialogos::FiltrosPedidos(),
            QStringList(u"Imagen o tabla  (*.png *.svg *.pdf *.csv *.txt) |*.png;*.svg;*.pdf;*.csv;*.txt"_s));
        QVERIFY(Leer(ruta).startsWith(inicio));
        QCOMPARE(Dialogos::Mensajes(), QStringList(u"Fichero guardado como: "_s + ruta));
    }

    void unaExtensionAjenaOCancelarNoGuardanNada() {
        QWidget ventana;
        // Without a graph provider, only the table extensions are offered.
        QPushButton* boton = BotonExportar(&ventana, {{}, [] { return FilasTabla{{"a"}}; }});
        Dialogos::SiguienteFichero(carpeta.filePath(u"t.png"_s));
        boton->click();
        QCOMPARE(Dialogos::FiltrosPedidos(), QStringList(u"Tabla  (*.csv *.txt) |*.csv;*.txt"_s));
        QCOMPARE(Dialogos::Mensajes(),
                 QStringList(u"Indique el tipo de fichero con su extensión: .csv, .txt"_s));
        // The rejected .png is not written.
        QVERIFY(!QFile::exists(carpeta.filePath(u"t.png"_s)));
        Dialogos::Limpiar();
        // No file name is queued, so the dialog counts as cancelled and no message appears.
        boton->click();  // cancelled
        QVERIFY(Dialogos::Mensajes().isEmpty());
    }
};

QTEST_MAIN(TestExportar)
#include "exportar_test.moc"
