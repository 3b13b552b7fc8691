/*
 * Presents the folder manager's paths to a QML view as a list model with a path and a display-name
 * role, and passes add and remove requests on to the manager. The model keeps its own copy,
 * m_paths, and changes it only inside sync, which runs when the manager emits pathsChanged. That
 * way the begin and end notifications the view receives always match the list that data and
 * rowCount read. addFolder and removeFolder never touch m_paths themselves; they only set or clear
 * the message shown to the user.
 */
#include "velmora/settings/FoldersSettingsModel.h"

#include "velmora/discovery/FolderManager.h"

#include <QFileInfo>

namespace velmora {

FoldersSettingsModel::FoldersSettingsModel(FolderManager &folderManager, QObject *parent)
    : QAbstractListModel(parent)
    , m_folderManager(folderManager)
    , m_paths(folderManager.paths())
{
    connect(&m_folderManager, &FolderManager::pathsChanged, this, &FoldersSettingsModel::sync);
}

int FoldersSettingsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_paths.size());
}

QVariant FoldersSettingsModel::data(const QModelIndex &index, int role) const
{
    // An index from another model, out of range or with a parent yields an empty variant instead
    // of reading past m_paths.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QString &path = m_paths.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case PathRole:
        return path;
    case DisplayNameRole:
        return displayName(path);
    default:
        return {};
    }
}

QHash<int, QByteArray> FoldersSettingsModel::roleNames() const
{
    return {{PathRole, "path"}, {DisplayNameRole, "displayName"}};
}

bool FoldersSettingsModel::addFolder(const QUrl &url)
{
    if (!url.isLocalFile()) {
        setMessage(tr("Only folders on this computer can be added."));
        return false;
    }
    // Success is judged by whether the manager's list grew. A duplicate leaves the count unchanged
    // and gets the "already in the list" message.
    const int before = int(m_folderManager.paths().size());
    m_folderManager.addFolder(url);
    if (m_folderManager.paths().size() > before) {
        setMessage({});
        return true;
    }
    setMessage(tr("%1 is already in the list.").arg(url.toLocalFile()));
    return false;
}

void FoldersSettingsModel::removeFolder(int index)
{
    // Cleared before the removal so that an old refusal does not stay on screen.
    setMessage({});
    m_folderManager.removeFolder(index);
}

void FoldersSettingsModel::setMessage(const QString &message)
{
    if (m_message == message)
        return;
    m_message = message;
    emit messageChanged();
}

QString FoldersSettingsModel::displayName(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? path : name;
}

// Tells the view exactly what changed: one row appended, one row removed, or else a reset.
void FoldersSettingsModel::sync()
{
    const QStringList now = m_folderManager.paths();
    if (now == m_paths)
        return;
    const int oldCount = int(m_paths.size());
    // Only an append at the end counts as an insertion. For example, old [a, b] and now [a, b, c]
    // insert row 2.
    if (now.size() == oldCount + 1 && now.mid(0, oldCount) == m_paths) {
        beginInsertRows({}, oldCount, oldCount);
        m_paths = now;
        endInsertRows();
    } else if (now.size() + 1 == oldCount) {
        // Finds the first position where the lists differ. For example, old [a, b, c] and now [a,
        // c] stop at 1, and the tail check [c] == [c] confirms that row 1 was removed. Any other
        // shape, such as a reorder, resets the model.
        int removed = 0;
        while (removed < now.size() && now.at(removed) == m_paths.at(removed))
            ++removed;
        if (now.mid(removed) == m_paths.mid(removed + 1)) {
            beginRemoveRows({}, removed, removed);
            m_paths = now;
            endRemoveRows();
        } else {
            beginResetModel();
            m_paths = now;
            endResetModel();
        }
    } else {
        beginResetModel();
        m_paths = now;
        endResetModel();
    }
    // Emitted after every real change, whatever its kind, so the count property follows the rows.
    emit countChanged();
}

void FoldersSettingsModel::setScannedFolders(const QStringList &folders)
{
    if (folders == m_scannedFolders)
        return;
    m_scannedFolders = folders;
    emit scannedFoldersChanged();
}

} // namespace velmora
