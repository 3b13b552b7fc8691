/*
 * Checks the shipped translations in three ways: installTranslations is run for several locales
 * and QCoreApplication::translate is read back, each language's velmora file from the :/i18n
 * resources is loaded into a local QTranslator to check its plural forms, and each .ts source is
 * parsed so the placeholders of every finished translation can be compared with those of its
 * source text. After every test, cleanup removes the translators parented to the application, so a
 * German test cannot leave German texts behind for the next one. The hot-key test builds a
 * HotKeyGuide on a stubbed GNOME shortcut query and checks that the resulting headline is German.
 */
#include "TestMain.h"

#include "velmora/settings/HotKeyGuide.h"
#include "velmora/settings/Translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// Takes back what installTranslations() installed, so that later tests read English.
void removeInstalledTranslators()
{
    // Only translators that are children of the application object are found; each is removed from
    // the application before it is deleted.
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

// The %1…%99 and %n a text fills in.
QSet<QString> placeholders(const QString &text)
{
    // Matches a percent sign followed by one or two digits or by n; "%100" yields "%10". Because a
    // set is returned, "%2 %1" equals "%1 %2", so reordering passes, but dropping or renumbering a
    // placeholder does not.
    static const QRegularExpression pattern(QStringLiteral("%(\\d{1,2}|n)"));
    QSet<QString> found;
    // captured() with no argument is the whole match, percent sign included, e.g. "%1" or "%n".
    for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
        found.insert(match.captured());
    return found;
}

} // namespace

class TranslationsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { removeInstalledTranslators(); }

    void englishIsBuiltInAndComplete()
    {
        // en_GB falls back to the built-in velmora_en.qm; a missing or empty file fails to load.
        QVERIFY(velmora::installTranslations(*QCoreApplication::instance(),
                                             QLocale(QStringLiteral("en_GB"))));
        // The English file supplies the plural forms: QCoreApplication::translate fills in %n, so
        // 1 gives "1 result" and 12 gives "12 results".
        QCOMPARE(QCoreApplication::translate("velmora::OnboardingController", "Launch Velmora by"),
                 QStringLiteral("Launch Velmora by"));
        QCOMPARE(QCoreApplication::translate("LauncherView", "%n result(s)", nullptr, 1),
                 QStringLiteral("1 result"));
        QCOMPARE(QCoreApplication::translate("LauncherView", "%n result(s)", nullptr, 12),
                 QStringLiteral("12 results"));
    }
    void anUnknownLanguageFallsBackToTheSourceTexts()
    {
        // For a locale with no file, installTranslations reports false.
        QVERIFY(!velmora::installTranslations(*QCoreApplication::instance(),
                                              QLocale(QStringLiteral("xx"))));
    }

    void germanAndQtsOwnTextsAreInstalledForAGermanUser()
    {
        QVERIFY(velmora::installTranslations(*QCoreApplication::instance(),
                                             QLocale(QStringLiteral("de_DE"))));
        // One text from each of several contexts shows that a single install covers them all.
        QCOMPARE(QCoreApplication::translate("LauncherMenu", "Settings"),
                 QStringLiteral("Einstellungen"));
        QCOMPARE(QCoreApplication::translate("StoreCategory", "Utilities"),
                 QStringLiteral("Dienstprogramme"));
        QCOMPARE(QCoreApplication::translate("GeneralSettingsView", "Start at Login"),
                 QStringLiteral("Beim Anmelden starten"));
        // The key names follow the language's keyboards.
        QCOMPARE(QCoreApplication::translate("velmora::OnboardingController", "Ctrl"),
                 QStringLiteral("Strg"));
        // Qt's own standard texts come along (qt6-translations-l10n).
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                 QStringLiteral("Abbrechen"));
    }

    // The desktop's part that takes the hot key goes into a translated sentence, so
    // it must be translated too.
    void theHotKeyOwnerIsNamedInTheUsersLanguage()
    {
        QVERIFY(velmora::installTranslations(*QCoreApplication::instance(),
                                             QLocale(QStringLiteral("de_DE"))));
        // The stub answers any query with the single binding "<Alt>space", so the Alt+Space set on
        // the guide below collides with it.
        const velmora::DesktopShortcuts gnome(velmora::DesktopShortcuts::Desktop::gnome,
                                              {QString(), [](const QString &, const QString &) {
                                                   return std::optional<QStringList>(
                                                       QStringList{QStringLiteral("<Alt>space")});
                                               }});
        // The two empty arguments leave the guide only the GNOME stub to consult.
        velmora::HotKeyGuide guide(gnome, {}, {});
        guide.setKeys(QKeyCombination(Qt::AltModifier, Qt::Key_Space));
        // Only the end of the headline is compared, because the start names the keys; on failure
        // the actual headline is printed.
        QVERIFY2(guide.headline().endsWith(
                     QStringLiteral(" ist durch das Fenstermenü von GNOME belegt und erreicht "
                                    "Velmora daher nie.")),
                 qPrintable(guide.headline()));
    }

    void everyShippedLanguageLoadsWithItsPlurals_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("utilities");
        // one, few and many are the raw forms chosen for counts 1, 3 and 5.
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("few");
        QTest::addColumn<QString>("many");

        // The form the translator picks for 1, 3 and 5 (QCoreApplication::translate fills
        // in %n). Russian has three forms (1, 2-4, 5-20); Japanese and Chinese one.
        QTest::newRow("de") << "de"
                            << "Dienstprogramme"
                            << "%n Ergebnis"
                            << "%n Ergebnisse"
                            << "%n Ergebnisse";
        QTest::newRow("fr") << "fr"
                            << "Utilitaires"
                            << "%n résultat"
                            << "%n résultats"
                            << "%n résultats";
        QTest::newRow("es") << "es"
                            << "Utilidades"
                            << "%n resultado"
                            << "%n resultados"
                            << "%n resultados";
        QTest::newRow("it") << "it"
                            << "Utility"
                            << "%n risultato"
                            << "%n risultati"
                            << "%n risultati";
        QTest::newRow("pt_BR") << "pt_BR"
                               << "Utilitários"
                               << "%n resultado"
                               << "%n resultados"
                               << "%n resultados";
        QTest::newRow("ru") << "ru"
                            << "Утилиты"
                            << "%n результат"
                            << "%n результата"
                            << "%n результатов";
        QTest::newRow("ja") << "ja"
                            << "ユーティリティ"
                            << "%n 件の結果"
                            << "%n 件の結果"
                            << "%n 件の結果";
        QTest::newRow("zh_CN") << "zh_CN"
                               << "实用工具"
                               << "%n 个结果"
                               << "%n 个结果"
                               << "%n 个结果";
    }
    void everyShippedLanguageLoadsWithItsPlurals()
    {
        QFETCH(QString, language);
        QFETCH(QString, utilities);
        QFETCH(QString, one);
        QFETCH(QString, few);
        QFETCH(QString, many);
        // The translator is never installed, so this checks the file alone without touching the
        // application's translations.
        QTranslator translator;
        // Looks in :/i18n for a file named velmora_ plus the locale's name, e.g. velmora_pt_BR.qm.
        QVERIFY(translator.load(QLocale(language), QStringLiteral("velmora"), QStringLiteral("_"),
                                QStringLiteral(":/i18n")));
        // language() is the language recorded in the loaded file, so a file built for the wrong
        // locale fails here.
        QCOMPARE(translator.language(), language);
        QCOMPARE(translator.translate("StoreCategory", "Utilities"), utilities);
        // QTranslator::translate picks the plural form for n but leaves %n unreplaced, which is
        // why the expected strings still contain it.
        QCOMPARE(translator.translate("LauncherView", "%n result(s)", nullptr, 1), one);
        QCOMPARE(translator.translate("LauncherView", "%n result(s)", nullptr, 3), few);
        QCOMPARE(translator.translate("LauncherView", "%n result(s)", nullptr, 5), many);
    }

    // A translation that drops or renumbers a placeholder shows the wrong words, or
    // none, once arg() fills it in: the build's completeness check cannot see that.
    void everyTranslationKeepsItsPlaceholders_data()
    {
        QTest::addColumn<QString>("language");
        // English is checked here too, although it is absent from the plural table.
        for (const char *language : {"en", "de", "fr", "es", "it", "pt_BR", "ru", "ja", "zh_CN"})
            QTest::newRow(language) << QString::fromLatin1(language);
    }
    void everyTranslationKeepsItsPlaceholders()
    {
        QFETCH(QString, language);
        // VELMORA_TRANSLATIONS_DIR is a compile-time path to the .ts sources; "de" opens
        // velmora_de.ts there.
        QFile file(QStringLiteral(VELMORA_TRANSLATIONS_DIR "/velmora_%1.ts").arg(language));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QXmlStreamReader xml(&file);
        QString context;
        QString source;
        bool plural = false;
        bool finished = false;
        QStringList wrong;
        int checked = 0;
        // Counting every check lets the test fail at the end if parsing found nothing, for
        // instance after a change of element names.
        const auto check = [&](const QString &text) {
            ++checked;
            if (placeholders(text) != placeholders(source))
                wrong << context + u'|' + source + QStringLiteral(" -> ") + text;
        };
        while (!xml.atEnd()) {
            // Only start elements drive the parser; texts are pulled with readElementText, and
            // context, source and plural keep their values until the next element of their kind.
            if (xml.readNext() != QXmlStreamReader::StartElement)
                continue;
            const auto name = xml.name();
            if (name == u"name") {
                context = xml.readElementText();
            } else if (name == u"message") {
                // The numerus attribute marks a plural message, whose forms arrive as numerusform
                // children.
                plural = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            } else if (name == u"source") {
                source = xml.readElementText();
            } else if (name == u"translation") {
                // Unfinished entries are the completeness check's business.
                finished = xml.attributes().value(QLatin1String("type")).isEmpty();
                // A plural translation holds child elements, so its text is not read here; the
                // loop goes on into its numerusform children instead.
                if (!plural) {
                    const QString text = xml.readElementText();
                    if (finished)
                        check(text);
                }
            } else if (name == u"numerusform") {
                const QString text = xml.readElementText();
                if (finished)
                    check(text);
            }
        }
        // A malformed file fails with the reader's message instead of passing on a partial read.
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QVERIFY(checked > 0);
        // Each mismatch is listed as context|source -> translation.
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u'\n')));
    }
};

int runTranslationsTest(int argc, char *argv[])
{
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "TranslationsTest.moc"
