/*
 * Shows the review questions' help as HTML read from mktest.hlp, or a plain message when the file
 * cannot be opened; MostrarAyudaPreguntas keeps at most one viewer open.
 */
#include "quiz/mktestayu.h"

#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "shell/moduej.h"
#include "shell/rutas.h"

MKTESTAYU::MKTESTAYU(QWidget* padre) : QWidget(padre, Qt::Window), texto_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("AYUDA: PREGUNTAS DE REVISIÓN"));
    setAttribute(Qt::WA_DeleteOnClose);
    texto_->setFont(QFont(QStringLiteral("Arial"), 11));
    texto_->setOpenLinks(true);
    QFile fichero(RutaDatos(QStringLiteral("mktest.hlp")));
    // The file's bytes are decoded as UTF-8 before being set as HTML.
    if (fichero.open(QIODevice::ReadOnly))
        texto_->setHtml(QString::fromUtf8(fichero.readAll()));
    else
        texto_->setPlainText(QStringLiteral("No se encuentra el fichero de ayuda mktest.hlp"));

    auto* cerrar = new QPushButton(QStringLiteral("Cerrar ayuda"), this);
    connect(cerrar, &QPushButton::clicked, this, &QWidget::close);
    TeclasVentana(this, nullptr, cerrar);
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(texto_);
    capas->addWidget(cerrar, 0, Qt::AlignHCenter);
    resize(Pixeles(8600), Pixeles(6600));
}

MKTESTAYU* MostrarAyudaPreguntas(QWidget* ventana) {
    // The QPointer becomes null when the closed viewer deletes itself; until then every call
    // reuses it, keeping the parent given at the first call.
    static QPointer<MKTESTAYU> abierta;
    if (!abierta) {
        abierta = new MKTESTAYU(ventana);
        CentrarFormulario(abierta);
    }
    abierta->show();
    abierta->raise();
    abierta->activateWindow();
    return abierta;
}
