/*
 * Turns a template's JSON into live game objects. Build walks the entries recursively; where an
 * entry names another template, that template is built in the entry's place and the entry's own
 * settings are applied on top. ReadContext is copied on the way down, so each level has its own
 * Object, Root and TemplatePath, while the Deferred list it points to is shared by the whole tree.
 * BuildTemplate runs that list once the last object exists, and Instantiate wakes the tree after
 * that. TemplateObject stops short of waking and keeps its tree under an inactive holder.
 */
#include "engine/scene/Instantiate.h"

#include <map>

#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Templates nest at most this deep; a template that includes itself is refused sooner.
constexpr int kMaxNesting = 16;
// Objects of one built tree sit at most this many levels below its root, nested
// templates counted in. The shipped templates use a handful of levels; a file with
// thousands would only exhaust the stack and take ages to lay out, so the objects below
// the limit are left out (logged) and the rest of the tree is built.
constexpr int kMaxDepth = 64;

// The templates being built around an object, innermost first.
struct IncludeChain {
    // A view into the path held by a Template, so that template must stay alive for as long as the
    // link is in use.
    std::string_view Path;
    const IncludeChain* Outer = nullptr;

    // Walks from this link outwards and compares exact text. A path spelled differently is not
    // recognised here, which leaves kMaxNesting as the limit for such a chain.
    bool Contains(std::string_view path) const {
        for (const IncludeChain* link = this; link; link = link->Outer) {
            if (link->Path == path) return true;
        }
        return false;
    }
};

// How deep the object being built sits: levels of objects and of nested templates,
// and the templates it sits in.
struct Depth {
    int Objects = 0;
    int Templates = 0;
    const IncludeChain* Chain = nullptr;
};

void ReadRect(RectTransform& rect, const nlohmann::json& node, ReadContext& context) {
    if (!node.is_object()) {
        context.Warn("\"Rect\" expects an object");
        return;
    }
    // Starting from the current values is what lets absent keys keep theirs, including those a
    // nested template has just set. The rectangle is written back once, after all keys are read.
    RectLayout layout = rect.Layout();
    Vector3 scale = rect.LocalScale();
    for (const auto& [key, value] : node.items()) {
        bool ok = true;
        if (key == "AnchorMin") ok = ReadVector2(value, layout.AnchorMin);
        else if (key == "AnchorMax") ok = ReadVector2(value, layout.AnchorMax);
        else if (key == "Pivot") ok = ReadVector2(value, layout.Pivot);
        else if (key == "AnchoredPosition") ok = ReadVector2(value, layout.AnchoredPosition);
        else if (key == "SizeDelta") ok = ReadVector2(value, layout.SizeDelta);
        else if (key == "Scale") ok = ReadVector3(value, scale);
        else context.Warn(Str("\"Rect\" has no field \"", key, "\""));
        // An unknown key leaves ok true, so it gets the warning above and not this one as well.
        if (!ok) context.Warn(Str("\"Rect\" field \"", key, "\" expects numbers"));
    }
    rect.SetLayout(layout);
    rect.SetLocalScale(scale);
}

void ReadComponents(GameObject& object, const nlohmann::json& list, ReadContext& context) {
    if (list.is_null()) return;
    if (!list.is_array()) {
        context.Warn("\"Components\" expects a list");
        return;
    }
    const ComponentRegistry& registry = ComponentRegistry::Global();
    for (const auto& entry : list) {
        // The order of the tests matters: operator[] on a const JSON object is undefined for an
        // absent key, so contains has to come first.
        if (!entry.is_object() || !entry.contains("Type") || !entry["Type"].is_string()) {
            context.Warn("a component without a \"Type\" is skipped");
            continue;
        }
        std::string typeName = entry["Type"].get<std::string>();
        const ComponentType* type = registry.Find(typeName);
        // A registered type may lack Make; an entry cannot create it, so it is reported like an
        // unknown one.
        if (!type || !type->Make) {
            context.Warn(Str("no registered component type \"", typeName, "\""));
            continue;
        }
        Component* component = nullptr;
        // ApplyObject has already ensured a rectangle before any component is read, so this entry
        // goes through Ensure again instead of adding a component made by the registry.
        if (typeName == "RectTransform") {
            component = &RectTransform::Ensure(object);
        } else {
            // Waking is put off because the fields are read only below, and references wait even
            // longer, for the deferred steps.
            component = &object.AddComponent(type->Make(), Awaken::Later);
        }
        for (const auto& [key, value] : entry.items()) {
            if (key == "Type") continue;
            if (key == "Enabled") {
                if (value.is_boolean()) component->SetEnabled(value.get<bool>());
                continue;
            }
            const FieldInfo* field = registry.FindField(*type, key);
            if (!field) {
                context.Warn(Str(typeName, " has no field \"", key, "\""));
                continue;
            }
            // Labels the value being read, for example "Image.Color". A codec that defers work
            // copies the context while the label is set; it is cleared afterwards because the same
            // context goes on to the next field and then to the children.
            context.Field = typeName + "." + key;
            field->Read(*component, value, context);
            context.Field.clear();
        }
    }
}

// Declared ahead because Build and BuildChildren call each other.
GameObject& Build(Engine& engine, const nlohmann::json& node, GameObject* parent, ReadContext context, Depth depth);

// Runs twice on the root of a nested template: first with the template's own description, then
// with the entry that nests it. Whatever the second one leaves out keeps the value from the first.
void ApplyObject(GameObject& object, const nlohmann::json& node, ReadContext& context) {
    if (node.contains("Active") && node["Active"].is_boolean()) object.SetActive(node["Active"].get<bool>());
    // Every object of a template is a user-interface object with a layout rectangle.
    RectTransform& rect = RectTransform::Ensure(object);
    if (node.contains("Rect")) ReadRect(rect, node["Rect"], context);
    if (node.contains("Components")) ReadComponents(object, node["Components"], context);
}

void BuildChildren(Engine& engine, const nlohmann::json& node, GameObject& object, const ReadContext& context,
                   Depth depth) {
    if (!node.contains("Children")) return;
    const nlohmann::json& children = node["Children"];
    if (!children.is_array()) {
        context.Warn("\"Children\" expects a list");
        return;
    }
    // Tested before the depth limit so that a childless object at the last level causes no
    // warning.
    if (children.empty()) return;
    // The root has Objects 0 and its children 1. An object at level 63 may still have children, at
    // level 64; those are built, but at 64 the test holds and their own children are dropped.
    if (depth.Objects >= kMaxDepth) {
        context.Warn(Str("objects nest deeper than ", kMaxDepth, " levels; the children of this one are left out"));
        return;
    }
    // depth is this call's own copy, so the increment reaches the children but not the caller's
    // other entries.
    ++depth.Objects;
    for (const auto& child : children) Build(engine, child, &object, context, depth);
}

GameObject& Build(Engine& engine, const nlohmann::json& node, GameObject* parent, ReadContext context, Depth depth) {
    std::string name = node.is_object() && node.contains("Name") && node["Name"].is_string() ? node["Name"].get<std::string>()
                                                                                              : std::string("Object");
    // When the template is refused or cannot be loaded, control falls through to the plain path
    // below. The entry then still becomes an object with its own name, settings and children.
    if (node.is_object() && node.contains("Template") && node["Template"].is_string()) {
        std::string path = node["Template"].get<std::string>();
        // A template inside itself would repeat until the nesting limit, and with two
        // such entries the tree doubles at every level.
        if (depth.Chain && depth.Chain->Contains(path)) {
            context.Warn(Str("the template ", path, " includes itself; the inner copy is left out"));
        } else if (depth.Templates >= kMaxNesting) {
            context.Warn(Str("templates nest too deeply; ", path, " is left out"));
        } else if (auto nested = Template::Load(path)) {
            ReadContext inner = context;
            inner.TemplatePath = path;
            // With Root cleared, the nested template's root becomes Root for everything inside it,
            // so its paths resolve within that template wherever it is nested. The outer context
            // keeps the outer root for the entry's own settings.
            inner.Root = nullptr;
            // The link lives in this stack frame and views a path owned by nested; both last until
            // the recursive call has returned.
            IncludeChain chain{nested->Path(), depth.Chain};
            // The nested root takes the entry's place, so the object level does not grow: an entry
            // at level 3 gives a root at level 3 with children at level 4. Only the template count
            // goes up.
            GameObject& object = Build(engine, nested->Root(), parent, inner, {depth.Objects, depth.Templates + 1, &chain});
            // The nesting object's own settings override the nested template's.
            if (node.contains("Name") && node["Name"].is_string()) object.SetName(name);
            context.Object = &object;
            // Root is still null when the outer template's root entry is itself a nesting entry;
            // the object built for it then serves as root of both.
            if (!context.Root) context.Root = &object;
            ApplyObject(object, node, context);
            // The entry's children belong to the outer template, so they get the outer chain and
            // depth. They may therefore nest the same template again without counting as a
            // self-inclusion.
            BuildChildren(engine, node, object, context, depth);
            return object;
        }
    }
    // Build returns a reference, so even a malformed entry yields an object, named "Object" and
    // left without settings.
    GameObject& object = engine.CreateObject(name, parent);
    if (!node.is_object()) {
        context.Object = &object;
        context.Warn("an object entry is not a JSON object");
        return object;
    }
    context.Object = &object;
    if (!context.Root) context.Root = &object;
    ApplyObject(object, node, context);
    BuildChildren(engine, node, object, context, depth);
    return object;
}

GameObject& BuildTemplate(Engine& engine, const Template& source, GameObject* parent) {
    std::vector<std::function<void()>> deferred;
    ReadContext context;
    context.TemplatePath = source.Path();
    context.Deferred = &deferred;
    // Seeding the chain with the source's own path catches a template that names itself at the
    // first nesting.
    IncludeChain chain{source.Path()};
    GameObject& root = Build(engine, source.Root(), parent, context, {0, 0, &chain});
    // References may point to parts built later than the object that names them, so they are
    // resolved only now. A step must not add to the list, as this loop is iterating over it.
    for (auto& resolve : deferred) resolve();
    return root;
}

// The live template trees of one engine.
class TemplateStore {
public:
    // Keyed by address. Template::Load keeps what it has loaded, so the address of a template
    // obtained from it is not reused for another.
    std::map<const Template*, Ref<GameObject>> Objects;
    Ref<GameObject> Holder;
};

}  // namespace

GameObject& Instantiate(Engine& engine, const Template& source, GameObject* parent) {
    GameObject& root = BuildTemplate(engine, source, parent);
    root.AwakenTree();
    return root;
}

GameObject* Instantiate(Engine& engine, std::string_view path, GameObject* parent) {
    auto source = Template::Load(path);
    if (!source) return nullptr;
    return &Instantiate(engine, *source, parent);
}

GameObject& TemplateObject(Engine& engine, const Template& source) {
    TemplateStore* library = engine.FindService<TemplateStore>();
    if (!library) library = &engine.SetService(std::make_unique<TemplateStore>());
    // An entry whose object is gone counts as not found; the tree is built again and the entry
    // overwritten below.
    if (auto found = library->Objects.find(&source); found != library->Objects.end() && found->second)
        return *found->second;
    if (!library->Holder) {
        GameObject& holder = engine.CreateObject("[Templates]");
        // The holder is made inactive before anything is built under it, and marked as surviving
        // because SceneManager::Replace destroys the other roots.
        holder.SetActive(false);
        holder.SetSurvivesSceneLoad(true);
        library->Holder = &holder;
    }
    GameObject& object = BuildTemplate(engine, source, library->Holder.Get());
    library->Objects[&source] = &object;
    return object;
}

}  // namespace engine
