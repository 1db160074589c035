// talvera-calc-imagen: draws the graph or map of a talvera-calc subcommand in the exercise's own
// window, headless, and saves it as SVG or PNG. talvera-calc runs it for --svg and --png, so that
// talvera-calc itself links no toolkit and needs no display.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <iostream>

#include "breakeven/puntomue.h"
#include "demand/analdem2.h"
#include "positioning/posici_2.h"
#include "shell/dialogos.h"
#include "shell/exportar.h"
#include "shell/lienzo.h"
#include "shell/secuencial.h"
#include "shell/spin.h"

namespace {

// The demand window with FICHERO opened as "&Abrir" does.
ANALDEM2* Demanda(const QString& fichero) {
    auto* w = new ANALDEM2;
    w->show();
    Dialogos::SiguienteFichero(fichero);
    w->BotonAbrir()->click();
    return w;
}

// demanda FICHERO MODELO [POTENCIAL]: the model chosen with its potential typed.
QWidget* DibujoDemanda(const QStringList& a) {
    const int modelo = a.value(1).toInt();
    if (a.size() < 2 || modelo < 0 || modelo > 7) return nullptr;
    ANALDEM2* w = Demanda(a[0]);
    if (a.size() > 2 && modelo >= 5) w->Potencial(modelo)->setText(a[2]);
    w->Option3(modelo)->click();
    w->BotonActualizar()->click();
    return w->Picture1();
}

// ingresos FICHERO COSTE [PRECIO]: the revenue, cost and profit graph.
QWidget* DibujoIngresos(const QStringList& a) {
    if (a.size() < 2) return nullptr;
    ANALDEM2* w = Demanda(a[0]);
    w->OpcionIngresos()->click();
    w->Text2()->setText(a[1]);
    w->Text6()->setText(a.value(2));
    w->BotonActualizar()->click();
    return w->Picture2();
}

// punto-muerto PRECIO COSTE_VARIABLE COSTES_FIJOS [--sensibilidad VP VC VF].
QWidget* DibujoPuntoMuerto(const QStringList& a) {
    if (a.size() < 3) return nullptr;
    auto* w = new PUNTOMUE;
    w->show();
    for (int k = 0; k < 3; ++k) w->Text1(k)->setText(a[k]);
    w->BotonCalcular()->click();
    if (a.size() == 7 && a[3] == u"--sensibilidad") {
        w->BotonSensibilidad()->click();
        for (int k = 0; k < 3; ++k) w->UD(k)->FijarValor(a[4 + k].toInt());
    }
    return w->Picture1();
}

// posicionamiento FICHERO.pos | --demo: the perceptual map.
QWidget* Mapa(const QStringList& a) {
    if (a.isEmpty()) return nullptr;
    const bool demo = a[0] == u"--demo";
    auto* w = new POSICI_2(demo);
    w->show();
    if (!demo) {
        Dialogos::SiguienteFichero(a[0]);
        w->BotonAbrir()->click();
    }
    w->CalcularMapa();
    return w->Picture2();
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The toolkit's own notices (no runtime folder, fonts) are nothing to a shell user.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg) std::cerr << texto.toStdString() << "\n";
    });
    QApplication app(argc, argv);
    QStringList a = app.arguments().mid(1);
    QString destino, tipo;
    for (const QString& opcion : {QStringLiteral("--svg"), QStringLiteral("--png")})
        if (const int i = int(a.indexOf(opcion)); i >= 0 && i + 1 < a.size()) {
            destino = a[i + 1];
            tipo = opcion.mid(2);
            a.remove(i, 2);
        }
    a.removeAll(QStringLiteral("--csv"));
    Dialogos::Capturar();  // the windows' messages are talvera-calc's to print
    const QString orden = a.isEmpty() ? QString() : a.takeFirst();
    QWidget* area = orden == u"demanda"           ? DibujoDemanda(a)
                    : orden == u"ingresos"        ? DibujoIngresos(a)
                    : orden == u"punto-muerto"    ? DibujoPuntoMuerto(a)
                    : orden == u"posicionamiento" ? Mapa(a)
                                                  : nullptr;
    if (!area || destino.isEmpty()) {
        std::cerr << "talvera-calc: --svg y --png solo valen con demanda, ingresos, punto-muerto y "
                     "posicionamiento, seguidas del nombre del fichero.\n";
        return 2;
    }
    const QByteArray imagen = ImagenExportada(area, tipo);
    if (!GuardarAtomico(destino.toStdString(), imagen.toStdString())) {
        std::cerr << "talvera-calc: no se puede escribir el fichero «" << destino.toStdString() << "».\n";
        return 2;
    }
    return 0;
}
