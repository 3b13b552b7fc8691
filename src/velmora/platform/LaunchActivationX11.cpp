#include "velmora/platform/LaunchActivation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QInputEvent>
#include <QRegularExpression>
#include <QSysInfo>
#include <QWindow>

#include <unistd.h>

namespace velmora {

namespace {

// Qt gives input events the X server's time: the latest one is a launch's trigger.
class InputTimeTracker : public QObject {
public:
    InputTimeTracker() { qApp->installEventFilter(this); }
    [[nodiscard]] unsigned long lastTime() const { return m_lastTime; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            if (const auto time = static_cast<QInputEvent *>(event)->timestamp())
                m_lastTime = time;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    unsigned long m_lastTime = 0;
};

// Values of the startup-notification protocol's key=value messages.
QByteArray quoted(const QString &value)
{
    QByteArray bytes = value.toUtf8();
    bytes.replace("\\", "\\\\");
    bytes.replace("\"", "\\\"");
    return '"' + bytes + '"';
}

} // namespace
} // namespace velmora

// X11 headers last: their macros (None, Bool, KeyPress, ...) clash with Qt's names.
#include <X11/Xlib.h>

namespace velmora {

namespace {

// X11 startup IDs: "..._TIME<server time>" with the time of the user's click or key press,
// and the startup-notification messages ("new:", "remove:") on the root window.
class LaunchActivationX11 final : public LaunchActivation {
public:
    explicit LaunchActivationX11(Display *display)
        : m_display(display)
    {
    }

    void prepare(QWindow *window) override
    {
        m_window = window ? window->winId() : 0;
        m_preparedTime = m_input.lastTime();
    }

    StartupId take() override
    {
        const unsigned long time = m_preparedTime ? m_preparedTime : m_input.lastTime();
        m_preparedTime = 0;
        QString id = QStringLiteral("velmora-%1-%2-%3")
                         .arg(::getpid())
                         .arg(QSysInfo::machineHostName())
                         .arg(++m_sequence);
        id.remove(QRegularExpression(QStringLiteral("[\\s\"\\\\]")));
        if (time)
            id += QStringLiteral("_TIME%1").arg(time);
        return {id, false};
    }

    void announce(const StartupId &id, const LaunchDetails &details) override
    {
        QByteArray message = "new: ID=" + quoted(id.id);
        const QList<std::pair<const char *, QString>> fields = {
            {"NAME", details.name},
            {"BIN", details.binary},
            {"ICON", details.icon},
            {"WMCLASS", details.wmClass},
            {"APPLICATION_ID", details.applicationId}};
        for (const auto &[key, value] : fields) {
            if (!value.isEmpty())
                message += ' ' + QByteArray(key) + '=' + quoted(value);
        }
        message += " SCREEN=" + QByteArray::number(DefaultScreen(m_display));
        send(message);
    }

    void withdraw(const QString &id) override { send("remove: ID=" + quoted(id)); }

    bool activateWith(QWindow *window, const QString &token) override
    {
        if (!window || token.isEmpty())
            return false;
        // The desktop's launch feedback for the front ends here.
        send("remove: ID=" + quoted(token));
        const QRegularExpressionMatch time =
            QRegularExpression(QStringLiteral("_TIME(\\d+)$")).match(token);
        if (!time.hasMatch())
            return false;
        // The time of the key press that ran the desktop shortcut: the window manager
        // lets a window activated with it take focus.
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = Window(window->winId());
        event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = 1; // from an application
        event.xclient.data.l[1] = long(time.captured(1).toULong());
        XSendEvent(m_display, DefaultRootWindow(m_display), False,
                   SubstructureNotifyMask | SubstructureRedirectMask, &event);
        XFlush(m_display);
        return true;
    }

private:
    // The protocol's transport: 20-byte client messages to the root window, the first
    // of type _NET_STARTUP_INFO_BEGIN, the message ending with its terminating zero.
    void send(QByteArray message)
    {
        message.append('\0');
        const Window root = DefaultRootWindow(m_display);
        // The sender's window; one of our own must exist for the messages to be valid.
        Window sender = m_window;
        if (!sender) {
            if (!m_ownWindow)
                m_ownWindow = XCreateSimpleWindow(m_display, root, -100, -100, 1, 1, 0, 0, 0);
            sender = m_ownWindow;
        }
        const Atom begin = XInternAtom(m_display, "_NET_STARTUP_INFO_BEGIN", False);
        const Atom more = XInternAtom(m_display, "_NET_STARTUP_INFO", False);
        for (qsizetype offset = 0; offset < message.size(); offset += 20) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = sender;
            event.xclient.message_type = offset == 0 ? begin : more;
            event.xclient.format = 8;
            const QByteArray chunk = message.mid(offset, 20);
            std::copy(chunk.cbegin(), chunk.cend(), event.xclient.data.b);
            XSendEvent(m_display, root, False, PropertyChangeMask, &event);
        }
        XFlush(m_display);
    }

    Display *m_display;
    InputTimeTracker m_input;
    Window m_window = 0;
    Window m_ownWindow = 0;
    unsigned long m_preparedTime = 0;
    int m_sequence = 0;
};

} // namespace

std::unique_ptr<LaunchActivation> createX11LaunchActivation()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->display())
        return nullptr;
    return std::make_unique<LaunchActivationX11>(x11->display());
}

} // namespace velmora
