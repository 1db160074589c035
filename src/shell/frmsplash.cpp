/*
 * Builds the frameless start-up window: title labels, three pictures, three option buttons, two
 * credit lines and an exit button drawn as a picture on a clickable panel, all placed in twips
 * through ColocarTwips. Options 0 and 2 go through AbrirOpcionInicio. Option 1 opens the exercise
 * menu and ties that menu's destruction to Reactivar, so the start-up window comes back to the
 * front afterwards. The exit button and its panel both emit Salida. Each time the window becomes
 * active again, changeEvent repaints the gradient background.
 */
#include "shell/frmsplash.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>

#include "shell/dibujos.h"
#include "shell/etiqueta.h"
#include "shell/frmdocument.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/rotulos.h"

namespace {

// The graphical exit button: a plain button face with the exit picture scaled to the button.
class BotonImagenSalida : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    // The base button face is painted first, so the exit symbol drawn after it stays on top and is
    // scaled to rect() whenever the button changes size.
    void paintEvent(QPaintEvent* evento) override {
        QPushButton::paintEvent(evento);
        QPainter pintor(this);
        DibujarSimboloSalida(pintor, rect());
    }
};

}  // namespace

frmSplash::frmSplash() : QWidget(nullptr, Qt::FramelessWindowHint) {
    setWindowTitle(QStringLiteral("MARKETING: Talvera"));
    // The window is laid out on a 9600 by 7200 twip canvas, and every ColocarTwips call below uses
    // the same twip units that Pixeles converts to pixels.
    resize(Pixeles(9600), Pixeles(7200));
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    const QColor crema(255, 240, 200);

    ColocarTwips(Rotulo(this, QStringLiteral("MARKETING"), QFont(serif, 48, QFont::Bold), Qt::white), 600,
                 360, 8400, 1140);
    ColocarTwips(
        Rotulo(this, QStringLiteral("Talvera"), QFont(serif, 30, QFont::Bold, true), QColor(255, 215, 80)),
        2400, 1440, 4800, 780);
    ColocarTwips(Rotulo(this, QStringLiteral("Edición 2026"), QFont(sans, 11, QFont::Normal, true), crema),
                 2400, 2220, 4800, 330);
    ColocarTwips(Imagen(this, DibujoBarras(QSize(400, 400))), 480, 2820, 2160, 2160);
    ColocarTwips(Imagen(this, DibujoSectores(QSize(400, 400))), 6960, 2820, 2160, 2160);
    ColocarTwips(Imagen(this, DibujoDiana(QSize(300, 300))), 240, 240, 1200, 1200);

    QLabel* titulo = Rotulo(this, QStringLiteral("OPCIONES"), QFont(sans, 12, QFont::Bold), Qt::white);
    ColocarTwips(titulo, 3000, 2820, 3600, 390);
    const char* const textos[3] = {"&PREGUNTAS DE REVISIÓN", "&EJERCICIOS DE APLICACIÓN",
                                   "&GLOSARIO DE TÉRMINOS"};
    // The buttons stack 630 twips apart and are each 480 high: i = 2 starts at 3300 + 1260 = 4560
    // and ends at 5040, which is above the credit lines at 5580.
    for (int i = 0; i < 3; ++i) {
        opciones_[i] = new QPushButton(DeUtf8(textos[i]), this);
        opciones_[i]->setFont(QFont(sans, 10, QFont::Bold));
        ColocarTwips(opciones_[i], 3000, 3300 + i * 630, 3600, 480);
    }
    connect(opciones_[0], &QPushButton::clicked, this, [this] { AbrirOpcionInicio(0, this); });
    // Each click calls Mostrar, which reuses a menu that is already loaded; Qt::UniqueConnection
    // stops a second click from connecting Reactivar twice to the same menu.
    connect(opciones_[1], &QPushButton::clicked, this, [this] {
        // When the menu goes, the start-up window takes the keyboard again.
        connect(frmDocument::Mostrar(), &QObject::destroyed, this, &frmSplash::Reactivar,
                Qt::UniqueConnection);
    });
    connect(opciones_[2], &QPushButton::clicked, this, [this] { AbrirOpcionInicio(2, this); });

    ColocarTwips(Rotulo(this, TextoAutores, QFont(sans, 10, QFont::Bold), crema), 0, 5580, 9600, 300);
    ColocarTwips(Rotulo(this, TextoDepartamento, QFont(sans, 10), crema), 0, 5910, 9600, 300);

    // The exit button is a child of the picture panel, so its position 150, 120 is measured inside
    // the panel. A click on the panel outside the button (Etiqueta::Pulsada) exits just as the
    // button does.
    panelSalida_ = new Etiqueta(QString(), this);
    panelSalida_->setPixmap(DibujoPanelSalida(QSize(128, 112)));
    panelSalida_->setScaledContents(true);
    ColocarTwips(panelSalida_, 8160, 6240, 1080, 780);
    salida_ = new BotonImagenSalida(panelSalida_);
    salida_->setToolTip(QStringLiteral("Salir del programa"));
    salida_->setAccessibleName(salida_->toolTip());
    ColocarTwips(salida_, 150, 120, 780, 540);
    connect(panelSalida_, &Etiqueta::Pulsada, this, &frmSplash::Salida);
    connect(salida_, &QPushButton::clicked, this, &frmSplash::Salida);

    new Redimensionador(this);
    TeclasVentana(this, salida_, salida_);
    PantallaCompleta(this);
    PintarDegradado(this, 1, 0, 0);
    salida_->setFocus();
}

// Runs once the exercise menu is destroyed; it brings this window to the front and gives it the
// keyboard again.
void frmSplash::Reactivar() {
    raise();
    activateWindow();
}

void frmSplash::changeEvent(QEvent* evento) {
    // The gradient is repainted only when the window gains activation, not when it loses it; the
    // event then goes on to QWidget so the default handling still runs.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) PintarDegradado(this, 1, 0, 0);
    QWidget::changeEvent(evento);
}
