/*
 * Reads the desktop's animation preference from GNOME's GSettings key and from KDE's kdeglobals
 * file. Each source gives no value when its setting is absent or unusable. desktopWantsAnimations
 * turns either false into false and treats a missing value as true.
 */
#include "velmora/platform/MotionPreference.h"

#include "velmora/platform/GSettingsLookup.h"

#include <QSettings>
#include <QStandardPaths>

// GIO and Qt both use the word "signals"; keep Qt's macro away from GIO's headers.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace velmora {

std::optional<bool> MotionPreference::gnomeAnimations()
{
    const GSettingsSchemaPtr schema = findGSettingsSchema("org.gnome.desktop.interface");
    if (!schema || !g_settings_schema_has_key(schema.get(), "enable-animations"))
        return std::nullopt;
    GSettings *settings = g_settings_new_full(schema.get(), nullptr, nullptr);
    const bool enabled = g_settings_get_boolean(settings, "enable-animations");
    g_object_unref(settings);
    return enabled;
}

QString MotionPreference::kdeglobalsFile()
{
    return QStandardPaths::locate(QStandardPaths::GenericConfigLocation,
                                  QStringLiteral("kdeglobals"));
}

std::optional<bool> MotionPreference::kdeAnimations(const QString &kdeglobalsFile)
{
    if (kdeglobalsFile.isEmpty())
        return std::nullopt;
    const QVariant factor = QSettings(kdeglobalsFile, QSettings::IniFormat)
                                .value(QStringLiteral("KDE/AnimationDurationFactor"));
    bool isNumber = false;
    const double value = factor.toDouble(&isNumber);
    if (!factor.isValid() || !isNumber)
        return std::nullopt;
    // A factor of 0 or below gives false; 0.5 or 2 gives true.
    return value > 0;
}

bool MotionPreference::desktopWantsAnimations()
{
    return gnomeAnimations().value_or(true) && kdeAnimations(kdeglobalsFile()).value_or(true);
}

} // namespace velmora
