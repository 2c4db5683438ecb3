#pragma once
// A check face's elements as one table, read by one builder. A row is one
// element in the order the face makes it, which is the order of the face's
// control list (the order its elements stack in and print in): its name,
// its kind (the class of the face's member it fills), the element it lies
// on, its rectangle, its caption (a button's or caption's text, a field's or
// block's cue text), its font, size and tab order. A row may instead name a
// step of the face's own that makes what is no element of the check (the
// toolbar, the letter editor) at its place in the order. What an element
// does when it opens, and its colours, stay with each face.
#include "checkface/BackBox.h"
#include "checkface/CheckFace.h"
#include "checkface/CvsBadge.h"
#include "checkface/DollarBox.h"
#include "checkface/DottedLine.h"
#include "checkface/MICRLineBox.h"
#include "checkface/MovableLabel.h"
#include "checkface/MovableTextArea.h"
#include "checkface/MovingLine.h"
#include "checkface/MovingTextField.h"
#include "checkface/TextBox.h"
#include "checkface/TextFieldBox.h"
#include "framework/ui/CheckBox.h"
#include "framework/ui/Label.h"
#include "framework/ui/PushButton.h"
#include "framework/ui/Shapes.h"
#include "register/MiniMenu.h"

#include <QString>

#include <map>
#include <type_traits>
#include <variant>
#include <vector>

struct ElementSpec
{
    QString name;
    QString parent; // the row it lies on (a block: its host), empty for none
    CheckFace::Place at;
    QString caption;
    QString font;
    double size = 0;
    int tabIndex = 0;
    bool multiline = false;
};

template <class Face>
struct ElementRow
{
    ElementSpec spec;
    // The face's member the element fills (null for a member of an array,
    // the signature box); its class is the element's kind.
    std::variant<MovableLabel* Face::*, MovingTextField* Face::*, PicBox* Face::*, DollarBox* Face::*,
                 MovingLine* Face::*, DottedLine* Face::*, TextBox* Face::*, TextFieldBox* Face::*,
                 MICRLineBox* Face::*, BackBox* Face::*, Label* Face::*, Rectangle* Face::*,
                 RoundRectangle* Face::*, PushButton* Face::*, CheckBox* Face::*, MiniMenu* Face::*,
                 MovableTextArea* Face::*, CvsBadge* Face::*, void (Face::*)()>
        member;
};

class ElementBuilder
{
public:
    template <class Face>
    static void Build(Face& face, const std::vector<ElementRow<Face>>& rows)
    {
        std::map<QString, RectControl*> placed;
        for (const ElementRow<Face>& row : rows) {
            std::visit(
                [&](auto member) {
                    if constexpr (std::is_member_function_pointer_v<decltype(member)>) {
                        (face.*member)();
                    } else {
                        using Element = std::remove_reference_t<decltype(face.*member)>;
                        const auto under = placed.find(row.spec.parent);
                        Element made = Make(face, row.spec, under == placed.end() ? nullptr : under->second,
                                            Element());
                        if (member)
                            face.*member = made;
                        placed[row.spec.name] = Placed(made);
                    }
                },
                row.member);
        }
    }

private:
    static RectControl* Placed(RectControl* element) { return element; }
    static RectControl* Placed(ContainerControl* block) { return block->Host(); }

    static MovableLabel* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, MovableLabel*);
    static MovingTextField* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, MovingTextField*);
    static PicBox* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, PicBox*);
    static DollarBox* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, DollarBox*);
    static MovingLine* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, MovingLine*);
    static DottedLine* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, DottedLine*);
    static TextBox* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, TextBox*);
    static TextFieldBox* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, TextFieldBox*);
    static MICRLineBox* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, MICRLineBox*);
    static BackBox* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, BackBox*);
    static Label* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, Label*);
    static Rectangle* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, Rectangle*);
    static RoundRectangle* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, RoundRectangle*);
    static PushButton* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, PushButton*);
    static CheckBox* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, CheckBox*);
    static MiniMenu* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, MiniMenu*);
    static MovableTextArea* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, MovableTextArea*);
    static CvsBadge* Make(CheckFace& f, const ElementSpec& s, RectControl* parent, CvsBadge*);
};
