#pragma once
// The web view's drawing policy. Without a GPU render node the GL compositor would draw every
// frame through a software GL rasterizer, many times dearer than painting the damaged part
// directly. Header-only so the benchmarks' bare window follows the same rule.
#include <webkit2/webkit2.h>

namespace quorvin::platform::gtk {

inline bool gpu_cizim_dugumu_var() { return g_file_test("/dev/dri", G_FILE_TEST_IS_DIR); }

// Turns the GL compositor off where it would only run in software.
inline void cizim_politikasini_uygula(WebKitWebView* gorunum) {
  if (!gpu_cizim_dugumu_var())
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(gorunum),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
}

}  // namespace quorvin::platform::gtk
