/*
 * Builds and runs the simulator's start window, whose design (texts, cover picture, two options
 * and three buttons, laid out on a 9600 × 7200 grid) is given to the shared VentanaTitulo. It also
 * tracks the two windows the main menu may bring back: `inicio` is the start window and `trabajo`
 * is the decisions or results window last put on screen. Both are QPointer, so each becomes null
 * on its own once its widget is destroyed. The decisions and results windows report themselves
 * through FijarVentanaSimulador, and return to the start through MostrarInicioSimulador.
 */
#include "simulator/rva03_1.h"

#include <QPointer>
#include <QRadioButton>

#include "shell/dibujos.h"
#include "shell/menu.h"
#include "shell/rotulos.h"
#include "simulator/rva03_2.h"
#include "simulator/rva03_3.h"
#include "simulator/sesion_simulador.h"

namespace {

QPointer<QWidget> inicio;
QPointer<QWidget> trabajo;

// Left-hand column: the book, its credits and a cover picture; on the right the exercise's titles,
// the options and the buttons.
DisenoTitulo DisenoSimulador() {
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    const QColor crema(255, 240, 200);
    return {
        .Caption = QStringLiteral("R V A - 0 3"),
        .Ancho = 9600,
        .Alto = 7200,
        .PantallaCompleta = true,
        .Degradado = {0, 0, 1},
        .Textos = {{QStringLiteral("MARKETING"), QFont(serif, 24, QFont::Bold), Qt::white, 120, 600, 3000,
                    600},
                   {QStringLiteral("Talvera"), QFont(serif, 18, QFont::Bold, true), QColor(255, 215, 80), 120,
                    1380, 3000, 480},
                   {TextoAutores, QFont(sans, 8, QFont::Bold), crema, 120, 4800, 3000, 480},
                   {TextoDepartamento, QFont(sans, 8), crema, 120, 5400, 3000, 480},
                   {QStringLiteral("SIMULADOR DE ESTRATEGIA DE MARKETING"),
                    QFont(sans, 16, QFont::Bold, true), Qt::yellow, 3360, 600, 6000, 900},
                   {QStringLiteral("RVA - 03"), QFont(serif, 48, QFont::Bold), Qt::white, 3360, 1380, 6000,
                    1200}},
        .Dibujos = {{DibujoSectores(QSize(300, 300)), 600, 2160, 2040}},
        .Marco = {.X = 4200,
                  .Y = 3540,
                  .Ancho = 4320,
                  .Alto = 1260,
                  .Titulo = QStringLiteral("OPCIONES"),
                  .Opciones = {QStringLiteral("Iniciar una nueva simulación"),
                               QStringLiteral("Continuar  una simulación anterior")},
                  .AnchoOpcion = 3800,
                  .Marcada = 1},
        .Botones = {{{AccionTitulo::Continuar, QStringLiteral("&CONTINUAR"), 3600, 5520, 1800, 450},
                     {AccionTitulo::Ayuda, QStringLiteral("A&yuda"), 5520, 5520, 1500, 450},
                     {AccionTitulo::Salir, QStringLiteral("&Salir"), 7140, 5520, 1500, 450}}},
        .Ayuda = AyudaSimulador,
    };
}

}  // namespace

RVA03_1::RVA03_1() : VentanaTitulo(DisenoSimulador()) {}

// "Iniciar una nueva simulación" opens the decisions window. Otherwise the results window is
// opened, which reloads the file and processes its saved period again. The return value reports
// whether a window opened.
bool RVA03_1::Continuar() {
    if (OpcionNueva()->isChecked()) return RVA03_2::Abrir(this) != nullptr;
    return RVA03_3::Abrir(this) != nullptr;
}

RVA03_1* InicioSimulador() { return qobject_cast<RVA03_1*>(inicio.data()); }

void FijarVentanaSimulador(QWidget* ventana) { trabajo = ventana; }

void MostrarInicioSimulador() {
    MostrarUnica(inicio, [] { return new RVA03_1; });
}

// If the decisions or results window is still visible, that window is brought back. Otherwise it
// is the start window, and MostrarUnica gets the tracked pointer together with a factory for a new
// start window.
void AbrirSimulador() {
    QPointer<QWidget>& abierta = trabajo && trabajo->isVisible() ? trabajo : inicio;
    MostrarUnica(abierta, [] { return new RVA03_1; });
}
