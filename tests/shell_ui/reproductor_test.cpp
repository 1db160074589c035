#include "shell/reproductor.h"

#include <QFile>
#include <QtTest>

// The player loads the sound module, and with it Qt Multimedia and FluidSynth, at the first sound
// and not before: a program that makes no sound never maps them.
class TestReproductor : public QObject {
    Q_OBJECT

    static bool Cargada(const char* biblioteca) {
        QFile mapas(QStringLiteral("/proc/self/maps"));
        return mapas.open(QIODevice::ReadOnly) && mapas.readAll().contains(biblioteca);
    }

private slots:
    void moduloAlPrimerSonido() {
        qunsetenv("TALVERA_SIN_SONIDO");
        Sonidos::FijarModulo(QStringLiteral(TALVERA_BUILD "/talvera-sonido.so"));
        Reproductor reproductor;
        reproductor.Preparar(Reproductor::Tipo::Midi);
        reproductor.Abrir(QStringLiteral(TALVERA_BUILD "/no-existe.mid"));
        reproductor.Reproducir();
        for (const char* biblioteca : {"talvera-sonido.so", "libfluidsynth", "libQt6Multimedia"})
            QVERIFY2(!Cargada(biblioteca), biblioteca);

        reproductor.Abrir(QStringLiteral(TALVERA_BUILD "/funebre.mid"));
        reproductor.Reproducir();
        for (const char* biblioteca : {"talvera-sonido.so", "libfluidsynth", "libQt6Multimedia"})
            QVERIFY2(Cargada(biblioteca), biblioteca);
        reproductor.Detener();
        reproductor.Cerrar();
    }
};

QTEST_MAIN(TestReproductor)
#include "reproductor_test.moc"
