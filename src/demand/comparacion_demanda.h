#pragma once
#include <QWidget>
#include <vector>

#include "demand/comparacion_modelos.h"

class QPushButton;
class QTableWidget;

// The eight demand models side by side on the demand window's observations, best fit first.
// Choosing a row (Enter, double click or "&Ver modelo") shows that model in the demand window.
class ComparacionDemanda : public QWidget {
    Q_OBJECT
public:
    ComparacionDemanda(QWidget* padre, const std::vector<ComparacionModelo>& lista);

    QTableWidget* Tabla() const { return tabla_; }
    QPushButton* BotonVer() const { return ver_; }
    QPushButton* BotonCerrar() const { return cerrar_; }

signals:
    void ModeloElegido(int modelo);

private:
    void Ver();

    std::vector<ComparacionModelo> lista_;
    QTableWidget* tabla_;
    QPushButton *ver_, *cerrar_;
};
