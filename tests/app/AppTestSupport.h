#pragma once
// A fresh, empty data folder and no preferences for each test of the shell.
#include "app/Alerts.h"
#include "app/DataFolder.h"
#include "app/ModuleGlobals.h"

#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>

class DataFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QDir(ModuleGlobals::DataFolder().ShellPath()).removeRecursively();
        ModuleGlobals::Prefs.reset();
        // The message, and apart what it says of the file on its further lines.
        Alerts::SetPresenter([this](const QString& message) {
            alerts.append(message.section(QLatin1Char('\n'), 0, 0));
            alertDetails.append(message.section(QLatin1Char('\n'), 1));
        });
    }
    void TearDown() override
    {
        Alerts::SetPresenter({});
        ModuleGlobals::Prefs.reset();
        QDir(ModuleGlobals::DataFolder().ShellPath()).removeRecursively();
    }

    QStringList alerts;

    QStringList alertDetails;
};
