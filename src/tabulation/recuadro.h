#pragma once
#include <QLabel>

#include "shell/rotulos.h"

// A boxed label (black on white) that shows a value of the window, placed in twips.
inline QLabel* Recuadro(QWidget* padre, const QString& texto, int x, int y, int ancho, int alto,
                        Qt::Alignment alineacion = Qt::AlignCenter) {
    QLabel* l = Rotulo(padre, texto, x, y, ancho, alto, alineacion);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    Colores(l, Qt::white, Qt::black);
    return l;
}
