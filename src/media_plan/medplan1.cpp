#include "media_plan/medplan1.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include "media_plan/ayuda_plan.h"
#include "media_plan/fichero_plan.h"
#include "media_plan/medplan2.h"
#include "shell/dibujos.h"
#include "shell/inamovible.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/rotulos.h"
#include "shell/spin.h"
#include "shell/ventana_ayuda.h"

namespace {

QPointer<QWidget> titulo;
QPointer<QWidget> trabajo;

QLabel* Rotulo(QWidget* padre, const QString& texto, const QFont& fuente, const QColor& color, int x, int y,
               int ancho, int alto) {
    return Colocar(Rotulo(padre, texto, fuente, color), x, y, ancho, alto);
}

}  // namespace

MEDPLAN1::MEDPLAN1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(CaptionPlan));
    Inamovible(this);
    resize(Pixeles(9600), Pixeles(7200));
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    const QColor crema(255, 240, 200);
    Rotulo(this, QStringLiteral("MARKETING"), QFont(serif, 36, QFont::Bold), Qt::white, 600, 240, 8400, 840);
    Rotulo(this, QStringLiteral("Talvera"), QFont(serif, 24, QFont::Bold, true), QColor(255, 215, 80), 2400,
           1080, 4800, 600);
    Rotulo(this, QStringLiteral("M E D P L A N"), QFont(sans, 26, QFont::Bold), Qt::yellow, 600, 1860, 8400,
           720);
    Rotulo(this, QStringLiteral("PLANIFICACIÓN DE MEDIOS PUBLICITARIOS"), QFont(sans, 14, QFont::Bold, true),
           Qt::white, 600, 2580, 8400, 480);
    ColocarTwips(Imagen(this, DibujoBarras(QSize(300, 300))), 600, 3420, 1500, 1500);
    ColocarTwips(Imagen(this, DibujoSectores(QSize(300, 300))), 7500, 3420, 1500, 1500);

    auto* marco = Colocar(new QFrame(this), 2700, 3300, 4200, 1800);
    marco->setStyleSheet(QStringLiteral("QFrame#marco { border: 2px solid yellow; }"));
    marco->setObjectName(QStringLiteral("marco"));
    Rotulo(marco, QStringLiteral("Número de medios/soportes  a planificar"), QFont(sans, 10, QFont::Bold),
           Qt::white, 120, 150, 3960, 330);
    Rotulo(marco, QStringLiteral("-"), QFont(sans, 12, QFont::Bold), Qt::white, 900, 690, 240, 360);
    ud1_ = Colocar(new Spin(Qt::Horizontal, marco), 1140, 690, 720, 360);
    ud1_->FijarMinimo(MinMedios);
    ud1_->FijarMaximo(MaxMedios);
    ud1_->FijarValor(MinMedios);
    ud1_->setAccessibleName(QStringLiteral("Número de medios/soportes a planificar"));
    Rotulo(marco, QStringLiteral("+"), QFont(sans, 12, QFont::Bold), Qt::white, 1860, 690, 240, 360);
    cuenta_ =
        Rotulo(marco, QStringLiteral("2"), QFont(sans, 12, QFont::Bold), Qt::black, 2520, 660, 720, 420);
    Colores(cuenta_, Qt::white, Qt::black);
    cuenta_->setFrameStyle(QFrame::Box | QFrame::Plain);
    cuenta_->setAccessibleName(QStringLiteral("Número de medios elegido"));
    Rotulo(marco, QStringLiteral("Mínimo:    2 Máximo: 10"), QFont(sans, 9), crema, 120, 1260, 3960, 300);
    connect(ud1_, &Spin::Cambio, this, [this](int valor) { cuenta_->setText(QString::number(valor)); });

    ayuda_ = Colocar(new QPushButton(QStringLiteral("A&yuda"), this), 1200, 5400, 1800, 450);
    salir_ = Colocar(new QPushButton(QStringLiteral("&Salir"), this), 3900, 5400, 1800, 450);
    continuar_ = Colocar(new QPushButton(QStringLiteral("CONTINUAR"), this), 6600, 5400, 1800, 450);
    continuar_->setDefault(true);
    Rotulo(this, QStringLiteral("Autores: equipo docente de la asignatura de Marketing"),
           QFont(sans, 10, QFont::Bold), crema, 0, 6300, 9600, 300);
    Rotulo(this, QStringLiteral("Departamento de Comercialización e Investigación de Mercados"),
           QFont(sans, 10), crema, 0, 6630, 9600, 300);
    connect(ayuda_, &QPushButton::clicked, this, [this] {
        MostrarAyuda(this, QString::fromUtf8(TituloAyudaPlan), QString::fromStdString(TextoAyudaPlan()));
    });
    connect(salir_, &QPushButton::clicked, this, [this] {
        RestaurarMenu();
        close();
    });
    connect(continuar_, &QPushButton::clicked, this, &MEDPLAN1::Continuar);
    TeclasVentana(this, continuar_, salir_);
    setTabOrder(ud1_, continuar_);
    setTabOrder(continuar_, ayuda_);
    setTabOrder(ayuda_, salir_);

    new Redimensionador(this);
    PantallaCompleta(this);
    CentrarFormulario(this);
    PintarDegradado(this, 0, 0, 1);
    ud1_->setFocus();
}

void MEDPLAN1::changeEvent(QEvent* evento) {
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) PintarDegradado(this, 0, 0, 1);
    QWidget::changeEvent(evento);
}

void MEDPLAN1::Continuar() {
    const int medios = ud1_->Valor();
    MostrarUnica(trabajo, [medios] { return new MEDPLAN2(medios); });
    close();
}

void MostrarTituloPlan() {
    MostrarUnica(titulo, [] { return new MEDPLAN1; });
}

void AbrirPlanMedios() {
    QPointer<QWidget>& abierta = trabajo ? trabajo : titulo;
    MostrarUnica(abierta, [] { return new MEDPLAN1; });
}
