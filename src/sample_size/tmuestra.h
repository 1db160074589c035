#pragma once
#include <QWidget>
#include <array>
#include <initializer_list>

#include "sample_size/calculadora_muestra.h"

class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

// The sampling error and sample size calculator: every quantity is set with a scroll bar and the
// window shows at once the other quantity of the same frame.
class Tmuestra : public QWidget {
    Q_OBJECT
public:
    explicit Tmuestra(QWidget* padre = nullptr);

    QScrollBar* VScroll1() const { return Barras[size_t(Barra::VScroll1)]; }
    QScrollBar* HScroll1(int i) const {
        return Barras[size_t(i == 0 ? Barra::HScroll1Error : Barra::HScroll1Muestra)];
    }
    QScrollBar* HScroll3() const { return Barras[size_t(Barra::HScroll3)]; }
    QScrollBar* HScroll2(int i) const {
        return Barras[size_t(i == 0 ? Barra::HScroll2Error : Barra::HScroll2Muestra)];
    }
    // 0: "95,5%", 1: "99,7%".
    QRadioButton* Option1(int i) const { return Opciones[size_t(i)]; }
    QPushButton* Salir() const { return BotonSalir; }
    QLineEdit* CajaP() const { return Caja.P; }
    QLineEdit* CajaQ() const { return Caja.Q; }
    QLineEdit* CajaErrorInfinito() const { return Caja.ErrorInfinito; }
    QLineEdit* CajaMuestraInfinita() const { return Caja.MuestraInfinita; }
    QLineEdit* CajaPoblacion() const { return Caja.Poblacion; }
    QLineEdit* CajaErrorFinito() const { return Caja.ErrorFinito; }
    QLineEdit* CajaMuestraFinita() const { return Caja.MuestraFinita; }

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QWidget* CrearProporciones();
    QWidget* CrearConfianza();
    struct FilaBarra {
        const char* Texto;
        QLineEdit* Valor;
        Barra Control;
    };
    QWidget* CrearMarco(const QString& titulo, std::initializer_list<FilaBarra> filas);
    QScrollBar* CrearBarra(Barra barra, Qt::Orientation orientacion);
    QLineEdit* CrearCaja();
    void Mostrar();

    CalculadoraMuestra Calculadora;
    std::array<QScrollBar*, 6> Barras{};
    std::array<QRadioButton*, 2> Opciones{};
    struct {
        QLineEdit *P, *Q, *ErrorInfinito, *MuestraInfinita, *Poblacion, *ErrorFinito, *MuestraFinita;
    } Caja{};
    QPushButton* BotonSalir = nullptr;
};

// The main menu's entry 3: opens the calculator, modal, over the menu.
void AbrirTmuestra(QWidget* menu);
// Unloads the calculator if it is open (the menu's "Salir").
void DescargarTmuestra();
