#pragma once
#include <QWidget>

class QLabel;
class QTimer;

// The title screen of the segmentation exercise: a magnifying glass travels six times from the
// unsegmented market to the segmented one; any key or click, or the end of the sixth pass, opens
// the work window Segmentar in front of it.
class SegIni : public QWidget {
    Q_OBJECT
public:
    SegIni();

    QTimer* Timer1() const { return timer1_; }
    // One tick of Timer1: moves the glass and shows the segmented market during part of the way.
    void Timer1Tick();
    int NumPasadas() const { return numPasadas_; }
    QLabel* Lupa() const { return lupa_; }
    QLabel* MercadoSegmentado() const { return segmentado_; }
    QLabel* Indicacion() const { return indicacion_; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    void Seguir();

    QTimer* timer1_;
    double factorPantalla_ = 1;
    int numPasadas_ = 0;
    int x_ = 0;  // left edge of the glass, in twips
    QLabel *sinSegmentar_, *rotuloSinSegmentar_, *marco_, *segmentado_, *rotuloSegmentado_, *lupa_,
        *indicacion_;
};

// Opens the exercise from the main menu (entry 2), or brings back its open window.
void AbrirSegmentacion();
