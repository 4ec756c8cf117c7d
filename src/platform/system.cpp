// Random numbers, files, fonts, message boxes, window helpers and the end of the program.
#include "platform/system.h"

#include "platform/clock.h"
#include "platform/media_file.h"
#include "platform/system_names.h"

#include <QApplication>
#include <QDesktopServices>
#include <QPushButton>
#include <QUrl>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStringDecoder>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <future>
#include <vector>

namespace platform {

// ---- Random numbers.

namespace {

constexpr std::uint64_t kBaseMix = 0x9E3779B97F4A7C15ull; // odd: spreads small bases over all bits

std::uint64_t& randomBase()
{
    static std::uint64_t base = 0;
    return base;
}

} // namespace

std::uint64_t clockSeed() { return static_cast<std::uint64_t>(tickCount()) ^ (randomBase() * kBaseMix); }
void setRandomBase(std::uint64_t base) { randomBase() = base; }

// ---- Files.

namespace {

QString& programDirectorySetting()
{
    static QString dir;
    return dir;
}

} // namespace

QString programDirectory()
{
    QString& dir = programDirectorySetting();
    if (dir.isEmpty())
        dir = executableFolder();
    return dir;
}

void setProgramDirectory(const QString& folder)
{
    QString dir = folder;
    while (dir.size() > 1 && (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\'))))
        dir.chop(1);
    programDirectorySetting() = dir;
}

namespace {

// Whether name matches a pattern of literal characters, "?" (any one) and "*" (any run), ignoring
// letter case as QDir's name filters do. Matched here rather than by QDir, which would compile the
// pattern to a regular expression for the one listing of the characters folder.
bool wildcardMatches(QStringView pattern, QStringView name)
{
    qsizetype p = 0;
    qsizetype n = 0;
    qsizetype star = -1; // the pattern just after the last "*", and where in name it resumed
    qsizetype resume = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == u'*') {
            star = ++p;
            resume = n;
        } else if (p < pattern.size()
                   && (pattern[p] == u'?' || pattern.mid(p, 1).compare(name.mid(n, 1), Qt::CaseInsensitive) == 0)) {
            ++p;
            ++n;
        } else if (star >= 0) {
            p = star;
            n = ++resume;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

} // namespace

QStringList listFiles(const QString& folder, const QString& pattern)
{
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    QStringList names;
    if (pattern.contains(u'[')) {
        names = dir.entryList(QStringList{pattern}, QDir::Files, QDir::NoSort); // a set: QDir's own matching
    } else {
        names = dir.entryList(QDir::Files, QDir::NoSort);
        names.removeIf([&](const QString& name) { return !wildcardMatches(pattern, name); });
    }
    // Ignoring case first; names equal but for case fall back to the exact order, so the order is total.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
    });
    return names;
}

namespace {

// Splits decoded text at CR LF, LF or CR; a line end at the very end adds no empty line.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

} // namespace

std::optional<QStringList> readTextLines(const QString& path)
{
    const std::optional<QByteArray> bytes = readMediaFile(path, kMaxTextFileBytes);
    if (!bytes)
        return std::nullopt;
    QStringDecoder decoder("windows-1252");
    const QString text = decoder.isValid() ? decoder.decode(*bytes) : QString::fromLatin1(*bytes);
    return splitLines(text);
}

// ---- Fonts.

namespace {

constexpr double kApplicationFontPt = 8.25;
const char* const kWineFontDir = "/usr/share/wine/fonts/";

struct LoadedFonts {
    bool tahomaLoaded = false;
    bool msSansSerifLoaded = false;
    QString tahoma;      // the family names, empty when the file is missing
    QString msSansSerif;
};

LoadedFonts& loadedFonts()
{
    static LoadedFonts fonts;
    return fonts;
}

// Reads the system's font configuration (fontconfig's FcInit) while the application starts.
std::future<int>& fontConfigReader()
{
    static std::future<int> reader;
    return reader;
}

QString addFont(const QString& file)
{
    const QString path = QLatin1String(kWineFontDir) + file;
    if (!QFileInfo::exists(path))
        return {};
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0)
        return {};
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

} // namespace

void warmUpFonts()
{
    std::future<int>& reader = fontConfigReader();
    if (reader.valid() || loadedFonts().tahomaLoaded)
        return;
    // The library comes with Qt's GUI module on platforms that use it; elsewhere there is nothing to do.
    using FcInitFunction = int (*)();
    auto* fcInit = reinterpret_cast<FcInitFunction>(dlsym(RTLD_DEFAULT, "FcInit"));
    if (fcInit)
        reader = std::async(std::launch::async, fcInit);
}

void loadTitleFonts()
{
    LoadedFonts& fonts = loadedFonts();
    if (fonts.tahomaLoaded)
        return;
    fonts.tahomaLoaded = true;
    std::future<int>& reader = fontConfigReader();
    if (reader.valid())
        reader.wait(); // Qt's font database then finds the configuration read
    fonts.tahoma = addFont(QStringLiteral("tahoma.ttf"));
    addFont(QStringLiteral("tahomabd.ttf")); // the bold face of the same family
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::setFont(tahoma(kApplicationFontPt));
}

void loadFonts()
{
    loadTitleFonts();
    LoadedFonts& fonts = loadedFonts();
    if (fonts.msSansSerifLoaded)
        return;
    fonts.msSansSerifLoaded = true;
    fonts.msSansSerif = addFont(QStringLiteral("ms_sans_serif.ttf"));
}

QFont tahoma(double pointSize, bool bold)
{
    const QString& family = loadedFonts().tahoma;
    QFont font = family.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

QFont msSansSerif(double pointSize)
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        loadFonts(); // on first use, when the program has not loaded it yet
    const QString& family = loadedFonts().msSansSerif;
    if (family.isEmpty())
        return tahoma(pointSize);
    QFont font(family);
    font.setPointSizeF(pointSize);
    return font;
}

QIcon gameIcon() { return QIcon(QStringLiteral(":/icons/brontix2.png")); }

// ---- Message box.

namespace {

std::function<void(const QString&, const QString&)>& messageBoxHandler()
{
    static std::function<void(const QString&, const QString&)> handler;
    return handler;
}

} // namespace

void messageBox(QWidget* parent, const QString& text, const QString& title)
{
    if (messageBoxHandler()) {
        messageBoxHandler()(text, title);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // names typed by players are never read as markup
    box.setWindowIcon(gameIcon());    // a bad file named on the command line is told before any window
    const HandlerScope scope; // the dialog's own loop must not destroy the windows under its caller
    box.exec();
}

void setMessageBoxHandler(std::function<void(const QString& text, const QString& title)> handler)
{
    messageBoxHandler() = std::move(handler);
}

namespace {

std::function<bool(const QString&, const QString&)>& questionHandler()
{
    static std::function<bool(const QString&, const QString&)> handler;
    return handler;
}

std::function<bool(const QString&)>& fileManagerHandler()
{
    static std::function<bool(const QString&)> handler;
    return handler;
}

} // namespace

bool askQuestion(QWidget* parent, const QString& text, const QString& title, const QString& yes, const QString& no)
{
    if (questionHandler())
        return questionHandler()(text, title);
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setWindowIcon(gameIcon());
    QPushButton* yesButton = box.addButton(yes, QMessageBox::YesRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::NoRole);
    box.setDefaultButton(noButton);
    box.setEscapeButton(noButton);
    const HandlerScope scope; // as for the message box
    box.exec();
    return box.clickedButton() == yesButton;
}

void setQuestionHandler(std::function<bool(const QString& text, const QString& title)> handler)
{
    questionHandler() = std::move(handler);
}

bool openFileManager(const QString& folder)
{
    if (fileManagerHandler())
        return fileManagerHandler()(folder);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

void setFileManagerHandler(std::function<bool(const QString& folder)> handler)
{
    fileManagerHandler() = std::move(handler);
}

// ---- Windows.

void setDesktopEntry(const QString& desktopId)
{
    QGuiApplication::setDesktopFileName(desktopId);
    // Qt's X11 support reads it when it creates the first window.
    if (!qEnvironmentVariableIsSet("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", desktopId.toUtf8());
}

void setFixedClientSize(QWidget* window, int width, int height)
{
    if (window)
        window->setFixedSize(width, height);
}

void moveOnScreen(QWidget* window, QPoint topLeft)
{
    if (!window)
        return;
    const QSize size = window->frameGeometry().size();
    QScreen* screen = QGuiApplication::screenAt(topLeft + QPoint(size.width() / 2, size.height() / 2));
    if (!screen)
        screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) {
        window->move(topLeft);
        return;
    }
    const QRect area = screen->availableGeometry();
    // The far edges first, then the near ones: a frame too large keeps its top left corner inside.
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - size.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - size.height()));
    window->move(x, y);
}

void makeToolWindow(QWidget* window)
{
    // A normal window, not Qt::Tool: window managers keep tool windows out of the taskbar and
    // Alt+Tab, which would leave the game invisible there until the battle.
    if (window)
        window->setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                               | Qt::CustomizeWindowHint);
}

void makeBorderless(QWidget* window)
{
    if (window)
        window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
}

void showOwned(QWidget* window, QWidget* owner)
{
    if (!window)
        return;
    if (owner && window->parentWidget() != owner)
        window->setParent(owner, window->windowFlags() | Qt::Window); // a window owned stays above its owner
    window->show();
    // The offscreen platform (tests, benchmarks) has no stacking order and warns at every raise().
    static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (canRaise)
        window->raise();
}

// ---- The end of the program.

namespace {

bool& endedFlag()
{
    static bool ended = false;
    return ended;
}

} // namespace

void endProgram()
{
    if (endedFlag())
        return;
    endedFlag() = true;
    disableAllTimers();
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            w->hide();
            // Owned windows and popups go with their parent; Qt's own tooltip window is left alone.
            if (!w->parentWidget() && w->windowType() != Qt::ToolTip)
                destroyLater(w);
        }
    }
    QCoreApplication::quit();
}

bool programEnded() { return endedFlag(); }
void resetProgramEnded() { endedFlag() = false; }

namespace {

// Flushes the program's own output unless another thread holds the stream: a thread blocked in a
// write holds its stream's lock, and waiting for it would keep the process alive.
void flushUnlessHeld(std::FILE* stream)
{
    if (::ftrylockfile(stream) != 0)
        return;
    std::fflush(stream); // the stream's lock is recursive: this thread holds it already
    ::funlockfile(stream);
}

} // namespace

void endProcessNow(int status)
{
    // Only stdout and stderr: every other stream is a library's (a sound driver writing a file that
    // nobody reads blocks inside its write, holding that stream), and what the game itself must keep
    // (replays) is written and closed before the program ends.
    flushUnlessHeld(stdout);
    flushUnlessHeld(stderr);
    std::_Exit(status);
}

// ---- Opening the display.

namespace {

struct HeldMessage {
    QtMsgType type;
    // The context's strings are literals of Qt's, alive for the whole program.
    const char* file;
    int line;
    const char* function;
    const char* category;
    QString text;
};

struct DisplayGuard {
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

DisplayGuard& displayGuard()
{
    static DisplayGuard guard;
    return guard;
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        displayGuard().held.push_back({type, context.file, context.line, context.function, context.category, text});
        return;
    }
    // The only fatal message while QApplication starts: no platform to show windows on.
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        std::fprintf(stderr, "Brontix 2: no display to open (DISPLAY is not set)\n");
    else
        std::fprintf(stderr, "Brontix 2: no display to open (cannot connect to DISPLAY=%s)\n", display.constData());
    endProcessNow(1);
}

} // namespace

void guardDisplayOpening() { displayGuard().previous = qInstallMessageHandler(holdMessage); }

void displayOpened()
{
    DisplayGuard& guard = displayGuard();
    qInstallMessageHandler(guard.previous);
    for (const HeldMessage& m : guard.held)
        qt_message_output(m.type, QMessageLogContext(m.file, m.line, m.function, m.category), m.text);
    guard.held.clear();
}

} // namespace platform
