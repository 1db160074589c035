/*
 * Declares two widgets: a digit box that can be locked so that no key or edit action changes its
 * text, and the work window that owns a ProblemaTransporte together with fixed arrays of those
 * boxes, labels, frames and two Spin controls. The window hands out each child through a getter
 * that indexes its array directly, and it gives read-only access to the model it keeps. Its
 * eventFilter and changeEvent overrides let it react to events of objects it watches and to
 * changes of its own state.
 */
#pragma once
#include <QLineEdit>
#include <QWidget>

#include "shell/campo_digitos.h"
#include "shell/tabla_texto.h"
#include "transport/problema_transporte.h"

class GuardaCambios;
class QFrame;
class QLabel;
class QPushButton;
class Spin;

// A box of the grid: digits only, Enter moves on as Tab. A locked box refuses every key and every
// other way of changing its text (edit menu, cut, paste, drop); the keys go on to the window.
class CampoTransporte : public CampoDigitos {
public:
    using CampoDigitos::CampoDigitos;
    void Bloquear(bool bloqueado);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};

// The work window of the transportation problem: data, file and the step-by-step solution.
class TRANSP2 : public QWidget {
    Q_OBJECT
public:
    explicit TRANSP2(bool demostracion);

    // k must be 0..19, the size of text1_, celdas_ and label4_ alike; no getter here checks its
    // index.
    QLineEdit* Text1(int k) const { return text1_[k]; }
    // i must be 0..3 here but only 0..1 in Label2, whose array holds two labels.
    QLineEdit* Text2(int i) const { return text2_[i]; }
    // j must be 0..4, the size of text3_.
    QLineEdit* Text3(int j) const { return text3_[j]; }
    QLabel* Label4(int k) const { return label4_[k]; }
    QFrame* Celda(int k) const { return celdas_[k]; }
    QLabel* Label2(int i) const { return label2_[i]; }
    QLabel* Label7() const { return label7_; }
    QLabel* Label9() const { return label9_; }
    QLabel* Label10() const { return label10_; }
    QLabel* Label11() const { return label11_; }
    Spin* UD1() const { return ud_[0]; }
    Spin* UD2() const { return ud_[1]; }
    QPushButton* BotonContinuar() const { return continuar_; }
    QPushButton* BotonNuevo() const { return nuevo_; }
    QPushButton* BotonAbrir() const { return abrir_; }
    QPushButton* BotonGuardar() const { return guardar_; }
    QPushButton* BotonSalir() const { return salir_; }
    QPushButton* BotonAyuda() const { return ayuda_; }
    // A const reference: callers can read the model but not change it, and it stays valid only
    // while the window exists.
    const ProblemaTransporte& Problema() const { return problema_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void changeEvent(QEvent* evento) override;

private:
    void CrearRejilla();
    FilasTabla TablaSolucion() const;
    void CrearMarcos();
    void Disponer();
    void CambioCuenta();
    void CambioOferta(int i);
    void CambioDemanda(int j);
    void CambioCoste(int k);
    void ReleerCajas();
    void Linea(const char* texto, int puntos);
    void Continuar();
    void Nuevo();
    void Abrir();
    bool Guardar();
    std::string Tecleado() const;
    void Salir();
    void CargarDemostracion();
    void BloquearCajas(bool bloqueadas);
    void BorrarSolucion();

    ProblemaTransporte problema_;
    bool modoDemostracion_ = false;
    bool primeraActivacion_ = true;
    long totalOferta_ = 0, totalDemanda_ = 0;

    QFrame* panel_;
    QFrame* celdas_[20];
    CampoTransporte* text1_[20];
    QLabel* label4_[20];
    CampoTransporte* text2_[4];
    CampoTransporte* text3_[5];
    QLabel *cabeceraOferta_, *rotuloDemanda_, *label7_, *rotuloTotal_;
    Spin* ud_[2];
    QLabel* label2_[2];
    QLabel *label9_, *label10_, *label11_;
    // imprimir_ is the only button without a getter.
    QPushButton *continuar_, *ayuda_, *imprimir_, *salir_, *nuevo_, *abrir_, *guardar_;
    GuardaCambios* guarda_;
};
