#pragma once
#include <QRect>
#include <QWidget>
#include <array>

#include "positioning/analisis_correspondencias.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class GuardaCambios;
class Lienzo;
class Rejilla;
class Spin;

// The positioning work window: the rating table with its counts and names, the ".pos" file,
// the perceptual map, the coordinates panel, the enlarged map and the printout.
class POSICI_2 : public QWidget {
    Q_OBJECT
public:
    explicit POSICI_2(bool demostracion);

    Rejilla* Grid1() const { return grid1_; }
    Rejilla* Grid2() const { return grid2_; }
    QGroupBox* MarcoValoraciones() const { return marcoValoraciones_; }
    Spin* UD1() const { return ud_[0]; }
    Spin* UD2() const { return ud_[1]; }
    QLabel* Cuenta(int k) const { return cuenta_[k]; }
    Lienzo* Picture2() const { return picture2_; }
    QFrame* Picture4() const { return picture4_; }
    QLineEdit* CajaMarca(int i) const { return cajaMarca_[size_t(i - 1)]; }
    QLineEdit* CajaAtributo(int j) const { return cajaAtributo_[size_t(j - 1)]; }
    QPushButton* BotonDenominar() const { return denominar_; }
    QPushButton* BotonConforme() const { return conforme_; }
    QPushButton* BotonNuevo() const { return nuevo_; }
    QPushButton* BotonAbrir() const { return abrir_; }
    QPushButton* BotonGuardar() const { return guardar_; }
    QPushButton* BotonObtenerMapa() const { return obtener_; }
    QPushButton* BotonAmpliar() const { return ampliar_; }
    QPushButton* BotonCoordenadas() const { return coordenadas_; }
    QPushButton* BotonImprimir() const { return imprimir_; }
    QPushButton* BotonSalir() const { return salir_; }
    // The map with names, two kinds of marker, the axes' inertias and a legend, instead of letters
    // and numbers.
    QCheckBox* CasillaDetallado() const { return detallado_; }
    // Under the coordinates: the axes' inertias and the table's χ².
    QLabel* Inercia() const { return inercia_; }
    const ResultadoAnalisis& Resultado() const { return resultado_; }
    bool Ampliado() const { return ampliado_; }

    // "&Obtener mapa": the analysis of the table, then the map and the coordinates listing.
    void CalcularMapa();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CrearTablas();
    void CrearMandos();
    void CrearMapa();
    void CrearNombres();
    void OrdenTabulacion();
    void PrepararRejillas();
    void CambioMarcas();
    void CambioAtributos();
    void AjustarCoordenadas();
    void CentrarValoraciones();
    void Denominar();
    void Conforme();
    void FinEdicion(int fila, int col);
    void EjesVacios();
    void Pintar(float desplazamiento);
    void Coordenadas();
    void RotularCoordenadas();
    void Ampliar();
    void Reducir();
    void Imprimir();
    void Nuevo();
    void Limpiar();
    void Abrir();
    bool Guardar();
    void CargarDemostracion();
    TablaPosicionamiento TablaActual() const;

    std::array<QString, MaxMarcas> nombreMarca_;
    std::array<QString, MaxAtributos> nombreAtributo_;
    ResultadoAnalisis resultado_;
    bool vistaCoordenadas_ = false;
    bool ampliado_ = false;
    float desplazamiento_ = -1;  // of the drawing shown
    QRect mapaNormal_;

    QGroupBox *marcoValoraciones_, *marcoCoordenadas_;
    Rejilla *grid1_, *grid2_;
    Spin* ud_[2];
    QLabel* cuenta_[2];
    QFrame *picture4_, *sombra_, *marcoMapa_;
    Lienzo* picture2_;
    QCheckBox* detallado_;
    QLabel* inercia_;
    std::array<QLineEdit*, MaxMarcas> cajaMarca_;
    std::array<QLineEdit*, MaxAtributos> cajaAtributo_;
    std::array<QLabel*, MaxMarcas> letraMarca_;
    std::array<QLabel*, MaxAtributos> numeroAtributo_;
    QPushButton *denominar_, *conforme_, *nuevo_, *abrir_, *guardar_, *obtener_, *ampliar_, *coordenadas_,
        *ayuda_, *imprimir_, *salir_;
    GuardaCambios* guarda_;
};
