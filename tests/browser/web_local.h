#pragma once
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <vector>

#include "browser/marcadores.h"

// QTest's waits sleep 10 ms between turns of the event loop, and a page load of the web engine takes
// hundreds of turns (two seconds instead of a tenth); this wait runs a real event loop until the
// condition holds or the time is up.
inline bool Esperar(const std::function<bool()>& condicion, int milisegundos = 10000) {
    QDeadlineTimer limite(milisegundos);
    while (!condicion() && !limite.hasExpired()) {
        QEventLoop bucle;
        QTimer::singleShot(5, &bucle, &QEventLoop::quit);
        bucle.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);  // windows closed
    }
    return condicion();
}

// Pages served on 127.0.0.1 for the browser's tests: "/a" and "/b" with their titles, "/mN" the
// N-th local bookmark, "/tarde" answered after 300 ms, "/lento" never answered, "/enlace" a link
// to "/b" that asks for a new window and covers the whole page; two downloads, "/datos.csv" and
// "/cortada.csv", whose connection closes after the first bytes.
class ServidorLocal : public QObject {
public:
    static inline const QByteArray Csv = "año;ventas\r\n2024;1200\r\n";

    ServidorLocal() {
        servidor_.listen(QHostAddress::LocalHost);
        connect(&servidor_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = servidor_.nextPendingConnection())
                connect(s, &QTcpSocket::readyRead, this, [this, s] { Atender(s); });
        });
    }
    QString Url(const QString& ruta) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(servidor_.serverPort()).arg(ruta);
    }
    // 28 bookmarks over the local pages, named "Sitio N".
    std::vector<Marcador> Marcadores() const {
        std::vector<Marcador> lista;
        for (int i = 0; i < 28; ++i)
            lista.push_back({"Sitio " + std::to_string(i), Url(QStringLiteral("/m%1").arg(i)).toStdString()});
        return lista;
    }
    // How many times a page was asked for.
    int Peticiones(const QByteArray& ruta) const { return peticiones_.count(ruta); }
    // A port on which nothing listens.
    static QString UrlRechazada() {
        QTcpServer libre;
        libre.listen(QHostAddress::LocalHost);
        const quint16 puerto = libre.serverPort();
        libre.close();
        return QStringLiteral("http://127.0.0.1:%1/").arg(puerto);
    }

private:
    static QByteArray Pagina(const QByteArray& ruta) {
        const QByteArray titulo = ruta == "/a"        ? "Página A"
                                  : ruta == "/b"      ? "Página B"
                                  : ruta == "/tarde"  ? "Página tarde"
                                  : ruta == "/enlace" ? "Enlaces"
                                                      : "Marcador " + ruta.mid(2);
        const QByteArray contenido = ruta == "/enlace"
                                         ? "<a href=\"/b\" target=\"_blank\" style=\"position:fixed;"
                                           "inset:0;display:block\">Página B</a>"
                                         : "<h1>" + titulo + "</h1>";
        const QByteArray cuerpo = "<html><head><meta charset=\"utf-8\"><title>" + titulo +
                                  "</title></head><body>" + contenido + "</body></html>";
        return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " +
               QByteArray::number(cuerpo.size()) + "\r\nConnection: close\r\n\r\n" + cuerpo;
    }
    // A file to save; the cut one breaks off after its first chunk.
    static QByteArray Descarga(const QByteArray& ruta) {
        const QByteArray cabecera =
            "HTTP/1.1 200 OK\r\nContent-Type: text/csv\r\nContent-Disposition: attachment; "
            "filename=\"" +
            ruta.mid(1) + "\"\r\nConnection: close\r\n";
        if (ruta == "/cortada.csv")
            return cabecera + "Transfer-Encoding: chunked\r\n\r\n" + QByteArray::number(Csv.size(), 16) +
                   "\r\n" + Csv + "\r\nesto no es un trozo\r\n";
        return cabecera + "Content-Length: " + QByteArray::number(Csv.size()) + "\r\n\r\n" + Csv;
    }

    void Atender(QTcpSocket* s) {
        const QByteArray peticion = s->readAll();
        if (!peticion.startsWith("GET ")) return;
        const QByteArray ruta = peticion.mid(4, peticion.indexOf(' ', 4) - 4);
        peticiones_ << ruta;
        if (ruta == "/lento") return;
        const QByteArray respuesta = ruta.endsWith(".csv") ? Descarga(ruta) : Pagina(ruta);
        QPointer<QTcpSocket> socket(s);
        auto responder = [socket, respuesta] {
            if (!socket) return;
            socket->write(respuesta);
            socket->disconnectFromHost();
        };
        if (ruta == "/tarde")
            QTimer::singleShot(300, this, responder);
        else
            responder();
    }

    QTcpServer servidor_;
    QByteArrayList peticiones_;
};
