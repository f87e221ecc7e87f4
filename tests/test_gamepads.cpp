// A virtual gamepad of SDL's own feeds the real reader, which feeds the window's key handler.
#include "tutorial_fixture.h"

#include <QKeyEvent>
#include <QTimer>

#include <SDL.h>

#include "app/click_label.h"
#include "input/arrow_commands.h"
#include "input/key_codes.h"
#include "remote/gamepad_mapping.h"
#include "remote/gamepads.h"
#include "wait_until.h"

namespace {

// A virtual controller with every button of the game-controller layer, attached for the
// test's length.
class VirtualPad {
public:
    // Attaching gives an index that can shift when other pads leave, so the instance id, which
    // stays the same, is kept for unplugging. If attaching fails, opening gives null and valid()
    // reports it.
    VirtualPad()
    {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                          SDL_CONTROLLER_BUTTON_MAX, 0);
        joystick = SDL_JoystickOpen(index);
        id = SDL_JoystickInstanceID(joystick);
    }
    ~VirtualPad() { unplug(); }

    // Changes just the virtual device's state. The reader sees it at the next SDL update, which is
    // why click() settles after each change.
    void set(SDL_GameControllerButton button, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick, button, down ? SDL_PRESSED : SDL_RELEASED);
    }
    // Closes the handle, then finds the pad's present index by its id and detaches it. The null
    // check lets a test unplug by hand and the destructor run afterwards without detaching twice.
    void unplug()
    {
        if (!joystick) return;
        SDL_JoystickClose(joystick);
        joystick = nullptr;
        // The index may have moved down when another pad left first.
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
    bool valid() const { return joystick != nullptr; }

private:
    int index = -1;
    SDL_JoystickID id = -1;
    SDL_Joystick* joystick = nullptr;
};

// Counts the key presses and releases the window's keyboard window receives.
class KeyCounter : public QObject {
public:
    QList<std::pair<int, bool>> keys;  // key, pressed

protected:
    // An application-wide filter meets the same key again at the widgets it is passed on to.
    // Counting just at the QWindow, where isWindowType is true, gives one entry for each key
    // event. Returning false lets the event go on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched->isWindowType()
            && (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease))
            keys << std::pair{static_cast<QKeyEvent*>(event)->key(),
                              event->type() == QEvent::KeyPress};
        return false;
    }
};

class GamepadTest : public TutorialTest {
protected:
    std::unique_ptr<Gamepads> gamepads;

    static void SetUpTestSuite()
    {
        // Must be set before the subsystem starts, or SDL may install its own handlers for the
        // interrupt and terminate signals.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_JOYSTICK), 0) << SDL_GetError();
    }
    static void TearDownTestSuite() { SDL_QuitSubSystem(SDL_INIT_JOYSTICK); }

    // The reader was built on a reference to the window, so it goes first.
    void TearDown() override { gamepads.reset(); }

    // Starts with segment marks at 10, 20 and 30 and with keyboard control on, then builds the
    // reader on the finished window. A test that wants its own gamepad.ini has to write it before
    // this call.
    Form1& startWithGamepads()
    {
        Form1& w = startTutorial(recordsAt({"10", "20", "30"}), false, 3, 40);
        w.keyboardused->setChecked(true);
        w.show();
        gamepads = std::make_unique<Gamepads>(w, programDir() + "/gamepad.ini");
        return w;
    }

    // Presses and lets go of a button, each once the reader has seen the one before.
    void click(VirtualPad& pad, SDL_GameControllerButton button)
    {
        pad.set(button, true);
        settle(60);
        pad.set(button, false);
        settle(60);
    }

    bool connected(int pads)
    {
        return waitUntil(
            [&] { return form->panelText("sbr1Msg2").startsWith("手柄已连接") && --pads <= 0; });
    }
};

TEST_F(GamepadTest, DownDownAStepsASegmentAndBTakesBackAnArrow)
{
    Form1& w = startWithGamepads();
    VirtualPad pad;
    ASSERT_TRUE(pad.valid()) << SDL_GetError();
    ASSERT_TRUE(connected(1));
    EXPECT_TRUE(w.panelText("sbr1Msg2").contains("Virtual"));

    click(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    click(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    EXPECT_EQ(w.keyorder, "↓↓");
    EXPECT_TRUE(w.panelText("sbr1Msg2").startsWith("箭头命令:↓↓ 【下一个段落...】"));
    click(pad, SDL_CONTROLLER_BUTTON_A);
    // After one step the segment runs from 10 to 20: NowLine2 holds its end and the player stands
    // at its start.
    EXPECT_TRUE(waitUntil([&] { return w.NowLine2 == 20; }));
    EXPECT_EQ(player.position, 10);

    click(pad, SDL_CONTROLLER_BUTTON_DPAD_UP);
    click(pad, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    click(pad, SDL_CONTROLLER_BUTTON_B);
    EXPECT_EQ(w.keyorder, "↑");
    EXPECT_TRUE(w.panelText("sbr1Msg2").startsWith("箭头命令:↑ [箭头命令说明..]"));

    // Start plays and pauses; the shoulders step segments with keyboard control off as well.
    w.keyboardused->setChecked(false);
    click(pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(w.NowLine2, 30);
    click(pad, SDL_CONTROLLER_BUTTON_START);
    EXPECT_FALSE(w.P2->isHidden());
}

TEST_F(GamepadTest, ThePadsOwnMappingIsReadWhenItArrives)
{
    writeFile("gamepad.ini", "[buttons]\r\nx=F3\r\na=\r\n");
    Form1& w = startWithGamepads();
    VirtualPad pad;
    ASSERT_TRUE(connected(1));
    click(pad, SDL_CONTROLLER_BUTTON_X);
    EXPECT_EQ(w.playspeed, 0.5);
    // Put in through the key handler, so there is a pending sequence that an Enter from A would
    // act on.
    w.Form1_KeyDown(Vk::Down);
    click(pad, SDL_CONTROLLER_BUTTON_A);  // no longer Enter
    EXPECT_EQ(w.keyorder, "↓");
}

TEST_F(GamepadTest, AFirstStartWritesTheDefaultMappingForTheLearner)
{
    startWithGamepads();
    EXPECT_EQ(QString::fromUtf8(readFile("gamepad.ini")), defaultGamepadIniText());
}

TEST_F(GamepadTest, APadUnpluggedInTheMiddleOfAPressLeavesNoKeyDown)
{
    Form1& w = startWithGamepads();
    KeyCounter counter;
    qApp->installEventFilter(&counter);
    const auto released = [&](Qt::Key key) {
        return waitUntil([&] { return counter.keys.contains(std::pair{int(key), false}); });
    };
    VirtualPad pad;
    ASSERT_TRUE(connected(1));
    pad.set(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    ASSERT_TRUE(waitUntil([&] { return w.keyorder == "←"; }));
    pad.unplug();
    EXPECT_TRUE(released(Qt::Key_Left));

    // Whether or not the device reports its buttons up as it leaves.
    gamepads->buttonChanged(9, "dpright", true);
    gamepads->disconnected(9);
    EXPECT_TRUE(released(Qt::Key_Right));
    // The key was let go when the pad left, so this late release must not send a second one; hence
    // a count of exactly one.
    gamepads->buttonChanged(9, "dpright", false);
    EXPECT_EQ(counter.keys.count(std::pair{int(Qt::Key_Right), false}), 1);
    qApp->removeEventFilter(&counter);
}

TEST_F(GamepadTest, TwoPadsBothWork)
{
    Form1& w = startWithGamepads();
    VirtualPad first;
    VirtualPad second;
    ASSERT_TRUE(connected(2));
    // Both pads feed one sequence: an arrow from each makes ↓↓, and the first pad's A confirms it.
    click(first, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    click(second, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    click(first, SDL_CONTROLLER_BUTTON_A);
    EXPECT_EQ(w.NowLine2, 20);
    // One pad leaving leaves the other working.
    first.unplug();
    // Gives the reader time to notice that the pad has left.
    settle(1200);
    click(second, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
    EXPECT_EQ(w.NowLine2, 30);
}

// Presses faster than any hand, some reported twice.
TEST_F(GamepadTest, AStormOfPressesStaysBoundedAndTheWindowAnswers)
{
    Form1& w = startWithGamepads();
    for (int i = 0; i < 1000; ++i) {
        gamepads->buttonChanged(7, "dpdown", true);
        gamepads->buttonChanged(7, "dpdown", true);
        gamepads->buttonChanged(7, "dpdown", false);
    }
    EXPECT_EQ(w.keyorder.size(), kLongestPendingSequence);
    bool answered = false;
    // A zero timer fires once the event loop gets round to it, so its firing shows that the storm
    // left the loop free to run.
    QTimer::singleShot(0, [&] { answered = true; });
    EXPECT_TRUE(waitUntil([&] { return answered; }));
    // Pressing B takes back one arrow. The release through disconnected() and the late one after
    // it change nothing more, so the length falls by exactly one.
    gamepads->buttonChanged(7, "b", true);
    gamepads->disconnected(7);  // lets go of B
    gamepads->buttonChanged(7, "b", false);
    EXPECT_EQ(w.keyorder.size(), kLongestPendingSequence - 1);
}

}  // namespace
