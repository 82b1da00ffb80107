#pragma once

#include "SettingsTable.h"

#include <QString>

namespace kelvane {

// The headings the settings window sorts the table under, in the order it shows them.
enum class SettingGroup { TemplateServer, OwnAddresses, MarketplaceHosts, Network, Samples };

// What a setting's value must look like, read from its key: the table names its settings by what they hold.
enum class SettingKind {
    Number,          // a whole number above zero
    Address,         // an http(s) address (a data: picture where the key is a picture or animation)
    AddressList,     // addresses separated by blanks or commas
    TemplateSource,  // http(s)://…, file://… or a folder path
    Host,            // a host name or a part of one
    Proxy,           // host:port
    Switch,          // 1 on, 0 off
    Text,            // anything
};

SettingGroup GroupOf(const SettingDefinition &setting);
QString GroupTitle(SettingGroup group);
SettingKind KindOf(const SettingDefinition &setting);

// What is wrong with value for the setting, in words for the user; empty when it will do. An empty value is
// always fine: it stands for the default.
QString SettingProblem(const SettingDefinition &setting, const QString &value);

}  // namespace kelvane
