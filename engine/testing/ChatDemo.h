#pragma once
// A chat-like screen built from the demo templates under assets/ (Scenes/Demo and
// Prefabs/Demo/ChatBubble): a header and a recycling list of message bubbles that size
// themselves to their text. Used by the benchmarks, the screenshot tests and the demo.

#include <string>
#include <vector>

#include "engine/core/Forward.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace engine {

// One message bubble: an avatar, a sliced bubble and a label at most MaxWidth wide.
class DemoBubbleCell final : public ListCell {
public:
    Ref<Text> Label;
    Ref<Image> Bubble;
    Ref<Image> Avatar;
    float MaxWidth = 700;

    // Shows the message and returns the height of its line.
    float SetData(const std::string& message);
};

// The list's delegate over a fixed list of messages; heights are measured when a cell is bound.
class ChatDemo final : public IListViewDelegate {
public:
    // Registers the demo's cell type with the template registry.
    static void RegisterTypes();
    // Loads the demo scene as a root of the engine with the messages; false (logged)
    // when the templates are missing.
    bool Build(Engine& engine, std::vector<std::string> messages);
    ~ChatDemo() override;

    // The chat list, once built.
    ListView* List() const { return list_.Get(); }
    int GetNumberOfCells(ListView& list) override;
    float GetCellViewSize(ListView& list, int dataIndex) override;
    ListCell* GetCellView(ListView& list, int dataIndex, int cellIndex) override;

    // Messages of several lengths and scripts, count of them, repeating.
    static std::vector<std::string> SampleMessages(int count);

private:
    Ref<ListView> list_;
    const DemoBubbleCell* template_ = nullptr;
    std::vector<std::string> messages_;
    std::vector<float> heights_;
};

}  // namespace engine
