#pragma once
#include <QWidget>
#include <vector>

#include "segmentation/segmentacion.h"

class QCheckBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class Rejilla;

// The work window of the segmentation exercise: eight category lists laid over the profile grid;
// every selection change recounts the segment and fills its columns.
class Segmentar : public QWidget {
    Q_OBJECT
public:
    // `titulo` is the title screen that stays behind it; `muestra` the sample just read.
    Segmentar(QWidget* titulo, Muestra muestra);

    Rejilla* Grid() const { return rejilla_; }
    QListWidget* Lista(int variable) const { return listas_[variable - 1]; }  // variable 1..8
    QLabel* TotalMuestra() const { return totalMuestra_; }
    QLabel* TotalSegmento() const { return totalSegmento_; }
    QLabel* Aviso() const { return aviso_; }
    QPushButton* BotonAyuda() const { return ayuda_; }
    QPushButton* BotonImprimir() const { return imprimir_; }
    QPushButton* BotonSalir() const { return salir_; }
    // Shows the index column (segment % ÷ sample % × 100) as the last column of the grid.
    QCheckBox* CasillaIndice() const { return indice_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CrearPresentacion();
    void CrearRejilla();
    void CrearListas();
    void CrearTotales();
    void LlenarMuestra();
    // The recount (the system's Segmentar), run after every selection change.
    void Recontar();
    void MostrarIndice(bool mostrar);
    void EscribirIndice(const std::vector<FilaPerfil>& filas);
    void Salir();

    Muestra muestra_;
    QWidget* titulo_;
    Rejilla* rejilla_;
    QListWidget* listas_[NumVariablesMuestra];
    QLabel *totalMuestra_, *totalSegmento_, *aviso_;
    QPushButton *ayuda_, *imprimir_, *exportar_, *salir_;
    QCheckBox* indice_;
    std::vector<QFrame*> separadores_;
    std::vector<FilaPerfil> perfil_;  // of the last recount
};

// Reads SEG.DAT beside the program and opens the work window in front of the title screen; a
// missing or malformed file is reported, and the exercise hands back to the menu.
void AbrirSegmentar(QWidget* titulo);
// Brings the open work window, if any, back to the front.
void MostrarSegmentarAbierta();
