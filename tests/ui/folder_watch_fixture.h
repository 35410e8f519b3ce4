#pragma once
// What the folder watch suites share: the window on a skins directory that
// each test fills and then changes behind its back, as another program would.
#include <filesystem>
#include <functional>
#include <string>

#include <QListView>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/preview_skins.h"
#include "ui_skinner.h"

namespace folder_watch_suites {

namespace fs = std::filesystem;
using namespace preview_skins;

// Longer than the watch's quiet time, with room for a slow machine.
inline constexpr int Settle_Ms = 1500;

class FolderWatch : public ::testing::Test
{
protected:
    QString Skins() const { return QString::fromStdString(fixture.Skins_Directory()); }
    std::string Skin_File(const QString &name) const { return Std(Skins() + "/" + name); }

    // Skin i of `names`, whole, gets colours number i (from 20 on, the
    // colours come round again); then the lists show them.
    void Load(const QStringList &names)
    {
        for (int i = 0; i < names.size(); ++i) {
            Make_Skin(Skins(), names[i], i % 20);
            Write_Bytes(Skins() + "/" + names[i] + "3.bmp", "third");
            Write_Bytes(Skins() + "/" + names[i] + ".ini", "[Skin]\r\n");
            Write_Bytes(Skins() + "/" + names[i] + ".msk", "T1\r\nB1\r\n");
        }
        window->Session().Reload_Catalogue();
        QTest::qWait(Settle_Ms); // the watch takes in the files just written
    }

    void Remove(const QString &name)
    {
        for (const char *suffix : skins::Skin_Suffixes)
            fs::remove(Skin_File(name + suffix));
    }

    // Lets the window take in what the watch reports until `done`.
    static bool Until(const std::function<bool()> &done) { return QTest::qWaitFor(done, 30000); }

    ui::Skinner &Window() { return *window; }
    const Ui::Skinner &Controls() { return window->Form(); }

    test_support::Skin_Window fixture{{}};
    ui::Skinner *window = &fixture.Window();
};

} // namespace folder_watch_suites
