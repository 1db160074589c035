/*
 * Builds the results window: a non-wrapping monospace text area sits above a bottom strip of four
 * buttons, and the layout is redone on every resize. Mostrar keeps a single instance through a
 * QPointer. Because the window deletes itself on close, the pointer becomes null and the next call
 * builds a new window. The editor holds LF line breaks, and Texto gives them back as CR LF. The
 * clipboard gets the LF text and the printer gets one line per report line. The file gets either
 * the CP1252 text or, for a .csv name when a table was set, the table as CSV.
 */
#include "shell/impres.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "shell/cp1252.h"
#include "shell/dialogos.h"
#include "shell/inamovible.h"
#include "shell/moduej.h"
#include "shell/secuencial.h"

namespace {

constexpr int AltoFranja = 495;  // twips
const QString FiltroTexto = QStringLiteral("Texto (*.TXT)|*.TXT");
// Guardar offers this filter only when a table has been set, so the CSV choice appears only for
// reports that carry a table.
const QString FiltroTextoOTabla = QStringLiteral("Texto (*.TXT);;Tabla CSV (*.csv)|*.TXT;*.csv");
const QString Crlf = QStringLiteral("\r\n");

QFont LetraInforme(int puntos) {
    QFont fuente(QStringLiteral("Courier New"), puntos);
    fuente.setStyleHint(QFont::TypeWriter);
    return fuente;
}

}  // namespace

Impres* Impres::Mostrar() {
    static QPointer<Impres> cargado;
    if (!cargado) cargado = new Impres;
    // Filled to the screen's work area even where no window manager maximises it.
    cargado->setGeometry(QGuiApplication::primaryScreen()->availableGeometry());
    cargado->showMaximized();
    cargado->raise();
    cargado->activateWindow();
    return cargado;
}

Impres::Impres() : text1_(new QPlainTextEdit(this)), franja_(new QWidget(this)) {
    text1_->setAccessibleName(QStringLiteral("Resultados"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("IMPRESIÓN DE RESULTADOS"));
    Inamovible(this);
    text1_->setFont(LetraInforme(9));
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setTabChangesFocus(true);  // a tab character would go to the printer and the file
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    ColocarTwips(new QLabel(QStringLiteral("Enviar resultados a:"), franja_), 120, 90, 1800, 315);
    const auto boton = [this](const QString& texto, int izquierda) {
        auto* b = new QPushButton(texto, franja_);
        ColocarTwips(b, izquierda, 45, 1500, 405);
        return b;
    };
    portapapeles_ = boton(QStringLiteral("&Portapapeles"), 1980);
    impresora_ = boton(QStringLiteral("&Impresora"), 3600);
    fichero_ = boton(QStringLiteral("&Fichero"), 5220);
    cancelar_ = boton(QStringLiteral("&Cancelar"), 6840);
    connect(portapapeles_, &QPushButton::clicked, this, &Impres::EnviarAlPortapapeles);
    connect(impresora_, &QPushButton::clicked, this, &Impres::Imprimir);
    connect(fichero_, &QPushButton::clicked, this, &Impres::Guardar);
    connect(cancelar_, &QPushButton::clicked, this, &QWidget::close);
    TeclasVentana(this, nullptr, cancelar_);
    resize(Pixeles(9600), Pixeles(7200));
}

void Impres::FijarTexto(const QString& texto) {
    // Clearing the table here is why FijarTabla must come after FijarTexto; in the other order the
    // table would be lost. The editor stores "a\r\nb" as "a\nb".
    tabla_.clear();
    text1_->setPlainText(QString(texto).replace(Crlf, QStringLiteral("\n")));
}

// Reads the editor, so any edits the user made are included; "a\nb" comes back as "a\r\nb".
QString Impres::Texto() const { return text1_->toPlainText().replace(QLatin1Char('\n'), Crlf); }

void Impres::FijarTabla(const FilasTabla& filas) { tabla_ = filas; }

void Impres::FijarTamanoLetra(int puntos) { text1_->setFont(LetraInforme(puntos)); }

void Impres::resizeEvent(QResizeEvent*) {
    franja_->setGeometry(0, height() - Pixeles(AltoFranja), width(), Pixeles(AltoFranja));
    // The text area keeps a 120-twip margin on the left, right and top, and its height also loses
    // 390 twips beyond the strip, which leaves 270 twips above the strip. In a window too small
    // for that, the text area keeps its previous geometry.
    const int ancho = width() - Pixeles(240), alto = height() - Pixeles(AltoFranja) - Pixeles(390);
    if (ancho > 0 && alto > 0) text1_->setGeometry(Pixeles(120), Pixeles(120), ancho, alto);
}

void Impres::EnviarAlPortapapeles() {
    QClipboard* portapapeles = QGuiApplication::clipboard();
    portapapeles->clear();
    // The clipboard gets the editor's LF breaks, not the CR LF text that Texto returns.
    portapapeles->setText(text1_->toPlainText());
    MostrarMensaje(
        this,
        QStringLiteral(
            "Tabla transferida al portapapeles. Para recuperar su contenido sobre un cuadro de texto, "
            "pulse el botón derecho del ratón y selecciones 'Pegar'. Utilice tipo de letra Courier New, "
            "para conseguir que las columnas de la tabla estén alineadas."));
}

void Impres::Imprimir() {
    Documento documento(this, QPageLayout::Portrait);
    documento.Margenes(900, 700);
    // The report's own last line end ends its last line: it starts no empty line (nor page).
    QStringList textos = text1_->toPlainText().split(QLatin1Char('\n'));
    // "a\nb\n" splits into "a", "b", "" and the last empty piece is dropped; an empty report
    // splits into one empty string, which is kept because the size is 1.
    if (textos.size() > 1 && textos.last().isEmpty()) textos.removeLast();
    QList<std::pair<QString, QFont>> lineas;
    for (const QString& linea : textos) lineas.append({linea, LetraInforme(10)});
    documento.Lineas(lineas);
    documento.Fin();
}

void Impres::Guardar() {
    const QString ruta = PedirFicheroGuardar(this, tabla_.empty() ? FiltroTexto : FiltroTextoOTabla);
    if (ruta.isEmpty()) return;
    // The suffix check ignores case, so "X.CSV" also gets the table. Any other name, or any name
    // when no table was set, gets the text.
    if (!tabla_.empty() && ruta.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        GuardarFichero(this, ruta, TablaCsv(tabla_));
    else
        GuardarFichero(this, ruta, Utf8ACp1252((Texto() + Crlf).toStdString()));
}
