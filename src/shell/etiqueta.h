#pragma once
#include <QLabel>

// A label (or picture) that reports clicks, as the windows' clickable captions and panels need.
class Etiqueta : public QLabel {
    Q_OBJECT
public:
    explicit Etiqueta(const QString& texto = QString(), QWidget* padre = nullptr) : QLabel(texto, padre) {}

signals:
    void Pulsada();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
};
