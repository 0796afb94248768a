#include "desktop/window/real_surroundings.h"

#include <SDL.h>
#include <libnotify/notify.h>

namespace pelvaro {
namespace {

void showNotification(const std::string& text) {
    if (notify_is_initted() == FALSE && notify_init("Pelvaro 3D") == FALSE) return;
    NotifyNotification* notification = notify_notification_new("Pelvaro 3D", text.c_str(), "pelvaro");
    GError* error = nullptr;
    if (notify_notification_show(notification, &error) == FALSE && error != nullptr) {
        SDL_Log("The notification could not be shown: %s", error->message);
    }
    g_clear_error(&error);
    g_object_unref(notification);
}

}  // namespace

// SDL starts xdg-open with the link as its one argument; no shell reads it.
bool RealSurroundings::openInBrowser(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

bool RealSurroundings::copyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

void RealSurroundings::notify(const std::string& text) {
    log_.info("Notification: " + text);
    notifying_ = std::async(std::launch::async, [earlier = std::move(notifying_), text]() mutable {
        if (earlier.valid()) earlier.get();
        showNotification(text);
    });
}

}  // namespace pelvaro
