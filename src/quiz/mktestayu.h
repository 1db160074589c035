#pragma once
#include <QWidget>

class QTextBrowser;

// The review questions' help viewer: "mktest.hlp" (HTML) in a browsing text, closed by
// "Cerrar ayuda" or Esc.
class MKTESTAYU : public QWidget {
    Q_OBJECT
public:
    explicit MKTESTAYU(QWidget* padre);

    QTextBrowser* Texto() const { return texto_; }

private:
    QTextBrowser* texto_;
};

// Shows the help viewer over `ventana`, or brings the open one to the front.
MKTESTAYU* MostrarAyudaPreguntas(QWidget* ventana);
