#include "framework/core/ExceptionGuard.h"

#include "QtPrinters.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

struct GuardTest : ::testing::Test
{
    QStringList seen;
    int fatal = 0;

    void SetUp() override
    {
        ExceptionGuard::SetFatalAction([this](const RuntimeException&) { ++fatal; });
    }
    void TearDown() override
    {
        ExceptionGuard::SetHandler(nullptr);
        ExceptionGuard::SetFatalAction(nullptr);
    }
    void Handle(bool result)
    {
        ExceptionGuard::SetHandler([this, result](const RuntimeException& e) {
            seen << e.TypeName() + ":" + e.Message;
            return result;
        });
    }
};

} // namespace

// Not in the anonymous namespace: only exported functions are named in a stack.
[[noreturn]] void ThrowFromDeepInside();
void ThrowFromDeepInside()
{
    throw NilObjectException("no window");
}

TEST_F(GuardTest, EveryKindOfExceptionReachesTheHandler)
{
    Handle(true);
    EXPECT_TRUE(ExceptionGuard::Run([] {}));
    EXPECT_FALSE(ExceptionGuard::Run([] { ThrowFromDeepInside(); }));
    EXPECT_FALSE(ExceptionGuard::Run([] { throw IOException("disk full", 28); }));
    EXPECT_FALSE(ExceptionGuard::Run([] { throw std::runtime_error("plain"); }));
    EXPECT_FALSE(ExceptionGuard::Run([] { throw 42; }));
    EXPECT_EQ(seen, QStringList({"NilObjectException:no window", "IOException:disk full",
                                 "RuntimeException:plain", "RuntimeException:Unknown exception"}));
    EXPECT_EQ(fatal, 0);
}

TEST_F(GuardTest, BooleanHandlersGiveTheirResultOrTheFallback)
{
    Handle(true);
    EXPECT_TRUE(ExceptionGuard::RunBool([] { return true; }));
    EXPECT_FALSE(ExceptionGuard::RunBool([]() -> bool { throw OutOfBoundsException("x"); }));
    EXPECT_TRUE(ExceptionGuard::RunBool([]() -> bool { throw OutOfBoundsException("x"); }, true));
}

TEST_F(GuardTest, AnUnhandledExceptionEndsTheProgram)
{
    Handle(false);
    testing::internal::CaptureStderr();
    ExceptionGuard::Run([] { throw KeyNotFoundException("Missing"); });
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(fatal, 1);
    EXPECT_NE(logged.find("KeyNotFoundException: Missing"), std::string::npos);

    ExceptionGuard::SetHandler(nullptr);
    testing::internal::CaptureStderr();
    ExceptionGuard::Run([] { throw IOException("none"); });
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fatal, 2);

    // A handler that itself throws leaves the exception unhandled.
    ExceptionGuard::SetHandler([](const RuntimeException&) -> bool { throw std::runtime_error("again"); });
    testing::internal::CaptureStderr();
    ExceptionGuard::Run([] { throw IOException("first"); });
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fatal, 3);
}

TEST(RuntimeException, CarriesMessageNumberAndTheStackWhereItWasMade)
{
    try {
        ThrowFromDeepInside();
    } catch (const RuntimeException& e) {
        EXPECT_EQ(e.Message, "no window");
        EXPECT_NE(e.Stack.indexOf("ThrowFromDeepInside"), -1) << e.Stack.toStdString();
        EXPECT_STREQ(e.what(), "NilObjectException: no window");
    }
    const IOException io("disk full", 28);
    EXPECT_EQ(io.ErrorNumber, 28);
    EXPECT_EQ(io.TypeName(), "IOException");
}

TEST(ExceptionGuardDeathTest, WithoutAHandlerTheProgramEndsWithExitCodeOne)
{
    EXPECT_EXIT(ExceptionGuard::Run([] { throw IOException("fatal"); }), ::testing::ExitedWithCode(1),
                "IOException: fatal");
}

TEST(ExceptionGuard, InsideTheEventLoopTheLoopEndsWithExitCodeOne)
{
    testing::internal::CaptureStderr();
    QTimer::singleShot(0, [] { ExceptionGuard::Run([] { throw IOException("in loop"); }); });
    QEventLoop loop;
    const int exitCode = loop.exec();
    const std::string logged = testing::internal::GetCapturedStderr();
    EXPECT_EQ(exitCode, 1);
    EXPECT_NE(logged.find("IOException: in loop"), std::string::npos);
}
