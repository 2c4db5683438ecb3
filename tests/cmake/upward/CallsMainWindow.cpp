// A call to the main window's folder from below it, declared by hand so
// that no include check sees it: linked as the lower folder's tests are,
// it must fail to link (tests/CMakeLists.txt, upward_call_does_not_link).
class WindowLayoutEditor
{
public:
    static WindowLayoutEditor* Peek();
};

bool UpwardCall()
{
    return WindowLayoutEditor::Peek() != nullptr;
}
