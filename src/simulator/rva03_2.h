#pragma once
#include <QLineEdit>
#include <QWidget>

#include "simulator/estado_simulacion.h"

class GuardaCambios;
class QLabel;
class QPushButton;
class QRadioButton;
class Spin;

// The decisions window: the eight decisions of "Mi empresa" for the next period.
class RVA03_2 : public QWidget {
    Q_OBJECT
public:
    // Opens the window for the next period: a new simulation when the start window `inicio` has
    // its new option selected, otherwise the continuation of the file. Null (after a message over
    // `padre`) when the file cannot be continued.
    static RVA03_2* Abrir(QWidget* padre);

    const EstadoSimulacion& Estado() const { return e_; }
    QLabel* Label9() const { return label9_; }
    QRadioButton* OpcionSi() const { return si_; }
    QRadioButton* OpcionNo() const { return no_; }
    QLabel* Label7() const { return label7_; }
    QLabel* Anterior(int fila, int modelo) const { return anterior_[fila][modelo]; }
    QLabel* Label12(int i) const { return label12_[i]; }
    Spin* UD1() const { return ud1_; }
    Spin* UD2() const { return ud2_; }
    QLineEdit* Text1(int i) const { return text1_[i]; }
    QLabel* Label11(int i) const { return label11_[i]; }
    QLineEdit* Text2(int i) const { return text2_[i]; }
    QLineEdit* Text3() const { return text3_; }
    QLabel* Label13() const { return label13_; }
    QPushButton* BotonContinuar() const { return continuar_; }
    QPushButton* BotonAyuda() const { return ayuda_; }
    QPushButton* BotonSalir() const { return salir_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit RVA03_2(const EstadoSimulacion& e);
    void Construir();
    void PanelIndice();
    void PanelAnterior();
    void PanelPuntosVenta();
    void PanelCompras();
    void PanelPublicidad();
    void LlenarAnterior();
    void ComprarPrevision();
    void CambioCompras();
    void CambioCierres(int valor);
    bool Continuar();
    std::string Tecleado() const;
    int P() const { return e_.Periodo; }

    EstadoSimulacion e_;
    QLabel* label9_;
    QRadioButton *si_, *no_;
    QLabel* label7_;
    QLabel* anterior_[3][2];
    QLabel* label12_[3];
    Spin *ud1_, *ud2_;
    QLineEdit* text1_[2];
    QLabel* label11_[2];
    QLineEdit* text2_[2];
    QLineEdit* text3_;
    QLabel* label13_;
    QPushButton *continuar_, *ayuda_, *salir_;
    GuardaCambios* guarda_;
};
