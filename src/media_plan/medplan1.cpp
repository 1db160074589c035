/*
 * Builds the title screen of the media-planning module and opens its work window. DisenoPlan
 * describes the screen's texts, drawings, buttons and help action. CrearMarco builds the framed
 * spin control where the number of media is chosen. The constructor passes that frame into the
 * design and keeps the spin control so Continuar can build a MEDPLAN2 for the chosen count. The
 * two file-level pointers are handed to MostrarUnica for the title window and the work window.
 */
#include "media_plan/medplan1.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>

#include "media_plan/ayuda_plan.h"
#include "media_plan/fichero_plan.h"
#include "media_plan/medplan2.h"
#include "shell/dibujos.h"
#include "shell/menu.h"
#include "shell/rotulos.h"
#include "shell/spin.h"
#include "shell/ventana_ayuda.h"

namespace {

// QPointer becomes null by itself when its widget is destroyed, so a closed window reads as null
// here.
QPointer<QWidget> titulo;
QPointer<QWidget> trabajo;

// The frame from CrearMarco is passed in as Propio, and the design places that ready-made widget
// at 2700, 3300 with a size of 4200 × 1800.
DisenoTitulo DisenoPlan(QFrame* marco) {
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    const QColor crema(255, 240, 200);
    return {
        .Caption = QString::fromUtf8(CaptionPlan),
        .Ancho = 9600,
        .Alto = 7200,
        .PantallaCompleta = true,
        .Degradado = {0, 0, 1},
        .Textos = {{QStringLiteral("MARKETING"), QFont(serif, 36, QFont::Bold), Qt::white, 600, 240, 8400,
                    840},
                   {QStringLiteral("Talvera"), QFont(serif, 24, QFont::Bold, true), QColor(255, 215, 80),
                    2400, 1080, 4800, 600},
                   {QStringLiteral("M E D P L A N"), QFont(sans, 26, QFont::Bold), Qt::yellow, 600, 1860,
                    8400, 720},
                   {QStringLiteral("PLANIFICACIÓN DE MEDIOS PUBLICITARIOS"),
                    QFont(sans, 14, QFont::Bold, true), Qt::white, 600, 2580, 8400, 480},
                   {TextoAutores, QFont(sans, 10, QFont::Bold), crema, 0, 6300, 9600, 300},
                   {TextoDepartamento, QFont(sans, 10), crema, 0, 6630, 9600, 300}},
        .Dibujos = {{DibujoBarras(QSize(300, 300)), 600, 3420, 1500},
                    {DibujoSectores(QSize(300, 300)), 7500, 3420, 1500}},
        .Marco = {.X = 2700, .Y = 3300, .Ancho = 4200, .Alto = 1800, .Propio = marco},
        .Botones = {{{AccionTitulo::Continuar, QStringLiteral("CONTINUAR"), 6600, 5400, 1800, 450},
                     {AccionTitulo::Ayuda, QStringLiteral("A&yuda"), 1200, 5400, 1800, 450},
                     {AccionTitulo::Salir, QStringLiteral("&Salir"), 3900, 5400, 1800, 450}}},
        .Ayuda =
            [](QWidget* w) {
                // The help text is rebuilt each time the help action runs.
                MostrarAyuda(w, QString::fromUtf8(TituloAyudaPlan), QString::fromStdString(TextoAyudaPlan()));
            },
    };
}

}  // namespace

// Delegating lets the frame exist before the base class is built from DisenoPlan, which needs it.
MEDPLAN1::MEDPLAN1() : MEDPLAN1(CrearMarco()) {}

MEDPLAN1::MEDPLAN1(const MarcoMedios& marco)
    : VentanaTitulo(DisenoPlan(marco.Marco)), ud1_(marco.UD1), cuenta_(marco.Cuenta) {}

// A yellow-bordered frame: the spin control between "-" and "+", the number chosen, the limits.
MEDPLAN1::MarcoMedios MEDPLAN1::CrearMarco() {
    const QString sans = QStringLiteral("Arial");
    auto* marco = new QFrame;
    marco->setStyleSheet(QStringLiteral("QFrame#marco { border: 2px solid yellow; }"));
    marco->setObjectName(QStringLiteral("marco"));
    Rotulo(marco, QStringLiteral("Número de medios/soportes  a planificar"), QFont(sans, 10, QFont::Bold),
           Qt::white, 120, 150, 3960, 330);
    Rotulo(marco, QStringLiteral("-"), QFont(sans, 12, QFont::Bold), Qt::white, 900, 690, 240, 360);
    // The spin is placed between the "-" label (900 to 1140) and the "+" label (1860 to 2100), so
    // the two labels read as its ends.
    auto* ud1 = Colocar(new Spin(Qt::Horizontal, marco), 1140, 690, 720, 360);
    ud1->FijarMinimo(MinMedios);
    ud1->FijarMaximo(MaxMedios);
    ud1->FijarValor(MinMedios);
    ud1->setAccessibleName(QStringLiteral("Número de medios/soportes a planificar"));
    Rotulo(marco, QStringLiteral("+"), QFont(sans, 12, QFont::Bold), Qt::white, 1860, 690, 240, 360);
    // The label is created with the literal "2" rather than from MinMedios, and only Cambio
    // updates it afterwards.
    QLabel* cuenta =
        Rotulo(marco, QStringLiteral("2"), QFont(sans, 12, QFont::Bold), Qt::black, 2520, 660, 720, 420);
    Colores(cuenta, Qt::white, Qt::black);
    cuenta->setFrameStyle(QFrame::Box | QFrame::Plain);
    cuenta->setAccessibleName(QStringLiteral("Número de medios elegido"));
    Rotulo(marco, QStringLiteral("Mínimo:    2 Máximo: 10"), QFont(sans, 9), QColor(255, 240, 200), 120, 1260,
           3960, 300);
    // The label is the connection's context object, so the connection ends when the label is
    // destroyed.
    QObject::connect(ud1, &Spin::Cambio, cuenta,
                     [cuenta](int valor) { cuenta->setText(QString::number(valor)); });
    return {marco, ud1, cuenta};
}

bool MEDPLAN1::Continuar() {
    const int medios = ud1_->Valor();
    // The count is captured by value, so the MEDPLAN2 is built with the number chosen at the
    // moment of the click.
    MostrarUnica(trabajo, [medios] { return new MEDPLAN2(medios); });
    return true;
}

void MostrarTituloPlan() {
    MostrarUnica(titulo, [] { return new MEDPLAN1; });
}

void AbrirPlanMedios() {
    // The conditional on two lvalues of the same type is itself an lvalue, so the reference binds
    // to trabajo while a work window exists and to titulo otherwise, and the open work window
    // takes precedence over the title screen.
    QPointer<QWidget>& abierta = trabajo ? trabajo : titulo;
    MostrarUnica(abierta, [] { return new MEDPLAN1; });
}
