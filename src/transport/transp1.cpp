/*
 * Builds the title screen of the transportation exercise from one DisenoTitulo description and
 * opens the work window from it. Two file-level QPointer hold the title window and the work
 * window; each is handed to MostrarUnica with a factory that creates the window. "CONTINUAR" reads
 * which option is checked and opens TRANSP2 in demonstration or new-case mode.
 */
#include "transport/transp1.h"

#include <QPointer>
#include <QRadioButton>

#include "shell/dibujos.h"
#include "shell/menu.h"
#include "shell/rotulos.h"
#include "shell/ventana_ayuda.h"
#include "transport/ayuda_transporte.h"
#include "transport/datos_transporte.h"
#include "transport/transp2.h"

namespace {

// QPointer turns null by itself once the widget it holds is destroyed.
QPointer<QWidget> titulo;
QPointer<QWidget> trabajo;

DisenoTitulo DisenoTransporte() {
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    const QColor crema(255, 240, 200);
    return {
        .Caption = DeUtf8(CaptionTransporte),
        .Ancho = 9000,
        .Alto = 5700,
        .Degradado = {1, 0, 0},
        .Textos = {{QStringLiteral("MARKETING"), QFont(serif, 36, QFont::Bold), Qt::white, 300, 180, 8400,
                    840},
                   {QStringLiteral("Talvera"), QFont(serif, 24, QFont::Bold, true), QColor(255, 215, 80),
                    2400, 1020, 4200, 600},
                   {QStringLiteral("TRANSPORTE Y ABASTECIMIENTO A PUNTOS DE VENTA"),
                    QFont(sans, 18, QFont::Bold, true), Qt::yellow, 300, 1740, 8400, 900},
                   {TextoAutores, QFont(sans, 9, QFont::Bold), crema, 0, 4980, 9000, 270},
                   {TextoDepartamento, QFont(sans, 9), crema, 0, 5250, 9000, 270}},
        .Dibujos = {{DibujoBarras(QSize(300, 300)), 480, 2820, 1320},
                    {DibujoDiana(QSize(300, 300)), 7200, 2820, 1320}},
        .Marco = {.X = 2280,
                  .Y = 2760,
                  .Ancho = 4440,
                  .Alto = 1260,
                  .Titulo = QStringLiteral("OPCIONES"),
                  .Opciones = {QStringLiteral("Caso de demostración"),
                               QStringLiteral("Planteamiento  de un caso nuevo")},
                  .AnchoOpcion = 3900},
        .Botones = {{{AccionTitulo::Ayuda, QStringLiteral("A&yuda"), 1080, 4260, 1800, 450},
                     {AccionTitulo::Salir, QStringLiteral("&Salir"), 3600, 4260, 1800, 450},
                     {AccionTitulo::Continuar, QStringLiteral("CONTINUAR"), 6120, 4260, 1800, 450}}},
        .Ayuda =
            [](QWidget* w) {
                MostrarAyuda(w, DeUtf8(TituloAyudaTransporte), DeUtf8(TextoAyudaTransporte()));
            },
    };
}

}  // namespace

TRANSP1::TRANSP1() : VentanaTitulo(DisenoTransporte()) {}

bool TRANSP1::Continuar() {
    // Option 0 is "Caso de demostración"; when it is unchecked, the new case is chosen.
    const bool demostracion = Option1(0)->isChecked();
    MostrarUnica(trabajo, [demostracion] { return new TRANSP2(demostracion); });
    return true;
}

void MostrarTituloTransporte() {
    MostrarUnica(titulo, [] { return new TRANSP1; });
}

void AbrirTransporte() {
    // The reference picks the work window's pointer while that window still exists, so the menu
    // brings the work window back; otherwise the title screen's pointer is used.
    QPointer<QWidget>& abierta = trabajo ? trabajo : titulo;
    MostrarUnica(abierta, [] { return new TRANSP1; });
}
