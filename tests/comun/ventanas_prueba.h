#pragma once
// Helpers shared by the window tests: finding the window a step opened, typing as a student does,
// and clearing away the windows a test leaves behind.
#include <QAbstractItemView>
#include <QApplication>
#include <QList>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include "shell/dialogos.h"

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
