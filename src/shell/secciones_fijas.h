#pragma once
#include <QPoint>
#include <QTableView>

class QHeaderView;
class QScrollBar;
class Rejilla;

// The grid's fixed header rows and columns: the views that keep them in sight, and scrolling by
// whole sections past them.

// The fixed rows, the fixed columns or their corner, painted over the grid's cells at the grid's
// offsets, with the grid's model, delegate, sizes and spans. It never takes the focus: a click on
// it acts as one on the grid's fixed cell, and the wheel scrolls the grid.
class VistaFija : public QTableView {
public:
    explicit VistaFija(Rejilla* rejilla);

    void CopiarMedidas();
    void Desplazar(QPoint desplazamiento);
    void scrollTo(const QModelIndex&, ScrollHint) override {}

protected:
    void updateGeometries() override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseDoubleClickEvent(QMouseEvent*) override {}
    void mouseMoveEvent(QMouseEvent*) override {}
    void wheelEvent(QWheelEvent* evento) override;

private:
    void Aplicar();

    Rejilla* rejilla_;
    QPoint desplazamiento_;
};

// Scrolling along one direction (rows or columns), in pixels of the view. The scroll bar's value
// counts the sections past the fixed ones that are scrolled out of sight, so the first one still
// in sight starts right after the fixed ones, which stay put.

// The length of the first `fijas` sections.
int LargoFijo(const QHeaderView* cabecera, int fijas);
// How many of the last sections fit whole in the room the fixed ones leave.
int CabenAlFinal(const QHeaderView* cabecera, int fijas, int extension);
// The view's offset for the scroll bar's value: whole sections out of sight, so no sliver of one
// shows beside the fixed ones.
int Desplazamiento(const QHeaderView* cabecera, int fijas, const QScrollBar* barra);
// The value that brings the sections primera..ultima into sight, scrolling as little as needed.
int ValorPara(const QHeaderView* cabecera, int fijas, int extension, int valor, int primera, int ultima,
              QAbstractItemView::ScrollHint pista);
