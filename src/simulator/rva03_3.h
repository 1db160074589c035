#pragma once
#include <QHash>
#include <QWidget>

#include "simulator/estado_simulacion.h"

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;

// The results window: processes the last period of the file, saves it and shows the decisions,
// the results and the cumulative results of the three companies; prints period reports and names
// the winner on leaving.
class RVA03_3 : public QWidget {
    Q_OBJECT
public:
    // Loads, processes and saves the file and shows the window; null (after a message over
    // `padre`) when the file cannot be continued.
    static RVA03_3* Abrir(QWidget* padre);

    const EstadoSimulacion& Estado() const { return e_; }
    QLabel* BarraPeriodo() const { return periodo_; }
    QLabel* BarraIndices() const { return indices_; }
    // The value of a row of the sections (its caption, or "slot:name" where a caption repeats) in
    // column `columna` (0-based, in the order of the section's columns).
    QString Celda(const QString& fila, int columna) const;
    QScrollBar* Desplazamiento() const { return barra_; }
    QWidget* PanelSecciones() const { return secciones_; }
    QPushButton* BotonNuevasDecisiones() const { return nuevas_; }
    QPushButton* BotonImprimir() const { return imprimir_; }
    QPushButton* BotonAyuda() const { return ayuda_; }
    QPushButton* BotonSalir() const { return salir_; }
    QFrame* PanelImprimir() const { return panelImprimir_; }
    QListWidget* ListaPeriodos() const { return lista_; }
    QPushButton* BotonConformeImprimir() const { return conformeImprimir_; }
    QPushButton* BotonCancelarImprimir() const { return cancelarImprimir_; }
    QFrame* PanelEficacia() const { return panelEficacia_; }
    QLabel* ValorEficacia(int c) const { return eficacia_[c]; }
    QLabel* Ganador(int c) const { return ganador_[c]; }
    QPushButton* BotonConformeEficacia() const { return conformeEficacia_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    bool focusNextPrevChild(bool siguiente) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    explicit RVA03_3(const EstadoSimulacion& e);
    void Construir();
    void SeccionDecisiones(int& y);
    void SeccionResultados(int& y);
    void SeccionAcumulados(int& y);
    void ConstruirPaneles();
    int Cabecera(const QString& texto, int y);
    void Fila(const QString& clave, const QString& rotulo, const QList<double>& valores, const char* formato,
              int x0, int ancho, int y, const QColor& color = Qt::black);
    void Imprimir();
    void ConformeImprimir();
    void Salir();
    void ConformeEficacia();
    void NuevasDecisiones();
    int P() const { return e_.Periodo; }

    EstadoSimulacion e_;
    QLabel *periodo_, *indices_;
    QWidget *vista_, *secciones_;
    QScrollBar* barra_;
    QHash<QString, QList<QLabel*>> celdas_;
    QPushButton *nuevas_, *imprimir_, *ayuda_, *salir_;
    QFrame* panelImprimir_;
    QListWidget* lista_;
    QPushButton *conformeImprimir_, *cancelarImprimir_;
    QFrame* panelEficacia_;
    QLabel* eficacia_[NumEmpresas + 1] = {};
    QLabel* ganador_[NumEmpresas + 1] = {};
    QPushButton* conformeEficacia_;
};
