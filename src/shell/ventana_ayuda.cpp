/*
 * Builds the modeless help window and keeps at most one open per caption. The constructor fills a
 * read-only wrapped text, adds a centred "Cerrar ayuda" button and sets a dark green background.
 * The window deletes itself when closed. resizeEvent places both controls relative to the current
 * size. MostrarAyuda reuses a window that is still alive and otherwise builds a new one.
 */
#include "shell/ventana_ayuda.h"

#include <QHash>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>

#include "shell/moduej.h"

VentanaAyuda::VentanaAyuda(QWidget* padre, const QString& titulo, const QString& texto)
    : QWidget(padre, Qt::Window),
      text1_(new QPlainTextEdit(this)),
      cerrar_(new QPushButton(QStringLiteral("Cerrar ayuda"), this)) {
    setWindowTitle(titulo);
    setAttribute(Qt::WA_DeleteOnClose);
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, QColor(0, 64, 0));
    setPalette(fondo);
    setAutoFillBackground(true);

    text1_->setFont(QFont(QStringLiteral("Arial"), 12));
    text1_->setReadOnly(true);
    text1_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setPlainText(QString(texto).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    cerrar_->resize(Pixeles(1695), Pixeles(375));
    connect(cerrar_, &QPushButton::clicked, this, &QWidget::close);
    TeclasVentana(this, nullptr, cerrar_);

    setMinimumSize(Pixeles(3000), Pixeles(3000));
    resize(Pixeles(8600), Pixeles(5505));
}

void VentanaAyuda::resizeEvent(QResizeEvent*) {
    // The window manager may make the window smaller than its minimum: it is set back.
    if (const QSize minimo = size().expandedTo(minimumSize()); minimo != size()) return resize(minimo);
    // The text keeps a margin of Pixeles(300) at the left and top and leaves room below for the
    // button. The button sits Pixeles(750) above the bottom edge, centred across the width.
    text1_->setGeometry(Pixeles(300), Pixeles(300), width() - Pixeles(660), height() - Pixeles(1200));
    cerrar_->move((width() - cerrar_->width()) / 2, height() - Pixeles(750));
}

VentanaAyuda* MostrarAyuda(QWidget* ejercicio, const QString& titulo, const QString& texto) {
    static QHash<QString, QPointer<VentanaAyuda>> abiertas;
    // A new caption gets a null QPointer from operator[]. A window deleted on close also turns its
    // QPointer null, so the next call rebuilds it. A second call with the same caption but another
    // text shows the first text.
    QPointer<VentanaAyuda>& ventana = abiertas[titulo];
    if (!ventana) {
        // Its parent is the exercise window, so the help window goes away with it.
        ventana = new VentanaAyuda(ejercicio, titulo, texto);
        CentrarFormulario(ventana);
    }
    ventana->show();
    ventana->raise();
    ventana->activateWindow();
    return ventana;
}
