#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include "web_local.h"

using namespace Qt::StringLiterals;

// talvera as a student meets it, on an X server of its own: the start-up window, the menu, the
// browser program started from it and the way back, all with keys that xdotool types into
// whichever window has the focus; bare and under the openbox window manager.
class TestRecorrido : public QObject {
    Q_OBJECT

    ServidorLocal servidor;
    QProcess xvfb;
    QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();

    QString Xdotool(const QStringList& argumentos) {
        QProcess p;
        p.setProcessEnvironment(entorno);
        p.start(u"xdotool"_s, argumentos);
        p.waitForFinished(10000);
        return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }
    void Teclas(const QStringList& teclas) { Xdotool(QStringList{u"key"_s, u"--delay"_s, u"60"_s} + teclas); }
    void Escribir(const QString& texto) { Xdotool({u"type"_s, u"--delay"_s, u"20"_s, texto}); }
    // The process and the caption of the window that has the keyboard.
    qint64 PidEnfocado() { return Xdotool({u"getwindowfocus"_s, u"getwindowpid"_s}).toLongLong(); }
    QString TituloEnfocado() { return Xdotool({u"getwindowfocus"_s, u"getwindowname"_s}); }
    // Waits for the page's caption.
    bool LlegaPagina(const QString& titulo) {
        return QTest::qWaitFor([&] { return TituloEnfocado() == titulo; }, 30000);
    }
    static qint64 Padre(qint64 pid) {
        QFile estado(u"/proc/%1/stat"_s.arg(pid));
        if (!estado.open(QIODevice::ReadOnly)) return -1;
        const QByteArray linea = estado.readAll();
        return linea.mid(linea.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
    }
    // The libraries of a process that belong to OpenGL rendering, LLVM, the web engine or sound.
    static QStringList BibliotecasPesadas(qint64 pid) {
        QFile mapas(u"/proc/%1/maps"_s.arg(pid));
        if (!mapas.open(QIODevice::ReadOnly)) return {u"sin /proc/%1/maps"_s.arg(pid)};
        QStringList pesadas;
        const QStringList marcas = {u"WebEngine"_s,      u"LLVM"_s,       u"_dri.so"_s,
                                    u"_mesa"_s,          u"gallium"_s,    u"glapi"_s,
                                    u"glintegrations"_s, u"Multimedia"_s, u"fluidsynth"_s};
        for (const QByteArray& linea : mapas.readAll().split('\n')) {
            const QString ruta = QString::fromUtf8(linea.mid(linea.indexOf('/')));
            for (const QString& m : marcas)
                if (linea.contains('/') && ruta.contains(m, Qt::CaseInsensitive) && !pesadas.contains(ruta))
                    pesadas << ruta;
        }
        return pesadas;
    }

private slots:
    void initTestCase() {
        xvfb.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1024x768x24"_s,
                               u"-nolisten"_s, u"tcp"_s});
        QVERIFY(xvfb.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine(), 10000);
        entorno.insert(u"DISPLAY"_s, u":"_s + QString::fromLatin1(xvfb.readLine()).trimmed());
        entorno.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    }
    void cleanupTestCase() {
        xvfb.terminate();
        xvfb.waitForFinished();
    }

    void recorridoConTeclado_data() {
        QTest::addColumn<bool>("conGestor");
        QTest::newRow("sin gestor de ventanas") << false;
        QTest::newRow("con openbox") << true;
    }
    void recorridoConTeclado() {
        QFETCH(bool, conGestor);
        QProcess gestor;
        QTemporaryDir carpeta;
        if (conGestor) {
            const QString listo = carpeta.filePath(u"listo"_s);
            gestor.setProcessEnvironment(entorno);
            gestor.start(u"openbox"_s, {u"--startup"_s, u"touch "_s + listo});
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(listo), 10000);
        }
        QProcess talvera;
        talvera.setProcessEnvironment(entorno);
        talvera.start(u"" TALVERA_BUILD "/talvera"_s);
        QVERIFY(talvera.waitForStarted());
        const qint64 programa = talvera.processId();
        QTRY_COMPARE_WITH_TIMEOUT(PidEnfocado(), programa, 10000);

        // The menu, by the start-up window's Alt+E: nothing of OpenGL, the web engine or sound is loaded.
        Teclas({u"alt+e"_s});
        QTRY_COMPARE_WITH_TIMEOUT(TituloEnfocado(), u"Menú principal"_s, 5000);
        QCOMPARE(BibliotecasPesadas(programa), QStringList());

        // Entry 1 starts the browser program, which takes the keyboard in its address box.
        Teclas({u"1"_s});
        QTRY_COMPARE_WITH_TIMEOUT(Padre(PidEnfocado()), programa, 20000);
        const qint64 navegador = PidEnfocado();
        Escribir(servidor.Url(u"/a"_s));
        Teclas({u"Return"_s});
        QVERIFY2(LlegaPagina(u"Página A"_s), qPrintable(TituloEnfocado()));
        Teclas({u"ctrl+a"_s});
        Escribir(servidor.Url(u"/b"_s));
        Teclas({u"Return"_s});
        QVERIFY2(LlegaPagina(u"Página B"_s), qPrintable(TituloEnfocado()));
        // Back from the address box to "Atrás", pressed with Enter.
        Teclas(QStringList(8, u"shift+Tab"_s) << u"Return"_s);
        QVERIFY2(LlegaPagina(u"Página A"_s), qPrintable(TituloEnfocado()));

        // Esc ends the browser; the menu has the keyboard again: Esc closes it, and Esc on the
        // start-up window ends the program.
        Teclas({u"Escape"_s});
        QTRY_VERIFY_WITH_TIMEOUT(!QFile::exists(u"/proc/%1"_s.arg(navegador)), 10000);
        QTRY_COMPARE_WITH_TIMEOUT(TituloEnfocado(), u"Menú principal"_s, 5000);
        QCOMPARE(PidEnfocado(), programa);
        Teclas({u"Escape"_s});
        QTRY_COMPARE_WITH_TIMEOUT(TituloEnfocado(), u"MARKETING: Talvera"_s, 5000);
        Teclas({u"Escape"_s});
        QVERIFY(talvera.waitForFinished(10000));
        QCOMPARE(talvera.exitStatus(), QProcess::NormalExit);
        QCOMPARE(talvera.exitCode(), 0);
        if (conGestor) {
            gestor.terminate();
            QVERIFY(gestor.waitForFinished());
        }
    }
};

QTEST_GUILESS_MAIN(TestRecorrido)
#include "recorrido_test.moc"
