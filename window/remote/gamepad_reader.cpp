/*
 * Turns SDL's event queue into Qt signals. After start, look drains the queue and sets the
 * single-shot timer for its own next run, so the polling keeps itself going until stop. The map of
 * open controllers is keyed by SDL's instance id, the same id the signals carry as the device, and
 * its being empty or not picks the pace. start and stop both belong to the thread that runs the
 * timer.
 */
#include "remote/gamepad_reader.h"

#include <SDL.h>

namespace {

constexpr int kLookForDevicesMs = 1000;
// While a controller is open a press waits in the queue for about 8 ms at most.
constexpr int kReadButtonsMs = 8;

}  // namespace

void GamepadReader::start()
{
    // SDL must leave Ctrl+C and the termination signal to the program.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // When SDL cannot start there is no timer and started stays false, so stop has only the thread
    // cleanup to do.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    started = true;
    timer = new QTimer(this);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &GamepadReader::look);
    look();
}

void GamepadReader::stop()
{
    if (started) {
        timer->stop();
        for (const auto& [device, controller] : open) SDL_GameControllerClose(controller);
        open.clear();
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
        started = false;
    }
    // What SDL keeps for a thread it did not start is freed only on request.
    SDL_TLSCleanup();
}

void GamepadReader::look()
{
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // For an arrival, which is a device index; in the removal and button events it is the
            // instance id, so the id is asked for here.
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                const int device =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                // Opening a controller that is already open only adds a reference in SDL, and this
                // close gives that one back; the stored pointer stays valid.
                if (open.count(device)) {
                    SDL_GameControllerClose(controller);
                    break;
                }
                open[device] = controller;
                emit connected(device, QString::fromUtf8(SDL_GameControllerName(controller)));
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (const auto found = open.find(event.cdevice.which); found != open.end()) {
                SDL_GameControllerClose(found->second);
                open.erase(found);
                emit disconnected(event.cdevice.which);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* button = SDL_GameControllerGetStringForButton(
                    SDL_GameControllerButton(event.cbutton.button)))
                emit buttonChanged(event.cbutton.which, QString::fromLatin1(button),
                                   event.cbutton.state == SDL_PRESSED);
            break;
        default: break;
        }
    }
    timer->start(open.empty() ? kLookForDevicesMs : kReadButtonsMs);
}
