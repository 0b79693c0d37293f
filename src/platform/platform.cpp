#include "platform/platform.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <string>
#include <thread>
#include <vector>

#include "platform/gamepad.h"
#include "support/text.h"

namespace platform {

struct WindowRecord {
  SDL_Window* sdl = nullptr;
  SDL_GLContext gl = nullptr;
};

struct PlatformState {
  WindowProc windowProc = nullptr;
  WindowHandle window = nullptr;  // the one window; messages without a window go to it
  bool videoUp = false;
  bool virtualClockOn = false;
  bool sleepOn = true;
  uint32_t virtualNow = 1000000;  // a fixed origin far from 0, which the game reads as "none"
  bool scripted = false;
  int virtualCursorX = 0;
  int virtualCursorY = 0;
  int lastMouseX = 0;  // where the cursor reads, in window pixels
  int lastMouseY = 0;
  bool cursorCaptured = false;  // the system pointer is held by the window (SDL's relative mouse mode)
  bool minimised = false;       // as the last WM_SIZE taken from the queue said
  bool minimiseAsked = false;   // a minimise request of ours waits for the window system's answer
  uint32_t minimiseAskedAt = 0;
  bool scriptedMinimiseAnswer = true;
  bool closePosted = false;  // the close a termination signal asks for is in the queue
  std::string error;
  std::deque<Message> posted;
  std::deque<int> answers;
  MessageRecorder recorder = nullptr;
  int messageBoxes = 0;
};
static PlatformState state;
static volatile sig_atomic_t caughtSignal = 0;

// ---- clocks -------------------------------------------------------------------------------------

static uint32_t monotonicMs() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<uint32_t>(static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u);
}

uint32_t tickCount() { return state.virtualClockOn ? state.virtualNow : monotonicMs(); }
uint32_t multimediaTime() { return tickCount(); }

void sleepMs(uint32_t ms) {
  if (!state.sleepOn || ms == 0) return;
  timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  // A termination signal cuts the sleep short: the loop then takes the close it asks for.
  while (nanosleep(&ts, &ts) != 0 && caughtSignal == 0) {
  }
}

void setVirtualClock(bool on) { state.virtualClockOn = on; }
void setSleeping(bool on) { state.sleepOn = on; }
bool virtualClock() { return state.virtualClockOn; }
void advanceVirtualTime(uint32_t ms) { state.virtualNow += ms; }

double preciseSeconds() {
  timespec ts;
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

long peakResidentKb() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

long residentKb() {
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  long pages = 0, resident = 0;
  int read = std::fscanf(f, "%ld %ld", &pages, &resident);
  std::fclose(f);
  return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

std::string executableDirectory() {
  char path[4096];
  ssize_t n = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return {};
  path[n] = 0;
  std::string dir(path);
  std::size_t slash = dir.rfind('/');
  return slash == std::string::npos ? std::string() : dir.substr(0, slash + 1);
}

std::string userDataDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/brovka";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.local/share/brovka";
  return {};
}

bool directoryExists(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool makeDirectories(const std::string& path) {
  for (std::size_t i = 1; i <= path.size(); ++i) {
    if (i == path.size() || path[i] == '/') {
      std::string part = path.substr(0, i);
      if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
  }
  return directoryExists(path);
}

bool changeDirectory(const std::string& path) { return ::chdir(path.c_str()) == 0; }

// ---- window and context -------------------------------------------------------------------------

// Posts a message the system makes itself (a translated character, an activation).
static void postSynthetic(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  state.posted.push_back(Message{window ? window : state.window, message, wParam, lParam, true});
}

// Without a session bus to find, the bus library would start a private bus daemon of its own
// (a fork and an exec inside the video system's start) that nothing else ever uses. Told that
// the bus is disabled, it fails at once. A session that has a bus (the variable set, or the
// user bus socket in the runtime folder) keeps using it.
static void skipPrivateBusLaunch() {
  if (std::getenv("DBUS_SESSION_BUS_ADDRESS")) return;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0]) {
    struct stat st;
    std::string bus = std::string(runtime) + "/bus";
    if (::stat(bus.c_str(), &st) == 0 && S_ISSOCK(st.st_mode)) return;
  }
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

// Loads Mesa's GL libraries the way the window's GL set-up will open them (the GL library, Mesa's
// GLX and its DRI driver with the compiler it links), so that their mapping and relocation, tens
// of milliseconds, happen while the display starts. The later opens find them loaded. Every step
// may fail: the window's set-up then loads what it needs itself.
static void loadGLDriverAhead() {
  // glvnd chooses another vendor there: Mesa would only take memory.
  const char* vendor = std::getenv("__GLX_VENDOR_LIBRARY_NAME");
  if (vendor && std::strcmp(vendor, "mesa") != 0) return;
  struct stat st;
  if (::stat("/proc/driver/nvidia/version", &st) == 0) return;
  if (!dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL)) return;
  void* glx = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!glx) return;
  // Mesa looks for its drivers in LIBGL_DRIVERS_PATH or in dri/ beside its GLX library. Its
  // drivers are one file under several names, so any of them loads them all.
  std::string folder;
  const char* paths = std::getenv("LIBGL_DRIVERS_PATH");
  if (paths && paths[0]) {
    folder.assign(paths, std::strcspn(paths, ":"));
  } else {
    char origin[4096] = {};
    if (dlinfo(glx, RTLD_DI_ORIGIN, origin) != 0) return;
    folder = std::string(origin) + "/dri";
  }
  std::string driver = folder + "/swrast_dri.so";
  if (::stat(driver.c_str(), &st) != 0) return;
  dlopen(driver.c_str(), RTLD_NOW | RTLD_GLOBAL);
}

// SDL falls back to its offscreen or dummy driver when no display opens: the game would then run
// for ever with nothing on any screen. Those drivers are taken only when SDL_VIDEODRIVER names them.
static bool displayDriverAcceptable() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  return asked && asked[0];
}

// Starts the video system once, whichever asks first (the desktop size for the window-size
// question, or the window class). The driver loads while the display starts. The events part goes
// first because it opens the bus library; the display's start opens none, so it never waits for
// the loader's lock that the driver's loading holds. Nothing may fork before the join: a child
// forked while another thread is inside the loader can hang before it runs its program.
static bool bringUpVideo() {
  if (state.videoUp) return true;
  skipPrivateBusLaunch();
  bool up = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
  std::thread driver(loadGLDriverAhead);
  up = up && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  driver.join();
  if (!up) state.error = SDL_GetError();
  if (up && !displayDriverAcceptable()) {
    up = false;
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if ((display && display[0]) || (wayland && wayland[0]))
      state.error = std::string("cannot open the display ") + (display && display[0] ? display : wayland);
    else
      state.error = "no display: DISPLAY and WAYLAND_DISPLAY are not set";
    state.error += " (SDL_VIDEODRIVER=offscreen runs without one, showing nothing)";
  }
  if (!up) {
    SDL_Quit();
    return false;
  }
  state.videoUp = true;
  return true;
}

bool registerWindowClass(WindowProc proc) {
  state.windowProc = proc;
  if (!bringUpVideo()) return false;
  openGamepads();  // optional: without it the keyboard and mouse still play
  return true;
}

void unregisterWindowClass() {
  closeGamepads();
  if (state.videoUp) SDL_Quit();
  state.videoUp = false;
  state.windowProc = nullptr;
}

WindowHandle createWindow(const char* title, int width, int height) {
  if (!state.videoUp) return nullptr;
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_Window* sdl = SDL_CreateWindow(title, 0, 0, width, height,
                                     SDL_WINDOW_OPENGL | SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN);
  if (!sdl) {
    state.error = SDL_GetError();
    return nullptr;
  }
  auto* window = new WindowRecord;
  window->sdl = sdl;
  state.window = window;
  return window;
}

bool getDeviceContext(WindowHandle window) { return window != nullptr && window->sdl != nullptr; }

bool choosePixelFormat(WindowHandle window, int colourBits, int depthBits) {
  // The format was requested with the window; this checks that the request is one we can make.
  return window != nullptr && colourBits == 24 && depthBits == 16;
}

bool setPixelFormat(WindowHandle window) { return window != nullptr; }

static int listLibrary(struct dl_phdr_info* info, size_t, void* names) {
  if (info->dlpi_name && info->dlpi_name[0]) static_cast<std::vector<std::string>*>(names)->push_back(info->dlpi_name);
  return 0;
}

void pinLoadedLibraries() {
  // The names are taken first and pinned after the walk: a dlopen inside the walk would take the
  // loader's locks in the opposite order to a dlopen on another thread.
  std::vector<std::string> names;
  dl_iterate_phdr(listLibrary, &names);
  for (const std::string& name : names) dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
}

bool createGLContext(WindowHandle window) {
  if (!window) return false;
  window->gl = SDL_GL_CreateContext(window->sdl);
  if (!window->gl) state.error = SDL_GetError();
  // Everything the window needs is loaded now: the video system's libraries, the controllers'
  // device helpers and the GL driver (loaded ahead or by the context). They are pinned here, once.
  if (window->gl) pinLoadedLibraries();
  return window->gl != nullptr;
}

bool makeGLContextCurrent(WindowHandle window) {
  if (!window || !window->gl) return false;
  if (SDL_GL_MakeCurrent(window->sdl, window->gl) == 0) return true;
  state.error = SDL_GetError();
  return false;
}

void releaseGLContext(WindowHandle window) {
  if (window && window->sdl) SDL_GL_MakeCurrent(window->sdl, nullptr);
}

void deleteGLContext(WindowHandle window) {
  if (window && window->gl) SDL_GL_DeleteContext(window->gl);
  if (window) window->gl = nullptr;
}

void showWindow(WindowHandle window) {
  if (!window) return;
  SDL_ShowWindow(window->sdl);
  SDL_RaiseWindow(window->sdl);
  SDL_StartTextInput();
  // Showing and focusing a window activates it before anything else happens.
  postSynthetic(window, WM_ACTIVATE, WA_ACTIVE, 0);
  postSynthetic(window, WM_SETFOCUS, 0, 0);
}

void destroyWindow(WindowHandle window) {
  if (!window) return;
  if (state.cursorCaptured) SDL_SetRelativeMouseMode(SDL_FALSE);
  state.cursorCaptured = false;
  if (window->gl) SDL_GL_DeleteContext(window->gl);
  if (window->sdl) SDL_DestroyWindow(window->sdl);
  if (state.window == window) state.window = nullptr;
  delete window;
}

void swapBuffers(WindowHandle window) {
  if (window && window->sdl) SDL_GL_SwapWindow(window->sdl);
}

void limitSoftwareRendererThreads(int threads) {
  if (threads < 1) threads = 1;
  char value[16];
  std::snprintf(value, sizeof value, "%d", threads);
  setenv("LP_NUM_THREADS", value, 0);
}

int processorCount() {
  long n = sysconf(_SC_NPROCESSORS_ONLN);
  return n > 0 ? static_cast<int>(n) : 1;
}

void* glProcAddress(const char* name) { return name ? SDL_GL_GetProcAddress(name) : nullptr; }

void minimiseWindow(WindowHandle window) {
  if (!window) return;
  state.minimiseAsked = true;
  state.minimiseAskedAt = tickCount();
  if (state.scripted) {
    // The scripted window system answers at once, as a window manager would; the answer comes from
    // outside the game, so a recording keeps it.
    if (state.scriptedMinimiseAnswer) state.posted.push_back(Message{window, WM_SIZE, SIZE_MINIMIZED, 0});
    return;
  }
  SDL_MinimizeWindow(window->sdl);
}

static bool windowMinimised() {
  if (state.minimised) return true;
  if (state.scripted || !state.window) return false;
  return (SDL_GetWindowFlags(state.window->sdl) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

// A minimise request that the window system has left unanswered for kMinimiseAnswerMs did not
// happen: the window keeps the focus the request took from the game.
static void takeBackUnansweredMinimise() {
  if (!state.minimiseAsked ||
      static_cast<int32_t>(tickCount() - state.minimiseAskedAt) < static_cast<int32_t>(kMinimiseAnswerMs))
    return;
  state.minimiseAsked = false;
  if (windowMinimised()) return;
  postSynthetic(state.window, WM_ACTIVATE, WA_ACTIVE, 0);
  postSynthetic(state.window, WM_SETFOCUS, 0, 0);
}

const char* lastError() { return state.error.empty() ? "unknown reason" : state.error.c_str(); }

void screenSize(int& width, int& height) {
  width = 800;
  height = 600;
  SDL_DisplayMode mode;
  if (bringUpVideo() && SDL_GetDesktopDisplayMode(0, &mode) == 0) {
    width = mode.w;
    height = mode.h;
  }
}

// ---- messages -----------------------------------------------------------------------------------

int virtualKeyFromScancode(SDL_Scancode code);  // keymap.cpp

void postMessage(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t lParam) {
  state.posted.push_back(Message{window ? window : state.window, message, wParam, lParam});
}

static void take(const Message& m) { state.posted.push_back(m); }
static void setCapture(bool on);

static void takePadMessage(uintptr_t wParam, intptr_t lParam) { take(Message{state.window, kPadMessage, wParam, lParam}); }

// A controller's key arrives as the keyboard's would, right after its pad message. It is not
// recorded: the recording holds the pad message, whose replay presses the key again.
static std::size_t padKeysTaken = 0;
static void gamepadKey(uint32_t message, int virtualKey) {
  intptr_t lParam = message == WM_KEYUP ? (1 | (static_cast<intptr_t>(3) << 30)) : 1;
  auto at = state.posted.begin() + static_cast<std::ptrdiff_t>(padKeysTaken++);
  state.posted.insert(at, Message{state.window, message, static_cast<uintptr_t>(virtualKey), lParam, true});
}

static void translateKey(const SDL_KeyboardEvent& e) {
  int vk = virtualKeyFromScancode(e.keysym.scancode);
  if (vk <= 0) return;
  bool alt = (e.keysym.mod & KMOD_ALT) != 0 || vk == VK_MENU;
  bool down = e.type == SDL_KEYDOWN;
  uint32_t message = alt ? (down ? WM_SYSKEYDOWN : WM_SYSKEYUP) : (down ? WM_KEYDOWN : WM_KEYUP);
  intptr_t lParam = 1 | (static_cast<intptr_t>(e.keysym.scancode & 0xFF) << 16);
  if (!down) lParam |= static_cast<intptr_t>(3) << 30;
  else if (e.repeat) lParam |= static_cast<intptr_t>(1) << 30;
  take(Message{state.window, message, static_cast<uintptr_t>(vk), lParam});
}

static void translateText(const char* utf8) {
  std::string bytes = support::utf8ToCp1251(utf8);
  for (char c : bytes)
    take(Message{state.window, WM_CHAR, static_cast<unsigned char>(c), 1});
}

static void translateEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      take(Message{state.window, WM_CLOSE, 0, 0});
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: take(Message{state.window, WM_CLOSE, 0, 0}); break;
        case SDL_WINDOWEVENT_MINIMIZED:
          setCapture(false);
          take(Message{state.window, WM_SIZE, SIZE_MINIMIZED, 0});
          break;
        case SDL_WINDOWEVENT_RESTORED: take(Message{state.window, WM_SIZE, SIZE_RESTORED, 0}); break;
        case SDL_WINDOWEVENT_MAXIMIZED: take(Message{state.window, WM_SIZE, SIZE_MAXIMIZED, 0}); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          take(Message{state.window, WM_ACTIVATE, WA_ACTIVE, 0});
          take(Message{state.window, WM_SETFOCUS, 0, 0});
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          setCapture(false);  // the pointer belongs to the window that has the focus now
          take(Message{state.window, WM_ACTIVATE, WA_INACTIVE, 0});
          take(Message{state.window, WM_KILLFOCUS, 0, 0});
          break;
        default: break;
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      translateKey(e.key);
      break;
    case SDL_TEXTINPUT:
      translateText(e.text.text);
      break;
    case SDL_MOUSEMOTION:
      if (state.cursorCaptured) {
        // The held pointer moves from where the game last set it, as a pinned one would.
        state.lastMouseX += e.motion.xrel;
        state.lastMouseY += e.motion.yrel;
      } else {
        state.lastMouseX = e.motion.x;
        state.lastMouseY = e.motion.y;
      }
      take(Message{state.window, WM_MOUSEMOVE, 0, makeLong(state.lastMouseX, state.lastMouseY)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      uint32_t message = 0;
      if (e.button.button == SDL_BUTTON_LEFT) message = down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
      else if (e.button.button == SDL_BUTTON_RIGHT) message = down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
      else if (e.button.button == SDL_BUTTON_MIDDLE) message = down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
      if (message) take(Message{state.window, message, 0, makeLong(e.button.x, e.button.y)});
      break;
    }
    case SDL_MOUSEWHEEL: {
      int notches = e.wheel.y;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
      for (int i = 0; i < (notches < 0 ? -notches : notches); ++i)
        take(Message{state.window, WM_MOUSEWHEEL, static_cast<uintptr_t>(makeLong(0, notches < 0 ? -120 : 120)),
                     makeLong(state.lastMouseX, state.lastMouseY)});
      break;
    }
    default:
      translateGamepadEvent(e, takePadMessage);
      break;
  }
}

// What the window system's state becomes as a message is taken: the minimised flag, which the
// activation messages carry, and the answer to a minimise request.
static void noteWindowState(Message& m) {
  if (m.message == WM_SIZE) {
    state.minimised = m.wParam == SIZE_MINIMIZED;
    if (state.minimised) state.minimiseAsked = false;
  } else if (m.message == WM_KILLFOCUS) {
    state.minimiseAsked = false;
  } else if (m.message == WM_ACTIVATE) {
    m.wParam = static_cast<uintptr_t>(makeLong(lowWord(static_cast<intptr_t>(m.wParam)), state.minimised ? 1 : 0));
  }
}

bool peekMessage(Message& out) {
  for (;;) {
    if (caughtSignal != 0 && !state.closePosted) {
      // Asked to end from outside: the run closes as if the window were closed, before anything else.
      state.closePosted = true;
      state.posted.push_front(Message{state.window, WM_CLOSE, 0, 0});
    }
    if (state.posted.empty() && state.videoUp) {
      SDL_Event e;
      while (state.posted.empty() && SDL_PollEvent(&e)) {
        if (!state.scripted) translateEvent(e);
      }
    }
    if (state.posted.empty()) takeBackUnansweredMinimise();
    if (state.posted.empty()) return false;
    out = state.posted.front();
    state.posted.pop_front();
    noteWindowState(out);
    if (state.recorder && !out.synthetic) state.recorder(out);
    if (out.message != kPadMessage) return true;
    // A controller's input becomes the keys it holds, at the front of the queue in order.
    padKeysTaken = 0;
    applyPadMessage(out.wParam, out.lParam, gamepadKey);
  }
}

void translateMessage(const Message& m) {
  if (m.message != WM_KEYDOWN) return;
  switch (m.wParam) {
    case VK_BACK: case VK_TAB: case VK_RETURN: case VK_ESCAPE:
      // Placed at the front so the character follows its key press, as the window system does.
      state.posted.push_front(Message{m.window, WM_CHAR, m.wParam, m.lParam, true});
      break;
    default: break;
  }
}

intptr_t dispatchMessage(const Message& m) {
  if (state.windowProc) return state.windowProc(m.window, m.message, m.wParam, m.lParam);
  return defWindowProc(m.window, m.message, m.wParam, m.lParam);
}

intptr_t defWindowProc(WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t) {
  switch (message) {
    case WM_SYSKEYDOWN:
      if (wParam == static_cast<uintptr_t>(VK_F4)) postSynthetic(window, WM_SYSCOMMAND, SC_CLOSE, 0);
      break;
    case WM_SYSCOMMAND:
      if ((wParam & 0xFFF0) == SC_CLOSE) postSynthetic(window, WM_CLOSE, 0, 0);
      else if ((wParam & 0xFFF0) == SC_MINIMIZE) minimiseWindow(window);
      else if ((wParam & 0xFFF0) == SC_RESTORE && window && window->sdl) SDL_RestoreWindow(window->sdl);
      break;
    default:
      break;
  }
  return 0;
}

// ---- cursor -------------------------------------------------------------------------------------

void showCursor(bool show) {
  if (state.videoUp) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

void getCursorPos(int& x, int& y) {
  if (state.scripted) {
    x = state.virtualCursorX;
    y = state.virtualCursorY;
    return;
  }
  int wx = 0, wy = 0;
  if (state.window) SDL_GetWindowPosition(state.window->sdl, &wx, &wy);
  x = state.lastMouseX + wx;
  y = state.lastMouseY + wy;
}

void screenToClient(WindowHandle window, int& x, int& y) {
  if (state.scripted || !window || !window->sdl) return;
  int wx = 0, wy = 0;
  SDL_GetWindowPosition(window->sdl, &wx, &wy);
  x -= wx;
  y -= wy;
}

// The pin of the gesture pad is a point of the screen, by default its top-left corner, which many
// desktops use as a hot corner: the system pointer is never sent there. Only the reading moves; a
// held pointer's motion then counts from it.
void setCursorPos(int x, int y) {
  if (state.scripted) {
    state.virtualCursorX = x;
    state.virtualCursorY = y;
    return;
  }
  if (!state.window) return;
  int wx = 0, wy = 0;
  SDL_GetWindowPosition(state.window->sdl, &wx, &wy);
  state.lastMouseX = x - wx;
  state.lastMouseY = y - wy;
}

static bool windowHasFocus() {
  return state.window && SDL_GetKeyboardFocus() == state.window->sdl && !windowMinimised();
}

static void setCapture(bool on) {
  if (on == state.cursorCaptured || !state.window) return;
  if (on) {
    // Without relative motion (no pointer grab to be had) the pointer simply stays free.
    if (SDL_SetRelativeMouseMode(SDL_TRUE) == 0) state.cursorCaptured = true;
    return;
  }
  SDL_SetRelativeMouseMode(SDL_FALSE);
  state.cursorCaptured = false;
  // Let go inside the focused window, the pointer shows up where the game reads it, as a pinned one
  // would; a point outside the window is left alone.
  int w = 0, h = 0;
  SDL_GetWindowSize(state.window->sdl, &w, &h);
  if (windowHasFocus() && state.lastMouseX >= 0 && state.lastMouseX < w && state.lastMouseY >= 0 &&
      state.lastMouseY < h)
    SDL_WarpMouseInWindow(state.window->sdl, state.lastMouseX, state.lastMouseY);
}

void holdCursor(bool hold) {
  if (!state.scripted) setCapture(hold && windowHasFocus());
}

void setVirtualCursor(int x, int y) {
  state.virtualCursorX = x;
  state.virtualCursorY = y;
}

// ---- message boxes ------------------------------------------------------------------------------

int messageBox(const char* text, const char* caption, int kind) {
  state.messageBoxes += 1;
  bool yesNo = (kind & 0x0F) == MB_YESNO;
  std::string utfText = support::cp1251ToUtf8(text ? text : "");
  std::string utfCaption = support::cp1251ToUtf8(caption ? caption : "");
  int answer = yesNo ? IDYES : IDOK;
  if (state.scripted) {
    if (!state.answers.empty()) {
      answer = state.answers.front();
      state.answers.pop_front();
      if (!yesNo) answer = IDOK;
    }
    std::fprintf(stderr, "messagebox [%s] %s -> %s\n", utfCaption.c_str(), utfText.c_str(),
                 answer == IDYES ? "yes" : answer == IDNO ? "no" : "ok");
    return answer;
  }
  SDL_MessageBoxButtonData yesNoButtons[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDNO, "No"},
  };
  SDL_MessageBoxButtonData okButton[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDOK, "OK"},
  };
  Uint32 flags = SDL_MESSAGEBOX_INFORMATION;
  int icon = kind & 0xF0;
  if (icon == MB_ICONERROR) flags = SDL_MESSAGEBOX_ERROR;
  else if (icon == MB_ICONWARNING) flags = SDL_MESSAGEBOX_WARNING;
  SDL_MessageBoxData box{};
  box.flags = flags;
  box.window = state.window ? state.window->sdl : nullptr;
  box.title = utfCaption.c_str();
  box.message = utfText.c_str();
  box.numbuttons = yesNo ? 2 : 1;
  box.buttons = yesNo ? yesNoButtons : okButton;
  int pressed = -1;
  std::fprintf(stderr, "messagebox [%s] %s\n", utfCaption.c_str(), utfText.c_str());
  if (SDL_ShowMessageBox(&box, &pressed) != 0 || pressed < 0) return answer;
  return pressed;
}

void setScriptedInput(bool on) { state.scripted = on; }
void setScriptedMinimiseAnswer(bool answer) { state.scriptedMinimiseAnswer = answer; }

bool scriptedInput() { return state.scripted; }
void queueMessageBoxAnswer(int answer) { state.answers.push_back(answer); }
int messageBoxCount() { return state.messageBoxes; }
void setMessageRecorder(MessageRecorder recorder) { state.recorder = recorder; }

// ---- termination signals ------------------------------------------------------------------------
static void onTerminationSignal(int number) { caughtSignal = number; }

void catchTerminationSignals() {
  // SDL's own handlers would turn the signals into a quit event, which a scripted run never reads.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  for (int number : {SIGTERM, SIGINT}) {
    struct sigaction old {};
    sigaction(number, nullptr, &old);
    if (old.sa_handler == SIG_IGN) continue;  // started with it ignored (nohup, a background job)
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    // A second signal is not caught: it ends a run that does not end by itself.
    action.sa_flags = SA_RESTART | SA_RESETHAND;
    sigaction(number, &action, nullptr);
  }
}

int terminationSignal() { return caughtSignal; }

void localDate(int& day, int& month, int& year) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  day = local.tm_mday;
  month = local.tm_mon + 1;
  year = local.tm_year + 1900;
}

}  // namespace platform
