#pragma once
#include <QWidget>
#include <array>

#include "breakeven/punto_muerto.h"

class Lienzo;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class Rejilla;
class Spin;

// The break-even window: three inputs, the break-even quantity, its table and graph, and the
// sensitivity frame that varies the inputs by percentages.
class PUNTOMUE : public QWidget {
    Q_OBJECT
public:
    explicit PUNTOMUE(QWidget* padre = nullptr);

    // Controls, as the user sees them.
    QLineEdit* Text1(int k) const { return text1_[size_t(k)]; }
    QLabel* Label2() const { return label2_; }
    QPushButton* BotonCalcular() const { return calcular_; }
    QPushButton* BotonSensibilidad() const { return sensibilidad_; }
    Lienzo* Picture1() const { return picture1_; }
    Rejilla* Grid1() const { return grid1_; }
    QPushButton* BotonAyuda() const { return ayuda_; }
    QPushButton* BotonImprimir() const { return imprimir_; }
    QPushButton* BotonSalir() const { return salir_; }
    QGroupBox* MarcoSensibilidad() const { return marcoSensibilidad_; }
    Spin* UD(int k) const { return spins_[size_t(k)]; }
    QProgressBar* Indicador(int k, bool aumento) const { return indicadores_[size_t(k)][aumento]; }
    QLineEdit* Simulado(int k) const { return simulados_[size_t(k)]; }
    QPushButton* BotonCerrar() const { return cerrar_; }

    // Draws the graph from the current points.
    void Grafica();

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    QGroupBox* CrearMarcoEntrada();
    QGroupBox* CrearMarcoPuntoMuerto();
    QGroupBox* CrearMarcoSensibilidad();
    QGroupBox* CrearSubmarco(QWidget* padre, Magnitud m, const QString& titulo);
    void CrearTabla();

    void Calcular();
    void AbrirSensibilidad();
    void CambioPorcentaje(Magnitud m, int valor);
    void CerrarSensibilidad();
    // Shows the model's state after a verb, then its messages.
    void Mostrar(const std::vector<Aviso>& avisos);
    void Pintar(const DibujoPM& dibujo);

    PuntoMuerto pm_;
    int calculosMostrados_ = 0;
    bool sincronizando_ = false;

    std::array<QLineEdit*, 3> text1_{};
    QLabel* label2_;
    QPushButton *calcular_, *sensibilidad_, *ayuda_, *imprimir_, *salir_, *cerrar_;
    Lienzo* picture1_;
    Rejilla* grid1_;
    QGroupBox* marcoSensibilidad_;
    std::array<Spin*, 3> spins_{};
    std::array<std::array<QProgressBar*, 2>, 3> indicadores_{};
    std::array<QLineEdit*, 3> simulados_{};
    std::array<QWidget*, 3> cubiertos_{};  // behind the sensitivity frame while it is open
};

// Opens the exercise from the main menu (entry 6), or brings back its open window.
void AbrirPuntomue();
