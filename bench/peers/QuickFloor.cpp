// The floor Qt itself sets on this machine: the smallest Qt Quick window that draws text,
// on the same platform plugin and renderer as the launcher, with the launcher's default
// window shape (frameless, translucent, 640 x 580, centred). The peer bench starts it as
// one more "launcher" for its cold-start and memory rows; its figures are what any Qt Quick
// program pays before it does anything of its own.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>

#include <unistd.h>

namespace {

// The launcher's own choice: the software renderer unless a GPU render node can be opened
// read-write, or the user named a backend.
bool wantsSoftwareRenderer()
{
    for (const char *variable : {"QT_QUICK_BACKEND", "QSG_RHI_BACKEND"}) {
        if (!qEnvironmentVariableIsEmpty(variable))
            return false;
    }
    const QDir dri(QStringLiteral("/dev/dri"));
    for (const QString &node :
         dri.entryList({QStringLiteral("renderD*")}, QDir::System | QDir::Files)) {
        if (::access(QFile::encodeName(dri.filePath(node)).constData(), R_OK | W_OK) == 0)
            return false;
    }
    return true;
}

const char kContent[] = R"(
import QtQuick
Rectangle {
    color: "#2b2d31"
    radius: 12
    Text {
        anchors.centerIn: parent
        text: "Qt Quick floor"
        color: "white"
        font.pixelSize: 24
    }
}
)";

} // namespace

int main(int argc, char **argv)
{
    if (wantsSoftwareRenderer())
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);

    QQuickWindow window;
    window.setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    window.setColor(Qt::transparent);
    window.resize(640, 580);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(kContent, QUrl(QStringLiteral("floor.qml")));
    auto *root = qobject_cast<QQuickItem *>(component.create());
    if (!root) {
        qWarning("%s", qPrintable(component.errorString()));
        return 1;
    }
    root->setParentItem(window.contentItem());
    root->setSize(window.size());
    if (const QScreen *screen = window.screen())
        window.setPosition(screen->geometry().center() - QPoint(320, 290));
    window.show();
    return QGuiApplication::exec();
}
