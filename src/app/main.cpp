#include <unistd.h>

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>

#include "breakeven/puntomue.h"
#include "demand/analdem.h"
#include "glossary/glosario_ventana.h"
#include "quiz/mktest00.h"
#include "sample_size/tmuestra.h"
#include "shell/frmdocument.h"
#include "shell/frmsplash.h"
#include "shell/menu.h"
#include "shell/teclado.h"
#include "transport/transp1.h"

// The exercises and the start-up options the menus open.
static void RegistrarVentanas() {
    RegistrarEjercicio(1, AbrirAnaldem);
    RegistrarEjercicio(3, [] { AbrirTmuestra(frmDocument::Cargado()); });
    RegistrarEjercicio(6, AbrirPuntomue);
    RegistrarEjercicio(7, AbrirTransporte);
    RegistrarAlSalirMenu(DescargarTmuestra);
    RegistrarOpcionInicio(0, AbrirPreguntas);
    RegistrarOpcionInicio(2, AbrirGlosario);
}

int main(int argc, char** argv) {
    // Qt Multimedia's FFmpeg backend crashes without an audio device; GStreamer stays silent.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    AplicarReglasTeclado();
    // Qt takes the C library's locale from the system; plain numbers keep "." as the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("MARKETING: Talvera"));
    QTranslator botones;
    if (botones.load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&botones);

    RegistrarVentanas();
    frmSplash inicio;
    QObject::connect(&inicio, &frmSplash::Salida, &app, &QApplication::quit);
    inicio.show();
    inicio.activateWindow();
    return app.exec();
}
