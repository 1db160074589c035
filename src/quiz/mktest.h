#pragma once
#include <QPointer>
#include <QWidget>

#include "quiz/banco_preguntas.h"
#include "quiz/mktest2.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;
class Mktest0;
class Reproductor;

// The score gauge: fills from the bottom in proportion to its percentage.
class Indicador : public QWidget {
public:
    using QWidget::QWidget;
    int Porcentaje() const { return porcentaje_; }
    void FijarPorcentaje(int porcentaje);

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int porcentaje_ = 0;
};

// The question window: the ten questions of the chapter selected in the chapter window,
// answered by the keys 1 to 4 or the answer buttons, then the grade.
class Mktest : public QWidget {
    Q_OBJECT
public:
    // Opens the window for the chapter window's selected chapter; a chapter that MKTEST.DAT
    // does not hold whole is refused with a message (nullptr).
    static Mktest* Abrir(Mktest0* capitulos);

    QGroupBox* MarcoCapitulo() const { return marcoCapitulo_; }
    QLabel* Titulo() const { return titulo_; }
    QGroupBox* MarcoPregunta() const { return marcoPregunta_; }
    QLabel* Pregunta() const { return pregunta_; }
    QPushButton* BotonRespuesta(int a) const { return botones_[a - 1]; }
    QLabel* TextoRespuesta(int a) const { return respuestas_[a - 1]; }
    QWidget* Contadores() const { return contadores_; }
    QLabel* Contestadas() const { return cajaContestadas_; }
    QLabel* Aciertos() const { return cajaAciertos_; }
    QLabel* Fallos() const { return cajaFallos_; }
    QLabel* Bravo() const { return bravo_; }
    QLabel* Lastima() const { return lastima_; }
    Indicador* Puntos() const { return puntos_; }
    QLabel* Indicacion() const { return indicacion_; }
    QLabel* IndicacionSiguiente() const { return siguienteTexto_; }
    QPushButton* Siguiente() const { return siguiente_; }
    QPushButton* Salir() const { return salir_; }
    QTimer* Parpadeo() const { return parpadeo_; }
    Mktest2* Calificacion() const { return calificacion_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Mktest(Mktest0* capitulos, const RegistroCapitulo& registro);
    void Construir();
    void MostrarPregunta();
    void Responder(int a);
    void Parpadear();
    void PreguntaSiguiente();
    void Calificar();
    void Sonar(const QString& fichero);

    QPointer<Mktest0> capitulos_;
    RegistroCapitulo registro_;
    int numPregunta_ = 1, contestada_ = 0, aciertos_ = 0;

    QGroupBox *marcoCapitulo_, *marcoPregunta_;
    QLabel *titulo_, *pregunta_;
    QPushButton* botones_[4];
    QLabel* respuestas_[4];
    QWidget* contadores_;
    QLabel *cajaContestadas_, *cajaAciertos_, *cajaFallos_, *bravo_, *lastima_, *indicacion_,
        *siguienteTexto_;
    Indicador* puntos_;
    QPushButton *siguiente_, *salir_;
    QTimer* parpadeo_;
    Reproductor* reproductor_;
    QPointer<Mktest2> calificacion_;
};
