/*
 * Shows the list of chapters and opens the question window for the selected one on a double click
 * or Enter, hiding itself while that window is open. It also holds the sound setting: musica_ is
 * kept in step with the Sonido check box and the F2/F3 menu entries, saved to MUS.DAT, and read by
 * Mktest through Musica(). Leaving, by the menu or Escape, plays a farewell tune when sound is on
 * and then emits Despedida.
 */
#include "quiz/mktest0.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QSaveFile>

#include "quiz/mktest.h"
#include "quiz/mktestayu.h"
#include "quiz/musica.h"
#include "shell/moduej.h"
#include "shell/reproductor.h"
#include "shell/rotulos.h"
#include "shell/rutas.h"

namespace {

// NumeroCapitulo and TituloCapitulo rely on this layout. The number is right-aligned in two
// characters, so " 1" and "10" both parse, followed by a dot, and the title starts at index 3.
const char* const Temas[] = {
    " 1. INTRODUCCION Y CONCEPTOS BASICOS",
    " 2. LA DIRECCION COMERCIAL",
    " 3. EL MERCADO Y EL ENTORNO",
    " 4. LA DEMANDA",
    " 5. SEGMENTACION DEL MERCADO",
    " 6. COMPORTAMIENTO DEL CONSUMIDOR",
    " 7. COMPORTAMIENTO DE COMPRA DE LAS ORGANIZACIONES",
    " 8. EL SISTEMA DE INFORMACION Y LA INVESTIGACION COMERCIAL",
    " 9. DECISIONES SOBRE EL PRODUCTO (1): CONCEPTO DE PRODUCTO Y MARCA",
    "10. DECISIONES SOBRE EL PRODUCTO (2): DESARROLLO Y EVOLUCION DEL PRODUCTO",
    "11. DECISIONES SOBRE EL PRECIO",
    "12. DISTRIBUCION (1): EL SISTEMA DE DISTRIBUCION",
    "13. DISTRIBUCION (2): FORMAS Y ESTRUCTURAS DE DISTRIBUCION",
    "14. DISTRIBUCION (3): LOGISTICA DE LA DISTRIBUCION",
    "15. PROMOCION (1): VENTA PERSONAL Y MARKETING DIRECTO",
    "16. PROMOCION (2): PUBLICIDAD, RELACIONES PUBLICAS Y PROMOCION DE VENTAS",
    "17. EL PROGRAMA COMERCIAL",
    "18. MARKETING INDUSTRIAL",
    "19. MARKETING DE SERVICIOS",
    "20. MARKETING INTERNACIONAL",
    "21. MARKETING NO EMPRESARIAL",
    "22. MACROMARKETING",
};

}  // namespace

int LeerMusica() {
    QFile fichero(RutaEscritura(QStringLiteral("MUS.DAT")));
    // A missing or unreadable MUS.DAT counts as value 0.
    if (!fichero.open(QIODevice::ReadOnly)) return 0;
    return ValorMusica(fichero.readLine(64).toStdString());
}

void EscribirMusica(int valor) {
    QSaveFile fichero(RutaEscritura(QStringLiteral("MUS.DAT")));
    if (!fichero.open(QIODevice::WriteOnly)) return;
    fichero.write(QByteArray::fromStdString(TextoMusica(valor)));
    // QSaveFile replaces MUS.DAT only on a successful commit, so a failed write leaves the
    // previous setting intact. An open failure writes nothing.
    fichero.commit();
}

Mktest0::Mktest0()
    : lista_(new QListWidget),
      sonido_(new QCheckBox(QStringLiteral("Sonido"))),
      reproductor_(new Reproductor(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("PREGUNTAS DE REVISION"));
    lista_->setAccessibleName(QStringLiteral("Temas"));
    const QString sans = QStringLiteral("Arial");

    // Adios only plays the tune and emits Despedida; closing is left to whoever receives the
    // signal.
    salir_ = menuBar()->addAction(QStringLiteral("&Salir"), this, &Mktest0::Adios);
    QMenu* opciones = menuBar()->addMenu(QStringLiteral("&Opciones"));
    // setChecked does not emit clicked, so the menu entries call CambiarSonido themselves to
    // update musica_ and MUS.DAT.
    incorporar_ = opciones->addAction(QStringLiteral("&Incorporar Sonido"), Qt::Key_F2, this, [this] {
        sonido_->setChecked(true);
        CambiarSonido();
    });
    suprimir_ = opciones->addAction(QStringLiteral("S&uprimir sonido"), Qt::Key_F3, this, [this] {
        sonido_->setChecked(false);
        CambiarSonido();
    });
    ayuda_ =
        menuBar()->addAction(QStringLiteral("&Ayuda   (F1)"), this, [this] { MostrarAyudaPreguntas(this); });
    ayuda_->setShortcut(Qt::Key_F1);

    auto* fondo = new QWidget;
    setCentralWidget(fondo);
    fondo->resize(Pixeles(9600), Pixeles(6900));
    auto* temas = new QGroupBox(QStringLiteral("  T E M A S  "), fondo);
    temas->setFont(QFont(sans, 11, QFont::Bold));
    temas->setAlignment(Qt::AlignHCenter);
    ColocarTwips(temas, 240, 120, 9120, 5400);
    // The list and check box are created without a parent and are placed into their frames here.
    lista_->setParent(temas);
    lista_->setFont(QFont(QStringLiteral("Courier New"), 8, QFont::Bold));
    ColocarTwips(lista_, 180, 360, 8760, 4860);
    for (const char* tema : Temas) lista_->addItem(DeUtf8(tema));
    // Selecting the first row up front gives NumeroCapitulo and TituloCapitulo an item before the
    // user picks one.
    lista_->setCurrentRow(0);
    // The filter lets Enter open and Escape leave while the list has the focus.
    lista_->installEventFilter(this);
    connect(lista_, &QListWidget::itemDoubleClicked, this, &Mktest0::AbrirCapitulo);

    auto* barra = new QFrame(fondo);
    barra->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ColocarTwips(barra, 120, 5700, 9360, 1080);
    auto* pista = new QLabel(
        DeUtf8("Sitúe el puntero del \"ratón\" sobre un tema de la lista y haga doble \"clic\""), barra);
    pista->setFont(QFont(sans, 10, QFont::Bold));
    pista->setWordWrap(true);
    ColocarTwips(pista, 240, 180, 6960, 720);
    auto* marcoSonido = new QGroupBox(barra);
    ColocarTwips(marcoSonido, 7440, 120, 1680, 840);
    sonido_->setParent(marcoSonido);
    sonido_->setFont(QFont(sans, 10, QFont::Bold));
    ColocarTwips(sonido_, 240, 240, 1320, 420);
    connect(sonido_, &QCheckBox::clicked, this, &Mktest0::CambiarSonido);

    new Redimensionador(fondo);
    PantallaCompleta(this);
    CentrarFormulario(this);
    lista_->setFocus();
}

void Mktest0::FijarMusica(int valor) {
    musica_ = valor;
    // Unlike CambiarSonido, this only sets the state and the box without writing MUS.DAT.
    sonido_->setChecked(valor == 1);
}

int Mktest0::NumeroCapitulo() const {
    const QListWidgetItem* item = lista_->currentItem();
    // For example, " 4. LA DEMANDA" gives " 4", trimmed to "4", returning 4. With no current item
    // it returns 0.
    return item ? item->text().left(2).trimmed().toInt() : 0;
}

QString Mktest0::TituloCapitulo() const {
    const QListWidgetItem* item = lista_->currentItem();
    // The title keeps the space after the dot, giving " LA DEMANDA" for chapter 4.
    return item ? item->text().mid(3) : QString();
}

bool Mktest0::eventFilter(QObject* objeto, QEvent* evento) {
    if (objeto == lista_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            AbrirCapitulo();
            // Consumed, so the list does not also handle the key.
            return true;
        }
        if (tecla == Qt::Key_Escape) {
            Adios();
            return true;
        }
    }
    return QMainWindow::eventFilter(objeto, evento);
}

QWidget* Mktest0::VentanaDelante() {
    // Returns the window on top: the grade dialog if one exists, otherwise the question window,
    // otherwise this window. The QPointers clear when those windows are deleted.
    if (!preguntas_) return this;
    if (preguntas_->Calificacion()) return preguntas_->Calificacion();
    return preguntas_;
}

void Mktest0::AbrirCapitulo() {
    if (!lista_->currentItem()) return;
    preguntas_ = Mktest::Abrir(this);
    // A refused chapter leaves this window visible; Mktest's closeEvent shows it again afterwards.
    if (preguntas_) hide();
}

void Mktest0::CambiarSonido() {
    musica_ = sonido_->isChecked() ? 1 : 0;
    EscribirMusica(musica_);
}

void Mktest0::Adios() {
    if (musica_ == 1) {
        reproductor_->Preparar(Reproductor::Tipo::Midi);
        reproductor_->Abrir(RutaDatos(QStringLiteral("auldst1.mid")));
        reproductor_->Reproducir();
    }
    emit Despedida();
}
