#pragma once
#include <QWidget>

#include "simulator/estado_simulacion.h"
#include "simulator/grafica_evolucion.h"

class Lienzo;
class QComboBox;
class QPushButton;
class Rejilla;

// "Evolución": the simulation over the quarters played. A chart the student picks (market share,
// profit, prices, sales and stocks, points of sale, market index) and, for the company chosen,
// the scorecard of every quarter beside its efficiency index. Both can be exported.
class Evolucion : public QWidget {
    Q_OBJECT
public:
    Evolucion(const EstadoSimulacion& e, QWidget* padre);

    QComboBox* Graficas() const { return graficas_; }
    QComboBox* Empresas() const { return empresas_; }
    Lienzo* Grafica() const { return grafica_; }
    Rejilla* Cuadro() const { return cuadro_; }
    QPushButton* BotonCerrar() const { return cerrar_; }

private:
    void Dibujar();
    void LlenarCuadro();

    EstadoSimulacion e_;
    QComboBox *graficas_, *empresas_;
    Lienzo* grafica_;
    Rejilla* cuadro_;
    QPushButton* cerrar_;
};
