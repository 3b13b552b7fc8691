#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace velmora {

// Finds the file of a named icon in a freedesktop icon theme, its inherited themes and
// hicolor, the file that fits a size best: a scalable one, else the smallest raster that
// is at least that large, else the largest. Built from the theme's index.theme files and a
// listing of its folders, once; lookups are then safe from any thread. Unlike QIcon it
// keeps no pixmaps: decoding at the drawn size is the caller's.
class IconTheme {
public:
    // `searchPaths`: the folders that hold themes (QIcon::themeSearchPaths()); the folders
    // `pixmaps` beside them hold icons that are in no theme.
    IconTheme(const QString &name, const QStringList &searchPaths);
    ~IconTheme();
    IconTheme(const IconTheme &) = delete;
    IconTheme &operator=(const IconTheme &) = delete;

    // The file for `icon` at `size` pixels; empty when no theme has it.
    [[nodiscard]] QString lookup(const QString &icon, int size) const;

    // One shared theme per name and search paths, built on first use. Any thread.
    [[nodiscard]] static std::shared_ptr<const IconTheme> shared(const QString &name,
                                                                 const QStringList &searchPaths);

private:
    struct Index;
    std::unique_ptr<Index> m_index;
};

} // namespace velmora
