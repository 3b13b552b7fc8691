#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

class QQuickWindow;

namespace velmora {

class LauncherScreen;

// Writes what a window shows, as JSON, for tests that drive the program from outside
// (xdotool): the window's named controls and buttons with their frames, the focused item,
// and for the launcher its grid (rows, cells, highlight, scroll offset). Only made when
// VELMORA_LAYOUT_REPORT names a folder; the file there is `<name>.json`, rewritten
// atomically shortly after anything it holds changes. Main thread only.
class LayoutReport final : public QObject {
    Q_OBJECT
public:
    static constexpr const char *kEnvironmentVariable = "VELMORA_LAYOUT_REPORT";

    // Null unless the environment asks for reports.
    static LayoutReport *attachIfRequested(QQuickWindow &window, const QString &name,
                                           LauncherScreen *screen = nullptr);

    LayoutReport(QQuickWindow &window, const QString &path, LauncherScreen *screen);

    // Queues a rewrite (coalesced).
    void changed();

private:
    void write();

    QPointer<QQuickWindow> m_window;
    QPointer<LauncherScreen> m_screen;
    QString m_path;
    QTimer m_timer;
};

} // namespace velmora
