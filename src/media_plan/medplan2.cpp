/*
 * A work window lays out a grid of input boxes and result cells for MaxMedios rows, enables only
 * the first numMedios of them, and wires its buttons to solving, file and exit actions. Data flows
 * from the boxes through Datos() into a DatosPlan. Procesar hands it to ResolverPlan and writes
 * the returned strings back into the result cells, while the same DatosPlan feeds EscribirPlan for
 * saving and for the GuardaCambios guard. The guard is consulted by Salir and Abrir before
 * anything is discarded, and told Guardado after a load or save. The cost-per-thousand column is
 * never typed: an event filter recomputes it whenever an impacts or cost box loses focus.
 */
#include "media_plan/medplan2.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "media_plan/ayuda_plan.h"
#include "media_plan/fichero_plan.h"
#include "media_plan/medplan1.h"
#include "shell/campo_digitos.h"
#include "shell/dialogos.h"
#include "shell/exportar.h"
#include "shell/formato.h"
#include "shell/guarda_cambios.h"
#include "shell/inamovible.h"
#include "shell/moduej.h"
#include "shell/regional.h"
#include "shell/rotulos.h"
#include "shell/secuencial.h"
#include "shell/valor_numerico.h"
#include "shell/ventana_ayuda.h"

namespace {

// Table geometry in twips: the left edge and width of each column, the rows' top and step.
enum Columna { Numero, Impactos, Coste, PorMil, Minimo, Maximo, Inversion, Inserciones, ImpactosPlan };
// Both tables are indexed by Columna. For example, Numero spans 120..720 and Impactos starts at
// 780, leaving 60 twips between columns.
constexpr int X[] = {120, 780, 1980, 3180, 4440, 5280, 6180, 7440, 8400};
constexpr int Ancho[] = {600, 1170, 1170, 1230, 810, 810, 1230, 930, 1080};
// Row k has its top at Y0 + k*PasoFila, so the third row (k=2) starts at 2340 + 720 = 3060.
// AltoFila being 30 smaller than PasoFila leaves a gap between rows.
constexpr int Y0 = 2340, AltoFila = 330, PasoFila = 360;
const QColor AzulOscuro(0, 0, 128);

// Input boxes: black on white, light grey while disabled.
CampoDigitos* Caja(QWidget* padre, int x, int y, int ancho, const QString& nombre) {
    auto* c = Colocar(new CampoDigitos(padre), x, y, ancho, AltoFila);
    QPalette p = c->palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    // The grey disabled base is what marks the rows beyond the chosen count, which FijarNumMedios
    // disables.
    p.setColor(QPalette::Disabled, QPalette::Base, QColor(200, 200, 210));
    c->setPalette(p);
    c->setAlignment(Qt::AlignRight);
    c->setAccessibleName(nombre);
    return c;
}

// Plano and Leer are the text/number pair used by Abrir to fill boxes and by Datos to read them
// back.
QString Plano(double v) { return QString::fromStdString(TextoNumero(v)); }
double Leer(const QLineEdit* caja) { return ValorNumerico(caja->text().toStdString()); }

// A caption of the window, bold unless told, wrapped in its box.
QLabel* Texto(QWidget* padre, const QString& texto, int x, int y, int ancho, int alto, bool negrita = true,
              Qt::Alignment alineacion = Qt::AlignCenter) {
    QLabel* l = Rotulo(padre, texto, x, y, ancho, alto, alineacion);
    l->setWordWrap(true);
    if (negrita) l->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    return l;
}

// A read-only cell of the table: framed, white, right-aligned.
QLabel* Celda(QWidget* padre, int x, int y, int ancho, const QColor& texto, const QString& nombre) {
    // The cell is a bold caption, right-aligned and vertically centred, that shows results only;
    // it never takes input.
    QLabel* l = Texto(padre, QString(), x, y, ancho, AltoFila, true, Qt::AlignRight | Qt::AlignVCenter);
    Colores(l, Qt::white, texto);
    l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setAccessibleName(nombre);
    return l;
}

}  // namespace

MEDPLAN2::MEDPLAN2(int numMedios)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    // The window is deleted once closed, so every exit path ends this instance and a new one must
    // be built for the next plan.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(CaptionPlan));
    Inamovible(this);
    setFont(QFont(QStringLiteral("Arial"), 8));
    // The size is given in twips and converted by Pixeles, like all the geometry above.
    resize(Pixeles(9600), Pixeles(7200));
    Colores(this, AzulOscuro, Qt::white);
    CrearCabecera();
    CrearTabla();
    CrearBotones();
    OrdenTabulacion();
    // This must follow CrearCabecera and CrearTabla, because it writes cuenta_ and enables the
    // boxes they create.
    FijarNumMedios(numMedios);
    TeclasVentana(this, nullptr, salir_);
    // Both lambdas read the live boxes each time they run. The first gives the current plan as
    // file text; the second is the save action whose bool result tells whether saving happened.
    guarda_ = new GuardaCambios(
        this, [this] { return EscribirPlan(Datos()); }, [this] { return Guardar(); });

    new Redimensionador(this);
    PantallaCompleta(this);
    CentrarFormulario(this);
    // Focus starts on the budget, the first stop of the tab chain built by OrdenTabulacion.
    text1_->setFocus();
}

QLineEdit* MEDPLAN2::Text1() const { return text1_; }
// Text2..Text5 map to cajas_ columns 0..3: impacts, cost, minimum and maximum. k is the 0-based
// row and must be below MaxMedios.
QLineEdit* MEDPLAN2::Text2(int k) const { return cajas_[0][k]; }
QLineEdit* MEDPLAN2::Text3(int k) const { return cajas_[1][k]; }
QLineEdit* MEDPLAN2::Text4(int k) const { return cajas_[2][k]; }
QLineEdit* MEDPLAN2::Text5(int k) const { return cajas_[3][k]; }

void MEDPLAN2::CrearCabecera() {
    Texto(this, QStringLiteral("Número total de medios/soportes: "), 120, 180, 2700, 330, true,
          Qt::AlignLeft | Qt::AlignVCenter);
    // This cell shows the count of rows in use; FijarNumMedios keeps it current.
    cuenta_ = Celda(this, 2820, 180, 450, Qt::black, QStringLiteral("Número total de medios/soportes"));
    cuenta_->setAlignment(Qt::AlignCenter);
    Texto(this, QStringLiteral("(Escriba sobre los campos de datos)"), 120, 600, 3150, 300, false,
          Qt::AlignLeft | Qt::AlignVCenter);

    auto* marco =
        Colocar(new QGroupBox(QStringLiteral("PRESUPUESTO TOTAL DISPONIBLE "), this), 3600, 60, 3000, 720);
    // The coordinates here are relative to the group box, not the window.
    text1_ = Caja(marco, 240, 300, 1500, QStringLiteral("Presupuesto total disponible en euros"));
    Texto(marco, QStringLiteral(" € (euros)"), 1800, 300, 1080, 330, true, Qt::AlignLeft | Qt::AlignVCenter);
    procesar_ = Colocar(new QPushButton(QStringLiteral("&PROCESAR"), this), 4200, 870, 1800, 420);
    procesar_->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));

    auto* archivo = Colocar(new QGroupBox(QStringLiteral("  Archivo datos "), this), 6900, 60, 2580, 1230);
    nuevo_ = Colocar(new QPushButton(QStringLiteral("&Nuevo"), archivo), 150, 270, 1080, 390);
    abrir_ = Colocar(new QPushButton(QStringLiteral("&Abrir"), archivo), 1350, 270, 1080, 390);
    guardar_ = Colocar(new QPushButton(QStringLiteral("&Guardar"), archivo), 750, 750, 1080, 390);
    for (QWidget* w : std::initializer_list<QWidget*>{marco, archivo}) Colores(w, AzulOscuro, Qt::white);
}

void MEDPLAN2::CrearTabla() {
    const QColor amarillo(255, 255, 128);
    // The caption spans columns desde..hasta, with width X[hasta] + Ancho[hasta] - X[desde]. For
    // Minimo..Maximo that is 5280 + 810 - 4440 = 1650.
    auto grupo = [this, &amarillo](const char* texto, int desde, int hasta) {
        QLabel* l =
            Texto(this, QString::fromUtf8(texto), X[desde], 1410, X[hasta] + Ancho[hasta] - X[desde], 270);
        Colores(l, QColor(0, 0, 200), amarillo);
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    };
    grupo("DATOS DE LOS MEDIOS/SOPORTES", Numero, PorMil);
    grupo("RESTRICCIONES", Minimo, Maximo);
    grupo("SOLUCIONES", Inversion, ImpactosPlan);
    const char* const cabeceras[] = {"           Medio",
                                     "Miles de impactos por inserción",
                                     "Coste por inserción (euros)",
                                     "Coste por mil impactos (euros)",
                                     "Mínimo",
                                     "Máximo",
                                     "        Inversión (euros)",
                                     "                    Nº de inserciones",
                                     "Nº de impactos (miles)"};
    for (int c = 0; c < 9; ++c) {
        // Minimo and Maximo start lower to leave room for the shared "Nº de inserciones" caption
        // at 1710. Each heading is 2310 - y tall (600 or 330), so all of them end at 2310, just
        // above the first row at Y0 = 2340.
        const int y = (c == Minimo || c == Maximo) ? 1980 : 1710;
        // The headings' leading blanks only placed them in their boxes; here they are centred.
        Texto(this, QString::fromUtf8(cabeceras[c]).trimmed(), X[c], y, Ancho[c], 2310 - y);
    }
    Texto(this, QStringLiteral("Nº de inserciones"), X[Minimo], 1710, X[Maximo] + Ancho[Maximo] - X[Minimo],
          270);

    const char* const nombres[] = {"Miles de impactos por inserción", "Coste por inserción",
                                   "Mínimo de inserciones", "Máximo de inserciones"};
    for (int k = 0; k < MaxMedios; ++k) {
        const int y = Y0 + k * PasoFila;
        const QString medio = QStringLiteral(" del medio %1").arg(k + 1);
        Texto(this, QString::number(k + 1), X[Numero], y, Ancho[Numero], AltoFila);
        for (int c = 0; c < 4; ++c) {
            // Input index c = 0,1 lands on Impactos and Coste, and c = 2,3 on Minimo and Maximo.
            // This skips PorMil, which is a computed cell.
            const int col = c < 2 ? Impactos + c : Minimo + c - 2;
            cajas_[c][k] = Caja(this, X[col], y, Ancho[col], QString::fromUtf8(nombres[c]) + medio);
        }
        // Only impacts and cost feed the cost per thousand, so only their boxes are watched.
        for (int c = 0; c < 2; ++c) cajas_[c][k]->installEventFilter(this);
        label7_[k] = Celda(this, X[PorMil], y, Ancho[PorMil], Qt::red,
                           QStringLiteral("Coste por mil impactos") + medio);
        label8_[k] =
            Celda(this, X[Inversion], y, Ancho[Inversion], Qt::black, QStringLiteral("Inversión") + medio);
        label9_[k] = Celda(this, X[Inserciones], y, Ancho[Inserciones], Qt::black,
                           QStringLiteral("Inserciones") + medio);
        label10_[k] = Celda(this, X[ImpactosPlan], y, Ancho[ImpactosPlan], Qt::black,
                            QStringLiteral("Impactos (miles)") + medio);
    }
    // The totals sit 90 twips below the top of the row after the last one.
    const int yTotal = Y0 + MaxMedios * PasoFila + 90;
    // The caption ends at X[Inversion] - 60 (6120), just left of the investment total it labels.
    Texto(this, QStringLiteral("TOTAL"), X[Inversion] - 1260, yTotal, 1200, AltoFila, true,
          Qt::AlignRight | Qt::AlignVCenter);
    label12_ =
        Celda(this, X[Inversion], yTotal, Ancho[Inversion], Qt::black, QStringLiteral("Inversión total"));
    label13_ = Celda(this, X[ImpactosPlan], yTotal, Ancho[ImpactosPlan], Qt::black,
                     QStringLiteral("Impactos totales (miles)"));
    for (QLabel* l : {label12_, label13_}) l->setFont(QFont(QStringLiteral("Arial"), 8, QFont::Bold));
    // Beside the totals: the reading of the linear optimum, and under them the method that found the plan.
    relajacion_ = Colocar(new QPushButton(QStringLiteral("Relajación &lineal"), this), X[Impactos],
                          yTotal - 30, 2370, AltoFila + 60);
    // The button stays disabled until Procesar has stored a reading in relajacionLeida_.
    relajacion_->setEnabled(false);
    // The method line spans the whole table, from 120 to 8400 + 1080 = 9480.
    metodo_ = Texto(this, QString(), X[Numero], yTotal + AltoFila + 30,
                    X[ImpactosPlan] + Ancho[ImpactosPlan] - X[Numero], 210, false,
                    Qt::AlignRight | Qt::AlignVCenter);
    metodo_->setWordWrap(false);
    metodo_->setFont(QFont(QStringLiteral("Arial"), 7, QFont::Normal, true));
}

void MEDPLAN2::CrearBotones() {
    salir_ = Colocar(new QPushButton(QStringLiteral("&Salir"), this), 480, 6600, 1800, 420);
    ayuda_ = Colocar(new QPushButton(QStringLiteral("A&yuda"), this), 2760, 6600, 1800, 420);
    imprimir_ = Colocar(new QPushButton(QStringLiteral("&Imprimir"), this), 5040, 6600, 1800, 420);
    // The table is rebuilt by TablaPlan at each export, so it reflects what the cells show at that
    // moment.
    exportar_ = Colocar(BotonExportar(this, {{}, [this] { return TablaPlan(); }}), 7320, 6600, 1800, 420);
    connect(procesar_, &QPushButton::clicked, this, &MEDPLAN2::Procesar);
    connect(relajacion_, &QPushButton::clicked, this, &MEDPLAN2::MostrarRelajacion);
    // "&Nuevo" leaves like "&Salir", back to the title screen where a new count is chosen.
    connect(nuevo_, &QPushButton::clicked, this, &MEDPLAN2::Salir);
    connect(salir_, &QPushButton::clicked, this, &MEDPLAN2::Salir);
    connect(abrir_, &QPushButton::clicked, this, &MEDPLAN2::Abrir);
    connect(guardar_, &QPushButton::clicked, this, &MEDPLAN2::Guardar);
    connect(ayuda_, &QPushButton::clicked, this, [this] {
        MostrarAyuda(this, QString::fromUtf8(TituloAyudaPlan), QString::fromStdString(TextoAyudaPlan()));
    });
    connect(imprimir_, &QPushButton::clicked, this, [this] { ImprimirPantallaReducida(this); });
}

// Budget, then the rows left to right, then the buttons.
void MEDPLAN2::OrdenTabulacion() {
    // The chain starts at the budget. Each call to siguiente links the previous widget to the next
    // one.
    QWidget* anterior = text1_;
    auto siguiente = [&anterior](QWidget* w) {
        setTabOrder(anterior, w);
        anterior = w;
    };
    for (int k = 0; k < MaxMedios; ++k)
        for (auto& columna : cajas_) siguiente(columna[k]);
    for (QWidget* w : std::initializer_list<QWidget*>{procesar_, relajacion_, nuevo_, abrir_, guardar_,
                                                      imprimir_, exportar_, ayuda_, salir_})
        siguiente(w);
}

// The data and the solution of the media in use, with the totals, as the table shows them.
FilasTabla MEDPLAN2::TablaPlan() const {
    // Row 0 holds the nine headings. Each following row must keep nine entries to line up with
    // them.
    FilasTabla filas(1);
    for (const char* cabecera :
         {"Medio", "Miles de impactos por inserción", "Coste por inserción (euros)",
          "Coste por mil impactos (euros)", "Mínimo de inserciones", "Máximo de inserciones",
          "Inversión (euros)", "Nº de inserciones", "Nº de impactos (miles)"})
        filas[0].push_back(cabecera);
    // Only rows in use are exported; result cells are taken as displayed, so they are blank before
    // any Procesar.
    for (int k = 0; k < numMedios_; ++k) {
        const auto texto = [](const auto* w) { return AUtf8(w->text()); };
        filas.push_back({std::to_string(k + 1), texto(cajas_[0][k]), texto(cajas_[1][k]), texto(label7_[k]),
                         texto(cajas_[2][k]), texto(cajas_[3][k]), texto(label8_[k]), texto(label9_[k]),
                         texto(label10_[k])});
    }
    // Empty strings pad the totals row to nine columns.
    filas.push_back({"TOTAL", "", "", "", "", "", AUtf8(label12_->text()), "", AUtf8(label13_->text())});
    return filas;
}

// Rows 1..n take data; the others are disabled.
void MEDPLAN2::FijarNumMedios(int n) {
    // With n = 3, rows k = 0..2 are enabled and the rest disabled. Disabled rows keep their text,
    // but Datos and TablaPlan stop at numMedios_.
    numMedios_ = n;
    cuenta_->setText(QString::number(n));
    for (auto& columna : cajas_)
        for (int k = 0; k < MaxMedios; ++k) columna[k]->setEnabled(k < n);
}

void MEDPLAN2::MostrarCostePorMil(int k) {
    // CostePorMil gives nothing unless both values are positive, in which case the cell keeps what
    // it showed.
    if (auto texto = CostePorMil(Leer(cajas_[0][k]), Leer(cajas_[1][k]), SeparadoresSistema()))
        label7_[k]->setText(QString::fromStdString(*texto));
}

bool MEDPLAN2::eventFilter(QObject* objeto, QEvent* evento) {
    // The row is found by comparing the object with each row's impacts and cost boxes.
    if (evento->type() == QEvent::FocusOut)
        for (int k = 0; k < MaxMedios; ++k)
            if (objeto == cajas_[0][k] || objeto == cajas_[1][k]) MostrarCostePorMil(k);
    // The base result is returned, so the focus event still reaches the box.
    return QWidget::eventFilter(objeto, evento);
}

void MEDPLAN2::Salir() {
    // If the guard says not to go on, the window stays as it is.
    if (!guarda_->PuedeSeguir()) return;
    MostrarTituloPlan();
    // A close made by code is not spontaneous, so closeEvent does not show the title screen a
    // second time.
    close();
}

// The close box leads back to the title screen; a close by the program (its end) does not.
void MEDPLAN2::closeEvent(QCloseEvent* evento) {
    // Only a user's close box reaches this branch; close() from Salir does not.
    if (evento->spontaneous()) MostrarTituloPlan();
    QWidget::closeEvent(evento);
}

DatosPlan MEDPLAN2::Datos() const {
    DatosPlan d;
    d.Presupuesto = Leer(text1_);
    // Only the first numMedios_ rows become media, each as impacts, cost, minimum and maximum.
    for (int k = 0; k < numMedios_; ++k)
        d.Medios.push_back({Leer(cajas_[0][k]), Leer(cajas_[1][k]), Leer(cajas_[2][k]), Leer(cajas_[3][k])});
    return d;
}

void MEDPLAN2::Procesar() {
    // The wait cursor covers the solve, which may run through many cuts or branches. It is
    // restored before any message box appears.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const ResultadoPlan r = ResolverPlan(Datos(), SeparadoresSistema());
    QApplication::restoreOverrideCursor();
    // Messages are shown in order before the cells are touched. They include both a failed check
    // and a note from the cutting-plane stage.
    for (const std::string& m : r.Mensajes) MostrarMensaje(this, QString::fromStdString(m));
    // When no plan was written, the result cells keep whatever they showed.
    if (!r.Escrito) return;
    for (size_t j = 0; j < r.Filas.size(); ++j) {
        label8_[j]->setText(QString::fromStdString(r.Filas[j].Inversion));
        label9_[j]->setText(QString::fromStdString(r.Filas[j].Inserciones));
        label10_[j]->setText(QString::fromStdString(r.Filas[j].Impactos));
    }
    label12_->setText(QString::fromStdString(r.TotalInversion));
    label13_->setText(QString::fromStdString(r.TotalImpactos));
    metodo_->setText(QString::fromStdString(r.Metodo));
    // The reading is kept so the relaxation button can show it later without solving again.
    relajacionLeida_ = r.Relajacion;
    relajacion_->setEnabled(true);
}

void MEDPLAN2::MostrarRelajacion() {
    // All four values are strings already formatted by Escribir for the plan last written.
    const LecturaRelajacion& l = relajacionLeida_;
    MostrarMensaje(
        this, QStringLiteral("Óptimo lineal (inserciones no enteras): %1 miles de impactos\n"
                             "Impactos perdidos por exigir inserciones enteras: %2 miles\n"
                             "Presupuesto sin usar: %3 €\n"
                             "Un euro más de presupuesto daría al plan lineal: %4 miles de impactos")
                  .arg(QString::fromStdString(l.OptimoLineal), QString::fromStdString(l.ImpactosPerdidos),
                       QString::fromStdString(l.PresupuestoSinUsar), QString::fromStdString(l.ValorEuro)));
}

// A file that does not start with a count of 2..10 is refused and the window keeps its data;
// any other is read as far as it goes.
void MEDPLAN2::Abrir() {
    // The guard is asked before any file dialog, so a cancel there leaves the window untouched.
    if (!guarda_->PuedeSeguir()) return;
    const QString ruta = PedirFicheroAbrir(this, QString::fromUtf8(FiltroPlan));
    if (ruta.isEmpty()) return;
    std::string bytes;
    // A failed read leaves the window as it was.
    if (!LeerFichero(ruta.toStdString(), bytes)) return;
    const LecturaPlan l = LeerPlan(bytes);
    // A zero count marks a refused file, and MensajeRechazo explains why.
    if (!l.NumMedios) {
        MostrarMensaje(this, QString::fromUtf8(MensajeRechazo(l)));
        return;
    }
    // Every row is cleared, including disabled ones, so no value from the previous plan survives
    // into the new one.
    for (int k = 0; k < MaxMedios; ++k) {
        for (auto& columna : cajas_) columna[k]->clear();
        for (QLabel* l : {label7_[k], label8_[k], label9_[k], label10_[k]}) l->clear();
    }
    FijarNumMedios(l.NumMedios);
    // A budget is written only if at least one value was read; otherwise the box stays empty.
    text1_->setText(l.Leidos > 0 ? Plano(l.Datos.Presupuesto) : QString());
    for (int k = 0; k < l.NumMedios; ++k) {
        const Medio& m = l.Datos.Medios[size_t(k)];
        const double valores[] = {m.Audiencia, m.CosteInsercion, m.MinInserciones, m.MaxInserciones};
        for (int c = 0; c < 4; ++c)
            if (l.Leido(k, c)) cajas_[c][k]->setText(Plano(valores[c]));
        // The cost per thousand is recomputed from the loaded values, since focus-out events never
        // fire for them.
        MostrarCostePorMil(k);
    }
    // The window now matches the file, so the guard counts it as saved before any warning is
    // shown.
    guarda_->Guardado();
    if (const std::string aviso = AvisoLectura(l); !aviso.empty())
        MostrarMensaje(this, QString::fromStdString(aviso));
}

// The bool result lets the guard know whether its save went through: a cancelled dialog or a
// failed write gives false and leaves the guard's state unchanged.
bool MEDPLAN2::Guardar() {
    const QString ruta = PedirFicheroGuardar(this, QString::fromUtf8(FiltroPlan));
    if (ruta.isEmpty() || !GuardarFichero(this, ruta, EscribirPlan(Datos()))) return false;
    guarda_->Guardado();
    return true;
}
