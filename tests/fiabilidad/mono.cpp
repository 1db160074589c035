// The monkey: linked into the real program (src/app/main.cpp), it starts with the application and
// plays with every window in turn, sending random but legal user events: clicks on visible enabled
// buttons and menu entries, keys (Enter, Esc, Tab, digits, letters, accented letters, arrows) to
// the control with the focus, and edits of grid cells. Message boxes are recorded by the seam and
// file dialogs answer with a copy of a fixture or a temporary path. It fails (exit status 1) when
// no window is left on screen; a crash or a sanitizer report ends the program by itself.
// TALVERA_MONO_EVENTOS sets the events per window (1,000 by default), TALVERA_MONO_SEMILLA the seed.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <iostream>
#include <set>

#include "shell/dialogos.h"
#include "shell/frmdocument.h"
#include "shell/frmsplash.h"
#include "shell/impres.h"
#include "shell/menu.h"

namespace {

// One window opened in turn, from what the student sees first.
struct Apertura {
    QString Nombre;
    std::function<void(frmSplash*)> Abrir;
};

QList<Apertura> Aperturas() {
    QList<Apertura> a = {
        {QStringLiteral("inicio"), [](frmSplash*) {}},
        {QStringLiteral("menú"), [](frmSplash* s) { QTest::mouseClick(s->Opcion(1), Qt::LeftButton); }},
        {QStringLiteral("preguntas"), [](frmSplash* s) { QTest::mouseClick(s->Opcion(0), Qt::LeftButton); }},
        {QStringLiteral("glosario"), [](frmSplash* s) { QTest::mouseClick(s->Opcion(2), Qt::LeftButton); }},
        {QStringLiteral("impresión"),
         [](frmSplash*) { Impres::Mostrar()->FijarTexto(QStringLiteral("Informe\r\nVentas  1.200 €\r\n")); }},
    };
    for (int k = 0; k < 10; ++k)
        if (EjercicioRegistrado(k))
            a.append({QStringLiteral("ejercicio %1").arg(k), [k](frmSplash* s) {
                          QTest::mouseClick(s->Opcion(1), Qt::LeftButton);
                          if (frmDocument* menu = frmDocument::Cargado())
                              QTest::mouseClick(menu->Command1(k), Qt::LeftButton);
                      }});
    return a;
}

class Mono : public QObject {
public:
    Mono()
        : eventos_(qEnvironmentVariableIntValue("TALVERA_MONO_EVENTOS")),
          azar_(quint32(qEnvironmentVariableIntValue("TALVERA_MONO_SEMILLA"))) {
        if (eventos_ <= 0) eventos_ = 1000;
        // Copies of the fixtures: a save dialog may be answered with one of them.
        QDirIterator it(QStringLiteral(TALVERA_DATOS_TEST), QDir::Files, QDirIterator::Subdirectories);
        for (int k = 0; it.hasNext(); ++k) {
            const QString copia =
                carpeta_.filePath(QStringLiteral("%1-%2").arg(k).arg(QFileInfo(it.next()).fileName()));
            if (QFile::copy(it.filePath(), copia)) ficheros_ << copia;
        }
        std::cout << "Mono: " << eventos_ << " eventos por ventana, semilla "
                  << qEnvironmentVariableIntValue("TALVERA_MONO_SEMILLA") << std::endl;
    }

    // One step per timer turn, the next one queued first: a window that runs a modal loop of its
    // own still receives the following events.
    void Paso() {
        QTimer::singleShot(0, this, &Mono::Paso);
        if (!Inicio()) return Terminar(1, "la ventana de inicio ha desaparecido");
        if (aperturas_.isEmpty()) aperturas_ = Aperturas();  // main has registered the exercises
        if (evento_ == 0) {
            CerrarTodoMenosInicio();
            if (apertura_ == aperturas_.size()) return Terminar(0, nullptr);
            std::cout << "Mono: " << aperturas_[apertura_].Nombre.toStdString() << std::endl;
            aperturas_[apertura_].Abrir(Inicio());
        } else {
            UnEvento();
        }
        if (!HayVentanaVisible()) return Terminar(1, "no queda ninguna ventana en pantalla");
        if (++evento_ > eventos_) {
            evento_ = 0;
            ++apertura_;
        }
    }

private:
    int Azar(int n) { return n > 0 ? int(azar_.bounded(quint32(n))) : 0; }

    static frmSplash* Inicio() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* s = qobject_cast<frmSplash*>(w)) return s;
        return nullptr;
    }

    static bool HayVentanaVisible() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isWindow() && !qobject_cast<QMenu*>(w)) return true;
        return false;
    }

    static void CerrarTodoMenosInicio() {
        if (QWidget* m = QApplication::activeModalWidget()) m->close();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !qobject_cast<frmSplash*>(w)) w->close();
    }

    // The window the student is working in: a modal one, otherwise the newest visible one.
    QWidget* Ventana() {
        QWidget* ultima = QApplication::activeModalWidget();
        if (!ultima) ultima = QApplication::activePopupWidget();
        if (ultima) {
            clases_.insert(QString::fromLatin1(ultima->metaObject()->className()));
            return ultima;
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible() || qobject_cast<QMenu*>(w)) continue;
            if (!orden_.contains(w)) {
                orden_[w] = ++contador_;
                clases_.insert(QString::fromLatin1(w->metaObject()->className()));
                connect(w, &QObject::destroyed, this, [this, w] { orden_.remove(w); });
            }
            if (!ultima || orden_[w] > orden_[ultima]) ultima = w;
        }
        return ultima;
    }

    void UnEvento() {
        QWidget* v = Ventana();
        if (!v) return;
        v->activateWindow();
        // Whatever dialog this event opens gets a fixture to open or a new path to save to.
        Dialogos::Limpiar();
        Dialogos::SiguienteFichero(Azar(2) && !ficheros_.isEmpty()
                                       ? ficheros_[Azar(int(ficheros_.size()))]
                                       : carpeta_.filePath(QStringLiteral("f%1").arg(Azar(5))));
        switch (Azar(10)) {
            case 0:
            case 1:
            case 2:
                return Pulsar(v);
            case 3:
                return ElegirMenu(v);
            case 4:
                return EditarCelda(v);
            default:
                return Tecla(v);
        }
    }

    void Pulsar(QWidget* v) {
        QList<QAbstractButton*> botones;
        for (QAbstractButton* b : v->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && !EsSalidaDelPrograma(b)) botones << b;
        if (botones.isEmpty()) return;
        QAbstractButton* b = botones[Azar(int(botones.size()))];
        Anotar(v, QStringLiteral("clic en «%1»").arg(b->text().isEmpty() ? b->accessibleName() : b->text()));
        QTest::mouseClick(b, Qt::LeftButton);
    }

    static bool EsSalidaDelPrograma(QAbstractButton* b) {
        frmSplash* s = Inicio();
        return s && b == s->BotonSalida();
    }

    void ElegirMenu(QWidget* v) {
        QList<QAction*> acciones;
        for (QMenuBar* barra : v->findChildren<QMenuBar*>()) {
            for (QAction* a : barra->actions()) {
                if (a->menu())
                    for (QAction* b : a->menu()->actions()) acciones << b;
                else
                    acciones << a;
            }
        }
        QList<QAction*> validas;
        for (QAction* a : acciones)
            if (a->isEnabled() && a->isVisible() && !a->isSeparator() && !a->menu()) validas << a;
        if (validas.isEmpty()) return;
        QAction* a = validas[Azar(int(validas.size()))];
        Anotar(v, QStringLiteral("menú «%1»").arg(a->text()));
        a->trigger();
    }

    void EditarCelda(QWidget* v) {
        QList<QTableWidget*> tablas;
        for (QTableWidget* t : v->findChildren<QTableWidget*>())
            if (t->isVisible() && t->isEnabled() && t->rowCount() > 0 && t->columnCount() > 0) tablas << t;
        if (tablas.isEmpty()) return Tecla(v);
        QTableWidget* t = tablas[Azar(int(tablas.size()))];
        t->setFocus();
        t->setCurrentCell(Azar(t->rowCount()), Azar(t->columnCount()));
        Anotar(v, QStringLiteral("celda %1,%2").arg(t->currentRow()).arg(t->currentColumn()));
        for (int k = Azar(6); k >= 0; --k) Tecla(v);
    }

    void Tecla(QWidget* v) {
        static const Qt::Key especiales[] = {
            Qt::Key_Return,  Qt::Key_Enter,     Qt::Key_Escape, Qt::Key_Tab,
            Qt::Key_Backtab, Qt::Key_Up,        Qt::Key_Down,   Qt::Key_Left,
            Qt::Key_Right,   Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Space,
            Qt::Key_PageUp,  Qt::Key_PageDown,  Qt::Key_Home,   Qt::Key_End};
        static const QString caracteres = QStringLiteral("0123456789.,-abcxyzABQñÑáéíóúüÁ€\"' ");
        QWidget* destino = QApplication::focusWidget();
        if (!destino || destino->window() != v) destino = v;
        // On the start-up window Enter, Esc and Space end the program: there it only moves the focus.
        const bool inicio = qobject_cast<frmSplash*>(v);
        if (Azar(2) || inicio) {
            const Qt::Key k = inicio ? especiales[3 + Azar(6)] : especiales[Azar(int(std::size(especiales)))];
            Anotar(v, QStringLiteral("tecla %1 en %2").arg(QKeySequence(k).toString(), NombreDe(destino)));
            QTest::keyClick(destino, k);
        } else {
            const QString c = caracteres.mid(Azar(int(caracteres.size())), 1);
            Anotar(v, QStringLiteral("carácter «%1» en %2").arg(c, NombreDe(destino)));
            QTest::sendKeyEvent(QTest::Press, destino, Qt::Key_unknown, c, Qt::NoModifier);
            if (QPointer<QWidget> sigue = destino)  // the press may close the window
                QTest::sendKeyEvent(QTest::Release, sigue, Qt::Key_unknown, c, Qt::NoModifier);
        }
    }

    static QString NombreDe(QWidget* w) {
        const QString nombre = w->accessibleName();
        return QString::fromLatin1(w->metaObject()->className()) +
               (nombre.isEmpty() ? QString() : " «" + nombre + "»");
    }

    // The last event sent, told when the monkey stops.
    void Anotar(QWidget* ventana, const QString& evento) { ultimo_ = NombreDe(ventana) + ": " + evento; }

    void Terminar(int estado, const char* motivo) {
        if (terminado_) return;
        terminado_ = true;
        if (estado) std::cout << "Mono: último evento: " << ultimo_.toStdString() << std::endl;
        std::cout << "Mono: " << (motivo ? motivo : "ninguna ventana ha fallado") << "; clases vistas:";
        for (const QString& c : clases_) std::cout << ' ' << c.toStdString();
        std::cout << std::endl;
        QCoreApplication::exit(estado);
    }

    int eventos_;
    QRandomGenerator azar_;
    QList<Apertura> aperturas_;
    QStringList ficheros_;
    QTemporaryDir carpeta_;
    qsizetype apertura_ = 0;
    int evento_ = 0;
    bool terminado_ = false;
    std::set<QString> clases_;
    QHash<QWidget*, int> orden_;
    QString ultimo_;
    int contador_ = 0;
};

void Arrancar() {
    Dialogos::Capturar();
    Dialogos::SimularImpresora();
    auto* mono = new Mono;
    mono->setParent(QCoreApplication::instance());
    QTimer::singleShot(0, mono, &Mono::Paso);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Arrancar)
