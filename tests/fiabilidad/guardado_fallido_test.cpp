// A save that cannot be done (a read-only folder, a path that is a folder, a full disk) tells the
// user why in Spanish and leaves the previous file byte for byte as it was, in every window that
// saves a file.
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <functional>

#include "comun/ventanas_prueba.h"
#include "demand/analdem2.h"
#include "media_plan/medplan2.h"
#include "positioning/posici_2.h"
#include "shell/dialogos.h"
#include "shell/impres.h"
#include "shell/spin.h"
#include "simulator/rva03_1.h"
#include "simulator/rva03_2.h"
#include "simulator/sesion_simulador.h"
#include "tabulation/tabula.h"
#include "transport/transp2.h"

namespace {

// The full disk: a 64 KiB tmpfs in this process's own mount namespace when the system lets us
// mount one (it vanishes with the process); otherwise a file size limit of 0, which fails the
// write the same way.
QString CarpetaDiscoPequeno;

void PrepararDiscoPequeno() {
    const QString ruta = QDir::temp().filePath(QStringLiteral("talvera-disco-%1").arg(getpid()));
    QDir().mkpath(ruta);
    if (unshare(CLONE_NEWNS) == 0 && mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("tmpfs", ruta.toLocal8Bit().constData(), "tmpfs", 0, "size=64k") == 0)
        CarpetaDiscoPequeno = ruta;
}

// Fills the small disk to its last byte (the previous file being already there).
void LlenarDisco(const QString& carpeta) {
    QFile relleno(carpeta + QStringLiteral("/relleno"));
    if (!relleno.open(QIODevice::WriteOnly)) return;
    const QByteArray bloque(4096, 'x');
    while (relleno.write(bloque) > 0 && relleno.flush()) {
    }
}

// Capabilities of this thread, to save as root without the right to ignore file permissions.
class SinSaltarPermisos {
public:
    SinSaltarPermisos() {
        cabecera_ = {_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &cabecera_, datos_) != 0) return;
        __user_cap_data_struct menos[2] = {datos_[0], datos_[1]};
        menos[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        cambiado_ = syscall(SYS_capset, &cabecera_, menos) == 0;
    }
    ~SinSaltarPermisos() {
        if (cambiado_) syscall(SYS_capset, &cabecera_, datos_);
    }

private:
    __user_cap_header_struct cabecera_{};
    __user_cap_data_struct datos_[2]{};
    bool cambiado_ = false;
};

// A window that saves: its file's name, and how to open it with something to save to `ruta`
// (which the save dialog is also given) and reach its save button.
struct Guardador {
    const char* Fichero;
    std::function<QPushButton*(const QString& ruta)> Abrir;
};

template <class Ventana>
QPushButton* Mostrar(Ventana* w) {
    w->show();
    return w->BotonGuardar();
}

// The decisions of a new simulation's first period, valid, ready to be accepted.
QPushButton* DecisionesValidas(const QString& ruta) {
    FijarRutaSimulacion(ruta);
    AbrirSimulador();
    InicioSimulador()->OpcionNueva()->setChecked(true);
    RVA03_2* w = RVA03_2::Abrir(nullptr);
    for (QLineEdit* caja : {w->Text1(0), w->Text1(1)}) caja->setText(QStringLiteral("10"));
    w->Text2(0)->setText(QStringLiteral("1200"));
    w->Text2(1)->setText(QStringLiteral("900"));
    w->Text3()->setText(QStringLiteral("0"));
    w->UD1()->FijarValor(1);
    return w->BotonContinuar();
}

const Guardador Guardadores[] = {
    {"datos.dda", [](const QString&) { return Mostrar(new ANALDEM2); }},
    {"datos.tte", [](const QString&) { return Mostrar(new TRANSP2(true)); }},
    {"datos.tab", [](const QString&) { return Mostrar(new TABULA); }},
    {"datos.pos", [](const QString&) { return Mostrar(new POSICI_2(true)); }},
    {"datos.plm", [](const QString&) { return Mostrar(new MEDPLAN2(3)); }},
    {"RVA-03.DAT", DecisionesValidas},
    {"datos.txt",
     [](const QString&) {
         Impres* w = Impres::Mostrar();
         w->FijarTexto(QStringLiteral("Informe del período\r\n1.200 €"));
         return w->BotonFichero();
     }},
};

enum Caso { CarpetaSoloLectura, RutaEsCarpeta, DiscoLleno };

const QByteArray Anterior = "el fichero que el alumno ya tenía\r\n";

}  // namespace

class TestGuardadoFallido : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Dialogos::Capturar(); }
    // The windows go, and so does whatever a row left on the small disk, even one that failed.
    void cleanup() {
        BorrarVentanas();
        if (CarpetaDiscoPequeno.isEmpty()) return;
        for (const QFileInfo& f :
             QDir(CarpetaDiscoPequeno).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
            f.isDir() ? QDir(f.filePath()).removeRecursively() : QFile::remove(f.filePath());
    }

    void guardarFallidoAvisaYConservaElFichero_data() {
        QTest::addColumn<int>("guardador");
        QTest::addColumn<Caso>("caso");
        QTest::addColumn<QString>("causa");
        for (int g = 0; g < int(std::size(Guardadores)); ++g) {
            const QByteArray n = Guardadores[g].Fichero;
            QTest::newRow(n + " carpeta de solo lectura")
                << g << CarpetaSoloLectura << QStringLiteral("No se puede escribir en esa carpeta.");
            QTest::newRow(n + " ruta que es una carpeta")
                << g << RutaEsCarpeta << QStringLiteral("Ese nombre es el de una carpeta.");
            QTest::newRow(n + " disco lleno") << g << DiscoLleno << QString();
        }
    }

    void guardarFallidoAvisaYConservaElFichero() {
        QFETCH(int, guardador);
        QFETCH(Caso, caso);
        QFETCH(QString, causa);
        QTemporaryDir temporal;
        QString carpeta = temporal.path() + QStringLiteral("/trabajo");
        if (caso == DiscoLleno && !CarpetaDiscoPequeno.isEmpty()) carpeta = CarpetaDiscoPequeno;
        QDir().mkpath(carpeta);
        const QString nombre = QLatin1String(Guardadores[guardador].Fichero);
        // The previous file is the one saved to, or, when the path is a folder, a file inside it.
        const QString ruta = carpeta + QLatin1Char('/') + nombre;
        const QString anterior = caso == RutaEsCarpeta ? ruta + QStringLiteral("/dentro") : ruta;
        if (caso == RutaEsCarpeta) QDir().mkpath(ruta);
        {
            QFile f(anterior);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(Anterior);
        }

        QPushButton* guardar = Guardadores[guardador].Abrir(ruta);
        Dialogos::Limpiar();
        Dialogos::SiguienteFichero(ruta);
        if (caso == CarpetaSoloLectura) {
            QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::ExeOwner);
            SinSaltarPermisos sinPermisos;
            QTest::mouseClick(guardar, Qt::LeftButton);
        } else if (caso == DiscoLleno && !CarpetaDiscoPequeno.isEmpty()) {
            LlenarDisco(carpeta);
            QTest::mouseClick(guardar, Qt::LeftButton);
            QFile::remove(carpeta + QStringLiteral("/relleno"));
        } else if (caso == DiscoLleno) {
            const rlimit antes = [] {
                rlimit r;
                getrlimit(RLIMIT_FSIZE, &r);
                return r;
            }();
            rlimit cero = antes;
            cero.rlim_cur = 0;
            std::signal(SIGXFSZ, SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &cero);
            QTest::mouseClick(guardar, Qt::LeftButton);
            setrlimit(RLIMIT_FSIZE, &antes);
        } else {
            QTest::mouseClick(guardar, Qt::LeftButton);
        }
        QFile::setPermissions(carpeta, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        const QStringList mensajes = Dialogos::Mensajes();
        QCOMPARE(mensajes.size(), 1);
        QVERIFY2(mensajes[0].startsWith(QStringLiteral("No se ha podido guardar el fichero ") + ruta + ". "),
                 qPrintable(mensajes[0]));
        if (causa.isEmpty())  // a full tmpfs says ENOSPC, a file size limit EFBIG: both are "no space"
            causa = QStringLiteral("No queda espacio en el disco.");
        QVERIFY2(mensajes[0].contains(causa), qPrintable(mensajes[0]));
        QFile f(anterior);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), Anterior);
        // No temporary file is left behind.
        QDir dir(carpeta);
        QCOMPARE(dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot), QStringList{nombre});
    }
};

int main(int argc, char** argv) {
    PrepararDiscoPequeno();  // before any thread exists, as unshare requires
    QApplication app(argc, argv);
    TestGuardadoFallido prueba;
    return QTest::qExec(&prueba, argc, argv);
}

#include "guardado_fallido_test.moc"
