#pragma once

#include "core/Generation.h"

#include <optional>

// Desktop package links turned into the links of the marketplace's mobile package pages.
namespace kelvane::package_links {

inline constexpr char LinkBox[] = "PC套餐链接编辑框";

enum class PackageForm { List, Combination, Single };

struct PackageHosts {
    QString tmallPackage;  // Tmall package-detail pages
    QString packageSite;   // the marketplace's package site
    QString mobileH5;      // where the built links point
};

// Which forms the link allows and which one is chosen for the user.
struct FormChoice {
    bool listEnabled = true;
    bool combinationEnabled = true;
    bool singleEnabled = true;
    std::optional<PackageForm> checked;
};

// The choice after the link box took the text: each kind the link shows (letter case matters) sets the
// choice in turn; a link of no kind leaves the current choice as it was.
FormChoice ChoiceForLink(const QString &link, const PackageHosts &hosts, FormChoice current);

// How the pages are read: Tmall package pages and package pages as HttpGetText gives them, package-site pages
// as HttpGet does.
struct PackagePages {
    PageFetcher requestText;
    PageFetcher plainGet;
};

// The mobile link of the package, or the first check that failed: an empty link, no form chosen, a link of no
// known kind, a page without the ids (each id all digits, as NumberBetween reads it).
Generation ConvertPackageLink(const QString &link, std::optional<PackageForm> form, const PackageHosts &hosts,
                              const PackagePages &pages);

}  // namespace kelvane::package_links
