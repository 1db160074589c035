#pragma once
#include <QWidget>

class Etiqueta;
class QLabel;
class QPushButton;

// The main menu of the ten application exercises, full screen over the start-up window.
class frmDocument : public QWidget {
    Q_OBJECT
public:
    // Loads the menu if it is not loaded, and shows it on top, full screen.
    static frmDocument* Mostrar();
    // The loaded menu, or null.
    static frmDocument* Cargado();
    // Index of the last entry opened; it survives closing the menu.
    static int UltimaOpcion();

    // The entry operation: hides the menu panel and opens exercise k (k > 9 is ignored).
    void AbrirEntrada(int k);
    // Shows the menu panel again, undoing the entry operation's hiding.
    void RestaurarMenu();

    QPushButton* Command1(int k) const { return command1_[k]; }
    Etiqueta* Label1(int k) const { return label1_[k]; }
    Etiqueta* Label2(int i) const { return label2_[i]; }
    QLabel* Label3() const { return label3_; }
    QLabel* Label4() const { return label4_; }
    QLabel* Label5() const { return label5_; }
    QLabel* Label6() const { return label6_; }
    QLabel* Picture1() const { return picture1_; }
    QPushButton* Command2() const { return command2_; }

protected:
    void changeEvent(QEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;

private:
    frmDocument();
    void MostrarPanel(bool visible);

    QPushButton* command1_[10];
    Etiqueta* label1_[10];
    Etiqueta* label2_[2];
    QLabel *label3_, *label4_, *label5_, *label6_, *picture1_;
    QPushButton* command2_;
};
