/*
 * Publishes Motif window-manager hints on X11. These let the window manager offer only the
 * functions and decorations derived from the window's Qt flags, so move and resize are left out.
 * Inamovible attaches an AlMostrar filter, named so that EsInamovible can find it, and the filter
 * rewrites the hints on each Show event. A window that is already visible gets the hints at once.
 * Publicar does nothing outside the xcb platform, without a connection, or when the atom cannot be
 * interned.
 */
#include "shell/inamovible.h"

#include <xcb/xcb.h>

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <cstdlib>
#include <cstring>

namespace {

// Fields, functions and decorations of the _MOTIF_WM_HINTS property.
constexpr uint32_t CampoFunciones = 1u << 0, CampoDecoraciones = 1u << 1;
constexpr uint32_t FuncionMinimizar = 1u << 3, FuncionMaximizar = 1u << 4, FuncionCerrar = 1u << 5;
constexpr uint32_t DecoracionBorde = 1u << 1, DecoracionTitulo = 1u << 3, DecoracionMenu = 1u << 4,
                   DecoracionMinimizar = 1u << 5, DecoracionMaximizar = 1u << 6;

xcb_atom_t Atomo(xcb_connection_t* conexion, const char* nombre) {
    // With only_if_exists set to 0 the server creates the atom if it lacks one. A null reply gives
    // XCB_ATOM_NONE, and free on a null pointer does nothing.
    const xcb_intern_atom_cookie_t peticion = xcb_intern_atom(conexion, 0, uint16_t(strlen(nombre)), nombre);
    xcb_intern_atom_reply_t* respuesta = xcb_intern_atom_reply(conexion, peticion, nullptr);
    const xcb_atom_t atomo = respuesta ? respuesta->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(respuesta);
    return atomo;
}

void Publicar(QWidget* ventana) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection()) return;
    xcb_connection_t* conexion = x11->connection();
    const xcb_atom_t pistas = Atomo(conexion, "_MOTIF_WM_HINTS");
    if (pistas == XCB_ATOM_NONE) return;
    const PistasVentana p = PistasInamovible(ventana->windowFlags());
    // The property is five 32-bit values whose type is the hints atom itself; the last two values
    // stay zero.
    const uint32_t valores[5] = {p.Campos, p.Funciones, p.Decoraciones, 0, 0};
    xcb_change_property(conexion, XCB_PROP_MODE_REPLACE, xcb_window_t(ventana->winId()), pistas, pistas, 32,
                        5, valores);
    // Flushed so the request reaches the server now instead of waiting in xcb's output buffer.
    xcb_flush(conexion);
}

// Qt writes its own hints when it creates the native window and when the flags change, so they
// are written again each time the window is about to be shown.
class AlMostrar : public QObject {
public:
    explicit AlMostrar(QWidget* ventana) : QObject(ventana) {
        setObjectName(QStringLiteral("inamovible"));
        ventana->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        // Returns false so the Show event still reaches the window.
        if (objeto == parent() && evento->type() == QEvent::Show) Publicar(static_cast<QWidget*>(objeto));
        return false;
    }
};

}  // namespace

PistasVentana PistasInamovible(Qt::WindowFlags banderas) {
    // Only the function and decoration fields are marked as present, and no move or resize
    // function bit is ever set. Example: a framed window with close and minimise buttons and no
    // system menu gets Funciones 8 | 32 = 40 and Decoraciones 2 | 8 | 32 = 42.
    PistasVentana p{CampoFunciones | CampoDecoraciones, 0, 0};
    if (banderas & Qt::WindowCloseButtonHint) p.Funciones |= FuncionCerrar;
    if (banderas & Qt::WindowMinimizeButtonHint) p.Funciones |= FuncionMinimizar;
    if (banderas & Qt::WindowMaximizeButtonHint) p.Funciones |= FuncionMaximizar;
    // A frameless window gets no decorations at all, whatever buttons its flags ask for.
    if (!(banderas & Qt::FramelessWindowHint)) {
        p.Decoraciones = DecoracionBorde | DecoracionTitulo;
        if (banderas & Qt::WindowSystemMenuHint) p.Decoraciones |= DecoracionMenu;
        if (banderas & Qt::WindowMinimizeButtonHint) p.Decoraciones |= DecoracionMinimizar;
        if (banderas & Qt::WindowMaximizeButtonHint) p.Decoraciones |= DecoracionMaximizar;
    }
    return p;
}

void Inamovible(QWidget* ventana) {
    // A second call does nothing, so a window never gets two filters.
    if (EsInamovible(ventana)) return;
    new AlMostrar(ventana);
    if (ventana->isVisible()) Publicar(ventana);
}

bool EsInamovible(const QWidget* ventana) {
    return ventana->findChild<AlMostrar*>(QStringLiteral("inamovible"), Qt::FindDirectChildrenOnly);
}
