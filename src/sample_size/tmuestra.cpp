/*
 * Builds the fixed-size sample-size window over a CalculadoraMuestra: seven read-only value boxes,
 * two confidence options and six scroll bars, one per Barra. Each user change goes to the
 * calculator first. Mostrar then copies every bar range, position and text back onto the controls,
 * so the calculator holds the only copy of the values. AbrirTmuestra opens the window
 * application-modal over the menu, DescargarTmuestra closes it, and closing restores the menu.
 */
#include "sample_size/tmuestra.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "shell/barra.h"
#include "shell/inamovible.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/regional.h"
#include "shell/rotulos.h"

namespace {

// Width in twips of the label and value-box columns, shared by both population frames.
constexpr int AnchoRotulo = 3300;
constexpr int AnchoCaja = 1350;

// A centered label for a bar's "+" or "-" end.
QLabel* Signo(const QString& signo) {
    auto* rotulo = new QLabel(signo);
    rotulo->setAlignment(Qt::AlignCenter);
    return rotulo;
}

// Tracks the window opened last by AbrirTmuestra; it becomes null when that window is deleted on
// close.
QPointer<Tmuestra> abierta;

}  // namespace

// The calculator is built here with the system separators, so its opening values are ready before
// any control reads them.
Tmuestra::Tmuestra(QWidget* padre)
    : QWidget(padre, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::MSWindowsFixedSizeDialogHint),
      Calculadora(SeparadoresSistema()) {
    setWindowTitle(QStringLiteral("ERROR DE MUESTREO / TAMAÑO DE LA MUESTRA"));
    Inamovible(this);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, QColor(255, 192, 128));
    setPalette(paleta);
    setAutoFillBackground(true);
    QFont fuente(QStringLiteral("Sans Serif"), 9, QFont::Bold);
    fuente.setStyleHint(QFont::SansSerif);
    setFont(fuente);

    // The boxes exist before CrearProporciones and CrearMarco place them in their grids.
    for (QLineEdit** caja : {&Caja.P, &Caja.Q, &Caja.ErrorInfinito, &Caja.MuestraInfinita, &Caja.Poblacion,
                             &Caja.ErrorFinito, &Caja.MuestraFinita})
        *caja = CrearCaja();
    auto* arriba = new QHBoxLayout;
    arriba->addWidget(CrearProporciones(), 3);
    arriba->addWidget(CrearConfianza(), 2);
    auto* principal = new QVBoxLayout(this);
    principal->setContentsMargins(Pixeles(180), Pixeles(150), Pixeles(180), Pixeles(150));
    principal->setSpacing(Pixeles(150));
    principal->addLayout(arriba, 1);
    principal->addWidget(
        CrearMarco(QStringLiteral("Población infinita"),
                   {{"Error de muestreo (%): ", Caja.ErrorInfinito, Barra::HScroll1Error},
                    {"Tamaño de la muestra:", Caja.MuestraInfinita, Barra::HScroll1Muestra}}));
    principal->addWidget(CrearMarco(QStringLiteral("Población finita"),
                                    {{"Tamaño de la población:", Caja.Poblacion, Barra::HScroll3},
                                     {"Error de muestreo (%): ", Caja.ErrorFinito, Barra::HScroll2Error},
                                     {"Tamaño de la muestra:", Caja.MuestraFinita, Barra::HScroll2Muestra}}));
    BotonSalir = new QPushButton(QStringLiteral("&Salir"));
    BotonSalir->setFixedWidth(Pixeles(1500));
    connect(BotonSalir, &QPushButton::clicked, this, &QWidget::close);
    TeclasVentana(this, nullptr, BotonSalir);
    principal->addWidget(BotonSalir, 0, Qt::AlignHCenter);

    // Mostrar reads all six entries of Barras, so it runs only after both frames have created
    // their bars.
    Mostrar();
    setFixedSize(Pixeles(9600), Pixeles(7200));
    CentrarFormulario(this);
}

QWidget* Tmuestra::CrearProporciones() {
    auto* marco = new QGroupBox(QStringLiteral("Proporciones"));
    auto* rejilla = new QGridLayout;
    rejilla->addWidget(Rotulo(QStringLiteral("Poseen el atributo:   p =")), 0, 0);
    rejilla->addWidget(Caja.P, 0, 1);
    rejilla->addWidget(Rotulo(QStringLiteral("No poseen el atributo:   q =")), 1, 0);
    rejilla->addWidget(Caja.Q, 1, 1);
    rejilla->setVerticalSpacing(Pixeles(600));
    auto* columna = new QVBoxLayout;
    columna->setSpacing(0);
    columna->addWidget(Signo(QStringLiteral("+")));
    columna->addWidget(CrearBarra(Barra::VScroll1, Qt::Vertical), 1, Qt::AlignHCenter);
    columna->addWidget(Signo(QStringLiteral("-")));
    auto* fila = new QHBoxLayout(marco);
    fila->addLayout(rejilla, 1);
    fila->addSpacing(Pixeles(240));
    fila->addLayout(columna);
    return marco;
}

QWidget* Tmuestra::CrearConfianza() {
    auto* marco = new QGroupBox(QStringLiteral("Intervalo de confianza"));
    auto* columna = new QVBoxLayout(marco);
    Opciones = {new QRadioButton(QStringLiteral("95,5%")), new QRadioButton(QStringLiteral("99,7%"))};
    // The option matching the calculator's Z is checked before toggled is connected, so opening
    // the window does not recompute.
    Opciones[Calculadora.ValorZ() == 3 ? 1 : 0]->setChecked(true);
    for (size_t i = 0; i < Opciones.size(); ++i) {
        // The frame's caption says "interval"; the options are confidence levels, and say so.
        const QString nivel =
            QStringLiteral("Nivel de confianza del ") + Opciones[i]->text().chopped(1) + QStringLiteral(" %");
        // chopped(1) drops the "%": "95,5%" becomes "Nivel de confianza del 95,5 %".
        Opciones[i]->setToolTip(nivel);
        Opciones[i]->setAccessibleName(nivel);
        columna->addWidget(Opciones[i], 0, Qt::AlignHCenter);
        connect(Opciones[i], &QRadioButton::toggled, this, [this, i](bool elegida) {
            // toggled also fires for the button losing the check; only the one becoming checked
            // sets Z, 2 for the first option and 3 for the second.
            if (!elegida) return;
            Calculadora.ElegirConfianza(i == 0 ? 2 : 3);
            Mostrar();
        });
    }
    return marco;
}

// A population frame: one row per bar, with its caption, value box and "-" and "+" ends.
QWidget* Tmuestra::CrearMarco(const QString& titulo, std::initializer_list<FilaBarra> filas) {
    auto* marco = new QGroupBox(titulo);
    auto* rejilla = new QGridLayout(marco);
    int fila = 0;
    for (const FilaBarra& f : filas) {
        rejilla->addWidget(Rotulo(DeUtf8(f.Texto), AnchoRotulo), fila, 0);
        rejilla->addWidget(f.Valor, fila, 1);
        rejilla->addWidget(Signo(QStringLiteral("-")), fila, 2);
        rejilla->addWidget(CrearBarra(f.Control, Qt::Horizontal), fila, 3);
        rejilla->addWidget(Signo(QStringLiteral("+")), fila, 4);
        ++fila;
    }
    // The bar column takes the width left over.
    rejilla->setColumnStretch(3, 1);
    return marco;
}

// Arrow clicks move a bar by 1 and track clicks by 10; a thumb drag counts when it ends.
QScrollBar* Tmuestra::CrearBarra(Barra barra, Qt::Orientation orientacion) {
    auto* barraQt = new BarraDesplazamiento(orientacion);
    barraQt->setSingleStep(1);
    barraQt->setPageStep(10);
    barraQt->setTracking(false);
    // Barras follows the calculator's enum order, which Mostrar relies on.
    Barras[size_t(barra)] = barraQt;
    connect(barraQt, &QScrollBar::valueChanged, this, [this, barra](int posicion) {
        // The calculator may clamp the position or move other bars in its chain, so Mostrar resets
        // every bar, this one included.
        Calculadora.MoverBarra(barra, posicion);
        Mostrar();
    });
    return barraQt;
}

QLineEdit* Tmuestra::CrearCaja() {
    auto* caja = new QLineEdit;
    caja->setReadOnly(true);
    // The boxes only display the calculator's texts.
    caja->setFocusPolicy(Qt::NoFocus);
    caja->setAlignment(Qt::AlignRight);
    caja->setFixedWidth(Pixeles(AnchoCaja));
    return caja;
}

// Puts the calculator's bar positions and value boxes on the controls.
void Tmuestra::Mostrar() {
    for (size_t i = 0; i < Barras.size(); ++i) {
        const Barra barra = static_cast<Barra>(i);
        // Blocking signals keeps setRange and setValue from emitting valueChanged and re-entering
        // MoverBarra. The range is set first because HScroll2Muestra's maximum follows the
        // population; against the old, smaller range, setValue would clamp the new position.
        QSignalBlocker bloqueo(Barras[i]);
        Barras[i]->setRange(Calculadora.Minimo(barra), Calculadora.Maximo(barra));
        Barras[i]->setValue(Calculadora.Posicion(barra));
    }
    const Cajas& texto = Calculadora.Mostrado();
    const std::pair<QLineEdit*, const std::string*> cajas[] = {
        {Caja.P, &texto.P},
        {Caja.Q, &texto.Q},
        {Caja.ErrorInfinito, &texto.ErrorInfinito},
        {Caja.MuestraInfinita, &texto.MuestraInfinita},
        {Caja.Poblacion, &texto.Poblacion},
        {Caja.ErrorFinito, &texto.ErrorFinito},
        {Caja.MuestraFinita, &texto.MuestraFinita},
    };
    for (auto [caja, valor] : cajas) caja->setText(DeUtf8(*valor));
}

void Tmuestra::closeEvent(QCloseEvent* evento) {
    // The menu is restored whichever way the window closes.
    RestaurarMenu();
    evento->accept();
}

void AbrirTmuestra(QWidget* menu) {
    auto* ventana = new Tmuestra(menu);
    // WA_DeleteOnClose frees the window on close, which makes abierta null; application modality
    // blocks the menu in the meantime.
    ventana->setAttribute(Qt::WA_DeleteOnClose);
    ventana->setWindowModality(Qt::ApplicationModal);
    abierta = ventana;
    ventana->show();
}

void DescargarTmuestra() {
    // close goes through closeEvent, so the menu is restored here too.
    if (abierta) abierta->close();
}
