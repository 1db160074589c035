#pragma once
#include <QWidget>
#include <array>
#include <functional>

#include "tabulation/base_tabulacion.h"
#include "tabulation/tabular.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class Rejilla;

// The third tab of TABULA: two lists to choose the row and the column question, the cross table
// `Grid2` and its buttons.
class PanelTabulacion : public QWidget {
    Q_OBJECT
public:
    // `base` hands over the window's database as it stands (answers included).
    PanelTabulacion(QWidget* padre, std::function<BaseTabulacion()> base);

    // Empties both lists and fills them with the question texts (any choice is lost).
    void RellenarListas(const BaseTabulacion& base);
    // Back to the choosing state with both lists empty.
    void Reiniciar();
    void LimpiarTabla();

    QListWidget* List1(int i) const { return listas_[size_t(i)]; }
    Rejilla* Grid2() const { return grid2_; }
    QLabel* EtiquetaFila() const { return etiquetaFila_; }
    QLabel* EtiquetaColumna() const { return etiquetaColumna_; }
    QLabel* Indicacion() const { return indicacion_; }
    QPushButton* BotonTabular() const { return tabular_; }
    QPushButton* BotonCambiar() const { return cambiar_; }
    QPushButton* BotonImprimir() const { return imprimir_; }
    // What the percentage cells are a share of: column, row or grand total (in this order).
    QComboBox* Porcentajes() const { return porcentajes_; }
    // The χ² test, the cells with few expected cases and the cases left out, below the table.
    QLabel* Estadisticos() const { return estadisticos_; }
    bool TablaMostrada() const { return tablaMostrada_; }

private:
    void PulsarTabular();
    void Tabular();
    void MostrarTabla(const BaseTabulacion& base, int fila, int columna);
    void EscribirCeldas();
    void ColocarEstadisticos();
    void MostrarEleccion(bool eligiendo);
    void VolverALasListas();
    void CambiarFilaColumna();
    void ImprimirTabla();
    int Elegida(int lista) const;

    std::function<BaseTabulacion()> base_;
    std::array<QListWidget*, 2> listas_{};
    std::array<QWidget*, 2> marcos_{};
    QLabel *indicacion_, *etiquetaFila_, *etiquetaColumna_, *etiquetaPorcentajes_, *estadisticos_;
    Rejilla* grid2_;
    QPushButton *tabular_, *cambiar_, *imprimir_;
    QComboBox* porcentajes_;
    // The table as it was counted, kept so that the percentages can be shown on another base.
    BaseTabulacion baseTabla_;
    TablaCruzada tabla_;
    bool tablaMostrada_ = false;
    int variableFila_ = 0, variableColumna_ = 0;
    std::string preguntaFila_, preguntaColumna_;
};
