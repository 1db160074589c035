/*
 * Runs a ten-question review quiz for one chapter. Abrir reads the chapter's record from
 * MKTEST.DAT and refuses it with a message when the file or record is missing or an answer number
 * falls outside 1 to 4; otherwise it builds and shows the window. The counters numPregunta_,
 * contestada_ and aciertos_ drive one cycle per question: MostrarPregunta fills the texts, and
 * Responder (from the keys 1 to 4 or the buttons) scores the answer and starts the blink timer.
 * Parpadear then flashes the correct answer, and PreguntaSiguiente restores the colours and
 * advances. After question ten, Calificar picks the grade from Notas and opens Mktest2; closing
 * the window brings the chapter window back.
 */
#include "quiz/mktest.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include "quiz/mktest0.h"
#include "quiz/mktest2.h"
#include "shell/dialogos.h"
#include "shell/moduej.h"
#include "shell/reproductor.h"
#include "shell/rotulos.h"
#include "shell/rutas.h"

namespace {

const QColor Negro(0, 0, 0), Azul(0, 0, 128), BlancoBrillante(255, 255, 255);

struct Nota {
    int Minimo;  // fewest right answers for this grade
    const char* Texto;
    const char* Sonido;
};
// Ordered from the highest Minimo down, because Calificar takes the first entry whose Minimo the
// score reaches. The final Minimo of 0 stops that search for any score. For example, 6 right
// answers skip 9 and 7 and stop at 5, giving APROBADO with RK.WAV.
constexpr Nota Notas[] = {{9, "S O B R E S A L I E N T E", "ALEGRIA.WAV"},
                          {7, "N O T A B L E", "POMPAS.WAV"},
                          {5, "A P R O B A D O", "RK.WAV"},
                          {0, "S U S P E N S O", "funebre.mid"}};

QLabel* Texto(QWidget* padre, const QString& texto, int puntos, int x, int y, int ancho, int alto,
              bool negrita = false) {
    auto* l = new QLabel(texto, padre);
    l->setFont(QFont(QStringLiteral("Arial"), puntos, negrita ? QFont::Bold : QFont::Normal));
    // Plain text, so characters in a question or answer are never taken as rich-text markup.
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    ColocarTwips(l, x, y, ancho, alto);
    return l;
}

QLabel* Caja(QWidget* padre, int x, int y) {
    // Counter boxes start at "0", because Responder writes a box only when its count changes, so
    // the fail box keeps showing 0 until the first miss.
    QLabel* l = Texto(padre, QStringLiteral("0"), 10, x, y, 600, 330, true);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignCenter);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Base);
    return l;
}

QGroupBox* Marco(QWidget* padre, const QString& titulo, int x, int y, int ancho, int alto) {
    auto* m = new QGroupBox(titulo, padre);
    m->setFont(QFont(QStringLiteral("Arial"), 9, QFont::Bold));
    ColocarTwips(m, x, y, ancho, alto);
    return m;
}

// A chapter's record is usable when every question names an answer 1 to 4.
bool CorrectasValidas(const RegistroCapitulo& r) {
    for (auto c : r.Correcta)
        if (c < 1 || c > 4) return false;
    return true;
}

}  // namespace

void Indicador::FijarPorcentaje(int porcentaje) {
    porcentaje_ = porcentaje;
    update();
}

void Indicador::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    pintor.fillRect(rect(), Qt::white);
    // Integer share of the height, filled upward from the bottom edge. For example, a height of
    // 224 px at 70 % gives 156 px of blue, and 0 % draws only the white background and border.
    const int lleno = height() * porcentaje_ / 100;
    pintor.fillRect(QRect(0, height() - lleno, width(), lleno), QColor(0, 0, 255));
    pintor.setPen(Qt::darkGray);
    pintor.drawRect(rect().adjusted(0, 0, -1, -1));
}

Mktest* Mktest::Abrir(Mktest0* capitulos) {
    const int capitulo = capitulos->NumeroCapitulo();
    RegistroCapitulo registro;
    // Checks run in order: file, then record, then answer numbers. CorrectasValidas matters
    // because Correcta values are used later as 1-based indexes into the four answer labels and
    // buttons.
    const LecturaCapitulo lectura =
        LeerCapitulo(RutaDatos(QStringLiteral("MKTEST.DAT")).toStdString(), capitulo, registro);
    QString error;
    if (lectura == LecturaCapitulo::SinFichero)
        error = QStringLiteral("No se encuentra el fichero de preguntas MKTEST.DAT");
    else if (lectura == LecturaCapitulo::SinRegistro)
        error = QStringLiteral("El fichero MKTEST.DAT no contiene las preguntas del tema %1").arg(capitulo);
    else if (!CorrectasValidas(registro))
        error =
            QStringLiteral("Las preguntas del tema %1 están dañadas en el fichero MKTEST.DAT").arg(capitulo);
    // On refusal no window is created, and the message is shown over the chapter window, which
    // stays visible.
    if (!error.isEmpty()) {
        MostrarMensaje(capitulos, error);
        return nullptr;
    }
    auto* w = new Mktest(capitulos, registro);
    w->show();
    w->activateWindow();
    return w;
}

Mktest::Mktest(Mktest0* capitulos, const RegistroCapitulo& registro)
    : capitulos_(capitulos),
      registro_(registro),
      parpadeo_(new QTimer(this)),
      reproductor_(new Reproductor(this)) {
    // The window deletes itself when closed; callers hold it through QPointer, which clears on
    // deletion.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("PREGUNTAS DE REVISIÓN"));
    Construir();
    // The title is set after Construir because the frame and label only exist from then on.
    marcoCapitulo_->setTitle(QStringLiteral(" CAPITULO %1 ").arg(capitulos->NumeroCapitulo()));
    titulo_->setText(capitulos->TituloCapitulo());
    new Redimensionador(this);
    PantallaCompleta(this);
    // Sounds are prepared as wave files here; Calificar switches to MIDI only for the failing
    // grade's tune.
    reproductor_->Preparar(Reproductor::Tipo::Onda);

    // The blink toggles every 500 ms, so the correct answer changes colour twice a second.
    parpadeo_->setInterval(500);
    connect(parpadeo_, &QTimer::timeout, this, &Mktest::Parpadear);
    for (int a = 1; a <= 4; ++a)
        connect(BotonRespuesta(a), &QPushButton::clicked, this, [this, a] { Responder(a); });
    connect(siguiente_, &QPushButton::clicked, this, &Mktest::PreguntaSiguiente);
    connect(salir_, &QPushButton::clicked, this, &QWidget::close);
    TeclasVentana(this, nullptr, nullptr);
    // The question itself holds the focus while an answer is awaited: Space and Enter do nothing
    // there, and the number keys answer.
    pregunta_->setFocusPolicy(Qt::StrongFocus);
    MostrarPregunta();
    pregunta_->setFocus();
}

void Mktest::Construir() {
    resize(Pixeles(9600), Pixeles(7200));
    marcoCapitulo_ = Marco(this, QString(), 120, 60, 9360, 660);
    titulo_ = Texto(marcoCapitulo_, QString(), 10, 180, 240, 9000, 360, true);
    titulo_->setWordWrap(false);
    titulo_->setAlignment(Qt::AlignCenter);
    marcoPregunta_ = Marco(this, QString(), 120, 780, 9360, 1380);
    pregunta_ = Texto(marcoPregunta_, QString(), 11, 180, 270, 9000, 1020, true);

    QGroupBox* marcoRespuestas = Marco(this, QStringLiteral(" RESPUESTAS "), 120, 2220, 8160, 4020);
    for (int i = 0; i < 4; ++i) {
        botones_[i] = new QPushButton(QString::number(i + 1), marcoRespuestas);
        botones_[i]->setFont(QFont(QStringLiteral("Arial"), 11, QFont::Bold));
        botones_[i]->setFocusPolicy(Qt::TabFocus);
        ColocarTwips(botones_[i], 180, 420 + i * 780, 480, 480);
        respuestas_[i] = Texto(marcoRespuestas, QString(), 10, 780, 300 + i * 780, 7260, 720);
        Colorear(respuestas_[i], QPalette::WindowText, Negro);  // the blink tells black from white
    }
    contadores_ = new QFrame(marcoRespuestas);
    // The cast is needed because contadores_ is stored as a plain QWidget.
    static_cast<QFrame*>(contadores_)->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ColocarTwips(contadores_, 180, 3420, 7860, 480);
    const char* const rotulos[3] = {"CONTESTADAS:", "ACIERTOS:", "FALLOS:"};
    // Pointers to the members let the loop below assign each created box to its field.
    QLabel** cajas[3] = {&cajaContestadas_, &cajaAciertos_, &cajaFallos_};
    for (int i = 0; i < 3; ++i) {
        Texto(contadores_, DeUtf8(rotulos[i]), 9, 240 + i * 2600, 90, 1500, 300, true)
            ->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        *cajas[i] = Caja(contadores_, 1800 + i * 2600, 75);
    }
    // bravo_ and lastima_ occupy the same rectangle as contadores_, so Responder hides the
    // counters to show one of these in their place.
    bravo_ = Texto(marcoRespuestas, DeUtf8("¡¡¡  BRAVO !!!"), 14, 180, 3420, 7860, 480, true);
    lastima_ = Texto(marcoRespuestas, DeUtf8("¡Lástima, se equivocó! (respuesta correcta en intermitencia)"),
                     11, 180, 3420, 7860, 480, true);
    for (QLabel* m : {bravo_, lastima_}) {
        m->setAlignment(Qt::AlignCenter);
        m->hide();
    }
    Colorear(bravo_, QPalette::WindowText, Azul);
    Colorear(lastima_, QPalette::WindowText, QColor(128, 0, 0));

    QGroupBox* marcoPuntos = Marco(this, QStringLiteral(" PUNTOS"), 8400, 2220, 1080, 4020);
    puntos_ = new Indicador(marcoPuntos);
    ColocarTwips(puntos_, 600, 420, 300, 3360);
    // The labels 0 to 10 are spaced 336 twips apart, a tenth of the gauge's 3360, from its bottom
    // at 420 + 3360 = 3780. The -150 centres each 300-high label on its mark; 0 sits at 3630 and
    // 10 at 270.
    for (int k = 0; k <= 10; ++k)
        Texto(marcoPuntos, k < 10 ? QStringLiteral("%1 -").arg(k) : QStringLiteral("10-"), 8, 90,
              3780 - k * 336 - 150, 480, 300);

    auto* barra = new QFrame(this);
    barra->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ColocarTwips(barra, 120, 6360, 9360, 720);
    siguiente_ = new QPushButton(QStringLiteral("Pregunta siguiente"), barra);
    salir_ = new QPushButton(QStringLiteral("Salir"), barra);
    for (QPushButton* b : {siguiente_, salir_}) b->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    ColocarTwips(siguiente_, 120, 120, 2160, 480);
    ColocarTwips(salir_, 7920, 120, 1320, 480);
    indicacion_ = Texto(barra, QStringLiteral("Pulse el número de la respuesta correcta"), 10, 2400, 120,
                        5400, 480, true);
    siguienteTexto_ =
        Texto(barra, QStringLiteral(" Pulse sobre \"Pregunta siguiente\""), 10, 2400, 120, 5400, 480, true);
    for (QLabel* l : {indicacion_, siguienteTexto_}) l->setAlignment(Qt::AlignCenter);
    siguienteTexto_->hide();
}

void Mktest::MostrarPregunta() {
    const int q = numPregunta_;
    marcoPregunta_->setTitle(QStringLiteral(" PREGUNTA %1 ").arg(q));
    // numPregunta_ is 1-based while the record's arrays are 0-based.
    pregunta_->setText(DeUtf8(registro_.Pregunta[q - 1]));
    for (int a = 1; a <= 4; ++a)
        TextoRespuesta(a)->setText(DeUtf8(registro_.Respuesta[IndiceRespuesta(q, a)]));
}

void Mktest::keyPressEvent(QKeyEvent* evento) {
    const int tecla = evento->key();
    // The key codes for 1 to 4 are consecutive, so subtracting Key_0 yields the answer number 1 to
    // 4. Every other key goes to the base class.
    if (tecla >= Qt::Key_1 && tecla <= Qt::Key_4)
        Responder(tecla - Qt::Key_0);
    else
        QWidget::keyPressEvent(evento);
}

void Mktest::Sonar(const QString& fichero) {
    // Sound plays only while the chapter window still exists and its setting is 1. The QPointer is
    // null once that window has been deleted.
    if (capitulos_ && capitulos_->Musica() == 1) {
        reproductor_->Abrir(RutaDatos(fichero));
        reproductor_->Reproducir();
    }
}

void Mktest::Responder(int a) {
    // After the last question numPregunta_ is 11, so a further answer only moves the focus to
    // Salir.
    if (numPregunta_ > 10) {
        salir_->setFocus();
        return;
    }
    // Ignores a second answer to the same question until PreguntaSiguiente clears contestada_.
    if (contestada_ == 1) return;
    contadores_->hide();
    cajaContestadas_->setText(QString::number(numPregunta_));
    if (a == registro_.Correcta[numPregunta_ - 1]) {
        Sonar(QStringLiteral("bravo.WAV"));
        ++aciertos_;
        cajaAciertos_->setText(QString::number(aciertos_));
        bravo_->show();
        lastima_->hide();
        // Each of the ten questions is worth 10 %, so 7 right answers fill the gauge to 70 %.
        puntos_->FijarPorcentaje(aciertos_ * 10);
    } else {
        Sonar(QStringLiteral("equiv.WAV"));
        lastima_->show();
        bravo_->hide();
        // The answered count equals numPregunta_ at this point, so the misses are that count minus
        // the hits. For example, 3 right answers by question 4 show 1 miss.
        cajaFallos_->setText(QString::number(numPregunta_ - aciertos_));
    }
    parpadeo_->start();
    contestada_ = 1;
    indicacion_->hide();
    siguienteTexto_->show();
    siguiente_->show();
    siguiente_->setFocus();
}

void Mktest::Parpadear() {
    QLabel* correcta = TextoRespuesta(registro_.Correcta[numPregunta_ - 1]);
    // The next colour comes from the label's current palette, so the cycle relies on the label
    // starting each question exactly Negro.
    const bool negro = correcta->palette().color(QPalette::WindowText) == Negro;
    Colorear(correcta, QPalette::WindowText, negro ? BlancoBrillante : Negro);
    // BRAVO flashes in step with the answer, between white and its own blue.
    Colorear(bravo_, QPalette::WindowText, negro ? BlancoBrillante : Azul);
}

void Mktest::PreguntaSiguiente() {
    // Stops any feedback sound even when the press is ignored as coming before an answer.
    reproductor_->Cerrar();
    if (contestada_ != 1) return;
    // Restores black and blue before the next question so the next blink cycle starts from Negro.
    Colorear(TextoRespuesta(registro_.Correcta[numPregunta_ - 1]), QPalette::WindowText, Negro);
    Colorear(bravo_, QPalette::WindowText, Azul);
    parpadeo_->stop();
    contadores_->show();
    indicacion_->show();
    siguienteTexto_->hide();
    bravo_->hide();
    lastima_->hide();
    contestada_ = 0;
    pregunta_->setFocus();
    siguiente_->hide();
    ++numPregunta_;
    // Question ten is the last one; going past it ends the test with the grade.
    if (numPregunta_ <= 10)
        MostrarPregunta();
    else
        Calificar();
}

void Mktest::Calificar() {
    indicacion_->setText(DeUtf8("No hay más preguntas"));
    const Nota* nota = Notas;
    while (aciertos_ < nota->Minimo) ++nota;
    calificacion_ =
        new Mktest2(this, QStringLiteral("LA CALIFICACIÓN OBTENIDA HA SIDO DE %1 PUNTOS").arg(aciertos_),
                    DeUtf8(nota->Texto));
    // Continuing from the grade dialog closes this window, which through closeEvent shows the
    // chapter window again.
    connect(calificacion_, &Mktest2::Seguir, this, &QWidget::close);
    calificacion_->show();
    calificacion_->activateWindow();
    // Only the failing entry's sound is a MIDI file, so the player is switched before Sonar opens
    // it.
    if (nota->Minimo == 0) reproductor_->Preparar(Reproductor::Tipo::Midi);
    Sonar(DeUtf8(nota->Sonido));
}

// However the window closes, the chapter window comes back.
void Mktest::closeEvent(QCloseEvent* evento) {
    // The chapter window may already be gone, in which case nothing is shown.
    if (capitulos_) {
        capitulos_->show();
        capitulos_->activateWindow();
    }
    QWidget::closeEvent(evento);
}
