#include "transport/transp1.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "shell/dibujos.h"
#include "shell/inamovible.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/rotulos.h"
#include "shell/ventana_ayuda.h"
#include "transport/ayuda_transporte.h"
#include "transport/datos_transporte.h"
#include "transport/transp2.h"

namespace {

QPointer<QWidget> titulo;
QPointer<QWidget> trabajo;

}  // namespace

TRANSP1::TRANSP1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(DeUtf8(CaptionTransporte));
    Inamovible(this);
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    const QColor crema(255, 240, 200);
    Rotulo(this, QStringLiteral("MARKETING"), QFont(serif, 36, QFont::Bold), Qt::white, 300, 180, 8400, 840);
    Rotulo(this, QStringLiteral("Talvera"), QFont(serif, 24, QFont::Bold, true), QColor(255, 215, 80), 2400,
           1020, 4200, 600);
    Rotulo(this, QStringLiteral("TRANSPORTE Y ABASTECIMIENTO A PUNTOS DE VENTA"),
           QFont(sans, 18, QFont::Bold, true), Qt::yellow, 300, 1740, 8400, 900);
    ColocarTwips(Imagen(this, DibujoBarras(QSize(300, 300))), 480, 2820, 1320, 1320);
    ColocarTwips(Imagen(this, DibujoDiana(QSize(300, 300))), 7200, 2820, 1320, 1320);
    Rotulo(this, QStringLiteral("Autores: equipo docente de la asignatura de Marketing"),
           QFont(sans, 9, QFont::Bold), crema, 0, 4980, 9000, 270);
    Rotulo(this, QStringLiteral("Departamento de Comercialización e Investigación de Mercados"),
           QFont(sans, 9), crema, 0, 5250, 9000, 270);

    auto* panel = Colocar(new QGroupBox(QStringLiteral("OPCIONES"), this), 2280, 2760, 4440, 1260);
    panel->setFont(QFont(sans, 9, QFont::Bold));
    QPalette p = panel->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(p);
    option1_[0] =
        Colocar(new QRadioButton(QStringLiteral("Caso de demostración"), panel), 300, 330, 3900, 360);
    option1_[1] = Colocar(new QRadioButton(QStringLiteral("Planteamiento  de un caso nuevo"), panel), 300,
                          750, 3900, 360);

    ayuda_ = Colocar(new QPushButton(QStringLiteral("A&yuda"), this), 1080, 4260, 1800, 450);
    salir_ = Colocar(new QPushButton(QStringLiteral("&Salir"), this), 3600, 4260, 1800, 450);
    continuar_ = Colocar(new QPushButton(QStringLiteral("CONTINUAR"), this), 6120, 4260, 1800, 450);
    continuar_->setDefault(true);
    connect(ayuda_, &QPushButton::clicked, this,
            [this] { MostrarAyuda(this, DeUtf8(TituloAyudaTransporte), DeUtf8(TextoAyudaTransporte())); });
    connect(salir_, &QPushButton::clicked, this, [this] {
        RestaurarMenu();
        close();
    });
    connect(continuar_, &QPushButton::clicked, this, &TRANSP1::Continuar);
    TeclasVentana(this, continuar_, salir_);

    setFixedSize(Pixeles(9000), Pixeles(5700));
    CentrarFormulario(this);
    PintarDegradado(this, 1, 0, 0);
}

void TRANSP1::Continuar() {
    const bool demostracion = option1_[0]->isChecked();
    MostrarUnica(trabajo, [demostracion] { return new TRANSP2(demostracion); });
    close();
}

void MostrarTituloTransporte() {
    MostrarUnica(titulo, [] { return new TRANSP1; });
}

void AbrirTransporte() {
    QPointer<QWidget>& abierta = trabajo ? trabajo : titulo;
    MostrarUnica(abierta, [] { return new TRANSP1; });
}
