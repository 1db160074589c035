#include "simulator/rva03_1.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>

#include "shell/dibujos.h"
#include "shell/inamovible.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/rotulos.h"
#include "simulator/rva03_2.h"
#include "simulator/rva03_3.h"
#include "simulator/sesion_simulador.h"

namespace {

QPointer<QWidget> inicio;
QPointer<QWidget> trabajo;

}  // namespace

RVA03_1::RVA03_1() : QWidget(nullptr, MarcoSimulador()) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("R V A - 0 3"));
    Inamovible(this);
    resize(Pixeles(9600), Pixeles(7200));
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    const QColor crema(255, 240, 200);
    // Left-hand column: the book, its credits and a cover picture; then the exercise's titles.
    const struct {
        QString Texto;
        QFont Fuente;
        QColor Color;
        int X, Y, Ancho, Alto;
    } rotulos[] = {
        {QStringLiteral("MARKETING"), QFont(serif, 24, QFont::Bold), Qt::white, 120, 600, 3000, 600},
        {QStringLiteral("Talvera"), QFont(serif, 18, QFont::Bold, true), QColor(255, 215, 80), 120, 1380,
         3000, 480},
        {QStringLiteral("Autores: equipo docente de la asignatura de Marketing"), QFont(sans, 8, QFont::Bold),
         crema, 120, 4800, 3000, 480},
        {QStringLiteral("Departamento de Comercialización e Investigación de Mercados"), QFont(sans, 8),
         crema, 120, 5400, 3000, 480},
        {QStringLiteral("SIMULADOR DE ESTRATEGIA DE MARKETING"), QFont(sans, 16, QFont::Bold, true),
         Qt::yellow, 3360, 600, 6000, 900},
        {QStringLiteral("RVA - 03"), QFont(serif, 48, QFont::Bold), Qt::white, 3360, 1380, 6000, 1200},
    };
    for (const auto& r : rotulos)
        ColocarTwips(Rotulo(this, r.Texto, r.Fuente, r.Color), r.X, r.Y, r.Ancho, r.Alto);
    ColocarTwips(Imagen(this, DibujoSectores(QSize(300, 300))), 600, 2160, 2040, 2040);

    auto* panel = Colocar(new QGroupBox(QStringLiteral("OPCIONES"), this), 4200, 3540, 4320, 1260);
    panel->setFont(QFont(sans, 9, QFont::Bold));
    QPalette p = panel->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    panel->setPalette(p);
    nueva_ =
        Colocar(new QRadioButton(QStringLiteral("Iniciar una nueva simulación"), panel), 300, 330, 3800, 360);
    continuar_ = Colocar(new QRadioButton(QStringLiteral("Continuar  una simulación anterior"), panel), 300,
                         750, 3800, 360);
    continuar_->setChecked(true);

    botonContinuar_ = Colocar(new QPushButton(QStringLiteral("&CONTINUAR"), this), 3600, 5520, 1800, 450);
    ayuda_ = Colocar(new QPushButton(QStringLiteral("A&yuda"), this), 5520, 5520, 1500, 450);
    salir_ = Colocar(new QPushButton(QStringLiteral("&Salir"), this), 7140, 5520, 1500, 450);
    botonContinuar_->setDefault(true);
    connect(botonContinuar_, &QPushButton::clicked, this, &RVA03_1::Continuar);
    connect(ayuda_, &QPushButton::clicked, this, [this] { AyudaSimulador(this); });
    connect(salir_, &QPushButton::clicked, this, [this] {
        RestaurarMenu();
        close();
    });
    TeclasVentana(this, botonContinuar_, salir_);

    new Redimensionador(this);
    PantallaCompleta(this);
    CentrarFormulario(this);
    PintarDegradado(this, 0, 0, 1);
    continuar_->setFocus();
}

void RVA03_1::Continuar() {
    QWidget* siguiente =
        nueva_->isChecked() ? static_cast<QWidget*>(RVA03_2::Abrir(this)) : RVA03_3::Abrir(this);
    if (!siguiente) return;
    close();
}

RVA03_1* InicioSimulador() { return qobject_cast<RVA03_1*>(inicio.data()); }

void FijarVentanaSimulador(QWidget* ventana) { trabajo = ventana; }

void MostrarInicioSimulador() {
    MostrarUnica(inicio, [] { return new RVA03_1; });
}

void AbrirSimulador() {
    QPointer<QWidget>& abierta = trabajo && trabajo->isVisible() ? trabajo : inicio;
    MostrarUnica(abierta, [] { return new RVA03_1; });
}
