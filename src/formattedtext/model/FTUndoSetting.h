#pragma once
// A change of one document setting recorded in two phases: the value
// before the change when the item is made, the value after it right after
// the change. Undo applies the old value; redo the new one, once known.
#include "formattedtext/model/FTUndoBase.h"

template <class Value>
class FTUndoSetting : public FTUndoBase
{
public:
    void setNewContent(const Value& value)
    {
        newValue = value;
        completed = true;
    }
    void undo() override { apply(oldValue); }
    void redo() override
    {
        if (completed)
            apply(newValue);
    }

    Value newValue{};
    Value oldValue{};

protected:
    FTUndoSetting(FTUndoManager* manager, const QString& name, const Value& value)
        : FTUndoBase(manager, name), oldValue(value)
    {
    }
    virtual void apply(const Value& value) = 0;

private:
    bool completed = false;
};
