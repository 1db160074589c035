#include <QApplication>
#include <QPointer>

#include "browser/frmbrowser.h"
#include "browser/motor_web.h"
#include "shell/teclado.h"

// The market-and-environment browser as a program of its own, started by the main menu of talvera
// with the starting address as its argument, so that only this process pays for the web engine.
int main(int argc, char** argv) {
    PrepararMotorWeb();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("MARKETING: Talvera"));
    AplicarReglasTeclado();
    TraducirMotorWeb();
    const std::vector<Marcador>& marcadores = MarcadoresSitios();
    const QString inicio =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString::fromStdString(marcadores.front().Direccion);
    QPointer<frmBrowser> ventana = new frmBrowser(inicio, marcadores, {});
    const int salida = app.exec();
    delete ventana.data();
    return salida;
}
