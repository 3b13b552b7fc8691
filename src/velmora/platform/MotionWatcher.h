#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QTimer>

namespace velmora {

// The desktop's animation preference (see MotionPreference), followed while the launcher
// runs: GNOME's setting through GSettings' change notification, KDE's kdeglobals through a
// file watch. Main thread only (GSettings reports through the GLib main context Qt runs).
class MotionWatcher : public QObject {
    Q_OBJECT
public:
    explicit MotionWatcher(QObject *parent = nullptr);
    ~MotionWatcher() override;

    [[nodiscard]] bool animationsEnabled() const { return m_enabled; }

signals:
    void animationsEnabledChanged(bool enabled);

private slots:
    void recheck();

private:
    void watchGnome();
    void watchKde();

    bool m_enabled = true;
    void *m_gnomeSettings = nullptr; // GSettings *, kept out of the header
    unsigned long m_gnomeHandler = 0;
    QFileSystemWatcher m_kdeFiles;
    // Editors and KConfig replace the file, and ~/.config changes often: settle first.
    QTimer m_kdeSettle;
};

} // namespace velmora
