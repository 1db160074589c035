#include "positioning/posicion.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "positioning/ayuda_posicionamiento.h"
#include "positioning/posici_2.h"
#include "shell/dibujos.h"
#include "shell/inamovible.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/rotulos.h"
#include "shell/ventana_ayuda.h"

namespace {

QPointer<QWidget> titulo;
QPointer<QWidget> trabajo;

const QColor CianOscuro(0, 128, 128);

void Rotulo(QWidget* padre, const QString& texto, const QFont& fuente, const QColor& color, int x, int y,
            int ancho, int alto) {
    ColocarTwips(Rotulo(padre, texto, fuente, color), x, y, ancho, alto);
}

}  // namespace

POSICION::POSICION()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("IMAGEN Y POSICIONAMIENTO DE PRODUCTOS O MARCAS"));
    Inamovible(this);
    Colores(this, CianOscuro, Qt::white);
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    const QColor crema(255, 240, 200);
    Rotulo(this, QStringLiteral("MARKETING"), QFont(serif, 36, QFont::Bold), Qt::red, 300, 180, 8400, 840);
    Rotulo(this, QStringLiteral("Talvera"), QFont(serif, 24, QFont::Bold, true), Qt::white, 2400, 1020, 4200,
           600);
    Rotulo(this, QStringLiteral("POSICIONAMIENTO DE PRODUCTOS Y MARCAS"), QFont(sans, 18, QFont::Bold, true),
           Qt::yellow, 300, 1740, 8400, 900);
    ColocarTwips(Imagen(this, DibujoSectores(QSize(300, 300))), 480, 2820, 1320, 1320);
    ColocarTwips(Imagen(this, DibujoDiana(QSize(300, 300))), 7200, 2820, 1320, 1320);
    Rotulo(this, QStringLiteral("Autores: equipo docente de la asignatura de Marketing"),
           QFont(sans, 9, QFont::Bold), crema, 0, 4980, 9000, 270);
    Rotulo(this, QStringLiteral("Departamento de Comercialización e Investigación de Mercados"),
           QFont(sans, 9), crema, 0, 5250, 9000, 270);

    auto* panel = Colocar(new QGroupBox(QStringLiteral(" OPCIONES "), this), 2280, 2760, 4440, 1260);
    panel->setFont(QFont(sans, 9, QFont::Bold));
    QPalette claro = panel->palette();  // white option circles, which the window's cyan would hide
    claro.setColor(QPalette::Base, Qt::white);
    panel->setPalette(claro);
    option1_[0] =
        Colocar(new QRadioButton(QStringLiteral("Caso de demostración"), panel), 300, 330, 3900, 360);
    option1_[1] =
        Colocar(new QRadioButton(QStringLiteral("Evaluación de un caso nuevo"), panel), 300, 750, 3900, 360);

    ayuda_ = Colocar(new QPushButton(QStringLiteral("A&yuda"), this), 1080, 4260, 1800, 450);
    salir_ = Colocar(new QPushButton(QStringLiteral("&Salir"), this), 3600, 4260, 1800, 450);
    continuar_ = Colocar(new QPushButton(QStringLiteral("CONTINUAR"), this), 6120, 4260, 1800, 450);
    continuar_->setDefault(true);
    connect(ayuda_, &QPushButton::clicked, this, [this] {
        MostrarAyuda(this, DeUtf8(TituloAyudaPosicionamiento), DeUtf8(TextoAyudaPosicionamiento()));
    });
    connect(salir_, &QPushButton::clicked, this, [this] {
        RestaurarMenu();
        close();
    });
    connect(continuar_, &QPushButton::clicked, this, &POSICION::Continuar);
    TeclasVentana(this, continuar_, salir_);
    setTabOrder(option1_[0], option1_[1]);
    setTabOrder(option1_[1], continuar_);
    setTabOrder(continuar_, ayuda_);
    setTabOrder(ayuda_, salir_);

    setFixedSize(Pixeles(9000), Pixeles(5700));
    CentrarFormulario(this);
    continuar_->setFocus();
}

void POSICION::Continuar() {
    const bool demostracion = option1_[0]->isChecked();
    MostrarUnica(trabajo, [demostracion] { return new POSICI_2(demostracion); });
    close();
}

void MostrarTituloPosicionamiento() {
    MostrarUnica(titulo, [] { return new POSICION; });
}

void AbrirPosicionamiento() {
    QPointer<QWidget>& abierta = trabajo ? trabajo : titulo;
    MostrarUnica(abierta, [] { return new POSICION; });
}
