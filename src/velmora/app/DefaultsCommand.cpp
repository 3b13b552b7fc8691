/*
 * Implements the defaults command: the arguments are checked as a verb, a key and, for write, one
 * JSON value, and then the store is read, written or cleared. Read shows a data value as JSON or
 * as base64 bytes, and otherwise a plain value. Write keeps the form the key already has, plain or
 * JSON-encoded data. The exit status is 0 on success, 1 when a read key is unset, 2 on bad usage
 * or bad JSON, and 3 when the store file cannot be written.
 */
#include "velmora/app/DefaultsCommand.h"

#include "velmora/launcher/LauncherViewObject.h"

#include "kestrelkit/DefaultsStore.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QTextStream>

namespace velmora {

namespace {

// Keys the application stores as plain values rather than JSON data; a write must keep
// that form or the application would not see it.
bool storedPlain(const kestrelkit::DefaultsStore &store, const QString &key)
{
    // The view-type key counts as plain even before it is stored. Other keys are plain only if a
    // plain value already exists, so a new key is written as data.
    return key == QLatin1String(LauncherViewObject::kViewTypeKey) ||
           store.plainValue(key).has_value();
}

QString show(const QJsonValue &value)
{
    return QString::fromUtf8(kestrelkit::encodeJsonValue(value));
}

} // namespace

int runDefaultsCommand(const QStringList &args, kestrelkit::DefaultsStore &store, QTextStream &out,
                       QTextStream &err)
{
    const QString verb = args.value(0);
    const QString key = args.value(1);
    // Write takes verb, key and JSON, so three arguments; read and delete take two. For example,
    // "read theme extra" has three arguments against the expected two and gets the usage text.
    const int expected = verb == QLatin1String("write") ? 3 : 2;
    // An empty key also fails this check, so "delete" on its own prints the usage text.
    if (key.isEmpty() || args.size() != expected ||
        (verb != QLatin1String("read") && verb != QLatin1String("write") &&
         verb != QLatin1String("delete"))) {
        err << QCoreApplication::translate("CommandLine", "usage: %1")
                   .arg(QLatin1String("velmora defaults read KEY | write KEY JSON | delete KEY"))
            << Qt::endl;
        return 2;
    }

    if (verb == QLatin1String("read")) {
        // Data is looked up before the plain value, so a key that has both shows its data.
        if (const auto bytes = store.data(key)) {
            // A data value that is not JSON is shown as its bytes in base64.
            if (const auto json = kestrelkit::decodeJsonValue(*bytes))
                out << show(*json) << Qt::endl;
            else
                out << "<data " << QString::fromLatin1(bytes->toBase64()) << '>' << Qt::endl;
            return 0;
        }
        if (const auto plain = store.plainValue(key)) {
            out << show(*plain) << "  "
                << QCoreApplication::translate("CommandLine", "(plain value)") << Qt::endl;
            return 0;
        }
        err << QCoreApplication::translate("CommandLine", "The key \"%1\" is not set.").arg(key)
            << Qt::endl;
        return 1;
    }

    if (verb == QLatin1String("write")) {
        // The argument must be complete JSON, so a bare word such as grid is rejected; it has to
        // be quoted as "grid".
        const auto json = kestrelkit::decodeJsonValue(args.at(2).toUtf8());
        if (!json) {
            err << QCoreApplication::translate("CommandLine", "Not a JSON value: %1")
                       .arg(args.at(2))
                << Qt::endl
                << QCoreApplication::translate(
                       "CommandLine",
                       "Examples: true, 640, \"grid\", [\"/opt/apps\"]. Nothing was written.")
                << Qt::endl;
            return 2;
        }
        const bool written = storedPlain(store, key)
                                 ? store.setPlainValue(key, *json)
                                 : store.setData(key, kestrelkit::encodeJsonValue(*json));
        if (!written) {
            err << QCoreApplication::translate("CommandLine", "Could not write %1")
                       .arg(store.filePath())
                << Qt::endl;
            return 3;
        }
        return 0;
    }

    // Only delete reaches this point, because any other verb was already turned away by the usage
    // check.
    if (!store.remove(key)) {
        err << QCoreApplication::translate("CommandLine", "Could not write %1")
                   .arg(store.filePath())
            << Qt::endl;
        return 3;
    }
    return 0;
}

} // namespace velmora
