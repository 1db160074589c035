#pragma once
#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;
class Mktest0;
class Reproductor;

// The review questions' title window, which also says goodbye: a key or a click (or 20 seconds)
// leads to the chapter window; after the farewell a key or a click closes both windows.
class MKTEST00 : public QWidget {
    Q_OBJECT
public:
    MKTEST00();
    ~MKTEST00() override;

    Mktest0* Capitulos() const;
    QLabel* Lema1() const { return lema1_; }
    QLabel* Lema2() const { return lema2_; }
    QLabel* HastaPronto() const { return hastaPronto_; }
    QLabel* Pie() const { return pie_; }
    QTimer* TemporizadorLemas() const { return lemas_; }
    QTimer* TemporizadorEspera() const { return espera_; }
    QTimer* TemporizadorParpadeo() const { return parpadeo_; }
    // "SI" once the farewell has been shown.
    QString Marca() const { return marca_; }

protected:
    void changeEvent(QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void Seguir();
    void ContarLema();
    void Despedida();

    QPointer<Mktest0> capitulos_;
    QLabel *lema1_, *lema2_, *hastaPronto_, *pie_;
    QTimer *lemas_, *espera_, *parpadeo_;
    Reproductor* reproductor_;
    int contador_ = 0;
    QString marca_;
};

// Start-up option "&PREGUNTAS DE REVISIÓN": opens the title window, or brings back the window
// of the visit in progress.
void AbrirPreguntas();
