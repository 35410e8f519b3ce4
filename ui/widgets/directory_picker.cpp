#include "ui/widgets/directory_picker.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>

#include "files/directories.h"
#include "ui/display_name.h"
#include "ui/widgets/absolute_path.h"

namespace ui {

namespace {

// Draws each item shifted right by one icon width per level, so the list
// reads as a tree from the root down to the opened directory.
class Indent_Delegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem shifted = option;
        shifted.rect.setLeft(option.rect.left() + Indent(option, index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(Indent(option, index), 0);
    }

private:
    static int Indent(const QStyleOptionViewItem &option, const QModelIndex &index)
    {
        return index.data(Directory_Picker::Level_Role).toInt() * option.decorationSize.width();
    }
};

// A style's standard icon, looked up when it is first drawn or measured.
// The picker starts hidden, and the first look-up searches the icon theme
// and loads the image plugins: that waits until the folders are shown.
class Standard_Icon_Engine : public QIconEngine
{
public:
    Standard_Icon_Engine(QWidget *widget, QStyle::StandardPixmap kind) : widget_(widget), kind_(kind) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        Resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Resolved().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return Resolved().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return Resolved().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return Resolved().availableSizes(mode, state);
    }
    bool isNull() override { return Resolved().isNull(); }
    QIconEngine *clone() const override { return new Standard_Icon_Engine(*this); }

private:
    const QIcon &Resolved()
    {
        if (!looked_up_) {
            looked_up_ = true;
            QStyle *style = widget_ ? widget_->style() : QApplication::style();
            icon_ = style->standardIcon(kind_);
        }
        return icon_;
    }

    QPointer<QWidget> widget_;
    QStyle::StandardPixmap kind_;
    bool looked_up_ = false;
    QIcon icon_;
};

bool Is_Hidden_Name(const QString &name)
{
    return name.startsWith(QLatin1Char('.'));
}

bool Case_Insensitive_Less(const QString &a, const QString &b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
}

// The names of the visible subdirectories of `directory`, sorted without
// regard to case; nothing when the directory cannot be listed to the end.
std::optional<QStringList> List_Subdirectories(const QString &directory)
{
    std::vector<std::string> found;
    if (files::List_Subdirectories(directory.toStdString(), found) != 0)
        return std::nullopt;
    QStringList names;
    for (const std::string &name : found) {
        const QString shown = Display_Name(name);
        if (!Is_Hidden_Name(shown))
            names << shown;
    }
    std::sort(names.begin(), names.end(), Case_Insensitive_Less);
    return names;
}

// "/a/b" -> {"/", "/a", "/a/b"}
QStringList Path_And_Ancestors(const QString &directory)
{
    const QString root = Root_Of(directory);
    QStringList paths{root};
    const QStringList parts = directory.mid(root.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        paths << Joined(paths.last(), part);
    return paths;
}

// A root is shown whole, as the system spells it: "/", or "C:\" on Windows.
QString Last_Component(const QString &path)
{
    if (path == Root_Of(path))
        return QDir::toNativeSeparators(path);
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

Directory_Picker::Directory_Picker(QWidget *parent)
    : QListWidget(parent),
      open_icon_(new Standard_Icon_Engine(this, QStyle::SP_DirOpenIcon)),
      closed_icon_(new Standard_Icon_Engine(this, QStyle::SP_DirClosedIcon))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setItemDelegate(new Indent_Delegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this, &Directory_Picker::Open_Item);
    if (!Set_Path(QDir::currentPath()))
        Set_Path(QDir::rootPath());
}

QString Directory_Picker::Path() const
{
    return path_;
}

bool Directory_Picker::Set_Path(const QString &path)
{
    const QString directory = Clean_Absolute_Path(path);
    if (directory.isEmpty())
        return false;
    const std::optional<QStringList> subdirectories = List_Subdirectories(directory);
    if (!subdirectories)
        return false;
    Show_Listing(directory, *subdirectories);
    if (directory != path_) {
        path_ = directory;
        emit Path_Changed(path_);
    }
    return true;
}

void Directory_Picker::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QListWidget::keyPressEvent(event);
        return;
    }
    if (currentItem())
        Open_Item(currentItem());
    event->accept();
}

void Directory_Picker::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    if (scroll_when_shown_ && currentItem())
        scrollToItem(currentItem());
    scroll_when_shown_ = false;
}

void Directory_Picker::Open_Item(QListWidgetItem *item)
{
    Set_Path(item->data(Path_Role).toString());
}

void Directory_Picker::Show_Listing(const QString &directory, const QStringList &subdirectories)
{
    setUpdatesEnabled(false);
    clear();
    const QStringList ancestors = Path_And_Ancestors(directory);
    for (int level = 0; level < ancestors.size(); ++level)
        Add_Entry(open_icon_, Last_Component(ancestors[level]), ancestors[level], level);
    QListWidgetItem *opened = item(count() - 1);
    const int sub_level = int(ancestors.size());
    for (const QString &name : subdirectories)
        Add_Entry(closed_icon_, name, Joined(directory, name), sub_level);
    setCurrentItem(opened);
    // Scrolling lays the items out, which measures their icons: a hidden
    // picker scrolls when it is shown.
    if (isVisible())
        scrollToItem(opened);
    else
        scroll_when_shown_ = true;
    setUpdatesEnabled(true);
}

void Directory_Picker::Add_Entry(const QIcon &icon, const QString &text, const QString &path, int level)
{
    // Filled before it joins the list, so the view hears of it only once.
    auto *entry = new QListWidgetItem(icon, text);
    entry->setData(Path_Role, path);
    entry->setData(Level_Role, level);
    addItem(entry);
}

} // namespace ui
