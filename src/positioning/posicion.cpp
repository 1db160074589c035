/*
 * Builds the title window of the positioning exercise from a layout record and opens the work
 * window from it. DisenoPosicionamiento fills that record with the caption, size, background,
 * texts, drawings, an options frame, buttons and a help action, and VentanaTitulo is built from
 * it. Continuar reads the checked option and creates a POSICI_2 in demonstration or new-case mode.
 * Each entry point hands MostrarUnica a guarded pointer together with a factory lambda that builds
 * the window when one is needed.
 */
#include "positioning/posicion.h"

#include <QPointer>
#include <QRadioButton>

#include "positioning/ayuda_posicionamiento.h"
#include "positioning/posici_2.h"
#include "shell/dibujos.h"
#include "shell/menu.h"
#include "shell/rotulos.h"
#include "shell/ventana_ayuda.h"

namespace {

// QPointer becomes null by itself when its widget is destroyed, so a destroyed window leaves a
// null pointer here rather than a dangling one.
QPointer<QWidget> titulo;
QPointer<QWidget> trabajo;

DisenoTitulo DisenoPosicionamiento() {
    const QString serif = QStringLiteral("Times New Roman"), sans = QStringLiteral("Arial");
    const QColor crema(255, 240, 200);
    // Designated initializers must follow the field order of DisenoTitulo, so a field listed out
    // of order fails to compile instead of filling the wrong member.
    return {
        .Caption = QStringLiteral("IMAGEN Y POSICIONAMIENTO DE PRODUCTOS O MARCAS"),
        .Ancho = 9000,
        .Alto = 5700,
        .Fondo = QColor(0, 128, 128),
        .Textos = {{QStringLiteral("MARKETING"), QFont(serif, 36, QFont::Bold), Qt::red, 300, 180, 8400, 840},
                   {QStringLiteral("Talvera"), QFont(serif, 24, QFont::Bold, true), Qt::white, 2400, 1020,
                    4200, 600},
                   {QStringLiteral("POSICIONAMIENTO DE PRODUCTOS Y MARCAS"),
                    QFont(sans, 18, QFont::Bold, true), Qt::yellow, 300, 1740, 8400, 900},
                   {TextoAutores, QFont(sans, 9, QFont::Bold), crema, 0, 4980, 9000, 270},
                   {TextoDepartamento, QFont(sans, 9), crema, 0, 5250, 9000, 270}},
        .Dibujos = {{DibujoSectores(QSize(300, 300)), 480, 2820, 1320},
                    {DibujoDiana(QSize(300, 300)), 7200, 2820, 1320}},
        .Marco = {.X = 2280,
                  .Y = 2760,
                  .Ancho = 4440,
                  .Alto = 1260,
                  .Titulo = QStringLiteral(" OPCIONES "),
                  .Opciones = {QStringLiteral("Caso de demostración"),
                               QStringLiteral("Evaluación de un caso nuevo")},
                  .AnchoOpcion = 3900},
        .Botones = {{{AccionTitulo::Continuar, QStringLiteral("CONTINUAR"), 6120, 4260, 1800, 450},
                     {AccionTitulo::Ayuda, QStringLiteral("A&yuda"), 1080, 4260, 1800, 450},
                     {AccionTitulo::Salir, QStringLiteral("&Salir"), 3600, 4260, 1800, 450}}},
        .FocoEnContinuar = true,
        .Ayuda =
            [](QWidget* w) {
                // The help text is stored as UTF-8 and converted with DeUtf8 before it is shown
                // over the window passed in.
                MostrarAyuda(w, DeUtf8(TituloAyudaPosicionamiento), DeUtf8(TextoAyudaPosicionamiento()));
            },
    };
}

}  // namespace

POSICION::POSICION() : VentanaTitulo(DisenoPosicionamiento()) {}

bool POSICION::Continuar() {
    // The first option of the frame, listed first in .Opciones, is the demonstration case; any
    // other checked option starts a new case.
    const bool demostracion = Option1(0)->isChecked();
    // The flag is captured by value, so the factory still has it when MostrarUnica calls it.
    MostrarUnica(trabajo, [demostracion] { return new POSICI_2(demostracion); });
    return true;
}

void MostrarTituloPosicionamiento() {
    MostrarUnica(titulo, [] { return new POSICION; });
}

void AbrirPosicionamiento() {
    // The reference binds to the pointer variable itself, so whatever MostrarUnica stores lands in
    // trabajo while a work window is alive, and in titulo otherwise.
    QPointer<QWidget>& abierta = trabajo ? trabajo : titulo;
    MostrarUnica(abierta, [] { return new POSICION; });
}
