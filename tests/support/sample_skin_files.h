#pragma once

#include <set>

#include <QString>
#include <QStringList>

// The sample skins the build draws, as the suites that check a built or
// installed program expect to find them.
namespace test_support {

// Their names, in the order of a listing.
QStringList Sorted_Sample_Skins();

// Every file of every sample skin, each as "<folder>/<name><suffix>".
std::set<QString> Sample_Skin_Files(const QString &folder);

} // namespace test_support
