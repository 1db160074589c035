#include "browser/frmbrowser.h"

#include <unistd.h>

#include <QBoxLayout>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QWebEngineHistory>
#include <QWebEngineView>

#include "shell/moduej.h"

namespace {

// The module links no shell code (its state would be a second copy): twips use the shared constant.
constexpr int Px(int twips) { return twips / TwipsPorPixel; }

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

// Set before the first web view starts the engine: it refuses to start as root with its sandbox
// on, and its own pages (such as the one for a failed load) are in Spanish like the program.
void PrepararMotorWeb() {
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QLoggingCategory::setFilterRules(QStringLiteral("qt.webenginecontext.info=false"));  // a set-up report
    const QByteArray opciones = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!opciones.contains("--lang")) qputenv("QTWEBENGINE_CHROMIUM_FLAGS", opciones + " --lang=es");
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
    CrearBarra();
    CrearDirecciones();
    PrepararMotorWeb();
    brwWebBrowser_ = new QWebEngineView(this);
    brwWebBrowser_->setObjectName(QStringLiteral("brwWebBrowser"));
    brwWebBrowser_->setAccessibleName(QStringLiteral("Página"));
    connect(brwWebBrowser_, &QWebEngineView::loadStarted, this, [this] {
        cargando_ = true;
        pedido_ = false;
    });
    connect(brwWebBrowser_, &QWebEngineView::loadFinished, this, [this] {
        cargando_ = false;
        MostrarTitulo();
    });
    timTimer_ = new QTimer(this);
    timTimer_->setInterval(5);
    connect(timTimer_, &QTimer::timeout, this, &frmBrowser::Tick);
    setTabOrder(cboAddress_, brwWebBrowser_);

    // Without a window manager (a bare X server) the maximised state alone would not size it.
    setGeometry(screen()->availableGeometry());
    showMaximized();
    AplicarTamano();
    for (const Marcador& m : marcadores) {
        combo2_->addItem(QString::fromStdString(m.Nombre));
        combo1_->addItem(QString::fromStdString(m.Direccion));
    }
    if (!marcadores.empty()) ElegirMarcador(0);
    if (!startingAddress_.isEmpty()) {
        cboAddress_->addItem(startingAddress_);
        cboAddress_->setEditText(startingAddress_);
        Navegar(startingAddress_);
    }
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
    rotulo->setGeometry(4, 0, Px(1500) - 8, cboAddress_->sizeHint().height() + 6);
    connect(cboAddress_, &QComboBox::activated, this, &frmBrowser::AbrirDireccion);
    connect(cboAddress_->lineEdit(), &QLineEdit::returnPressed, this, &frmBrowser::AbrirDireccion);
}

QToolButton* frmBrowser::Boton(const QString& clave) const {
    return tbToolBar_->findChild<QToolButton*>(clave);
}

// The bookmark list is the inner width less 4800 twips wide, the address box less 1500, the web
// view less 30; the web view fills the height below the address strip, less 30.
void frmBrowser::AplicarTamano() {
    if (isMinimized()) return;
    const int ancho = width(), alto = height();
    combo2_->setFixedWidth(std::max(0, ancho - Px(4800)));
    tbToolBar_->setGeometry(0, 0, ancho, tbToolBar_->sizeHint().height());
    const int altoFranja = cboAddress_->sizeHint().height() + 6;
    picAddress_->setGeometry(0, tbToolBar_->geometry().bottom() + 1, ancho, altoFranja);
    cboAddress_->setGeometry(Px(1500) - 4, 3, std::max(0, ancho - Px(1500)), altoFranja - 6);
    const int abajo = picAddress_->geometry().bottom() + 1;
    brwWebBrowser_->setGeometry(Px(30) / 2, abajo, std::max(0, ancho - Px(30)),
                                std::max(0, alto - abajo - Px(30)));
}

void frmBrowser::resizeEvent(QResizeEvent* evento) {
    QWidget::resizeEvent(evento);
    AplicarTamano();
}

void frmBrowser::closeEvent(QCloseEvent* evento) {
    if (restaurarMenu_) restaurarMenu_();
    evento->accept();
}

void frmBrowser::ElegirMarcador(int indice) {
    if (indice < 0 || indice >= combo1_->count()) return;
    combo2_->setCurrentIndex(indice);
    combo1_->setCurrentIndex(indice);
    cboAddress_->setEditText(combo1_->currentText());
    AbrirDireccion();
}

void frmBrowser::AbrirDireccion() { Navegar(cboAddress_->currentText()); }

// The text goes to the web view as typed; reading it as an address is the engine's (a missing
// scheme becomes http://, as a browser's address bar does).
void frmBrowser::Navegar(const QString& direccion) {
    timTimer_->start();
    Pedir();
    brwWebBrowser_->load(QUrl::fromUserInput(direccion));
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
