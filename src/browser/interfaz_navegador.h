#pragma once
#include <QString>
#include <QtPlugin>
#include <functional>
#include <vector>

#include "browser/marcadores.h"

class QWidget;

// What the browser module offers the program. The module links the web engine; the program only
// knows this interface, so the engine is loaded the first time the browser opens.
class InterfazNavegador {
public:
    virtual ~InterfazNavegador() = default;
    // Builds and shows frmBrowser opening `startingAddress`, with the given bookmarks. The window
    // runs `restaurarMenu` when the user leaves it, right before it unloads.
    virtual QWidget* AbrirFrmBrowser(const QString& startingAddress, const std::vector<Marcador>& marcadores,
                                     std::function<void()> restaurarMenu) = 0;
};

#define InterfazNavegador_iid "es.talvera.InterfazNavegador/1.0"
Q_DECLARE_INTERFACE(InterfazNavegador, InterfazNavegador_iid)
