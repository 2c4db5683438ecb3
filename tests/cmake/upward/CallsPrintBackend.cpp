// A call to the framework's printing library from the graphics beneath
// it, declared by hand (see CallsMainWindow.cpp).
class PrintBackend
{
public:
    static PrintBackend& Current();
};

bool UpwardCall()
{
    PrintBackend::Current();
    return true;
}
