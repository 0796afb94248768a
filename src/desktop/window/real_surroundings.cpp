/*
 * Connects the game to the desktop: links and the clipboard go through SDL, notifications through
 * libnotify on another thread. Each notification's task first waits for the one before it, so they
 * are shown in order and shown_ needs no lock.
 */
#include "desktop/window/real_surroundings.h"

#include <SDL.h>
#include <libnotify/notify.h>

namespace pelvaro {

RealSurroundings::~RealSurroundings() {
    // The last task has waited for all earlier ones, so after this no other thread uses shown_.
    if (notifying_.valid()) notifying_.get();
    for (const auto& [id, notification] : shown_) g_object_unref(notification);
}

// SDL starts xdg-open with the link as its one argument; no shell reads it.
bool RealSurroundings::openInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool RealSurroundings::copyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

void RealSurroundings::notify(int id, const std::string& text) {
    log_.info("Notification: " + text);
    // Overwriting a future from std::async would wait for its task. Moving it into the new task
    // leaves notifying_ empty, so the caller is not held up.
    notifying_ = std::async(std::launch::async, [this, earlier = std::move(notifying_), id, text]() mutable {
        if (earlier.valid()) earlier.get();
        show(id, text);
    });
}

void RealSurroundings::show(int id, const std::string& text) {
    if (notify_is_initted() == FALSE && notify_init("Pelvaro 3D") == FALSE) return;
    // An id not seen before gets a null entry here, which leads to a new notification; a known id
    // has its own updated.
    auto* notification = static_cast<NotifyNotification*>(shown_[id]);
    if (notification == nullptr) {
        shown_[id] = notification = notify_notification_new("Pelvaro 3D", text.c_str(), "pelvaro");
    } else {
        notify_notification_update(notification, "Pelvaro 3D", text.c_str(), "pelvaro");
    }
    GError* error = nullptr;
    if (notify_notification_show(notification, &error) == FALSE && error != nullptr) {
        SDL_Log("The notification could not be shown: %s", error->message);
    }
    g_clear_error(&error);
}

}  // namespace pelvaro
