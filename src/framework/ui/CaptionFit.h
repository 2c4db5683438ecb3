#pragma once
// A caption that shows whole in its box. A push button, check box or radio
// button whose caption is wider than the room its box leaves (a translated
// text is often longer than the one the box was designed for) breaks the
// caption at word boundaries when the box is tall enough for the lines, and
// otherwise grows until the caption fits on one line: a push button about
// its centre, a check box or radio button to the right. A bevel button
// keeps its box, which a window lays out beside its neighbours and rescales:
// a caption wider than the room inside its frame (and beside its icon) is
// shown at the largest size that fits. A caption higher than its box (a
// window rescaled flat) is shown smaller too, whatever the control. The
// control keeps reporting the caption and the text size as they were set.
#include <QString>

class QAbstractButton;
class QFont;
class RectControl;

class CaptionFit
{
public:
    enum Growth { GrowRight, GrowAboutCentre, Shrink };

    CaptionFit(RectControl& control, QAbstractButton* button, Growth growth);

    const QString& Caption() const { return caption; }
    void SetCaption(const QString& value);
    // Shows the caption again after the box's font or size changed.
    void Fit();

private:
    // What the box takes beside the caption: the indicator and its spacing,
    // or a button's margins and frame.
    int Extra() const;
    // The caption as shown: broken into lines, or whole in a box grown.
    QString WrapOrGrow();
    // The control's font, smaller where the lines are wider or higher than
    // the room.
    QFont Fitting(const QString& shown, double roomWidth, double roomHeight) const;

    RectControl& control;
    QAbstractButton* button;
    Growth growth;
    QString caption;
    bool fitting = false;
};
