#pragma once
// The web view's own `Notification` object: granted for the application's own pages and
// shown as a system notification through the backend.
#include <string>

typedef struct _WebKitWebView WebKitWebView;
typedef struct _WebKitWebContext WebKitWebContext;

namespace quorvin::platform::gtk {

class GtkPlatform;

// Marks the own origin as allowed before any page asks.
void web_bildirim_izni(WebKitWebContext* baglam, const std::string& koken);
// Answers the view's permission requests and shows its notifications.
void web_bildirimlerini_bagla(WebKitWebView* gorunum, GtkPlatform& platform, const std::string& koken);

}  // namespace quorvin::platform::gtk
