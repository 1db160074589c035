#include "shell/etiqueta.h"

#include <QMouseEvent>

void Etiqueta::mousePressEvent(QMouseEvent* evento) {
    if (evento->button() != Qt::LeftButton) return QLabel::mousePressEvent(evento);
    evento->accept();
    emit Pulsada();
}
