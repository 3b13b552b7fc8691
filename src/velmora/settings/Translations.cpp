/*
 * Installs Qt's own qtbase translation, then the first velmora translation found, looking in the
 * install folder before the resources built into the program.
 */
#include "velmora/settings/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace velmora {

QString qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool installTranslations(QCoreApplication &app, const QLocale &locale)
{
    // Qt's dialogs and standard texts; a language Qt lacks simply keeps them English.
    auto *qt = new QTranslator(&app);
    // Loading by locale tries the locale's UI languages in turn, e.g. "qtbase_de_DE" and then
    // "qtbase_de". The translator is parented to the app and deleted at once if nothing loads.
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"), qtTranslationsFolder()))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;

    const QStringList folders{
        QDir(QCoreApplication::applicationDirPath())
            .filePath(QStringLiteral("../share/velmora/translations")),
        QStringLiteral(":/i18n"),
    };
    // Stops at the first folder that loads, so installed .qm files take precedence over the
    // built-in copy; the result reflects only velmora's own file, never qtbase.
    for (const QString &folder : folders) {
        auto *translator = new QTranslator(&app);
        if (translator->load(locale, QStringLiteral("velmora"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return true;
        }
        delete translator;
    }
    return false;
}

} // namespace velmora
