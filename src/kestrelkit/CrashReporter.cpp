/*
 * Writes a crash record to the log file when the process gets a fatal signal or std::terminate
 * runs. Everything the signal handler needs (log path, a compiled timestamp pattern, locale digits
 * and AM/PM text) is prepared ahead, in normal context, into one of two Prepared buffers, and
 * g_current publishes which buffer is complete. The handler then uses only fixed buffers,
 * open/write and backtrace, and renders the timestamp itself from a cached UTC offset. The
 * terminate path instead builds a fuller record with Qt and hands it to the sink, or appends it to
 * the file. Both paths then let the process end as it otherwise would.
 */
#include "kestrelkit/CrashReporter.h"

#include "kestrelkit/LogFormat.h"

#include <QDateTime>
#include <QFile>
#include <QStringList>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <exception>
#include <mutex>
#include <typeinfo>

#include <execinfo.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

namespace kestrelkit {

namespace {

// ---- Prepared in normal context, read by the signal handler. ----

enum class Field : char { Literal, Day, Month, Year, Hour12, Hour24, Minute, Second, Milli, AmPm };

// One piece of the timestamp: either literal text copied at preparation time, or a date/time field
// printed with at least `width` digits.
struct Token {
    Field field = Field::Literal;
    int width = 0;   // digits (2 = zero-padded to two, 4 = full year)
    char text[64]{}; // literal text
};

// Everything the handler reads, held in fixed-size arrays so nothing is allocated at crash time;
// strings are NUL-terminated and truncated to fit by copyText.
struct Prepared {
    char path[4096]{};
    // At most 40 tokens; addLiteral and addField drop any further ones, so a longer pattern
    // renders only its first 40 pieces.
    Token tokens[40];
    int tokenCount = 0;
    // Locale text for each digit 0 to 9, indexed by digit value in addNumber, so numbers render in
    // the locale's own numerals.
    char digits[10][8]{};
    char am[32]{};
    char pm[32]{};
};

// Two buffers so a crash during re-preparation still sees a complete one.
Prepared g_prepared[2];
// Index of the complete buffer in g_prepared, or -1 before the first prepare(); while it is -1 the
// handler writes nothing and renderStamp returns an empty string.
std::atomic<int> g_current{-1};
// Descriptor from setPreparedDescriptor, used only when the handler cannot open the log path
// itself.
std::atomic<int> g_fd{-1};
// Seconds east of UTC, cached by refreshClock() because the handler cannot query the time zone.
std::atomic<long> g_utcOffset{0};
// Set by the first thread that enters onSignal; any later entrant waits instead of writing a
// second record.
std::atomic<bool> g_inHandler{false};
// Serializes prepare() and every access to g_sink and g_locale.
std::mutex g_prepareMutex;

CrashReporter::ExceptionSink g_sink;
QLocale g_locale;
std::terminate_handler g_previousTerminate = nullptr;
bool g_installed = false;

constexpr int kSignals[] = {SIGABRT, SIGILL, SIGSEGV, SIGFPE, SIGBUS, SIGPIPE, SIGTRAP};

// Copies at most size - 1 bytes and always terminates, so size must be at least 1; a 100-byte text
// into the 64-byte token buffer keeps its first 63 bytes.
void copyText(char *dst, std::size_t size, const QByteArray &src)
{
    const std::size_t n = std::min(size - 1, static_cast<std::size_t>(src.size()));
    std::memcpy(dst, src.constData(), n);
    dst[n] = '\0';
}

void addLiteral(Prepared &p, const QString &text)
{
    // An empty literal adds no token.
    if (text.isEmpty() || p.tokenCount >= 40)
        return;
    Token &t = p.tokens[p.tokenCount++];
    t.field = Field::Literal;
    copyText(t.text, sizeof t.text, text.toUtf8());
}

void addField(Prepared &p, Field field, int width)
{
    if (p.tokenCount >= 40)
        return;
    p.tokens[p.tokenCount++] = Token{field, width, {}};
}

// Splits a QLocale pattern into the numeric fields LogFormat::stampPattern() produces.
void compilePattern(Prepared &p, const QString &pattern)
{
    // Each run of one pattern letter becomes one field, quoted text becomes literal text, and ''
    // means one quote. For "dd.MM.yyyy HH:mm" the tokens are Day(2) "." Month(2) "." Year(4) " "
    // Hour24(2) ":" Minute(2).
    p.tokenCount = 0;
    QString literal;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern.at(i);
        if (c == QLatin1Char('\'')) {
            // An unterminated quote takes the rest of the pattern as literal text.
            const qsizetype end = pattern.indexOf(QLatin1Char('\''), i + 1);
            if (end == i + 1) {
                literal += QLatin1Char('\'');
                i += 2;
                continue;
            }
            literal += pattern.mid(i + 1, (end < 0 ? pattern.size() : end) - i - 1);
            i = end < 0 ? pattern.size() : end + 1;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run) == c)
            ++run;
        Field field = Field::Literal;
        // A run of two or more letters pads to two digits; a single letter prints the number
        // unpadded.
        int width = run >= 2 ? 2 : 1;
        switch (c.unicode()) {
        case 'd':
            field = Field::Day;
            break;
        case 'M':
            field = Field::Month;
            break;
        case 'y':
            field = Field::Year;
            // "yy" (and "yyy") prints the last two digits of the year; a run of four or more
            // prints the full year.
            width = run >= 4 ? 4 : 2;
            break;
        case 'h':
            field = Field::Hour12;
            break;
        case 'H':
            field = Field::Hour24;
            break;
        case 'm':
            field = Field::Minute;
            break;
        case 's':
            field = Field::Second;
            break;
        case 'z':
            field = Field::Milli;
            width = 3;
            break;
        case 'a':
        case 'A':
            field = Field::AmPm;
            // An "ap" or "AP" pair is consumed as one field; width records the letter's case, but
            // rendering ignores it and uses the locale's AM/PM text as it is.
            if (i + 1 < pattern.size() && pattern.at(i + 1).toLower() == QLatin1Char('p'))
                run = 2;
            width = c == QLatin1Char('A') ? 1 : 0;
            break;
        default:
            break;
        }
        if (field == Field::Literal) {
            // Characters that are not fields (separators, other letters) collect into the pending
            // literal, so adjacent text becomes a single token.
            literal += pattern.mid(i, run);
        } else {
            addLiteral(p, literal);
            literal.clear();
            addField(p, field, width);
        }
        i += run;
    }
    addLiteral(p, literal);
}

// Fills the buffer that is not published and only then stores its index, so a signal during
// preparation still reads the previous complete buffer.
void prepare(const QString &path, const QLocale &locale)
{
    std::lock_guard lock(g_prepareMutex);
    // Alternates the buffers: when the current index is 0, buffer 1 is filled; when it is 1 or -1
    // (first call), buffer 0 is filled.
    const int next = g_current.load() == 0 ? 1 : 0;
    Prepared &p = g_prepared[next];
    copyText(p.path, sizeof p.path, QFile::encodeName(path));
    compilePattern(p, LogFormat::stampPattern(locale));
    for (int i = 0; i < 10; ++i)
        copyText(p.digits[i], sizeof p.digits[i], locale.toString(i).toUtf8());
    copyText(p.am, sizeof p.am, locale.amText().toUtf8());
    copyText(p.pm, sizeof p.pm, locale.pmText().toUtf8());
    g_current.store(next);
}

// ---- Async-signal-safe helpers. ----

struct Out {
    // Holds no terminator; add() stops at 512 bytes, so an overlong header is cut short instead of
    // overrunning the buffer.
    char buf[512];
    std::size_t len = 0;
    void add(const char *s)
    {
        while (*s && len < sizeof buf)
            buf[len++] = *s++;
    }
};

// Collects decimal digits least significant first, pads with zeros up to width, then emits them
// most significant first through the locale digit strings. For value 7 and width 2: rev = {7, 0},
// so digits[0] then digits[7] are written. Expects a value that is not negative.
void addNumber(Out &out, const Prepared &p, long value, int width)
{
    char rev[24];
    int n = 0;
    do {
        rev[n++] = static_cast<char>(value % 10);
        value /= 10;
    } while (value > 0 && n < 24);
    while (n < width && n < 24)
        rev[n++] = 0;
    while (n > 0)
        out.add(p.digits[static_cast<int>(rev[--n])]);
}

// Days since 1970-01-01 to a civil date (H. Hinnant's algorithm).
void civilFromDays(long long z, long &year, int &month, int &day)
{
    // Worked case: days 0 gives z 719468, era 4, doe 135080, yoe 369, doy 306 and mp 10, hence day
    // 1, month 1, year 369 + 1600 + 1 = 1970.
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long long mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<long>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

void renderStampInto(Out &out, const Prepared &p, long long seconds, int millis)
{
    // Uses the offset cached at the last refreshClock(), not the one in force at the moment of the
    // crash.
    const long long local = seconds + g_utcOffset.load(std::memory_order_relaxed);
    long long days = local / 86400;
    long long rest = local % 86400;
    // The C++ remainder keeps the sign of the dividend, so local times before 1970 borrow a day to
    // keep rest in [0, 86400): local -1 gives days -1 and rest 86399, i.e. 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    long year = 0;
    int month = 0, day = 0;
    civilFromDays(days, year, month, day);
    const int hour = static_cast<int>(rest / 3600);
    const int minute = static_cast<int>(rest % 3600 / 60);
    const int second = static_cast<int>(rest % 60);
    for (int i = 0; i < p.tokenCount; ++i) {
        const Token &t = p.tokens[i];
        switch (t.field) {
        case Field::Literal:
            out.add(t.text);
            break;
        case Field::Day:
            addNumber(out, p, day, t.width);
            break;
        case Field::Month:
            addNumber(out, p, month, t.width);
            break;
        case Field::Year:
            addNumber(out, p, t.width == 4 ? year : year % 100, t.width);
            break;
        case Field::Hour12:
            // The 12-hour clock shows 12 for hours 0 and 12; hour 13 prints 1.
            addNumber(out, p, hour % 12 == 0 ? 12 : hour % 12, t.width);
            break;
        case Field::Hour24:
            addNumber(out, p, hour, t.width);
            break;
        case Field::Minute:
            addNumber(out, p, minute, t.width);
            break;
        case Field::Second:
            addNumber(out, p, second, t.width);
            break;
        case Field::Milli:
            addNumber(out, p, millis, 3);
            break;
        case Field::AmPm:
            out.add(hour < 12 ? p.am : p.pm);
            break;
        }
    }
}

// write() may accept only part of the buffer, so the loop resends the remainder. It retries on
// EINTR and gives up on any other error or a zero-byte write.
void writeAll(int fd, const char *data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

void writeText(int fd, const char *text)
{
    writeAll(fd, text, std::strlen(text));
}

// Saves errno first because open and write in the handler can change the value the interrupted
// code relies on.
void onSignal(int signal)
{
    const int saved = errno;
    // Another thread is already writing a record: let it finish, then die.
    if (g_inHandler.exchange(true)) {
        // Waits 300 × 10 ms, i.e. 3 seconds, then falls through to the re-raise below.
        for (int i = 0; i < 300; ++i) {
            const timespec pause{0, 10000000};
            nanosleep(&pause, nullptr);
        }
    } else {
        const int current = g_current.load();
        if (current >= 0) {
            const Prepared &p = g_prepared[current];
            // Opens the path fresh for this record; O_APPEND places it at the end of the file even
            // while other writers are appending.
            int fd = ::open(p.path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
            const bool opened = fd >= 0;
            if (!opened)
                fd = g_fd.load();
            if (fd >= 0) {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                Out header;
                header.add("\n- !!!Crash!!! [");
                renderStampInto(header, p, now.tv_sec, static_cast<int>(now.tv_nsec / 1000000));
                header.add(" ");
                header.add(CrashReporter::signalName(signal));
                header.add("]\nStack Trace: -----\n");
                writeAll(fd, header.buf, header.len);
                void *frames[128];
                const int depth = backtrace(frames, 128);
                // Writes the symbol lines straight to the descriptor without allocating, unlike
                // backtrace_symbols.
                backtrace_symbols_fd(frames, depth, fd);
                writeText(fd, "-----\n");
                writeText(fd, LogFormat::kCrashTrailer);
                // Only a descriptor opened here is closed; the one from setPreparedDescriptor
                // stays open.
                if (opened)
                    ::close(fd);
            }
        }
    }
    // The signal stays blocked while its own handler runs, so the raise() below stays pending and,
    // with the default action now set, takes effect when the handler returns.
    errno = saved;
    // End as the process would have without us.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

// __cxa_demangle returns a malloc'ed string or null; the raw mangled name is used when demangling
// fails, and free(nullptr) is harmless.
QString demangle(const char *name)
{
    int status = 0;
    char *readable = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    QString out = QString::fromUtf8(status == 0 && readable ? readable : name);
    std::free(readable);
    return out;
}

// Up to 128 frames as text; the list is empty when backtrace_symbols returns null.
QStringList currentStack()
{
    void *frames[128];
    const int depth = backtrace(frames, 128);
    QStringList lines;
    if (char **symbols = backtrace_symbols(frames, depth)) {
        for (int i = 0; i < depth; ++i)
            lines.append(QString::fromUtf8(symbols[i]));
        std::free(symbols);
    }
    return lines;
}

// Runs in normal context, so it may allocate and use Qt. With no active exception, the name stays
// "std::terminate" and the reason stays empty.
void onTerminate()
{
    QString name = QStringLiteral("std::terminate");
    QString reason;
    if (std::exception_ptr current = std::current_exception()) {
        if (const std::type_info *type = abi::__cxa_current_exception_type())
            name = demangle(type->name());
        // Rethrowing is the only way to reach the exception object; an exception not derived from
        // std::exception leaves the reason empty.
        try {
            std::rethrow_exception(current);
        } catch (const std::exception &e) {
            reason = QString::fromUtf8(e.what());
        } catch (...) {
        }
    }
    const QString record =
        LogFormat::exceptionRecord(LogFormat::stamp(QDateTime::currentDateTime(), g_locale), name,
                                   reason, QStringLiteral("{}"), currentStack());
    // The sink is copied under the lock and called outside it, so a sink that calls
    // clearExceptionSink or install does not deadlock on the non-recursive mutex.
    CrashReporter::ExceptionSink sink;
    {
        std::lock_guard lock(g_prepareMutex);
        sink = g_sink;
    }
    if (sink) {
        sink(record);
    } else if (const int current = g_current.load(); current >= 0) {
        // No manager to collect first: append the record and trailer directly.
        QFile file(QFile::decodeName(g_prepared[current].path));
        if (file.open(QIODevice::Append))
            file.write(record.toUtf8() + LogFormat::kCrashTrailer);
    }
    // Chains to the handler that was active before install(); abort() follows in case that handler
    // returns.
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

} // namespace

// May be called again to change the log path, locale or sink, which are refreshed on every call.
// The terminate handler, alternate stack and signal handlers are set up on the first call only.
void CrashReporter::install(const QString &logFilePath, const QLocale &locale, ExceptionSink sink)
{
    refreshClock();
    prepare(logFilePath, locale);
    {
        std::lock_guard lock(g_prepareMutex);
        g_sink = std::move(sink);
        g_locale = locale;
    }
    if (g_installed)
        return;
    g_installed = true;

    // backtrace() loads libgcc on first use, which allocates: do that now, not in a handler.
    void *warm[4];
    backtrace(warm, 4);

    g_previousTerminate = std::set_terminate(onTerminate);

    // A stack overflow leaves no stack for the handler: give it one of its own.
    static char alternateStack[64 * 1024];
    stack_t ss{};
    ss.ss_sp = alternateStack;
    ss.ss_size = sizeof alternateStack;
    sigaltstack(&ss, nullptr);

    for (int sig : kSignals) {
        struct sigaction action {};
        action.sa_handler = onSignal;
        sigemptyset(&action.sa_mask);
        // SA_ONSTACK runs the handler on the alternate stack; because SA_RESETHAND is not set, the
        // handler stays installed and onSignal resets the disposition itself.
        action.sa_flags = SA_ONSTACK;
        sigaction(sig, &action, nullptr);
    }
}

// Takes ownership of fd: the previous descriptor is closed unless it is the same one, and passing
// -1 closes it and leaves none.
void CrashReporter::setPreparedDescriptor(int fd)
{
    const int old = g_fd.exchange(fd);
    if (old >= 0 && old != fd)
        ::close(old);
}

void CrashReporter::clearExceptionSink()
{
    std::lock_guard lock(g_prepareMutex);
    g_sink = nullptr;
}

// The handler's stamps use this cached offset, so it must be called again after a time-zone or
// daylight-saving change for them to stay local.
void CrashReporter::refreshClock()
{
    g_utcOffset.store(QDateTime::currentDateTime().offsetFromUtc());
}

const char *CrashReporter::signalName(int signal)
{
    switch (signal) {
    case SIGILL:
        return "SIGILL";
    case SIGTRAP:
        return "SIGTRAP";
    case SIGABRT:
        return "SIGABRT";
    case SIGFPE:
        return "SIGFPE";
    case SIGBUS:
        return "SIGBUS";
    case SIGSEGV:
        return "SIGSEGV";
    case SIGPIPE:
        return "SIGPIPE";
    default:
        return "UNKNOWN";
    }
}

// Renders through the same code the handler uses, from the currently published pattern.
QString CrashReporter::renderStamp(long long secondsSinceEpoch, int milliseconds)
{
    const int current = g_current.load();
    if (current < 0)
        return {};
    Out out;
    renderStampInto(out, g_prepared[current], secondsSinceEpoch, milliseconds);
    return QString::fromUtf8(out.buf, static_cast<qsizetype>(out.len));
}

} // namespace kestrelkit
