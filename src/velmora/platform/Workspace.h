#pragma once

#include "velmora/library/AppWorkspace.h"

#include <QImage>
#include <QString>

#include <optional>

namespace velmora {

// The desktop's workspace: starts applications and finds their icons.
// `.desktop` entries start through GIO; `.app` bundles through an `open` program when
// the system has one. Icons come from a desktop entry's Icon= (a file or a theme name)
// or a bundle's CFBundleIconFile. Icons load from any thread; open() from the main thread.
class Workspace : public AppWorkspace {
public:
    [[nodiscard]] QImage loadIcon(const QString &path, int size) override;
    OperationResult open(const QString &path) override;
    // Through GIO's desktop action API, with the same launch context as open().
    OperationResult openAction(const QString &path, const QString &actionID) override;

    // The target of a symbolic link (all links followed), the path itself otherwise;
    // none with a reason when the link leads nowhere.
    [[nodiscard]] static std::optional<QString> resolveAlias(const QString &path,
                                                             QString *error = nullptr);
    // One image of at most `size` x `size` from an image file, picking the best of the
    // sizes the file holds (.icns, .ico) and decoding others at that size; null when the
    // file cannot be read or is no regular file.
    [[nodiscard]] static QImage imageFromFile(const QString &file, int size);

    struct IconSource {
        QString entry; // the application's path, symbolic links followed
        QString file;  // the image it names for that size; empty when none
    };
    // Where the icon of the application at `path` comes from, without decoding it.
    [[nodiscard]] static IconSource iconSource(const QString &path, int size);
    // The image shown for an application without a usable icon of its own.
    [[nodiscard]] static QString fallbackIconFile(int size);
    // The icon theme in use (found from the desktop's settings on first use).
    [[nodiscard]] static QString iconThemeName();
};

} // namespace velmora
