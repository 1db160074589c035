/*
 * Tests the shared window helpers on bare widgets: the banded gradient, centring, proportional
 * resizing, window-wide Enter and Esc, and printing the screen. Dialogos::Capturar replaces the
 * real dialogs and printer, so printed pages are read back from Impresiones and file answers are
 * queued with SiguienteFichero. init turns the simulated printer off. A test that wants a printer
 * calls SimularImpresora; otherwise printing asks for a PDF. Positions and sizes assume a 1024x768
 * screen.
 */
#include "shell/moduej.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include "shell/dialogos.h"

// The window helpers: gradient, centring, proportional resizing, window keys, screen print.
class TestModuej : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Dialogos::Capturar(); }
    void init() {
        Dialogos::Limpiar();
        Dialogos::SimularImpresora(false);
    }

    void bandasSegunAltoDePantalla_data() {
        QTest::addColumn<QSize>("pantalla");
        QTest::addColumn<int>("alto");
        QTest::addColumn<int>("bandas");
        // Each row gives a band height in pixels and a band count. Bands start at 0 and at every
        // multiple of the height up to the screen height. For example, 768 rows in 12-pixel bands
        // start at 0 through 768, giving 65 bands, while 1080 rows in 17-pixel bands stop at 1071,
        // giving 64.
        QTest::newRow("1024x768") << QSize(1024, 768) << 12 << 65;
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 16 << 65;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 17 << 64;
        QTest::newRow("800x600") << QSize(800, 600) << 10 << 61;
    }
    void bandasSegunAltoDePantalla() {
        QFETCH(QSize, pantalla);
        QFETCH(int, alto);
        QFETCH(int, bandas);
        // Factors 1, 1, 1 keep the three channels equal, so the first band is grey 10, 10, 10.
        const auto b = CalcularDegradado(pantalla, 1, 1, 1);
        QCOMPARE(b.size(), bandas);
        // Each box runs from e - 2 to e + c + 3 and spans the screen width in twips.
        QCOMPARE(b[1].Arriba, alto - 2);
        QCOMPARE(b[1].Abajo, 2 * alto + 3);
        QCOMPARE(b[0].Izquierda, -2);
        QCOMPARE(b[0].Derecha, pantalla.width() * 15 + 2);
        QCOMPARE(b.first().Color, QColor(10, 10, 10));
    }

    void intensidadesEn1024x768() {
        // Factor 0 keeps red off, and blue rises twice as fast as green. The top band is 10 and
        // 20, the middle band at row 384 is 132 with blue capped at 255, and the bottom band has
        // both at 255.
        const auto b = CalcularDegradado(QSize(1024, 768), 0, 1, 2);
        QCOMPARE(b.first().Color, QColor(0, 10, 20));
        QCOMPARE(b[32].Arriba, 384 - 2);
        QCOMPARE(b[32].Color, QColor(0, 132, 255));
        QCOMPARE(b.last().Arriba, 768 - 2);
        QCOMPARE(b.last().Color, QColor(0, 255, 255));
    }

    void degradadoPintadoDetrasDeLosControles() {
        QWidget ventana;
        ventana.resize(1024, 768);
        auto* etiqueta = new QLabel(QStringLiteral("Talvera"), &ventana);
        etiqueta->setGeometry(0, 0, 100, 20);
        etiqueta->setAutoFillBackground(true);
        PintarDegradado(&ventana, 0, 1, 2);
        const QImage imagen = ventana.grab().toImage();
        // Point (500, 390) lies in the middle band, which starts at row 384, and (500, 767) lies
        // in the last band. Point (50, 10) is under the label, which paints its own background
        // over the gradient.
        QCOMPARE(imagen.pixelColor(500, 390), QColor(0, 132, 255));
        QCOMPARE(imagen.pixelColor(500, 767), QColor(0, 255, 255));
        QCOMPARE(imagen.pixelColor(50, 10), etiqueta->palette().color(QPalette::Window));
        // A second call replaces the bands.
        PintarDegradado(&ventana, 1, 0, 0);
        // Red-only factors give the middle band a red of 132.
        QCOMPARE(ventana.grab().toImage().pixelColor(500, 390), QColor(132, 0, 0));
    }

    void centrarFormulario_data() {
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<QPoint>("posicion");
        // Each position is half the free space: (1024 - 640) / 2 = 192 and (768 - 480) / 2 = 144.
        // A window larger than the screen gets negative offsets, such as (1024 - 1224) / 2 = -100.
        QTest::newRow("9600x7200 twips") << QSize(640, 480) << QPoint(192, 144);
        QTest::newRow("pantalla completa") << QSize(1024, 768) << QPoint(0, 0);
        QTest::newRow("mayor que la pantalla") << QSize(1224, 868) << QPoint(-100, -50);
    }
    void centrarFormulario() {
        QFETCH(QSize, tamano);
        QFETCH(QPoint, posicion);
        // Frameless, so pos() and the window's content coincide.
        QWidget ventana(nullptr, Qt::FramelessWindowHint);
        ventana.resize(tamano);
        CentrarFormulario(&ventana);
        QCOMPARE(ventana.pos(), posicion);
    }

    void redimensionadorEscalaControlesYLetras() {
        QWidget ventana;
        ventana.resize(640, 480);
        auto* marco = new QWidget(&ventana);
        marco->setGeometry(100, 100, 300, 200);
        auto* boton = new QPushButton(QStringLiteral("Salir"), marco);
        boton->setGeometry(10, 20, 80, 25);
        boton->setFont(QFont(QStringLiteral("Arial"), 10));
        auto* cuenta = new QSpinBox(&ventana);
        cuenta->setGeometry(400, 50, 100, 30);
        // The resizer is parented to the window and needs no other reference; it acts on the
        // window's later resizes.
        new Redimensionador(&ventana);
        ventana.show();

        // Going from 640 to 1024 is a factor of 1.6. The frame at (100, 100, 300, 200) becomes
        // (160, 160, 480, 320), the button scales within the frame, and its 10-point font becomes
        // 16.
        ventana.resize(1024, 768);
        QCOMPARE(marco->geometry(), QRect(160, 160, 480, 320));
        QCOMPARE(boton->geometry(), QRect(16, 32, 128, 40));
        QCOMPARE(boton->font().pointSizeF(), 16.0);
        QCOMPARE(cuenta->geometry(), QRect(640, 80, 160, 48));
        // The spin box's own editor is left to the spin box.
        QVERIFY(cuenta->findChild<QLineEdit*>()->width() < cuenta->width());

        // Going back must restore the starting geometry and font exactly, with no rounding drift
        // from the trip through 1.6.
        ventana.resize(640, 480);
        QCOMPARE(boton->geometry(), QRect(10, 20, 80, 25));
        QCOMPARE(boton->font().pointSizeF(), 10.0);
    }

    void teclasVentana() {
        QWidget ventana;
        auto* aceptar = new QPushButton(QStringLiteral("Aceptar"), &ventana);
        auto* otro = new QPushButton(QStringLiteral("Otro"), &ventana);
        auto* salir = new QPushButton(QStringLiteral("Salir"), &ventana);
        auto* campo = new QLineEdit(&ventana);
        // Enter is bound to aceptar and Esc to salir for the whole window.
        TeclasVentana(&ventana, aceptar, salir);
        QSignalSpy aceptado(aceptar, &QPushButton::clicked), otroPulsado(otro, &QPushButton::clicked),
            salido(salir, &QPushButton::clicked);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));

        campo->setFocus();
        // Enter and Esc pressed in a line edit reach the window's buttons.
        QTest::keyClick(campo, Qt::Key_Return);
        QTest::keyClick(campo, Qt::Key_Escape);
        QCOMPARE(aceptado.count(), 1);
        QCOMPARE(salido.count(), 1);
        // A focused button takes Enter itself.
        otro->setFocus();
        QTest::keyClick(otro, Qt::Key_Return);
        QCOMPARE(otroPulsado.count(), 1);
        QCOMPARE(aceptado.count(), 1);
        // A disabled cancel button ignores Esc.
        salir->setEnabled(false);
        QTest::keyClick(campo, Qt::Key_Escape);
        QCOMPARE(salido.count(), 1);
    }

    void imprimirPantallaEnHorizontalSegunLaVentana() {
        Dialogos::SimularImpresora();
        QWidget ventana(nullptr, Qt::FramelessWindowHint);
        // A 640x480 window centred on the 1024x768 screen.
        ventana.setGeometry(192, 144, 640, 480);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        ImprimirPantalla(&ventana);
        const auto impresos = Dialogos::Impresiones();
        QCOMPARE(impresos.size(), 1);
        const auto& hoja = impresos.first();
        QCOMPARE(hoja.Orientacion, QPageLayout::Landscape);
        QCOMPARE(hoja.Imagenes.size(), 1);
        // The printed image and the clipboard copy are both 1024x768, although the window is
        // 640x480.
        QCOMPARE(hoja.Imagenes.first().size(), QSize(1024, 768));
        QCOMPARE(QGuiApplication::clipboard()->image().size(), QSize(1024, 768));

        Documento pagina(nullptr, QPageLayout::Landscape);
        // The image is centred on the landscape page as a 9600x7200-twip block, which is the
        // window's 640x480 pixels at 15 twips each.
        const QPoint esperada((pagina.AnchoTwips() - 9600) / 2, (pagina.AltoTwips() - 7200) / 2);
        QCOMPARE(hoja.PosicionesImagenes.first(), esperada);
    }

    void imprimirPantallaSinImpresoraVaAUnPdf() {
        QTemporaryDir carpeta;
        QWidget ventana;
        ventana.resize(640, 480);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));

        ImprimirPantalla(&ventana);  // the PDF dialog is cancelled: nothing printed
        QCOMPARE(Dialogos::FiltrosPedidos(), QStringList{FiltroPdf});
        QVERIFY(Dialogos::Impresiones().isEmpty());

        const QString pdf = carpeta.filePath(QStringLiteral("pantalla.pdf"));
        Dialogos::SiguienteFichero(pdf);
        ImprimirPantalla(&ventana);
        QCOMPARE(Dialogos::Impresiones().size(), 1);
        QFile fichero(pdf);
        QVERIFY(fichero.open(QIODevice::ReadOnly));
        // A PDF file begins with the %PDF- signature.
        QVERIFY(fichero.read(5) == "%PDF-");
        // The page is landscape on paper, not only in the recorded document.
        QProcess pdfinfo;
        pdfinfo.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(pdfinfo.waitForFinished());
        const QRegularExpressionMatch tamano =
            QRegularExpression(QStringLiteral(R"(Page size:\s+([\d.]+) x ([\d.]+))"))
                .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
        QVERIFY(tamano.hasMatch());
        // pdfinfo reports width x height in points, and a landscape page has the larger width.
        QVERIFY(tamano.captured(1).toDouble() > tamano.captured(2).toDouble());
    }

    void imprimirPantallaReducidaVuelveALaPantalla() {
        Dialogos::SimularImpresora();
        QWidget ventana(nullptr, Qt::FramelessWindowHint);
        auto* boton = new QPushButton(&ventana);
        ventana.resize(640, 480);
        boton->setGeometry(320, 240, 64, 24);
        new Redimensionador(&ventana);
        PantallaCompleta(&ventana);
        ventana.show();
        QVERIFY(QTest::qWaitForWindowExposed(&ventana));
        ImprimirPantallaReducida(&ventana);
        QCOMPARE(Dialogos::Impresiones().size(), 1);
        // After the reduced print the window is back at full screen, with the button scaled by
        // 1.6. 320 x 1.6 = 512, 64 x 1.6 = 102.4 gives 102, and 24 x 1.6 = 38.4 gives 38.
        QCOMPARE(ventana.geometry(), QRect(0, 0, 1024, 768));
        QCOMPARE(boton->geometry(), QRect(512, 384, 102, 38));
    }
};

QTEST_MAIN(TestModuej)
#include "moduej_test.moc"
