#pragma once
#include <QWidget>
#include <array>

#include "tabulation/base_tabulacion.h"

class GuardaCambios;
class PanelTabulacion;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollBar;
class QTabWidget;
class Rejilla;
class Spin;

// The cross-tabulation window: questionnaire design, data entry and the ".tab" database on the
// first two tabs, the cross table on the third.
class TABULA : public QWidget {
    Q_OBJECT
public:
    TABULA();

    // The database as the window holds it: the questionnaire and the answers of the data grid.
    BaseTabulacion Base() const;

    QTabWidget* TabStrip1() const { return tabStrip1_; }
    QScrollBar* HScroll1() const { return hScroll1_; }
    QLabel* EtiquetaNumVariables() const { return numVariables_; }
    QLabel* EtiquetaPregunta() const { return etiquetaPregunta_; }
    QPlainTextEdit* TextoPregunta() const { return text1_; }
    QLineEdit* Text2(int k) const { return text2_[size_t(k - 1)]; }  // answer boxes 1..9
    QLabel* Codigo(int k) const { return codigos_[size_t(k - 1)]; }
    QLabel* EtiquetaRespuestas() const { return numRespuestas_; }
    QPushButton* BotonAnterior() const { return anterior_; }
    QPushButton* BotonSiguiente() const { return siguiente_; }
    QPushButton* BotonMenos() const { return menos_; }
    QPushButton* BotonMas() const { return mas_; }
    Rejilla* VsFlexGrid1() const { return vsFlexGrid1_; }
    Spin* UpDown1() const { return upDown1_; }
    QLabel* EtiquetaNumCasos() const { return numCasos_; }
    PanelTabulacion* Panel() const { return panel_; }
    QPushButton* BotonNueva() const { return nueva_; }
    QPushButton* BotonAbrir() const { return abrir_; }
    QPushButton* BotonGuardar() const { return guardar_; }
    QPushButton* BotonAyuda() const { return ayuda_; }
    QPushButton* BotonSalir() const { return salir_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    QWidget* CrearDiseno();
    QGroupBox* CrearRespuestas();
    QWidget* CrearDatos();
    void CrearBaseDeDatos();
    void FormatearRejilla();

    void CambioPestana(int pestana);
    void CambioNumVariables(int n);
    void Navegar(int paso);
    void MostrarPregunta();
    void CambioRespuestas(int paso);
    void CambioCasos(int n);
    void EmpezarEdicion(int fila, int col);
    int FiltrarTecla(int fila, int col, int codigo);
    void IntroEnCelda(int fila, int col);
    void FinEdicion(int fila, int col);

    void Nueva();
    void Abrir();
    void Cargar(const BaseTabulacion& leida);
    bool Guardar();

    BaseTabulacion base_;  // questionnaire and counts; the answers live in the data grid
    int preguntaActual_ = 1;
    int casosAntes_ = 0;

    QTabWidget* tabStrip1_;
    QScrollBar* hScroll1_;
    QLabel *numVariables_, *etiquetaPregunta_, *numRespuestas_, *numCasos_;
    QPlainTextEdit* text1_;
    std::array<QLineEdit*, MaxRespuestas> text2_{};
    std::array<QLabel*, MaxRespuestas> codigos_{};
    QPushButton *anterior_, *siguiente_, *menos_, *mas_;
    Rejilla* vsFlexGrid1_ = nullptr;  // the event filter runs before the grid is made
    Spin* upDown1_;
    PanelTabulacion* panel_;
    QPushButton *nueva_, *abrir_, *guardar_, *ayuda_, *salir_;
    GuardaCambios* guarda_;
};

// Menu entry "TABULACIÓN DE DATOS": shows the window (the open one if there is one).
void AbrirTabula();
