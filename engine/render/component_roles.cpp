/*
 * Caches, per scene object, which components matter for drawing, and reuses the result while the
 * object's tokens are unchanged. As long as a walk repeats the previous order, Of steps a cursor
 * along last_ and answers in place; at the first difference the entries used so far move to walk_
 * and later ones are taken from last_ by lookup or made anew. EndWalk must follow each walk, since
 * it makes the visited entries the ones the next walk is compared with.
 */
#include "engine/render/component_roles.h"

#include <algorithm>
#include <functional>

#include "engine/core/camera.h"
#include "engine/core/scene_object.h"
#include "engine/render/drawable.h"
#include "engine/render/sprite_mask.h"

namespace ts {

namespace {

bool ByToken(const std::pair<const LifeToken*, size_t>& a,
             const std::pair<const LifeToken*, size_t>& b) {
    // std::less orders unrelated pointers, which plain < does not promise.
    return std::less<const LifeToken*>()(a.first, b.first);
}

}  // namespace

const std::vector<ComponentRole>& ComponentRoles::Of(const SceneObject& object) {
    const LifeToken* token = object.Token().get();
    if (!diverged_) {
        if (cursor_ < last_.size() && last_[cursor_].object.get() == token) {
            Entry& entry = last_[cursor_++];
            if (!Current(entry, object)) Fill(entry, object);
            return entry.roles;
        }
        Diverge();
    }
    Entry entry = Take(token);
    if (!Current(entry, object)) Fill(entry, object);
    walk_.push_back(std::move(entry));
    return walk_.back().roles;
}

void ComponentRoles::EndWalk() {
    if (diverged_)
        last_.swap(walk_);
    else
        last_.resize(cursor_);
    // After a swap walk_ holds the entries that were not visited, and clearing it releases their
    // tokens.
    walk_.clear();
    diverged_ = false;
    cursor_ = 0;
    indexed_ = false;
}

void ComponentRoles::Diverge() {
    diverged_ = true;
    walk_.clear();
    for (size_t i = 0; i < cursor_; ++i) walk_.push_back(std::move(last_[i]));
}

// Taken entries are left without an object token, so none is taken twice.
ComponentRoles::Entry ComponentRoles::Take(const LifeToken* object) {
    if (cursor_ < last_.size() && last_[cursor_].object.get() == object)
        return std::move(last_[cursor_++]);
    if (!indexed_) {
        lastIndex_.clear();
        for (size_t i = cursor_; i < last_.size(); ++i)
            if (last_[i].object) lastIndex_.emplace_back(last_[i].object.get(), i);
        std::sort(lastIndex_.begin(), lastIndex_.end(), ByToken);
        indexed_ = true;
    }
    auto found = std::lower_bound(lastIndex_.begin(), lastIndex_.end(),
                                  std::pair<const LifeToken*, size_t>{object, 0}, ByToken);
    // The index is not updated as entries are taken, so a hit may be an entry already moved out,
    // whose token is now null.
    if (found == lastIndex_.end() || found->first != object || !last_[found->second].object)
        return {};
    // The walk is expected to go on from here: with A B C D last time and A C D B now, C is looked
    // up, D is then found at the cursor, and B is looked up.
    cursor_ = found->second + 1;
    return std::move(last_[found->second]);
}

bool ComponentRoles::Current(const Entry& entry, const SceneObject& object) {
    const auto& components = object.components();
    if (entry.object != object.Token() || entry.components.size() != components.size())
        return false;
    for (size_t i = 0; i < components.size(); ++i)
        if (entry.components[i] != components[i]->Token()) return false;
    return true;
}

void ComponentRoles::Fill(Entry& entry, const SceneObject& object) {
    entry.object = object.Token();
    entry.components.clear();
    entry.roles.clear();
    for (const auto& c : object.components()) {
        // Kept for components without a role too, so that Current notices any change in the list.
        entry.components.push_back(c->Token());
        ComponentRole role{
            c.get(), dynamic_cast<const Camera*>(c.get()), dynamic_cast<const SpriteMask*>(c.get()),
            dynamic_cast<const DrawScopeSource*>(c.get()), dynamic_cast<const Drawable*>(c.get())};
        if (role.camera || role.mask || role.scopeSource || role.drawable)
            entry.roles.push_back(role);
    }
}

}  // namespace ts
