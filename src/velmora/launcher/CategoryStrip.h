#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmora {

class Category;
class LauncherViewObject;

// The category strip: All, then every visible category with applications, in the grid's
// order, each with its Alt+digit key; shown while Alt is held or a category is chosen.
// A change of the chosen button is a change of two rows, not a new list. Main thread only.
class CategoryStrip final : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the launcher screen")
    Q_PROPERTY(bool presented READ isPresented WRITE setPresented NOTIFY presentedChanged)
    // On screen: Alt held or a category chosen.
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    enum Role {
        CategoryUUIDRole = Qt::UserRole + 1, // "" for All
        LabelRole,
        SystemIconNameRole,
        ChosenRole,
    };

    explicit CategoryStrip(LauncherViewObject &viewObject, QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] bool isPresented() const { return m_presented; }
    void setPresented(bool presented);
    [[nodiscard]] bool isShown() const;
    // {categoryUUID, label, systemIconName, chosen} per button, in strip order.
    [[nodiscard]] QVariantList entries() const;

    Q_INVOKABLE void choose(const QString &categoryUUID); // "" for All
    // Alt and a digit while the strip is presented: 1 chooses All, 2-9 and 0 the categories.
    void digitPressed(const QString &digit);

    // The key label of Alt and `digit`.
    [[nodiscard]] static QString optionKey(int digit);
    // The digit of the offered category at `index` (All is not counted): 2-9, then 0.
    [[nodiscard]] static std::optional<int> optionDigit(qsizetype index);

signals:
    void presentedChanged();
    void shownChanged();
    // The strip should bring its button at `index` (0 = All) into the centre (once it has
    // redrawn its buttons: connect queued).
    void scrollRequested(int index);
    // Any change of the buttons or of their state.
    void changed();

private:
    struct Entry {
        QString categoryUUID;
        QString label;
        QString systemIconName;
        bool chosen = false;
    };
    [[nodiscard]] QList<Category *> offeredCategories() const;
    [[nodiscard]] QList<Entry> buildEntries() const;
    void refresh();

    QPointer<LauncherViewObject> m_viewObject;
    QList<Entry> m_entries;
    bool m_presented = false;
    bool m_shown = false;
};

} // namespace velmora
