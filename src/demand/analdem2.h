/*
 * Declares the demand work window, whose accessors hand out its controls and its state flags for
 * use from outside. The private part holds the builders of each frame, the handlers tied to them,
 * the file actions and the readers of the table. The state at the end ties these together: the
 * observation count limits every table read, and the estimation flag and series decide what
 * DibujarDemanda overlays.
 */
#pragma once
#include <QRect>
#include <QWidget>
#include <array>

#include "demand/datos_demanda.h"
#include "demand/estimacion.h"

class GuardaCambios;
class Lienzo;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;
class Rejilla;

// The demand analysis work window: the observation table, the eight demand functions with their
// graph, and the revenue, cost and profit mode.
class ANALDEM2 : public QWidget {
    Q_OBJECT
public:
    // Parent-less by default; it deletes itself on close.
    explicit ANALDEM2(QWidget* padre = nullptr);

    // Controls, as the user sees them.
    QRadioButton* OpcionPrecio() const { return option1_[0]; }
    QRadioButton* OpcionOtroInstrumento() const { return option1_[1]; }
    QLineEdit* Text1() const { return text1_; }
    QScrollBar* HScroll1() const { return hScroll1_; }
    QLabel* EtiquetaObservaciones() const { return labelN_; }
    Rejilla* Tabla() const { return rejilla_; }
    QRadioButton* OpcionEstimacion() const { return option2_[0]; }
    QRadioButton* OpcionIngresos() const { return option2_[1]; }
    // k from 0 to NumModelos - 1, unchecked.
    QRadioButton* Option3(int k) const { return option3_[size_t(k)]; }
    QLineEdit* Potencial(int k) const;  // Text3, Text4, Text5 for models 5, 6, 7
    QLineEdit* Text2() const { return text2_; }
    QLineEdit* Text6() const { return text6_; }
    QLabel* TituloGrafica() const { return tituloGrafica_; }
    Lienzo* Picture1() const { return picture1_; }
    Lienzo* Picture2() const { return picture2_; }
    QGroupBox* MarcoVariable() const { return marcoVariable_; }
    QGroupBox* MarcoEstimacion() const { return marcoEstimacion_; }
    QGroupBox* MarcoIngresos() const { return marcoIngresos_; }
    QPushButton* BotonAbrir() const { return abrir_; }
    QPushButton* BotonGuardar() const { return guardar_; }
    QPushButton* BotonImprimir() const { return imprimir_; }
    QPushButton* BotonAyuda() const { return ayuda_; }
    QPushButton* BotonSalir() const { return salir_; }
    QPushButton* BotonActualizar() const { return actualizar_; }
    QPushButton* BotonAmpliar() const { return ampliar_; }
    QPushButton* BotonComparar() const { return comparar_; }

    // Read-only state for code outside the window.
    int NumObservaciones() const { return numObservaciones_; }
    bool EstimacionHecha() const { return estimacionHecha_; }
    bool GraficaAmpliada() const { return ampliada_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QGroupBox* CrearMarcoVariable();
    QGroupBox* CrearMarcoObservaciones();
    QGroupBox* CrearMarcoOpciones();
    QGroupBox* CrearMarcoEstimacion();
    QGroupBox* CrearMarcoIngresos();
    void CrearTabla();

    void CambioBarra(int m);
    void ElegirPrecio();
    void ElegirOtroInstrumento();
    void DespuesDeElegirVariable();
    void CambioNombre();
    void AbrirCeldaActiva(int fila, int col);
    void IntroEnCelda(int fila, int col);

    void ElegirEstimacion();
    void ElegirIngresos();
    void RefrescarModo();
    void CalcularTablaIngresos();

    void ElegirModelo(int k);
    void AplicarEstimacion(const EstimacionDemanda& r);
    void ActualizarGrafica();
    void DibujarDemanda();
    void DibujarIngresos();
    void AmpliarGrafica();
    void AbrirComparacion();

    void Abrir();
    std::string Cargar(const QString& ruta);
    DatosDemanda Datos() const;
    bool Guardar();
    void Salir();

    std::vector<FilaDemanda> Filas() const;
    VariableExplicativa Variable() const;
    int ModeloElegido() const;
    void Mensaje(const std::string& texto);

    // [0] is price, [1] another instrument.
    std::array<QRadioButton*, 2> option1_{};
    QLineEdit* text1_;
    QScrollBar* hScroll1_;
    QLabel* labelN_;
    Rejilla* rejilla_;
    // [0] is the estimation mode, [1] the revenue, cost and profit mode.
    std::array<QRadioButton*, 2> option2_{};
    // One per model, indexed by model number.
    std::array<QRadioButton*, NumModelos> option3_{};
    // Indexed by model number minus ExponencialModificada.
    std::array<QLineEdit*, 3> potenciales_{};
    QLineEdit* text2_;
    QLineEdit* text6_;
    QLabel* rotuloPrecio_;
    QLabel* tituloGrafica_;
    // Demand graph; picture2_ is the revenue graph in the same rectangle.
    Lienzo* picture1_;
    Lienzo* picture2_;
    QGroupBox* marcoVariable_;
    QGroupBox* marcoEstimacion_;
    QGroupBox* marcoIngresos_;
    QPushButton *abrir_, *guardar_, *imprimir_, *ayuda_, *salir_, *actualizar_, *ampliar_, *comparar_;
    // Consulted by Abrir and Salir; told by Abrir and Guardar when the data is saved.
    GuardaCambios* guarda_;

    // Follows the scroll bar through CambioBarra; reset to 0 on close.
    int numObservaciones_ = 0;
    // Set by AplicarEstimacion when an estimate is done, cleared with serie_ when a new one
    // starts.
    bool estimacionHecha_ = false;
    SerieEstimada serie_;
    // True while a graph fills the window; the two rectangles keep the title and canvas places to
    // restore.
    bool ampliada_ = false;
    QRect tituloNormal_, areaNormal_;
};
