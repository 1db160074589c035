#include "shell/teclado.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>

#include "breakeven/puntomue.h"
#include "comun/ventanas_prueba.h"
#include "demand/analdem2.h"
#include "glossary/glosario_ventana.h"
#include "media_plan/medplan1.h"
#include "positioning/posicion.h"
#include "quiz/banco_preguntas.h"
#include "quiz/mktest.h"
#include "quiz/mktest0.h"
#include "sample_size/tmuestra.h"
#include "shell/dialogos.h"
#include "shell/frmdocument.h"
#include "shell/frmsplash.h"
#include "shell/impres.h"
#include "shell/inamovible.h"
#include "shell/lienzo.h"
#include "shell/menu.h"
#include "shell/rejilla.h"
#include "shell/rutas.h"
#include "shell/spin.h"
#include "shell/ventana_ayuda.h"
#include "simulator/rva03_1.h"
#include "transport/transp1.h"
#include "transport/transp2.h"

namespace {

// A control the student operates: what the keyboard must reach and a screen reader must name.
// Scroll bars of a scrolled area belong to the area; read-only boxes only show results.
bool EsControl(QWidget* w) {
    if (auto* caja = qobject_cast<QLineEdit*>(w)) return !caja->isReadOnly();
    if (auto* texto = qobject_cast<QPlainTextEdit*>(w)) return !texto->isReadOnly();
    if (qobject_cast<QScrollBar*>(w)) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(p)) return false;
        return true;
    }
    if (qobject_cast<QAbstractButton*>(w)) return !qobject_cast<Spin*>(w->parentWidget());
    return qobject_cast<QAbstractItemView*>(w) || qobject_cast<Spin*>(w) || qobject_cast<Lienzo*>(w);
}

QString NombreAccesible(QWidget* w) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(QAccessible::Name).trimmed() : QString();
}

// Qt makes only one option button of an exclusive group a Tab stop; the arrows move inside it.
bool ParadaDeTab(QWidget* w) {
    auto* opcion = qobject_cast<QRadioButton*>(w);
    if (!opcion || !opcion->autoExclusive()) return w->focusPolicy() & Qt::TabFocus;
    for (QRadioButton* otra : w->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
        if (otra->autoExclusive() && (otra->focusPolicy() & Qt::TabFocus)) return true;
    return false;
}

// The visible controls of the window that are no Tab stop or have no accessible name.
QStringList Faltas(QWidget* ventana) {
    QStringList faltas;
    for (QWidget* w : ventana->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(ventana) || !EsControl(w)) continue;
        const QString quien = QString::fromLatin1(w->metaObject()->className()) + u' ' + NombreAccesible(w);
        if (!ParadaDeTab(w)) faltas << quien + QStringLiteral(": no es una parada de Tab");
        if (NombreAccesible(w).isEmpty()) faltas << quien + QStringLiteral(": sin nombre accesible");
    }
    return faltas;
}

void EscribirBanco() {
    RegistroCapitulo r;
    for (int q = 1; q <= 10; ++q) {
        r.Pregunta[q - 1] = "Pregunta " + std::to_string(q);
        for (int a = 1; a <= 4; ++a) r.Respuesta[IndiceRespuesta(q, a)] = "Respuesta " + std::to_string(a);
        r.Correcta[q - 1] = 1;
    }
    std::ofstream(RutaDatos(QStringLiteral("MKTEST.DAT")).toStdString(), std::ios::binary)
        << CodificarCapitulo(r);
}

}  // namespace

class TestTeclado : public QObject {
    Q_OBJECT

private:
    // Each window as the student meets it, shown and active.
    // As the menu opens them: a window closed is deleted (some leave that to their opener).
    QWidget* mostrar(QWidget* ventana) {
        ventana->setAttribute(Qt::WA_DeleteOnClose);
        ventana->show();
        ventana->activateWindow();
        return QTest::qWaitForWindowActive(ventana) ? ventana : nullptr;
    }

private slots:
    void initTestCase() {
        AplicarReglasTeclado();
        RegistrarOpcionInicio(2, AbrirGlosario);
        Dialogos::Capturar();
        EscribirBanco();
    }
    void cleanup() {
        for (QWidget* w : QApplication::topLevelWidgets()) w->close();
        QTest::qWait(1);
    }

    void cadaControlEsParadaDeTabConNombre_data() {
        QTest::addColumn<std::function<QWidget*()>>("abrir");
        QTest::newRow("inicio") << std::function<QWidget*()>([] { return new frmSplash; });
        QTest::newRow("menú") << std::function<QWidget*()>([] { return frmDocument::Mostrar(); });
        QTest::newRow("ayuda") << std::function<QWidget*()>(
            [] { return new VentanaAyuda(nullptr, QStringLiteral("AYUDA"), QStringLiteral("Texto")); });
        QTest::newRow("impresión") << std::function<QWidget*()>([] { return Impres::Mostrar(); });
        QTest::newRow("demanda") << std::function<QWidget*()>([] { return new ANALDEM2; });
        QTest::newRow("muestra") << std::function<QWidget*()>([] { return new Tmuestra; });
        QTest::newRow("punto muerto") << std::function<QWidget*()>([] { return new PUNTOMUE; });
        QTest::newRow("sensibilidad") << std::function<QWidget*()>([] {
            auto* w = new PUNTOMUE;
            for (auto [k, v] : {std::pair{0, "100"}, {1, "60"}, {2, "20000"}}) w->Text1(k)->setText(v);
            w->BotonCalcular()->click();
            w->BotonSensibilidad()->click();
            return w;
        });
        QTest::newRow("transporte") << std::function<QWidget*()>([] { return new TRANSP1; });
        QTest::newRow("transporte, caso") << std::function<QWidget*()>([] { return new TRANSP2(false); });
        QTest::newRow("capítulos") << std::function<QWidget*()>([] { return new Mktest0; });
        QTest::newRow("preguntas") << std::function<QWidget*()>([] {
            auto* capitulos = new Mktest0;
            capitulos->Lista()->setCurrentRow(0);
            return Mktest::Abrir(capitulos);
        });
        QTest::newRow("glosario") << std::function<QWidget*()>([] { return new Glosario; });
    }
    void cadaControlEsParadaDeTabConNombre() {
        QFETCH(std::function<QWidget*()>, abrir);
        QWidget* ventana = mostrar(abrir());
        QVERIFY(ventana);
        const QStringList faltas = Faltas(ventana);
        QVERIFY2(faltas.isEmpty(), qPrintable(faltas.join(u'\n')));
    }

    // The focus mark goes round whichever control has the focus, whatever its kind, from the first
    // key on: buttons, boxes, spin controls, grids, graph areas.
    void laMarcaDeFocoSigueAlFoco() {
        auto* w = new PUNTOMUE;
        QVERIFY(mostrar(w));
        QCOMPARE(ControlMarcado(), QApplication::focusWidget());
        for (int i = 0; i < 12; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* foco = QApplication::focusWidget();
            QCOMPARE(ControlMarcado(), foco);
            QVERIFY(!foco->isWindow());
        }
        w->BotonSalir()->setFocus();
        QCOMPARE(ControlMarcado(), w->BotonSalir());
    }

    // Closing a window gives the keyboard back to the window that opened it: the glossary to the
    // start-up window, and a help window to its exercise.
    void alCerrarUnaVentanaVuelveElFoco() {
        auto* inicio = new frmSplash;
        QVERIFY(mostrar(inicio));
        QPushButton* opcion = inicio->findChildren<QPushButton*>().at(2);  // "&GLOSARIO DE TÉRMINOS"
        opcion->setFocus();
        QTest::keyClick(opcion, Qt::Key_Space);
        auto* glosario = Visible<Glosario>();
        QVERIFY(glosario);
        QVERIFY(QTest::qWaitForWindowActive(glosario));
        QTest::keyClick(glosario, Qt::Key_Escape);
        QTRY_VERIFY(!Visible<Glosario>());
        QTRY_VERIFY(QApplication::activeWindow() == inicio);

        auto* w = new TRANSP2(true);
        QVERIFY(mostrar(w));
        w->BotonAyuda()->setFocus();
        QTest::keyClick(w->BotonAyuda(), Qt::Key_Space);
        auto* ayuda = Visible<VentanaAyuda>();
        QVERIFY(ayuda);
        QVERIFY(QTest::qWaitForWindowActive(ayuda));
        QTest::keyClick(ayuda, Qt::Key_Escape);
        QTRY_VERIFY(!Visible<VentanaAyuda>());
        QTRY_VERIFY(QApplication::activeWindow() == w);
        QCOMPARE(QApplication::focusWidget(), w->BotonAyuda());
    }

    // The print window with the keyboard: Tab leaves the report without writing into it, and the
    // message after the save dialog takes the keyboard and gives it back to "&Fichero".
    void impresionConElTecladoYElMensajeTrasElDialogo() {
        QTemporaryDir carpeta;
        const QString ruta = carpeta.filePath(QStringLiteral("informe.TXT"));
        Impres* impres = Impres::Mostrar();
        QVERIFY(QTest::qWaitForWindowActive(impres));
        impres->FijarTexto(QStringLiteral("Línea 1\r\nLínea 2"));
        impres->Text1()->setFocus();
        QTest::keyClick(impres->Text1(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), impres->BotonPortapapeles());
        QCOMPARE(impres->Texto(), QStringLiteral("Línea 1\r\nLínea 2"));
        for (int i = 0; i < 2; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), impres->BotonFichero());
        Contestador contestador;
        Dialogos::SiguienteFichero(ruta);
        QTest::keyClick(impres->BotonFichero(), Qt::Key_Return);
        QCOMPARE(contestador.Textos(), QStringList{QStringLiteral("Fichero guardado como: ") + ruta});
        QTRY_COMPARE(QApplication::activeWindow(), impres);
        QTRY_COMPARE(QApplication::focusWidget(), impres->BotonFichero());
        QVERIFY(QFile::exists(ruta));
    }

    // A title window opens with the keyboard on its chosen control, and Tab goes once round the
    // options frame and the three buttons in each exercise's order (a button or option by its
    // text, another control by its accessible name).
    void ventanasDeTituloTabEnOrden_data() {
        QTest::addColumn<std::function<QWidget*()>>("abrir");
        QTest::addColumn<QStringList>("paradas");
        QTest::newRow("transporte") << std::function<QWidget*()>([] { return new TRANSP1; })
                                    << QStringList{QStringLiteral("Caso de demostración"),
                                                   QStringLiteral("A&yuda"), QStringLiteral("&Salir"),
                                                   QStringLiteral("CONTINUAR")};
        QTest::newRow("posicionamiento")
            << std::function<QWidget*()>([] { return new POSICION; })
            << QStringList{QStringLiteral("CONTINUAR"), QStringLiteral("A&yuda"), QStringLiteral("&Salir"),
                           QStringLiteral("Caso de demostración")};
        QTest::newRow("plan de medios")
            << std::function<QWidget*()>([] { return new MEDPLAN1; })
            << QStringList{QStringLiteral("Número de medios/soportes a planificar"),
                           QStringLiteral("CONTINUAR"), QStringLiteral("A&yuda"), QStringLiteral("&Salir")};
        QTest::newRow("simulador") << std::function<QWidget*()>([] { return new RVA03_1; })
                                   << QStringList{QStringLiteral("Continuar  una simulación anterior"),
                                                  QStringLiteral("&CONTINUAR"), QStringLiteral("A&yuda"),
                                                  QStringLiteral("&Salir")};
    }
    void ventanasDeTituloTabEnOrden() {
        QFETCH(std::function<QWidget*()>, abrir);
        QFETCH(QStringList, paradas);
        QVERIFY(mostrar(abrir()));
        QStringList vistas;
        for (qsizetype i = 0; i <= paradas.size(); ++i) {
            QWidget* foco = QApplication::focusWidget();
            QVERIFY(foco);
            auto* boton = qobject_cast<QAbstractButton*>(foco);
            vistas << (boton ? boton->text() : foco->accessibleName());
            QTest::keyClick(foco, Qt::Key_Tab);
        }
        QCOMPARE(vistas, paradas + QStringList{paradas.first()});
    }

    // An immovable window offers the window manager no move and no resize (Motif functions 2 and
    // 4), only closing when it has a close button; a borderless one has no decorations either.
    void ventanasInamovibles() {
        const PistasVentana fija = PistasInamovible(Qt::Window | Qt::CustomizeWindowHint |
                                                    Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        QCOMPARE(fija.Campos, 3u);
        QCOMPARE(fija.Funciones, 0x20u);
        QCOMPARE(fija.Decoraciones & 0x1u, 0u);  // not "all decorations"
        QVERIFY(fija.Decoraciones & 0x8u);       // the title bar stays
        const PistasVentana sinBorde = PistasInamovible(Qt::FramelessWindowHint);
        QCOMPARE(sinBorde.Funciones, 0u);
        QCOMPARE(sinBorde.Decoraciones, 0u);
    }

    // Esc leaves the windows that say "(also Esc)" whichever of their controls has the focus.
    void escDesdeCualquierControl_data() {
        QTest::addColumn<std::function<QWidget*()>>("abrir");
        QTest::newRow("ayuda") << std::function<QWidget*()>(
            [] { return new VentanaAyuda(nullptr, QStringLiteral("AYUDA"), QStringLiteral("Texto")); });
        QTest::newRow("demanda") << std::function<QWidget*()>([] { return new ANALDEM2; });
        QTest::newRow("muestra") << std::function<QWidget*()>([] { return new Tmuestra; });
        QTest::newRow("transporte") << std::function<QWidget*()>([] { return new TRANSP1; });
        QTest::newRow("transporte, demostración")
            << std::function<QWidget*()>([] { return new TRANSP2(true); });
        QTest::newRow("transporte, caso") << std::function<QWidget*()>([] { return new TRANSP2(false); });
        QTest::newRow("glosario") << std::function<QWidget*()>([] { return new Glosario; });
    }
    void escDesdeCualquierControl() {
        QFETCH(std::function<QWidget*()>, abrir);
        int n = 0;
        for (int i = 0;; ++i) {
            QPointer<QWidget> ventana = mostrar(abrir());
            QVERIFY(ventana);
            QList<QWidget*> controles;
            for (QWidget* c : ventana->findChildren<QWidget*>())
                if (c->isVisibleTo(ventana) && c->isEnabled() && (c->focusPolicy() & Qt::TabFocus))
                    controles << c;
            n = int(controles.size());
            if (i >= n) {
                ventana->close();
                break;
            }
            controles[i]->setFocus();
            const QString quien = QString::fromLatin1(controles[i]->metaObject()->className()) + u' ' +
                                  NombreAccesible(controles[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY2(!ventana || !ventana->isVisible(), qPrintable(quien));
            for (QWidget* w : QApplication::topLevelWidgets()) w->close();
            QTest::qWait(1);
        }
        QVERIFY(n > 0);
    }
};

QTEST_MAIN(TestTeclado)
#include "teclado_test.moc"
