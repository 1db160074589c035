#pragma once
#include <QWidget>

#include "shell/tabla_texto.h"

class QPlainTextEdit;
class QPushButton;

// The results window: shows a plain-text report composed by its caller and sends it to the
// clipboard, the printer or a text file. The text stays editable.
class Impres : public QWidget {
    Q_OBJECT
public:
    // Shows the window, maximised (the loaded one if it is open already).
    static Impres* Mostrar();

    // The report, with CR LF line breaks; it forgets the table of the previous report.
    void FijarTexto(const QString& texto);
    QString Texto() const;
    // The report's table, set after the text by a caller that has one: "&Fichero" then also saves it as CSV
    // (a name ending in ".csv"), while any other name still gets the text.
    void FijarTabla(const FilasTabla& filas);
    // Point size of the report area (Courier New 9 unless the caller sets another).
    void FijarTamanoLetra(int puntos);

    QPlainTextEdit* Text1() const { return text1_; }
    QPushButton* BotonPortapapeles() const { return portapapeles_; }
    QPushButton* BotonImpresora() const { return impresora_; }
    QPushButton* BotonFichero() const { return fichero_; }
    QPushButton* BotonCancelar() const { return cancelar_; }

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    Impres();
    void EnviarAlPortapapeles();
    void Imprimir();
    void Guardar();

    QPlainTextEdit* text1_;
    QWidget* franja_;
    QPushButton *portapapeles_, *impresora_, *fichero_, *cancelar_;
    FilasTabla tabla_;
};
