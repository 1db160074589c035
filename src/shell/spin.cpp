/*
 * Builds the two-button control and keeps its value within the range. Both buttons and the arrow
 * keys go through PulsarArriba and PulsarAbajo. These move the value by the increment through
 * FijarValor and then emit the click signal. FijarValor emits Cambio only when the clamped value
 * differs.
 */
#include "shell/spin.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QToolButton>
#include <algorithm>

Spin::Spin(Qt::Orientation orientacion, QWidget* padre)
    : QWidget(padre), arriba_(new QToolButton(this)), abajo_(new QToolButton(this)) {
    const bool horizontal = orientacion == Qt::Horizontal;
    auto* caja = new QBoxLayout(horizontal ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom, this);
    caja->setContentsMargins(0, 0, 0, 0);
    caja->setSpacing(0);
    arriba_->setArrowType(horizontal ? Qt::RightArrow : Qt::UpArrow);
    abajo_->setArrowType(horizontal ? Qt::LeftArrow : Qt::DownArrow);
    for (QToolButton* boton : {arriba_, abajo_}) {
        // Auto-repeat keeps a held button sending clicked; the buttons take no focus, so the
        // control keeps the keyboard and its arrow keys.
        boton->setAutoRepeat(true);
        boton->setFocusPolicy(Qt::NoFocus);
        boton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    // When horizontal, the down button goes first, which puts the left arrow on the left.
    caja->addWidget(horizontal ? abajo_ : arriba_);
    caja->addWidget(horizontal ? arriba_ : abajo_);
    setFocusPolicy(Qt::StrongFocus);
    connect(arriba_, &QToolButton::clicked, this, &Spin::PulsarArriba);
    connect(abajo_, &QToolButton::clicked, this, &Spin::PulsarAbajo);
}

void Spin::FijarValor(int valor) {
    // The upper bound is never below the minimum: with minimum 5 and maximum 3, every value
    // becomes 5.
    valor = std::clamp(valor, minimo_, std::max(minimo_, maximo_));
    if (valor == valor_) return;
    valor_ = valor;
    emit Cambio(valor_);
}

void Spin::FijarMinimo(int minimo) {
    minimo_ = minimo;
    // Moving a limit re-clamps the current value, which can emit Cambio.
    FijarValor(valor_);
}

void Spin::FijarMaximo(int maximo) {
    maximo_ = maximo;
    FijarValor(valor_);
}

void Spin::keyPressEvent(QKeyEvent* evento) {
    switch (evento->key()) {
        case Qt::Key_Up:
        case Qt::Key_Right:
            PulsarArriba();
            break;
        case Qt::Key_Down:
        case Qt::Key_Left:
            PulsarAbajo();
            break;
        default:
            QWidget::keyPressEvent(evento);
    }
}

void Spin::PulsarArriba() {
    FijarValor(valor_ + incremento_);
    emit ClicArriba();
}

void Spin::PulsarAbajo() {
    FijarValor(valor_ - incremento_);
    emit ClicAbajo();
}
