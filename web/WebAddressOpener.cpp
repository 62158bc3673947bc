/*
 * Open returns true once the address is admitted and window.open has been called; the script drops
 * that call's result, so true does not prove a tab appeared.
 */
#include "web/WebAddressOpener.h"

#include <emscripten.h>

#include <utility>

namespace web {

namespace {

EM_JS(void, OpenInNewTab, (const char* address),
      { window.open(UTF8ToString(address), "_blank", "noopener"); });

} // namespace

WebAddressOpener::WebAddressOpener(std::vector<std::string> configuredAddresses)
    : addresses(std::move(configuredAddresses)) {}

bool WebAddressOpener::Open(const std::string& address) {
    if (!addresses.Admits(address)) {
        return false;
    }
    OpenInNewTab(address.c_str());
    return true;
}

} // namespace web
