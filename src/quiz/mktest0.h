#pragma once
#include <QMainWindow>
#include <QPointer>

class QAction;
class QCheckBox;
class QListWidget;
class Mktest;
class Reproductor;

// The sound switch "MUS.DAT": 1 means sounds on; a missing or unreadable file reads as 0.
int LeerMusica();
void EscribirMusica(int valor);

// The chapter window: the list of the 22 chapters, the "Sonido" switch and the help.
class Mktest0 : public QMainWindow {
    Q_OBJECT
public:
    Mktest0();

    QListWidget* Lista() const { return lista_; }
    QCheckBox* Sonido() const { return sonido_; }
    QAction* Salir() const { return salir_; }
    QAction* Incorporar() const { return incorporar_; }
    QAction* Suprimir() const { return suprimir_; }
    QAction* Ayuda() const { return ayuda_; }

    // `Musica`, shared by the review-question windows.
    int Musica() const { return musica_; }
    // Takes the value read from "MUS.DAT" and ticks the box to match, without rewriting the file.
    void FijarMusica(int valor);
    // The selected item's chapter number (its first two characters) and title (from the fourth).
    int NumeroCapitulo() const;
    QString TituloCapitulo() const;
    // The window the user is working in: this one, or the open question window or its grade.
    QWidget* VentanaDelante();

signals:
    // The user leaves the review questions: the title window says goodbye.
    void Despedida();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void AbrirCapitulo();
    void CambiarSonido();
    void Adios();

    QListWidget* lista_;
    QCheckBox* sonido_;
    QAction *salir_, *incorporar_, *suprimir_, *ayuda_;
    Reproductor* reproductor_;
    QPointer<Mktest> preguntas_;
    int musica_ = 0;
};
