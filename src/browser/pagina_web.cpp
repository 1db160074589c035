/*
 * Shows the dialogs a page's scripts open over the window of the view that holds the page: each
 * handler asks Ventana for that window and puts the page's address in the caption.
 */
#include "browser/pagina_web.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QWidget>

#include "shell/dialogos.h"

QWidget* PaginaWeb::Ventana() const {
    // Without a widget parent the dialogs open with no parent window.
    auto* vista = qobject_cast<QWidget*>(parent());
    return vista ? vista->window() : nullptr;
}

void PaginaWeb::javaScriptAlert(const QUrl& origen, const QString& mensaje) {
    MostrarMensaje(Ventana(), mensaje, QStringLiteral("Alerta de JavaScript - %1").arg(origen.toString()));
}

bool PaginaWeb::javaScriptConfirm(const QUrl& origen, const QString& mensaje) {
    return QMessageBox::question(Ventana(),
                                 QStringLiteral("Confirmación de JavaScript - %1").arg(origen.toString()),
                                 mensaje, QMessageBox::Ok | QMessageBox::Cancel) == QMessageBox::Ok;
}

bool PaginaWeb::javaScriptPrompt(const QUrl& origen, const QString& mensaje, const QString& propuesta,
                                 QString* respuesta) {
    // Stays false if the user cancels, which the script receives as a refused prompt.
    bool aceptado = false;
    *respuesta =
        QInputDialog::getText(Ventana(), QStringLiteral("Pregunta de JavaScript - %1").arg(origen.toString()),
                              mensaje, QLineEdit::Normal, propuesta, &aceptado);
    return aceptado;
}
