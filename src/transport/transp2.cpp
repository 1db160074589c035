/*
 * Runs the work window of the transportation exercise: a grid of up to 4 × 5 cost cells, supply
 * boxes to the right of the grid, demand boxes below it, and spin boxes for the counts. Every edit
 * of a box reaches the ProblemaTransporte through its textChanged handler, and the supply handler
 * also updates the running totals. "CONTINUAR" runs one Calcular step and shows its labels, title,
 * cost and message. A change of counts re-creates the problem's arrays, so the visible boxes are
 * read again after it. The GuardaCambios object compares the text from Tecleado and asks before
 * Nuevo, Abrir and Salir discard it.
 */
#include "transport/transp2.h"

#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "shell/dialogos.h"
#include "shell/exportar.h"
#include "shell/formato.h"
#include "shell/guarda_cambios.h"
#include "shell/inamovible.h"
#include "shell/moduej.h"
#include "shell/rotulos.h"
#include "shell/secuencial.h"
#include "shell/spin.h"
#include "shell/valor_numerico.h"
#include "shell/ventana_ayuda.h"
#include "transport/ayuda_transporte.h"
#include "transport/datos_transporte.h"
#include "transport/transp1.h"

namespace {

// Grid geometry in twips, inside the light yellow panel.
constexpr int X0 = 240, Y0 = 510;
// Columns step 1200 twips, so neighbouring cells overlap by 30. Rows step a full cell height. For
// example, the third column starts at 240 + 2 × 1200 = 2640.
constexpr int AnchoCelda = 1230, AltoCelda = 1050;
constexpr int PasoColumna = AnchoCelda - 30, PasoFila = AltoCelda;

QString Texto(double v) { return DeUtf8(TextoNumero(v)); }

}  // namespace

// A locked box is read-only and has no context menu, so nothing can be pasted or cut through it.
void CampoTransporte::Bloquear(bool bloqueado) {
    setReadOnly(bloqueado);
    setContextMenuPolicy(bloqueado ? Qt::NoContextMenu : Qt::DefaultContextMenu);
}

void CampoTransporte::keyPressEvent(QKeyEvent* evento) {
    // Ignoring the key lets it pass to the parent widget instead of reaching CampoDigitos.
    if (isReadOnly()) return evento->ignore();
    CampoDigitos::keyPressEvent(evento);
}

TRANSP2::TRANSP2(bool demostracion)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    // Closing deletes the window, which also clears any QPointer that holds it.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(DeUtf8(CaptionTransporte));
    Inamovible(this);
    setFont(QFont(QStringLiteral("Arial"), 8));
    Colores(this, QColor(160, 0, 0), Qt::white);
    CrearRejilla();
    CrearMarcos();

    // label10_ holds the step's title, label11_ its total cost and label9_ the message line
    // written by Linea.
    label10_ = Rotulo(this, DeUtf8(TituloInicial), font(), Qt::yellow, 120, 5640, 3000, 330,
                      Qt::AlignRight | Qt::AlignVCenter);
    label10_->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    label11_ = Rotulo(this, QString(), font(), Qt::red, 3240, 5640, 1500, 330);
    label11_->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    Colores(label11_, Qt::white, Qt::red);
    label11_->setFrameStyle(QFrame::Box | QFrame::Plain);
    label9_ = Rotulo(this, QString(), font(), Qt::white, 120, 6060, 9360, 750);

    // Counts at their maxima: the full grid shows and the arrays are 4 × 5.
    ud_[0]->FijarValor(MaxOrigenes);
    ud_[1]->FijarValor(MaxDestinos);
    problema_.Dimensionar(MaxOrigenes, MaxDestinos);
    Disponer();
    // A new case keeps CONTINUAR disabled until CambioCoste finds the problem ready.
    if (demostracion) {
        CargarDemostracion();
    } else {
        Linea(MensajeNuevoCaso, 8);
        continuar_->setEnabled(false);
    }
    TeclasVentana(this, nullptr, salir_);
    // GuardaCambios gets the current input from Tecleado and saves through Guardar.
    guarda_ = new GuardaCambios(
        this, [this] { return Tecleado(); }, [this] { return Guardar(); });
    setFixedSize(Pixeles(9600), Pixeles(6870));
    CentrarFormulario(this);
}

void TRANSP2::CrearRejilla() {
    // All 20 cells are created once at the full 4 × 5 size; Disponer places and hides them.
    panel_ = Colocar(new QFrame(this), 120, 60, 7800, 5500);
    Colores(panel_, QColor(255, 255, 192), Qt::black);
    panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    // k runs row by row over five columns, whatever the destination count: row k / 5 and column k
    // % 5. For example, k = 7 is cell 2:3, and cell (i, j) is 5(i − 1) + (j − 1).
    for (int k = 0; k < 20; ++k) {
        celdas_[k] = new QFrame(panel_);
        Colores(celdas_[k], QColor(255, 200, 140), Qt::black);
        celdas_[k]->setFrameStyle(QFrame::Box | QFrame::Plain);
        celdas_[k]->resize(Pixeles(AnchoCelda), Pixeles(AltoCelda));
        Rotulo(celdas_[k], QStringLiteral("%1:%2").arg(k / 5 + 1).arg(k % 5 + 1), celdas_[k]->font(),
               Qt::black, 45, 30, 420, 210, Qt::AlignLeft | Qt::AlignTop)
            ->setFont(QFont(QStringLiteral("Arial"), 6));
        // Each cell holds a cost box (text1_) above a red shipped-quantity label (label4_).
        text1_[k] = Colocar(new CampoTransporte(celdas_[k]), 150, 270, 930, 330);
        text1_[k]->setAlignment(Qt::AlignRight);
        text1_[k]->setAccessibleName(QStringLiteral("Coste %1:%2").arg(k / 5 + 1).arg(k % 5 + 1));
        // The filter is installed only on cost boxes, so the balance check in eventFilter runs
        // when focus enters a cost cell.
        text1_[k]->installEventFilter(this);
        label4_[k] = Rotulo(celdas_[k], QString(), celdas_[k]->font(), Qt::red, 150, 660, 930, 300,
                            Qt::AlignRight | Qt::AlignVCenter);
        label4_[k]->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
        connect(text1_[k], &QLineEdit::textChanged, this, [this, k] { CambioCoste(k); });
    }
    cabeceraOferta_ = Rotulo(panel_, QStringLiteral("OFERTA DISPONIBLE  (ORIGEN)"), panel_->font(),
                             QColor(0, 110, 0), 0, 30, 1200, 390);
    for (int i = 0; i < 4; ++i) {
        text2_[i] = new CampoTransporte(panel_);
        Colores(text2_[i], QColor(200, 255, 200), QColor(0, 100, 0));
        text2_[i]->setAlignment(Qt::AlignRight);
        text2_[i]->setAccessibleName(QStringLiteral("Oferta del origen %1").arg(i + 1));
        // Handlers take 1-based origin and destination numbers, hence i + 1 here and j + 1 below.
        connect(text2_[i], &QLineEdit::textChanged, this, [this, i] { CambioOferta(i + 1); });
    }
    for (int j = 0; j < 5; ++j) {
        text3_[j] = new CampoTransporte(panel_);
        Colores(text3_[j], QColor(200, 255, 255), QColor(0, 0, 140));
        text3_[j]->setAlignment(Qt::AlignRight);
        text3_[j]->setAccessibleName(QStringLiteral("Demanda del destino %1").arg(j + 1));
        connect(text3_[j], &QLineEdit::textChanged, this, [this, j] { CambioDemanda(j + 1); });
    }
    // These three are created at 0, 0 and placed by Disponer from the counts.
    rotuloDemanda_ =
        Rotulo(panel_, QStringLiteral("DEMANDA (DESTINO)"), panel_->font(), Qt::blue, 0, 0, 2400, 240);
    label7_ = Rotulo(panel_, QString(), panel_->font(), Qt::red, 0, 0, 1000, 330,
                     Qt::AlignRight | Qt::AlignVCenter);
    Colores(label7_, Qt::yellow, Qt::red);
    label7_->setFrameStyle(QFrame::Box | QFrame::Plain);
    rotuloTotal_ = Rotulo(panel_, QStringLiteral("TOTAL"), panel_->font(), Qt::red, 0, 0, 1000, 240);
    for (QLabel* l : {rotuloDemanda_, rotuloTotal_})
        l->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    cabeceraOferta_->setFont(QFont(QStringLiteral("Arial"), 7, QFont::Bold));
}

void TRANSP2::CrearMarcos() {
    const char* const titulos[2] = {"Puntos de origen ", "Puntos de destino "};
    for (int c = 0; c < 2; ++c) {
        auto* marco = Colocar(new QGroupBox(DeUtf8(titulos[c]), this), 8040, 60 + c * 960, 1440, 900);
        Rotulo(marco, QStringLiteral("-"), marco->font(), Qt::white, 60, 300, 150, 270);
        ud_[c] = Colocar(new Spin(Qt::Horizontal, marco), 210, 285, 480, 300);
        QPalette arrows = ud_[c]->palette();  // black arrows on the light buttons
        arrows.setColor(QPalette::ButtonText, Qt::black);
        arrows.setColor(QPalette::WindowText, Qt::black);
        ud_[c]->setPalette(arrows);
        ud_[c]->FijarMinimo(2);
        ud_[c]->FijarMaximo(c ? MaxDestinos : MaxOrigenes);
        Rotulo(marco, QStringLiteral("+"), marco->font(), Qt::white, 690, 300, 150, 270);
        // The count labels start at the maxima, matching the spin values set in the constructor.
        label2_[c] = Rotulo(marco, QString::number(c ? MaxDestinos : MaxOrigenes), marco->font(), Qt::black,
                            900, 270, 420, 330);
        Colores(label2_[c], Qt::white, Qt::black);
        label2_[c]->setFrameStyle(QFrame::Box | QFrame::Plain);
        // Both spins report to one handler, which reads the two values afresh.
        connect(ud_[c], &Spin::Cambio, this, &TRANSP2::CambioCuenta);
    }
    auto* archivo = Colocar(new QGroupBox(QStringLiteral(" Archivo datos "), this), 8040, 1980, 1440, 1500);
    nuevo_ = Colocar(new QPushButton(QStringLiteral("&Nuevo"), archivo), 150, 270, 1140, 345);
    abrir_ = Colocar(new QPushButton(QStringLiteral("&Abrir"), archivo), 150, 660, 1140, 345);
    guardar_ = Colocar(new QPushButton(QStringLiteral("&Guardar"), archivo), 150, 1050, 1140, 345);
    continuar_ = Colocar(new QPushButton(QStringLiteral("&CONTINUAR"), this), 8040, 3660, 1440, 480);
    ayuda_ = Colocar(new QPushButton(QStringLiteral("A&yuda"), this), 8040, 4260, 1440, 375);
    imprimir_ = Colocar(new QPushButton(QStringLiteral("&Imprimir"), this), 8040, 4710, 1440, 375);
    // The export button asks TablaSolucion for the table only when it is used.
    Colocar(BotonExportar(this, {{}, [this] { return TablaSolucion(); }}), 8040, 5160, 1440, 375);
    salir_ = Colocar(new QPushButton(QStringLiteral("&Salir"), this), 8040, 5610, 1440, 375);
    for (QWidget* w :
         std::initializer_list<QWidget*>{archivo, ud_[0]->parentWidget(), ud_[1]->parentWidget()}) {
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, Qt::white);
        w->setPalette(p);
    }
    connect(nuevo_, &QPushButton::clicked, this, &TRANSP2::Nuevo);
    connect(abrir_, &QPushButton::clicked, this, &TRANSP2::Abrir);
    connect(guardar_, &QPushButton::clicked, this, &TRANSP2::Guardar);
    connect(continuar_, &QPushButton::clicked, this, &TRANSP2::Continuar);
    connect(ayuda_, &QPushButton::clicked, this,
            [this] { MostrarAyuda(this, DeUtf8(TituloAyudaTransporte), DeUtf8(TextoAyudaTransporte())); });
    connect(imprimir_, &QPushButton::clicked, this, [this] { ImprimirPantalla(this); });
    connect(salir_, &QPushButton::clicked, this, &TRANSP2::Salir);
}

// Shows m rows and n columns of cells, the supply column right of column n and the demand row
// under row m.
void TRANSP2::Disponer() {
    // For 4 origins and 5 destinations: xOferta = 240 + 5 × 1200 + 60 = 6300 and yDemanda = 510 +
    // 4 × 1050 + 90 = 4800.
    const int m = problema_.NumOrigenes(), n = problema_.NumDestinos();
    const int xOferta = X0 + n * PasoColumna + 60, yDemanda = Y0 + m * PasoFila + 90;
    for (int k = 0; k < 20; ++k) {
        const int i = k / 5, j = k % 5;
        ColocarTwips(celdas_[k], X0 + j * PasoColumna, Y0 + i * PasoFila, AnchoCelda, AltoCelda);
        // Hidden cells keep their text; only visible boxes are read back by ReleerCajas.
        celdas_[k]->setVisible(i < m && j < n);
    }
    ColocarTwips(cabeceraOferta_, xOferta - 150, 45, 1380, 450);
    for (int i = 0; i < 4; ++i) {
        ColocarTwips(text2_[i], xOferta, Y0 + i * PasoFila + 360, 1080, 330);
        text2_[i]->setVisible(i < m);
    }
    for (int j = 0; j < 5; ++j) {
        ColocarTwips(text3_[j], X0 + j * PasoColumna + 90, yDemanda, 1050, 330);
        text3_[j]->setVisible(j < n);
    }
    ColocarTwips(rotuloDemanda_, X0, yDemanda + 390, n * PasoColumna, 240);
    ColocarTwips(label7_, xOferta, yDemanda, 1080, 330);
    ColocarTwips(rotuloTotal_, xOferta, yDemanda + 390, 1080, 240);
}

// Dimensionar clamps the counts to 2..4 and 2..5 and empties every value, so ReleerCajas must
// follow it. Renovar comes last, so the next step starts again from the north-west corner.
void TRANSP2::CambioCuenta() {
    const int m = ud_[0]->Valor(), n = ud_[1]->Valor();
    // In demonstration mode the spins are set back to the problem's counts and nothing else
    // changes.
    if (modoDemostracion_) {
        ud_[0]->FijarValor(problema_.NumOrigenes());
        ud_[1]->FijarValor(problema_.NumDestinos());
        return;
    }
    label2_[0]->setText(QString::number(m));
    label2_[1]->setText(QString::number(n));
    problema_.Dimensionar(m, n);
    Disponer();
    ReleerCajas();
    // The arrays are new: the next step starts again from the north-west corner solution.
    problema_.Renovar();
    BorrarSolucion();
}

void TRANSP2::BorrarSolucion() {
    for (QLabel* l : label4_) l->clear();
    label10_->setText(DeUtf8(TituloInicial));
    label11_->clear();
}

void TRANSP2::BloquearCajas(bool bloqueadas) {
    for (CampoTransporte* c : text1_) c->Bloquear(bloqueadas);
    for (CampoTransporte* c : text2_) c->Bloquear(bloqueadas);
    for (CampoTransporte* c : text3_) c->Bloquear(bloqueadas);
}

// After the arrays are re-created, the values typed in the visible boxes are taken again, so the
// problem always matches what the grid shows.
void TRANSP2::ReleerCajas() {
    for (int i = 1; i <= problema_.NumOrigenes(); ++i)
        if (!text2_[i - 1]->text().isEmpty()) CambioOferta(i);
    for (int j = 1; j <= problema_.NumDestinos(); ++j)
        if (!text3_[j - 1]->text().isEmpty()) CambioDemanda(j);
    for (int i = 0; i < problema_.NumOrigenes(); ++i)
        for (int j = 0; j < problema_.NumDestinos(); ++j)
            if (!text1_[5 * i + j]->text().isEmpty())
                problema_.FijarCoste(i + 1, j + 1, ValorNumerico(text1_[5 * i + j]->text().toStdString()));
}

void TRANSP2::CambioOferta(int i) {
    // The total is recomputed from every visible supply box by SumaTotal, not just the changed
    // one, and it is shown in label7_.
    problema_.FijarOferta(i, ValorNumerico(text2_[i - 1]->text().toStdString()));
    std::vector<double> valores;
    for (int k = 0; k < problema_.NumOrigenes(); ++k)
        valores.push_back(ValorNumerico(text2_[k]->text().toStdString()));
    totalOferta_ = SumaTotal(valores);
    label7_->setText(QString::number(totalOferta_));
}

void TRANSP2::CambioDemanda(int j) {
    problema_.FijarDemanda(j, ValorNumerico(text3_[j - 1]->text().toStdString()));
    std::vector<double> valores;
    for (int k = 0; k < problema_.NumDestinos(); ++k)
        valores.push_back(ValorNumerico(text3_[k]->text().toStdString()));
    // The demand total is not shown; only eventFilter compares it with the supply total.
    totalDemanda_ = SumaTotal(valores);
}

void TRANSP2::CambioCoste(int k) {
    // In demonstration mode the box text is not taken as a cost.
    if (modoDemostracion_) return;
    problema_.FijarCoste(k / 5 + 1, k % 5 + 1, ValorNumerico(text1_[k]->text().toStdString()));
    std::vector<std::string> textos;
    for (int i = 0; i < problema_.NumOrigenes(); ++i)
        for (int j = 0; j < problema_.NumDestinos(); ++j)
            textos.push_back(text1_[5 * i + j]->text().toStdString());
    // This path only enables CONTINUAR. It is disabled by the constructor, Nuevo and an optimal
    // step.
    if (!ProblemaListo(problema_, textos)) return;
    continuar_->setEnabled(true);
    Linea(MensajePulse, 16);
}

void TRANSP2::Linea(const char* texto, int puntos) {
    // Sizes above 8 points are bold; the 8-point new-case instructions are not.
    label9_->setFont(QFont(QStringLiteral("Arial"), puntos, puntos > 8 ? QFont::Bold : QFont::Normal));
    label9_->setText(DeUtf8(texto));
}

// Supply and demand reach the problem and the totals through the boxes' textChanged handlers.
// Costs are also set directly. modoDemostracion_ is set only after the boxes are filled, so
// loading still passes through CambioCoste.
void TRANSP2::CargarDemostracion() {
    const CasoTransporte& c = CasoDemostracion();
    for (int i = 0; i < c.NumOrigenes; ++i) text2_[i]->setText(Texto(c.Oferta[size_t(i)]));
    for (int j = 0; j < c.NumDestinos; ++j) text3_[j]->setText(Texto(c.Demanda[size_t(j)]));
    for (int i = 0; i < c.NumOrigenes; ++i)
        for (int j = 0; j < c.NumDestinos; ++j) {
            const double v = c.Coste[size_t(i)][size_t(j)];
            problema_.FijarCoste(i + 1, j + 1, v);
            text1_[5 * i + j]->setText(Texto(v));
        }
    modoDemostracion_ = true;
    BloquearCajas(true);
    Linea(MensajePulse, 16);
    continuar_->setEnabled(true);
}

// Entering a cost box while demand and supply totals differ moves focus to the second demand box
// and shows the balance message. The event is consumed, so the cost box does not keep focus.
bool TRANSP2::eventFilter(QObject* objeto, QEvent* evento) {
    if (evento->type() == QEvent::FocusIn && totalDemanda_ != totalOferta_) {
        // The focus moves first, so the message box hands it back to the demand box.
        text3_[1]->setFocus();
        MostrarMensaje(this, DeUtf8(MensajeBalance(totalDemanda_, totalOferta_)));
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TRANSP2::changeEvent(QEvent* evento) {
    // The flag limits this to the first activation; only the demonstration puts focus on
    // CONTINUAR.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow() && primeraActivacion_) {
        primeraActivacion_ = false;
        if (modoDemostracion_) continuar_->setFocus();
    }
    QWidget::changeEvent(evento);
}

void TRANSP2::Continuar() {
    // The step's labels run row by row over n columns (index i·n + j), while label4_ keeps five
    // per row (5i + j).
    const PasoTransporte paso = problema_.Calcular();
    for (int i = 0; i < problema_.NumOrigenes(); ++i)
        for (int j = 0; j < problema_.NumDestinos(); ++j)
            label4_[5 * i + j]->setText(DeUtf8(paso.Etiquetas[size_t(i * problema_.NumDestinos() + j)]));
    label10_->setText(DeUtf8(paso.Titulo));
    label11_->setText(DeUtf8(paso.CosteTotal));
    Linea(paso.Mensaje.c_str(), 16);
    // A step that is not optimal leaves CONTINUAR enabled for the next one.
    if (!paso.Optima) return;
    // The focus would fall on the next button, "A&yuda"; keeping the solved problem is what comes next.
    const bool teniaFoco = continuar_->hasFocus();
    continuar_->setEnabled(false);
    if (teniaFoco) guardar_->setFocus();
}

void TRANSP2::Nuevo() {
    if (!guarda_->PuedeSeguir()) return;
    modoDemostracion_ = false;
    BloquearCajas(false);
    continuar_->setEnabled(false);
    // The counts are kept and every array is emptied. Clearing the boxes then fires their
    // handlers, which store each emptied box's value again.
    problema_.Dimensionar(problema_.NumOrigenes(), problema_.NumDestinos());
    for (QLineEdit* c : text1_) c->clear();
    for (QLineEdit* c : text2_) c->clear();
    for (QLineEdit* c : text3_) c->clear();
    // label7_ is cleared after the supply boxes, since CambioOferta writes the total back into it.
    label7_->clear();
    problema_.Renovar();
    BorrarSolucion();
    Linea(MensajeNuevoCaso, 8);
    text2_[0]->setFocus();
    // The emptied window counts as saved, so it is not offered for saving.
    guarda_->Guardado();
}

void TRANSP2::Abrir() {
    // Nuevo runs before reading, so a failed read leaves the window empty.
    if (!guarda_->PuedeSeguir()) return;
    const QString ruta = PedirFicheroAbrir(this, DeUtf8(FiltroTransporte));
    if (ruta.isEmpty()) return;
    Nuevo();
    std::string bytes;
    if (!LeerFichero(ruta.toStdString(), bytes)) return;
    const LecturaTransporte l = LeerTransporte(bytes);
    // The counts go first: they reach CambioCuenta, which re-creates the arrays, so shipments must
    // be set after them.
    if (l.NumOrigenes) ud_[0]->FijarValor(l.NumOrigenes);
    if (l.NumDestinos) ud_[1]->FijarValor(l.NumDestinos);
    auto texto = [](const Valor& v) { return v ? Texto(*v) : QString(); };
    for (size_t i = 0; i < l.Oferta.size(); ++i) text2_[i]->setText(texto(l.Oferta[i]));
    for (size_t j = 0; j < l.Demanda.size(); ++j) text3_[j]->setText(texto(l.Demanda[j]));
    if (l.TotalLeido) {
        // The total read from the file replaces the one summed from the supply boxes, cut to a
        // whole number.
        totalOferta_ = long(l.TotalOferta.value_or(0));
        label7_->setText(QString::number(totalOferta_));
    }
    const int n = problema_.NumDestinos();
    // Shipments are laid out row by row over the destination count now in force. For example, with
    // 5 destinations k = 7 is cell 2:3.
    for (size_t k = 0; k < l.Envio.size(); ++k) {
        const int i = int(k) / n, j = int(k) % n;
        if (l.Envio[k]) problema_.FijarEnvio(i + 1, j + 1, *l.Envio[k]);
        label4_[5 * i + j]->setText(DeUtf8(problema_.Etiqueta(i + 1, j + 1)));
    }
    // Costs go last. Each setText passes through CambioCoste, which enables CONTINUAR once the
    // problem is ready.
    for (size_t k = 0; k < l.Coste.size(); ++k)
        text1_[5 * (int(k) / n) + int(k) % n]->setText(texto(l.Coste[k]));
    guarda_->Guardado();
    // An incomplete file shows the warning instead of the prompt line, after the loaded state is
    // marked saved.
    if (!l.Completa) return MostrarMensaje(this, DeUtf8(AvisoLectura(l)));
    Linea(MensajePulse, 16);
}

bool TRANSP2::Guardar() {
    const QString ruta = PedirFicheroGuardar(this, DeUtf8(FiltroTransporte));
    // False on a cancelled dialog or a failed write, which lets GuardaCambios stop the action it
    // guards.
    if (ruta.isEmpty() || !GuardarFichero(this, ruta, EscribirTransporte(problema_, totalOferta_)))
        return false;
    guarda_->Guardado();
    return true;
}

// The counts and boxes the student types; the demonstration holds nothing of theirs.
std::string TRANSP2::Tecleado() const {
    if (modoDemostracion_) return std::string();
    QStringList textos{QString::number(ud_[0]->Valor()), QString::number(ud_[1]->Valor())};
    for (const CampoTransporte* c : text1_) textos << c->text();
    for (const CampoTransporte* c : text2_) textos << c->text();
    for (const CampoTransporte* c : text3_) textos << c->text();
    return AUtf8(textos.join(QLatin1Char('\n')));
}

void TRANSP2::Salir() {
    if (!guarda_->PuedeSeguir()) return;
    // A fresh title screen is shown before this window closes and deletes itself.
    MostrarTituloTransporte();
    close();
}

// The solution on show: shipments with supply and demand, then the caption and its total cost.
FilasTabla TRANSP2::TablaSolucion() const {
    const int m = problema_.NumOrigenes(), n = problema_.NumDestinos();
    FilasTabla filas(1, {"Origen"});
    for (int j = 1; j <= n; ++j) filas[0].push_back("Destino " + std::to_string(j));
    filas[0].push_back("Oferta");
    for (int i = 0; i < m; ++i) {
        filas.push_back({"Origen " + std::to_string(i + 1)});
        for (int j = 0; j < n; ++j) filas.back().push_back(AUtf8(label4_[i * MaxDestinos + j]->text()));
        filas.back().push_back(AUtf8(text2_[i]->text()));
    }
    filas.push_back({"Demanda"});
    for (int j = 0; j < n; ++j) filas.back().push_back(AUtf8(text3_[j]->text()));
    filas.back().push_back(AUtf8(label7_->text()));
    filas.push_back({AUtf8(label10_->text()), AUtf8(label11_->text())});
    return filas;
}
