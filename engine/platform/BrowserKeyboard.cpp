#include "engine/platform/BrowserKeyboard.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/core/Engine.h"
#include "engine/input/TextEntry.h"

EM_JS(void, quorvel_keys_install, (), {
    if (Module['quorvelKeys']) return;
    var box = document.createElement('input');
    box.id = 'keys';
    box.type = 'text';
    box.tabIndex = -1;
    box.setAttribute('aria-hidden', 'true');
    box.setAttribute('enterkeyhint', 'done');
    // Out of sight but focusable and laid out (a hidden or zero-sized box brings up no
    // keyboard); 16 px text keeps mobile browsers from zooming in on focus; taps go
    // through to the canvas.
    box.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;margin:0;padding:0;border:0;' +
        'outline:none;opacity:0;font-size:16px;color:transparent;background:transparent;' +
        'caret-color:transparent;pointer-events:none;z-index:1;';
    var keys = { box: box, active: false, composing: false, edit: null, area: null };
    Module['quorvelKeys'] = keys;
    // Every change, a composition's steps too, is the field's whole text.
    box.addEventListener('input', function() { keys.edit = box.value; });
    box.addEventListener('compositionstart', function() { keys.composing = true; });
    box.addEventListener('compositionend', function() {
        keys.composing = false;
        keys.edit = box.value;
    });
    // The platform library listens for keys on the window: the box's keys stay its own,
    // or a letter would reach the field twice. Return and Escape are the game's.
    ['keydown', 'keypress', 'keyup'].forEach(function(name) {
        box.addEventListener(name, function(event) {
            if (event.key === 'Enter' || event.key === 'Escape') return;
            if (event.key === 'Tab') event.preventDefault();
            event.stopPropagation();
        });
    });
    // A tap on the field focuses the box inside the tap itself: some browsers show their
    // keyboard only for a focus given in a gesture.
    document.addEventListener('pointerup', function(event) {
        var area = keys.area;
        if (!keys.active || !area) return;
        if (event.clientX >= area.left && event.clientX < area.left + area.width &&
            event.clientY >= area.top && event.clientY < area.top + area.height) {
            box.focus();
        }
    }, true);
    document.body.appendChild(box);
});

// The box's edit since the last call (malloc'ed UTF-8), or null.
EM_JS(char*, quorvel_keys_take, (), {
    var keys = Module['quorvelKeys'];
    if (!keys || keys.edit === null) return 0;
    var edit = keys.edit;
    keys.edit = null;
    return stringToNewUTF8(edit);
});

// The focused field's place (frame pixels), text and kind, or active 0 for none.
EM_JS(void, quorvel_keys_follow, (int active, float x, float y, float w, float h, const char* text, int code), {
    var keys = Module['quorvelKeys'];
    if (!keys) return;
    var box = keys.box;
    if (!active) {
        keys.active = false;
        keys.area = null;
        keys.edit = null;
        keys.composing = false;
        if (document.activeElement === box) box.blur();
        box.value = "";
        return;
    }
    var canvas = Module['canvas'];
    var rect = canvas.getBoundingClientRect();
    var sx = rect.width / (canvas.width || 1), sy = rect.height / (canvas.height || 1);
    var area = { left: rect.left + x * sx, top: rect.top + y * sy, width: Math.max(1, w * sx), height: Math.max(1, h * sy) };
    keys.area = area;
    box.style.left = area.left + 'px';
    box.style.top = area.top + 'px';
    box.style.width = area.width + 'px';
    box.style.height = area.height + 'px';
    box.setAttribute('inputmode', 'text');
    box.setAttribute('autocomplete', 'off');
    box.setAttribute('autocapitalize', code ? 'characters' : 'sentences');
    box.setAttribute('autocorrect', code ? 'off' : 'on');
    box.spellcheck = !code;
    // The field's text, as its filter and limit left it, unless the player is in the
    // middle of a composition or an edit is on its way to the field.
    var value = UTF8ToString(text);
    if (!keys.composing && keys.edit === null && box.value !== value) {
        box.value = value;
        box.setSelectionRange(value.length, value.length);
    }
    if (!keys.active) {
        keys.active = true;
        box.focus();
    }
});

namespace engine {
namespace {

// What the box was last told, so an unchanged field costs nothing.
struct Followed {
    bool Active = false;
    TextEntryArea Area;
    std::string Text;
    TextEntryKind Kind = TextEntryKind::Text;
    // An edit went to the field: the box is told the text again, even an unchanged one
    // (the field may have refused what the box took).
    bool Edited = false;
};

Followed& Last() {
    static Followed last;
    return last;
}

}  // namespace

void InstallBrowserKeyboard() { quorvel_keys_install(); }

void TakeBrowserKeyboardEdit(Engine& engine) {
    char* edit = quorvel_keys_take();
    if (!edit) return;
    TextEntry::Of(engine).QueueEdit(edit);
    std::free(edit);
    Last().Edited = true;
}

void FollowTextEntry(Engine& engine) {
    const TextEntry& entry = TextEntry::Of(engine);
    Followed& last = Last();
    if (!entry.IsActive()) {
        if (last.Active) quorvel_keys_follow(0, 0, 0, 0, 0, "", 0);
        last.Active = false;
        return;
    }
    if (last.Active && !last.Edited && last.Area == entry.Area() && last.Text == entry.Text() &&
        last.Kind == entry.Kind()) {
        return;
    }
    last = {true, entry.Area(), entry.Text(), entry.Kind(), false};
    const TextEntryArea& a = entry.Area();
    quorvel_keys_follow(1, a.X, a.Y, a.Width, a.Height, entry.Text().c_str(), entry.Kind() == TextEntryKind::Code ? 1 : 0);
}

}  // namespace engine
