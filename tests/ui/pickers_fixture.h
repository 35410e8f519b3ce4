#pragma once
// What the picker suites share: a drive picker with a scratch directory as
// one more drive, and a directory picker on a small tree of directories.
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include "support/scratch_dir.h"
#include "ui/widgets/directory_picker.h"
#include "ui/widgets/drive_picker.h"

namespace pickers_suites {

using test_support::Scratch_Dir;

// A picker with one more drive beside the real ones: a temporary directory
// stands in for a mounted file system so that a change of drive can be shown
// on any machine.
class DrivePickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mount_point = QDir::cleanPath(QString::fromStdString(mount.Path()));
        picker.addItem(mount_point, mount_point);
    }

    Scratch_Dir mount;
    QString mount_point;
    ui::Drive_Picker picker;
};

inline QStringList Texts(const QListWidget &list)
{
    QStringList result;
    for (int row = 0; row < list.count(); ++row)
        result << list.item(row)->text();
    return result;
}

// A skins tree:  root/{Alpha, beta, gamma, .hidden}/  root/notes.txt
class DirPickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        root = QDir::cleanPath(QString::fromStdString(temp.Path()));
        for (const char *name : {"Alpha", "beta", "gamma", ".hidden", "beta/inner"})
            ASSERT_TRUE(QDir(root).mkpath(name));
        QFile file(root + "/notes.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QListWidgetItem *Item_For(const QString &path) const
    {
        for (int row = 0; row < picker.count(); ++row)
            if (picker.item(row)->data(ui::Directory_Picker::Path_Role).toString() == path)
                return picker.item(row);
        return nullptr;
    }

    // Shown, so that the items have places for the mouse.
    void Show_On(const QString &path)
    {
        picker.resize(300, 600);
        picker.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
        ASSERT_TRUE(picker.Set_Path(path));
    }

    // Mouse input goes through the window, as the platform delivers it: a
    // double click arrives as press, release, press, release.
    QPoint Centre_Of(const QString &path) const
    {
        const QPoint in_viewport = picker.visualItemRect(Item_For(path)).center();
        return picker.viewport()->mapTo(&picker, in_viewport);
    }

    void Click(const QString &path)
    {
        QTest::mouseClick(picker.windowHandle(), Qt::LeftButton, {}, Centre_Of(path));
    }

    void Double_Click(const QString &path)
    {
        QTest::mouseDClick(picker.windowHandle(), Qt::LeftButton, {}, Centre_Of(path));
    }

    // Makes root/<name>, lists root, and opens <name> from the keyboard.
    void Make_And_Open(const QString &name)
    {
        ASSERT_TRUE(QDir(root).mkdir(name));
        ASSERT_TRUE(picker.Set_Path(root));
        ASSERT_NE(Item_For(root + "/" + name), nullptr);
        picker.setCurrentItem(Item_For(root + "/" + name));
        QTest::keyClick(&picker, Qt::Key_Return);
    }

    Scratch_Dir temp;
    QString root;
    ui::Directory_Picker picker;
};

} // namespace pickers_suites
