#pragma once
#include <QStyledItemDelegate>

class QAbstractItemView;

// The program's keyboard rules, applied once to the whole application (main and the window tests
// call it right after creating the application object); every window gets them without doing
// anything:
// - the focus mark: a two-tone frame (dark outside, yellow inside) drawn around whichever control
//   has the keyboard focus, buttons, boxes, grids, bars, spin controls and graph areas alike;
// - the focus return: when a window closes or hides, the window that was active when it was shown
//   takes the focus back (or, if that one is gone or hidden, the window that opened it, and so on).
void AplicarReglasTeclado();

// The control the focus mark surrounds now (null when none is shown).
QWidget* ControlMarcado();

// The mark itself, inside `rectangulo`: a dark line outside and a yellow one inside, each `grosor`
// pixels wide, so it shows on light and dark backgrounds alike.
void PintarMarcaFoco(QPainter& pintor, const QRect& rectangulo, int grosor);

// Paints a view's current item with the focus mark round it while the view has the keyboard, in
// place of the style's faint focus rectangle.
class DelegadoMarca : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcion,
               const QModelIndex& indice) const override;
};

// For a view laid tight between other controls: the mark goes round its current item, inside the
// view, instead of round the view (the item Enter or Space acts on is the one marked).
void MarcarElementoActual(QAbstractItemView* vista);
