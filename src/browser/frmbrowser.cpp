#include "browser/frmbrowser.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineDownloadRequest>
#include <QWebEngineHistory>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <cerrno>
#include <cstdio>

#include "browser/pagina_web.h"
#include "shell/dialogos.h"
#include "shell/inamovible.h"
#include "shell/moduej.h"

namespace {

const QString Trabajando = QStringLiteral("Trabajando...");

struct DatosBoton {
    const char* Etiqueta;
    const char* IconoTema;
    QStyle::StandardPixmap IconoEstilo;
};
// Labels and icons of the toolbar buttons (the image list), in the order of frmBrowser::Claves.
const DatosBoton Botones[7] = {
    {"Atrás", "go-previous", QStyle::SP_ArrowBack},
    {"Adelante", "go-next", QStyle::SP_ArrowForward},
    {"Detener", "process-stop", QStyle::SP_BrowserStop},
    {"Actualizar", "view-refresh", QStyle::SP_BrowserReload},
    {"Principal", "go-home", QStyle::SP_DirHomeIcon},
    {"Buscar", "edit-find", QStyle::SP_FileDialogContentsView},
    {"Salir", "application-exit", QStyle::SP_DialogCloseButton},
};

const QString FiltroDescarga = QStringLiteral("Todos los ficheros  (*) |*");

// The errno whose explanation fits a download that could not be written to disk; 0 when the
// failure was not the disk's (the network, the server, a cancellation).
int ErrorDisco(QWebEngineDownloadRequest::DownloadInterruptReason motivo) {
    switch (motivo) {
        case QWebEngineDownloadRequest::FileAccessDenied:
            return EACCES;
        case QWebEngineDownloadRequest::FileNoSpace:
            return ENOSPC;
        case QWebEngineDownloadRequest::FileTooLarge:
            return EFBIG;
        case QWebEngineDownloadRequest::FileFailed:
        case QWebEngineDownloadRequest::FileNameTooLong:
        case QWebEngineDownloadRequest::FileVirusInfected:
        case QWebEngineDownloadRequest::FileTransientError:
        case QWebEngineDownloadRequest::FileBlocked:
        case QWebEngineDownloadRequest::FileSecurityCheckFailed:
        case QWebEngineDownloadRequest::FileTooShort:
        case QWebEngineDownloadRequest::FileHashMismatch:
            return EIO;
        default:
            return 0;
    }
}

void Colorear(QWidget* control, const QColor& fondo, const QColor& texto) {
    QPalette p = control->palette();
    p.setColor(QPalette::Base, fondo);
    p.setColor(QPalette::Text, texto);
    control->setPalette(p);
}

// A read-only caption box of the toolbar, as wide as its text; it takes no focus.
QLineEdit* CajaFija(const QString& nombre, const QString& texto, bool negrita, QWidget* padre) {
    auto* caja = new QLineEdit(texto, padre);
    caja->setObjectName(nombre);
    QFont fuente = caja->font();
    fuente.setBold(negrita);
    caja->setFont(fuente);
    caja->setReadOnly(true);
    caja->setFocusPolicy(Qt::NoFocus);
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(texto) + 16);
    return caja;
}

QComboBox* ListaEditable(const QString& nombre, const QString& accesible, const QColor& fondo,
                         QWidget* padre) {
    auto* lista = new QComboBox(padre);
    lista->setObjectName(nombre);
    lista->setEditable(true);
    lista->setInsertPolicy(QComboBox::NoInsert);
    lista->setCompleter(nullptr);
    lista->setAccessibleName(accesible);
    Colorear(lista, fondo, Qt::black);
    return lista;
}

}  // namespace

frmBrowser::frmBrowser(const QString& startingAddress, const std::vector<Marcador>& marcadores,
                       std::function<void()> restaurarMenu)
    : QWidget(nullptr, Qt::Window),
      startingAddress_(startingAddress),
      restaurarMenu_(std::move(restaurarMenu)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("frmBrowser"));
    if (int(marcadores.size()) > PrimerBuscador)
        buscador_ = QString::fromStdString(marcadores[PrimerBuscador].Direccion);
    Inamovible(this);
    timTimer_ = new QTimer(this);
    timTimer_->setInterval(5);
    connect(timTimer_, &QTimer::timeout, this, &frmBrowser::Tick);
    CrearBarra();
    CrearDirecciones();
    CrearEstado();
    CrearVista();
    setTabOrder(cboAddress_, brwWebBrowser_);
    // Esc leaves wherever the focus is, the page included (which keeps its keys from the window).
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated,
            Boton(QStringLiteral("Exit")), &QToolButton::click);

    for (const Marcador& m : marcadores) {
        combo2_->addItem(QString::fromStdString(m.Nombre));
        combo1_->addItem(QString::fromStdString(m.Direccion));
    }
    if (!marcadores.empty()) ElegirMarcador(0);
    // The first load gives the view its drawing surface, which needs an OpenGL window: started
    // before the window is shown, the window is created once as such. Shown first, it would be
    // destroyed and made again, and the keyboard would fall back to the menu meanwhile.
    if (!startingAddress_.isEmpty()) {
        cboAddress_->addItem(startingAddress_);
        cboAddress_->setEditText(startingAddress_);
        Navegar(startingAddress_);
    }
    // Without a window manager (a bare X server) the maximised state alone would not size it.
    setGeometry(screen()->availableGeometry());
    showMaximized();
    AplicarTamano();
    // The keyboard is the browser's from the start: typing replaces the address shown.
    raise();
    activateWindow();
    cboAddress_->setFocus(Qt::ActiveWindowFocusReason);
    cboAddress_->lineEdit()->selectAll();
}

// Two rows: the seven buttons with the "<Salida" box beside the exit button, then the "Sitio:"
// box and the bookmark names, right-aligned so that the list keeps the width of the resize rule.
void frmBrowser::CrearBarra() {
    auto* barra = new QFrame(this);
    barra->setObjectName(QStringLiteral("tbToolBar"));
    barra->setFrameStyle(QFrame::Panel | QFrame::Raised);
    barra->setAutoFillBackground(true);
    tbToolBar_ = barra;
    auto* filas = new QVBoxLayout(tbToolBar_);
    filas->setContentsMargins(2, 2, 2, 2);
    filas->setSpacing(2);
    auto* botones = new QHBoxLayout;
    botones->setSpacing(0);
    filas->addLayout(botones);
    for (int i = 0; i < 7; ++i) {
        const QString clave = QString::fromLatin1(Claves[i]),
                      etiqueta = QString::fromUtf8(Botones[i].Etiqueta);
        auto* b = new QToolButton(tbToolBar_);
        b->setObjectName(clave);
        b->setText(etiqueta);
        b->setAccessibleName(etiqueta);
        b->setIcon(QIcon::fromTheme(QString::fromLatin1(Botones[i].IconoTema),
                                    style()->standardIcon(Botones[i].IconoEstilo)));
        b->setIconSize(QSize(24, 24));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::StrongFocus);
        b->setMinimumWidth(64);
        connect(b, &QToolButton::clicked, this, [this, clave] { PulsarBoton(clave); });
        botones->addWidget(b);
    }
    salida_ = CajaFija(QStringLiteral("Salida"), QStringLiteral("<Salida"), true, tbToolBar_);
    Colorear(salida_, QColor(200, 0, 0), Qt::white);
    botones->addWidget(salida_, 0, Qt::AlignVCenter);
    botones->addStretch();

    auto* sitios = new QHBoxLayout;
    sitios->setSpacing(4);
    filas->addLayout(sitios);
    sitios->addStretch();
    sitio_ = CajaFija(QStringLiteral("Sitio"), QStringLiteral("Sitio:"), false, tbToolBar_);
    sitios->addWidget(sitio_);
    combo2_ =
        ListaEditable(QStringLiteral("Combo2"), QStringLiteral("Sitio"), QColor(224, 255, 255), tbToolBar_);
    combo2_->setMaxVisibleItems(15);
    sitios->addWidget(combo2_);
    combo1_ = new QComboBox(this);
    combo1_->setObjectName(QStringLiteral("Combo1"));
    combo1_->hide();
    connect(combo2_, &QComboBox::activated, this, &frmBrowser::ElegirMarcador);
}

void frmBrowser::CrearDirecciones() {
    picAddress_ = new QWidget(this);
    picAddress_->setObjectName(QStringLiteral("picAddress"));
    cboAddress_ = ListaEditable(QStringLiteral("cboAddress"), QStringLiteral("Dirección URL"),
                                QColor(255, 255, 224), picAddress_);
    auto* rotulo = new QLabel(QStringLiteral("&Dirección URL:"), picAddress_);
    rotulo->setBuddy(cboAddress_);
    rotulo->setGeometry(4, 0, Pixeles(1500) - 8, cboAddress_->sizeHint().height() + 6);
    connect(cboAddress_, &QComboBox::activated, this, &frmBrowser::AbrirDireccion);
    connect(cboAddress_->lineEdit(), &QLineEdit::returnPressed, this, &frmBrowser::AbrirDireccion);
}

void frmBrowser::CrearVista() {
    brwWebBrowser_ = new QWebEngineView(this);
    brwWebBrowser_->setPage(new PaginaWeb(brwWebBrowser_));
    brwWebBrowser_->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser_->setAccessibleName(QStringLiteral("Página"));
    QWebEnginePage* pagina = brwWebBrowser_->page();
    connect(pagina, &QWebEnginePage::loadStarted, this, &frmBrowser::Empezada);
    connect(pagina, &QWebEnginePage::loadProgress, prgCarga_, &QProgressBar::setValue);
    connect(pagina, &QWebEnginePage::loadFinished, this, &frmBrowser::Terminada);
    connect(pagina, &QWebEnginePage::urlChanged, this, &frmBrowser::SeguirPagina);
    // A link or a script that asks for a new window opens its page here instead.
    connect(pagina, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& peticion) { Cargar(peticion.requestedUrl()); });
    connect(pagina->profile(), &QWebEngineProfile::downloadRequested, this, &frmBrowser::Descargar);
}

// The status line below the page: what the page is doing and, while it loads, how far it got.
void frmBrowser::CrearEstado() {
    estado_ = new QWidget(this);
    estado_->setObjectName(QStringLiteral("Estado"));
    auto* fila = new QHBoxLayout(estado_);
    fila->setContentsMargins(4, 1, 4, 1);
    lblEstado_ = new QLabel(estado_);
    lblEstado_->setObjectName(QStringLiteral("lblEstado"));
    fila->addWidget(lblEstado_, 1);
    prgCarga_ = new QProgressBar(estado_);
    prgCarga_->setObjectName(QStringLiteral("prgCarga"));
    prgCarga_->setAccessibleName(QStringLiteral("Progreso de la carga"));
    prgCarga_->setFixedWidth(Pixeles(3000));
    prgCarga_->setMaximumHeight(lblEstado_->sizeHint().height());
    prgCarga_->hide();
    fila->addWidget(prgCarga_);
}

QToolButton* frmBrowser::Boton(const QString& clave) const {
    return tbToolBar_->findChild<QToolButton*>(clave);
}

// The bookmark list is the inner width less 4800 twips wide, the address box less 1500, the web
// view less 30; the web view fills the height between the address strip and the status line,
// less 30.
void frmBrowser::AplicarTamano() {
    if (isMinimized()) return;
    const int ancho = width(), alto = height();
    combo2_->setFixedWidth(std::max(0, ancho - Pixeles(4800)));
    tbToolBar_->setGeometry(0, 0, ancho, tbToolBar_->sizeHint().height());
    const int altoFranja = cboAddress_->sizeHint().height() + 6;
    picAddress_->setGeometry(0, tbToolBar_->geometry().bottom() + 1, ancho, altoFranja);
    cboAddress_->setGeometry(Pixeles(1500) - 4, 3, std::max(0, ancho - Pixeles(1500)), altoFranja - 6);
    const int abajo = picAddress_->geometry().bottom() + 1, altoEstado = estado_->sizeHint().height();
    estado_->setGeometry(0, alto - altoEstado, ancho, altoEstado);
    brwWebBrowser_->setGeometry(Pixeles(30) / 2, abajo, std::max(0, ancho - Pixeles(30)),
                                std::max(0, alto - altoEstado - abajo - Pixeles(30)));
}

void frmBrowser::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    AplicarTamano();
}

void frmBrowser::closeEvent(QCloseEvent* evento) {
    if (restaurarMenu_) restaurarMenu_();
    evento->accept();
}

// Enter on a focused toolbar button presses it, as Space does.
void frmBrowser::keyPressEvent(QKeyEvent* evento) {
    auto* boton = qobject_cast<QToolButton*>(focusWidget());
    const bool intro = evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter;
    if (intro && boton && tbToolBar_->isAncestorOf(boton) && !(evento->modifiers() & ~Qt::KeypadModifier))
        return boton->click();
    QWidget::keyPressEvent(evento);
}

void frmBrowser::ElegirMarcador(int indice) {
    if (indice < 0 || indice >= combo1_->count()) return;
    combo2_->setCurrentIndex(indice);
    combo1_->setCurrentIndex(indice);
    cboAddress_->setEditText(combo1_->currentText());
    AbrirDireccion();
}

// What was typed is sent: from now on the box follows the page again.
void frmBrowser::AbrirDireccion() {
    cboAddress_->lineEdit()->setModified(false);
    Navegar(cboAddress_->currentText());
}

// The text goes to the web view as typed; reading it as an address is the engine's (a missing
// scheme becomes http://, as a browser's address bar does).
void frmBrowser::Navegar(const QString& direccion) { Cargar(QUrl::fromUserInput(direccion)); }

void frmBrowser::Cargar(const QUrl& direccion) {
    timTimer_->start();
    Pedir();
    brwWebBrowser_->load(direccion);
}

// After every navigation (a link, the history, a bookmark, a redirection) the box shows the page's
// address, unless the student is typing one; an empty page leaves what was typed there.
void frmBrowser::SeguirPagina(const QUrl& direccion) {
    const QLineEdit* caja = cboAddress_->lineEdit();
    if (direccion.isEmpty() || direccion == QUrl(QStringLiteral("about:blank")) ||
        (caja->hasFocus() && caja->isModified()))
        return;
    cboAddress_->setEditText(direccion.toString());
    // While the box has the keyboard, typing replaces the whole address.
    if (caja->hasFocus()) cboAddress_->lineEdit()->selectAll();
}

// Every load, however it started, shows in the caption and in the status line.
void frmBrowser::Empezada() {
    cargando_ = true;
    descarga_ = false;
    pedido_ = false;
    timTimer_->start();
    lblEstado_->setText(QStringLiteral("Cargando la página..."));
    prgCarga_->setValue(0);
    prgCarga_->show();
}

// An address asked for while another load is on its way takes that load's place without a start
// of its own, so the end of a load also ends the wait for any request.
void frmBrowser::Terminada(bool bien) {
    cargando_ = false;
    pedido_ = false;
    MostrarTitulo();
    prgCarga_->hide();
    // A link to a file ends its load unfinished; the status line keeps the download's report.
    if (!descarga_)
        lblEstado_->setText(bien ? QStringLiteral("Página cargada")
                                 : QStringLiteral("La página no se ha cargado del todo"));
}

// A download is saved under the name the student chooses in "Guardar como", which proposes the
// Downloads folder. It is fetched under a temporary name beside that file and renamed over it
// only once complete, so a failed download leaves a file of that name as it was.
void frmBrowser::Descargar(QWebEngineDownloadRequest* descarga) {
    if (descarga->page() != brwWebBrowser_->page()) return;
    descarga_ = true;
    lblEstado_->setText(QStringLiteral("Descargando %1...").arg(descarga->suggestedFileName()));
    // The folder is made if it is missing, as a browser does; the dialog would otherwise start
    // wherever the program was started from.
    const QString descargas = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    QDir().mkpath(descargas);
    const QString ruta = PedirFicheroGuardar(this, FiltroDescarga, QStringLiteral("Guardar como"),
                                             QDir(descargas).filePath(descarga->suggestedFileName()));
    if (ruta.isEmpty()) {
        lblEstado_->setText(QStringLiteral("Descarga cancelada"));
        return descarga->cancel();
    }
    lblEstado_->setText(QStringLiteral("Descargando %1...").arg(ruta));
    const QFileInfo destino(ruta);
    descarga->setDownloadDirectory(destino.absolutePath());
    descarga->setDownloadFileName(QStringLiteral(".%1.descarga").arg(destino.fileName()));
    connect(descarga, &QWebEngineDownloadRequest::stateChanged, this,
            [this, descarga, ruta] { DescargaCambiada(descarga, ruta); });
    descarga->accept();
}

// The engine keeps an interrupted download for a resumption that this window does not offer: it
// is cancelled, and the student told.
void frmBrowser::DescargaCambiada(QWebEngineDownloadRequest* descarga, const QString& ruta) {
    const QString temporal = QDir(descarga->downloadDirectory()).filePath(descarga->downloadFileName());
    const auto estado = descarga->state();
    if (estado == QWebEngineDownloadRequest::DownloadCompleted) {
        if (std::rename(QFile::encodeName(temporal).constData(), QFile::encodeName(ruta).constData()) == 0) {
            lblEstado_->setText(QStringLiteral("Fichero guardado como: ") + ruta);
            return MostrarMensaje(this, lblEstado_->text());
        }
        const int error = errno;
        QFile::remove(temporal);
        return MostrarMensaje(this, MensajeNoGuardado(ruta, error));
    }
    if (estado != QWebEngineDownloadRequest::DownloadInterrupted &&
        estado != QWebEngineDownloadRequest::DownloadCancelled)
        return;
    QFile::remove(temporal);
    if (estado == QWebEngineDownloadRequest::DownloadCancelled) return;
    descarga->cancel();
    lblEstado_->setText(QStringLiteral("Descarga fallida"));
    const int error = ErrorDisco(descarga->interruptReason());
    MostrarMensaje(this, error ? MensajeNoGuardado(ruta, error)
                               : QStringLiteral("No se ha podido descargar el fichero %1: la conexión se ha "
                                                "interrumpido o el servidor no lo ha enviado. Vuelva a "
                                                "intentarlo; si ya existía un fichero con ese nombre, no ha "
                                                "cambiado.")
                                     .arg(ruta));
}

// The engine reports the start of a load some turns of the event loop after the request; the
// caption timer counts the view busy from the request on.
void frmBrowser::Pedir() {
    pedido_ = true;
    peticion_.start();
}

bool frmBrowser::Ocupado() const { return cargando_ || (pedido_ && peticion_.elapsed() < 2000); }

void frmBrowser::PulsarBoton(const QString& clave) {
    timTimer_->start();
    QWebEngineHistory* historia = brwWebBrowser_->history();
    if (clave == u"Back" && historia->canGoBack()) {
        Pedir();
        historia->back();
    } else if (clave == u"Forward" && historia->canGoForward()) {
        Pedir();
        historia->forward();
    } else if (clave == u"Refresh") {
        Pedir();
        brwWebBrowser_->reload();
    } else if (clave == u"Home")
        Navegar(startingAddress_);
    else if (clave == u"Search")
        Navegar(buscador_);
    else if (clave == u"Stop") {
        timTimer_->stop();
        pedido_ = false;
        brwWebBrowser_->stop();
        MostrarTitulo();
    } else if (clave == u"Exit")
        close();
}

void frmBrowser::Tick() {
    if (Ocupado()) {
        setWindowTitle(Trabajando);
        return;
    }
    timTimer_->stop();
    MostrarTitulo();
}

void frmBrowser::MostrarTitulo() { setWindowTitle(brwWebBrowser_->title()); }
