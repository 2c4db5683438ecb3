#pragma once
// A press that MouseDown claimed, followed until its release: moves in
// between are MouseDrag, the release is MouseUp. A release that never
// arrives (the press opened a contextual menu or a modal dialog, or another
// window came forward) ends the tracking too, on the next move with no
// button held, on focus loss and on deactivation, so that later plain
// moves are MouseMove again.
class QMouseEvent;

class PressTracking
{
public:
    // Before MouseDown runs: the press's button, for IsContextualClick.
    static void Pressing(const QMouseEvent& press);
    // MouseDown's answer.
    void Claim(bool claimed) { active = claimed; }
    // Whether a move continues the claimed press.
    bool Drags(const QMouseEvent& move);
    // Whether a release ends the claimed press; tracking ends either way.
    bool Releases();
    // The release will not come.
    void End() { active = false; }

private:
    bool active = false;
};
