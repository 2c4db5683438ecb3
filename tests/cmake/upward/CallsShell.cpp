// A call to the shell from the main window's folder beneath it, declared by
// hand (see CallsMainWindow.cpp).
class App
{
public:
    static App* Current();
};

bool UpwardCall()
{
    return App::Current() != nullptr;
}
