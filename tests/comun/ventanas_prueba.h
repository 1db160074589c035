#pragma once
// Helpers shared by the window tests: finding the window a step opened, typing as a student does,
// and clearing away the windows a test leaves behind.
#include <QAbstractItemView>
#include <QApplication>
#include <QFontMetricsF>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "shell/dialogos.h"
#include "shell/etiqueta.h"
#include "shell/rejilla.h"

// The first visible top-level window of type T, or null.
template <class T>
T* Visible() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<T*>(w); x && x->isVisible()) return x;
    return nullptr;
}

// The visible window of type T, once it is active (null when there is none or it never activates).
template <class T>
T* Activa() {
    T* w = Visible<T>();
    if (!w) return nullptr;
    w->activateWindow();
    return QTest::qWaitForWindowActive(w) ? w : nullptr;
}

// Message boxes and file dialogs go to the capture, which starts empty.
inline void CapturarDialogos() {
    Dialogos::Capturar();
    Dialogos::Limpiar();
}

// Keys to whatever has the focus: "\r" is Enter, "\t" is Tab, anything else is typed.
inline void PulsarTeclas(const QString& teclas) {
    for (QChar c : teclas) {
        if (c == u'\r')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        else if (c == u'\t')
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        else
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
    }
}

// While it lives, message boxes and file dialogs are shown for real (Dialogos::Mostrar) and each
// message box is answered with Enter, as a student does, once it has the keyboard. It notes the
// text of each box answered, and "SIN TECLADO: " and the text of a box that never got it (which
// it then closes, so the test goes on).
class Contestador : public QObject {
public:
    Contestador() {
        Dialogos::Mostrar(true);
        connect(&reloj_, &QTimer::timeout, this, &Contestador::Mirar);
        reloj_.start(10);
    }
    ~Contestador() override { Dialogos::Mostrar(false); }
    QStringList Textos() const { return textos_; }

private:
    void Mirar() {
        auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!caja || !caja->isVisible()) return;
        QWidget* foco = QApplication::focusWidget();
        if (QApplication::activeWindow() != caja || !foco || foco->window() != caja) {
            if (++espera_ < 300) return;
            textos_ << QStringLiteral("SIN TECLADO: ") + caja->text();
            espera_ = 0;
            caja->done(0);
            return;
        }
        espera_ = 0;
        textos_ << caja->text();
        QTest::keyClick(foco, Qt::Key_Return);
    }

    QTimer reloj_;
    QStringList textos_;
    int espera_ = 0;
};

// Deletes every top-level window. Deleting one may delete others it owns (its help window), so
// the list is kept with guarded pointers.
inline void BorrarVentanas() {
    QList<QPointer<QWidget>> ventanas;
    for (QWidget* w : QApplication::topLevelWidgets()) ventanas << w;
    for (const QPointer<QWidget>& w : ventanas) delete w.data();
}

// Closes every top-level window and lets the deferred deletions run.
inline void CerrarVentanas() {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QTest::qWait(1);
}

// Closes the visible windows until none is left: closing a work window may bring its title
// window back, which is closed on the next round.
inline void CerrarVentanasVisibles() {
    for (int vuelta = 0; vuelta < 3; ++vuelta) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        QTest::qWait(1);
    }
}

// The cell painted at a point of a grid (in the grid's own coordinates), by whichever of its views
// paints it there; invalid when none does.
inline QModelIndex CeldaPintada(QWidget& rejilla, QPoint punto) {
    QWidget* hijo = rejilla.childAt(punto);
    auto* vista = hijo ? qobject_cast<QAbstractItemView*>(hijo->parentWidget()) : nullptr;
    return vista ? vista->indexAt(hijo->mapFrom(&rejilla, punto)) : QModelIndex();
}

// The texts that a window shows cut: labels and grid cells with a line (or, when the label wraps,
// a word) wider than their room in the font they are painted in. Empty when every number is whole.
inline QStringList TextosCortados(QWidget* ventana) {
    QStringList cortados;
    const auto corta = [](const QFont& fuente, const QStringList& piezas, int ancho) {
        const QFontMetricsF medida(fuente);
        for (const QString& pieza : piezas)
            if (medida.horizontalAdvance(pieza) > ancho) return true;
        return false;
    };
    static const QRegularExpression lineas(QStringLiteral("[\r\n\u2028]+")), blancos(QStringLiteral("\\s+"));
    for (QLabel* l : ventana->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(ventana) || l->text().isEmpty() || l->textFormat() == Qt::RichText) continue;
        auto* entero = qobject_cast<RotuloEntero*>(l);
        const QStringList piezas = l->text().split(l->wordWrap() ? blancos : lineas, Qt::SkipEmptyParts);
        if (corta(entero ? entero->FuenteMostrada() : l->font(), piezas, l->contentsRect().width()))
            cortados << l->text();
    }
    for (Rejilla* g : ventana->findChildren<Rejilla*>()) {
        if (!g->isVisibleTo(ventana)) continue;
        for (int f = 0; f < g->Filas(); ++f)
            for (int c = 0; c < g->Columnas(); ++c) {
                const QString texto = g->Texto(f, c);
                const int ancho = g->visualRect(g->model()->index(f, c)).width() - 6;
                if (!texto.isEmpty() && g->AnchoColumna(c) > 0 && g->AltoFila(f) > 0 &&
                    corta(g->FuenteMostrada(f, c), texto.split(lineas, Qt::SkipEmptyParts), ancho))
                    cortados << texto;
            }
    }
    return cortados;
}
