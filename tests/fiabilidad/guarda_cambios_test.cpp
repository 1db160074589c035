// Leaving a window that holds typed data never discards it unasked: Esc, "Salir", the close box,
// "Nuevo" and "Abrir" ask "¿Desea guardar los cambios?" when something changed since the window
// opened or saved, and only then; Sí saves (going on only when the save worked), No discards,
// Cancelar stays.
#include "shell/guarda_cambios.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <functional>

#include "comun/ventanas_prueba.h"
#include "demand/analdem2.h"
#include "media_plan/medplan2.h"
#include "positioning/posici_2.h"
#include "shell/dialogos.h"
#include "shell/rejilla.h"
#include "shell/spin.h"
#include "simulator/rva03_1.h"
#include "simulator/rva03_2.h"
#include "simulator/rva03_3.h"
#include "simulator/sesion_simulador.h"
#include "tabulation/tabula.h"
#include "transport/transp2.h"

namespace {

enum Accion { Escape, Salir, CasillaCerrar, Nuevo, Abrir };

// An exercise window that holds typed data: how to show it untouched, type something into it and
// read that back, and its buttons ("Nuevo" and "Abrir" are null when it has none).
struct Ejercicio {
    const char* Nombre;
    const char* Fichero;
    std::function<QWidget*()> Mostrar;
    std::function<void(QWidget*)> Teclear;
    std::function<QString(QWidget*)> Tecleado;
    std::function<QPushButton*(QWidget*, Accion)> Boton;
};

template <class V>
V* Como(QWidget* w) {
    return static_cast<V*>(w);
}

template <class V>
QWidget* Mostrada(V* w) {
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w)) qWarning("la ventana no se activó");
    return w;
}

// The buttons of a window: "Salir", and "Nuevo" and "Abrir" when it has them.
template <class V>
using BotonDe = QPushButton* (V::*)() const;

template <class V>
std::function<QPushButton*(QWidget*, Accion)> Botones(BotonDe<V> nuevo, BotonDe<V> abrir) {
    return [nuevo, abrir](QWidget* w, Accion a) -> QPushButton* {
        V* v = Como<V>(w);
        if (a == Nuevo) return nuevo ? (v->*nuevo)() : nullptr;
        if (a == Abrir) return abrir ? (v->*abrir)() : nullptr;
        return v->BotonSalir();
    };
}

QString RutaSimulacionPrueba;

// The decisions window of a new simulation's first period.
QWidget* DecisionesNuevas() {
    FijarRutaSimulacion(RutaSimulacionPrueba);
    QFile::remove(RutaSimulacionPrueba);
    AbrirSimulador();
    InicioSimulador()->OpcionNueva()->setChecked(true);
    return Mostrada(RVA03_2::Abrir(nullptr));
}

const Ejercicio Ejercicios[] = {
    {"demanda", "datos.dda", [] { return Mostrada(new ANALDEM2); },
     [](QWidget* w) {
         Como<ANALDEM2>(w)->HScroll1()->setValue(2);
         Como<ANALDEM2>(w)->Tabla()->FijarTexto(1, 1, QStringLiteral("150"));
     },
     [](QWidget* w) { return Como<ANALDEM2>(w)->Tabla()->Texto(1, 1); },
     Botones<ANALDEM2>(nullptr, &ANALDEM2::BotonAbrir)},
    {"transporte", "datos.tte", [] { return Mostrada(new TRANSP2(false)); },
     [](QWidget* w) {
         Como<TRANSP2>(w)->Text2(0)->setFocus();
         QTest::keyClicks(Como<TRANSP2>(w)->Text2(0), QStringLiteral("150"));
     },
     [](QWidget* w) { return Como<TRANSP2>(w)->Text2(0)->text(); },
     Botones<TRANSP2>(&TRANSP2::BotonNuevo, &TRANSP2::BotonAbrir)},
    {"tabulación", "datos.tab", [] { return Mostrada(new TABULA); },
     [](QWidget* w) {
         Como<TABULA>(w)->HScroll1()->setValue(1);
         Como<TABULA>(w)->TextoPregunta()->setFocus();
         QTest::keyClicks(Como<TABULA>(w)->TextoPregunta(), QStringLiteral("Edad"));
     },
     [](QWidget* w) { return Como<TABULA>(w)->TextoPregunta()->toPlainText(); },
     Botones<TABULA>(&TABULA::BotonNueva, &TABULA::BotonAbrir)},
    {"posicionamiento", "datos.pos", [] { return Mostrada(new POSICI_2(false)); },
     [](QWidget* w) { Como<POSICI_2>(w)->Grid1()->FijarTexto(1, 1, QStringLiteral("7")); },
     [](QWidget* w) { return Como<POSICI_2>(w)->Grid1()->Texto(1, 1); },
     Botones<POSICI_2>(&POSICI_2::BotonNuevo, &POSICI_2::BotonAbrir)},
    {"plan de medios", "datos.plm", [] { return Mostrada(new MEDPLAN2(3)); },
     [](QWidget* w) {
         Como<MEDPLAN2>(w)->Text1()->setFocus();
         QTest::keyClicks(Como<MEDPLAN2>(w)->Text1(), QStringLiteral("60000"));
     },
     [](QWidget* w) { return Como<MEDPLAN2>(w)->Text1()->text(); },
     Botones<MEDPLAN2>(&MEDPLAN2::BotonNuevo, &MEDPLAN2::BotonAbrir)},
    {"decisiones del simulador", "", DecisionesNuevas,
     [](QWidget* w) {
         auto* d = Como<RVA03_2>(w);
         for (QLineEdit* caja : {d->Text1(0), d->Text1(1)}) caja->setText(QStringLiteral("10"));
         d->Text2(0)->setText(QStringLiteral("1200"));
         d->Text2(1)->setText(QStringLiteral("900"));
         d->Text3()->setText(QStringLiteral("30000"));
         d->UD1()->FijarValor(1);
     },
     [](QWidget* w) { return Como<RVA03_2>(w)->Text3()->text(); }, Botones<RVA03_2>(nullptr, nullptr)},
};

// Does the action as the student does it; false when the window has no such action.
bool Hacer(const Ejercicio& e, QWidget* w, Accion a) {
    switch (a) {
        case Escape:
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w, Qt::Key_Escape);
            return true;
        case CasillaCerrar:
            w->windowHandle()->close();
            return true;
        default:
            if (QPushButton* b = e.Boton(w, a)) {
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            }
            return false;
    }
}

const QString Pregunta = QString::fromUtf8(GuardaCambios::Pregunta);

}  // namespace

class TestGuardaCambios : public QObject {
    Q_OBJECT

    QTemporaryDir carpeta_;

private slots:
    void initTestCase() {
        Dialogos::Capturar();
        RutaSimulacionPrueba = carpeta_.filePath(QStringLiteral("RVA-03.DAT"));
    }
    void init() { Dialogos::Limpiar(); }
    void cleanup() { BorrarVentanas(); }

    // Each way out asks exactly when something is unsaved, and with the answer No it goes on:
    // the window closes, "Nuevo" empties it, "Abrir" asks for the file.
    void preguntaSoloConCambios_data() {
        QTest::addColumn<int>("ejercicio");
        QTest::addColumn<int>("accion");
        QTest::addColumn<bool>("cambios");
        const char* acciones[] = {"Esc", "Salir", "casilla de cierre", "Nuevo", "Abrir"};
        for (int e = 0; e < int(std::size(Ejercicios)); ++e)
            for (int a = Escape; a <= Abrir; ++a)
                for (bool cambios : {false, true})
                    QTest::addRow("%s, %s, %s", Ejercicios[e].Nombre, acciones[a],
                                  cambios ? "con cambios" : "sin cambios")
                        << e << a << cambios;
    }
    void preguntaSoloConCambios() {
        QFETCH(int, ejercicio);
        QFETCH(int, accion);
        QFETCH(bool, cambios);
        const Ejercicio& e = Ejercicios[ejercicio];
        QPointer<QWidget> w = e.Mostrar();
        QVERIFY(w);
        if (cambios) e.Teclear(w);
        Dialogos::Limpiar();
        if (!Hacer(e, w, Accion(accion))) QSKIP("la ventana no tiene esa acción");
        QCOMPARE(Dialogos::Preguntas(), cambios ? QStringList{Pregunta} : QStringList());
        if (accion == Nuevo && !qobject_cast<MEDPLAN2*>(w)) {  // the media plan's "Nuevo" leaves
            QVERIFY(w && w->isVisible());
            QCOMPARE(e.Tecleado(w), QString());
        } else if (accion == Abrir) {
            QCOMPARE(Dialogos::FiltrosPedidos().size(), 1);
        } else {
            QTRY_VERIFY(!w || !w->isVisible());
        }
    }

    // Cancelar stays with the data; a failed save after Sí stays too (and says why); Sí with a
    // good save writes the file and closes; No closes without writing.
    void respuestas_data() {
        QTest::addColumn<int>("ejercicio");
        QTest::addColumn<Respuesta>("respuesta");
        QTest::addColumn<bool>("guardadoFalla");
        QTest::addColumn<bool>("sigue");
        for (int e = 0; e < int(std::size(Ejercicios)); ++e) {
            const QByteArray n = Ejercicios[e].Nombre;
            QTest::newRow(n + ", Cancelar") << e << Respuesta::Cancelar << false << true;
            QTest::newRow(n + ", No") << e << Respuesta::No << false << false;
            QTest::newRow(n + ", Sí, guardado") << e << Respuesta::Si << false << false;
            QTest::newRow(n + ", Sí, guardado fallido") << e << Respuesta::Si << true << true;
        }
    }
    void respuestas() {
        QFETCH(int, ejercicio);
        QFETCH(Respuesta, respuesta);
        QFETCH(bool, guardadoFalla);
        QFETCH(bool, sigue);
        const Ejercicio& e = Ejercicios[ejercicio];
        QPointer<QWidget> w = e.Mostrar();
        QVERIFY(w);
        e.Teclear(w);
        const QString tecleado = e.Tecleado(w);
        const bool simulador = qobject_cast<RVA03_2*>(w);
        // A file window saves to the path its dialog is given (a folder cannot be saved over); the
        // simulator keeps its decisions by accepting them, which a price under cost cannot pass.
        const QString ruta = carpeta_.filePath(QString::fromLatin1(e.Fichero));
        QFile::remove(ruta);
        if (guardadoFalla && simulador) Como<RVA03_2>(w)->Text2(0)->setText(QStringLiteral("1"));
        if (guardadoFalla && !simulador) QDir().mkpath(ruta + QStringLiteral("/dentro"));
        Dialogos::Limpiar();
        Dialogos::SiguienteRespuesta(respuesta);
        Dialogos::SiguienteFichero(ruta);
        QTest::mouseClick(e.Boton(w, Salir), Qt::LeftButton);

        QCOMPARE(Dialogos::Preguntas(), QStringList{Pregunta});
        QCOMPARE(bool(w && w->isVisible()), sigue);
        if (sigue) QCOMPARE(e.Tecleado(w), tecleado);
        if (guardadoFalla) QCOMPARE(Dialogos::Mensajes().size(), 1);
        const bool guardado = respuesta == Respuesta::Si && !guardadoFalla;
        if (simulador) {
            QCOMPARE(bool(Visible<RVA03_3>()), guardado);
        } else {
            QCOMPARE(QFileInfo(ruta).isFile(), guardado);
            QDir(ruta).removeRecursively();
        }
        // Once saved or refused, leaving asks nothing more.
        if (w && w->isVisible() && respuesta != Respuesta::Cancelar) {
            Dialogos::Limpiar();
            QTest::mouseClick(e.Boton(w, Salir), Qt::LeftButton);
            QCOMPARE(Dialogos::Preguntas().size(), guardadoFalla ? 1 : 0);
        }
    }

    // Two Esc in the tabulation grid (the first cancels a cell's edit) used to lose everything.
    void tabulacionDosEscEnLaRejilla() {
        QPointer<TABULA> w = Como<TABULA>(Mostrada(new TABULA));
        w->HScroll1()->setValue(2);
        w->TabStrip1()->setCurrentIndex(1);
        w->UpDown1()->FijarValor(3);
        Rejilla* g = w->VsFlexGrid1();
        g->setFocus();
        g->FijarCeldaActual(1, 1);
        QVERIFY(g->Editando());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(g->Texto(1, 1), QStringLiteral("1"));
        Dialogos::SiguienteRespuesta(Respuesta::Cancelar);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(Dialogos::Preguntas(), QStringList{Pregunta});
        QVERIFY(w && w->isVisible());
        QCOMPARE(g->Texto(1, 1), QStringLiteral("1"));
    }
};

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    TestGuardaCambios prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "guarda_cambios_test.moc"
