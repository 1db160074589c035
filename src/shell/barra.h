#pragma once
#include <QScrollBar>

// A scroll bar that the student sets from the keyboard as well: it is a Tab stop, and Left and
// Right step towards the minimum and the maximum, as Up and Down, Page Up and Page Down do (Qt 6.4's
// own bars move to the right on Left).
class BarraDesplazamiento : public QScrollBar {
public:
    explicit BarraDesplazamiento(Qt::Orientation orientacion, QWidget* padre = nullptr);

protected:
    void keyPressEvent(QKeyEvent* evento) override;
};
