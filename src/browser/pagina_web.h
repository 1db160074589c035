#pragma once
#include <QWebEnginePage>

// The browser's page: the engine's page with the dialogs a page's scripts open (alert, confirm,
// prompt) captioned in Spanish; an alert goes through the program's message box.
class PaginaWeb : public QWebEnginePage {
public:
    explicit PaginaWeb(QObject* padre) : QWebEnginePage(padre) {}

protected:
    void javaScriptAlert(const QUrl& origen, const QString& mensaje) override;
    bool javaScriptConfirm(const QUrl& origen, const QString& mensaje) override;
    bool javaScriptPrompt(const QUrl& origen, const QString& mensaje, const QString& propuesta,
                          QString* respuesta) override;

private:
    QWidget* Ventana() const;
};
