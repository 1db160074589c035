/*
 * The segmentation work window. On the left are the picture, the headings and the buttons; on the
 * right is a 28-row profile grid. Eight multi-selection lists sit over the grid's category column,
 * one per variable, and each change in them runs Recontar. Recontar turns the selected items into
 * category bits, counts the segment, and fills the segment columns and, when shown, the index
 * column. The event filter makes a single click or Enter toggle one category. AbrirSegmentar reads
 * SEG.DAT and either reports the fault and closes the title screen, or opens the single work
 * window.
 */
#include "segmentation/segmentar.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>

#include "segmentation/ayuda_segmentacion.h"
#include "segmentation/dibujos_segmentacion.h"
#include "shell/dialogos.h"
#include "shell/exportar.h"
#include "shell/inamovible.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/regional.h"
#include "shell/rejilla.h"
#include "shell/rotulos.h"
#include "shell/rutas.h"
#include "shell/secuencial.h"
#include "shell/teclado.h"
#include "shell/ventana_ayuda.h"

namespace {

// The single work window, null once it has been deleted.
QPointer<QWidget> trabajo;

const QString Titulo = QStringLiteral("SEGMENTACIÓN DEL MERCADO");
const QColor VerdeClaro(200, 240, 200), VerdeOscuro(0, 110, 50);

// The grid: two header rows, then the categories of the eight variables in order.
constexpr int FilasFijas = 2, NumFilas = 28, NumColumnas = 6;
// Sizes in twips. The data columns span 1140 + 2040 + 4 × 900 = 6780.
constexpr int AltoFila = 240, AnchoVariables = 1140, AnchoCategorias = 2040, AnchoNumero = 900;
constexpr int XRejilla = 2760, YRejilla = 120;
// The index is a seventh column, at position 6, that exists only while it is shown.
constexpr int AnchoVentana = 9720, AltoVentana = 7440, ColumnaIndice = NumColumnas;

// Grid row of the first category of variable v (0..7).
int PrimeraFila(int v) {
    // Variable 0 starts at row 2, right under the headers. Each later variable starts after all
    // the category rows of those before it.
    int fila = FilasFijas;
    for (int i = 0; i < v; ++i) fila += (int)VariablesMuestra()[i].Categorias.size();
    return fila;
}

QLabel* Rotulo(QWidget* padre, const QString& texto, const QFont& fuente, const QColor& color, int x, int y,
               int ancho, int alto) {
    return Colocar(Rotulo(padre, texto, fuente, color), x, y, ancho, alto);
}

// Foreground and background share the colour, so the frame is a solid rule.
QFrame* Barra(QWidget* padre, const QColor& color, int x, int y, int ancho, int alto) {
    auto* barra = Colocar(new QFrame(padre), x, y, ancho, alto);
    Colores(barra, color, color);
    return barra;
}

// A right-aligned sunken value box; its accessible name says which total it holds.
QLabel* Caja(QWidget* padre, const QString& nombre, int x, int y, int ancho, int alto) {
    auto* caja = Colocar(new QLabel(padre), x, y, ancho, alto);
    caja->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    caja->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caja->setAccessibleName(nombre);
    Colores(caja, Qt::white, Qt::black);
    return caja;
}

}  // namespace

// The title screen is the parent but Qt::Window makes this a separate top-level window.
Segmentar::Segmentar(QWidget* titulo, Muestra muestra)
    : QWidget(titulo, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      muestra_(std::move(muestra)),
      titulo_(titulo) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(Titulo);
    Inamovible(this);
    setFont(QFont(QStringLiteral("Arial"), 8));
    Colores(this, VerdeClaro, Qt::black);
    // The grid must exist before the lists, which are placed on its viewport at its row and column
    // positions. The buttons must exist before the lists chain them into the tab order. The total
    // boxes must exist before LlenarMuestra writes into them.
    CrearPresentacion();
    CrearRejilla();
    CrearListas();
    CrearTotales();
    LlenarMuestra();
    TeclasVentana(this, nullptr, salir_);
    setFixedSize(Pixeles(AnchoVentana), Pixeles(AltoVentana));
    CentrarFormulario(this);
    // Keyboard work starts in the first variable's list.
    listas_[0]->setFocus();
}

void Segmentar::CrearPresentacion() {
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    ColocarTwips(Imagen(this, DibujoMercado(QSize(256, 208), true)), 420, 180, 1920, 1560);
    Rotulo(this, QStringLiteral("MARKETING"), QFont(serif, 18, QFont::Bold), Qt::red, 120, 1860, 2520, 480);
    auto* talvera = Rotulo(this, QStringLiteral("Talvera"), QFont(serif, 14, QFont::Bold, true), Qt::white,
                           660, 2370, 1440, 390);
    Colores(talvera, VerdeOscuro, Qt::white);
    Rotulo(this, QStringLiteral("Equipo docente de la asignatura de Marketing"), QFont(sans, 7), Qt::black,
           120, 2880, 2520, 420);
    Rotulo(this, TextoDepartamento, QFont(sans, 7), Qt::black, 120, 3300, 2520, 420);
    Barra(this, VerdeOscuro, 300, 3960, 2160, 60);
    Rotulo(this, Titulo, QFont(sans, 12, QFont::Bold), VerdeOscuro, 120, 4080, 2520, 720);
    Barra(this, VerdeOscuro, 300, 4860, 2160, 60);
    indice_ = Colocar(new QCheckBox(QStringLiteral("Mostrar el í&ndice"), this), 480, 4980, 2160, 330);
    indice_->setToolTip(QStringLiteral("% del segmento ÷ % de la muestra × 100"));
    // Ticking the box adds or removes the index column and resizes the window.
    connect(indice_, &QCheckBox::toggled, this, &Segmentar::MostrarIndice);
    ayuda_ = Colocar(new QPushButton(QStringLiteral("&Ayuda"), this), 480, 5400, 1800, 420);
    imprimir_ = Colocar(new QPushButton(QStringLiteral("&Imprimir"), this), 480, 5880, 1800, 420);
    // The rows are read from the grid when the export runs, so the current contents are exported.
    exportar_ =
        Colocar(BotonExportar(this, {{}, [this] { return FilasRejilla(*rejilla_); }}), 480, 6360, 1800, 420);
    salir_ = Colocar(new QPushButton(QStringLiteral("&Salir"), this), 480, 6840, 1800, 420);
    connect(ayuda_, &QPushButton::clicked, this, [this] {
        MostrarAyuda(this, DeUtf8(TituloAyudaSegmentacion), DeUtf8(TextoAyudaSegmentacion()));
    });
    connect(imprimir_, &QPushButton::clicked, this, [this] { ImprimirPantalla(this); });
    connect(salir_, &QPushButton::clicked, this, &Segmentar::Salir);
}

void Segmentar::CrearRejilla() {
    // 6780 twips of columns, plus two pixels' worth of twips.
    const int ancho = AnchoVariables + AnchoCategorias + 4 * AnchoNumero;
    rejilla_ = Colocar(new Rejilla(this), XRejilla, YRejilla, ancho + 2 * TwipsPorPixel,
                       NumFilas * AltoFila + 2 * TwipsPorPixel);
    rejilla_->setAccessibleName(QStringLiteral("Perfil de la muestra y del segmento"));
    // The grid itself never takes focus; the lists over it do.
    rejilla_->setFocusPolicy(Qt::NoFocus);
    rejilla_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rejilla_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rejilla_->FijarFilas(NumFilas);
    rejilla_->FijarColumnas(NumColumnas);
    rejilla_->FijarFilasFijas(FilasFijas);
    rejilla_->FijarColumnasFijas(2);
    rejilla_->FijarAltoFilas(AltoFila);
    rejilla_->FijarAnchoColumna(0, AnchoVariables);
    rejilla_->FijarAnchoColumna(1, AnchoCategorias);
    for (int col = 0; col < NumColumnas; ++col) {
        rejilla_->FijarAlineacionFijas(col, Qt::AlignCenter);
        if (col >= 2) {
            rejilla_->FijarAnchoColumna(col, AnchoNumero);
            rejilla_->FijarAlineacionColumna(col, Qt::AlignRight | Qt::AlignVCenter);
        }
    }
    // Header labels are repeated in neighbouring cells so the merge settings below can join them,
    // for example "Total muestra" over its two columns.
    const QString cabecera[2][NumColumnas] = {
        {"Variables", "Categorías", "Total muestra", "Total muestra", "Segmento", "Segmento"},
        {"Variables", "Categorías", "Número", "%", "Número", "%"}};
    for (int fila = 0; fila < FilasFijas; ++fila)
        for (int col = 0; col < NumColumnas; ++col) rejilla_->FijarTexto(fila, col, cabecera[fila][col]);
    for (int v = 0; v < NumVariablesMuestra; ++v) {
        const VariableMuestra& variable = VariablesMuestra()[v];
        for (size_t k = 0; k < variable.Categorias.size(); ++k) {
            // The variable label is repeated in every category row so column 0 can merge them into
            // one cell per variable.
            rejilla_->FijarTexto(PrimeraFila(v) + (int)k, 0, DeUtf8(variable.Etiqueta));
            rejilla_->FijarTexto(PrimeraFila(v) + (int)k, 1, DeUtf8(variable.Categorias[k]));
        }
    }
    rejilla_->FijarNegrita(Rango(0, 0, 1, NumColumnas - 1), true);
    rejilla_->FijarCombinarFila(0, true);
    rejilla_->FijarCombinarFila(1, true);
    rejilla_->FijarCombinarColumna(0, true);
    rejilla_->FijarCombinarColumna(1, true);
    // Grey separators across the number columns between the row groups of two variables.
    const int x = rejilla_->columnViewportPosition(2), ancho2 = rejilla_->viewport()->width() - x;
    for (int v = 1; v < NumVariablesMuestra; ++v) {
        auto* linea = new QFrame(rejilla_->viewport());
        // Starting one pixel above the variable's first row and two pixels tall, the line
        // straddles the row boundary.
        linea->setGeometry(x, rejilla_->rowViewportPosition(PrimeraFila(v)) - 1, ancho2, 2);
        Colores(linea, QColor(110, 110, 110), Qt::black);
        separadores_.push_back(linea);
    }
}

void Segmentar::CrearListas() {
    const int alto = Pixeles(AltoFila);
    QWidget* anterior = nullptr;
    for (int v = 0; v < NumVariablesMuestra; ++v) {
        const VariableMuestra& variable = VariablesMuestra()[v];
        // Each list is a child of the grid's viewport, so it covers column 1 over its variable's
        // rows.
        auto* lista = new QListWidget(rejilla_->viewport());
        listas_[v] = lista;
        lista->setAccessibleName(DeUtf8(variable.Etiqueta));
        // Several categories of one variable may be selected at once; they count as alternatives.
        lista->setSelectionMode(QAbstractItemView::MultiSelection);
        lista->setFrameStyle(QFrame::NoFrame);
        lista->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        lista->setUniformItemSizes(true);
        QPalette p = lista->palette();
        p.setColor(QPalette::Base, VerdeClaro);
        p.setColor(QPalette::Highlight, VerdeOscuro);
        p.setColor(QPalette::HighlightedText, Qt::white);
        lista->setPalette(p);
        for (const std::string& categoria : variable.Categorias) {
            auto* elemento = new QListWidgetItem(DeUtf8(categoria), lista);
            // Each item is one grid row tall so the list rows line up with the grid rows.
            elemento->setSizeHint(QSize(rejilla_->columnWidth(1), alto));
        }
        // Exactly as tall as its rows, so that it never scrolls.
        const int filas = (int)variable.Categorias.size();
        lista->setGeometry(rejilla_->columnViewportPosition(1), rejilla_->rowViewportPosition(PrimeraFila(v)),
                           rejilla_->columnWidth(1) - 1, filas * alto);
        // The list gets key events (Enter) and its viewport gets mouse events, both handled in
        // eventFilter.
        lista->installEventFilter(this);
        lista->viewport()->installEventFilter(this);
        // The list sits between the grid's rows: the focus mark goes round its current category.
        MarcarElementoActual(lista);
        // Every single toggle triggers a full recount.
        connect(lista, &QListWidget::itemSelectionChanged, this, &Segmentar::Recontar);
        if (anterior) setTabOrder(anterior, lista);
        anterior = lista;
    }
    setTabOrder(anterior, indice_);
    setTabOrder(indice_, ayuda_);
    setTabOrder(ayuda_, imprimir_);
    setTabOrder(imprimir_, exportar_);
    setTabOrder(exportar_, salir_);
}

void Segmentar::CrearTotales() {
    // The totals sit 150 twips under the grid: 120 + 28 × 240 + 150 = 6990.
    const int y = YRejilla + NumFilas * AltoFila + 150, x = XRejilla + AnchoVariables;
    auto* total = Rotulo(this, QStringLiteral("TOTAL"), QFont(QStringLiteral("Arial"), 9, QFont::Bold),
                         Qt::black, x, y, AnchoCategorias - 120, 330);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Each box is two number columns wide, under the sample and segment columns.
    totalMuestra_ = Caja(this, QStringLiteral("Total muestra"), x + AnchoCategorias, y, 2 * AnchoNumero, 330);
    totalSegmento_ = Caja(this, QStringLiteral("Segmento"), x + AnchoCategorias + 2 * AnchoNumero, y,
                          2 * AnchoNumero, 330);
    // The notice stays hidden except while Recontar runs.
    aviso_ =
        Rotulo(this, QStringLiteral("  Segmentando la base de datos ...  "),
               QFont(QStringLiteral("Arial"), 10, QFont::Bold), Qt::black, XRejilla + 1500, 3300, 3780, 420);
    Colores(aviso_, Qt::yellow, Qt::black);
    aviso_->setFrameStyle(QFrame::Box | QFrame::Plain);
    aviso_->hide();
}

void Segmentar::LlenarMuestra() {
    const Separadores sep = SeparadoresSistema();
    // With an empty segment only the sample columns are written; the segment columns stay blank
    // until the first selection. The profile rows come in grid order from row 2.
    const std::vector<FilaPerfil> filas = Perfil(muestra_, Segmento{}, sep);
    for (size_t i = 0; i < filas.size(); ++i) {
        rejilla_->FijarTexto(FilasFijas + (int)i, 2, DeUtf8(filas[i].NumeroMuestra));
        rejilla_->FijarTexto(FilasFijas + (int)i, 3, DeUtf8(filas[i].PorcentajeMuestra));
    }
    totalMuestra_->setText(DeUtf8(TextoTamano((int)muestra_.RegistroMuestra.size(), sep)));
}

void Segmentar::Recontar() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The count runs without returning to the event loop, so repaint draws the notice at once
    // instead of after the work.
    aviso_->show();
    aviso_->repaint();
    Seleccion seleccion{};
    // Item k − 1 holds code k: the third item selected in the second list sets bit 3 of
    // seleccion[1].
    for (int v = 0; v < NumVariablesMuestra; ++v)
        for (int k = 1; k <= listas_[v]->count(); ++k)
            if (listas_[v]->item(k - 1)->isSelected()) seleccion[v] |= (std::uint8_t)(1 << k);
    const Separadores sep = SeparadoresSistema();
    const Segmento segmento = muestra_.Segmentar(seleccion);
    // The profile is kept so that showing the index later can fill it without a recount. Before
    // the first recount it is empty and the index column stays blank.
    perfil_ = Perfil(muestra_, segmento, sep);
    for (size_t i = 0; i < perfil_.size(); ++i) {
        rejilla_->FijarTexto(FilasFijas + (int)i, 4, DeUtf8(perfil_[i].NumeroSegmento));
        rejilla_->FijarTexto(FilasFijas + (int)i, 5, DeUtf8(perfil_[i].PorcentajeSegmento));
    }
    // The index is written only while its column exists.
    if (indice_->isChecked()) EscribirIndice(perfil_);
    totalSegmento_->setText(DeUtf8(TextoTamano(segmento.TamanoSegmento, sep)));
    aviso_->hide();
    QApplication::restoreOverrideCursor();
}

// The index column widens the grid and the window by one number column.
void Segmentar::MostrarIndice(bool mostrar) {
    // With the index, 7 columns give 1140 + 2040 + 5 × 900 = 7680 twips.
    const int columnas = NumColumnas + (mostrar ? 1 : 0);
    const int ancho = AnchoVariables + AnchoCategorias + (columnas - 2) * AnchoNumero;
    rejilla_->FijarColumnas(columnas);
    ColocarTwips(rejilla_, XRejilla, YRejilla, ancho + 2 * TwipsPorPixel,
                 NumFilas * AltoFila + 2 * TwipsPorPixel);
    // The window widens by one number column, 900 twips.
    setFixedSize(Pixeles(AnchoVentana + (mostrar ? AnchoNumero : 0)), Pixeles(AltoVentana));
    CentrarFormulario(this);
    // The separators are stretched or shrunk to the new grid width.
    for (QFrame* linea : separadores_)
        linea->resize(Pixeles(ancho) - rejilla_->columnViewportPosition(2), linea->height());
    // Hiding only drops the column count; there is nothing to fill.
    if (!mostrar) return;
    // The column's width, alignment, headings and values are set every time it is shown.
    rejilla_->FijarAnchoColumna(ColumnaIndice, AnchoNumero);
    rejilla_->FijarAlineacionFijas(ColumnaIndice, Qt::AlignCenter);
    rejilla_->FijarAlineacionColumna(ColumnaIndice, Qt::AlignRight | Qt::AlignVCenter);
    rejilla_->FijarTexto(0, ColumnaIndice, QStringLiteral("Índice"));
    rejilla_->FijarTexto(1, ColumnaIndice, QStringLiteral("(100 = muestra)"));
    rejilla_->FijarNegrita(Rango(0, ColumnaIndice, 1, ColumnaIndice), true);
    EscribirIndice(perfil_);
}

// Categories far above 100 are marked ▲ in green, far below ▼ in red.
void Segmentar::EscribirIndice(const std::vector<FilaPerfil>& filas) {
    for (size_t i = 0; i < filas.size(); ++i) {
        const int fila = FilasFijas + (int)i;
        const int desvio = filas[i].Desvio;
        // The arrow goes before the number, and the colour follows the same sign of Desvio.
        const QString marca = desvio > 0   ? QStringLiteral("▲ ")
                              : desvio < 0 ? QStringLiteral("▼ ")
                                           : QString();
        rejilla_->FijarTexto(fila, ColumnaIndice, marca + DeUtf8(filas[i].Indice));
        rejilla_->FijarColorTexto(Rango(fila, ColumnaIndice), desvio > 0   ? VerdeOscuro
                                                              : desvio < 0 ? QColor(Qt::red)
                                                                           : QColor(Qt::black));
    }
}

bool Segmentar::eventFilter(QObject* objeto, QEvent* evento) {
    // Each press of the button toggles the category under it, the second of a double click too
    // (it comes as a press before the double click itself); dragging toggles nothing more.
    const QEvent::Type tipo = evento->type();
    // Every mouse event on a list's viewport is consumed, so the list's own click-and-drag
    // selection never runs. Only a left press over an item toggles it.
    if (tipo == QEvent::MouseButtonPress || tipo == QEvent::MouseButtonDblClick ||
        tipo == QEvent::MouseButtonRelease || tipo == QEvent::MouseMove) {
        // The object may be the list itself, whose parent is no list; such events go to the
        // default handling.
        auto* lista = objeto->parent() ? qobject_cast<QListWidget*>(objeto->parent()) : nullptr;
        if (!lista || lista->viewport() != objeto) return QWidget::eventFilter(objeto, evento);
        const auto* raton = static_cast<QMouseEvent*>(evento);
        QListWidgetItem* elemento = lista->itemAt(raton->position().toPoint());
        if (elemento && raton->button() == Qt::LeftButton && tipo == QEvent::MouseButtonPress) {
            lista->setFocus(Qt::MouseFocusReason);
            // NoUpdate moves the focus mark to the item without touching the selection. The toggle
            // that follows emits itemSelectionChanged and so runs Recontar.
            lista->setCurrentItem(elemento, QItemSelectionModel::NoUpdate);
            elemento->setSelected(!elemento->isSelected());
        }
        return true;
    }
    // Enter in a list toggles its current category, as a click does.
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        auto* lista = qobject_cast<QListWidget*>(objeto);
        if (lista && (tecla == Qt::Key_Return || tecla == Qt::Key_Enter)) {
            // Enter is consumed even when the list has no current item.
            if (QListWidgetItem* actual = lista->currentItem()) actual->setSelected(!actual->isSelected());
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

void Segmentar::closeEvent(QCloseEvent* evento) {
    // The close box leaves the title screen, whose key or click opens the window again.
    if (titulo_ && titulo_->isVisible()) titulo_->activateWindow();
    QWidget::closeEvent(evento);
}

void Segmentar::Salir() {
    // The menu is restored before both windows close: first this one, then the title screen.
    RestaurarMenu();
    close();
    if (titulo_) titulo_->close();
}

void AbrirSegmentar(QWidget* titulo) {
    std::string bytes, error;
    Muestra muestra;
    // A file that cannot be read and one that does not parse both end with an error text.
    if (!LeerFichero(AUtf8(RutaDatos(QStringLiteral("SEG.DAT"))), bytes))
        error = MensajeSinMuestra();
    else
        LeerMuestra(bytes, muestra, error);
    if (!error.empty()) {
        // On a fault no work window opens: the message is shown over the title screen and the
        // title screen closes.
        MostrarMensaje(titulo, DeUtf8(error));
        RestaurarMenu();
        titulo->close();
        return;
    }
    // Dropping the pointer makes MostrarUnica build a new window instead of reusing one that is
    // waiting for deletion.
    if (trabajo && !trabajo->isVisible()) trabajo = nullptr;  // closed, its deletion still pending
    // The sample is moved into the new window; the factory captures it by reference.
    MostrarUnica(trabajo, [&] { return new Segmentar(titulo, std::move(muestra)); });
}

void MostrarSegmentarAbierta() {
    // Does nothing when no work window exists.
    if (trabajo) MostrarUnica(trabajo, {});
}
