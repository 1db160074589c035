// "Exportar…" in the windows with a graph or a map: the picture keeps the area's shape and the
// table comes back from a CSV reader with the numbers the window shows.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

#include "breakeven/puntomue.h"
#include "comun/lector_csv.h"
#include "comun/ventanas_prueba.h"
#include "demand/analdem2.h"
#include "positioning/posici_2.h"
#include "positioning/posicion.h"
#include "shell/lienzo.h"
#include "shell/rejilla.h"

using namespace Qt::StringLiterals;

namespace {

// Returns empty bytes when the file cannot be opened, so a missing export fails the later checks
// instead of reading stale data.
QByteArray Leer(const QString& ruta) {
    QFile f(ruta);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The rows of a grid as the window shows them (texts on one line).
std::vector<std::vector<std::string>> Celdas(const Rejilla* g) {
    std::vector<std::vector<std::string>> filas;
    for (int f = 0; f < g->Filas(); ++f) {
        filas.emplace_back();
        for (int c = 0; c < g->Columnas(); ++c)
            filas.back().push_back(g->Texto(f, c).simplified().toStdString());
    }
    return filas;
}

}  // namespace

class TestExportarVentanas : public QObject {
    Q_OBJECT
    QTemporaryDir carpeta;

    // Presses the window's "Exportar…" with `nombre` typed in the dialog; returns the file's bytes.
    QByteArray Exportar(QWidget* w, const QString& nombre) {
        // With no visible "exportar" button it returns empty bytes, so the caller's check fails.
        auto* boton = w->findChild<QPushButton*>(u"exportar"_s);
        if (!boton || !boton->isVisible()) return {};
        const QString ruta = carpeta.filePath(nombre);
        // Removing the file first keeps a repeated export, such as the two "d.svg" calls, from
        // reading what an earlier call wrote.
        QFile::remove(ruta);
        // The captured dialog must be given the path before the click, because the click opens the
        // save dialog that consumes it.
        Dialogos::SiguienteFichero(ruta);
        boton->click();
        return Leer(ruta);
    }
    static void MismaForma(const QByteArray& svg, const QWidget* area) {
        QSvgRenderer lector(svg);
        QVERIFY(lector.isValid());
        // The SVG's viewBox must equal the widget's size, so the picture keeps the area's shape.
        QCOMPARE(lector.viewBoxF().size(), QSizeF(area->size()));
    }

private slots:
    // Dialogs are captured before each test and every window is deleted after it, so no test sees
    // another's windows or answers.
    void init() { CapturarDialogos(); }
    void cleanup() { BorrarVentanas(); }

    void puntoMuertoGraficaYTabla() {
        QPointer<PUNTOMUE> w = new PUNTOMUE;
        w->show();
        const char* valores[] = {"10", "6", "1000"};
        // The three fields get 10, 6 and 1000 before "Calcular".
        for (int k = 0; k < 3; ++k) w->Text1(k)->setText(QString::fromLatin1(valores[k]));
        QTest::mouseClick(w->BotonCalcular(), Qt::LeftButton);
        MismaForma(Exportar(w, u"pm.svg"_s), w->Picture1());
        const auto filas = LeerCsv(Exportar(w, u"pm.csv"_s).toStdString());
        QCOMPARE(filas, Celdas(w->Grid1()));
        QCOMPARE(filas[0], (std::vector<std::string>{"Cantidad", "Ingresos", "Ctes. variables",
                                                     "Costes totales", "Beneficios"}));
        // These figures fit the inputs: 250 × 10 = 2.500 and 250 × 6 = 1.500, then 1.500 + 1.000 =
        // 2.500 in total, leaving 0.
        QCOMPARE(filas[5], (std::vector<std::string>{"250", "2.500", "1.500", "2.500", "0"}));
    }

    void demandaGraficaVisibleYObservaciones() {
        QPointer<ANALDEM2> w = new ANALDEM2;
        w->show();
        Dialogos::SiguienteFichero(QStringLiteral(TALVERA_DATOS_TEST "/demand/lineal.dda"));
        QTest::mouseClick(w->BotonAbrir(), Qt::LeftButton);
        QTest::mouseClick(w->BotonActualizar(), Qt::LeftButton);
        MismaForma(Exportar(w, u"d.svg"_s), w->Picture1());
        // The graph's first text must appear in the SVG as UTF-8 bytes, not only as drawn shapes.
        QVERIFY(Exportar(w, u"d.svg"_s).contains(w->Picture1()->Textos().first().toUtf8()));
        QCOMPARE(LeerCsv(Exportar(w, u"d.csv"_s).toStdString()), Celdas(w->Tabla()));
    }

    void posicionamientoMapaValoracionesYCoordenadas() {
        AbrirPosicionamiento();
        POSICION* t = Visible<POSICION>();
        QVERIFY(t);
        t->Option1(0)->setChecked(true);  // the demonstration
        QTest::mouseClick(t->BotonContinuar(), Qt::LeftButton);
        POSICI_2* w = Activa<POSICI_2>();
        QVERIFY(w);
        QTest::mouseClick(w->BotonObtenerMapa(), Qt::LeftButton);
        MismaForma(Exportar(w, u"mapa.svg"_s), w->Picture2());
        auto esperadas = Celdas(w->Grid1());
        // A row holding one empty cell is what the CSV reader is expected to return for the blank
        // line.
        esperadas.emplace_back(1, "");  // the blank row between the two tables
        for (const auto& fila : Celdas(w->Grid2())) esperadas.push_back(fila);
        QCOMPARE(LeerCsv(Exportar(w, u"pos.csv"_s).toStdString()), esperadas);
    }
};

QTEST_MAIN(TestExportarVentanas)
#include "exportar_ventanas_test.moc"
