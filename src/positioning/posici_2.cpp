/*
 * Shows a window for rating brands against attributes. It runs a correspondence analysis on the
 * ratings and shows the result as a map, as coordinates and as a printout. The ratings live in
 * grid1_, and the two spinners ud_ set how many brands and attributes are in use. The names are
 * kept in nombreMarca_ and nombreAtributo_, which the line edits update as they are typed in.
 * TablaActual gathers all of these into one table for analysis, saving and printing. CalcularMapa
 * stores the result in resultado_, and every later redraw, listing or printout reads that stored
 * result, not the current grid. Pintar remembers the last label offset, so the detailed-map
 * checkbox can redraw with that same offset.
 */
#include "positioning/posici_2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "positioning/ayuda_posicionamiento.h"
#include "positioning/inercia.h"
#include "positioning/mapa_posicionamiento.h"
#include "positioning/pintar_mapa_detallado.h"
#include "positioning/posicion.h"
#include "shell/dialogos.h"
#include "shell/exportar.h"
#include "shell/filtros.h"
#include "shell/guarda_cambios.h"
#include "shell/inamovible.h"
#include "shell/lienzo.h"
#include "shell/moduej.h"
#include "shell/regional.h"
#include "shell/rejilla.h"
#include "shell/rotulos.h"
#include "shell/secuencial.h"
#include "shell/spin.h"
#include "shell/ventana_ayuda.h"

namespace {

const QColor CianOscuro(0, 128, 128);

// Geometry in twips.
constexpr int AnchoVentana = 9600, AltoVentana = 7320;
// The ratings frame is 9330 wide normally and 6000 when the coordinates frame is shown beside it.
constexpr int AnchoValoraciones = 9330, AnchoValoracionesEstrecho = 6000, AltoValoraciones = 3560;
constexpr int AnchoColumnaMarca = 900, AnchoCabeceraAtributos = 1800, AltoCabeceraMarcas = 690;
constexpr int AltoFila = 255, AltoInercia = 690;
constexpr double LetraMapa = 9.6, LetraMapaAmpliado = 12, LetraMapaNormal = 8.25;

void Blanco(QWidget* marco) {
    QPalette p = marco->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    marco->setPalette(p);
}

// Sizes and positions are given in twips.
QPushButton* Boton(QWidget* padre, const QString& texto, int x, int y, int ancho, int alto) {
    return Colocar(new QPushButton(texto, padre), x, y, ancho, alto);
}

// The two-line header is the brand's letter over its name. It uses the taller header row,
// AltoCabeceraMarcas.
QString CabeceraMarca(int i, const QString& nombre) {
    return DeUtf8(LetraMarca(i)) + QStringLiteral("\r\n") + nombre;
}

}  // namespace

POSICI_2::POSICI_2(bool demostracion)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    // The window deletes itself when closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("MARKETING: TALVERA -  POSICIONAMIENTO DE PRODUCTOS Y MARCAS"));
    Inamovible(this);
    setFont(QFont(QStringLiteral("Arial"), 8));
    Colores(this, CianOscuro, Qt::white);
    // The Crear steps come first. TeclasVentana needs salir_, and the tab order needs every widget
    // to exist. PrepararRejillas runs before CambioMarcas and CambioAtributos, which size the
    // grids for the spinners' counts.
    CrearTablas();
    CrearMandos();
    CrearMapa();
    CrearNombres();
    TeclasVentana(this, nullptr, salir_);
    OrdenTabulacion();
    // Fixed size: the minimum and maximum are both set here. Ampliar lifts these limits before
    // maximising.
    setFixedSize(Pixeles(AnchoVentana), Pixeles(AltoVentana));
    CentrarFormulario(this);

    PrepararRejillas();
    CambioMarcas();
    CambioAtributos();
    EjesVacios();
    if (demostracion) CargarDemostracion();
    // GuardaCambios gets two functions: one that serialises the current table and one that saves
    // it. Guardar returns false when nothing was written.
    guarda_ = new GuardaCambios(
        this, [this] { return EscribirPosicionamiento(TablaActual()); }, [this] { return Guardar(); });
    grid1_->setFocus();
    grid1_->FijarCeldaActual(1, 1);
}

void POSICI_2::CrearTablas() {
    marcoCoordenadas_ =
        Colocar(new QGroupBox(QStringLiteral(" Coordenadas "), this), 120 + AnchoValoracionesEstrecho + 120,
                60, AnchoValoraciones - AnchoValoracionesEstrecho - 120, AltoValoraciones);
    grid2_ =
        Colocar(new Rejilla(marcoCoordenadas_), 75, 255, AnchoValoraciones - AnchoValoracionesEstrecho - 270,
                AltoValoraciones - 330 - AltoInercia);
    grid2_->setAccessibleName(QStringLiteral("Coordenadas"));
    // The inertia label fills the frame's bottom 690 twips. It starts at 3560 - 75 - 690 = 2795,
    // which is exactly where the coordinates grid (255 + 2540) ends.
    inercia_ = Rotulo(marcoCoordenadas_, QString(), 75, AltoValoraciones - 75 - AltoInercia,
                      AnchoValoraciones - AnchoValoracionesEstrecho - 270, AltoInercia,
                      Qt::AlignLeft | Qt::AlignTop);
    inercia_->setAccessibleName(QStringLiteral("Inercia de los ejes"));
    marcoValoraciones_ = Colocar(new QGroupBox(QStringLiteral(" TABLA DE VALORACIONES "), this), 120, 60,
                                 AnchoValoraciones, AltoValoraciones);
    grid1_ =
        Colocar(new Rejilla(marcoValoraciones_), 75, 255, AnchoValoraciones - 150, AltoValoraciones - 330);
    grid1_->setAccessibleName(QStringLiteral("Tabla de valoraciones"));
    grid1_->FijarEditable(true);
    // The rating frame covers the coordinates frame until "&Coordenadas" narrows it.
    for (QGroupBox* marco : {marcoCoordenadas_, marcoValoraciones_}) Colores(marco, CianOscuro, Qt::white);

    // The filter returns 0 to refuse a key and the key code to let it through. TeclaValoracion
    // decides which keys a rating may use at all.
    grid1_->FijarFiltroTecla([this](int, int, int codigo) {
        if (!TeclaValoracion(codigo)) return 0;
        // Backspace, Enter and the other control keys still edit the cell and leave it.
        if (codigo > 32 && grid1_->TextoEdicion().size() > 1) {
            MostrarMensaje(this, DeUtf8(MensajeUnDigito));
            return 0;
        }
        return codigo;
    });
    connect(grid1_, &Rejilla::IntroEnEdicion, this, [this](int fila, int col) {
        // SiguienteCelda picks the next cell from the current one and the counts of brands and
        // attributes in use.
        const Celda s = SiguienteCelda({fila, col}, ud_[0]->Valor(), ud_[1]->Valor());
        grid1_->FijarCeldaActual(s.Fila, s.Col);
    });
    // FinEdicion runs both at the end of editing and when the grid loses focus. That way a cell is
    // cut to one character however it is left.
    connect(grid1_, &Rejilla::FinEdicion, this, &POSICI_2::FinEdicion);
    connect(grid1_, &Rejilla::FocoPerdido, this,
            [this] { FinEdicion(grid1_->FilaActual(), grid1_->ColumnaActual()); });
}

void POSICI_2::CrearMandos() {
    const char* const titulos[2] = {" Número de productos/marcas ", " Número de atributos"};
    const char* const nombres[2] = {"Número de productos/marcas", "Número de atributos"};
    for (int c = 0; c < 2; ++c) {
        auto* marco = Colocar(new QGroupBox(DeUtf8(titulos[c]), this), 120 + c * 2520, 3720, 2400, 720);
        Blanco(marco);
        Rotulo(marco, QStringLiteral("-"), 240, 330, 150, 270, Qt::AlignCenter);
        ud_[c] = Colocar(new Spin(Qt::Horizontal, marco), 390, 315, 540, 300);
        ud_[c]->setAccessibleName(DeUtf8(nombres[c]));
        QPalette flechas = ud_[c]->palette();  // black arrows on the light buttons
        flechas.setColor(QPalette::ButtonText, Qt::black);
        flechas.setColor(QPalette::WindowText, Qt::black);
        ud_[c]->setPalette(flechas);
        // Both spinners share MinMarcas as their minimum. Only the maximum differs: MaxAtributos
        // for the second spinner, MaxMarcas for the first.
        ud_[c]->FijarMinimo(MinMarcas);
        ud_[c]->FijarMaximo(c ? MaxAtributos : MaxMarcas);
        Rotulo(marco, QStringLiteral("+"), 930, 330, 150, 270, Qt::AlignCenter);
        cuenta_[c] = Rotulo(marco, QString::number(MinMarcas), 1380, 300, 600, 330, Qt::AlignCenter);
        Colores(cuenta_[c], Qt::white, Qt::black);
        cuenta_[c]->setFrameStyle(QFrame::Box | QFrame::Plain);
        cuenta_[c]->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    }
    // Each change of a count resizes the ratings grid and the coordinates grid.
    connect(ud_[0], &Spin::Cambio, this, &POSICI_2::CambioMarcas);
    connect(ud_[1], &Spin::Cambio, this, &POSICI_2::CambioAtributos);
    denominar_ = Boton(this, QStringLiteral("Denominar marcas y atributos"), 120, 4560, 4920, 420);
    auto* archivo = Colocar(new QGroupBox(QStringLiteral(" Archivo datos "), this), 120, 5100, 2400, 1500);
    auto* mapa = Colocar(new QGroupBox(QStringLiteral("           POSICIONAMIENTO        "), this), 2640,
                         5100, 2400, 1500);
    Blanco(archivo);
    Blanco(mapa);
    nuevo_ = Boton(archivo, QStringLiteral("&Nuevo"), 180, 270, 2040, 345);
    abrir_ = Boton(archivo, QStringLiteral("&Abrir"), 180, 660, 2040, 345);
    guardar_ = Boton(archivo, QStringLiteral("&Guardar"), 180, 1050, 2040, 345);
    obtener_ = Boton(mapa, QStringLiteral("&Obtener mapa"), 180, 270, 2040, 345);
    ampliar_ = Boton(mapa, QStringLiteral("A&mpliar"), 180, 660, 2040, 345);
    coordenadas_ = Boton(mapa, QStringLiteral("&Coordenadas"), 180, 1050, 2040, 345);
    ayuda_ = Boton(this, QStringLiteral("A&yuda"), 120, 6720, 1140, 420);
    imprimir_ = Boton(this, QStringLiteral("&Imprimir"), 1380, 6720, 1140, 420);
    // The map and, as a table, the ratings followed by the coordinates.
    Colocar(BotonExportar(this, {[this] { return picture2_; },
                                 [this] {
                                     FilasTabla filas = FilasRejilla(*grid1_);
                                     // An empty row separates the ratings from the coordinates in
                                     // the exported table.
                                     filas.emplace_back();
                                     for (auto& fila : FilasRejilla(*grid2_)) filas.push_back(fila);
                                     return filas;
                                 }}),
            2640, 6720, 1140, 420);
    salir_ = Boton(this, QStringLiteral("&Salir"), 3900, 6720, 1140, 420);

    connect(denominar_, &QPushButton::clicked, this, &POSICI_2::Denominar);
    connect(nuevo_, &QPushButton::clicked, this, &POSICI_2::Nuevo);
    connect(abrir_, &QPushButton::clicked, this, &POSICI_2::Abrir);
    connect(guardar_, &QPushButton::clicked, this, &POSICI_2::Guardar);
    connect(obtener_, &QPushButton::clicked, this, &POSICI_2::CalcularMapa);
    connect(ampliar_, &QPushButton::clicked, this, &POSICI_2::Ampliar);
    connect(coordenadas_, &QPushButton::clicked, this, &POSICI_2::Coordenadas);
    connect(ayuda_, &QPushButton::clicked, this, [this] {
        MostrarAyuda(this, DeUtf8(TituloAyudaPosicionamiento), DeUtf8(TextoAyudaPosicionamiento()));
    });
    connect(imprimir_, &QPushButton::clicked, this, &POSICI_2::Imprimir);
    // Closing goes through closeEvent.
    connect(salir_, &QPushButton::clicked, this, &QWidget::close);
}

// The red map box on its dark grey shadow, inside a white surround.
void POSICI_2::CrearMapa() {
    // The white surround is 4200 by 3420 and also holds the checkbox. The shadow sits 90 twips
    // right of and below the map. It is created before the map, so the map lies above it.
    marcoMapa_ = Colocar(new QFrame(this), 5250, 3720, 4200, 3420);
    Colores(marcoMapa_, Qt::white, Qt::black);
    sombra_ = Colocar(new QFrame(this), 5430, 3900, 4000, 3000);
    Colores(sombra_, Qt::darkGray, Qt::black);
    picture2_ = Colocar(new Lienzo(this), 5340, 3810, 4000, 3000);
    picture2_->setAccessibleName(QStringLiteral("Mapa de posicionamiento"));
    picture2_->setFocusPolicy(Qt::ClickFocus);
    picture2_->FijarColorFondo(Qt::red);
    QFont letra(QStringLiteral("Arial"));
    letra.setStyleHint(QFont::SansSerif);
    letra.setBold(true);
    letra.setPointSizeF(LetraMapa);
    picture2_->FijarFuente(letra);
    // A click or a key on the map only has an effect while it is enlarged, because Reducir returns
    // otherwise.
    connect(picture2_, &Lienzo::Pulsado, this, &POSICI_2::Reducir);
    connect(picture2_, &Lienzo::TeclaPulsada, this, &POSICI_2::Reducir);
    // In the white surround, under the map.
    detallado_ = Colocar(new QCheckBox(QStringLiteral("Mapa &detallado: nombres, leyenda e inercia"), this),
                         5340, 6900, 4000, 240);
    Colores(detallado_, Qt::white, Qt::black);
    // The redraw reuses the last offset. Before any analysis that offset is -1, so only the axes
    // are drawn.
    connect(detallado_, &QCheckBox::toggled, this, [this] { Pintar(desplazamiento_); });
}

void POSICI_2::CrearNombres() {
    picture4_ = Colocar(new QFrame(this), 120, 3660, AnchoValoraciones, 3540);
    Colores(picture4_, CianOscuro, Qt::white);
    picture4_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* marcas =
        Colocar(new QGroupBox(QStringLiteral(" Productos / marcas "), picture4_), 120, 90, 4400, 2700);
    auto* atributos = Colocar(new QGroupBox(QStringLiteral(" Atributos "), picture4_), 4650, 90, 4560, 2700);
    Blanco(marcas);
    Blanco(atributos);
    auto caja = [this](QGroupBox* marco, const QString& nombre, int x, int y) {
        auto* c = Colocar(new QLineEdit(marco), x, y, 1800, 330);
        c->setAccessibleName(nombre);
        c->installEventFilter(this);
        Colores(c, Qt::white, Qt::black);
        return c;
    };
    for (int k = 0; k < MaxMarcas; ++k) {
        // Brands fill columns of four. For example, k = 5 lands in column 1 at x = 2300 and row 1
        // at y = 900. Attributes below use columns of five.
        const int x = 150 + (k / 4) * 2150, y = 330 + (k % 4) * 570;
        const QString letra = DeUtf8(LetraMarca(k + 1));
        letraMarca_[size_t(k)] = Rotulo(marcas, letra, x, y, 250, 330);
        cajaMarca_[size_t(k)] = caja(marcas, QStringLiteral("Nombre de la marca ") + letra, x + 270, y);
        connect(cajaMarca_[size_t(k)], &QLineEdit::textChanged, this,
                [this, k](const QString& t) { nombreMarca_[size_t(k)] = t; });
    }
    for (int k = 0; k < MaxAtributos; ++k) {
        const int x = 150 + (k / 5) * 2250, y = 330 + (k % 5) * 450;
        const QString numero = QString::number(k + 1);
        numeroAtributo_[size_t(k)] = Rotulo(atributos, numero, x, y, 300, 330);
        cajaAtributo_[size_t(k)] =
            caja(atributos, QStringLiteral("Nombre del atributo ") + numero, x + 320, y);
        connect(cajaAtributo_[size_t(k)], &QLineEdit::textChanged, this,
                [this, k](const QString& t) { nombreAtributo_[size_t(k)] = t; });
    }
    // Only the minimum number of boxes is visible at first. Denominar shows the ones for the
    // counts in use.
    for (int k = MinMarcas; k < MaxMarcas; ++k) {
        letraMarca_[size_t(k)]->hide();
        cajaMarca_[size_t(k)]->hide();
    }
    for (int k = MinAtributos; k < MaxAtributos; ++k) {
        numeroAtributo_[size_t(k)]->hide();
        cajaAtributo_[size_t(k)]->hide();
    }
    conforme_ = Boton(picture4_, QStringLiteral("&Conforme"), 3900, 2940, 1500, 420);
    connect(conforme_, &QPushButton::clicked, this, &POSICI_2::Conforme);
    picture4_->hide();
    marcoCoordenadas_->hide();
}

void POSICI_2::OrdenTabulacion() {
    QList<QWidget*> orden{grid1_,       grid2_,     ud_[0],   ud_[1],    denominar_,
                          nuevo_,       abrir_,     guardar_, obtener_,  ampliar_,
                          coordenadas_, detallado_, ayuda_,   imprimir_, salir_};
    orden.append(QList<QWidget*>(cajaMarca_.begin(), cajaMarca_.end()));
    orden.append(QList<QWidget*>(cajaAtributo_.begin(), cajaAtributo_.end()));
    orden.append(conforme_);
    // Each widget is chained to the one after it, which gives a single tab order through the
    // window and then the name boxes.
    for (qsizetype k = 1; k < orden.size(); ++k) setTabOrder(orden[k - 1], orden[k]);
}

// The column layout of both grids and the corner text.
void POSICI_2::PrepararRejillas() {
    grid2_->FijarColumnas(3);
    // Rows 0 and 1 are fixed headings, and column 0 holds the brand letters and attribute numbers.
    grid2_->FijarFilasFijas(2);
    grid2_->FijarColumnasFijas(1);
    grid2_->FijarAltoFilas(AltoFila);
    grid2_->FijarAnchoColumna(0, 900);
    for (int c = 0; c < 3; ++c) {
        grid2_->FijarAlineacionColumna(c, Qt::AlignCenter);
        grid2_->FijarAlineacionFijas(c, Qt::AlignCenter);
    }
    for (int c = 1; c < 3; ++c) grid2_->FijarAnchoColumna(c, 950);
    // Row 0 allows merging, and both axis columns carry "Ejes" there.
    grid2_->FijarCombinarFila(0, true);
    grid1_->FijarAltoFilas(AltoFila);
    grid1_->FijarAnchoColumna(0, AnchoCabeceraAtributos);
    grid1_->FijarAltoFila(0, AltoCabeceraMarcas);
    grid1_->FijarAlineacionFijas(0, Qt::AlignLeft | Qt::AlignVCenter);
    grid1_->FijarTexto(0, 0, DeUtf8(TextoEsquina));
    grid1_->FijarColorTexto(Rango(0, 0), Qt::yellow);
}

void POSICI_2::AjustarCoordenadas() {
    // Example: 3 brands and 4 attributes give filas = 9, so the grid has rows 0..9. Brands take
    // rows 2..4, "Atributos" is row 5 and the attributes are rows 6..9, matching
    // ListadoCoordenadas.
    const int filas = ud_[0]->Valor() + ud_[1]->Valor() + 2;
    grid2_->FijarFilas(filas + 1);
    grid2_->FijarNegrita(Rango(1, 1, filas, 2), false);
    grid2_->FijarAlineacion(Rango(1, 0, filas, 0), Qt::AlignCenter);
}

void POSICI_2::CentrarValoraciones() {
    // The rating cells are rows 1..attributes and columns 1..brands. Rows and columns 0 are
    // headers.
    grid1_->FijarAlineacion(Rango(1, 1, ud_[1]->Valor(), ud_[0]->Valor()), Qt::AlignCenter);
}

void POSICI_2::CambioMarcas() {
    const int n = ud_[0]->Valor();
    AjustarCoordenadas();
    cuenta_[0]->setText(QString::number(n));
    grid1_->FijarColumnas(n + 1);
    for (int i = 1; i <= n; ++i) {
        grid1_->FijarAlineacionColumna(i, Qt::AlignCenter);
        grid1_->FijarAlineacionFijas(i, Qt::AlignCenter);
        // Headers come from the stored names, so a brand keeps its name when the count shrinks and
        // grows back.
        grid1_->FijarTexto(0, i, CabeceraMarca(i, nombreMarca_[size_t(i - 1)]));
        grid1_->FijarAnchoColumna(i, AnchoColumnaMarca);
    }
    CentrarValoraciones();
}

void POSICI_2::CambioAtributos() {
    const int m = ud_[1]->Valor();
    AjustarCoordenadas();
    cuenta_[1]->setText(QString::number(m));
    grid1_->FijarFilas(m + 1);
    for (int j = 1; j <= m; ++j)
        grid1_->FijarTexto(j, 0, DeUtf8(CabeceraAtributo(j, AUtf8(nombreAtributo_[size_t(j - 1)]))));
    CentrarValoraciones();
}

void POSICI_2::Denominar() {
    for (int i = 0; i < ud_[0]->Valor(); ++i) {
        // setText fills each box from the stored name. Its textChanged writes that same value
        // back.
        cajaMarca_[size_t(i)]->setText(nombreMarca_[size_t(i)]);
        cajaMarca_[size_t(i)]->show();
        letraMarca_[size_t(i)]->show();
    }
    for (int j = 0; j < ud_[1]->Valor(); ++j) {
        cajaAtributo_[size_t(j)]->setText(nombreAtributo_[size_t(j)]);
        cajaAtributo_[size_t(j)]->show();
        numeroAtributo_[size_t(j)]->show();
    }
    // raise puts the names panel over the grids and the map, which it overlaps.
    picture4_->raise();
    picture4_->show();
    cajaMarca_[0]->setFocus();
}

void POSICI_2::Conforme() {
    picture4_->hide();
    // The grid headers are rebuilt from the names just edited.
    CambioMarcas();
    CambioAtributos();
    grid1_->setFocus();
}

bool POSICI_2::eventFilter(QObject* objeto, QEvent* evento) {
    auto* caja = qobject_cast<QLineEdit*>(objeto);
    if (caja && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        // Enter in a name box moves to the next box instead of being passed on.
        if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
            focusNextChild();
            return true;
        }
        const QString texto = tecla->text();
        const int codigo = texto.isEmpty() ? 0 : int(texto.toUcs4().value(0));
        // When FiltroComillas maps the typed character to another one, the mapped character is
        // inserted and the original key is swallowed.
        if (codigo > 0 && FiltroComillas(codigo) != codigo) {
            caja->insert(QString(QChar(FiltroComillas(codigo))));
            return true;
        }
    }
    return QWidget::eventFilter(objeto, evento);
}

// A rating cell left with more than one character keeps only the first.
void POSICI_2::FinEdicion(int fila, int col) {
    // Row 0 and column 0 are headers, not ratings.
    if (fila < 1 || col < 1) return;
    const QString texto = grid1_->Texto(fila, col);
    if (texto.size() > 1) grid1_->FijarTexto(fila, col, texto.left(1));
}

TablaPosicionamiento POSICI_2::TablaActual() const {
    TablaPosicionamiento t;
    t.NumMarcas = ud_[0]->Valor();
    t.NumAtributos = ud_[1]->Valor();
    // Every name slot is copied, but ratings only cover the counts in use. Valoracion[j - 1][i -
    // 1] is attribute j's rating of brand i.
    for (int i = 0; i < MaxMarcas; ++i) t.NombreMarca[size_t(i)] = AUtf8(nombreMarca_[size_t(i)]);
    for (int j = 0; j < MaxAtributos; ++j) t.NombreAtributo[size_t(j)] = AUtf8(nombreAtributo_[size_t(j)]);
    for (int j = 1; j <= t.NumAtributos; ++j) {
        auto& fila = t.Valoracion.emplace_back();
        for (int i = 1; i <= t.NumMarcas; ++i) fila.push_back(AUtf8(grid1_->Texto(j, i)));
    }
    return t;
}

void POSICI_2::CalcularMapa() {
    // The result is stored even when it fails, so later redraws and printouts read this failed
    // result.
    resultado_ = AnalisisCorrespondencias(TablaActual());
    if (resultado_.Estado != EstadoAnalisis::Bien) {
        QApplication::beep();
        if (resultado_.Titulo.empty())
            MostrarMensaje(this, DeUtf8(resultado_.Mensaje));
        else
            MostrarMensaje(this, DeUtf8(resultado_.Mensaje), DeUtf8(resultado_.Titulo));
        // Only missing data sends the focus back to the ratings for correction.
        if (resultado_.Estado == EstadoAnalisis::FaltanDatos) grid1_->setFocus();
        return;
    }
    // The map is drawn with the normal offset even if the map is enlarged.
    Pintar(DesplazamientoNormal);
    const Separadores sep = SeparadoresSistema();
    for (const FilaCoordenadas& f : ListadoCoordenadas(resultado_, sep)) {
        grid2_->FijarTexto(f.Fila, 1, DeUtf8(f.Eje1));
        grid2_->FijarTexto(f.Fila, 2, DeUtf8(f.Eje2));
    }
    // "Nuevo" and "Abrir" emptied the whole table, labels included.
    if (vistaCoordenadas_) RotularCoordenadas();
    const ResumenInercia inercia = ResumirInercia(resultado_);
    // The inertia label shows three lines: axis 1, axis 2 and χ².
    inercia_->setText(DeUtf8(TextoEje(inercia, 1, sep) + "\n" + TextoEje(inercia, 2, sep) + "\n" +
                             TextoChi2(inercia, sep)));
}

void POSICI_2::EjesVacios() { Pintar(-1); }

// The map of the stored results with the label offset; a negative offset draws the axes only.
void POSICI_2::Pintar(float desplazamiento) {
    desplazamiento_ = desplazamiento;
    picture2_->Limpiar();
    // Map units: x runs 0..201 left to right and y runs 0..201 bottom to top.
    picture2_->Escala(0, LadoMapa, LadoMapa, 0);
    picture2_->FijarGrosor(2);
    // In detailed mode the plain labels are skipped and only the axes are drawn, because
    // PintarMapaDetallado adds its own names. A negative offset turns the detailed mode off too.
    const bool detallado = desplazamiento >= 0 && detallado_->isChecked();
    const DibujoMapa d =
        desplazamiento < 0 || detallado ? EjesMapa() : DibujarMapa(resultado_, desplazamiento);
    for (const TrazoMapa& t : d) {
        if (t.Forma == TrazoMapa::Tipo::Eje) {
            picture2_->Linea(t.X1, t.Y1, t.X2, t.Y2, Qt::yellow);
        } else {
            picture2_->FijarColor(Qt::white);
            picture2_->Escribir(t.X1, t.Y1, DeUtf8(t.Texto));
        }
    }
    if (detallado) PintarMapaDetallado(picture2_, resultado_, TablaActual());
}

void POSICI_2::Coordenadas() {
    vistaCoordenadas_ = !vistaCoordenadas_;
    const int ancho = vistaCoordenadas_ ? AnchoValoracionesEstrecho : AnchoValoraciones;
    marcoCoordenadas_->setVisible(vistaCoordenadas_);
    ColocarTwips(marcoValoraciones_, 120, 60, ancho, AltoValoraciones);
    // The ratings grid is 180 twips narrower than its frame while the frame is narrow, and 150
    // narrower when the frame is wide.
    ColocarTwips(grid1_, 75, 255, ancho - (vistaCoordenadas_ ? 180 : 150), AltoValoraciones - 330);
    if (!vistaCoordenadas_) {
        coordenadas_->setText(QStringLiteral("Coordenadas"));
        return;
    }
    coordenadas_->setText(QStringLiteral("Tabla val."));
    RotularCoordenadas();
}

// The labels of the coordinates table: the brand letters, the attribute numbers and the headings.
void POSICI_2::RotularCoordenadas() {
    const int n = ud_[0]->Valor(), m = ud_[1]->Valor();
    for (int i = 1; i <= n; ++i) grid2_->FijarTexto(i + 1, 0, DeUtf8(LetraMarca(i)));
    grid2_->FijarTexto(n + 2, 0, QStringLiteral("Atributos"));
    // Attribute numbers get a leading space, and they start at row n + 3, after the "Atributos"
    // row.
    for (int j = 1; j <= m; ++j) grid2_->FijarTexto(n + j + 2, 0, QStringLiteral(" ") + QString::number(j));
    grid2_->FijarTexto(0, 1, QStringLiteral("Ejes"));
    grid2_->FijarTexto(0, 2, QStringLiteral("Ejes"));
    grid2_->FijarTexto(1, 0, QStringLiteral("Marcas"));
    grid2_->FijarTexto(1, 1, QStringLiteral("Horizontal"));
    grid2_->FijarTexto(1, 2, QStringLiteral("Vertical"));
}

// The map over the whole maximised window; a click or a key on it brings it back.
void POSICI_2::Ampliar() {
    // The fixed size set earlier would stop the window from being maximised.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setWindowState(windowState() | Qt::WindowMaximized);
    if (QScreen* pantalla = screen()) setGeometry(pantalla->availableGeometry());
    ampliado_ = true;
    // The normal geometry is saved before the map is moved, so Reducir can put it back.
    mapaNormal_ = picture2_->geometry();
    picture2_->Limpiar();
    picture2_->FijarTamanoLetra(LetraMapaAmpliado);
    // The map covers the whole window and is raised above every other widget. It gets the focus so
    // a key press reaches it.
    picture2_->setGeometry(0, 0, width(), height());
    picture2_->raise();
    Pintar(DesplazamientoAmpliado);
    picture2_->setFocus();
}

void POSICI_2::Reducir() {
    if (!ampliado_) return;
    ampliado_ = false;
    setWindowState(windowState() & ~Qt::WindowMaximized);
    // The fixed size is restored, which also undoes the limits lifted by Ampliar.
    setFixedSize(Pixeles(AnchoVentana), Pixeles(AltoVentana));
    CentrarFormulario(this);
    picture2_->Limpiar();
    picture2_->FijarTamanoLetra(LetraMapaNormal);
    picture2_->setGeometry(mapaNormal_);
    // Raising the map covered the names panel, so the panel is raised again if it is open.
    if (picture4_->isVisible()) picture4_->raise();
    Pintar(DesplazamientoNormal);
    ampliar_->setFocus();
}

void POSICI_2::Imprimir() {
    std::vector<std::string> cabeceras;
    // The attribute headers are taken as the grid shows them.
    for (int j = 1; j <= ud_[1]->Valor(); ++j) cabeceras.push_back(AUtf8(grid1_->Texto(j, 0)));
    // The document is created before the wait cursor is set, so any file dialog it opens appears
    // with the normal cursor.
    Documento documento(this);  // may first ask for a PDF file
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QList<std::pair<QString, QFont>> lineas;
    for (const LineaImpresa& l : ImprimirMapa(TablaActual(), cabeceras, resultado_, SeparadoresSistema())) {
        QFont letra(QStringLiteral("Courier New"));
        letra.setStyleHint(QFont::TypeWriter);
        // A fixed-pitch font keeps ImprimirMapa's character-counted columns aligned on paper.
        letra.setFixedPitch(true);
        letra.setPointSizeF(l.Puntos);
        letra.setBold(l.Negrita);
        letra.setItalic(l.Cursiva);
        letra.setUnderline(l.Subrayado);
        lineas.append({DeUtf8(l.Texto), letra});
    }
    documento.Lineas(lineas);
    documento.Fin();
    QApplication::restoreOverrideCursor();
}

// Both grids, the map and the names emptied (the counts stay).
void POSICI_2::Limpiar() {
    grid1_->Limpiar();
    grid2_->Limpiar();
    // Clearing the grid also empties its corner, so the corner text and colour are set again.
    grid1_->FijarTexto(0, 0, DeUtf8(TextoEsquina));
    grid1_->FijarColorTexto(Rango(0, 0), Qt::yellow);
    // The map goes back to its axes only, but resultado_ keeps the last analysis.
    EjesVacios();
    nombreMarca_.fill(QString());
    nombreAtributo_.fill(QString());
}

void POSICI_2::Nuevo() {
    // PuedeSeguir returning false leaves the current table untouched.
    if (!guarda_->PuedeSeguir()) return;
    Limpiar();
    ud_[0]->FijarValor(MinMarcas);
    ud_[1]->FijarValor(MinAtributos);
    // The emptied table counts as saved.
    guarda_->Guardado();
}

void POSICI_2::Abrir() {
    if (!guarda_->PuedeSeguir()) return;
    const QString ruta = PedirFicheroAbrir(this, DeUtf8(FiltroPosicionamiento));
    if (ruta.isEmpty()) return;
    std::string bytes;
    const bool leido = LeerFichero(AUtf8(ruta), bytes);
    const LecturaPosicionamiento l = LeerPosicionamiento(bytes);
    // A parse error leaves the table as it was.
    if (!l.Error.empty()) return MostrarMensaje(this, DeUtf8(l.Error));
    Limpiar();
    // When the file could not be read, the table is left empty and marked as saved.
    if (!leido) return guarda_->Guardado();
    // A count of zero in the file leaves the spinner's value unchanged.
    if (l.NumMarcas) ud_[0]->FijarValor(l.NumMarcas);
    if (l.NumAtributos) ud_[1]->FijarValor(l.NumAtributos);
    for (size_t i = 0; i < l.NombreMarca.size(); ++i) {
        nombreMarca_[i] = DeUtf8(l.NombreMarca[i]);
        // The headers are written straight away, without waiting for Conforme.
        grid1_->FijarTexto(0, int(i) + 1, CabeceraMarca(int(i) + 1, nombreMarca_[i]));
    }
    for (size_t j = 0; j < l.NombreAtributo.size(); ++j) {
        nombreAtributo_[j] = DeUtf8(l.NombreAtributo[j]);
        grid1_->FijarTexto(int(j) + 1, 0, DeUtf8(CabeceraAtributo(int(j) + 1, l.NombreAtributo[j])));
        for (size_t i = 0; i < l.Valoracion[j].size(); ++i)
            grid1_->FijarTexto(int(j) + 1, int(i) + 1, DeUtf8(l.Valoracion[j][i]));
    }
    guarda_->Guardado();
    // The warning appears after the data is loaded and marked as saved.
    if (const std::string aviso = AvisoLectura(l); !aviso.empty()) MostrarMensaje(this, DeUtf8(aviso));
}

bool POSICI_2::Guardar() {
    const QString ruta = PedirFicheroGuardar(this, DeUtf8(FiltroPosicionamiento));
    // Returns false when no file was chosen or writing failed. GuardaCambios then knows nothing
    // was saved.
    if (ruta.isEmpty() || !GuardarFichero(this, ruta, EscribirPosicionamiento(TablaActual()))) return false;
    guarda_->Guardado();
    return true;
}

void POSICI_2::CargarDemostracion() {
    const TablaPosicionamiento& t = DemostracionPosicionamiento();
    // The names are stored before the counts change, and all slots are copied, not only those in
    // use.
    for (int i = 0; i < MaxMarcas; ++i) nombreMarca_[size_t(i)] = DeUtf8(t.NombreMarca[size_t(i)]);
    for (int j = 0; j < MaxAtributos; ++j) nombreAtributo_[size_t(j)] = DeUtf8(t.NombreAtributo[size_t(j)]);
    ud_[0]->FijarValor(t.NumMarcas);
    ud_[1]->FijarValor(t.NumAtributos);
    for (int j = 1; j <= t.NumAtributos; ++j)
        for (int i = 1; i <= t.NumMarcas; ++i) grid1_->FijarTexto(j, i, DeUtf8(t.Celda(j, i)));
    // The demonstration data is analysed straight away, so the window opens with its map drawn.
    CalcularMapa();
}

// The window manager may settle the maximised size later: the enlarged map follows it.
void POSICI_2::resizeEvent(QResizeEvent* evento) {
    if (ampliado_) picture2_->setGeometry(rect());
    QWidget::resizeEvent(evento);
}

void POSICI_2::closeEvent(QCloseEvent* evento) {
    // MostrarTituloPosicionamiento runs before the close is passed on to QWidget.
    MostrarTituloPosicionamiento();
    QWidget::closeEvent(evento);
}
