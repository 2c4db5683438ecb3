#pragma once
// The builder of a check face from its table (FaceTables): one maker per
// kind of element, each row made in the table's order, what it lies on
// found among the rows made before it, and the face's member of the row's
// name filled. What an element does when it opens, and its colours, stay
// with each face.
#include "checkface/BackBox.h"
#include "checkface/CheckFace.h"
#include "checkface/CvsBadge.h"
#include "checkface/DollarBox.h"
#include "checkface/DottedLine.h"
#include "checkface/ElementSpec.h"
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
#include <stdexcept>
#include <type_traits>
#include <variant>
#include <vector>

// The face's member an element fills, by the element's name in the face's
// table (a null member for a member of an array, the signature box); its
// class is the element's kind. A step is a function of the face's own.
template <class Face>
using ElementMember =
    std::variant<MovableLabel* Face::*, MovingTextField* Face::*, PicBox* Face::*, DollarBox* Face::*,
                 MovingLine* Face::*, DottedLine* Face::*, TextBox* Face::*, TextFieldBox* Face::*,
                 MICRLineBox* Face::*, BackBox* Face::*, Label* Face::*, Rectangle* Face::*,
                 RoundRectangle* Face::*, PushButton* Face::*, CheckBox* Face::*, MiniMenu* Face::*,
                 MovableTextArea* Face::*, CvsBadge* Face::*, void (Face::*)()>;
template <class Face>
struct ElementMembers : std::map<QString, ElementMember<Face>>
{
    using std::map<QString, ElementMember<Face>>::map;
};

class ElementBuilder
{
public:
    // Makes every row of the table in its order and fills the face's member
    // of that name. A row without a member, or whose kind is not its
    // member's class, is a fault of the face's making: it throws.
    template <class Face>
    static void Build(Face& face, const std::vector<ElementSpec>& table, const ElementMembers<Face>& members)
    {
        std::map<QString, RectControl*> placed;
        for (const ElementSpec& spec : table) {
            const auto bound = members.find(spec.name);
            if (bound == members.end())
                throw std::logic_error("no member for the element " + spec.name.toStdString());
            std::visit(
                [&](auto member) {
                    if constexpr (std::is_member_function_pointer_v<decltype(member)>) {
                        Expect(spec, ElementKind::Step);
                        (face.*member)();
                    } else {
                        using Element = std::remove_reference_t<decltype(face.*member)>;
                        Expect(spec, KindOf(Element()));
                        const auto under = placed.find(spec.parent);
                        Element made = Make(face, spec, under == placed.end() ? nullptr : under->second, Element());
                        if (member)
                            face.*member = made;
                        placed[spec.name] = Placed(made);
                    }
                },
                bound->second);
        }
    }

private:
    static void Expect(const ElementSpec& spec, ElementKind kind);
    static ElementKind KindOf(MovableLabel*) { return ElementKind::MovableLabel; }
    static ElementKind KindOf(MovingTextField*) { return ElementKind::MovingTextField; }
    static ElementKind KindOf(PicBox*) { return ElementKind::SignatureBox; }
    static ElementKind KindOf(DollarBox*) { return ElementKind::DollarBox; }
    static ElementKind KindOf(MovingLine*) { return ElementKind::MovingLine; }
    static ElementKind KindOf(DottedLine*) { return ElementKind::DottedLine; }
    static ElementKind KindOf(TextBox*) { return ElementKind::TextBox; }
    static ElementKind KindOf(TextFieldBox*) { return ElementKind::TextFieldBox; }
    static ElementKind KindOf(MICRLineBox*) { return ElementKind::MICRLineBox; }
    static ElementKind KindOf(BackBox*) { return ElementKind::BackBox; }
    static ElementKind KindOf(Label*) { return ElementKind::Label; }
    static ElementKind KindOf(Rectangle*) { return ElementKind::Rectangle; }
    static ElementKind KindOf(RoundRectangle*) { return ElementKind::RoundRectangle; }
    static ElementKind KindOf(PushButton*) { return ElementKind::PushButton; }
    static ElementKind KindOf(CheckBox*) { return ElementKind::CheckBox; }
    static ElementKind KindOf(MiniMenu*) { return ElementKind::MiniMenu; }
    static ElementKind KindOf(MovableTextArea*) { return ElementKind::MovableTextArea; }
    static ElementKind KindOf(CvsBadge*) { return ElementKind::CvsBadge; }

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
