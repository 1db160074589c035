#include "browser/navegador.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>

#include "browser/marcadores.h"
#include "shell/dialogos.h"
#include "shell/frmdocument.h"
#include "shell/menu.h"
#include "shell/rutas.h"

namespace {

QString programa, direccion = QString::fromStdString(MarcadoresSitios().front().Direccion);
QPointer<QProcess> proceso;

// Once the program has ended, or failed to start. While the application shuts down (it kills a
// browser still running) there is no menu to restore.
void Terminado(QProcess* p) {
    p->deleteLater();
    if (!QCoreApplication::closingDown()) RestaurarMenu();
}

}  // namespace

void AbrirNavegador() {
    if (proceso) return;
    auto* p = new QProcess(QCoreApplication::instance());
    proceso = p;
    p->setProgram(programa.isEmpty() ? RutaAuxiliar(ProgramaNavegador) : programa);
    p->setArguments({direccion});
    // The engine's reports go where talvera's own go; nothing is read from the program.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->setStandardOutputFile(QProcess::nullDevice());
    QObject::connect(p, &QProcess::finished, p, [p] { Terminado(p); });
    QObject::connect(p, &QProcess::errorOccurred, p, [p](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;
        MostrarMensaje(frmDocument::Cargado(),
                       QStringLiteral("No se puede abrir el navegador: falta el programa %1 o no se puede "
                                      "ejecutar. Vuelva a instalar MARKETING: Talvera o consulte al "
                                      "profesor; los demás ejercicios funcionan con normalidad.")
                           .arg(ProgramaNavegador));
        Terminado(p);
    });
    // The browser belongs to the menu that opened it and ends with it.
    if (frmDocument* menu = frmDocument::Cargado())
        QObject::connect(menu, &QObject::destroyed, p, &QProcess::terminate);
    p->start();
}

void Navegador::FijarPrograma(const QString& ruta) { programa = ruta; }

void Navegador::FijarDireccion(const QString& inicio) { direccion = inicio; }

bool Navegador::Abierto() { return proceso; }
