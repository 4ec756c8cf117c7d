// Windows: loaded once per slot, unloaded with a close event that may be cancelled, their timers
// stopped, destroyed once no handler is on the stack, and the program ended with the last one.
#include "support/fixture.h"

#include "platform/clock.h"
#include "platform/form.h"
#include "platform/system.h"
#include "shared/modMain.h"

#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

// Drives forms through loading, unloading, closing and centring on the virtual clock, and checks
// what is left of them. A test gets its form from loadForm() through a slot pointer, shows it,
// unloads it and then lets the loop run. unload() takes effect at once on the slot, the visibility
// and the timers, while deleting the object and ending the program wait for the loop, so the order
// of unload(), show() and runFor() decides each result. A form pointer may be read after unload()
// only until the loop runs; later checks go through a QPointer.
class TestForm : public platform::Form {
public:
    // tmrTick is already constructed when this body runs, so its address is valid although the
    // member is declared further down.
    TestForm() { registerTimer(&tmrTick); }
    void Form_Load() override { ++loads; }
    void Form_Unload(bool& cancel) override
    {
        // Counted before the answer is given, so a refused unload counts as well.
        ++unloads;
        cancel = keepOpen;
    }
    int loads = 0;
    int unloads = 0;
    bool keepOpen = false;
    int ticks = 0;
    platform::Timer tmrTick{[this] { ++ticks; }, 20};
};

class FormTest : public testsupport::BrontixTest {
protected:
    // One slot shared by all tests of this fixture: a form left in it would be handed to the next
    // loadForm() call instead of a new one.
    static TestForm* slot;
};
TestForm* FormTest::slot = nullptr;

TEST_F(FormTest, LoadFormCreatesAndLoadsOnlyWhenNotLoaded)
{
    TestForm* first = platform::loadForm(slot);
    EXPECT_EQ(first->loads, 1);
    EXPECT_EQ(platform::loadForm(slot), first);
    EXPECT_EQ(first->loads, 1);
    first->unload();
    EXPECT_EQ(slot, nullptr);
    TestForm* second = platform::loadForm(slot); // afresh
    // A form that was kept and loaded again would read 2 here.
    EXPECT_EQ(second->loads, 1);
    second->unload();
}

TEST_F(FormTest, UnloadStopsTimersHidesAndDestroysLater)
{
    TestForm* form = platform::loadForm(slot);
    QPointer<TestForm> watch(form);
    form->show();
    form->tmrTick.setEnabled(true);
    platform::runFor(50);
    // Due at 20 and 40; the next tick would come at 60.
    EXPECT_EQ(form->ticks, 2);
    platform::Form* other = new platform::Form;
    other->show(); // so that the program goes on

    bool unloaded = false;
    bool visible = true;
    bool ticking = true;
    platform::Timer closer([&] {
        // The closer ticks at 55 and 60. By the second tick the form may be gone, so nothing may
        // touch it again.
        if (watch.isNull() || unloaded)
            return;
        unloaded = form->unload() && form->isUnloaded();
        // Read inside the handler, while the deferred deletion still keeps the object alive.
        visible = form->isVisible();
        ticking = form->tmrTick.isEnabled();
    }, 5);
    closer.setEnabled(true);
    platform::runFor(10);
    closer.setEnabled(false);
    EXPECT_TRUE(unloaded);
    EXPECT_FALSE(visible);
    EXPECT_FALSE(ticking);
    EXPECT_EQ(slot, nullptr);
    EXPECT_TRUE(watch.isNull()); // destroyed at the top of the loop
    EXPECT_FALSE(platform::programEnded());
}

TEST_F(FormTest, CancelledUnloadKeepsTheWindow)
{
    TestForm* form = platform::loadForm(slot);
    form->show();
    form->keepOpen = true;
    EXPECT_FALSE(form->unload());
    EXPECT_FALSE(form->isUnloaded());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(slot, form);
    form->keepOpen = false;
    EXPECT_TRUE(form->unload());
    // One refused and one accepted attempt. The form can still be read because the loop has not
    // run since unload().
    EXPECT_EQ(form->unloads, 2);
}

TEST_F(FormTest, AHandlerThatClosesItsWindowAndWaitsStillRunsOnALiveObject)
{
    TestForm* form = platform::loadForm(slot);
    QPointer<TestForm> watch(form);
    form->show();
    (new platform::Form)->show();
    bool aliveAfterWait = false;
    // The closure belongs to a timer that is itself a member of the form, so deleting the form
    // during the wait would destroy the code being run along with its object.
    form->tmrTick.setHandler([&] {
        form->tmrTick.setEnabled(false);
        form->unload();
        // The second window matters here: without it the program could end, and waits then return
        // at once, leaving nothing to test.
        modMain::WaitMs(100);
        aliveAfterWait = !watch.isNull() && form->isUnloaded();
    });
    form->tmrTick.setEnabled(true);
    platform::runFor(200);
    EXPECT_TRUE(aliveAfterWait);
    EXPECT_TRUE(watch.isNull());
}

TEST_F(FormTest, ClosingTheLastVisibleWindowEndsTheProgram)
{
    TestForm* a = platform::loadForm(slot);
    a->show();
    auto* b = new platform::Form;
    b->show();
    a->unload();
    // The end is decided when the loop runs, not inside unload(), hence a run before each check.
    platform::runFor(1);
    EXPECT_FALSE(platform::programEnded()); // b is still open
    b->unload();
    platform::runFor(1);
    EXPECT_TRUE(platform::programEnded());
}

TEST_F(FormTest, ClosingOneScreenAndShowingTheNextDoesNotEndTheProgram)
{
    TestForm* a = platform::loadForm(slot);
    a->show();
    a->unload();
    (new platform::Form)->show(); // in the same handler, before any pump
    platform::runFor(1);
    EXPECT_FALSE(platform::programEnded());
}

TEST_F(FormTest, EndingTheProgramCountsAsUnloaded)
{
    TestForm* form = platform::loadForm(slot);
    form->show();
    platform::endProgram();
    // True without any unload() call, and read before the loop deletes the form.
    EXPECT_TRUE(form->isUnloaded());
    platform::runFor(1);
    EXPECT_EQ(slot, nullptr); // destroyed, its slot cleared
}

TEST_F(FormTest, EnterPressesTheFocusedPushButtonOnly)
{
    TestForm* form = platform::loadForm(slot);
    auto* button = new QPushButton(QStringLiteral("Go"), form);
    auto* check = new QCheckBox(QStringLiteral("Tick"), form);
    auto* box = new QLineEdit(form);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, form, [&clicks] { ++clicks; });
    form->show();
    struct Case {
        const char* what;
        QWidget* focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        bool enabled;
        int clicks;
    };
    const Case cases[] = {
        {"Return on the button", button, Qt::Key_Return, Qt::NoModifier, true, 1},
        {"keypad Enter on the button", button, Qt::Key_Enter, Qt::KeypadModifier, true, 1},
        {"Space on the button", button, Qt::Key_Space, Qt::NoModifier, true, 1},
        {"Return on a disabled button", button, Qt::Key_Return, Qt::NoModifier, false, 0},
        {"Return in a text box", box, Qt::Key_Return, Qt::NoModifier, true, 0},
        {"Return on a check box", check, Qt::Key_Return, Qt::NoModifier, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks = 0;
        // Set for every row, so the disabled row does not affect those after it.
        button->setEnabled(c.enabled);
        c.focus->setFocus();
        QTest::keyClick(c.focus, c.key, c.modifiers);
        // Exactly one click is expected, so a key handled twice would fail too.
        EXPECT_EQ(clicks, c.clicks);
    }
    EXPECT_FALSE(check->isChecked()) << "Enter does not tick a check box";
    form->unload();
}

TEST_F(FormTest, EveryWindowShowsTheGameIcon)
{
    const QImage packaged(QStringLiteral(BRONTIX_SOURCE_DIR "/packaging/brontix2.png"));
    ASSERT_FALSE(packaged.isNull());
    TestForm* form = platform::loadForm(slot);
    QWidget other; // a window that is no Form (a message box) takes the program's icon too
    for (const QWidget* window : {static_cast<const QWidget*>(form), static_cast<const QWidget*>(&other)}) {
        const QIcon icon = window->windowIcon();
        ASSERT_FALSE(icon.isNull());
        // Both sides are brought to one format because QImage compares unequal when formats
        // differ; asking for the packaged size avoids scaling.
        EXPECT_EQ(icon.pixmap(packaged.size()).toImage().convertToFormat(QImage::Format_ARGB32),
                  packaged.convertToFormat(QImage::Format_ARGB32));
    }
    form->unload();
}

TEST_F(FormTest, TheClientAreaIsCentredWhateverFrameTheWindowManagerAdds)
{
    struct Case {
        const char* name;
        QRect area;
        QSize client;
        QMargins frame; // left, top, right, bottom
        QPoint expected;
    };
    const QMargins titled(5, 29, 5, 5);
    // Half the free space on each side, rounded down: (1280 - 323) / 2 = 478. With the panel, y is
    // 30 + (994 - 180) / 2 = 437. At height 543 the middle would be y = 16, but the title bar
    // needs 29, so the client moves to 29 and the frame overshoots the bottom by one pixel.
    const Case cases[] = {
        {"the title on 1280 x 1024, before the frame is known", {0, 0, 1280, 1024}, {323, 180}, {}, {478, 422}},
        {"the same with a title bar: the client stays put", {0, 0, 1280, 1024}, {323, 180}, titled, {478, 422}},
        {"a panel above the desktop", {0, 30, 1280, 994}, {323, 180}, titled, {478, 437}},
        {"the battle on 800 x 600", {0, 0, 800, 600}, {722, 510}, titled, {39, 45}},
        {"a frame one pixel too tall keeps its title bar on", {0, 0, 800, 543}, {722, 510}, titled, {39, 29}},
        {"a frame larger than the area keeps its title bar on it", {0, 0, 640, 480}, {722, 510}, titled,
         {5, 29}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::centredClientTopLeft(c.area, c.client, c.frame), c.expected);
    }
    // Near an edge: the nearest place that keeps the whole frame inside.
    EXPECT_EQ(platform::clientKeptInside({0, 0, 1280, 1024}, {1200, 1000}, {256, 78}, titled), QPoint(1019, 941));
    // Past the top left, the client stops at the frame's left and top margins. At the far corner
    // the right and bottom margins count: 1280 - 256 - 5 = 1019 and 1024 - 78 - 5 = 941.
    EXPECT_EQ(platform::clientKeptInside({0, 0, 1280, 1024}, {-20, -20}, {256, 78}, titled), QPoint(5, 29));

    // A real window: its client area, not its frame, lands in the middle of the 800 x 800 screen.
    TestForm* form = platform::loadForm(slot);
    // The size must be set before centring, which works from it: (800 - 323) / 2 = 238 and (800 -
    // 180) / 2 = 310.
    form->setFixedSize(323, 180);
    platform::centreClientOnScreen(form);
    form->show();
    EXPECT_EQ(form->geometry().topLeft(), QPoint(238, 310));
    // A dialog centred on it: the middles of the two client areas meet.
    TestForm* dialogSlot = nullptr;
    // Needs a slot of its own, starting null, since the shared one would return the form already
    // loaded. The slot is a local, so the dialog is unloaded before it goes out of scope.
    TestForm* dialog = platform::loadForm(dialogSlot);
    dialog->setFixedSize(100, 50);
    platform::centreClientOnWindow(dialog, form);
    // Half the difference of the client sizes: (323 - 100) / 2 = 111 and (180 - 50) / 2 = 65.
    EXPECT_EQ(dialog->geometry().topLeft(), QPoint(238 + 111, 310 + 65));
    dialog->unload();
    form->unload();
}

} // namespace
