/*
 * Holds one replaceable instance per service, each in a function-local static slot filled with its
 * Qt implementation on first access. The accessors return a reference to whatever the slot holds;
 * install replaces the slot's content and destroys the previous service.
 */
#include "Services.h"

namespace kelvane {
namespace {

// Each Service and QtService pair gets its own slot, and the language runs its initialisation only
// once, even when first calls happen at the same time.
template <typename Service, typename QtService> std::unique_ptr<Service> &slot()
{
    static std::unique_ptr<Service> service = std::make_unique<QtService>();
    return service;
}

}  // namespace

Messages &Services::messages() { return *slot<Messages, QtMessages>(); }
Clipboard &Services::clipboard() { return *slot<Clipboard, QtClipboard>(); }
Browser &Services::browser() { return *slot<Browser, QtBrowser>(); }
Folders &Services::folders() { return *slot<Folders, QtFolders>(); }
Http &Services::http() { return *slot<Http, QtHttp>(); }
System &Services::system() { return *slot<System, QtSystem>(); }
ColorChooser &Services::colorChooser() { return *slot<ColorChooser, QtColorChooser>(); }

// A reference taken from an accessor before install refers to the destroyed previous service, so
// installs belong before such references are handed out.
void Services::install(std::unique_ptr<Messages> service) { slot<Messages, QtMessages>() = std::move(service); }
void Services::install(std::unique_ptr<Clipboard> service) { slot<Clipboard, QtClipboard>() = std::move(service); }
void Services::install(std::unique_ptr<Browser> service) { slot<Browser, QtBrowser>() = std::move(service); }
void Services::install(std::unique_ptr<Folders> service) { slot<Folders, QtFolders>() = std::move(service); }
void Services::install(std::unique_ptr<Http> service) { slot<Http, QtHttp>() = std::move(service); }
void Services::install(std::unique_ptr<System> service) { slot<System, QtSystem>() = std::move(service); }
void Services::install(std::unique_ptr<ColorChooser> service)
{
    slot<ColorChooser, QtColorChooser>() = std::move(service);
}

}  // namespace kelvane
