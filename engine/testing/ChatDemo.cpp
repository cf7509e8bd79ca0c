/*
 * Shows a recycling chat list whose row heights are known only once their text is laid out. Build
 * loads the scene and the bubble prefab, gives each message a guessed height and becomes the
 * list's delegate; the list then calls back for count, sizes and cells. Binding a cell measures
 * its text and stores the result in the same heights the list reads its sizes from, so a reload is
 * needed before real heights take effect.
 */
#include "engine/testing/ChatDemo.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Instantiate.h"
#include "engine/scene/Template.h"

namespace engine {

float DemoBubbleCell::SetData(const std::string& message) {
    Text* label = Label.Get();
    Image* bubble = Bubble.Get();
    if (!label || !bubble) return 0;
    RectTransform& labelRect = *RectTransform::Of(label->GetGameObject());
    // The height is asked for only at the final width. With MaxWidth 700, a preferred width of
    // 312.4 becomes 313 and the bubble 393 wide; a label height of 48 then gives a bubble of 108
    // and a returned row height of 148.
    labelRect.SetSize({MaxWidth, 0});
    label->SetText(message);
    float width = std::min(MaxWidth, std::ceil(label->PreferredWidth()));
    labelRect.SetSize({width, 0});
    float height = label->PreferredHeight();
    labelRect.SetSize({width, height});
    RectTransform::Of(bubble->GetGameObject())->SetSize({width + 80, height + 60});
    return height + 60 + 40;
}

void ChatDemo::RegisterTypes() {
    ComponentRegistry::Global()
        .Register<DemoBubbleCell>("DemoBubbleCell")
        .Base<ListCell>()
        .Field("Label", &DemoBubbleCell::Label)
        .Field("Bubble", &DemoBubbleCell::Bubble)
        .Field("Avatar", &DemoBubbleCell::Avatar)
        .Field("MaxWidth", &DemoBubbleCell::MaxWidth);
}

ChatDemo::~ChatDemo() {
    // Another delegate may have been set since, and that one must stay.
    if (ListView* list = list_.Get(); list && list->Delegate == this) list->Delegate = nullptr;
}

bool ChatDemo::Build(Engine& engine, std::vector<std::string> messages) {
    RegisterTypes();
    auto cell = Template::Load("Prefabs/Demo/ChatBubble");
    GameObject* scene = Instantiate(engine, "Scenes/Demo", nullptr);
    if (!cell || !scene) return false;
    template_ = TemplateObject(engine, *cell).GetComponent<DemoBubbleCell>();
    GameObject* chat = scene->Find("Chat");
    list_ = chat ? chat->GetComponent<ListView>() : nullptr;
    if (!list_ || !template_) {
        Debug::LogError("The demo scene lacks its chat list or bubble cell");
        return false;
    }
    messages_ = std::move(messages);
    // A first guess; each cell reports its real height when it is bound.
    heights_.assign(messages_.size(), 160);
    // Set only now, when messages_ and heights_ have equal length: the callbacks index both
    // without a check.
    list_->Delegate = this;
    list_->ReloadData(1);
    // The first reload binds cells at the guessed height and records measured ones; the second
    // lays out with those.
    list_->ReloadData(1);
    return true;
}

int ChatDemo::GetNumberOfCells(ListView&) { return static_cast<int>(messages_.size()); }

float ChatDemo::GetCellViewSize(ListView&, int dataIndex) { return heights_[static_cast<std::size_t>(dataIndex)]; }

ListCell* ChatDemo::GetCellView(ListView& list, int dataIndex, int) {
    auto* cell = static_cast<DemoBubbleCell*>(list.GetCellView(*template_));
    if (cell) heights_[static_cast<std::size_t>(dataIndex)] = cell->SetData(messages_[static_cast<std::size_t>(dataIndex)]);
    return cell;
}

std::vector<std::string> ChatDemo::SampleMessages(int count) {
    static const char* samples[] = {
        "Are you awake?",
        "I found the door at the end of the corridor open. Nobody has used it in years, and yet the hinges were oiled.",
        "ภาษาไทย: ประตูบานนั้นเปิดอยู่ ทั้งที่ไม่มีใครใช้มานานหลายปี",
        "<color=red>Don't</color> go in there alone.",
        "廊下の突き当たりの扉が開いていた。誰も使っていないはずなのに。",
        "Это уже третий раз за неделю.",
        "OK",
        "문이 열려 있었어. 아무도 쓰지 않는데.",
    };
    std::vector<std::string> messages;
    // Ten messages are the eight samples and then the first two again; zero or less gives none.
    for (int i = 0; i < count; ++i) messages.push_back(samples[i % std::size(samples)]);
    return messages;
}

}  // namespace engine
