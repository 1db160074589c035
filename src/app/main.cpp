#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel ventana(QStringLiteral("MARKETING: Talvera"));
    ventana.setWindowTitle(QStringLiteral("MARKETING: Talvera"));
    ventana.resize(640, 480);
    ventana.show();
    return app.exec();
}
