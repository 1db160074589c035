/*
 * The work window class declares its boxes and result cells as fixed arrays of MaxMedios rows, all
 * indexed by a 0-based row k. The public getters expose each widget so other code can read or
 * drive the window. The private steps are the construction stages, which run in the order header,
 * table, buttons, tab order and row count, plus the actions connected to the buttons.
 */
#pragma once
#include <QWidget>

#include "media_plan/plan_medios.h"
#include "shell/tabla_texto.h"

class CampoDigitos;
class GuardaCambios;
class QLabel;
class QLineEdit;
class QPushButton;

// The work window of the media plan: ten rows of boxes (rows 1..NumMedios enabled), the budget,
// the file buttons and the solution by "&PROCESAR".
class MEDPLAN2 : public QWidget {
    Q_OBJECT
public:
    // numMedios must not exceed MaxMedios, since Datos and TablaPlan index each row below it.
    explicit MEDPLAN2(int numMedios);

    int NumMedios() const { return numMedios_; }
    QLineEdit* Text1() const;
    QLineEdit* Text2(int k) const;
    QLineEdit* Text3(int k) const;
    QLineEdit* Text4(int k) const;
    QLineEdit* Text5(int k) const;
    QLabel* Label7(int k) const { return label7_[k]; }
    QLabel* Label8(int k) const { return label8_[k]; }
    QLabel* Label9(int k) const { return label9_[k]; }
    QLabel* Label10(int k) const { return label10_[k]; }
    QLabel* Label12() const { return label12_; }
    QLabel* Label13() const { return label13_; }
    QLabel* CuentaMedios() const { return cuenta_; }
    QLabel* Metodo() const { return metodo_; }
    QPushButton* BotonProcesar() const { return procesar_; }
    QPushButton* BotonRelajacion() const { return relajacion_; }
    QPushButton* BotonNuevo() const { return nuevo_; }
    QPushButton* BotonAbrir() const { return abrir_; }
    QPushButton* BotonGuardar() const { return guardar_; }
    QPushButton* BotonImprimir() const { return imprimir_; }
    QPushButton* BotonAyuda() const { return ayuda_; }
    QPushButton* BotonSalir() const { return salir_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void CrearCabecera();
    void CrearTabla();
    void CrearBotones();
    void OrdenTabulacion();
    void FijarNumMedios(int n);
    void MostrarCostePorMil(int k);
    DatosPlan Datos() const;
    FilasTabla TablaPlan() const;
    void Procesar();
    void MostrarRelajacion();
    void Abrir();
    bool Guardar();
    void Salir();

    // This is the count of rows in use. Datos and TablaPlan stop here, and FijarNumMedios is its
    // only setter.
    int numMedios_ = 0;
    CampoDigitos* text1_;
    // The first index is the input column (0 impacts, 1 cost, 2 minimum, 3 maximum); the second is
    // the row.
    CampoDigitos* cajas_[4][MaxMedios];  // Text2..Text5
    // These are per-row computed cells: cost per thousand, investment, insertions and impacts.
    QLabel *label7_[MaxMedios], *label8_[MaxMedios], *label9_[MaxMedios], *label10_[MaxMedios];
    // label12_ and label13_ are the investment and impacts totals.
    QLabel *cuenta_, *label12_, *label13_, *metodo_;
    LecturaRelajacion relajacionLeida_;  // of the plan last written
    QPushButton *procesar_, *relajacion_, *nuevo_, *abrir_, *guardar_, *imprimir_, *exportar_, *ayuda_, *salir_;
    GuardaCambios* guarda_;
};
