#pragma once
#include <QPixmap>

class QPainter;

// A transparent picture of the given size with `pintor` begun on it, antialiased; the caller
// draws, ends the painter and keeps the picture.
QPixmap ImagenTransparente(QSize tamano, QPainter& pintor);

// The decorative pictures of the start-up window and the main menu, drawn at the given size.
QPixmap DibujoPanelMenu(QSize tamano);
QPixmap DibujoBarras(QSize tamano);
QPixmap DibujoSectores(QSize tamano);
QPixmap DibujoDiana(QSize tamano);
QPixmap DibujoPanelSalida(QSize tamano);
// The exit button's picture: a power symbol in a rectangle of the button.
void DibujarSimboloSalida(QPainter& pintor, const QRectF& rect);
