#include "velmora/platform/GSettingsLookup.h"

// GIO and Qt both use the word "signals"; keep Qt's macro away from GIO's headers.
#pragma push_macro("signals")
#undef signals
#include <gio/gio.h>
#pragma pop_macro("signals")

namespace velmora {

void GSettingsSchemaUnref::operator()(GSettingsSchema *schema) const
{
    g_settings_schema_unref(schema);
}

GSettingsSchemaPtr findGSettingsSchema(const char *id)
{
    GSettingsSchemaSource *source = g_settings_schema_source_get_default();
    return GSettingsSchemaPtr(source ? g_settings_schema_source_lookup(source, id, TRUE) : nullptr);
}

} // namespace velmora
