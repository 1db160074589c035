/*
 * A scroll bar that takes keyboard focus and steps with Left and Right.
 */
#include "shell/barra.h"

#include <QKeyEvent>

BarraDesplazamiento::BarraDesplazamiento(Qt::Orientation orientacion, QWidget* padre)
    : QScrollBar(orientacion, padre) {
    setFocusPolicy(Qt::StrongFocus);
}

void BarraDesplazamiento::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    // Only unmodified Left and Right are taken here; Shift+Left and every other key keep the base
    // behaviour.
    if ((tecla == Qt::Key_Left || tecla == Qt::Key_Right) && evento->modifiers() == Qt::NoModifier)
        triggerAction(tecla == Qt::Key_Left ? SliderSingleStepSub : SliderSingleStepAdd);
    else
        QScrollBar::keyPressEvent(evento);
}
