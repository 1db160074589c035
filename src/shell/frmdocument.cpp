/*
 * Shows the main menu: one frameless, full-screen window held in `cargado` and reached through
 * Mostrar. Ten numbered entries open exercises through AbrirEjercicio. Opening a registered
 * exercise hides the panel, shows the footer caption instead and remembers the entry in
 * ultimaOpcion; RestaurarMenu brings the panel back and puts the keyboard on that entry. Clicks on
 * the titles or the background, number keys and arrow keys all lead to AbrirEntrada or move the
 * focus between the entry buttons.
 */
#include "shell/frmdocument.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "shell/dibujos.h"
#include "shell/etiqueta.h"
#include "shell/inamovible.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/rotulos.h"

namespace {

// This is file-level state, so the last entry survives when the window is deleted on close and a
// new one is made. It starts at 0, the first entry.
int ultimaOpcion = 0;
// QPointer turns null once the window deletes itself on close, so the next Mostrar builds a fresh
// window instead of using a dangling pointer.
QPointer<frmDocument> cargado;

const char* const Entradas[10] = {"MERCADO Y ENTORNO",        "ANÁLISIS DE LA DEMANDA",
                                  "SEGMENTACIÓN DEL MERCADO", "TAMAÑO DE LA MUESTRA",
                                  "TABULACIÓN DE DATOS",      "POSICIONAMIENTO DE PRODUCTOS Y MARCAS",
                                  "FIJACIÓN DE PRECIOS",      "DISTRIBUCIÓN FÍSICA",
                                  "PLANIFICACIÓN DE MEDIOS",  "SIMULADOR DE GESTION COMERCIAL «RVA-03»"};

QFont Letra(const QString& familia, int puntos, bool negrita, bool cursiva = false) {
    return QFont(familia, puntos, negrita ? QFont::Bold : QFont::Normal, cursiva);
}

}  // namespace

frmDocument* frmDocument::Mostrar() {
    if (!cargado) cargado = new frmDocument;
    PantallaCompleta(cargado);
    cargado->show();
    cargado->raise();
    cargado->activateWindow();
    return cargado;
}

frmDocument* frmDocument::Cargado() { return cargado; }

int frmDocument::UltimaOpcion() { return ultimaOpcion; }

frmDocument::frmDocument() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Menú principal"));
    Inamovible(this);
    resize(Pixeles(9600), Pixeles(7200));

    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    label5_ = Rotulo<QLabel>(this, TextoDepartamento, Letra(sans, 9, true), Qt::white);
    ColocarTwips(label5_, 0, 120, 9600, 300);
    label2_[0] = Rotulo<Etiqueta>(this, QStringLiteral("MARKETING "), Letra(serif, 34, true), Qt::white);
    ColocarTwips(label2_[0], 1200, 420, 7200, 900);
    label2_[1] = Rotulo<Etiqueta>(this, QStringLiteral("Talvera"), Letra(serif, 22, true, true),
                                  QColor(255, 230, 120));
    ColocarTwips(label2_[1], 2400, 1260, 4800, 660);
    label3_ = Rotulo<QLabel>(
        this, QStringLiteral("V E R O   -   E J E R C I C I O S    D E    A P L I C A C I Ó N"),
        Letra(sans, 10, true), Qt::white);
    ColocarTwips(label3_, 300, 2100, 9000, 330);
    label4_ = Rotulo<QLabel>(this, QStringLiteral("Seleccione una opción"), Letra(sans, 10, false, true),
                             QColor(255, 255, 200));
    ColocarTwips(label4_, 300, 2460, 9000, 300);

    picture1_ = new QLabel(this);
    ColocarTwips(picture1_, 300, 2820, 9000, 3360);
    picture1_->setPixmap(DibujoPanelMenu(QSize(1350, 504)));
    picture1_->setScaledContents(true);
    picture1_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    picture1_->setLineWidth(2);
    for (int k = 0; k < 10; ++k) {
        // Entries 0–4 form the left column at x = 240 and entries 5–9 the right column at x =
        // 4680, 600 twips apart. For k = 7: x = 4680, y = 240 + 2 × 600 = 1440. Each caption sits
        // 660 twips to the right of its button and 30 twips higher.
        const int x = k < 5 ? 240 : 4680, y = 240 + (k % 5) * 600;
        command1_[k] = new QPushButton(QString::number(k + 1), picture1_);
        command1_[k]->setFont(Letra(sans, 10, true));
        ColocarTwips(command1_[k], x, y, 540, 420);
        label1_[k] = Rotulo<Etiqueta>(picture1_, DeUtf8(Entradas[k]), Letra(sans, 8, true),
                                      QColor(10, 40, 80), Qt::AlignLeft | Qt::AlignVCenter);
        ColocarTwips(label1_[k], x + 660, y - 30, 3600, 480);
        // The filter on each button is what gives the arrow keys their moves in eventFilter.
        command1_[k]->installEventFilter(this);
        connect(command1_[k], &QPushButton::clicked, this, [this, k] { AbrirEntrada(k); });
        connect(label1_[k], &Etiqueta::Pulsada, this, [this, k] { AbrirEntrada(k); });
    }
    for (Etiqueta* titulo : label2_)
        connect(titulo, &Etiqueta::Pulsada, this, [this] { AbrirEntrada(ultimaOpcion); });

    command2_ = new QPushButton(QStringLiteral("Salir"), this);
    command2_->setFont(Letra(sans, 10, true));
    ColocarTwips(command2_, 7980, 6420, 1200, 420);
    // AntesDeSalirMenu runs before close, which also deletes the window because of
    // WA_DeleteOnClose.
    connect(command2_, &QPushButton::clicked, this, [this] {
        AntesDeSalirMenu();
        close();
    });
    label6_ = Rotulo<QLabel>(this, QStringLiteral("MARKETING: Talvera  ·  ") + TextoDepartamento,
                             Letra(sans, 9, true), Qt::white);
    ColocarTwips(label6_, 0, 6780, 9600, 300);
    label6_->hide();
    // Captions without a click action of their own and the panel keep clicks from the background.
    for (QWidget* w :
         {static_cast<QWidget*>(label3_), static_cast<QWidget*>(label4_), static_cast<QWidget*>(label5_),
          static_cast<QWidget*>(label6_), static_cast<QWidget*>(picture1_)})
        w->setAttribute(Qt::WA_NoMousePropagation);

    new Redimensionador(this);
    TeclasVentana(this, command2_, command2_);
    PintarDegradado(this, 0, 1, 2);
    command2_->setFocus();
}

void frmDocument::MostrarPanel(bool visible) {
    for (QWidget* w :
         {static_cast<QWidget*>(command2_), static_cast<QWidget*>(label4_), static_cast<QWidget*>(picture1_),
          static_cast<QWidget*>(label3_), static_cast<QWidget*>(label5_)})
        w->setVisible(visible);
    // The footer caption is shown exactly when the panel is hidden.
    label6_->setVisible(!visible);
}

void frmDocument::AbrirEntrada(int k) {
    // Indexes outside 0–9 are ignored. An exercise that is not registered is opened without hiding
    // the menu or changing ultimaOpcion.
    if (k < 0 || k > 9) return;
    if (!EjercicioRegistrado(k)) return AbrirEjercicio(k, this);
    MostrarPanel(false);
    ultimaOpcion = k;
    AbrirEjercicio(k, this);
}

// The keyboard goes back to the entry just left (the one that had it was hidden with the panel).
void frmDocument::RestaurarMenu() {
    MostrarPanel(true);
    command1_[ultimaOpcion]->setFocus(Qt::OtherFocusReason);
}

void frmDocument::changeEvent(QEvent* evento) {
    // Each time the window becomes active it is centred again and its gradient repainted.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) {
        CentrarFormulario(this);
        PintarDegradado(this, 0, 1, 2);
    }
    QWidget::changeEvent(evento);
}

void frmDocument::mousePressEvent(QMouseEvent* evento) {
    // A left click on bare background reopens the last entry. Other buttons are not passed on.
    if (evento->button() == Qt::LeftButton) AbrirEntrada(ultimaOpcion);
}

// The number keys choose an entry while the menu panel shows: 1 to 9, and 0 for the tenth.
void frmDocument::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    // The keypad modifier is allowed so keypad digits count. Digits held with Shift, Ctrl or Alt
    // fall through to QWidget, as do all digits while the panel is hidden. Key 1 gives index 0,
    // key 3 gives index 2, and key 0 gives index 9.
    const bool sinModificador = !(evento->modifiers() & ~Qt::KeypadModifier);
    if (picture1_->isVisible() && sinModificador && tecla >= Qt::Key_0 && tecla <= Qt::Key_9)
        return AbrirEntrada(tecla == Qt::Key_0 ? 9 : tecla - Qt::Key_1);
    QWidget::keyPressEvent(evento);
}

// The arrow keys move between the entries' buttons as they stand: up and down in a column of
// five, left and right between the two columns.
bool frmDocument::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() != QEvent::KeyPress) return QWidget::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // When the object is not one of the buttons, find returns the end and k becomes 10, so the
    // event passes on untouched.
    const int k = int(std::find(std::begin(command1_), std::end(command1_), objeto) - std::begin(command1_));
    if (k > 9 || (tecla->modifiers() & ~Qt::KeypadModifier)) return false;
    int destino = k;
    switch (tecla->key()) {
        case Qt::Key_Up:
            // The top of a column (k % 5 == 0) stays put on Up, and the bottom (k % 5 == 4) stays
            // put on Down. Right from k = 2 goes to 7; Left from 7 goes back to 2.
            destino = k % 5 ? k - 1 : k;
            break;
        case Qt::Key_Down:
            destino = k % 5 < 4 ? k + 1 : k;
            break;
        case Qt::Key_Left:
            destino = k >= 5 ? k - 5 : k;
            break;
        case Qt::Key_Right:
            destino = k < 5 ? k + 5 : k;
            break;
        default:
            // Other keys, such as Space, Enter or Tab, reach the button's own handling.
            return false;
    }
    command1_[destino]->setFocus(Qt::TabFocusReason);
    // Returning true consumes the arrow, so the button does not act on it as well.
    return true;
}
