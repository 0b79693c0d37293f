// The operating-system layer under the game, built on SDL2: clocks, the window and its GL context,
// the message pump in window-procedure terms, the cursor, message boxes and scripted input.
// No other module includes SDL.
#pragma once

#include <cstdint>
#include <string>

#include "platform/win.h"

namespace platform {

struct WindowRecord;
using WindowHandle = WindowRecord*;
using WindowProc = intptr_t (*)(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

struct Message {
  WindowHandle window = nullptr;
  uint32_t message = 0;
  uintptr_t wParam = 0;
  intptr_t lParam = 0;
  bool synthetic = false;  // made by the system itself (translation, activation), never recorded
};

// Clocks: milliseconds since an arbitrary origin, unsigned 32-bit, as GetTickCount and timeGetTime.
uint32_t tickCount();
uint32_t multimediaTime();
void sleepMs(uint32_t ms);
// A clock the harness drives: while on, both clocks read the virtual time.
void setVirtualClock(bool on);
// Off: sleeps return at once (a run with a virtual clock goes as fast as the machine allows).
void setSleeping(bool on);
bool virtualClock();
void advanceVirtualTime(uint32_t ms);
// A high-resolution wall clock in seconds, for frame statistics only.
double preciseSeconds();
// Peak resident set of the process in kilobytes.
long peakResidentKb();
long residentKb();  // resident memory now, 0 when unknown
// Today's local date: day 1..31, month 1..12, four-digit year.
void localDate(int& day, int& month, int& year);
// Keeps every library loaded so far (GL drivers, sound back-ends, device helpers that the
// libraries open themselves) in memory until exit, so the leak checker at exit can still name
// their process-lifetime allocations, and no thread of theirs outlives its code.
void pinLoadedLibraries();
// Directory of the executable with a trailing slash, or empty.
std::string executableDirectory();
// The player's data folder for this game ($XDG_DATA_HOME/brovka or ~/.local/share/brovka).
std::string userDataDirectory();
bool directoryExists(const std::string& path);
// Creates path and its parents; true when it exists afterwards.
bool makeDirectories(const std::string& path);
bool changeDirectory(const std::string& path);

// Window and context, in the order the shell creates them; each reports success.
// Asks a software GL renderer (Mesa's llvmpipe) for at most this many rasteriser threads, unless
// the user chose a number in the environment already. Must come before the window is created.
void limitSoftwareRendererThreads(int threads);
int processorCount();  // online processors, at least 1
// Brings up the video system. Without a display it fails rather than fall back to a driver that
// shows nothing (SDL's offscreen and dummy drivers run only when SDL_VIDEODRIVER names them).
bool registerWindowClass(WindowProc proc);
void unregisterWindowClass();
WindowHandle createWindow(const char* title, int width, int height);
bool getDeviceContext(WindowHandle window);
bool choosePixelFormat(WindowHandle window, int colourBits, int depthBits);
bool setPixelFormat(WindowHandle window);
bool createGLContext(WindowHandle window);
bool makeGLContextCurrent(WindowHandle window);
void releaseGLContext(WindowHandle window);
void deleteGLContext(WindowHandle window);
void showWindow(WindowHandle window);  // shows, raises and focuses; the focus messages follow
void destroyWindow(WindowHandle window);
void swapBuffers(WindowHandle window);
// The address of a GL extension's entry point in the current context (wglGetProcAddress); null
// when the driver has none of that name.
void* glProcAddress(const char* name);
// Asks the window system to minimise the window. A request it has not answered (with the window
// minimised or the focus gone) within kMinimiseAnswerMs of the tick clock did not happen: the window
// gets its focus back (WM_ACTIVATE and WM_SETFOCUS), as a desktop without a window manager, or a
// tiling one, never minimises.
inline constexpr uint32_t kMinimiseAnswerMs = 300;
void minimiseWindow(WindowHandle window);
void screenSize(int& width, int& height);
// Why the last window or context operation failed, for the player's terminal.
const char* lastError();

// Messages: takes one pending message if there is one (posted messages first, then the window
// system's), translates it (key presses of Backspace, Tab, Enter and Escape post their WM_CHAR)
// and hands it to the window procedure. WM_ACTIVATE carries the minimised state in the high word of
// wParam, as the window system has it when the message is taken.
bool peekMessage(Message& out);
void translateMessage(const Message& message);
intptr_t dispatchMessage(const Message& message);
void postMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);
// What the window system does with a message the window procedure does not handle.
intptr_t defWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam);

// Cursor: screen and client coordinates with y from the top, as the window system gives them.
void showCursor(bool show);
void getCursorPos(int& x, int& y);
void screenToClient(WindowHandle window, int& x, int& y);
// Sets where the cursor reads. The system pointer itself is never moved outside the window.
void setCursorPos(int x, int y);
// While held (and the window has the focus) the system pointer is captured by the window, hidden,
// and its motion reads as relative to the last setCursorPos. Released at once when not held, and
// whenever the window loses the focus or is minimised.
void holdCursor(bool hold);

// Message boxes: text and caption are Windows-1251. Returns IDYES, IDNO or IDOK.
int messageBox(const char* text, const char* caption, int kind);

// Scripted input: while on, the window system's input is ignored (the script is the only input),
// the cursor is virtual and message boxes print to stderr and take the queued answers.
void setScriptedInput(bool on);
bool scriptedInput();
void queueMessageBoxAnswer(int answer);
// Message boxes shown so far in this process (scripted or not).
int messageBoxCount();
void setVirtualCursor(int x, int y);
// Scripted runs: whether the window system carries out the game's own minimise requests (at once,
// the default) or ignores them; a recording holds the real answers and replays with them ignored.
void setScriptedMinimiseAnswer(bool answer);

// SIGTERM and SIGINT (unless ignored when the program started) end the run as closing the window
// does: the next message is WM_CLOSE, and sleeps end early. A second signal ends the process.
void catchTerminationSignals();
int terminationSignal();  // the signal that asked the run to end, 0 when none

// Recording: every message taken from the queue that came from outside (the window system or a
// script) is handed to the recorder, so a recording replays through the same queue.
using MessageRecorder = void (*)(const Message& message);
void setMessageRecorder(MessageRecorder recorder);

}  // namespace platform
