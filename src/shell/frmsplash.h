#pragma once
#include <QWidget>

class Etiqueta;
class QLabel;
class QPushButton;

// The start-up window: three options (review questions, exercises, glossary) and the exit button.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();

    QPushButton* Opcion(int i) const { return opciones_[i]; }
    QPushButton* BotonSalida() const { return salida_; }
    Etiqueta* PanelSalida() const { return panelSalida_; }

signals:
    // The user ended the program: the exit button, its picture panel, Enter or Esc.
    void Salida();

protected:
    void changeEvent(QEvent* evento) override;

private:
    void Reactivar();

    QPushButton* opciones_[3];
    QPushButton* salida_;
    Etiqueta* panelSalida_;
};
