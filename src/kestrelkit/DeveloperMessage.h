#pragma once

#include <cstdio>

class QString;

// Developer-facing failure lines with a fixed prefix ("Failed to open database: ...").
// The GUI prints them on standard output, where a developer running it from a terminal
// looks; the headless commands send them to standard error so their answer on standard
// output stays parseable.
namespace DeveloperMessage {

enum class Stream { standardOutput, standardError };

// Where the lines go from now on (the headless commands switch once, at start).
void setStream(Stream stream);
[[nodiscard]] Stream stream();

// Writes one line and flushes; safe from any thread.
void print(const QString &line);

} // namespace DeveloperMessage
