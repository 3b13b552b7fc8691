#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace velmora {

class Category;

// The header's popover editor: a live title with a whitespace rule, and the symbol picker
// over the catalogue's names. Title and icon are written into the record; the store's
// autosave persists them. One editor per opening. Main thread only.
class SectionTitleEditor final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString initialTitle READ initialTitle CONSTANT)
    Q_PROPERTY(QString localTitle READ localTitle WRITE setLocalTitle NOTIFY localTitleChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(QStringList filteredSymbols READ filteredSymbols NOTIFY searchTextChanged)
    Q_PROPERTY(QString systemIconName READ systemIconName NOTIFY systemIconNameChanged)
    // The listed name the current icon draws as (the mark); empty when none does.
    Q_PROPERTY(QString selectedSymbol READ selectedSymbol NOTIFY selectedIndexChanged)
    // Index of selectedSymbol in filteredSymbols; -1 when it is not listed.
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)

public:
    // The catalogue name a stored symbol name draws as ("flame.fill" is stored by store
    // categories, the catalogue lists another name for its glyph); empty when unknown.
    using Resolver = std::function<QString(const QString &)>;

    SectionTitleEditor(Category *category, QStringList allSymbols, Resolver resolve = {},
                       QObject *parent = nullptr);

    [[nodiscard]] QString initialTitle() const { return m_initialTitle; }
    [[nodiscard]] QString localTitle() const { return m_localTitle; }
    // Writes the title through: the text as typed, or initialTitle for a blank text.
    void setLocalTitle(const QString &title);
    [[nodiscard]] QString searchText() const { return m_searchText; }
    void setSearchText(const QString &text);
    [[nodiscard]] QStringList filteredSymbols() const;
    [[nodiscard]] QString systemIconName() const;
    [[nodiscard]] QString selectedSymbol() const;
    [[nodiscard]] int selectedIndex() const;

    Q_INVOKABLE void chooseSymbol(const QString &name);

signals:
    void localTitleChanged();
    void searchTextChanged();
    void systemIconNameChanged();
    void selectedIndexChanged();
    void categoryEdited();

private:
    Category *m_category;
    QStringList m_allSymbols;
    Resolver m_resolve;
    QString m_initialTitle;
    QString m_localTitle;
    QString m_searchText;
};

} // namespace velmora
