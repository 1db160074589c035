#include "browser/navegador.h"

#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QPointer>
#include <QWidget>

#include "browser/interfaz_navegador.h"
#include "shell/dialogos.h"
#include "shell/frmdocument.h"
#include "shell/menu.h"

namespace {

QString rutaModulo;
std::vector<Marcador> marcadores = MarcadoresSitios();
QPointer<QWidget> ventana;

// Beside the program in the build folder; in lib/talvera/ once installed.
QString RutaModulo() {
    if (!rutaModulo.isEmpty()) return rutaModulo;
    const QDir programa(QCoreApplication::applicationDirPath());
    if (programa.exists(ModuloNavegador)) return programa.filePath(ModuloNavegador);
    return programa.filePath(QStringLiteral("../lib/talvera/") + ModuloNavegador);
}

// The module stays loaded once opened: the web engine cannot be unloaded safely.
InterfazNavegador* Modulo() {
    static QPluginLoader cargador;
    if (!cargador.isLoaded()) cargador.setFileName(RutaModulo());
    return qobject_cast<InterfazNavegador*>(cargador.instance());
}

}  // namespace

void AbrirNavegador() {
    if (ventana) {
        ventana->show();
        ventana->raise();
        ventana->activateWindow();
        return;
    }
    InterfazNavegador* modulo = Modulo();
    if (!modulo) {
        MostrarMensaje(frmDocument::Cargado(),
                       QStringLiteral("No se puede abrir el navegador: no se ha podido cargar su módulo (%1) "
                                      "o el motor web Qt WebEngine.")
                           .arg(ModuloNavegador));
        RestaurarMenu();
        return;
    }
    const QString inicio = marcadores.empty() ? QString() : QString::fromStdString(marcadores[0].Direccion);
    ventana = modulo->AbrirFrmBrowser(inicio, marcadores, [] { RestaurarMenu(); });
}

void Navegador::FijarModulo(const QString& ruta) { rutaModulo = ruta; }

void Navegador::FijarMarcadores(const std::vector<Marcador>& lista) { marcadores = lista; }
