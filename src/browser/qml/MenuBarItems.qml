import QtQuick
import Lumetra.App

// One delegate for each item of the MainMenuBar, in the order of its enumeration.
Repeater {
    model: [
        { name: "myProjects", icon: "folder", text: Strings.get("main_menu_my_projects") },
        { name: "sharedWithMe", icon: "people", text: Strings.get("main_menu_shared_with_me") },
        { name: "exportedFiles", icon: "cloud_download", text: Strings.get("main_menu_exported_files") },
        { name: "settings", icon: "settings", text: Strings.get("main_menu_settings") }
    ]
}
