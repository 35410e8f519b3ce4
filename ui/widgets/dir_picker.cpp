/*
 * Shows a directory as an indented list: its ancestors from the root down, the directory itself,
 * then its visible subdirectories. Enter and a double click go through openItem to setPath, which
 * reads the directory first and rebuilds the list only if that succeeds, then stores the path and
 * signals a change. Each item carries its full path, which feeds the next setPath, and its level,
 * which the delegate turns into an indent.
 */
#include "ui/widgets/dir_picker.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIconEngine>
#include <QKeyEvent>
#include <QPointer>
#include <QStyle>
#include <QStyledItemDelegate>

#include "files/directories.h"
#include "ui/widgets/absolute_path.h"

namespace {

// Draws each item shifted right by one icon width per level, so the list
// reads as a tree from the root down to the opened directory.
class IndentDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem shifted = option;
        // Only the left edge moves, so the item narrows: level 2 with icons 16 pixels wide starts
        // 32 pixels further right.
        shifted.rect.setLeft(option.rect.left() + indent(option, index));
        QStyledItemDelegate::paint(painter, shifted, index);
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Widened by the same indent that paint uses, or deep entries would be measured too narrow
        // for their text.
        return QStyledItemDelegate::sizeHint(option, index) + QSize(indent(option, index), 0);
    }

private:
    static int indent(const QStyleOptionViewItem &option, const QModelIndex &index)
    {
        return index.data(DirPicker::LevelRole).toInt() * option.decorationSize.width();
    }
};

// A style's standard icon, looked up when it is first drawn or measured.
// The picker starts hidden, and the first look-up searches the icon theme
// and loads the image plugins: that waits until the folders are shown.
class StandardIconEngine : public QIconEngine
{
public:
    StandardIconEngine(QWidget *widget, QStyle::StandardPixmap kind) : m_widget(widget), m_kind(kind) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        resolved().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return resolved().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return resolved().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return resolved().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return resolved().availableSizes(mode, state);
    }
    bool isNull() override { return resolved().isNull(); }
    // A copy made before the look-up does its own later; one made after it shares the icon found.
    QIconEngine *clone() const override { return new StandardIconEngine(*this); }

private:
    const QIcon &resolved()
    {
        // A flag of its own, not a test of m_icon, so a style that gives a null icon is asked only
        // once. The icon is then kept, even if the style changes.
        if (!m_looked_up) {
            m_looked_up = true;
            QStyle *style = m_widget ? m_widget->style() : QApplication::style();
            m_icon = style->standardIcon(m_kind);
        }
        return m_icon;
    }

    // Becomes null when the widget is destroyed, since an icon copied elsewhere can outlive the
    // picker; the application's style then serves.
    QPointer<QWidget> m_widget;
    QStyle::StandardPixmap m_kind;
    bool m_looked_up = false;
    QIcon m_icon;
};

bool isHidden(const QString &name)
{
    return name.startsWith(QLatin1Char('.'));
}

bool caseInsensitiveLess(const QString &a, const QString &b)
{
    const int order = a.compare(b, Qt::CaseInsensitive);
    // Names equal but for case fall back to the plain comparison, so "Docs" and "docs" have a
    // fixed order.
    return order != 0 ? order < 0 : a < b;
}

// The names of the visible subdirectories of `directory`, sorted without
// regard to case; nothing when the directory cannot be listed to the end.
std::optional<QStringList> listSubdirectories(const QString &directory)
{
    std::vector<std::string> found;
    // An error discards the names already found. An empty list, by contrast, means a readable
    // directory with nothing to show.
    if (files::List_Subdirectories(QFile::encodeName(directory).toStdString(), found) != 0)
        return std::nullopt;
    QStringList names;
    for (const std::string &name : found) {
        const QString shown = QFile::decodeName(QByteArray::fromStdString(name));
        if (!isHidden(shown))
            names << shown;
    }
    std::sort(names.begin(), names.end(), caseInsensitiveLess);
    return names;
}

// "/a/b" -> {"/", "/a", "/a/b"}
QStringList pathAndAncestors(const QString &directory)
{
    // The root is the one entry that ends in a separator, so the first part is joined to an empty
    // string instead: "/a", not "//a".
    QStringList paths{QStringLiteral("/")};
    const QStringList parts = directory.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString &part : parts)
        paths << (paths.size() == 1 ? QString() : paths.last()) + QLatin1Char('/') + part;
    return paths;
}

QString lastComponent(const QString &path)
{
    // The root is returned whole, as the text after its last separator would be empty.
    return path == QLatin1String("/") ? path : path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

} // namespace

DirPicker::DirPicker(QWidget *parent)
    : QListWidget(parent),
      m_openIcon(new StandardIconEngine(this, QStyle::SP_DirOpenIcon)),
      m_closedIcon(new StandardIconEngine(this, QStyle::SP_DirClosedIcon))
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The view does not take ownership of a delegate; its parent deletes it.
    setItemDelegate(new IndentDelegate(this));
    connect(this, &QListWidget::itemDoubleClicked, this, &DirPicker::openItem);
    if (!setPath(QDir::currentPath()))
        setPath(QStringLiteral("/"));
}

QString DirPicker::path() const
{
    return m_path;
}

// On failure the list and the stored path stay as they were. Setting the current path again reads
// the directory afresh but emits no signal.
bool DirPicker::setPath(const QString &path)
{
    const QString directory = cleanAbsolutePath(path);
    if (directory.isEmpty())
        return false;
    const std::optional<QStringList> subdirectories = listSubdirectories(directory);
    if (!subdirectories)
        return false;
    showListing(directory, *subdirectories);
    if (directory != m_path) {
        // Stored before the signal, so a slot that calls path() gets the new directory.
        m_path = directory;
        emit pathChanged(m_path);
    }
    return true;
}

void DirPicker::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QListWidget::keyPressEvent(event);
        return;
    }
    if (currentItem())
        openItem(currentItem());
    // Accepted even without a current item, so Enter does not travel on to the parent widget.
    event->accept();
}

void DirPicker::showEvent(QShowEvent *event)
{
    QListWidget::showEvent(event);
    if (m_scrollWhenShown && currentItem())
        scrollToItem(currentItem());
    // Cleared so that later showings keep the user's own scroll position.
    m_scrollWhenShown = false;
}

void DirPicker::openItem(QListWidgetItem *item)
{
    // toString gives a string of its own, which must outlive the item: setPath clears the list and
    // deletes it.
    setPath(item->data(PathRole).toString());
}

void DirPicker::showListing(const QString &directory, const QStringList &subdirectories)
{
    setUpdatesEnabled(false);
    clear();
    const QStringList ancestors = pathAndAncestors(directory);
    for (int level = 0; level < ancestors.size(); ++level)
        addEntry(m_openIcon, lastComponent(ancestors[level]), ancestors[level], level);
    // Taken before the subdirectories are added, while the last item is still the opened
    // directory.
    QListWidgetItem *opened = item(count() - 1);
    const QString prefix = directory == QLatin1String("/") ? QString() : directory;
    // One level below the opened directory: "/a/b" fills levels 0 to 2, so its subdirectory "c"
    // gets level 3 and the path "/a/b/c".
    const int subLevel = int(ancestors.size());
    for (const QString &name : subdirectories)
        addEntry(m_closedIcon, name, prefix + QLatin1Char('/') + name, subLevel);
    setCurrentItem(opened);
    // Scrolling lays the items out, which measures their icons: a hidden
    // picker scrolls when it is shown.
    if (isVisible())
        scrollToItem(opened);
    else
        m_scrollWhenShown = true;
    setUpdatesEnabled(true);
}

void DirPicker::addEntry(const QIcon &icon, const QString &text, const QString &path, int level)
{
    // Filled before it joins the list, so the view hears of it only once.
    auto *entry = new QListWidgetItem(icon, text);
    entry->setData(PathRole, path);
    entry->setData(LevelRole, level);
    // The list owns the entry from here on, and clear() deletes it.
    addItem(entry);
}
