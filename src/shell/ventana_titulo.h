#pragma once
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QStringList>
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

class QPushButton;
class QRadioButton;

// A text of a title window: what it says, its font and colour, and its box in twips.
struct TextoTitulo {
    QString Texto;
    QFont Fuente;
    QColor Color;
    int X, Y, Ancho, Alto;
};

// A square picture of a title window, placed in twips.
struct DibujoTitulo {
    QPixmap Dibujo;
    int X, Y, Lado;
};

// The frame between the pictures, in twips: a titled group of options one under another that the
// window builds, or a frame the exercise built (Propio), which the window adopts.
struct MarcoTitulo {
    int X, Y, Ancho, Alto;
    QString Titulo{};
    QStringList Opciones{};
    int AnchoOpcion = 0;
    int Marcada = -1;  // the option chosen at first, if any
    QWidget* Propio = nullptr;
};

// One of the window's three buttons, with its text and box in twips.
enum class AccionTitulo { Continuar, Ayuda, Salir };
struct BotonTitulo {
    AccionTitulo Accion;
    QString Texto;
    int X, Y, Ancho, Alto;
};

// Everything that tells one exercise's title window from another's.
struct DisenoTitulo {
    QString Caption;
    int Ancho, Alto;                 // in twips
    bool PantallaCompleta = false;   // scaled to the whole screen; otherwise of fixed size
    QColor Fondo{};                  // a plain background under white texts, or if invalid...
    std::array<int, 3> Degradado{};  // ...the gradient of these red, green and blue factors
    std::vector<TextoTitulo> Textos;
    std::vector<DibujoTitulo> Dibujos;
    MarcoTitulo Marco;
    std::array<BotonTitulo, 3> Botones;  // in Tab order, after the frame's controls
    bool FocoEnContinuar = false;        // otherwise the chosen option or the frame's first control
    std::function<void(QWidget*)> Ayuda;
};

// An exercise's title window: caption, title texts and pictures, the options frame, and the
// "Ayuda", "Salir" and "CONTINUAR" buttons. It cannot be moved; Enter presses CONTINUAR and Esc
// "Salir", which goes back to the menu. CONTINUAR asks the exercise to go on and closes the
// window once it has.
class VentanaTitulo : public QWidget {
    Q_OBJECT
public:
    QRadioButton* Option1(int i) const { return option1_[size_t(i)]; }
    QPushButton* BotonContinuar() const { return continuar_; }
    QPushButton* BotonAyuda() const { return ayuda_; }
    QPushButton* BotonSalir() const { return salir_; }

protected:
    explicit VentanaTitulo(const DisenoTitulo& diseno);
    // Opens what follows the title; false when it could not (the window then stays).
    virtual bool Continuar() = 0;
    void changeEvent(QEvent* evento) override;

private:
    QWidget* CrearMarco(const MarcoTitulo& m);
    void CrearBotones(const DisenoTitulo& diseno);

    std::array<int, 3> degradado_;
    bool conDegradado_;
    std::vector<QRadioButton*> option1_;
    QPushButton *continuar_ = nullptr, *ayuda_ = nullptr, *salir_ = nullptr;
};
