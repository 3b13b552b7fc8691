#pragma once

#include "velmora/discovery/SearchWords.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <QList>

#include <memory>

namespace velmora {

// One [Desktop Action ID] group of a desktop entry, e.g. "new-private-window".
struct DesktopAction {
    QString id;
    QString name; // localized Name

    friend bool operator==(const DesktopAction &, const DesktopAction &) = default;
};

// One result of the live index, as parsed from disk. Shared and immutable: the index
// hands out the same object until the file changes, so identity means "same parse".
// A new field must also be named in forEachField(), which the on-disk index cache uses.
struct MetadataItem {
    enum class Kind { AppBundle, DesktopEntry };

    Kind kind = Kind::DesktopEntry;
    QString path;        // the bundle folder or the .desktop file
    QString displayName; // CFBundleDisplayName/CFBundleName/folder name, or localized Name
    QString bundleID;    // CFBundleIdentifier, or the desktop file ID ("org.gnome.Foo.desktop")
    QString categoryRawValue; // LSApplicationCategoryType, or the mapped Categories; may be empty
    QStringList desktopCategories; // freedesktop Categories (desktop entries only)
    QString iconName;              // Icon= or CFBundleIconFile; may be empty
    QList<DesktopAction> actions;  // Actions= in their order, at most kMaxActions
    // What search matches besides the key, folded when the entry is read: the names in
    // the current language and without a locale, the localized GenericName and Keywords
    // (at most kMaxKeywords), Exec's program, the desktop-file ID and the actions' names.
    SearchWords searchWords;

    // Bounds against hostile files: a list of thousands costs nothing beyond these.
    static constexpr qsizetype kMaxKeywords = 64;
    static constexpr qsizetype kMaxActions = 16;

    // Every field once, in a fixed order: what the on-disk index cache writes and reads.
    // The cache notices a changed list by itself (it stores the fields' types).
    template <typename Item, typename Visit> static void forEachField(Item &item, Visit &&visit)
    {
        visit(item.kind);
        visit(item.path);
        visit(item.displayName);
        visit(item.bundleID);
        visit(item.categoryRawValue);
        visit(item.desktopCategories);
        visit(item.iconName);
        visit(item.actions);
        visit(item.searchWords);
    }
};

using MetadataItemPtr = std::shared_ptr<const MetadataItem>;

} // namespace velmora
