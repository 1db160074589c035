/*
 * VistaFija is an overlay view on the grid's own model and delegate, and it paints the grid's
 * fixed rows, columns or corner on top of the cells. The grid passes its pixel offsets through
 * Desplazar, and the overlay keeps them in its hidden scroll bars. The free functions convert
 * between pixels and scroll values, which are counted in whole sections past the fixed ones. The
 * grid uses them to size and move its scrolling.
 */
#include "shell/secciones_fijas.h"

#include <QApplication>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <algorithm>
#include <utility>

#include "shell/rejilla.h"

namespace {

// Both ends are included. For example, sections of 30, 40 and 50 pixels from 0 to 2 give 120.
int Largo(const QHeaderView* cabecera, int desde, int hasta) {  // sections desde..hasta
    return cabecera->sectionPosition(hasta) + cabecera->sectionSize(hasta) - cabecera->sectionPosition(desde);
}

}  // namespace

VistaFija::VistaFija(Rejilla* rejilla) : QTableView(rejilla), rejilla_(rejilla) {
    setModel(rejilla->model());
    setItemDelegate(rejilla->itemDelegate());
    // Editor signals such as closeEditor then reach only the grid, not this overlay.
    rejilla->itemDelegate()->disconnect(this);  // its editors belong to the grid
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 keeps narrow widths copied from the grid from being enlarged.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    setFrameShape(NoFrame);
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerPixel);
    setVerticalScrollMode(ScrollPerPixel);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setAutoScroll(false);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(true);
    hide();
    // Sections come in here after they have come in the grid.
    for (QHeaderView* cabecera : {horizontalHeader(), verticalHeader()})
        connect(cabecera, &QHeaderView::sectionCountChanged, this, &VistaFija::CopiarMedidas);
}

// The loops stop at the smaller count, so sections that the grid lacks keep the default size.
void VistaFija::CopiarMedidas() {
    horizontalHeader()->setDefaultSectionSize(rejilla_->horizontalHeader()->defaultSectionSize());
    verticalHeader()->setDefaultSectionSize(rejilla_->verticalHeader()->defaultSectionSize());
    for (int col = 0; col < std::min(horizontalHeader()->count(), rejilla_->columnCount()); ++col)
        setColumnWidth(col, rejilla_->columnWidth(col));
    for (int fila = 0; fila < std::min(verticalHeader()->count(), rejilla_->rowCount()); ++fila)
        setRowHeight(fila, rejilla_->rowHeight(fila));
}

void VistaFija::Desplazar(QPoint desplazamiento) {
    desplazamiento_ = desplazamiento;
    Aplicar();
}

// The view's own layout resets the scroll bars' ranges; the grid's offsets hold.
void VistaFija::updateGeometries() {
    QTableView::updateGeometries();
    Aplicar();
}

void VistaFija::mousePressEvent(QMouseEvent*) { rejilla_->setFocus(Qt::MouseFocusReason); }

void VistaFija::mouseReleaseEvent(QMouseEvent* evento) {
    const QModelIndex indice = indexAt(evento->position().toPoint());
    // Only a left-button release on a cell reports, using the model's row and column, so fixed
    // cells report like any other cell.
    if (indice.isValid() && evento->button() == Qt::LeftButton)
        emit rejilla_->CeldaPulsada(indice.row(), indice.column());
}

// The wheel is forwarded so the grid scrolls in its own whole-section steps.
void VistaFija::wheelEvent(QWheelEvent* evento) { QApplication::sendEvent(rejilla_->viewport(), evento); }

// The hidden scroll bars hold the offsets, which may go past the end of the cells.
void VistaFija::Aplicar() {
    for (auto [barra, valor] : {std::pair{horizontalScrollBar(), desplazamiento_.x()},
                                std::pair{verticalScrollBar(), desplazamiento_.y()}}) {
        // Raising the maximum keeps the value from being clamped. For example, an offset of 500
        // against a maximum of 300 sets the maximum to 500.
        barra->setMaximum(std::max(barra->maximum(), valor));
        barra->setValue(valor);
    }
}

int LargoFijo(const QHeaderView* cabecera, int fijas) {
    fijas = std::min(fijas, cabecera->count());
    return fijas > 0 ? Largo(cabecera, 0, fijas - 1) : 0;
}

// This counts the trailing non-fixed sections that fit fully in the space left by the fixed ones.
// For example, with 150 pixels free and trailing sections of 60 each, 60 and 120 fit but 180 does
// not, so the result is 2.
int CabenAlFinal(const QHeaderView* cabecera, int fijas, int extension) {
    const int libre = extension - LargoFijo(cabecera, fijas);
    int caben = 0;
    for (int i = cabecera->count() - 1, largo = 0; i >= fijas; --i, ++caben) {
        largo += cabecera->sectionSize(i);
        if (largo > libre) break;
    }
    return caben;
}

int Desplazamiento(const QHeaderView* cabecera, int fijas, const QScrollBar* barra) {
    // The value is capped at count minus fijas minus 1 so the position lookup stays in range. For
    // example, with fijas 1 and value 2, the result is the sizes of sections 1 and 2.
    const int valor = std::min(barra->value(), cabecera->count() - fijas - 1);
    return valor > 0 ? cabecera->sectionPosition(fijas + valor) - cabecera->sectionPosition(fijas) : 0;
}

// This returns the scroll value that brings sections primera to ultima into view. A range with a
// fixed section keeps the value. Top, a range above the view, or a range too long puts primera
// first. A range that already fits keeps the value. Otherwise earlier sections are added while
// they fit, so ultima ends at the bottom.
int ValorPara(const QHeaderView* cabecera, int fijas, int extension, int valor, int primera, int ultima,
              QAbstractItemView::ScrollHint pista) {
    if (primera < fijas) return valor;
    const int libre = extension - LargoFijo(cabecera, fijas);
    int largo = Largo(cabecera, primera, ultima);
    if (pista == QAbstractItemView::PositionAtTop || primera < fijas + valor || largo > libre)
        return primera - fijas;
    if (pista != QAbstractItemView::PositionAtBottom && Largo(cabecera, fijas + valor, ultima) <= libre)
        return valor;
    // For example, with 150 free, sections of 50, fijas 1 and section 6: 50, then 100, then 150
    // fit and 200 does not, so desde is 4 and the result is 3.
    int desde = primera;
    while (desde > fijas && largo + cabecera->sectionSize(desde - 1) <= libre)
        largo += cabecera->sectionSize(--desde);
    return desde - fijas;
}
