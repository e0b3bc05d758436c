// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
#include "platform/sdl/window_visibility.h"

#include <SDL_syswm.h>

namespace zeltravdos::sdl {

void WindowVisibility::watch(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    // Without X11 nothing is asked for, and covered_ keeps its initial false.
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    Display* display = info.info.x11.display;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, info.info.x11.window, &attributes)) return;
    // XSelectInput replaces this client's whole event mask for the window, so the events SDL
    // already selected must be kept in it.
    XSelectInput(display, info.info.x11.window, attributes.your_event_mask | VisibilityChangeMask);
    // SDL leaves these raw window-system events off by default; without them no visibility notice
    // would reach handle().
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

bool WindowVisibility::handle(const SDL_Event& event) {
    const bool before = onScreen();
    if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: minimised_ = false; break;
            case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
            case SDL_WINDOWEVENT_SHOWN: hidden_ = false; break;
            default: break;
        }
    } else if (event.type == SDL_SYSWMEVENT && event.syswm.msg->subsystem == SDL_SYSWM_X11) {
        const XEvent& x = event.syswm.msg->msg.x11.event;
        // A partly covered window still counts as visible.
        if (x.type == VisibilityNotify) covered_ = x.xvisibility.state == VisibilityFullyObscured;
    }
    // True only on the change from unseen to seen: a window restored while still covered gives
    // false, and the later notice that uncovers it gives true.
    return !before && onScreen();
}

}  // namespace zeltravdos::sdl
