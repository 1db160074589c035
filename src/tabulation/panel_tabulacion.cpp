/*
 * Holds the tabulation tab in two states: choosing, with the prompt and two question lists, and
 * showing, with the cross table, its statistics and buttons. The Tabular button toggles them.
 * While the lists show, it asks the window for a fresh database through base_, checks the choice
 * and has MostrarTabla count and lay out the grid. While a table shows, it goes back to the lists.
 * The counted table and its database are kept so the percentage box can rewrite the cells without
 * counting again. Positions and sizes are in twips.
 */
#include "tabulation/panel_tabulacion.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

#include "shell/dialogos.h"
#include "shell/impres.h"
#include "shell/moduej.h"
#include "shell/regional.h"
#include "shell/rejilla.h"
#include "shell/rotulos.h"
#include "tabulation/recuadro.h"

namespace {

// Put back on the button whenever the lists return; while a table shows, the button reads "Nueva
// tabulación".
const QString CaptionTabular = QStringLiteral("T A B U L A R");

// The table's area between the headers and the buttons; the statistics take its last lines.
constexpr int ArribaTabla = 540, AnchoTabla = 10560, AltoZonaTabla = 4710, AltoEstadisticos = 840;

}  // namespace

PanelTabulacion::PanelTabulacion(QWidget* padre, std::function<BaseTabulacion()> base)
    : QWidget(padre), base_(std::move(base)) {
    // The prompt shares its place with the row label; MostrarEleccion shows only one of them at a
    // time.
    indicacion_ =
        Rotulo(this, QStringLiteral("Seleccione una variable fila y otra columna"), 240, 90, 8000, 300);
    const char* const titulos[2] = {" Variable fila ", " Variable columna "};
    const char* const nombres[2] = {"Variable fila", "Variable columna"};
    // The row list's box sits at x 240 and the column list's at 5640, 5400 twips apart.
    for (size_t i = 0; i < 2; ++i) {
        auto* marco =
            Colocar(new QGroupBox(QString::fromUtf8(titulos[i]), this), 240 + int(i) * 5400, 450, 5160, 4800);
        listas_[i] = Colocar(new QListWidget(marco), 150, 300, 4860, 4350);
        listas_[i]->setAccessibleName(QString::fromUtf8(nombres[i]));
        marcos_[i] = marco;
    }
    etiquetaFila_ = Recuadro(this, QString(), 240, 90, 5160, 330, Qt::AlignLeft | Qt::AlignVCenter);
    etiquetaColumna_ = Recuadro(this, QString(), 5640, 90, 5160, 330, Qt::AlignLeft | Qt::AlignVCenter);
    grid2_ = Colocar(new Rejilla(this), 240, ArribaTabla, 10560, AltoZonaTabla - AltoEstadisticos);
    grid2_->setAccessibleName(QStringLiteral("Tabla cruzada"));
    estadisticos_ = Rotulo(this, QString(), 240, ArribaTabla + AltoZonaTabla - AltoEstadisticos, 10560,
                           AltoEstadisticos, Qt::AlignLeft | Qt::AlignTop);
    estadisticos_->setAccessibleName(QStringLiteral("Prueba de independencia"));
    estadisticos_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    tabular_ = Colocar(new QPushButton(QStringLiteral("&T A B U L A R"), this), 240, 5400, 2400, 450);
    cambiar_ = Colocar(new QPushButton(QStringLiteral("&Cambiar fila/columna"), this), 2880, 5400, 2400, 450);
    imprimir_ = Colocar(new QPushButton(QStringLiteral("&Imprimir tabla"), this), 5520, 5400, 2400, 450);
    etiquetaPorcentajes_ = Rotulo(this, QStringLiteral("&Porcentajes:"), 8160, 5400, 1080, 450);
    porcentajes_ = Colocar(new QComboBox(this), 9240, 5400, 1560, 450);
    porcentajes_->addItems(
        {QStringLiteral("Por columna"), QStringLiteral("Por fila"), QStringLiteral("Del total")});
    porcentajes_->setAccessibleName(QStringLiteral("Porcentajes"));
    etiquetaPorcentajes_->setBuddy(porcentajes_);
    // Only a shown table is rewritten, because EscribirCeldas needs tabla_ and baseTabla_, which
    // MostrarTabla fills.
    connect(porcentajes_, &QComboBox::currentIndexChanged, this, [this] {
        if (tablaMostrada_) EscribirCeldas();
    });
    connect(tabular_, &QPushButton::clicked, this, &PanelTabulacion::PulsarTabular);
    connect(cambiar_, &QPushButton::clicked, this, &PanelTabulacion::CambiarFilaColumna);
    connect(imprimir_, &QPushButton::clicked, this, &PanelTabulacion::ImprimirTabla);
    // tablaMostrada_ is still false, so the button keeps the text it was created with.
    VolverALasListas();
}

void PanelTabulacion::RellenarListas(const BaseTabulacion& base) {
    for (QListWidget* lista : listas_) {
        lista->clear();
        for (int q = 1; q <= base.NumVariables; ++q) lista->addItem(DeUtf8(base.Pregunta(q)));
        // The keyboard starts on the first entry, chosen by Space or left by the arrows.
        lista->selectionModel()->setCurrentIndex(lista->model()->index(0, 0), QItemSelectionModel::NoUpdate);
    }
}

void PanelTabulacion::Reiniciar() {
    // The choosing state is set before the lists are emptied.
    VolverALasListas();
    tabular_->setText(CaptionTabular);
    for (QListWidget* lista : listas_) lista->clear();
}

void PanelTabulacion::LimpiarTabla() { grid2_->Limpiar(); }

// Gives the 1-based question only when the current entry is also selected. A selected third row
// gives 3, and a current row that is not selected gives 0.
int PanelTabulacion::Elegida(int lista) const {
    const QListWidget* l = listas_[size_t(lista)];
    return l->currentItem() && l->currentItem()->isSelected() ? l->currentRow() + 1 : 0;
}

void PanelTabulacion::PulsarTabular() {
    // A press while a table shows only returns to the lists; the next press tabulates.
    if (tablaMostrada_) return VolverALasListas();
    Tabular();
}

void PanelTabulacion::Tabular() {
    // A new copy of the window's database on every press, so answers typed since the last table
    // are counted.
    const BaseTabulacion base = base_();
    const int fila = Elegida(0), columna = Elegida(1);
    // A refused choice shows the message and leaves the panel as it was.
    if (const std::string mensaje = ComprobarTabulacion(base, fila, columna); !mensaje.empty())
        return MostrarMensaje(this, DeUtf8(mensaje));
    // The wait cursor is set and restored around the counting only.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    MostrarTabla(base, fila, columna);
    QApplication::restoreOverrideCursor();
}

void PanelTabulacion::MostrarTabla(const BaseTabulacion& base, int fila, int columna) {
    grid2_->Limpiar();
    variableFila_ = fila;
    variableColumna_ = columna;
    preguntaFila_ = base.Pregunta(fila);
    preguntaColumna_ = base.Pregunta(columna);
    // The labels take the lists' current entries, the same ones Elegida has just read.
    etiquetaFila_->setText(QStringLiteral("Variable fila: ") + listas_[0]->currentItem()->text());
    etiquetaColumna_->setText(QStringLiteral("Variable columna: ") + listas_[1]->currentItem()->text());

    // Kept so a change of percentage base can rebuild the cells without calling base_ again.
    baseTabla_ = base;
    tabla_ = ::Tabular(base, fila, columna);
    // Each row category adds one grid row and each column category two grid columns. R = 3 and C =
    // 2 give 7 rows and 7 columns.
    const int filas = tabla_.R + 4, columnas = 2 * tabla_.C + 3;
    grid2_->FijarFilas(filas);
    grid2_->FijarColumnas(columnas);
    // Three header rows and the first column stay fixed and merge equal neighbouring cells.
    grid2_->FijarFilasFijas(3);
    grid2_->FijarColumnasFijas(1);
    for (int f = 0; f < 3; ++f) grid2_->FijarCombinarFila(f, true);
    grid2_->FijarCombinarColumna(0, true);
    for (int c = 1; c < columnas; ++c) {
        grid2_->FijarAlineacionColumna(c, Qt::AlignCenter);
        grid2_->FijarAlineacionFijas(c, Qt::AlignCenter);
        // Odd grid columns are 1100 twips wide and even ones 700.
        grid2_->FijarAnchoColumna(c, c % 2 ? 1100 : 700);
    }
    grid2_->FijarAnchoColumna(0, 2000);
    // The first two rows are 420 twips high, the last 450 and the rest 360.
    for (int f = 0; f < filas; ++f) grid2_->FijarAltoFila(f, f < 2 ? 420 : f < filas - 1 ? 360 : 450);
    EscribirCeldas();
    // The last row's text, except its first cell, is red.
    grid2_->FijarColorTexto(Rango(filas - 1, 1, filas - 1, columnas - 1), Qt::red);
    // A new table starts at its top left corner, not where the previous one was scrolled to.
    grid2_->horizontalScrollBar()->setValue(0);
    grid2_->verticalScrollBar()->setValue(0);

    // The statistics turn dark red when the test's warning holds.
    const TextoEstadisticos e = ::Estadisticos(tabla_, base.NumCasos, SeparadoresSistema());
    estadisticos_->setText(DeUtf8(e.Prueba + "\n" + e.Esperadas + "\n" + e.Excluidos));
    estadisticos_->setStyleSheet(e.Aviso ? QStringLiteral("color: #b00000;") : QString());
    // Must come after the row heights and column widths are set, because it adds them up.
    ColocarEstadisticos();

    MostrarEleccion(false);
    tabular_->setText(QStringLiteral("Nueva tabulación"));
    tablaMostrada_ = true;
}

// Celdas has to match the grid's size, since every grid cell is indexed into it. Box entries 0, 1
// and 2 pick the column, row or total base.
void PanelTabulacion::EscribirCeldas() {
    const CeldasTabla celdas =
        Celdas(baseTabla_, tabla_, SeparadoresSistema(), BasePorcentaje(porcentajes_->currentIndex()));
    for (int f = 0; f < grid2_->Filas(); ++f)
        for (int c = 0; c < grid2_->Columnas(); ++c)
            grid2_->FijarTexto(f, c, DeUtf8(celdas[size_t(f)][size_t(c)]));
}

// The statistics right under the table's last row, the table scrolling when it is taller.
void PanelTabulacion::ColocarEstadisticos() {
    // With 7 rows (420 + 420 + 4 × 360 + 450) plus 60, the grid is 2790 twips high, under the 3870
    // cap.
    int alto = 60;  // the grid's frame
    for (int f = 0; f < grid2_->Filas(); ++f) alto += grid2_->AltoFila(f);
    int ancho = 60;
    for (int c = 0; c < grid2_->Columnas(); ++c) ancho += grid2_->AnchoColumna(c);
    // With C = 2, the width is 60 + 2000 + 3 × 1100 + 3 × 700 = 7460, so no scroll bar room is
    // added.
    if (ancho > AnchoTabla) alto += 300;  // room for the horizontal scroll bar
    alto = std::min(alto, AltoZonaTabla - AltoEstadisticos);
    ColocarTwips(grid2_, 240, ArribaTabla, AnchoTabla, alto);
    // The statistics go 60 twips under the grid's actual height, not at the bottom of the area.
    ColocarTwips(estadisticos_, 240, ArribaTabla + alto + 60, AnchoTabla, AltoEstadisticos);
}

// The choosing state shows the prompt and the lists; the other one the table and its buttons.
void PanelTabulacion::MostrarEleccion(bool eligiendo) {
    for (QWidget* w : std::initializer_list<QWidget*>{indicacion_, marcos_[0], marcos_[1]})
        w->setVisible(eligiendo);
    for (QWidget* w :
         std::initializer_list<QWidget*>{etiquetaFila_, etiquetaColumna_, grid2_, cambiar_, imprimir_,
                                         etiquetaPorcentajes_, porcentajes_, estadisticos_})
        w->setVisible(!eligiendo);
}

void PanelTabulacion::VolverALasListas() {
    MostrarEleccion(true);
    // The caption is reset only when a table was shown; otherwise the button keeps its current
    // text.
    if (tablaMostrada_) tabular_->setText(CaptionTabular);
    tablaMostrada_ = false;
}

// Swaps the row and column questions of the shown table, then tabulates again. If the check
// refuses, the panel stays on the lists.
void PanelTabulacion::CambiarFilaColumna() {
    // Read before the button is hidden, which moves the focus elsewhere.
    const bool teniaFoco = cambiar_->hasFocus();
    listas_[0]->setCurrentRow(variableColumna_ - 1);
    listas_[1]->setCurrentRow(variableFila_ - 1);
    VolverALasListas();
    Tabular();
    // Hiding the button for a moment sent the focus on; it comes back, so Space swaps again.
    if (teniaFoco && cambiar_->isVisible()) cambiar_->setFocus();
}

void PanelTabulacion::ImprimirTabla() {
    // Copies the grid's text as shown, so the printed table keeps the chosen percentage base.
    CeldasTabla celdas(size_t(grid2_->Filas()), std::vector<std::string>(size_t(grid2_->Columnas())));
    for (int f = 0; f < grid2_->Filas(); ++f)
        for (int c = 0; c < grid2_->Columnas(); ++c)
            celdas[size_t(f)][size_t(c)] = AUtf8(grid2_->Texto(f, c));
    Impres* impres = Impres::Mostrar();
    impres->FijarTexto(DeUtf8(TextoTabla(celdas, preguntaFila_, preguntaColumna_)));
    impres->FijarTabla(celdas);
    // The focus comes back to the table's window when the print window closes.
    connect(impres, &QObject::destroyed, window(), [ventana = window()] { ventana->activateWindow(); });
}
