/*
 * Defines a GAppLaunchContext subclass whose instance owns a LaunchState: the startup identifier,
 * the entry's details and the activation to report through. GIO calls get_startup_notify_id before
 * spawning an entry with StartupNotify=true and launch_failed when spawning fails; both read that
 * state. newLaunchContext fills the state and the child's environment.
 */
#include "velmora/platform/LaunchContext.h"

namespace {

struct LaunchState {
    velmora::StartupId id;
    velmora::LaunchDetails details;
    velmora::LaunchActivation *activation = nullptr;
};

} // namespace

struct VelmoraLaunchContext {
    GAppLaunchContext parent;
    // Allocated in init and deleted in finalize.
    LaunchState *state;
};

struct VelmoraLaunchContextClass {
    GAppLaunchContextClass parent_class;
};

GType velmora_launch_context_get_type();

G_DEFINE_TYPE(VelmoraLaunchContext, velmora_launch_context, G_TYPE_APP_LAUNCH_CONTEXT)

namespace {

QString fromUtf8(const char *text)
{
    return text ? QString::fromUtf8(text) : QString();
}

LaunchState *stateOf(GAppLaunchContext *context)
{
    // Valid because the GAppLaunchContext is the struct's first member.
    return reinterpret_cast<VelmoraLaunchContext *>(context)->state;
}

// GIO asks only for entries with StartupNotify=true: those get the desktop's feedback.
char *startupNotifyId(GAppLaunchContext *context, GAppInfo *, GList *)
{
    LaunchState *state = stateOf(context);
    if (state->id.isEmpty())
        return nullptr;
    if (state->activation)
        state->activation->announce(state->id, state->details);
    // GIO takes ownership of the returned copy; announce runs first, so the desktop knows the ID
    // before the child is spawned.
    return g_strdup(state->id.id.toUtf8().constData());
}

void launchFailed(GAppLaunchContext *context, const char *startupNotifyId)
{
    LaunchState *state = stateOf(context);
    // Withdraws only with an ID from GIO; a launch without startup notification has none.
    if (state->activation && startupNotifyId)
        state->activation->withdraw(QString::fromUtf8(startupNotifyId));
}

void finalize(GObject *object)
{
    delete reinterpret_cast<VelmoraLaunchContext *>(object)->state;
    G_OBJECT_CLASS(velmora_launch_context_parent_class)->finalize(object);
}

} // namespace

static void velmora_launch_context_init(VelmoraLaunchContext *self)
{
    self->state = new LaunchState;
}

static void velmora_launch_context_class_init(VelmoraLaunchContextClass *klass)
{
    G_OBJECT_CLASS(klass)->finalize = finalize;
    G_APP_LAUNCH_CONTEXT_CLASS(klass)->get_startup_notify_id = startupNotifyId;
    G_APP_LAUNCH_CONTEXT_CLASS(klass)->launch_failed = launchFailed;
}

namespace velmora {

GAppLaunchContext *newLaunchContext(GDesktopAppInfo *info, const StartupId &id,
                                    LaunchActivation *activation)
{
    auto *context =
        static_cast<GAppLaunchContext *>(g_object_new(velmora_launch_context_get_type(), nullptr));
    LaunchState *state = stateOf(context);
    state->id = id;
    state->activation = activation;
    state->details.name = fromUtf8(g_app_info_get_name(G_APP_INFO(info)));
    state->details.binary = fromUtf8(g_app_info_get_executable(G_APP_INFO(info)));
    // Unlike the other getters used here, this one returns a copy that must be freed.
    gchar *icon = g_desktop_app_info_get_string(info, "Icon");
    state->details.icon = fromUtf8(icon);
    g_free(icon);
    state->details.wmClass = fromUtf8(g_desktop_app_info_get_startup_wm_class(info));
    state->details.applicationId = fromUtf8(g_desktop_app_info_get_filename(info));

    // Restored values go first; the unsets and sets below come later, so they override any entry
    // for the same names.
    const auto own = LaunchEnvironment::restoredForChildren();
    for (auto it = own.cbegin(); it != own.cend(); ++it) {
        if (it.value())
            g_app_launch_context_setenv(context, it.key().constData(), it.value()->constData());
        else
            g_app_launch_context_unsetenv(context, it.key().constData());
    }
    // The identifiers this process was started with were spent on its own window.
    g_app_launch_context_unsetenv(context, "DESKTOP_STARTUP_ID");
    g_app_launch_context_unsetenv(context, "XDG_ACTIVATION_TOKEN");
    if (!id.isEmpty()) {
        // Set for every entry, not only those with StartupNotify=true: the time or token
        // is what lets the application take focus.
        const QByteArray value = id.id.toUtf8();
        g_app_launch_context_setenv(context, "DESKTOP_STARTUP_ID", value.constData());
        // Only Wayland identifiers are also activation tokens.
        if (id.activationToken)
            g_app_launch_context_setenv(context, "XDG_ACTIVATION_TOKEN", value.constData());
    }
    return context;
}

} // namespace velmora
