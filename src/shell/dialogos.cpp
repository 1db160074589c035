/*
 * Shows message boxes, yes/no/cancel questions and file dialogs, and prints reports through
 * Documento to the default printer or to a PDF. All of them consult one process-wide EstadoPrueba:
 * after Dialogos::Capturar, texts are recorded and answers and file names come from queues filled
 * beforehand, and a simulated printer records lines and images without painting. Documento
 * measures in twips, begins its painter with the first output and hands its record over when it
 * ends.
 */
#include "shell/dialogos.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QQueue>
#include <QTimer>
#include <cerrno>

#include "shell/moduej.h"
#include "shell/secuencial.h"

namespace {

struct EstadoPrueba {
    bool Capturando = false;
    bool Mostrando = false;
    bool ImpresoraSimulada = false;
    QStringList Mensajes;
    QStringList Preguntas;
    QQueue<Respuesta> Respuestas;
    QQueue<QString> Ficheros;
    QStringList Filtros, Titulos, Propuestas;
    QList<Dialogos::DocumentoImpreso> Impresiones;
};

// One function-local static instance shared by every call, built on first use.
EstadoPrueba& Prueba() {
    static EstadoPrueba estado;
    return estado;
}

// While the windows' dialogs are shown (Dialogos::Mostrar), a file dialog is stood in for by a
// modal box that takes the keyboard and closes by itself once it has it, as the user's answer.
void SustitutoDialogoFichero(QWidget* padre) {
    QDialog sustituto(padre);
    sustituto.setWindowTitle(QStringLiteral("Fichero"));
    QTimer reloj;
    int vueltas = 0;
    QObject::connect(&reloj, &QTimer::timeout, &sustituto, [&] {
        // vueltas only counts ticks before the box is active, so it gives up after about 200 × 10
        // ms = 2 s; the lambda's references stay valid because exec blocks until accept.
        if (QApplication::activeWindow() == &sustituto || ++vueltas > 200) sustituto.accept();
    });
    reloj.start(10);
    sustituto.exec();
}

QString RespuestaEnCola(QWidget* padre, const QString& filtro) {
    Prueba().Filtros << filtro;
    if (Prueba().Mostrando) SustitutoDialogoFichero(padre);
    // With an empty queue the answer is an empty string, the same as a cancelled dialog.
    return Prueba().Ficheros.isEmpty() ? QString() : Prueba().Ficheros.dequeue();
}

constexpr double TwipsPorPulgada = 1440.0;

}  // namespace

void MostrarMensaje(QWidget* padre, const QString& texto, const QString& titulo) {
    if (Prueba().Capturando) {
        Prueba().Mensajes << texto;
        // A captured message is still shown when Mostrando is set; otherwise it is only recorded.
        if (!Prueba().Mostrando) return;
    }
    QMessageBox caja(QMessageBox::NoIcon, titulo, texto, QMessageBox::Ok, padre);
    caja.exec();
}

Respuesta Preguntar(QWidget* padre, const QString& texto, const QString& titulo) {
    if (Prueba().Capturando) {
        Prueba().Preguntas << texto;
        // Questions are never shown while capturing, even with Mostrando; with no queued answer
        // the reply is No.
        return Prueba().Respuestas.isEmpty() ? Respuesta::No : Prueba().Respuestas.dequeue();
    }
    QMessageBox caja(QMessageBox::Question, titulo, texto,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, padre);
    caja.button(QMessageBox::Yes)->setText(QStringLiteral("&Sí"));
    caja.button(QMessageBox::No)->setText(QStringLiteral("&No"));
    caja.button(QMessageBox::Cancel)->setText(QStringLiteral("&Cancelar"));
    caja.setDefaultButton(QMessageBox::Yes);
    caja.setEscapeButton(QMessageBox::Cancel);
    switch (caja.exec()) {
        case QMessageBox::Yes:
            return Respuesta::Si;
        case QMessageBox::No:
            return Respuesta::No;
        default:
            return Respuesta::Cancelar;
    }
}

namespace {

// Groups errno values into one Spanish cause; 0 and any code not listed get the general disk
// error.
QString CausaFalloGuardar(int error) {
    switch (error) {
        case EISDIR:
            return QStringLiteral("Ese nombre es el de una carpeta.");
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return QStringLiteral("No queda espacio en el disco.");
        case EACCES:
        case EPERM:
        case EROFS:
            return QStringLiteral("No se puede escribir en esa carpeta.");
        case ENOENT:
        case ENOTDIR:
            return QStringLiteral("La carpeta no existe.");
        default:
            return QStringLiteral("Error al escribir en el disco.");
    }
}

}  // namespace

bool GuardarFichero(QWidget* padre, const QString& ruta, const std::string& bytes) {
    int error = 0;
    if (GuardarAtomico(ruta.toStdString(), bytes, &error)) {
        MostrarMensaje(padre, QStringLiteral("Fichero guardado como: ") + ruta);
        return true;
    }
    MostrarMensaje(padre, MensajeNoGuardado(ruta, error));
    return false;
}

QString MensajeNoGuardado(const QString& ruta, int error) {
    return QStringLiteral("No se ha podido guardar el fichero ") + ruta + QStringLiteral(". ") +
           CausaFalloGuardar(error) +
           QStringLiteral(" Si ya existía un fichero con ese nombre, no ha cambiado.");
}

// Keeps the text before the first '|', trimmed: "Texto (*.txt)|*.txt" becomes "Texto (*.txt)";
// with no '|' the whole filter is kept.
QString FiltroQt(const QString& filtro) { return filtro.section(QLatin1Char('|'), 0, 0).trimmed(); }

QString PedirFicheroAbrir(QWidget* padre, const QString& filtro) {
    if (Prueba().Capturando) return RespuestaEnCola(padre, filtro);
    return QFileDialog::getOpenFileName(padre, QString(), QString(), FiltroQt(filtro));
}

QString PedirFicheroGuardar(QWidget* padre, const QString& filtro, const QString& titulo,
                            const QString& propuesta) {
    // Title and proposed name are recorded only for save requests, while the filter list also
    // holds open requests.
    if (Prueba().Capturando) {
        Prueba().Titulos << titulo;
        Prueba().Propuestas << propuesta;
        return RespuestaEnCola(padre, filtro);
    }
    return QFileDialog::getSaveFileName(padre, titulo, propuesta, FiltroQt(filtro));
}

struct Documento::Datos {
    QPrinter Impresora{QPrinter::HighResolution};
    QPainter Pintor;
    bool Abierto = false;
    bool Simulado = false;
    bool Pendiente = false;  // the painter starts with the first thing printed
    // In simulation nothing is begun, so the document counts as started once a line or image is
    // recorded.
    bool Empezado() const {
        return Simulado ? !Registro.Lineas.isEmpty() || !Registro.Imagenes.isEmpty() : !Pendiente;
    }
    // Begins the painter once; if begin fails Abierto turns false and every later call returns
    // early. The font is applied here because the painter takes none before it is begun.
    void Empezar() {
        if (!Pendiente) return;
        Pendiente = false;
        Abierto = Pintor.begin(&Impresora);
        if (Abierto) Pintor.setFont(Fuente);
    }
    int MargenX = 0, MargenY = 0, Y = 0;  // twips
    QFont Fuente;
    Dialogos::DocumentoImpreso Registro;

    // Printer resolution over 1440 twips per inch: at 1200 dpi a twip is 0.833 pixels, and
    // Dispositivo(1440) is 1200.
    double PixelesPorTwip() const { return Impresora.resolution() / TwipsPorPulgada; }
    int Dispositivo(int twips) const { return qRound(twips * PixelesPorTwip()); }
    int AltoLinea() const {
        return qRound(QFontMetricsF(Fuente, &Impresora).lineSpacing() / PixelesPorTwip());
    }
};

QPageLayout PaginaPdf(QPageLayout::Orientation orientacion) {
    return QPageLayout(QPageSize(QPageSize::A4), orientacion, QMarginsF());
}

Documento::Documento(QWidget* padre, QPageLayout::Orientation orientacion) : d_(new Datos) {
    d_->Impresora.setPageOrientation(orientacion);
    d_->Registro.Orientacion = orientacion;
    // While capturing, hayImpresora is false, so without a simulated printer the PDF name comes
    // from the queued files; an empty answer leaves Abierto false and the whole document does
    // nothing.
    const bool hayImpresora = !Prueba().Capturando && !QPrinterInfo::defaultPrinter().isNull();
    if (Prueba().Capturando && Prueba().ImpresoraSimulada) {
        d_->Simulado = d_->Abierto = true;
        return;
    }
    if (!hayImpresora) {
        const QString pdf = PedirFicheroGuardar(padre, FiltroPdf);
        if (pdf.isEmpty()) return;
        d_->Impresora.setOutputFormat(QPrinter::PdfFormat);
        d_->Impresora.setOutputFileName(pdf);
        // A PDF has no edge a printer cannot reach: the printable area is the whole A4 sheet, so a
        // page holds as many report lines as a printer's would.
        d_->Impresora.setPageLayout(PaginaPdf(orientacion));
    }
    // A real printer or PDF is only begun on first output, so Lineas can still turn the page to
    // landscape.
    d_->Abierto = d_->Pendiente = true;
}

Documento::~Documento() { Fin(); }

// Width of the printable page rect in twips; for a PDF it is the whole A4 width.
int Documento::AnchoTwips() const {
    return qRound(d_->Impresora.pageRect(QPrinter::DevicePixel).width() / d_->PixelesPorTwip());
}

int Documento::AltoTwips() const {
    return qRound(d_->Impresora.pageRect(QPrinter::DevicePixel).height() / d_->PixelesPorTwip());
}

void Documento::Margenes(int izquierdaTwips, int arribaTwips) {
    d_->MargenX = izquierdaTwips;
    d_->MargenY = d_->Y = arribaTwips;
}

void Documento::Fuente(const QFont& fuente) {
    d_->Fuente = fuente;
    if (d_->Abierto && !d_->Simulado && !d_->Pendiente) d_->Pintor.setFont(fuente);
}

void Documento::Linea(const QString& texto) {
    d_->Empezar();
    if (!d_->Abierto) return;
    const int alto = d_->AltoLinea();
    // A new page starts when the line would cross the page's bottom edge and the page already
    // holds something, so a line taller than a page is printed at its top rather than after an
    // empty page.
    if (d_->Y + alto > AltoTwips() && d_->Y > d_->MargenY) NuevaPagina();
    // Lines and fonts are recorded for real printing too, so the record handed over by Fin is the
    // same either way.
    d_->Registro.Lineas << texto;
    d_->Registro.Fuentes << d_->Fuente;
    if (!d_->Simulado) {
        // Leading blanks only move the pen, as a tab stop would: an underline starts at the text.
        qsizetype blancos = 0;
        while (blancos < texto.size() && texto[blancos] == u' ') ++blancos;
        const QFontMetrics medida(d_->Fuente, &d_->Impresora);
        const int x = d_->Dispositivo(d_->MargenX) + medida.horizontalAdvance(texto.left(blancos));
        d_->Pintor.drawText(x, d_->Dispositivo(d_->Y) + medida.ascent(), texto.mid(blancos));
    }
    d_->Y += alto;
}

void Documento::Lineas(const QList<std::pair<QString, QFont>>& lineas) {
    const auto escalada = [](QFont f, double escala) {
        f.setPointSizeF(f.pointSizeF() * escala);
        return f;
    };
    const auto ancho = [&](double escala) {
        qreal maximo = 0;
        for (const auto& [texto, fuente] : lineas)
            maximo = std::max(
                maximo, QFontMetricsF(escalada(fuente, escala), &d_->Impresora).horizontalAdvance(texto));
        return maximo / d_->PixelesPorTwip();
    };
    const auto disponible = [&] { return AnchoTwips() - d_->MargenX; };
    // The widest line at full size decides: if it overflows the width right of the left margin and
    // nothing has been printed yet, the page turns landscape.
    if (ancho(1) > disponible() && !d_->Empezado()) {
        d_->Impresora.setPageOrientation(QPageLayout::Landscape);
        d_->Registro.Orientacion = QPageLayout::Landscape;
    }
    double escala = 1;
    while (ancho(escala) > disponible() && escala > 0.2) escala *= 0.95;
    for (const auto& [texto, fuente] : lineas) {
        Fuente(escalada(fuente, escala));
        Linea(texto);
    }
}

void Documento::Imagen(const QImage& imagen, int xTwips, int yTwips) {
    d_->Empezar();
    if (!d_->Abierto) return;
    // The requested position is recorded, not the one used when the image is scaled.
    d_->Registro.Imagenes << imagen;
    d_->Registro.PosicionesImagenes << QPoint(xTwips, yTwips);
    if (d_->Simulado) return;
    QSizeF tamano(imagen.width() * TwipsPorPixel, imagen.height() * TwipsPorPixel);
    // An image bigger than the page is scaled down keeping its proportions and centred, ignoring
    // the given position; Y is not moved, so following lines are placed as before.
    if (tamano.width() > AnchoTwips() || tamano.height() > AltoTwips()) {
        tamano.scale(AnchoTwips(), AltoTwips(), Qt::KeepAspectRatio);
        xTwips = (AnchoTwips() - int(tamano.width())) / 2;
        yTwips = (AltoTwips() - int(tamano.height())) / 2;
    }
    const QRect destino(d_->Dispositivo(xTwips), d_->Dispositivo(yTwips),
                        d_->Dispositivo(int(tamano.width())), d_->Dispositivo(int(tamano.height())));
    d_->Pintor.drawImage(destino, imagen);
}

void Documento::NuevaPagina() {
    d_->Empezar();
    if (!d_->Abierto) return;
    d_->Registro.Lineas << QStringLiteral("\f");
    d_->Registro.Fuentes << d_->Fuente;
    if (!d_->Simulado) d_->Impresora.newPage();
    d_->Y = d_->MargenY;
}

void Documento::Fin() {
    // Empezar here means a document closed with nothing printed still begins and ends its painter.
    d_->Empezar();
    if (!d_->Abierto) return;
    d_->Abierto = false;
    if (!d_->Simulado) d_->Pintor.end();
    if (Prueba().Capturando) Prueba().Impresiones << d_->Registro;
}

namespace Dialogos {

// Capturing has no off switch; Limpiar empties the lists and queues but keeps the three flags.
void Capturar() { Prueba().Capturando = true; }
void Mostrar(bool mostrar) { Prueba().Mostrando = mostrar; }
QStringList Mensajes() { return Prueba().Mensajes; }

void Limpiar() {
    auto& p = Prueba();
    p.Mensajes.clear();
    p.Preguntas.clear();
    p.Respuestas.clear();
    p.Ficheros.clear();
    p.Filtros.clear();
    p.Titulos.clear();
    p.Propuestas.clear();
    p.Impresiones.clear();
}

QStringList Preguntas() { return Prueba().Preguntas; }
// Answers and file names are used first in, first out, one per request.
void SiguienteRespuesta(Respuesta respuesta) { Prueba().Respuestas.enqueue(respuesta); }

void SiguienteFichero(const QString& ruta) { Prueba().Ficheros.enqueue(ruta); }
QStringList FiltrosPedidos() { return Prueba().Filtros; }
QStringList TitulosPedidos() { return Prueba().Titulos; }
QStringList PropuestasPedidas() { return Prueba().Propuestas; }
void SimularImpresora(bool simular) { Prueba().ImpresoraSimulada = simular; }
QList<DocumentoImpreso> Impresiones() { return Prueba().Impresiones; }

}  // namespace Dialogos
