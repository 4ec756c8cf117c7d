// The options screen: each option is a disabled text box written by the spinner or slider beside
// it; Next stores the options in the shared settings and opens the player screen.
#include "screens/frmSetup.h"

#include "platform/system.h"
#include "screens/frmPlayer.h"
#include "screens/screen_widgets.h"
#include "screens/setup_rules.h"
#include "shared/modMain.h"
#include "shared/numeric.h"
#include "shared/settings_json.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

using screens::place;
using screens::SpinnerBar;

namespace {

QLineEdit* readOnlyBox(QWidget* parent, const QString& text)
{
    auto* box = new QLineEdit(text, parent);
    screens::makeValueBox(box); // the value changes only through its spinner or slider
    return box;
}

SpinnerBar* spinner(QWidget* parent, int minimum, int maximum, int value, int small, int large)
{
    auto* bar = new SpinnerBar(parent);
    bar->setSpinRange(minimum, maximum);
    bar->setSpinSteps(small, large);
    bar->setSpinValue(value);
    return bar;
}

QSlider* slider(QWidget* parent, int minimum, int maximum, int value, int small, int large)
{
    // The range is set before the value because QSlider clamps a value to the range it has at that
    // moment, which is 0 to 99 in a new slider.
    auto* s = new QSlider(Qt::Vertical, parent);
    s->setRange(minimum, maximum);
    s->setSingleStep(small);
    s->setPageStep(large);
    s->setValue(value);
    return s;
}

} // namespace

frmSetup* frmSetup::s_instance = nullptr;
frmSetup* frmSetup::get() { return platform::loadForm(s_instance); }
frmSetup* frmSetup::current() { return s_instance; }

frmSetup::frmSetup()
{
    setWindowTitle(tr("Setup"));
    platform::makeToolWindow(this);
    platform::setFixedClientSize(this, kClientWidth, kClientHeight);
    setFont(platform::tahoma(8.25));
    buildLayout();
    // Connected only after buildLayout() has set the starting values, so none of the handlers run
    // during construction. That is why buildLayout() fills each text box itself, and why
    // Form_Load() has to store the defaults.
    connectControls();
    platform::centreClientOnScreen(this);
}

void frmSetup::buildLayout()
{
    using namespace modMain;
    const MatchSettings defaults;
    // Box and spinner both start from this one whole number, so they cannot disagree at the start.
    // A gravity of 0.5 is 5 tenths; the spinner's small step of 1 is 0.1 and its large step of 4
    // is 0.4.
    const int gravity = settingsjson::gravityTenths(defaults.dblGravity); // the spinner counts tenths
    Label2 = place(new QLabel(tr("Gravity Level (0.5 - 20)"), this), 9, 5, 132, 16);
    txtGrav = place(readOnlyBox(this, setup::gravityText(gravity)), 8, 21, 33, 19);
    FlatScroll = place(spinner(this, kGravityTenthsMin, kGravityTenthsMax, gravity, 1, 4), 42, 21, 17, 19);
    Label3 = place(new QLabel(tr("Game Type"), this), 8, 50, 85, 16);
    // The starting texts come from the same setup functions as the handlers use, so a value reads
    // the same before and after the spinner is touched.
    txtGametype = place(readOnlyBox(this, setup::gameTypeText(defaults.intGameType)), 8, 65, 64, 19);
    FlatScroll1 = place(spinner(this, 1, 2, defaults.intGameType, 1, 1), 73, 65, 17, 19);
    Label1 = place(new QLabel(tr("Time of Day"), this), 7, 91, 73, 15);
    txtTime = place(readOnlyBox(this, setup::timeOfDayText(defaults.intTimeOfDay)), 8, 106, 64, 19);
    FlatScroll2 = place(spinner(this, kRandomTime, kNight, defaults.intTimeOfDay, 1, 1), 73, 106, 17, 19);
    Label5 = place(new QLabel(tr("Frag Limit"), this), 8, 137, 103, 16);
    txtNmatch = place(readOnlyBox(this, QString::number(defaults.intFragLimit)), 8, 153, 33, 19);
    FlatScroll3 = place(spinner(this, 1, kFragLimitMax, defaults.intFragLimit, 1, 1), 42, 153, 17, 19);
    Label4 = place(new QLabel(tr("Wind Extremity"), this), 136, 6, 83, 17);
    Slider1 = place(slider(this, 0, kWindExtremityMax, defaults.intWindExtremity, 1, 5), 170, 22, 15, 85);
    txtWind = place(readOnlyBox(this, QString::number(defaults.intWindExtremity)), 194, 52, 19, 19);
    Label6 = place(new QLabel(tr("Building Height"), this), 220, 6, 79, 17);
    Slider2 = place(slider(this, kBuildingHeightMin, kBuildingHeightMax, defaults.intBuildingHeight, 1, 1), 248, 22,
                    15, 85);
    txtBuilding = place(readOnlyBox(this, QString::number(defaults.intBuildingHeight)), 274, 52, 19, 19);
    chkWind = place(new QCheckBox(tr("  Wind Gusts"), this), 148, 126, 99, 17);
    chkWind->setChecked(defaults.blnWindGusts);
    chkMusic = place(new QCheckBox(tr("  Music"), this), 260, 126, 59, 17);
    chkMusic->setChecked(defaults.blnMusic);
    cmdStart = place(new QPushButton(tr("Next"), this), 258, 152, 57, 21);
    setEnterButton(cmdStart); // Enter on a spinner or slider is Next
    screens::nameControls({{this, "frmSetup"}, {Label2, "Label2"}, {txtGrav, "txtGrav"}, {Label3, "Label3"},
                           {txtGametype, "txtGametype"}, {Label1, "Label1"}, {txtTime, "txtTime"}, {Label5, "Label5"},
                           {txtNmatch, "txtNmatch"}, {Label4, "Label4"}, {txtWind, "txtWind"}, {Label6, "Label6"},
                           {txtBuilding, "txtBuilding"}, {chkWind, "chkWind"}, {chkMusic, "chkMusic"},
                           {cmdStart, "cmdStart"}});
}

void frmSetup::connectControls()
{
    connect(FlatScroll, &SpinnerBar::spinValueChanged, this, [this] { FlatScroll_Change(); });
    connect(FlatScroll1, &SpinnerBar::spinValueChanged, this, [this] { FlatScroll1_Change(); });
    connect(FlatScroll2, &SpinnerBar::spinValueChanged, this, [this] { FlatScroll2_Change(); });
    connect(FlatScroll3, &SpinnerBar::spinValueChanged, this, [this] { FlatScroll3_Change(); });
    // sliderMoved comes only from dragging; keys and the wheel report through valueChanged alone.
    // Both are connected so that the box follows every way of moving the slider.
    connect(Slider1, &QSlider::sliderMoved, this, [this] { Slider1_Scroll(); });
    connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Change(); });
    connect(Slider2, &QSlider::sliderMoved, this, [this] { Slider2_Scroll(); });
    // One handler serves both signals here: by the time valueChanged is emitted, QSlider has
    // brought sliderPosition() into line with value(). Slider1 needs a second handler because its
    // change also acts on the gusts box.
    connect(Slider2, &QSlider::valueChanged, this, [this] { Slider2_Scroll(); });
    connect(cmdStart, &QPushButton::clicked, this, [this] { cmdStart_Click(); });
}

// These must be the same defaults that buildLayout() puts into the controls. Game type and time of
// day are otherwise stored only when their spinners change, so a player who leaves them alone gets
// the values set here.
void frmSetup::Form_Load()
{
    // The values the screen's handlers set as they change; the rest are read from the controls at Next.
    const modMain::MatchSettings defaults;
    modMain::dblGravity = defaults.dblGravity;
    modMain::intGameType = defaults.intGameType;
    // Two players for each step of game type: type 1 gives 2 players, type 2 gives 4.
    // FlatScroll1_Change() repeats this sum, and the two must stay alike.
    modMain::intPlayers = static_cast<std::int16_t>(2 * defaults.intGameType);
    modMain::intTimeOfDay = defaults.intTimeOfDay;
    // Cleared on loading, so that an earlier Next does not make Form_Unload() take a later close
    // for one.
    blnNextClicked = false;
}

// Only the text changes here; the shared gravity is read back from this box at Next.
void frmSetup::FlatScroll_Change() { txtGrav->setText(setup::gravityText(FlatScroll->spinValue())); }

// Stores the game type and the player count together, at once: cmdStart_Click() does not read this
// spinner, and a count left behind would no longer fit the type.
void frmSetup::FlatScroll1_Change()
{
    const int value = FlatScroll1->spinValue();
    txtGametype->setText(setup::gameTypeText(value));
    modMain::intGameType = static_cast<std::int16_t>(value);
    modMain::intPlayers = static_cast<std::int16_t>(2 * value);
}

// Stored as it changes, like the game type, since Next does not read this control either.
void frmSetup::FlatScroll2_Change()
{
    const int value = FlatScroll2->spinValue();
    txtTime->setText(setup::timeOfDayText(value));
    modMain::intTimeOfDay = static_cast<std::int16_t>(value);
}

// The limit reaches the shared settings only at Next, through the text of this box.
void frmSetup::FlatScroll3_Change() { txtNmatch->setText(QString::number(FlatScroll3->spinValue())); }

// Reads sliderPosition(), not value(): while dragging, QSlider emits sliderMoved before it updates
// the value, so value() would still give the previous step.
void frmSetup::Slider1_Scroll() { txtWind->setText(QString::number(Slider1->sliderPosition())); }

void frmSetup::Slider1_Change()
{
    txtWind->setText(QString::number(Slider1->value()));
    // Only a still wind unchecks the gusts; the players may check them again at 0.
    if (Slider1->value() == 0)
        chkWind->setChecked(false);
}

// Runs for drags and for finished changes alike. The box is what Next reads, so it has to be kept
// up to date in both cases.
void frmSetup::Slider2_Scroll() { txtBuilding->setText(QString::number(Slider2->sliderPosition())); }

// Gathers what the handlers have not stored yet. Four numbers are read back from the text boxes,
// so whatever text the handlers write there must be readable by num::Val. Game type, player count
// and time of day are already in the shared settings.
void frmSetup::cmdStart_Click()
{
    modMain::dblGravity = num::Val(txtGrav->text());
    modMain::intFragLimit = num::toInt16(num::Val(txtNmatch->text()));
    modMain::intWindExtremity = num::toInt16(num::Val(txtWind->text()));
    modMain::intBuildingHeight = num::toInt16(num::Val(txtBuilding->text()));
    // A fresh player screen loads (and scans its folder) here; one hidden by Back just reappears.
    frmPlayer::get()->show();
    // The check boxes are stored after the player screen is shown: code that runs while that
    // screen loads finds the four numbers above already set, but not yet these two.
    modMain::blnMusic = chkMusic->checkState() != Qt::Unchecked;
    modMain::blnWindGusts = chkWind->checkState() != Qt::Unchecked;
    // Has to be set before unload(): after a Back, Form_Unload() would otherwise take this for the
    // close box and unload the player screen that was just shown.
    blnNextClicked = true;
    unload();
}

void frmSetup::Form_Unload(bool& cancel)
{
    (void)cancel;
    // Closed with the close box after Back: the hidden player screen goes too, and its own unload
    // ends the program (a close never starts a match).
    if (modMain::blnBackFromPlayer && !blnNextClicked) {
        // current() gives the instance as it stands, or null when there is none; get() would go
        // through loadForm, which is not wanted while closing.
        if (frmPlayer* player = frmPlayer::current())
            player->unload();
    }
}
