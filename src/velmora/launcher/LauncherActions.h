#pragma once

#include "velmora/library/ReservedType.h"

#include "kestrelkit/Logger.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmora {

class AppRecord;
class Category;
class LauncherViewObject;

// What the actions ask of the application around them.
struct LauncherActionHooks {
    // Both answer what the user must know when it did not work (nothing when it did).
    std::function<void(const QString &path, std::function<void(const QString &)> answer)> reveal;
    std::function<void(std::function<void(const QString &)> answer)> sendFeedback;
};

// The actions of tiles (the tile menu) and headers (moves, the title editor), and the
// launcher menu's answers. An action that cannot be done leaves a short message the
// screen shows for a few seconds, so that nothing fails silently. Main thread only.
class LauncherActions final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the launcher screen")
    // A short answer to the user's last action (an update check, a failed reveal or
    // feedback mail, an application or category that is gone); empty when none.
    Q_PROPERTY(QString message READ message NOTIFY messageChanged)

public:
    using Hooks = LauncherActionHooks;
    static constexpr int kMessageMs = 6000;

    explicit LauncherActions(LauncherViewObject &viewObject, Hooks hooks = {},
                             QObject *parent = nullptr);

    [[nodiscard]] QString message() const { return m_message; }
    void showMessage(const QString &text);
    Q_INVOKABLE void dismissMessage();
    // While the pointer is over the window the message stays: going by itself, it would
    // pull the grid up under a pointer that is aiming at a header or a tile. Its time
    // starts again when the pointer leaves.
    void setMessageHeld(bool held);
    // How long a message stays once nothing holds it (tests shorten it).
    void setMessageLifetime(int milliseconds) { m_messageTimer.setInterval(milliseconds); }

    // --- the launcher menu ---
    Q_INVOKABLE void sendFeedback();
    Q_INVOKABLE void checkForUpdates();

    // --- application tiles ---
    // The context menu of the application: {actions: [{id, name}], categories:
    // [{categoryUUID, title, menuText, systemIconName, marked}], canRemove, pinLabel,
    // pinSymbol, hideLabel, hideSymbol}; empty for an unknown path.
    [[nodiscard]] Q_INVOKABLE QVariantMap appMenu(const QString &path) const;
    Q_INVOKABLE void revealApp(const QString &path);
    Q_INVOKABLE void setAppCategory(const QString &path, const QString &categoryUUID);
    Q_INVOKABLE void newCategoryForApp(const QString &path);
    Q_INVOKABLE void removeAppFromCategory(const QString &path);
    Q_INVOKABLE void togglePin(const QString &path);
    Q_INVOKABLE void toggleHide(const QString &path);

    // --- headers ---
    // {isFirst, isLast} of the category within the grid's list (pinned: the list of
    // ordinary categories of sortedCategories).
    [[nodiscard]] Q_INVOKABLE QVariantMap headerPlace(const QString &categoryUUID,
                                                      bool pinned) const;
    Q_INVOKABLE void moveCategory(const QString &categoryUUID, bool up, bool pinned);
    // A fresh editor for the category (owned by the caller); null for an unknown UUID.
    [[nodiscard]] Q_INVOKABLE QObject *makeEditor(const QString &categoryUUID);

    // A category by its UUID among all stored ones; null if none.
    [[nodiscard]] Category *categoryByUUID(const QString &categoryUUID) const;
    [[nodiscard]] AppRecord *appByPath(const QString &path) const;
    // The ordinary categories of sortedCategories: the pinned header's list.
    [[nodiscard]] QList<Category *> ordinaryOfSorted() const;

signals:
    void messageChanged();
    // A record changed through an action (menu actions, moves, editor).
    void recordsChanged();

private:
    // The application at `path`, or null after saying that it is gone.
    AppRecord *appOrAnswer(const QString &path);
    void moveAppTo(AppRecord *app, Category *category);
    void toggleReserved(const QString &path, ReservedType type);
    void saveContext();
    [[nodiscard]] std::function<void(const QString &)> answerer();

    kestrelkit::Logger m_logger;
    QPointer<LauncherViewObject> m_viewObject;
    Hooks m_hooks;
    QTimer m_messageTimer;
    QString m_message;
    bool m_messageHeld = false;
};

} // namespace velmora
