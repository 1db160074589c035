#pragma once
#include <QPixmap>

// The decorative pictures of the start-up window and the main menu, drawn at the given size.
QPixmap DibujoPanelMenu(QSize tamano);
QPixmap DibujoBarras(QSize tamano);
QPixmap DibujoSectores(QSize tamano);
QPixmap DibujoDiana(QSize tamano);
QPixmap DibujoPanelSalida(QSize tamano);
// The exit button's picture: a power symbol in a rectangle of the button.
void DibujarSimboloSalida(QPainter& pintor, const QRectF& rect);
