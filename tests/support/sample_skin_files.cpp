#include "support/sample_skin_files.h"

#include "project/facts.h"
#include "skins/skin_files.h"

namespace test_support {

QStringList Sorted_Sample_Skins()
{
    QStringList names;
    for (const char *name : project::Sample_Skins)
        names << QString::fromUtf8(name);
    names.sort();
    return names;
}

std::set<QString> Sample_Skin_Files(const QString &folder)
{
    std::set<QString> files;
    for (const char *name : project::Sample_Skins)
        for (const char *suffix : skins::Skin_Suffixes)
            files.insert(folder + QLatin1Char('/') + QString::fromUtf8(name) + QString::fromUtf8(suffix));
    return files;
}

} // namespace test_support
