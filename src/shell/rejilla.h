#pragma once
#include <QColor>
#include <QPersistentModelIndex>
#include <QTableWidget>
#include <array>
#include <functional>
#include <set>
#include <vector>

class VistaFija;

// A rectangle of cells, corners included; Rango(fila, col) is a single cell.
struct Rango {
    Rango(int fila, int col) : Fila1(fila), Col1(col), Fila2(fila), Col2(col) {}
    Rango(int fila1, int col1, int fila2, int col2) : Fila1(fila1), Col1(col1), Fila2(fila2), Col2(col2) {}
    int Fila1, Col1, Fila2, Col2;
};

// The cell grid of the exercises' tables. Fixed header rows and columns are the first rows and
// columns of the grid itself (grey, never edited). They stay in sight: the fixed rows at the top
// while the rows scroll, the fixed columns at the left while the columns scroll, each moving with
// the cells along the other direction. Scrolling goes by whole rows and columns, the first one
// past the fixed ones coming right after them. Sizes are in twips.
// Cell texts may hold line breaks (CR LF, CR or LF). Equal neighbouring texts merge in the rows
// and columns where merging is switched on.
//
// Editing: Editar() opens the editor on the current cell; with FijarEditable(true) a typed
// character or a double click opens it too. Every character typed into the editor first goes to
// the key filter, which returns the code to insert (possibly another) or 0 to discard it; Enter
// (13) that the filter lets through commits the edit and then emits IntroEnEdicion. Delete and
// arrow keys are not characters and never reach the filter.
// In tests: g.FijarCeldaActual(1, 1); g.Editar(); QTest::keyClicks(QApplication::focusWidget(),
// "1,5"); QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); the text is then in the
// cell (the window must be active for the editor to hold the focus).
class Rejilla : public QTableWidget {
    Q_OBJECT
public:
    explicit Rejilla(QWidget* padre = nullptr);
    ~Rejilla() override;

    // Structure.
    int Filas() const { return rowCount(); }
    void FijarFilas(int filas);
    int Columnas() const { return columnCount(); }
    void FijarColumnas(int columnas);
    int FilasFijas() const { return filasFijas_; }
    void FijarFilasFijas(int filas);
    int ColumnasFijas() const { return columnasFijas_; }
    void FijarColumnasFijas(int columnas);
    bool EsFija(int fila, int col) const { return fila < filasFijas_ || col < columnasFijas_; }
    int AnchoColumna(int col) const;
    void FijarAnchoColumna(int col, int twips);
    int AltoFila(int fila) const;
    void FijarAltoFila(int fila, int twips);
    void FijarAltoFilas(int twips);  // every row, present and future
    // Alignment of the non-fixed cells of a column, of the fixed cells of a column, or of a range
    // (a range's alignment wins over its column's).
    void FijarAlineacionColumna(int col, Qt::Alignment alineacion);
    void FijarAlineacionFijas(int col, Qt::Alignment alineacion);
    void FijarAlineacion(const Rango& rango, Qt::Alignment alineacion);
    Qt::Alignment Alineacion(int fila, int col) const;
    void FijarCombinarFila(int fila, bool combinar);
    void FijarCombinarColumna(int col, bool combinar);
    // Empties every cell: texts and formatting (sizes, alignment by column and merging stay).
    void Limpiar();
    // Whether typing or a double click opens the editor (off at first; Editar() works either way).
    void FijarEditable(bool editable);

    // Cells.
    QString Texto(int fila, int col) const;
    void FijarTexto(int fila, int col, const QString& texto);
    QColor ColorFondo(int fila, int col) const;
    void FijarColorFondo(const Rango& rango, const QColor& color);
    QColor ColorTexto(int fila, int col) const;
    void FijarColorTexto(const Rango& rango, const QColor& color);
    bool Negrita(int fila, int col) const;
    void FijarNegrita(const Rango& rango, bool negrita);
    double TamanoLetra(int fila, int col) const;  // points
    // The font a cell's text is painted in: its own, or smaller when a line would not fit.
    QFont FuenteMostrada(int fila, int col) const;
    void FijarTamanoLetra(const Rango& rango, double puntos);

    // The current cell (any cell, fixed ones included, may be made current by the program).
    int FilaActual() const { return currentRow(); }
    int ColumnaActual() const { return currentColumn(); }
    void FijarCeldaActual(int fila, int col);
    void FijarFilaActual(int fila) { FijarCeldaActual(fila, currentColumn()); }
    void FijarColumnaActual(int col) { FijarCeldaActual(currentRow(), col); }
    QString TextoActual() const { return Texto(currentRow(), currentColumn()); }
    void FijarTextoActual(const QString& texto) { FijarTexto(currentRow(), currentColumn(), texto); }
    void MostrarCelda(int fila, int col);  // scrolls until the cell is visible
    void scrollTo(const QModelIndex& indice, ScrollHint pista = EnsureVisible) override;

    // The in-cell editor.
    void Editar();  // on the current cell, unless it is fixed
    bool Editando() const { return state() == EditingState; }
    QString TextoEdicion() const;  // the editor's text while editing, otherwise the current cell's
    void FijarFiltroTecla(std::function<int(int fila, int col, int codigo)> filtro);

signals:
    void CeldaCambiada(int fila, int col);   // the current cell became another one
    void CeldaPulsada(int fila, int col);    // a click on a cell (after any CeldaCambiada)
    void IntroEnEdicion(int fila, int col);  // Enter let through by the filter, after FinEdicion
    void FinEdicion(int fila, int col);      // the editor closed (committed or cancelled)
    void FocoPerdido();                      // the focus left the grid and its editor

protected:
    bool edit(const QModelIndex& indice, EditTrigger disparo, QEvent* evento) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint pista) override;
    QModelIndex moveCursor(CursorAction accion, Qt::KeyboardModifiers modificadores) override;
    void keyboardSearch(const QString&) override {}
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;

private:
    friend class DelegadoRejilla;
    QTableWidgetItem* Celda(int fila, int col);
    template <class Cambio>
    void CambiarRango(const Rango& rango, Cambio cambio);
    QFont FuenteCelda(int fila, int col) const;
    QFont FuenteEntera(const QFont& fuente, const QStringList& lineas, int ancho) const;
    bool TeclaEnEditor(QWidget* editor, int codigo);
    void SalirDelEditor(QWidget* editor, bool adelante);
    bool Combinada(int fila, int col) const;
    void Combinar();
    void AlCambiarFoco(QWidget* antes, QWidget* ahora);
    void AjustarDesplazamiento();
    void ColocarFijas();

    int filasFijas_ = 1;
    int columnasFijas_ = 1;
    std::vector<Qt::Alignment> alineacionColumna_;
    std::vector<Qt::Alignment> alineacionFijas_;
    std::set<int> filasCombinadas_;
    std::set<int> columnasCombinadas_;
    QPersistentModelIndex celdaEditada_;
    std::function<int(int, int, int)> filtroTecla_;
    // The fixed rows (across the top), the fixed columns (down the left) and their corner, painted
    // over the cells once these scroll under them.
    std::array<VistaFija*, 3> fijas_;
};
