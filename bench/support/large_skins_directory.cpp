#include "bench/support/large_skins_directory.h"

#include <QApplication>
#include <QFile>

#include "bench/support/face_pictures.h"

namespace bench_support {

QString Large_Skins_Directory()
{
    static QTemporaryDir directory;
    static bool made = false;
    if (!made) {
        made = true;
        Write_Face_Pictures(directory.path(), "Aaa", Qt::darkCyan, Qt::darkMagenta);
        for (int n = 1; n < Large_Skin_Count; ++n) {
            QFile file(directory.path() + QStringLiteral("/Skin_%1 2.bmp").arg(n, 6, 10, QLatin1Char('0')));
            file.open(QIODevice::WriteOnly);
        }
    }
    return directory.path();
}

Window_On_Large_Directory::Window_On_Large_Directory()
{
    window.Session().Set_Directory(Large_Skins_Directory().toStdString());
    window.show();
    window.Session().Reload_Catalogue();
    QApplication::processEvents();
}

} // namespace bench_support
