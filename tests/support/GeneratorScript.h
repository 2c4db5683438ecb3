#pragma once
// Runs one of the scripts of tools/ that make a committed resource, into a
// temporary file, so that a test can compare the result with the resource.
#include <QFile>
#include <QProcess>
#include <QString>
#include <gtest/gtest.h>

// Runs Debian's python3 (it has the python3-* packages the scripts need)
// on the script with the output path; a failure is reported to the test.
inline void RunGeneratorScript(const QString& script, const QString& output)
{
    QProcess python;
    const QString interpreter = QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    python.start(interpreter, {script, output});
    ASSERT_TRUE(python.waitForFinished(120000));
    ASSERT_EQ(python.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
}
