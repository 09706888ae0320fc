#pragma once

#include <map>
#include <string>

// The game's panel-guid table: the framework panel classes this game ships templates for,
// by class full name, to their template GUIDs.
class UIPanels {
public:
    static const std::map<std::string, std::string> Panels;

    // Marks the table for the framework's panel manager.
    static void Register();
};
