/*
 * A Qt window over a glossary file. The constructor places the controls in twips, fills the list
 * with each record's term in file order, then ties the list's current row to the term panel and
 * definition, and the search box's text to BuscarTermino. List row r − 1 is record r, which holds
 * because CargarLista adds every record from 1 to NumTerminos. The event filter routes the keys
 * between the search box and the list. AbrirGlosario hands MostrarUnica a static QPointer and a
 * factory for the window.
 */
#include "glossary/glosario_ventana.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include "contenidos/texto_contenido.h"
#include "shell/menu.h"
#include "shell/moduej.h"
#include "shell/rotulos.h"

namespace {

const QColor Fondo(234, 240, 247);
const QColor Marino(28, 58, 104);
const QColor Papel(255, 253, 246);

// Fixed-length fields arrive padded with spaces, so trailing spaces are removed before display.
QString TextoSinBlancos(const std::string& utf8) { return DeUtf8(SinEspaciosFinales(utf8)); }

// A key that types a character (not Enter, Esc, Backspace, Tab or a control combination).
bool EsCaracter(const QString& texto) { return texto.size() >= 1 && texto.at(0).isPrint(); }

// Tab moves focus between the controls instead of typing a tab, and long text wraps at the box's
// width.
QPlainTextEdit* CajaTexto(QWidget* padre, const QFont& fuente) {
    auto* caja = new QPlainTextEdit(padre);
    caja->setFont(fuente);
    caja->setTabChangesFocus(true);
    caja->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return caja;
}

}  // namespace

Glosario::Glosario(const QString& ruta)
    : QWidget(nullptr,
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      fichero_(QFile::encodeName(ruta).toStdString()) {
    // The window deletes itself when closed; the QPointer in AbrirGlosario then becomes null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("MARKETING: Talvera"));
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Fondo);
    paleta.setColor(QPalette::Highlight, Marino);
    paleta.setColor(QPalette::HighlightedText, Qt::white);
    setPalette(paleta);
    setAutoFillBackground(true);
    resize(Pixeles(9600), Pixeles(7200));

    CrearControles();
    CargarLista();
    // The connections come after CargarLista, so filling the list calls no slot. The
    // setCurrentRow(0) that follows does fire MostrarTermino and shows the first term.
    connect(lista_, &QListWidget::currentRowChanged, this, &Glosario::MostrarTermino);
    connect(busqueda_, &QPlainTextEdit::textChanged, this, &Glosario::Buscar);
    connect(salir_, &QPushButton::clicked, this, &QWidget::close);
    for (QObject* control : std::initializer_list<QObject*>{busqueda_, lista_, definicion_})
        control->installEventFilter(this);
    lista_->setCurrentRow(0);

    new Redimensionador(this);
    TeclasVentana(this, nullptr, salir_);
    // Full screen with the title bar included: the frame is known once the native window exists.
    create();
    setFixedSize(TamanoPantalla().shrunkBy(windowHandle()->frameMargins()));
    CentrarFormulario(this);
    busqueda_->setFocus();
}

void Glosario::CrearControles() {
    const QString sans = QStringLiteral("Arial");
    QFont titulo(sans, 15, QFont::Bold);
    titulo.setUnderline(true);
    ColocarTwips(Rotulo(this, QStringLiteral("GLOSARIO DE TÉRMINOS"), titulo, Marino), 0, 270, 9600, 510);
    ColocarTwips(Rotulo(this, QStringLiteral("TÉRMINO:"), QFont(sans, 9, QFont::Bold), Marino,
                        Qt::AlignLeft | Qt::AlignBottom),
                 480, 1050, 3120, 270);

    busqueda_ = CajaTexto(this, QFont(sans, 10));
    // The search box is a single visible line, so it has no scroll bar.
    busqueda_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    busqueda_->setAccessibleName(QStringLiteral("Término"));
    ColocarTwips(busqueda_, 480, 1350, 3120, 630);

    lista_ = new QListWidget(this);
    lista_->setAccessibleName(QStringLiteral("Términos"));
    lista_->setFont(QFont(sans, 9));
    // A long term wraps onto a second line instead of being cut short.
    lista_->setWordWrap(true);
    lista_->setTextElideMode(Qt::ElideNone);
    ColocarTwips(lista_, 480, 2130, 3120, 3810);

    panelTermino_ =
        Rotulo(this, QString(), QFont(sans, 11, QFont::Bold), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    panelTermino_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panelTermino_->setMargin(Pixeles(90));
    QPalette panel = panelTermino_->palette();
    panel.setColor(QPalette::Window, Marino);
    panelTermino_->setPalette(panel);
    panelTermino_->setAutoFillBackground(true);
    ColocarTwips(panelTermino_, 3960, 1050, 5160, 660);

    definicion_ = CajaTexto(this, QFont(sans, 10));
    definicion_->setReadOnly(true);
    definicion_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette papel = definicion_->palette();
    papel.setColor(QPalette::Base, Papel);
    definicion_->setPalette(papel);
    definicion_->document()->setDocumentMargin(Pixeles(120));
    ColocarTwips(definicion_, 3960, 1830, 5160, 4110);

    ColocarTwips(
        Rotulo(this, QStringLiteral("Escriba el término a buscar en el recuadro o selecciónelo de la lista."),
               QFont(sans, 9, QFont::Normal, true), Marino, Qt::AlignLeft | Qt::AlignVCenter),
        480, 6240, 6900, 360);
    salir_ = new QPushButton(QStringLiteral("&Salir"), this);
    salir_->setFont(QFont(sans, 9, QFont::Bold));
    ColocarTwips(salir_, 7680, 6180, 1440, 450);
}

void Glosario::CargarLista() {
    RegistroGlosario registro;
    for (int r = 1; r <= fichero_.NumTerminos(); ++r)
        if (fichero_.Leer(r, registro)) {
            lista_->addItem(TextoSinBlancos(registro.Termino));
            // The tooltip repeats the term's full text.
            lista_->item(lista_->count() - 1)->setToolTip(lista_->item(lista_->count() - 1)->text());
        }
}

void Glosario::MostrarTermino(int fila) {
    RegistroGlosario registro;
    // A row of −1, meaning no current item, shows nothing. Row r reads record r + 1.
    if (fila < 0 || !fichero_.Leer(fila + 1, registro)) return;
    panelTermino_->setText(lista_->item(fila)->text());
    definicion_->setPlainText(TextoSinBlancos(registro.Definicion));
}

void Glosario::Buscar() {
    // Empty text selects record 1: every beginning of length 0 equals the key, so BuscarTermino
    // walks back to the first record.
    const int r = BuscarTermino(fichero_, busqueda_->toPlainText().toStdString());
    // Zero means the file has no records, and the list is left untouched.
    if (r == 0) return;
    lista_->setCurrentRow(r - 1);
    // The found term heads the list, with the terms that follow it in view.
    lista_->scrollToItem(lista_->currentItem(), QAbstractItemView::PositionAtTop);
}

// Typing on the list starts a new search with that character.
void Glosario::EmpezarBusqueda(const QString& caracter) {
    // Focus moves first so the following keys land in the search box. setPlainText fires
    // textChanged, which runs Buscar, and the cursor goes to the end so the next character is
    // appended.
    busqueda_->setFocus();
    busqueda_->setPlainText(caracter);
    busqueda_->moveCursor(QTextCursor::End);
}

bool Glosario::eventFilter(QObject* objeto, QEvent* evento) {
    // The read-only definition passes focus straight back to the search box. The event itself
    // still goes through.
    if (objeto == definicion_ && evento->type() == QEvent::FocusIn) {
        busqueda_->setFocus();
        return false;
    }
    if (evento->type() != QEvent::KeyPress) return false;
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Enter in the search box is consumed and moves focus to the list, instead of adding a line to
    // the box.
    if (objeto == busqueda_ && (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)) {
        lista_->setFocus();
        return true;
    }
    // A printable key on the list is consumed and restarts the search with that character,
    // replacing the list's own keyboard search.
    if (objeto == lista_ && EsCaracter(tecla->text())) {
        EmpezarBusqueda(tecla->text());
        return true;
    }
    return false;
}

void AbrirGlosario() {
    // QPointer becomes null when the window is deleted on close.
    static QPointer<QWidget> abierta;
    MostrarUnica(abierta, [] { return new Glosario; });
}
