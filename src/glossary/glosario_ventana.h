#pragma once
#include <QWidget>

#include "glossary/glosario.h"
#include "shell/rutas.h"

class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The glossary window: a list of every term, an incremental search box and the definition of
// the selected term. The glossary file stays open while the window is open.
class Glosario : public QWidget {
    Q_OBJECT
public:
    explicit Glosario(const QString& ruta = RutaDatos(QStringLiteral("glosario.dat")));

    QPlainTextEdit* CajaBusqueda() const { return busqueda_; }
    QListWidget* Lista() const { return lista_; }
    QLabel* PanelTermino() const { return panelTermino_; }
    QPlainTextEdit* CajaDefinicion() const { return definicion_; }
    QPushButton* BotonSalir() const { return salir_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void CrearControles();
    void CargarLista();
    void MostrarTermino(int fila);
    void Buscar();
    void EmpezarBusqueda(const QString& caracter);

    FicheroGlosario fichero_;
    QPlainTextEdit* busqueda_;
    QListWidget* lista_;
    QLabel* panelTermino_;
    QPlainTextEdit* definicion_;
    QPushButton* salir_;
};

// Start-up option "&GLOSARIO DE TÉRMINOS": opens a new glossary window, or brings the open one
// to the front.
void AbrirGlosario();
