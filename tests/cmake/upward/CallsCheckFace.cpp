// A call to the check faces' folder from below it, declared by hand (see
// CallsMainWindow.cpp).
class CheckFace
{
public:
    static void ForgetCommaWarnings();
};

bool UpwardCall()
{
    CheckFace::ForgetCommaWarnings();
    return true;
}
