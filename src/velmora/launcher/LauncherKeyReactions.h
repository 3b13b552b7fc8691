#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

namespace velmora {

class CategoryStrip;
class LauncherGridLayout;
class LauncherViewObject;

// The screen's reactions to the window's key notifications: arrows move the highlight
// (only once the grid's scroll area is known), Shift zooms, Ctrl shows the tiles' numbers
// and Ctrl+digit launches, Alt presents the category strip and Alt+digit chooses in it.
// Main thread only.
class LauncherKeyReactions final : public QObject {
    Q_OBJECT

public:
    LauncherKeyReactions(LauncherViewObject &viewObject, LauncherGridLayout &layout,
                         CategoryStrip &strip, QObject *parent = nullptr);
    ~LauncherKeyReactions() override;

    // Ctrl is held: the tiles show their Ctrl+digit badges.
    [[nodiscard]] bool showCommandKeyTips() const { return m_showCommandKeyTips; }
    void setShowCommandKeyTips(bool show);

signals:
    void showCommandKeyTipsChanged();

private:
    void observeNotifications();

    QPointer<LauncherViewObject> m_viewObject;
    LauncherGridLayout &m_layout;
    CategoryStrip &m_strip;
    bool m_showCommandKeyTips = false;
    QList<int> m_observerTokens;
};

} // namespace velmora
