#pragma once
// A view template: a JSON file under the resources folder that describes an object
// tree. Each object has a name, an active flag, a layout rectangle, components with
// their settings and children; an object may instead name another template to nest:
//
//   { "Name": "Popup", "Active": true,
//     "Rect": { "AnchorMin": [0, 0], "AnchorMax": [1, 1], "SizeDelta": [0, 0] },
//     "Components": [ { "Type": "Image", "Color": "#000000c0" },
//                     { "Type": "PopupView", "Text_Main": "Panel/Message" } ],
//     "Children": [ { "Template": "Prefabs/Panel", "Name": "Panel" } ] }
//
// Every object gets a layout rectangle. Rect keys: AnchorMin, AnchorMax, Pivot,
// AnchoredPosition, SizeDelta, Scale; missing keys keep their defaults (centred anchors
// and pivot, 100 × 100).

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Template {
public:
    // A template read from path; use Load.
    Template(std::string path, nlohmann::json root);

    // The resource path it was loaded from ("Prefabs/UIViewController/UICanvas_Menu").
    const std::string& Path() const { return path_; }
    // The last part of the path, by which folders of templates are sorted.
    const std::string& Name() const { return name_; }
    // The root object's description.
    const nlohmann::json& Root() const { return root_; }

    // The template at a resource path, loaded once; nullptr (logged) when it is missing
    // or is not a JSON object.
    static std::shared_ptr<const Template> Load(std::string_view path);
    // Every template in a folder of the resources and its subfolders, sorted by name
    // (then by path); empty (logged) when the folder does not exist.
    static std::vector<std::shared_ptr<const Template>> LoadAll(std::string_view folder);

private:
    std::string path_;
    std::string name_;
    nlohmann::json root_;
};

}  // namespace engine
