#pragma once

#include <memory>

// GIO's own name for GSettingsSchema; kept out of this header with the rest of GIO.
struct _GSettingsSchema;

namespace velmora {

struct GSettingsSchemaUnref {
    void operator()(_GSettingsSchema *schema) const;
};
using GSettingsSchemaPtr = std::unique_ptr<_GSettingsSchema, GSettingsSchemaUnref>;

// The installed schema `id` (recursively through the default source), or null. Look a schema
// up before making a GSettings of it: GSettings aborts the process on a missing schema.
[[nodiscard]] GSettingsSchemaPtr findGSettingsSchema(const char *id);

} // namespace velmora
