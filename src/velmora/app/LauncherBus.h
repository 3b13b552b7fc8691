#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>

#include <functional>

namespace velmora {

// The running launcher on the session bus: org.velmora.Launcher at /org/velmora/Launcher,
// for desktops, extensions and scripts. `velmora --toggle` keeps using the local socket,
// which answers without a bus round trip.
class LauncherBus : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.velmora.Launcher")
public:
    struct Actions {
        std::function<void()> toggle;
        std::function<void()> show;
        std::function<void()> hide;
        std::function<void(const QString &text)> search;
    };

    static constexpr const char *kServiceName = "org.velmora.Launcher";
    static constexpr const char *kObjectPath = "/org/velmora/Launcher";

    explicit LauncherBus(Actions actions, QObject *parent = nullptr);
    ~LauncherBus() override;

    // Exports the interface on `bus` and takes the well-known name. False, with the
    // reason in errorString(), when there is no bus or the name belongs to someone else.
    bool registerOn(QDBusConnection bus);
    [[nodiscard]] QString errorString() const { return m_error; }

public slots:
    Q_SCRIPTABLE void Toggle();
    Q_SCRIPTABLE void Show();
    Q_SCRIPTABLE void Hide();
    // Shows the launcher searching for `text`.
    Q_SCRIPTABLE void Search(const QString &text);

private:
    Actions m_actions;
    QString m_error;
    QString m_connectionName;
};

} // namespace velmora
