/*
 * Builds the frameless grade window: a white border, the score and grade labels and a prompt in
 * twip rectangles, centered and painted with a gradient; WA_DeleteOnClose frees it once closed.
 */
#include "quiz/mktest2.h"

#include <QFrame>
#include <QKeyEvent>

#include "shell/moduej.h"
#include "shell/rotulos.h"

Mktest2::Mktest2(QWidget* padre, const QString& puntuacion, const QString& nota)
    : QWidget(padre, Qt::Window | Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("CALIFICACIÓN"));
    resize(Pixeles(9000), Pixeles(4500));
    const QString sans = QStringLiteral("Arial");
    auto* marco = new QFrame(this);
    // Transparent background, so the gradient painted on the window shows inside the border.
    marco->setStyleSheet(QStringLiteral("border: 5px solid white; background: transparent;"));
    ColocarTwips(marco, 150, 150, 8700, 4200);
    puntuacion_ = Rotulo(this, puntuacion, QFont(sans, 16, QFont::Bold), Qt::yellow);
    ColocarTwips(puntuacion_, 300, 600, 8400, 900);
    nota_ = Rotulo(this, nota, QFont(sans, 30, QFont::Bold), Qt::yellow);
    ColocarTwips(nota_, 300, 1650, 8400, 1200);
    ColocarTwips(Rotulo(this, QStringLiteral("Pulse cualquier tecla para seguir"),
                        QFont(sans, 11, QFont::Normal, true), Qt::white),
                 300, 3450, 8400, 450);
    CentrarFormulario(this);
    PintarDegradado(this, 0, 0, 2);
}

// The window does not close itself: any key only emits Seguir for its owner to act on.
void Mktest2::keyPressEvent(QKeyEvent*) { emit Seguir(); }
