// The credits: every line of the credits file drawn centred, with a drop shadow, onto an invisible
// surface as tall as the text, which then rises over the black window one pixel per 25 ms tick.
// Space, Escape or Enter closes the window, and closing it opens a fresh title screen.
#include "screens/frmCredits.h"

#include "platform/system.h"
#include "screens/credits_reader.h"
#include "screens/frmSplash.h"
#include "screens/screen_widgets.h"
#include "shared/modMain.h"
#include "shared/numeric.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <array>

namespace {

constexpr std::int32_t kBlack = platform::rgb(0, 0, 0);
constexpr std::int32_t kLightGrey = platform::rgb(224, 224, 224);
constexpr int kSurfaceFrame = 2; // the surface keeps its default frame
constexpr int kSurfaceLeft = 10;
constexpr int kSurfaceTop = 6;
constexpr int kSurfaceWidth = 507;
constexpr int kSurfaceDesignHeight = 337;
constexpr int kShadowCopies = 3; // black copies at +0, +1, +2; the grey text at +3
constexpr int kKeySpace = 32;
constexpr int kKeyEscape = 27;
constexpr int kKeyEnter = 13;

} // namespace

frmCredits* frmCredits::s_instance = nullptr;
frmCredits* frmCredits::get() { return platform::loadForm(s_instance); }
frmCredits* frmCredits::current() { return s_instance; }

frmCredits::frmCredits()
    : tmrCredits([this] { tmrCredits_Timer(); })
{
    setWindowTitle(tr("Brontix Credits"));
    platform::makeToolWindow(this);
    platform::setFixedClientSize(this, kClientWidth, kClientHeight);
    screens::setWindowColour(this, Qt::black);
    setFocusPolicy(Qt::StrongFocus);

    picScreen = new platform::PictureBox(this);
    picScreen->setGeometry(0, 0, kClientWidth, kClientHeight);
    picScreen->setBackColor(kBlack);
    picScreen->setForeColor(kLightGrey);
    picScreen->setTextFont(platform::tahoma(14.25));
    picScreen->setFocusPolicy(Qt::NoFocus);

    picCredits = new platform::PictureBox(this);
    picCredits->setGeometry(kSurfaceLeft, kSurfaceTop, kSurfaceWidth, kSurfaceDesignHeight);
    picCredits->setBorderWidth(kSurfaceFrame);
    picCredits->setBackColor(kBlack);
    picCredits->setForeColor(kLightGrey);
    picCredits->setTextFont(platform::tahoma(14.25));
    picCredits->hide();

    screens::nameControls({{this, "frmCredits"}, {picScreen, "picScreen"}, {picCredits, "picCredits"}});
    registerTimer(&tmrCredits);
    platform::centreClientOnScreen(this);
}

void frmCredits::Form_Load()
{
    const auto fileLines = platform::readTextLines(modMain::MediaPath(QStringLiteral("Credits.txt")));
    intLineHeight = picCredits->textHeight(QStringLiteral("Test Height"));
    lngScrollX = 0;
    lngScrollY = picScreen->scaleHeight();
    if (!fileLines) {
        // No credits to scroll: the window says at once that they are over.
        showCompleted();
        return;
    }
    const credits::CreditsText text = credits::parseCredits(*fileLines);
    picCredits->resize(kSurfaceWidth, credits::surfaceHeight(text.count, intLineHeight));
    picCredits->cls();
    for (const QString& line : text.lines) {
        // A line that starts below the surface lands nowhere: a long file stops being drawn here
        // (100,000 lines kept the game frozen for seconds, drawing into nothing).
        if (picCredits->currentY >= picCredits->scaleHeight())
            break;
        strLine = line;
        PrintText(strLine);
    }
    lngCreditsHeight = picCredits->scaleHeight();
    lngCreditsWidth = picCredits->scaleWidth();
    tmrCredits.setInterval(kScrollIntervalMs);
    tmrCredits.setEnabled(true);
}

void frmCredits::PrintText(const QString& Text)
{
    double x0 = 0;
    QString shown = Text;
    if (Text.size() <= credits::kWholeLineChars) {
        x0 = credits::lineLeft(picCredits->scaleWidth(), picCredits->textWidth(Text));
    } else {
        // Only what reaches the surface; the text is 8-bit, so each character's advance is measured once.
        std::array<double, 256> advances;
        advances.fill(-1);
        const QFontMetricsF metrics(picCredits->textFont());
        const auto advance = [&](QChar c) {
            if (c.unicode() >= advances.size())
                return metrics.horizontalAdvance(c);
            double& a = advances[c.unicode()];
            if (a < 0)
                a = metrics.horizontalAdvance(c);
            return a;
        };
        const credits::LinePart part = credits::visiblePart(Text, picCredits->scaleWidth(), advance);
        shown = Text.mid(part.from, part.count);
        x0 = part.left;
    }
    const double y0 = picCredits->currentY;
    const int x = static_cast<int>(num::roundEven(x0));
    const int y = static_cast<int>(num::roundEven(y0));
    for (int copy = 0; copy < kShadowCopies; ++copy)
        picCredits->drawText(x + copy, y + copy, shown, kBlack);
    picCredits->drawText(x + kShadowCopies, y + kShadowCopies, shown, kLightGrey);
    picCredits->currentX = 0;
    picCredits->currentY = y0 + kShadowCopies + intLineHeight;
}

void frmCredits::tmrCredits_Timer()
{
    picScreen->copyFrom(*picCredits, 0, 0, lngCreditsWidth, lngCreditsHeight, lngScrollX, lngScrollY);
    // The row under the copy still holds the previous copy's last row: blank it, so that text
    // reaching the surface's bottom edge leaves no trail as it rises.
    picScreen->line(0, lngScrollY + lngCreditsHeight, picScreen->scaleWidth(), lngScrollY + lngCreditsHeight,
                    kBlack);
    lngScrollY -= 1;
    if (lngScrollY < -lngCreditsHeight) {
        tmrCredits.setEnabled(false);
        showCompleted();
    }
}

void frmCredits::showCompleted()
{
    const QString message = tr("Credits Completed");
    const double x = (picScreen->scaleWidth() - picScreen->textWidth(message)) / 2.0;
    const double y = picScreen->scaleHeight() / 2.0;
    picScreen->drawText(static_cast<int>(num::roundEven(x)), static_cast<int>(num::roundEven(y)), message,
                        kLightGrey);
    blnCompleted = true;
}

void frmCredits::keyPressEvent(QKeyEvent* event)
{
    int ascii = event->text().isEmpty() ? 0 : event->text().at(0).unicode();
    if (event->key() == Qt::Key_Escape)
        ascii = kKeyEscape;
    else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ascii = kKeyEnter;
    else if (event->key() == Qt::Key_Space)
        ascii = kKeySpace;
    if (ascii == kKeySpace || ascii == kKeyEscape || ascii == kKeyEnter) {
        unload();
        return;
    }
    platform::Form::keyPressEvent(event);
}

void frmCredits::Form_Unload(bool& cancel)
{
    (void)cancel;
    if (!platform::programEnded())
        frmSplash::get()->show();
}
