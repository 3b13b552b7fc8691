#pragma once

class QCoreApplication;
class QLocale;
class QString;

namespace velmora {

// Installs the translation of the user's language (QLocale() follows LANGUAGE, LC_ALL,
// LC_MESSAGES and LANG): ours from the installed .qm files next to the binary
// (../share/velmora/translations) or else the copy built into the program, and Qt's own
// (qtbase), which also turns the layout right-to-left for Arabic or Hebrew.
// Returns false when we ship no translation for the locale (the English texts then show).
bool installTranslations(QCoreApplication &app, const QLocale &locale);

// Where Qt's own translations live; the folder given at build time unless overridden.
QString qtTranslationsFolder();

} // namespace velmora
