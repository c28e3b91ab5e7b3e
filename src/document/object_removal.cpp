#include "document/edits.h"
#include "document/object_operations.h"

#include <algorithm>
#include <string_view>

#include "variables/source_kind.h"

namespace labrix::document {

namespace {

constexpr std::string_view kLinkedWarning =
    "Mit dem zu l\xF6schenden Objekt sind\nandere Objekte verbunden\nVortfahren?";

// Source kinds whose link slots name other objects.
bool followsLinks(std::int32_t source) {
    return source == variables::kSourceCopy || source == variables::kSourceLink;
}

// A slot stores the kind as its letter.
bool names(const VERKNUEPFUNG& slot, ObjectRef ref) {
    return slot.Art == kindLetter(ref.kind) && slot.Nummer == ref.index;
}

// Calls visit(ref, source, slots) for every text and barcode whose source follows its links.
template <class Document, class Visit>
void forEachLinkingObject(Document& document, Visit visit) {
    for (std::int32_t i = 1; i <= document.objectCount(ObjectKind::Text); ++i) {
        auto& text = document.text(i);
        if (followsLinks(text.layout.Daten)) {
            visit(ObjectRef{.kind = ObjectKind::Text, .index = i}, text.layout.Daten, text.strings.Verknuepfungen);
        }
    }
    for (std::int32_t i = 1; i <= document.objectCount(ObjectKind::Barcode); ++i) {
        auto& barcode = document.barcode(i);
        if (followsLinks(barcode.layout.Daten)) {
            visit(ObjectRef{.kind = ObjectKind::Barcode, .index = i}, barcode.layout.Daten,
                  barcode.strings.Verknuepfungen);
        }
    }
}

bool isLinkedToAny(const LabelDocument& document, const std::vector<ObjectRef>& list) {
    bool linked = false;
    forEachLinkingObject(document, [&](ObjectRef linking, auto&, const VERKNUEPFUNG* slots) {
        for (const ObjectRef removed : list) {
            if (linking == removed) continue;
            linked = linked || std::any_of(slots + 1, slots + kLinkSlots,
                                           [&](const VERKNUEPFUNG& slot) { return names(slot, removed); });
        }
    });
    return linked;
}

// A slot naming the removed object turns its owner into a fixed text, which keeps the content it
// last showed; slots behind the removed object follow it down one index.
void renumberLinks(LabelDocument& document, ObjectRef removed) {
    forEachLinkingObject(document, [&](ObjectRef, std::int32_t& source, VERKNUEPFUNG* slots) {
        for (int slot = 1; slot < kLinkSlots; ++slot) {
            VERKNUEPFUNG& link = slots[slot];
            if (names(link, removed)) {
                source = variables::kSourceStatic;
            } else if (link.Art == kindLetter(removed.kind) && link.Nummer > removed.index) {
                --link.Nummer;
            }
        }
    });
}

// Entries of the removed object's kind behind it follow it down one index.
void renumberRefs(std::vector<ObjectRef>::iterator first, std::vector<ObjectRef>::iterator last,
                  ObjectRef removed) {
    for (auto entry = first; entry != last; ++entry) {
        if (entry->kind == removed.kind && entry->index > removed.index) --entry->index;
    }
}

// The objects named by the list, each once, in list order.
std::vector<ObjectRef> existingOnce(const LabelDocument& document, const std::vector<ObjectRef>& list) {
    std::vector<ObjectRef> objects;
    for (const ObjectRef ref : list) {
        if (document.contains(ref) && std::find(objects.begin(), objects.end(), ref) == objects.end()) {
            objects.push_back(ref);
        }
    }
    return objects;
}

}  // namespace

void eraseObjects(LabelDocument& document, std::vector<ObjectRef> list) {
    list = existingOnce(document, list);
    for (auto removed = list.begin(); removed != list.end(); ++removed) {
        const ObjectRef ref = *removed;
        renumberRefs(removed + 1, list.end(), ref);
        renumberLinks(document, ref);
        std::vector<ObjectRef>& order = document.order;
        order.erase(std::remove(order.begin(), order.end(), ref), order.end());
        renumberRefs(order.begin(), order.end(), ref);
        document.eraseFromTable(ref);
    }
}

bool removeObjects(EditHistory& history, base::MessagePort& messages,
                   const std::vector<ObjectId>& objects) {
    if (isLinkedToAny(history.document(), history.document().refsOf(objects)) &&
        messages.show(base::MessageKind::Warning, kLinkedWarning, base::Buttons::OkCancel) !=
            base::Answer::Ok) {
        return false;
    }
    removeObjectsEdit(history, objects);
    return true;
}

}  // namespace labrix::document
