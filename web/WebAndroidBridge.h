#pragma once

#include "engine/platform/DesktopAndroidBridge.h"

#include <string>
#include <vector>

namespace web {

// The page's bridge: the desktop's model of the share intent, recording the intent an activity is started
// with, and then handing that intent to the browser. The file it streams (a file:// address in the page's
// file system) goes, with the intent's type and text, to the browser's own share sheet where the browser
// shares files; elsewhere, or when that sheet fails for another reason than the player's cancel, the file is
// downloaded under its own name, without the text. The chooser's title has no place in either: the browser
// titles its own sheet. A stream that is not a readable file is logged and nothing is shared.
class WebAndroidBridge : public engine::DesktopAndroidBridge {
public:
    engine::JavaObject Call(engine::JavaObject object, const std::string& method,
                            const std::vector<engine::JavaValue>& arguments) override;
    // The browser's sheet or its downloads show the player where the file went.
    bool HasShareSheet() const override { return true; }

private:
    void HandToBrowser(const engine::SentIntent& intent);
};

} // namespace web
