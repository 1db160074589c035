#include "shell/teclado.h"

#include <QApplication>
#include <QFocusFrame>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QTimer>

namespace {

constexpr int Margen = 4;  // pixels of the mark outside the control: 2 dark, then 2 yellow

// The mark's own style: its margin, and its place above the control's neighbours (in the window
// or in the scrolled area that holds the control), so no frame or panel clips it.
class EstiloMarco : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metrica, const QStyleOption* opcion, const QWidget* control) const override {
        if (metrica == PM_FocusFrameHMargin || metrica == PM_FocusFrameVMargin) return Margen;
        return QProxyStyle::pixelMetric(metrica, opcion, control);
    }
    int styleHint(StyleHint pista, const QStyleOption* opcion, const QWidget* control,
                  QStyleHintReturn* respuesta) const override {
        if (pista == SH_FocusFrame_AboveWidget) return 1;
        return QProxyStyle::styleHint(pista, opcion, control, respuesta);
    }
};

// Dark outside and yellow inside, so it shows on light and dark backgrounds alike.
class MarcoFoco : public QFocusFrame {
public:
    explicit MarcoFoco(QStyle* estilo) { setStyle(estilo); }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!widget()) return;
        QPainter pintor(this);
        pintor.setBrush(Qt::NoBrush);
        pintor.setPen(QPen(QColor(0, 0, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        pintor.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
        pintor.setPen(QPen(QColor(255, 220, 0), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        pintor.drawRect(QRectF(rect()).adjusted(3, 3, -3, -3));
    }
};

QPointer<MarcoFoco> marco;

void MarcarFoco(QWidget* control) {
    static auto* estilo = [] {
        auto* e = new EstiloMarco;
        e->setParent(qApp);
        return e;
    }();
    // The mark lives inside a window and goes with it when that window is deleted.
    if (!marco) marco = new MarcoFoco(estilo);
    marco->setWidget(control);
}

// Which window was active when each window was shown, and in what order windows were shown.
class RetornoFoco : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if ((tipo != QEvent::Show && tipo != QEvent::Hide) || !objeto->isWidgetType()) return false;
        auto* ventana = static_cast<QWidget*>(objeto);
        if (!ventana->isWindow() || ventana->windowType() == Qt::Popup ||
            ventana->windowType() == Qt::ToolTip)
            return false;
        if (tipo == QEvent::Show)
            Anotar(ventana);
        else
            Devolver(ventana);
        return false;
    }

private:
    struct Apertura {
        QObject* Abridor;  // compared only, never used: it may be gone
        QPointer<QWidget> AbridorVivo;
        quint64 Orden;
    };

    void Anotar(QWidget* ventana) {
        if (!aperturas_.contains(ventana))
            connect(ventana, &QObject::destroyed, this, [this](QObject* ido) { Olvidar(ido); });
        QWidget* activa = QApplication::activeWindow();
        Apertura& a = aperturas_[ventana];
        if (activa && activa != ventana) {
            a.Abridor = activa;
            a.AbridorVivo = activa;
        }
        a.Orden = ++orden_;
    }

    // The windows that a deleted window opened now count as opened by the one that opened it.
    void Olvidar(QObject* ido) {
        const Apertura heredada = aperturas_.take(ido);
        for (Apertura& a : aperturas_)
            if (a.Abridor == ido) a = {heredada.Abridor, heredada.AbridorVivo, a.Orden};
    }

    // The window that held the keyboard (or left none active behind it) hands it on: to the last
    // window it opened that is still visible (it closed to leave its place to that one), otherwise
    // to its opener. A window activated meanwhile keeps the keyboard.
    void Devolver(QWidget* ventana) {
        if (QWidget* activa = QApplication::activeWindow(); activa && activa != ventana) return;
        QPointer<QWidget> destino = Sucesor(ventana);
        if (!destino) destino = AbridorVisible(ventana);
        if (!destino) return;
        QTimer::singleShot(0, destino, [destino] {
            QWidget* activa = QApplication::activeWindow();
            if (!destino || !destino->isVisible() || (activa && activa != destino && activa->isVisible()))
                return;
            destino->raise();
            destino->activateWindow();
        });
    }

    QWidget* Sucesor(QWidget* ventana) const {
        QWidget* ultimo = nullptr;
        quint64 orden = 0;
        for (auto it = aperturas_.cbegin(); it != aperturas_.cend(); ++it) {
            auto* otra = static_cast<QWidget*>(it.key());
            if (it->Abridor == ventana && it->Orden > orden && otra->isVisible()) {
                ultimo = otra;
                orden = it->Orden;
            }
        }
        return ultimo;
    }

    QWidget* AbridorVisible(QWidget* ventana) const {
        QWidget* abridor = aperturas_.value(ventana).AbridorVivo;
        for (int pasos = 0; abridor && !abridor->isVisible() && pasos < aperturas_.size(); ++pasos)
            abridor = aperturas_.value(abridor).AbridorVivo;
        return abridor && abridor->isVisible() ? abridor : nullptr;
    }

    QHash<QObject*, Apertura> aperturas_;
    quint64 orden_ = 0;
};

}  // namespace

void AplicarReglasTeclado() {
    static QPointer<RetornoFoco> retorno;
    if (retorno) return;
    retorno = new RetornoFoco(qApp);
    qApp->installEventFilter(retorno);
    QObject::connect(qApp, &QApplication::focusChanged, retorno,
                     [](QWidget*, QWidget* ahora) { MarcarFoco(ahora); });
    MarcarFoco(QApplication::focusWidget());
}

QWidget* ControlMarcado() { return marco && marco->isVisible() ? marco->widget() : nullptr; }
