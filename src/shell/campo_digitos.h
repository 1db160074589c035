#pragma once
#include <QKeyEvent>
#include <QLineEdit>

#include "shell/filtros.h"

// A box for whole numbers: typed characters pass FiltroDigitos, and Enter moves the focus on as
// Tab does (IntroComoTab). Editing keys (arrows, deletion, shortcuts) work as usual.
class CampoDigitos : public QLineEdit {
public:
    explicit CampoDigitos(QWidget* padre = nullptr) : QLineEdit(padre) {}

protected:
    void keyPressEvent(QKeyEvent* evento) override {
        const QString t = evento->text();
        const int codigo = t.isEmpty() ? 0 : int(t.toUcs4().value(0));
        if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter || IntroComoTab(codigo)) {
            focusNextChild();
            return;
        }
        if (t.isEmpty() || codigo <= 32 || (evento->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return QLineEdit::keyPressEvent(evento);
        if (const int c = FiltroDigitos(codigo)) insert(QString(QChar(c)));
    }
};
