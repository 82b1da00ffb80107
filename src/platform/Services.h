#pragma once

#include "Browser.h"
#include "Clipboard.h"
#include "ColorChooser.h"
#include "Folders.h"
#include "Http.h"
#include "Messages.h"
#include "System.h"

#include <memory>

namespace kelvane {

// The services the program installs at start and tests and the driver replace. A service not installed
// is the Qt one.
class Services {
public:
    static Messages &messages();
    static Clipboard &clipboard();
    static Browser &browser();
    static Folders &folders();
    static Http &http();
    static System &system();
    static ColorChooser &colorChooser();

    static void install(std::unique_ptr<Messages> service);
    static void install(std::unique_ptr<Clipboard> service);
    static void install(std::unique_ptr<Browser> service);
    static void install(std::unique_ptr<Folders> service);
    static void install(std::unique_ptr<Http> service);
    static void install(std::unique_ptr<System> service);
    static void install(std::unique_ptr<ColorChooser> service);
};

}  // namespace kelvane
