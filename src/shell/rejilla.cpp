/*
 * Extends QTableWidget into a grid sized in twips, with fixed leading rows and columns, alignment,
 * colours and fonts per column or cell, merging of equal neighbouring cells and a key filter for
 * editing. Overlay views repeat the top band, the left band and their corner; the grid copies its
 * section sizes and spans into them and places them after each scroll. Along a direction with
 * fixed sections, the scroll bar counts sections past the fixed ones, and AjustarDesplazamiento
 * turns that value into header offsets. DelegadoRejilla paints each cell from the grid's getters
 * and hands editor keys to TeclaEnEditor and SalirDelEditor.
 */
#include "shell/rejilla.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

#include "shell/etiqueta.h"
#include "shell/filtros.h"
#include "shell/moduej.h"
#include "shell/secciones_fijas.h"
#include "shell/teclado.h"

namespace {

// Default backgrounds: grey for fixed cells, white for the others, unless a cell sets its own.
const QColor GrisFijas(192, 192, 192);
const QColor BlancoCeldas(Qt::white);

Qt::Alignment ConVertical(Qt::Alignment alineacion) {
    // Adds vertical centring only when no vertical flag is given: AlignRight becomes AlignRight |
    // AlignVCenter, while AlignRight | AlignTop stays as it is.
    return (alineacion & Qt::AlignVertical_Mask) ? alineacion : alineacion | Qt::AlignVCenter;
}

}  // namespace

// Paints each cell with the grid's colours and alignment (the current one with the focus mark while
// the grid has the keyboard), and routes the editor's keys through
// the grid's key filter.
class DelegadoRejilla : public DelegadoMarca {
public:
    explicit DelegadoRejilla(Rejilla* rejilla) : DelegadoMarca(rejilla), rejilla_(rejilla) {}

    QString displayText(const QVariant& valor, const QLocale&) const override {
        QString texto = valor.toString();
        // Every line-break form becomes U+2028 so a cell shows several lines; \r\n is replaced
        // first so it yields one break, not two.
        return texto.replace(QLatin1String("\r\n"), QLatin1String("\n"))
            .replace(u'\r', u'\n')
            .replace(u'\n', QChar::LineSeparator);
    }

    QWidget* createEditor(QWidget* padre, const QStyleOptionViewItem&,
                          const QModelIndex& indice) const override {
        auto* editor = new QLineEdit(padre);
        editor->setFrame(false);
        // The editor takes the cell's own font and alignment, so editing looks like the cell.
        editor->setFont(rejilla_->FuenteCelda(indice.row(), indice.column()));
        editor->setAlignment(rejilla_->Alineacion(indice.row(), indice.column()));
        // Records the cell being edited for TextoEdicion, TeclaEnEditor and closeEditor.
        rejilla_->celdaEditada_ = indice;
        return editor;
    }

protected:
    void initStyleOption(QStyleOptionViewItem* opcion, const QModelIndex& indice) const override {
        QStyledItemDelegate::initStyleOption(opcion, indice);
        // Background and alignment come from the grid's getters, so the fixed-cell and per-column
        // defaults apply when the item sets none.
        opcion->backgroundBrush = rejilla_->ColorFondo(indice.row(), indice.column());
        opcion->displayAlignment = rejilla_->Alineacion(indice.row(), indice.column());
        // Split on the U+2028 that displayText produced; the font may be made smaller so that each
        // line fits the cell's width.
        opcion->font = rejilla_->FuenteEntera(opcion->font, opcion->text.split(QChar::LineSeparator),
                                              opcion->rect.width());
    }

    bool eventFilter(QObject* objeto, QEvent* evento) override {
        auto* editor = qobject_cast<QWidget*>(objeto);
        if (editor && evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            // Tab and Backtab close the editor and move the focus to the next or previous widget,
            // not to another cell.
            if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) {
                rejilla_->SalirDelEditor(editor, tecla->key() == Qt::Key_Tab);
                return true;
            }
            const QString texto = tecla->text();
            // Keys with no text and U+007F go on to the editor unchanged; for the rest, the first
            // code point goes to the grid's filter.
            if (!texto.isEmpty() && texto != QChar(0x7f)) {
                if (rejilla_->TeclaEnEditor(editor, int(texto.toUcs4().value(0)))) return true;
            }
        }
        // A message box or another window taking the focus leaves the edit open, as it was.
        if (evento->type() == QEvent::FocusOut &&
            static_cast<QFocusEvent*>(evento)->reason() == Qt::ActiveWindowFocusReason)
            return false;
        // Everything else gets QStyledItemDelegate's usual editor handling.
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    Rejilla* rejilla_;
};

// QWidget's destructor still moves the focus away and deletes the fixed views, when this grid is
// no longer a Rejilla.
Rejilla::~Rejilla() {
    // Without this, the focusChanged sent while the focus moves away would reach AlCambiarFoco on
    // a partly destroyed grid.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    horizontalHeader()->disconnect(this);
    verticalHeader()->disconnect(this);
}

Rejilla::Rejilla(QWidget* padre) : QTableWidget(2, 2, padre) {
    // The fixed views first: any change below may already lay them out.
    setItemDelegate(new DelegadoRejilla(this));
    for (VistaFija*& vista : fijas_) vista = new VistaFija(this);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    // A minimum of 1 px lets FijarAltoFila and FijarAnchoColumna make a row or column almost
    // vanish.
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    // Columns default to 960 twips, which is 64 px; rows fit one line of the grid's font plus 4
    // px.
    horizontalHeader()->setDefaultSectionSize(Pixeles(960));
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    // No selection and no editing until FijarEditable; the current cell is the only mark.
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setTextElideMode(Qt::ElideNone);
    setWordWrap(true);
    // Scroll bars step by whole rows and columns, as the section counts set in updateGeometries
    // expect.
    setHorizontalScrollMode(ScrollPerItem);
    setVerticalScrollMode(ScrollPerItem);
    setStyleSheet(QStringLiteral("QTableView { gridline-color: rgb(128, 128, 128); }"));
    for (VistaFija* vista : fijas_) vista->CopiarMedidas();

    // Each width or height change is mirrored into every fixed view, so their cells line up with
    // the grid's.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int col, int, int ancho) {
        for (VistaFija* vista : fijas_) vista->setColumnWidth(col, ancho);
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int fila, int, int alto) {
        for (VistaFija* vista : fijas_) vista->setRowHeight(fila, alto);
    });
    // Once every view has taken in the new sections (touching a fixed view's sections before then
    // would add them twice), and after the view's own handling, which puts back its usual offsets.
    for (QHeaderView* cabecera : {horizontalHeader(), verticalHeader()})
        connect(cabecera, &QHeaderView::sectionCountChanged, this, &Rejilla::AjustarDesplazamiento,
                Qt::QueuedConnection);

    connect(this, &QTableWidget::currentCellChanged, this, [this](int fila, int col, int, int) {
        // Qt reports −1 when no cell is current; that case is not passed on.
        if (fila >= 0 && col >= 0) emit CeldaCambiada(fila, col);
    });
    connect(this, &QTableWidget::cellChanged, this, [this](int fila, int col) {
        // An edit in a merged row or column recomputes all spans, since neighbours may now match
        // or differ.
        if (Combinada(fila, col)) Combinar();
    });
    // Application-wide; disconnected in the destructor.
    connect(qApp, &QApplication::focusChanged, this, &Rejilla::AlCambiarFoco);
}

void Rejilla::FijarFilas(int filas) {
    // A negative count becomes 0; spans are recomputed because cells past the new edge are gone.
    setRowCount(std::max(0, filas));
    Combinar();
}

void Rejilla::FijarColumnas(int columnas) {
    setColumnCount(std::max(0, columnas));
    Combinar();
}

void Rejilla::FijarFilasFijas(int filas) {
    filasFijas_ = std::max(0, filas);
    // updateGeometries recomputes the scroll ranges, which count sections past the fixed ones.
    updateGeometries();
    viewport()->update();
}

void Rejilla::FijarColumnasFijas(int columnas) {
    columnasFijas_ = std::max(0, columnas);
    updateGeometries();
    viewport()->update();
}

// Twips of the current pixel width: a width set as 1000 twips is stored as 67 px and reads back as
// 1005.
int Rejilla::AnchoColumna(int col) const { return Twips(columnWidth(col)); }

void Rejilla::FijarAnchoColumna(int col, int twips) { setColumnWidth(col, Pixeles(twips)); }

int Rejilla::AltoFila(int fila) const { return Twips(rowHeight(fila)); }

void Rejilla::FijarAltoFila(int fila, int twips) { setRowHeight(fila, Pixeles(twips)); }

void Rejilla::FijarAltoFilas(int twips) {
    verticalHeader()->setDefaultSectionSize(Pixeles(twips));
    // Sets the default for rows added later as well as every existing row.
    for (int fila = 0; fila < rowCount(); ++fila) setRowHeight(fila, Pixeles(twips));
}

void Rejilla::FijarAlineacionColumna(int col, Qt::Alignment alineacion) {
    if (col < 0) return;
    // Grows the table with empty alignments, which Alineacion treats as unset.
    if (alineacionColumna_.size() <= size_t(col)) alineacionColumna_.resize(col + 1);
    alineacionColumna_[col] = ConVertical(alineacion);
    viewport()->update();
}

void Rejilla::FijarAlineacionFijas(int col, Qt::Alignment alineacion) {
    if (col < 0) return;
    if (alineacionFijas_.size() <= size_t(col)) alineacionFijas_.resize(col + 1);
    alineacionFijas_[col] = ConVertical(alineacion);
    viewport()->update();
}

void Rejilla::FijarAlineacion(const Rango& rango, Qt::Alignment alineacion) {
    CambiarRango(rango, [&](QTableWidgetItem* celda) { celda->setTextAlignment(ConVertical(alineacion)); });
}

// Resolution order: the cell's own alignment, then the column's entry in the fixed or ordinary
// table, then left and vertically centred.
Qt::Alignment Rejilla::Alineacion(int fila, int col) const {
    if (const QTableWidgetItem* celda = item(fila, col)) {
        const QVariant propia = celda->data(Qt::TextAlignmentRole);
        if (propia.isValid()) return Qt::Alignment(propia.toInt());
    }
    const auto& porColumna = EsFija(fila, col) ? alineacionFijas_ : alineacionColumna_;
    // A zero entry left by resize falls through to the default.
    if (col >= 0 && size_t(col) < porColumna.size() && porColumna[col] != Qt::Alignment())
        return porColumna[col];
    return Qt::AlignLeft | Qt::AlignVCenter;
}

void Rejilla::FijarCombinarFila(int fila, bool combinar) {
    if (combinar)
        filasCombinadas_.insert(fila);
    else
        filasCombinadas_.erase(fila);
    Combinar();
}

void Rejilla::FijarCombinarColumna(int col, bool combinar) {
    if (combinar)
        columnasCombinadas_.insert(col);
    else
        columnasCombinadas_.erase(col);
    Combinar();
}

void Rejilla::Limpiar() {
    clearContents();
    Combinar();
}

void Rejilla::FijarEditable(bool editable) {
    // Double-click, any typed key or the edit key start an edit; edit() still refuses fixed cells.
    setEditTriggers(editable ? DoubleClicked | AnyKeyPressed | EditKeyPressed : NoEditTriggers);
}

QString Rejilla::Texto(int fila, int col) const {
    const QTableWidgetItem* celda = item(fila, col);
    return celda ? celda->text() : QString();
}

void Rejilla::FijarTexto(int fila, int col, const QString& texto) {
    // Writes outside the table are ignored; an existing item is reused, so its colours and font
    // stay.
    if (fila < 0 || fila >= rowCount() || col < 0 || col >= columnCount()) return;
    if (QTableWidgetItem* celda = item(fila, col))
        celda->setText(texto);
    else
        setItem(fila, col, new QTableWidgetItem(texto));
}

QColor Rejilla::ColorFondo(int fila, int col) const {
    const QTableWidgetItem* celda = item(fila, col);
    // Only an explicitly set background counts; otherwise the default depends on whether the cell
    // is fixed.
    if (celda && celda->data(Qt::BackgroundRole).isValid()) return celda->background().color();
    return EsFija(fila, col) ? GrisFijas : BlancoCeldas;
}

void Rejilla::FijarColorFondo(const Rango& rango, const QColor& color) {
    CambiarRango(rango, [&](QTableWidgetItem* celda) { celda->setBackground(color); });
}

QColor Rejilla::ColorTexto(int fila, int col) const {
    const QTableWidgetItem* celda = item(fila, col);
    if (celda && celda->data(Qt::ForegroundRole).isValid()) return celda->foreground().color();
    return palette().color(QPalette::Text);
}

void Rejilla::FijarColorTexto(const Rango& rango, const QColor& color) {
    CambiarRango(rango, [&](QTableWidgetItem* celda) { celda->setForeground(color); });
}

// A cell's text keeps every digit: a line wider than the cell is painted in a smaller font.
QFont Rejilla::FuenteEntera(const QFont& fuente, const QStringList& lineas, int ancho) const {
    // The focus frame margin plus one pixel is taken off each side of the usable width.
    const int margen = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return ::FuenteEntera(fuente, lineas, ancho - 2 * margen);
}

QFont Rejilla::FuenteMostrada(int fila, int col) const {
    // The stored text still holds \r and \n, unlike the painted text, so the split covers all
    // three forms.
    static const QRegularExpression saltos(QStringLiteral("\r\n|\r|\n"));
    // visualRect covers the whole span of a merged cell, so the font is measured against the
    // merged width.
    return FuenteEntera(FuenteCelda(fila, col), Texto(fila, col).split(saltos),
                        visualRect(model()->index(fila, col)).width());
}

bool Rejilla::Negrita(int fila, int col) const { return FuenteCelda(fila, col).bold(); }

void Rejilla::FijarNegrita(const Rango& rango, bool negrita) {
    CambiarRango(rango, [&](QTableWidgetItem* celda) {
        // Starts from the cell's effective font, its own or the grid's, so only the boldness
        // changes.
        QFont fuente = FuenteCelda(celda->row(), celda->column());
        fuente.setBold(negrita);
        celda->setFont(fuente);
    });
}

double Rejilla::TamanoLetra(int fila, int col) const { return FuenteCelda(fila, col).pointSizeF(); }

void Rejilla::FijarTamanoLetra(const Rango& rango, double puntos) {
    // A zero or negative size is ignored.
    if (puntos <= 0) return;
    CambiarRango(rango, [&](QTableWidgetItem* celda) {
        QFont fuente = FuenteCelda(celda->row(), celda->column());
        fuente.setPointSizeF(puntos);
        celda->setFont(fuente);
    });
}

void Rejilla::FijarCeldaActual(int fila, int col) {
    if (fila < 0 || fila >= rowCount() || col < 0 || col >= columnCount()) return;
    setCurrentCell(fila, col);
}

void Rejilla::MostrarCelda(int fila, int col) { scrollTo(model()->index(fila, col)); }

// The view's own scrolling along the directions without fixed sections, ours along the others.
void Rejilla::scrollTo(const QModelIndex& indice, ScrollHint pista) {
    if (!indice.isValid()) return;
    // Saved before the base scrollTo, whose pixel-based result is replaced along directions with
    // fixed sections.
    const int valorFila = verticalScrollBar()->value(), valorCol = horizontalScrollBar()->value();
    QTableWidget::scrollTo(indice, pista);
    const int fila = indice.row(), col = indice.column();
    if (filasFijas_ > 0)
        verticalScrollBar()->setValue(ValorPara(verticalHeader(), filasFijas_, viewport()->height(),
                                                valorFila, fila, fila + rowSpan(fila, col) - 1, pista));
    if (columnasFijas_ > 0)
        horizontalScrollBar()->setValue(ValorPara(horizontalHeader(), columnasFijas_, viewport()->width(),
                                                  valorCol, col, col + columnSpan(fila, col) - 1, pista));
}

void Rejilla::Editar() {
    // AllEditTriggers opens the editor on the current cell even while editing is off; edit() still
    // refuses fixed cells.
    if (!Editando()) edit(currentIndex(), AllEditTriggers, nullptr);
}

QString Rejilla::TextoEdicion() const {
    // The live editor text while an edit is open, otherwise the current cell's text.
    if (auto* linea = qobject_cast<QLineEdit*>(indexWidget(celdaEditada_)); linea && Editando())
        return linea->text();
    return TextoActual();
}

void Rejilla::FijarFiltroTecla(std::function<int(int, int, int)> filtro) { filtroTecla_ = std::move(filtro); }

bool Rejilla::edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) {
    // Every edit path (keyboard, mouse or Editar) passes here, so a fixed cell is never edited.
    if (!indice.isValid() || EsFija(indice.row(), indice.column())) return false;
    return QTableWidget::edit(indice, disparo, evento);
}

void Rejilla::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) {
    // Copied before closing, so FinEdicion reports the cell that was edited.
    const QPersistentModelIndex celda = celdaEditada_;
    QTableWidget::closeEditor(editor, pista);
    if (celda.isValid()) emit FinEdicion(celda.row(), celda.column());
}

// A key never makes a fixed cell current: a move that would land on one stops at the first cell
// past the fixed rows and columns (so Home, Ctrl+Home and Page Up reach the first data cells).
QModelIndex Rejilla::moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) {
    const QModelIndex destino = QTableWidget::moveCursor(accion, modificadores);
    if (!destino.isValid() || !EsFija(destino.row(), destino.column())) return destino;
    const QModelIndex dentro =
        model()->index(std::max(destino.row(), filasFijas_), std::max(destino.column(), columnasFijas_));
    return dentro.isValid() ? dentro : currentIndex();
}

void Rejilla::mousePressEvent(QMouseEvent* evento) {
    const QModelIndex indice = indexAt(evento->position().toPoint());
    // A click on a fixed cell only takes the focus; it neither changes the current cell nor starts
    // an edit.
    if (indice.isValid() && EsFija(indice.row(), indice.column())) {
        setFocus(Qt::MouseFocusReason);
        return;
    }
    QTableWidget::mousePressEvent(evento);
}

void Rejilla::mouseReleaseEvent(QMouseEvent* evento) {
    QTableWidget::mouseReleaseEvent(evento);
    const QModelIndex indice = indexAt(evento->position().toPoint());
    // A left-button release on any cell, fixed ones included, is reported.
    if (indice.isValid() && evento->button() == Qt::LeftButton)
        emit CeldaPulsada(indice.row(), indice.column());
}

// Along a direction with fixed sections, one step of the scroll bar per section past them, up to
// where the last section comes into sight; the view's own range may be shorter, so the value it
// cut back is put back.
void Rejilla::updateGeometries() {
    const int valorFila = verticalScrollBar()->value(), valorCol = horizontalScrollBar()->value();
    QTableWidget::updateGeometries();
    const auto rango = [](QScrollBar* barra, const QHeaderView* cabecera, int fijas, int extension,
                          int valor) {
        // Left alone when nothing scrolls or the direction has no fixed sections.
        if (fijas <= 0 || barra->maximum() == 0) return;
        const int caben = CabenAlFinal(cabecera, fijas, extension);
        // The range counts sections, not pixels: 20 rows with 1 fixed and 5 fitting at the end
        // give 0..14.
        barra->setRange(0, std::max(0, cabecera->count() - fijas - caben));
        barra->setPageStep(std::max(1, caben));
        barra->setValue(valor);
    };
    rango(verticalScrollBar(), verticalHeader(), filasFijas_, viewport()->height(), valorFila);
    rango(horizontalScrollBar(), horizontalHeader(), columnasFijas_, viewport()->width(), valorCol);
    AjustarDesplazamiento();
}

// The base class scrolls the contents by pixels; the header offsets are then recomputed from the
// scroll bars.
void Rejilla::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    AjustarDesplazamiento();
}

void Rejilla::AjustarDesplazamiento() {
    QHeaderView *filas = verticalHeader(), *columnas = horizontalHeader();
    // Along a direction without fixed sections, the header keeps the offset the view set.
    const int y = filasFijas_ > 0 ? Desplazamiento(filas, filasFijas_, verticalScrollBar()) : filas->offset();
    const int x = columnasFijas_ > 0 ? Desplazamiento(columnas, columnasFijas_, horizontalScrollBar())
                                     : columnas->offset();
    // Only a real change moves the headers, repaints and moves an open editor to its cell's new
    // place.
    if (y != filas->offset() || x != columnas->offset()) {
        filas->setOffset(y);
        columnas->setOffset(x);
        viewport()->update();
        updateEditorGeometries();
    }
    // Runs on every call, so the fixed views also follow changes in size.
    ColocarFijas();
}

// Each fixed view shows only while the cells it covers have scrolled away from under it.
void Rejilla::ColocarFijas() {
    const QRect zona = viewport()->geometry();
    // A fixed band never takes more than the viewport.
    const int alto = std::min(LargoFijo(verticalHeader(), filasFijas_), zona.height());
    const int ancho = std::min(LargoFijo(horizontalHeader(), columnasFijas_), zona.width());
    const int x = horizontalHeader()->offset(), y = verticalHeader()->offset();
    // A band shows only once the grid has scrolled that way; at offset 0, the grid's own fixed
    // cells are already in place.
    const bool arriba = alto > 0 && y != 0, izquierda = ancho > 0 && x != 0;
    const struct {
        QRect Zona;
        QPoint Desplazamiento;
        bool Visible;
    } colocacion[] = {{{zona.topLeft(), QSize(zona.width(), alto)}, {x, 0}, arriba},
                      {{zona.topLeft(), QSize(ancho, zona.height())}, {0, y}, izquierda},
                      {{zona.topLeft(), QSize(ancho, alto)}, {0, 0}, arriba && izquierda}};
    // Entry i pairs with fijas_[i]: the top band moves with horizontal scrolling, the left band
    // with vertical scrolling, and the corner with neither.
    for (size_t i = 0; i < fijas_.size(); ++i) {
        fijas_[i]->setGeometry(colocacion[i].Zona);
        fijas_[i]->Desplazar(colocacion[i].Desplazamiento);
        fijas_[i]->setVisible(colocacion[i].Visible);
    }
}

QTableWidgetItem* Rejilla::Celda(int fila, int col) {
    // Creates the item on demand so range changes can style empty cells; returns null outside the
    // table.
    if (fila < 0 || fila >= rowCount() || col < 0 || col >= columnCount()) return nullptr;
    if (QTableWidgetItem* celda = item(fila, col)) return celda;
    auto* celda = new QTableWidgetItem;
    setItem(fila, col, celda);
    return celda;
}

template <class Cambio>
void Rejilla::CambiarRango(const Rango& rango, Cambio cambio) {
    // Corners may come in either order and are clipped to the table: rows 5..−2 on a 4-row grid
    // become 0..3. An empty table gives an empty loop.
    const int fila1 = std::max(0, std::min(rango.Fila1, rango.Fila2));
    const int fila2 = std::min(rowCount() - 1, std::max(rango.Fila1, rango.Fila2));
    const int col1 = std::max(0, std::min(rango.Col1, rango.Col2));
    const int col2 = std::min(columnCount() - 1, std::max(rango.Col1, rango.Col2));
    for (int fila = fila1; fila <= fila2; ++fila)
        for (int col = col1; col <= col2; ++col) cambio(Celda(fila, col));
}

QFont Rejilla::FuenteCelda(int fila, int col) const {
    const QTableWidgetItem* celda = item(fila, col);
    // A cell without its own font uses the grid's.
    if (celda && celda->data(Qt::FontRole).isValid()) return celda->font();
    return font();
}

bool Rejilla::TeclaEnEditor(QWidget* editor, int codigo) {
    const int fila = celdaEditada_.row(), col = celdaEditada_.column();
    // The filter gets the cell and the character code and returns the code to use: 0 swallows the
    // key, the same code lets it through, and another code inserts that character instead.
    const int nuevo = filtroTecla_ ? filtroTecla_(fila, col, codigo) : codigo;
    if (nuevo == 0) return true;
    // The Enter code is tested on the original code after the filter, so the filter can still
    // cancel it with 0. Otherwise the grid stores the text, ends the edit and reports the cell.
    if (codigo == TeclaIntro) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
        emit IntroEnEdicion(fila, col);
        return true;
    }
    if (nuevo == codigo) return false;
    // A replacement below 32, a control code, is swallowed without inserting anything.
    if (auto* linea = qobject_cast<QLineEdit*>(editor); linea && nuevo >= 32) {
        const char32_t caracter = char32_t(nuevo);
        linea->insert(QString::fromUcs4(&caracter, 1));
    }
    return true;
}

void Rejilla::SalirDelEditor(QWidget* editor, bool adelante) {
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    focusNextPrevChild(adelante);
}

bool Rejilla::Combinada(int fila, int col) const {
    return filasCombinadas_.count(fila) > 0 || columnasCombinadas_.count(col) > 0;
}

// Neighbouring cells with the same non-empty text merge: down the merged columns first, then
// across the merged rows among the cells that no column merge has taken.
void Rejilla::Combinar() {
    // Spans are rebuilt from nothing on each call, in the grid and in every fixed view alike.
    clearSpans();
    for (VistaFija* vista : fijas_) vista->clearSpans();
    const auto abarcar = [this](int fila, int col, int filas, int columnas) {
        setSpan(fila, col, filas, columnas);
        for (VistaFija* vista : fijas_) vista->setSpan(fila, col, filas, columnas);
    };
    std::set<std::pair<int, int>> tomadas;
    for (int col : columnasCombinadas_) {
        if (col < 0 || col >= columnCount()) continue;
        for (int fila = 0; fila < rowCount();) {
            const QString texto = Texto(fila, col);
            int fin = fila + 1;
            while (!texto.isEmpty() && fin < rowCount() && Texto(fin, col) == texto) ++fin;
            if (fin - fila > 1) {
                abarcar(fila, col, fin - fila, 1);
                // Recorded so the row pass below cannot merge a cell that already belongs to a
                // column span.
                for (int f = fila; f < fin; ++f) tomadas.insert({f, col});
            }
            fila = fin;
        }
    }
    for (int fila : filasCombinadas_) {
        if (fila < 0 || fila >= rowCount()) continue;
        for (int col = 0; col < columnCount();) {
            const QString texto = Texto(fila, col);
            int fin = col + 1;
            const auto libre = [&](int c) { return tomadas.count({fila, c}) == 0; };
            // A taken cell neither starts nor extends a row span. With column 0 merged over rows
            // 0..1 and row 0 holding "A", "A", "A", the row span covers only columns 1..2.
            if (libre(col))
                while (!texto.isEmpty() && fin < columnCount() && libre(fin) && Texto(fila, fin) == texto)
                    ++fin;
            if (fin - col > 1) abarcar(fila, col, 1, fin - col);
            col = fin;
        }
    }
}

void Rejilla::AlCambiarFoco(QWidget* antes, QWidget* ahora) {
    const auto dentro = [this](QWidget* w) { return w && (w == this || isAncestorOf(w)); };
    // Fires only when the focus leaves the grid and its editor for another widget of the same
    // window; a switch to another window or to no widget is not reported.
    if (dentro(antes) && !dentro(ahora) && ahora && ahora->window() == window()) emit FocoPerdido();
}
