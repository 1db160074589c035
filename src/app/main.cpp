#include <clocale>
#include <cstring>
#include <iostream>

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>

#include "breakeven/puntomue.h"
#include "browser/navegador.h"
#include "demand/analdem.h"
#include "glossary/glosario_ventana.h"
#include "media_plan/medplan1.h"
#include "positioning/posicion.h"
#include "quiz/mktest00.h"
#include "sample_size/tmuestra.h"
#include "segmentation/segini.h"
#include "shell/dibujos.h"
#include "shell/frmdocument.h"
#include "shell/frmsplash.h"
#include "shell/menu.h"
#include "simulator/rva03_1.h"
#include "tabulation/tabula.h"
#include "shell/teclado.h"
#include "transport/transp1.h"

// The exercises and the start-up options the menus open.
static void RegistrarVentanas() {
    RegistrarEjercicio(0, AbrirNavegador);
    RegistrarEjercicio(1, AbrirAnaldem);
    RegistrarEjercicio(2, AbrirSegmentacion);
    RegistrarEjercicio(3, [] { AbrirTmuestra(frmDocument::Cargado()); });
    RegistrarEjercicio(4, AbrirTabula);
    RegistrarEjercicio(5, AbrirPosicionamiento);
    RegistrarEjercicio(6, AbrirPuntomue);
    RegistrarEjercicio(7, AbrirTransporte);
    RegistrarEjercicio(8, AbrirPlanMedios);
    RegistrarEjercicio(9, AbrirSimulador);
    RegistrarAlSalirMenu(DescargarTmuestra);
    RegistrarOpcionInicio(0, AbrirPreguntas);
    RegistrarOpcionInicio(2, AbrirGlosario);
}

// --version and --help answer on standard output without opening a window; true when one did.
static bool OpcionDeLinea(int argc, char** argv) {
    if (argc < 2) return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::cout << "talvera " TALVERA_VERSION "\n";
        return true;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        std::cout << "Uso: talvera [--help | --version]\n"
                     "MARKETING: Talvera, programa de prácticas de una asignatura de marketing.\n"
                     "Sin opciones abre la ventana de inicio; los cálculos sin ventanas los hace talvera-calc.\n"
                     "  --help     muestra esta ayuda\n"
                     "  --version  muestra la versión\n";
        return true;
    }
    return false;
}

int main(int argc, char** argv) {
    if (OpcionDeLinea(argc, argv)) return 0;
    // Qt Multimedia's FFmpeg backend crashes without an audio device; GStreamer stays silent.
    qputenv("QT_MEDIA_BACKEND", "gstreamer");
    QApplication app(argc, argv);
    AplicarReglasTeclado();
    // Qt takes the C library's locale from the system; plain numbers keep "." as the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    QApplication::setApplicationName(QStringLiteral("MARKETING: Talvera"));
    QApplication::setApplicationVersion(QStringLiteral(TALVERA_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(TALVERA_ID));
    // The installed icon is this same drawing; looking it up in the icon theme would cost the
    // start-up several milliseconds for nothing.
    QApplication::setWindowIcon(QIcon(DibujoDiana(QSize(64, 64))));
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
