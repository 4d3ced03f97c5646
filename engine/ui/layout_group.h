#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace ts {

template <class T>
class Describer;

class RectTransform;

// Lays out the UI elements below its object (a RectTransform, usually a scroll view's
// content) one after another in sibling order, top to bottom in a column or left to right
// in a row, and closes the gap a child leaves when it is deactivated: the list a level's
// cells sit in, where a cell whose item is matched hides and its neighbours move up. An
// item below a cell is a child of it and moves with it, so one gliding back lands on
// its cell where the cell now is.
//
// Only active children with a RectTransform take part; each keeps its own size and its
// position across the list (x in a column, y in a row), and the group sets its position
// along it, so no code or tween should move a child along that axis. Children should not
// stretch along the axis either: their size would depend on the list's. With `fitContent`
// the group's own size along the axis becomes what its children take, so a scroll view's
// range shrinks as cells hide.
//
// The UI arranges every active, enabled group at the end of every phase, before the
// layout of the canvas (see UiSystem), and when the group is activated: a cell switched
// off by code has its neighbours moved by the end of that phase.
//
// Scene data: "layout": {"vertical": true, "spacing": 20, "padding": [start, end],
// "fitContent": true}, where padding is before the first child and after the last
// (top and bottom in a column, left and right in a row), in canvas units.
class LayoutGroup : public Component {
  public:
    bool vertical = true;
    float spacing = 0;
    Vec2 padding;  // before the first child, after the last
    bool fitContent = false;

    // Places the children now.
    void Arrange();

    void OnCreated() override;
    void OnActivated() override;

    static void Describe(Describer<LayoutGroup>& d);

  private:
    // How much the active children take along the axis, spacing between them included.
    float Extent() const;
};

}  // namespace ts
