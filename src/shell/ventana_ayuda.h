#pragma once
#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The module help window: one read-only text under a caption, on a dark green background,
// closed by "Cerrar ayuda" or Esc.
class VentanaAyuda : public QWidget {
    Q_OBJECT
public:
    VentanaAyuda(QWidget* padre, const QString& titulo, const QString& texto);

    QPlainTextEdit* Text1() const { return text1_; }
    QPushButton* BotonCerrar() const { return cerrar_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    QPlainTextEdit* text1_;
    QPushButton* cerrar_;
};

// Shows the help window with this caption for an exercise window, modeless and centred; if it
// is already open it is only brought to the front. Paragraphs of `texto` end with CR LF CR LF.
VentanaAyuda* MostrarAyuda(QWidget* ejercicio, const QString& titulo, const QString& texto);
